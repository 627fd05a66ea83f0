/*
 * Drives the book of directors by itself, built into the active scene without the rest of the
 * menu, and checks what taps and swipes do to it. A test writes its directors into in-memory
 * preferences, builds the book from them, then sends input and lets simulated time pass. Results
 * are read back from the book's public fields, its animator flags and the same preferences. The
 * order matters: preferences come before the build, and the build comes before any press or look
 * at the button. A page turn needs its animation to finish before the next swipe counts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/PersonsManager.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Driver.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "presentation/scenes/BookBuilder.h"
#include "presentation/ClickToScene.h"
#include "world/EventsManager.h"

using platform::Prefs;

namespace {

// One director as the preferences hold him. The names are indexes into the short tables built in
// SetUp, so {2, 0} reads "Anna Smith"; a status of 0 is living, anything above it is dead.
struct Director
{
	int first = 0;
	int last = 0;
	int days = 0;
	int status = 0;
};

class BookTest : public ::testing::Test {
protected:
	// The table tests call this again for each row, on top of the framework's own call, so it has
	// to stay repeatable.
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::Random::Seed(11);
		PersonNames names;
		names.FirstNames = {"James", "Mary", "Anna"};
		names.LastNames = {"Smith", "Hayes"};
		PersonsManager::BuildTables(names);
		platform::Localization::Reset();
		// " days" carries its own leading space because the number is joined straight to it: 12
		// gives "12 days".
		for(const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
				{"PlayedTime", "Served"}, {"Days", " days"}, {"PlayedStatus", "Status"}})
			platform::Localization::SetEntry("en", "Langs", key, text);
		Languages::CurrentLanguage = "English";
	}
	void TearDown() override
	{
		platform::SceneTestReset();
		// The language is static state that outlives a test; left on Russian, it would change the
		// labels of whichever test runs next.
		Languages::CurrentLanguage = "English";
	}

	// Directors 0.. with the last one current.
	static void Hire(const std::vector<Director>& directors)
	{
		// The position in the list becomes the id, and also the portrait number, so director 0 has
		// portrait 0.
		for(std::size_t n = 0; n < directors.size(); ++n)
		{
			const std::string id = std::to_string(n);
			Prefs::SetInt("FirstNameID" + id, directors[n].first);
			Prefs::SetInt("LastNameID" + id, directors[n].last);
			Prefs::SetInt("PlayedTimeID" + id, directors[n].days);
			Prefs::SetInt("StatusID" + id, directors[n].status);
			Prefs::SetInt("AvatarID" + id, static_cast<int>(n));
		}
		Prefs::SetInt("charactersAmount", static_cast<int>(directors.size()));
		// An empty list stores an amount of 0 and a current id of -1, which is different from
		// never calling Hire, where the keys are absent.
		Prefs::SetInt("currentCharacterID", static_cast<int>(directors.size()) - 1);
	}

	// Builds the book in the active scene and runs its first frame.
	ClickToScene& Open()
	{
		platform::Scene& scene = platform::SceneManager::ActiveScene();
		scene.BeginBuild();
		_book = BuildBook(scene);
		scene.EndBuild();
		driver.Frames(1);
		return *_book;
	}

	std::string Button() const { return _book->buttonImage->sprite; }
	// Picture 0 is shown on the living current director's page, 1 on an earlier director's page,
	// and 2 when the next press on the open book would hire.
	std::string Sprite(int picture) const { return _book->sprites[picture]; }
	// A failed assertion here leaves just this helper; the calling test records the failure and
	// carries on.
	void Press() { ASSERT_TRUE(driver.Tap("MainButton")); }
	// Lets the book's animation finish, which makes it ready for the next turn.
	void Settle() { driver.Seconds(1.f); }

	platform::Driver driver;
	// Null until Open has run, and Button and Sprite dereference it unchecked.
	ClickToScene* _book = nullptr;
};

TEST_F(BookTest, MainButtonCases)
{
	struct Case
	{
		const char* name;
		std::vector<Director> directors;
		bool open;
		// Page open before the press; -1 the current director's.
		int page;
		int picture;
		int directorsAfter;
		int pageAfter;
		bool startsGame;
	};
	// In the fifth row director 0 is dead, so the press hires id 1: two directors, page 1, picture
	// 0. In the last row page 0 is open while director 1 is current, so the press neither hires
	// nor starts and the page stays.
	const std::vector<Case> cases = {
		{"closed, no director: camera onto the book", {}, false, -1, 2, 0, 0, false},
		{"open, no director: hires the first", {}, true, -1, 0, 1, 0, false},
		{"closed with a director: opens on his page", {{1, 0, 3, 0}}, false, -1, 0, 1, 0, false},
		{"open on the living director: starts the game", {{1, 0, 3, 0}}, true, -1, 0, 1, 0, true},
		{"open on the dead director: hires a successor", {{1, 0, 3, 1}}, true, -1, 0, 2, 1, false},
		{"open on an earlier page", {{1, 0, 3, 1}, {2, 1, 0, 0}}, true, 0, 1, 2, 0, false},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		SetUp();
		Hire(c.directors);
		// Death is kept twice, as the director's status and as this flag, so both must agree. The
		// last director is the current one; in the final row he lives, and the flag stays unset
		// although his predecessor is dead.
		if(!c.directors.empty() && c.directors.back().status > 0)
			Prefs::SetInt("isDead", 1);
		ClickToScene& book = Open();
		// The open state is set by hand because opening with a press would need the animation to
		// end first. With no director the page becomes -1, the stored current id.
		if(c.open)
		{
			book.menuStatus = 1;
			book.currentPersonPage = c.page < 0 ? Prefs::GetInt("currentCharacterID") : c.page;
			book.isChanged = true;
		}
		Press();

		EXPECT_EQ(book.menuStatus, 1);
		EXPECT_EQ(Button(), Sprite(c.picture));
		EXPECT_EQ(Prefs::GetInt("charactersAmount"), c.directorsAfter);
		EXPECT_EQ(book.currentPersonPage, c.pageAfter);
		// Opening the book and hiring bring the camera onto it; the other cases leave it where it is.
		if(!c.open || c.directorsAfter > static_cast<int>(c.directors.size()))
		{
			EXPECT_TRUE(book.cameraAnim->GetBool("OnBook"));
		}
		auto* own = book.gameObject().GetComponent<platform::Animator>();
		EXPECT_EQ(book._isUsed, c.startsGame);
		// The trigger may still be pending or may already have been consumed by a frame, so either
		// sign counts as leaving.
		EXPECT_EQ(own->IsTriggerSet("LoadScene") || own->IsInState("Leaving"), c.startsGame);
		if(c.startsGame)
		{
			EXPECT_FALSE(book.interfaceAnim->GetBool("OnBook"));
		}
		// Matches just the row that hires a successor, where the death flag must be cleared.
		if(c.directorsAfter == 2 && c.pageAfter == 1)
		{
			EXPECT_EQ(Prefs::GetInt("isDead"), 0);
		}
		TearDown();
	}
}

// Hire is not called here, so the amount key does not exist yet and HasKey can prove that the
// first press hired nobody.
TEST_F(BookTest, NoDirectorFirstPressOpensSecondHires)
{
	ClickToScene& book = Open();
	Press();
	EXPECT_EQ(Button(), Sprite(2));
	EXPECT_FALSE(Prefs::HasKey("charactersAmount"));
	EXPECT_FALSE(book.bookAnim->GetBool("IsOpen"));

	Press();
	EXPECT_EQ(Prefs::GetInt("charactersAmount"), 1);
	EXPECT_TRUE(book.bookAnim->GetBool("IsOpen"));
	EXPECT_EQ(book.pagesText->text, "1/1");
	EXPECT_EQ(Button(), Sprite(0));
}

TEST_F(BookTest, GameStartsOncePerVisit)
{
	Hire({{0, 0, 1, 0}});
	ClickToScene& book = Open();
	platform::SceneManager::Register("GameSceneNew", 3, [](platform::Scene&) {});
	Press();
	Settle();
	Press();
	// Checked before Settle, since the game scene replaces the menu's scene during that second.
	EXPECT_TRUE(book._isUsed);
	Settle();
	EXPECT_EQ(platform::SceneManager::ActiveScene().Name(), "GameSceneNew");
}

// A turn needs more than 500 units of sideways travel that also outweighs the vertical part: {520,
// 530} is long enough but too steep.
TEST_F(BookTest, SwipesTurnPagesPastTheThreshold)
{
	struct Case
	{
		const char* name;
		platform::Vec2 move;
		int pageAfter;
	};
	// Three directors, the newest current; every swipe starts on the newest page.
	const std::vector<Case> cases = {
		{"500 to the right is too short", {500.f, 0.f}, 2},
		{"501 to the right turns back", {501.f, 0.f}, 1},
		{"left on the current director does nothing", {-600.f, 0.f}, 2},
		{"vertical turns nothing", {40.f, 600.f}, 2},
		{"steep diagonal turns nothing", {520.f, 530.f}, 2},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		SetUp();
		Hire({{0, 0, 5, 1}, {1, 1, 7, 1}, {2, 0, 1, 0}});
		ClickToScene& book = Open();
		Press();
		Settle();
		ASSERT_TRUE(book.isChanged);
		driver.Swipe({100.f, 400.f}, {100.f + c.move.x, 400.f + c.move.y});
		// No Settle comes first: page number and counter change as soon as the swipe is accepted,
		// before the turn's animation ends. The counter is one-based, so page 1 reads "2/3".
		EXPECT_EQ(book.currentPersonPage, c.pageAfter);
		EXPECT_EQ(book.pagesText->text, std::to_string(c.pageAfter + 1) + "/3");
		EXPECT_EQ(book.currentPageObj->ActiveSelf(), c.pageAfter != 2);
		TearDown();
	}
}

TEST_F(BookTest, LeafingBackAndForthWaitsForEachTurn)
{
	Hire({{0, 0, 5, 1}, {1, 1, 7, 1}, {2, 0, 1, 0}});
	ClickToScene& book = Open();
	// Marks the book ready for a turn, so that being closed is what holds the swipe back.
	book.isChanged = true;
	driver.Swipe({700.f, 400.f}, {100.f, 400.f});
	EXPECT_EQ(book.currentPersonPage, 0) << "a closed book does not turn";
	EXPECT_FALSE(book.bookAnim->IsTriggerSet("NextPage"));

	Press();
	Settle();
	// From page 2 the first swipe goes to 1 and the second is dropped, not queued.
	driver.Swipe({100.f, 400.f}, {700.f, 400.f});
	driver.Swipe({100.f, 400.f}, {700.f, 400.f});
	EXPECT_EQ(book.currentPersonPage, 1) << "the second swipe came before the turn ended";
	EXPECT_EQ(Button(), Sprite(1));
	Settle();
	driver.Swipe({100.f, 400.f}, {700.f, 400.f});
	EXPECT_EQ(book.currentPersonPage, 0);
	Settle();
	// Slot 1 holds the visible page once a turn has ended, whichever director it shows; here it is
	// director 0.
	EXPECT_EQ(book.pages[1].name->text, "James Smith");

	driver.Swipe({700.f, 400.f}, {100.f, 400.f});
	Settle();
	driver.Swipe({700.f, 400.f}, {100.f, 400.f});
	Settle();
	EXPECT_EQ(book.currentPersonPage, 2);
	EXPECT_FALSE(book.currentPageObj->ActiveSelf());
	EXPECT_EQ(book.pages[1].name->text, "Anna Smith");
	EXPECT_EQ(Button(), Sprite(0));
}

TEST_F(BookTest, PageShowsTheDirectorsFile)
{
	struct Case
	{
		const char* name;
		const char* language;
		int status;
		const char* label;
	};
	const std::vector<Case> cases = {
		{"living", "English", 0, "Active"},
		{"terminated", "English", 1, "Terminated"},
		{"terminated in Russian", "Russian", 1, "Нейтрализован"},
		{"living in Russian", "Russian", 0, "Активный"},
		{"a story status above 1 still reads as terminated", "Spanish", 2, "Neutralizado"},
		{"living in Portuguese", "Portuguese", 0, "Ativo"},
		{"terminated in Indonesian", "Indonesian", 1, "Dinetralkan"},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		SetUp();
		Hire({{1, 1, 12, c.status}});
		Prefs::SetInt("CharacterAchieve0Number0", 2);
		// 99 lies beyond the badge pictures, so this badge must be hidden instead of reading past
		// the list.
		Prefs::SetInt("CharacterAchieve0Number2", 99);
		Prefs::SetInt("characterGetGraphAmount0", 2);
		Prefs::SetFloat("characterGetGraph0Number0", 10.f);
		Prefs::SetFloat("characterGetGraph0Number1", 12.f);
		ClickToScene& book = Open();
		// The book was built in English, so slot 1 has to be filled again for director 0 before
		// the label follows the new language.
		Languages::CurrentLanguage = c.language;
		book.SetUpPageText(1, 0);

		const Page& page = book.pages[1];
		EXPECT_EQ(page.name->text, "Mary Hayes");
		// Stays "Served" in each row because the localization entry exists for "en" alone, while
		// the status label follows CurrentLanguage.
		EXPECT_EQ(page.playedTime->text, "Served");
		EXPECT_EQ(page.playedTimeValue->text, "12 days");
		EXPECT_EQ(page.status->text, "Status");
		EXPECT_EQ(page.statusValue->text, c.label);
		EXPECT_EQ(page.terminatedObject->ActiveSelf(), c.status > 0);
		if(c.status > 0)
		{
			EXPECT_EQ(page.terminatedObject->Child(0)->GetComponent<platform::Text>()->text, c.label);
		}
		EXPECT_EQ(page.avatar->sprite, book.manager->personAvatarPhoto[0]);
		// Badge 0 holds value 2, badge 1 none, badge 2 a value without a picture.
		EXPECT_TRUE(page.achievementsImage[0]->IsEnabled());
		// Badge values count from 1 and pictures from 0, so value 2 takes picture 1.
		EXPECT_EQ(page.achievementsImage[0]->sprite, book.achievementsSpriteById[1]);
		EXPECT_FALSE(page.achievementsImage[1]->IsEnabled());
		EXPECT_FALSE(page.achievementsImage[2]->IsEnabled());
		EXPECT_FLOAT_EQ(page.sliders[1]->Value(), 1.f);
		TearDown();
	}
}

TEST_F(BookTest, PortraitBeyondThePicturesIsLeftEmpty)
{
	Hire({{0, 0, 1, 0}});
	// Written after Hire, which would otherwise set the portrait back to 0.
	Prefs::SetInt("AvatarID0", 500);
	ClickToScene& book = Open();
	book.SetUpPageText(1, 0);
	EXPECT_TRUE(book.pages[1].avatar->sprite.empty());
}

// With the death flag set, the first frame opens the book by itself, with no press.
TEST_F(BookTest, AfterDeathOpensOnTheDeadAndHiresTheNextDirector)
{
	Hire({{0, 1, 30, 1}});
	Prefs::SetInt("isDead", 1);
	ClickToScene& book = Open();
	EXPECT_EQ(book.menuStatus, 1);
	EXPECT_EQ(Button(), Sprite(2));
	EXPECT_TRUE(book.bookAnim->GetBool("IsOpen"));
	EXPECT_TRUE(book.cameraAnim2->GetBool("IsBook"));
	EXPECT_EQ(book.pages[1].name->text, "James Hayes");
	EXPECT_TRUE(book.pages[1].terminatedObject->ActiveSelf());

	// Once the opening has ended the hiring press can turn the page at once, so page 1 is expected
	// right after it.
	Settle();
	Press();
	EXPECT_EQ(Prefs::GetInt("isDead"), 0);
	EXPECT_EQ(Prefs::GetInt("charactersAmount"), 2);
	EXPECT_EQ(Prefs::GetInt("currentCharacterID"), 1);
	EXPECT_EQ(book.currentPersonPage, 1);
	EXPECT_EQ(book.pagesText->text, "2/2");
	EXPECT_EQ(Button(), Sprite(0));
	// The texts in slot 1 are those of the new director after the turn has finished.
	Settle();
	const Page& shown = book.pages[1];
	EXPECT_EQ(shown.playedTimeValue->text, "0 days");
	EXPECT_EQ(shown.statusValue->text, "Active");
	EXPECT_FALSE(shown.terminatedObject->ActiveSelf());
}

}  // namespace

namespace {

// A start on the book on a dead director's page (the game was quit on the death overlay), tapped as fast
// as a player taps: the tap before the book has opened hires, the book turns to the new director when
// the opening ends, and the next tap starts his run.
TEST_F(BookTest, ATapWhileTheBookOpensOnTheDeadTurnsToTheNewDirector)
{
	platform::SceneManager::Register("GameSceneNew", 3, [](platform::Scene&) {});
	Hire({{0, 1, 30, 1}});
	Prefs::SetInt("isDead", 1);
	ClickToScene* book = &Open();
	Press();
	EXPECT_EQ(Prefs::GetInt("charactersAmount"), 2);
	// The hire was already stored during the opening; this second covers the rest of the opening
	// and the turn that waited for it.
	Settle();
	EXPECT_EQ(book->currentPersonPage, 1);
	EXPECT_EQ(Button(), Sprite(0));
	Press();
	EXPECT_TRUE(book->_isUsed);
	// Still two: the second press started the run and did not hire again.
	EXPECT_EQ(Prefs::GetInt("charactersAmount"), 2);
}

}  // namespace
