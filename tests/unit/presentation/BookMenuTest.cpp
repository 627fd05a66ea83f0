#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/PersonsManager.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/device/Device.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Button.h"
#include "platform/scene/Driver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/UiPointer.h"
#include "presentation/ClickToScene.h"
#include "presentation/GraphBarView.h"
#include "platform/scene/KeyFocus.h"
#include "presentation/RandomImage.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/Backgrounds.h"
#include "presentation/scenes/LoaderScene.h"
#include "presentation/scenes/Scenes.h"
#include "world/EventsManager.h"

using platform::Key;
using platform::Prefs;

namespace {

// The whole main menu as the game builds it, with two living directors (the second current).
class BookMenuTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::Random::Seed(5);
		platform::Localization::Reset();
		for(const char* key : {"BookOpen", "BookStart", "BookArchive", "BookHire"})
			platform::Localization::SetEntry("en", "Langs", key, std::string("en:") + key);
		Prefs::SetInt("StartedLanguage", 1);
		for(int n = 0; n < 2; ++n)
			Prefs::SetInt("PlayedTimeID" + std::to_string(n), 10 * (n + 1));
		Prefs::SetInt("charactersAmount", 2);
		Prefs::SetInt("currentCharacterID", 1);
		// The advert question was answered at an earlier start: its banner, which takes the keys while
		// it asks, stays away.
		Prefs::SetInt("AdsConsent", 2);
		RegisterScenes();
		platform::SceneManager::LoadScene(SceneMap::MainMenu);
		driver.Frames(2);
		book = platform::SceneManager::ActiveScene().FindComponent<ClickToScene>();
		ASSERT_NE(book, nullptr);
	}
	void TearDown() override
	{
		platform::SceneTestReset();
		platform::Localization::Reset();
	}

	platform::GameObject* Find(const char* name) { return platform::SceneManager::ActiveScene().Find(name); }
	std::string ButtonWords() { return Find("MainButtonText")->GetComponent<platform::Text>()->text; }

	platform::Driver driver;
	ClickToScene* book = nullptr;
};

// What the start reads while the window opens is what the menu's first frame draws, so that none of it
// waits to be read then: every picture of that frame, the loading picture and the portrait under the
// cover too; and each is a picture the game has.
TEST_F(BookMenuTest, TheStartReadsAheadEveryPictureTheOpeningMenuDraws)
{
	Prefs::SetInt("StartCutScene", 2);
	Prefs::SetInt("AvatarID0", 3);
	Prefs::SetInt("AvatarID1", 5);
	const std::vector<std::string> ahead = ChooseStartPictures();
	ASSERT_FALSE(ahead.empty());
	// The loader shows the picture drawn ahead and records it for the menu.
	const auto& backgrounds = MenuBackgrounds();
	const auto chosen = std::find(backgrounds.begin(), backgrounds.end(), ahead.front());
	ASSERT_NE(chosen, backgrounds.end()) << ahead.front();
	RandomImage::ForgetLoadPicture();
	Prefs::SetInt(RandomImage::Keys::Picture, static_cast<int>(chosen - backgrounds.begin()));
	platform::SceneManager::LoadScene(SceneMap::MainMenu);
	driver.Frames(2);

	const std::set<std::string> read(ahead.begin(), ahead.end());
	int pictures = 0;
	for(const platform::UiItem& item : platform::DrawList::Ui(platform::SceneManager::ActiveScene()))
		if(item.kind != platform::UiItem::Kind::Label && !item.sprite.empty())
		{
			++pictures;
			EXPECT_TRUE(read.count(item.sprite)) << item.sprite << " is drawn but not read ahead";
		}
	EXPECT_GE(pictures, 5) << "the background, the cover, the page, its clip and portrait, the button";
	EXPECT_TRUE(read.count("portraits/director_3") && read.count("portraits/director_5"))
		<< "the first director's page and, after a death, the current one's";
	for(const std::string& name : ahead)
	{
		const std::filesystem::path art = platform::Device::ContentDir() / "art";
		EXPECT_TRUE(std::filesystem::exists(art / (name + ".svg")) || std::filesystem::exists(art / (name + ".png")))
			<< name;
	}

	// A first start goes to the intro, and an unfinished ending is offered: the book is not read then.
	for(const auto& [key, value] : {std::pair{"StartCutScene", 1}, std::pair{"ed2status", 1}})
	{
		Prefs::SetInt("StartCutScene", 2);
		Prefs::SetInt(key, value);
		EXPECT_EQ(ChooseStartPictures().size(), 1u) << key;
		RandomImage::ForgetLoadPicture();
	}
}

