/*
 * Gives a Swipe finger positions and button calls and checks which hooks run and which panels and
 * triggers change. The fixture makes most hooks append a word to one list, so comparing that list
 * checks both the calls and their order. Some tests write the two finger positions and call
 * checkSwipe directly, while the touch test goes through Input and Update. A gesture runs from
 * fingerUp to fingerDown: the first is where it started and the second where the finger is now.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "turn/Card_Answer.h"
#include "turn/Swipe.h"

using platform::Input;
using platform::TouchPhase;
using platform::Vec2;
using Events = std::vector<std::string>;

namespace {

class SwipeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		platform::Prefs::UseMemory();
		platform::Scene& scene = platform::SceneManager::ActiveScene();
		swipe = scene.CreateObject("Swipe")->AddComponent<Swipe>();
		view = scene.CreateObject("LoadMenu")->AddComponent<platform::Animator>();
		swipe->load = view;
		swipe->documentsObject = scene.CreateObject("Documents");
		swipe->_packagesObject = scene.CreateObject("Packs");
		swipe->results = {scene.CreateObject("Result1"), scene.CreateObject("Result2")};
		swipe->_anchors = scene.CreateObject("Anchors");
		swipe->_scanner = scene.CreateObject("Scanner");
		swipe->_scannerButton = scene.CreateObject("ScannerButton");
		swipe->_clickArea = scene.CreateObject("ClickArea");
		// Hidden from the start, so a test can see them being shown. The document and pack panels
		// stay active because paging depends on them.
		for(platform::GameObject* object : {swipe->_anchors, swipe->_scanner, swipe->_scannerButton})
			object->SetActive(false);

		// Read on each call, so a test changes the view by assigning cardView.
		swipe->isCardView = [this] { return cardView; };
		swipe->startScanning = [this] { events.push_back("scanning"); };
		swipe->documentsPreviousPage = [this] { events.push_back("previous page"); };
		swipe->documentsNextPage = [this] { events.push_back("next page"); };
		swipe->changePack = [this](bool isLeft) { events.push_back(isLeft ? "pack left" : "pack right"); };
		swipe->endGuide = [this](int id) { events.push_back("end guide " + std::to_string(id)); };
		swipe->checkGuide = [this](int id) { events.push_back("check guide " + std::to_string(id)); };
		swipe->refreshIcons = [this] { events.push_back("icons"); };
	}

	Swipe* swipe = nullptr;
	platform::Animator* view = nullptr;
	bool cardView = true;
	Events events;
};

TEST_F(SwipeTest, GesturesNeedMoreThanTheThresholdAlongTheLongerAxis)
{
	// An upward swipe leaves the card view, and these are the calls it makes, in order. A sideways
	// swipe turns the page and the pack together, as both panels are shown here.
	const Events up{"icons", "end guide 1", "check guide 10"};
	const Events right{"previous page", "pack left"};
	const Events left{"next page", "pack right"};
	struct Case {
		const char* name;
		Vec2 to;
		bool cardView;
		Events expected;
		bool recognised;
	};
	// The threshold is 5 and must be exceeded: 6 counts and 5 does not. For 8 right and 7 down the
	// longer axis wins, while 10 by 10 has no longer axis and is not recognised. Paging also works
	// in the room, but the upward swipe does nothing there.
	const Case cases[] = {
		{"up", {0.f, 6.f}, true, up, true},
		{"up exactly at the threshold", {0.f, 5.f}, true, {}, false},
		{"up in the room", {0.f, 40.f}, false, {}, true},
		{"down", {0.f, -40.f}, true, {}, true},
		{"right", {30.f, 4.f}, true, right, true},
		{"right beats a shorter drop", {8.f, -7.f}, true, right, true},
		{"left", {-30.f, 4.f}, false, left, true},
		{"left exactly at the threshold", {-5.f, 0.f}, true, {}, false},
		{"diagonal", {10.f, 10.f}, true, {}, false},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		events.clear();
		cardView = c.cardView;
		swipe->fingerUp = {100.f, 100.f};
		swipe->fingerDown = swipe->fingerUp + c.to;
		swipe->checkSwipe();
		EXPECT_EQ(events, c.expected);
		// A recognised direction, even one that does nothing, starts the next gesture where it ended.
		EXPECT_EQ(swipe->fingerUp, c.recognised ? swipe->fingerDown : Vec2(100.f, 100.f));
	}
}

TEST_F(SwipeTest, PagingNeedsItsPanelShown)
{
	// With the documents hidden, the same swipe turns only the pack.
	swipe->documentsObject->SetActive(false);
	swipe->fingerUp = {0.f, 0.f};
	swipe->fingerDown = {50.f, 0.f};
	swipe->checkSwipe();
	EXPECT_EQ(events, (Events{"pack left"}));

	events.clear();
	swipe->_packagesObject->SetActive(false);
	swipe->documentsObject->SetActive(true);
	// The first swipe left the start at 50, so returning to 0 is a swipe to the left.
	swipe->fingerDown = {0.f, 0.f};
	swipe->checkSwipe();
	EXPECT_EQ(events, (Events{"next page"}));
}

TEST_F(SwipeTest, TouchesAreReadAsTheyMoveOrOnlyWhenTheyEnd)
{
	for(const bool onlyAfterRelease : {false, true})
	{
		SCOPED_TRACE(onlyAfterRelease ? "only after release" : "while moving");
		events.clear();
		swipe->detectSwipeOnlyAfterRelease = onlyAfterRelease;
		// The first touch sets the starting point, and the move of 100 upward is far past the
		// threshold.
		const std::pair<TouchPhase, Vec2> touches[] = {
			{TouchPhase::Began, {300.f, 300.f}}, {TouchPhase::Moved, {300.f, 400.f}}};
		for(const auto& [phase, position] : touches)
		{
			Input::FeedTouch(0, phase, position);
			swipe->Update();
			// Closing the frame after each Update keeps one touch per frame.
			Input::EndFrame();
		}
		EXPECT_EQ(events.empty(), onlyAfterRelease);

		Input::FeedTouch(0, TouchPhase::Ended, {300.f, 500.f});
		swipe->Update();
		// A whole upward swipe makes three calls. Read while moving, 300 to 400 and 400 to 500
		// count separately and make six; read at release, 300 to 500 is one swipe.
		Input::EndFrame();
		// Read while moving, the swipe is seen at the move and the end is a second swipe from there.
		EXPECT_EQ(events.size(), onlyAfterRelease ? 3u : 6u);
		EXPECT_EQ(swipe->fingerUp, Vec2(300.f, 500.f));
	}
}

TEST_F(SwipeTest, LeavingTheCardReleasesAndLocksTheAnswer)
{
	platform::Scene& scene = platform::SceneManager::ActiveScene();
	Card_Answer* answer = scene.CreateObject("Answer")->AddComponent<Card_Answer>();
	answer->Select_Side_Slider = scene.CreateObject("Slider")->AddComponent<platform::Slider>();
	// Off centre, as if the player were holding the card to one side. Leaving must bring the
	// slider back to 0.5 and set isChanged, which locks the answer.
	answer->Select_Side_Slider->SetValueWithoutNotify(0.4f);
	answer->isChanged = false;
	swipe->answer = answer;

	swipe->fingerUp = {0.f, 0.f};
	swipe->fingerDown = {0.f, 60.f};
	swipe->checkSwipe();
	EXPECT_TRUE(answer->isChanged);
	EXPECT_FLOAT_EQ(answer->Select_Side_Slider->Value(), 0.5f);
	EXPECT_TRUE(view->IsTriggerSet("Change"));
	// The result panels were active before the swipe, so it is leaving the card that hides them.
	for(platform::GameObject* panel : swipe->results)
		EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(SwipeTest, RoomButtonsActOnlyInTheCardView)
{
	struct Case {
		const char* name;
		std::function<void(Swipe&)> button;
		Events expected;
		bool scanning;
	};
	// The buttons share the view switch but not the rest: entering the room also refreshes the
	// icons, scanning starts before that refresh, and the plain switch calls no recorded hook.
	// None of them makes the guide calls of an upward swipe.
	const Case cases[] = {
		{"room", [](Swipe& s) { s.StartRoom(); }, {"icons"}, false},
		{"room scanning", [](Swipe& s) { s.StartRoomScanning(); }, {"scanning", "icons"}, true},
		{"view switch", [](Swipe& s) { s.wsp(); }, {}, false},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		for(const bool inCardView : {false, true})
		{
			events.clear();
			// The rows share one set of objects, so the trigger, click area and scanner are put
			// back before each press. Otherwise a result could be left over from the press before.
			view->ResetTrigger("Change");
			swipe->_clickArea->SetActive(true);
			swipe->_scanner->SetActive(false);
			cardView = inCardView;
			c.button(*swipe);
			EXPECT_EQ(events, inCardView ? c.expected : Events{});
			EXPECT_EQ(view->IsTriggerSet("Change"), inCardView);
			EXPECT_EQ(swipe->_scanner->ActiveSelf(), inCardView && c.scanning);
			// The scanner and the click area trade places when scanning starts from the card view;
			// in the other cases both stay as they were.
			EXPECT_EQ(swipe->_clickArea->ActiveSelf(), !(inCardView && c.scanning));
		}
	}
}

}  // namespace
