/*
 * Drives a BlinkSystem tick by tick and checks which sprites it puts on two renderers, a card
 * picture and a room figure. The fixture builds a scene with in-memory preferences and a seeded
 * random source, fills the blink tables and calls Start, so a test begins with a countdown already
 * drawn. Tests pick the figure through SetReference, advance time by calling FixedUpdate directly
 * and read the remaining ticks from TimeToBlink. The last test leaves the countdown alone and
 * covers the static switch to the space view, which acts on the component's objects and camera.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/SpriteRenderer.h"
#include "turn/BlinkSystem.h"

using platform::Layers;
using platform::SceneManager;

namespace {

class BlinkTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		platform::Prefs::UseMemory();
		platform::Random::Seed(11);
		platform::Scene& scene = SceneManager::ActiveScene();
		blinks = scene.CreateObject("Blinks")->AddComponent<BlinkSystem>();
		card = scene.CreateObject("Card")->AddComponent<platform::SpriteRenderer>();
		figure = scene.CreateObject("Figure")->AddComponent<platform::SpriteRenderer>();
		blinks->imageToChange = card;
		blinks->imageToChangeInCabinet = figure;
		// A picture is paired with its blink frames. Cleaner has two, so a test must accept either
		// one.
		blinks->blinkItems = {{"Assistant", {"Assistant_blink"}}, {"Cleaner", {"Cleaner_blink1", "Cleaner_blink2"}}};
		// The third value is the card picture that selects the figure. Guard_stand has no frames,
		// which gives a figure that can be shown but not blinked.
		blinks->blinkItemsCabinet = {{"Assistant_stand", {"Assistant_stand_blink"}, "Assistant"},
			{"Guard_stand", {}, "Guard"}};
		card->sprite = "Assistant";
		blinks->Start();
	}

	void Ticks(int count)
	{
		for(int i = 0; i < count; ++i)
			blinks->FixedUpdate();
	}

	// Runs the countdown down to the tick that blinks.
	void TicksUntilBlinkDue() { Ticks(blinks->TimeToBlink()); }

	BlinkSystem* blinks = nullptr;
	platform::SpriteRenderer* card = nullptr;
	platform::SpriteRenderer* figure = nullptr;
};

TEST_F(BlinkTest, ABlinkShowsForNineTicksThenTheNextComesLater)
{
	// The draw is random, so several seeds sample the range that Start uses, 80 to 299.
	for(const int seed : {1, 2, 3, 4, 5})
	{
		platform::Random::Seed(seed);
		blinks->Start();
		EXPECT_GE(blinks->TimeToBlink(), 80);
		EXPECT_LE(blinks->TimeToBlink(), 299);
	}

	blinks->SetReference("Assistant");
	// The count is read once before its loop, so the falling countdown does not shorten it. It
	// ends at 0 with the normal sprites still up; the frame needs one tick more.
	TicksUntilBlinkDue();
	EXPECT_EQ(blinks->TimeToBlink(), 0);
	EXPECT_EQ(card->sprite, "Assistant");

	Ticks(1);
	EXPECT_EQ(card->sprite, "Assistant_blink");
	EXPECT_EQ(figure->sprite, "Assistant_stand_blink");
	// Ticks 1 to 8 show the frame and tick 9 restores both sprites.
	Ticks(7);
	EXPECT_EQ(card->sprite, "Assistant_blink");
	EXPECT_EQ(figure->sprite, "Assistant_stand_blink");
	Ticks(1);
	EXPECT_EQ(card->sprite, "Assistant");
	EXPECT_EQ(figure->sprite, "Assistant_stand");
	// The countdown drawn after a blink starts at 100, not at the 80 allowed after Start.
	EXPECT_GE(blinks->TimeToBlink(), 100);
	EXPECT_LE(blinks->TimeToBlink(), 299);
}

TEST_F(BlinkTest, APictureWithoutFramesIsRetriedEveryTick)
{
	// Director is in neither table, so the countdown waits at 0 and the lookup repeats.
	card->sprite = "Director";
	blinks->SetReference("Director");
	TicksUntilBlinkDue();
	Ticks(3);
	EXPECT_EQ(blinks->TimeToBlink(), 0);
	EXPECT_EQ(card->sprite, "Director");

	// Only the sprite changes here, without SetReference: the waiting tick reads the card's
	// current picture.
	card->sprite = "Cleaner";
	Ticks(1);
	EXPECT_TRUE(card->sprite == "Cleaner_blink1" || card->sprite == "Cleaner_blink2") << card->sprite;
	EXPECT_EQ(figure->sprite, "") << "no figure for this card";
}

TEST_F(BlinkTest, ANewCardDuringABlinkIsNotOverwritten)
{
	TicksUntilBlinkDue();
	Ticks(1);
	ASSERT_EQ(card->sprite, "Assistant_blink");
	card->sprite = "Cleaner";
	blinks->SetReference("Cleaner");
	// One tick of the blink has passed, so eight more reach the ninth, where the old picture would
	// otherwise come back.
	Ticks(8);
	EXPECT_EQ(card->sprite, "Cleaner");
	EXPECT_EQ(figure->sprite, "");
}

TEST_F(BlinkTest, TheCardPictureChoosesTheRoomFigure)
{
	const std::pair<const char*, const char*> cases[] = {
		{"Assistant", "Assistant_stand"},
		{"Guard", "Guard_stand"},
		{"Nobody", ""},
	};
	for(const auto& [picture, expected] : cases)
	{
		// No case expects this value, so an empty result proves that the figure was cleared and
		// not merely left alone.
		figure->sprite = "before";
		blinks->SetReference(picture);
		EXPECT_EQ(figure->sprite, expected) << picture;
	}

	// A figure without frames is never blinked, and the card's own blink restores it as it was.
	card->sprite = "Cleaner";
	// The card shows Cleaner while the figure belongs to Guard, so one can blink without the
	// other.
	blinks->SetReference("Guard");
	TicksUntilBlinkDue();
	Ticks(9);
	EXPECT_EQ(figure->sprite, "Guard_stand");
	EXPECT_EQ(card->sprite, "Cleaner");
}

TEST_F(BlinkTest, SpaceViewSwitchesObjectsRoomLayerAndMusic)
{
	Layers::Define(8, "Room");
	platform::Scene& scene = SceneManager::ActiveScene();
	blinks->spaceObject = scene.CreateObject("Space");
	blinks->menuObject = scene.CreateObject("Menu");
	blinks->cabinetCamera = scene.CreateObject("RoomCamera")->AddComponent<platform::Camera>();
	std::vector<int> clips;
	BlinkSystem::SelectAmbientClip = [&clips](int clip) { clips.push_back(clip); };

	BlinkSystem::SetSpace(false);
	EXPECT_TRUE(clips.empty()) << "already off: nothing to do";

	BlinkSystem::SetSpace(true);
	EXPECT_TRUE(BlinkSystem::IsSpace);
	EXPECT_TRUE(blinks->spaceObject->ActiveSelf());
	EXPECT_FALSE(blinks->menuObject->ActiveSelf());
	EXPECT_FALSE(blinks->cabinetCamera->SeesLayer(8));
	EXPECT_TRUE(blinks->cabinetCamera->SeesLayer(0));

	BlinkSystem::SetSpace(false);
	EXPECT_FALSE(BlinkSystem::IsSpace);
	EXPECT_FALSE(blinks->spaceObject->ActiveSelf());
	EXPECT_TRUE(blinks->menuObject->ActiveSelf());
	EXPECT_TRUE(blinks->cabinetCamera->SeesLayer(8));
	// Entering asks for clip 1 and leaving for clip 0. A clip from the first, idle call would put
	// an extra 0 in front.
	EXPECT_EQ(clips, (std::vector<int>{1, 0}));
}

}  // namespace