TEST_F(BookMenuTest, KeysOpenTheBookTurnItsPagesAndCloseIt)
{
	EXPECT_EQ(ButtonWords(), "en:BookOpen");
	driver.Press(Key::Return);
	driver.Seconds(1.f);
	ASSERT_EQ(book->menuStatus, 1);
	EXPECT_EQ(book->currentPersonPage, 1);
	EXPECT_EQ(ButtonWords(), "en:BookStart");

	driver.Press(Key::Left);
	driver.Seconds(1.f);
	EXPECT_EQ(book->currentPersonPage, 0);
	EXPECT_EQ(ButtonWords(), "en:BookArchive");
	driver.Press(Key::Right);
	driver.Seconds(1.f);
	EXPECT_EQ(book->currentPersonPage, 1);
	EXPECT_EQ(ButtonWords(), "en:BookStart");

	driver.Press(Key::Escape);
	EXPECT_EQ(book->menuStatus, 0);
	EXPECT_EQ(ButtonWords(), "en:BookOpen");
}

TEST_F(BookMenuTest, AFingerClosesTheOpenBookWithItsCloseButton)
{
	EXPECT_FALSE(driver.Tap("BookClose")) << "no close button on a closed book";
	driver.Press(Key::Space);
	driver.Seconds(1.f);
	ASSERT_EQ(book->menuStatus, 1);
	ASSERT_TRUE(driver.Tap("BookClose"));
	EXPECT_EQ(book->menuStatus, 0);
	driver.Frames(1);
	EXPECT_FALSE(Find("BookClose")->ActiveInHierarchy());
}

TEST_F(BookMenuTest, TheOpenSettingsPanelTakesTheKeysAndTheTouches)
{
	driver.Press(Key::Return);
	driver.Seconds(1.f);
	platform::GameObject* panel = Find("SettingsPanel");
	ASSERT_TRUE(driver.Tap("SettingsButton"));
	ASSERT_TRUE(panel->ActiveSelf());

	// Under the panel the book neither turns nor starts the game.
	driver.Press(Key::Left);
	driver.Press(Key::Return);
	driver.Seconds(1.f);
	EXPECT_EQ(book->currentPersonPage, 1);
	EXPECT_EQ(platform::SceneManager::ActiveScene().Name(), SceneMap::MainMenu);
	driver.Press(Key::Escape);
	EXPECT_FALSE(panel->ActiveSelf());
	EXPECT_EQ(book->menuStatus, 1) << "Escape closed the panel only";

	// A touch beside the card, right over the main button, reaches the darkened backdrop, which closes
	// the panel; on the card it reaches the card, not the book's page under it.
	ASSERT_TRUE(driver.Tap("SettingsButton"));
	platform::Scene& scene = platform::SceneManager::ActiveScene();
	const platform::Vec3 button = Find("MainButton")->Position();
	EXPECT_EQ(platform::UiPointer::ElementAt(scene, {button.x, button.y}), Find("SettingsBackdrop"));
	const platform::Vec3 card = Find("SettingsCard")->Position();
	EXPECT_EQ(platform::UiPointer::ElementAt(scene, {card.x, card.y}), Find("SettingsCard"));
	ASSERT_TRUE(driver.Tap("SettingsBackdrop"));
	driver.Seconds(1.f);
	EXPECT_FALSE(panel->ActiveSelf());
	EXPECT_EQ(platform::SceneManager::ActiveScene().Name(), SceneMap::MainMenu);
	EXPECT_EQ(book->menuStatus, 1);
}

