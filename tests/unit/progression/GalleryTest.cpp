/*
 * Drives the gallery controller against a scene built by hand and progress kept in memory. The
 * fixture gives the controller the texts, bars and description panel it writes to. Each test then
 * adds slots, opens some through the controller or straight in Prefs, and reads back the stored
 * keys and the visible objects. Prefs is the shared state: an opened entry is a key there, and the
 * counters, descriptions and slot pictures follow from it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/PullLib.h"
#include "progression/PersonsManager.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "progression/AchievementsManager.h"
#include "progression/GalleryController.h"

using platform::GameObject;
using platform::Prefs;

namespace {

// Holds one gallery per test with its widgets connected. Slots and pages are left to the tests,
// because their number is what varies.
class GalleryTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		// Progress lives in memory here, so a test starts without opened entries and leaves no
		// stored progress behind.
		Prefs::UseMemory();
		platform::Localization::Reset();
		// The language is a static that outlives the scene. One test switches it to Spanish, so it
		// has to be set again for each test.
		Languages::CurrentLanguage = "English";
		auto& scene = platform::SceneManager::ActiveScene();
		gallery = scene.CreateObject("Gallery")->AddComponent<GalleryController>();
		auto text = [&scene](const char* name) { return scene.CreateObject(name)->AddComponent<platform::Text>(); };
		auto image = [&scene](const char* name) { return scene.CreateObject(name)->AddComponent<platform::Image>(); };
		gallery->characterCount = text("CharacterCount");
		gallery->deathsCount = text("DeathsCount");
		gallery->achCount = text("AchCount");
		gallery->charactersSlider = image("CharactersBar");
		gallery->deathSlider = image("DeathsBar");
		gallery->achSlider = image("AchBar");
		gallery->descriptionUi = scene.CreateObject("Description");
		// The panel starts hidden, so finding it active later proves that a description call
		// opened it.
		gallery->descriptionUi->SetActive(false);
		gallery->descriptionImage = image("DescriptionPicture");
		gallery->descriptionName = text("DescriptionName");
		gallery->descriptionCharacterName = text("DescriptionDirector");
	}
	void TearDown() override { platform::SceneTestReset(); }

	// Adds count slots named Character0, Character1 and so on. The name plus "Gallery" is the key
	// that marks a slot as opened, and the null image means that no slot picture is attached.
	void Characters(int count)
	{
		for(int i = 0; i < count; ++i)
			gallery->characterItem.push_back({"Character" + std::to_string(i), "portraits/Character", nullptr});
	}

	// Created through the scene in SetUp and never deleted here. The pointer must not be used
	// after the scene is reset.
	GalleryController* gallery = nullptr;
};

// Each case fills the gallery, marks its first slots as opened in Prefs and lets one call refresh
// the text, the bar and the achievement counter. With 12 slots and 10 opened that gives "10/12", a
// fill of 10/12 and no count.
TEST_F(GalleryTest, CountersReadOpenedOverAllAndOnlyAFullGalleryCountsTowardsItsAchievement)
{
	struct Case {
		const char* what;
		int slots;
		int opened;
		const char* text;
		float fill;
		int counted;
	};
	const Case cases[] = {
		{"ten of twelve", 12, 10, "10/12", 10.f / 12.f, 0},
		{"all of them", 3, 3, "3/3", 1.f, 1},
		// Without slots nobody has met everyone.
		{"an empty gallery", 0, 0, "0/0", 0.f, 0},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		// The cases share one gallery, so the slots of the case before must go or they would add
		// to the total.
		gallery->characterItem.clear();
		// The full gallery raises this counter to 1. Without the reset the empty gallery after it
		// would read that 1 instead of 0.
		Prefs::SetInt("AchievementCount1", 0);
		Characters(c.slots);
		for(int i = 0; i < c.opened; ++i)
			Prefs::SetInt("Character" + std::to_string(i) + "Gallery", 1);
		gallery->CheckCharacterForAchievs();
		EXPECT_EQ(gallery->characterCount->text, c.text);
		EXPECT_FLOAT_EQ(gallery->charactersSlider->fillAmount, c.fill);
		EXPECT_EQ(Prefs::GetInt("AchievementCount1"), c.counted);
	}
	// The achievements' counter is the earned ones over all.
	auto* achievements = platform::SceneManager::ActiveScene().CreateObject("Achievements")
		->AddComponent<AchievementsManager>();
	// Four default entries with one earned status, at index 2, give "1/4" and a fill of 0.25.
	achievements->achievements.assign(4, {});
	Prefs::SetInt("AchieveStatus2", 1);
	// The calls in the loop above ran before this was set, so the character counters have to work
	// without the achievements connected.
	gallery->achievementsManager = achievements;
	gallery->CheckCharacterForAchievs();
	EXPECT_EQ(gallery->achCount->text, "1/4");
	EXPECT_FLOAT_EQ(gallery->achSlider->fillAmount, 0.25f);
}

// Opening a death copies the current director's name ids into keys that begin with the death's id.
// The description later turns those ids back into names, so it still shows the first director
// after the current one has changed.
TEST_F(GalleryTest, ADeathKeepsTheFirstDirectorWhoDiedThatWayAndShowsThemOnceOpened)
{
	// The first number is the death's id. OpenDeath takes that id, while OpenDeathDescription
	// takes the position in this list: death 3 is slot 0 and death 5 is slot 1.
	gallery->deathItem = {{3, "deaths/Breach", nullptr}, {5, "deaths/Exposed", nullptr}};
	PersonsManager::FirstNames[1] = "Ada";
	PersonsManager::LastNames[2] = "Vance";
	PersonsManager::FirstNames[7] = "Otto";
	// Director 0 has first name 1 and last name 2, which the tables above resolve to "Ada Vance".
	// Director 1 has first name 7, so a second write for the same death would show up as 7 in the
	// stored key.
	Prefs::SetInt("FirstNameID0", 1);
	Prefs::SetInt("LastNameID0", 2);
	Prefs::SetInt("FirstNameID1", 7);
	Prefs::SetInt("currentCharacterID", 0);
	gallery->OpenDeath(3);
	Prefs::SetInt("currentCharacterID", 1);
	gallery->OpenDeath(3);
	// A death the gallery has no slot for is not recorded.
	gallery->OpenDeath(9);
	EXPECT_EQ(Prefs::GetInt("3GalleryDeath"), 1);
	EXPECT_EQ(Prefs::GetInt("3GalleryDeathFirstName"), 1);
	EXPECT_EQ(Prefs::GetInt("3GalleryDeathLastName"), 2);
	EXPECT_FALSE(Prefs::HasKey("9GalleryDeath"));

	// The unopened slot shows nothing; the opened one its picture and its first director.
	gallery->OpenDeathDescription(1);
	EXPECT_FALSE(gallery->descriptionUi->ActiveSelf());
	platform::Localization::SetEntry("en", "Langs", "ClickToClose", "Tap to close");
	gallery->OpenDeathDescription(0);
	EXPECT_TRUE(gallery->descriptionUi->ActiveSelf());
	EXPECT_EQ(gallery->descriptionImage->sprite, platform::Sprite("deaths/Breach"));
	// For a death the name line holds the translated hint to close the panel, and the director's
	// name goes to the other line.
	EXPECT_EQ(gallery->descriptionName->text, "Tap to close");
	EXPECT_EQ(gallery->descriptionCharacterName->text, "Ada Vance");
}

// Names are stored untranslated as keys and looked up when the description opens. Switching the
// language after opening therefore changes the name shown, with nothing stored again.
TEST_F(GalleryTest, ACharacterOpensOnlyItsOwnSlotWhichThenNamesItInTheLanguageOfTheMoment)
{
	gallery->characterItem = {{"Cleaner", "portraits/Cleaner", nullptr}, {"Architect", "portraits/Architect", nullptr},
		{"MisterX", "portraits/MisterX", nullptr}};
	PullLib::CharacterNameTranslated[{"Cleaner", "Russian"}] = "Уборщик";
	PullLib::CharacterNameTranslated[{"Cleaner", "Spanish"}] = "Limpiador";
	// Two of the three names given have a slot, so the counter reads "2/3" and the unknown name
	// leaves no key behind.
	gallery->OpenCharacter("Cleaner");
	gallery->OpenCharacter("MisterX");
	gallery->OpenCharacter("Nobody");
	EXPECT_EQ(Prefs::GetInt("CleanerGallery"), 1);
	EXPECT_FALSE(Prefs::HasKey("ArchitectGallery"));
	EXPECT_FALSE(Prefs::HasKey("NobodyGallery"));
	EXPECT_EQ(gallery->characterCount->text, "2/3");

	// Slot 1 is the Architect, which was never opened, so the panel must stay hidden.
	gallery->OpenCharacterDescription(1);
	EXPECT_FALSE(gallery->descriptionUi->ActiveSelf());
	Languages::CurrentLanguage = "Spanish";
	gallery->OpenCharacterDescription(0);
	EXPECT_TRUE(gallery->descriptionUi->ActiveSelf());
	EXPECT_EQ(gallery->descriptionName->text, "Limpiador");
	// A character has no director to name, so the second line is empty.
	EXPECT_EQ(gallery->descriptionCharacterName->text, "");
	// A name the translation table lacks says so rather than showing nothing.
	gallery->OpenCharacterDescription(2);
	EXPECT_EQ(gallery->descriptionName->text, "Error: MisterX");
	// The translation table is static and is not part of the scene, so its entries would otherwise
	// reach later tests.
	PullLib::CharacterNameTranslated.clear();
}

// Opening the window or a page refreshes the slots from Prefs. An unopened slot has the default
// sprite with its child object visible, and an opened one has its portrait with that child hidden.
TEST_F(GalleryTest, APageShowsAloneAndTheSlotsShowWhatIsOpened)
{
	auto& scene = platform::SceneManager::ActiveScene();
	for(int i = 0; i < 4; ++i)
		gallery->menues.push_back(scene.CreateObject("Page" + std::to_string(i)));
	gallery->galleryUi = scene.CreateObject("Window");
	gallery->galleryUi->SetActive(false);
	gallery->achieveChoose = scene.CreateObject("AchievementsMark");
	auto* slot = scene.CreateObject("Slot")->AddComponent<platform::Image>();
	// The slot's object is the parent here, and the test expects the gallery to switch this child
	// along with the picture.
	GameObject* unknown = scene.CreateObject("Unknown", &slot->gameObject());
	gallery->characterItem = {{"Cleaner", "portraits/Cleaner", slot}};

	gallery->OpenWindow();
	EXPECT_TRUE(gallery->galleryUi->ActiveSelf());
	EXPECT_EQ(slot->sprite, platform::Sprite());
	EXPECT_TRUE(unknown->ActiveSelf());
	// The key is written past the controller, so the slot can change only when a later call reads
	// Prefs again.
	Prefs::SetInt("CleanerGallery", 1);
	// Page 0 comes last so that it is the page still open when CloseGallery has to hide it below.
	for(int page : {3, 1, 0})
	{
		gallery->OpenMenu(page);
		for(int i = 0; i < 4; ++i)
			EXPECT_EQ(gallery->menues[i]->ActiveSelf(), i == page) << page << " " << i;
		// The achievements mark goes with page 3 and must be off again on the pages after it.
		EXPECT_EQ(gallery->achieveChoose->ActiveSelf(), page == 3) << page;
	}
	EXPECT_EQ(slot->sprite, platform::Sprite("portraits/Cleaner"));
	EXPECT_FALSE(unknown->ActiveSelf());
	gallery->CloseGallery();
	EXPECT_FALSE(gallery->galleryUi->ActiveSelf());
	EXPECT_FALSE(gallery->menues[0]->ActiveSelf());
}

}  // namespace