TEST_F(BookMenuTest, KeysAloneOpenTheSettingsChangeAValueAndCloseThem)
{
	Prefs::SetInt("Language", 0);
	platform::GameObject* panel = Find("SettingsPanel");
	driver.Press(Key::Up);
	ASSERT_TRUE(panel->ActiveSelf()) << "Up opens the settings, whose button is at the top";
	// The language row comes first: its right arrow, pressed, moves the language on.
	driver.Press(Key::Right);
	driver.Press(Key::Return);
	EXPECT_EQ(Languages::CurrentLanguage, "Spanish");
	// Down past the quality and the sound rows to the way back, which closes the panel.
	for(int row = 0; row < 3; ++row)
		driver.Press(Key::Down);
	ASSERT_EQ(panel->GetComponent<platform::KeyFocus>()->Focused()->gameObject().Name(), "SettingsClose");
	driver.Press(Key::Return);
	EXPECT_FALSE(panel->ActiveSelf());
	EXPECT_EQ(book->menuStatus, 0) << "the book stayed as it was";
	driver.Press(Key::Up);
	ASSERT_TRUE(panel->ActiveSelf());
	driver.Press(Key::Escape);
	EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(BookMenuTest, SwipesTurnNoPageUnderTheSettingsPanel)
{
	driver.Press(Key::Return);
	driver.Seconds(1.f);
	ASSERT_EQ(book->currentPersonPage, 1);
	platform::GameObject* panel = Find("SettingsPanel");
	ASSERT_TRUE(driver.Tap("SettingsButton"));
	ASSERT_TRUE(panel->ActiveSelf());
	for(const float to : {680.f, 40.f})
	{
		driver.Swipe({360.f - (to - 360.f), 640.f}, {to, 640.f});
		driver.Seconds(1.f);
		EXPECT_EQ(book->currentPersonPage, 1) << "swipe to " << to;
	}

	// With the panel closed the same swipes turn the pages again.
	driver.Press(Key::Escape);
	ASSERT_FALSE(panel->ActiveSelf());
	std::set<int> pages;
	for(const float to : {680.f, 40.f})
	{
		driver.Swipe({360.f - (to - 360.f), 640.f}, {to, 640.f});
		driver.Seconds(1.f);
		pages.insert(book->currentPersonPage);
	}
	EXPECT_TRUE(pages.count(0)) << "a swipe turned back to the first director";
}

TEST_F(BookMenuTest, ANewLanguageIsWrittenIntoTheOpenPageAtOnce)
{
	platform::Localization::SetEntry("en", "Langs", "PlayedTime", "Served");
	platform::Localization::SetEntry("es", "Langs", "PlayedTime", "Servido");
	platform::Localization::SetEntry("es", "Langs", "BookStart", "es:BookStart");
	Prefs::SetInt("Language", 0);
	driver.Press(Key::Return);
	driver.Seconds(1.f);
	ASSERT_EQ(book->pages[1].playedTime->text, "Served");

	ASSERT_TRUE(driver.Tap("SettingsButton"));
	ASSERT_TRUE(driver.Tap("Setting1Right"));
	ASSERT_EQ(Languages::CurrentLanguage, "Spanish");
	EXPECT_EQ(book->pages[1].playedTime->text, "Servido");
	driver.Frames(1);
	EXPECT_EQ(ButtonWords(), "es:BookStart");
}

TEST_F(BookMenuTest, GraphBarsAndMarkersFollowTheirSliders)
{
	platform::Slider* bar = book->pages[1].sliders[0];
	platform::Slider* marker = book->pages[1].currentSlider;
	struct Case
	{
		float value;
		float barLength;  // of the fill
		float markerX;    // of the tick, from the middle of the bar
	};
	// An empty bar keeps a sliver; the tick walks from one end to the other.
	for(const Case c : {Case{0.f, 2.f, -65.f}, Case{0.5f, 65.f, 0.f}, Case{1.f, 130.f, 65.f}})
	{
		SCOPED_TRACE(c.value);
		bar->SetValue(c.value);
		marker->SetValue(c.value);
		driver.Frames(1);
		auto* barView = bar->gameObject().GetComponent<GraphBarView>();
		auto* markerView = marker->gameObject().GetComponent<GraphBarView>();
		EXPECT_FLOAT_EQ(barView->fill->size.x, c.barLength);
		EXPECT_FLOAT_EQ(barView->fill->gameObject().LocalPosition().x, -65.f + c.barLength / 2.f);
		EXPECT_FLOAT_EQ(markerView->fill->gameObject().LocalPosition().x, c.markerX);
	}
}

}  // namespace
