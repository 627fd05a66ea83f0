/*
 * Tests the label, slider and button components by calling them directly, with no pointer input
 * and no frames. Text is checked both as plain strings and as runs of one style, including how
 * much of a huge string is laid out. The slider and button tests count listener calls, because
 * when a listener is called matters as much as the resulting value.
 */
#include "platform/scene/Button.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

class SceneUi : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	Scene& scene() { return SceneManager::ActiveScene(); }
};

}  // namespace

TEST_F(SceneUi, PlainTextDropsOnlyTheTagsItKnows)
{
	struct Case
	{
		const char* rich;
		const char* plain;
	};
	// A tag that isn't understood stays as visible text: <u> is no known tag and #zz0000 is no
	// colour. The closing </color> after it is still dropped, so that row keeps its opening tag
	// but loses the closing one.
	const Case cases[] = {
		{"<b>Safety</b> drops", "Safety drops"},
		{"<color=#ff0000>red</color> and <color=#00ff0080>green</color>", "red and green"},
		{"<color=red><b>both</b></color>", "both"},
		{"<size=40>big</size>", "big"},
		{"a < b and c > d", "a < b and c > d"},
		{"<u>kept</u> <color=#zz0000>bad</color>", "<u>kept</u> <color=#zz0000>bad"},
		{"unclosed <b", "unclosed <b"},
		{"", ""},
	};
	for (const Case& c : cases)
		EXPECT_EQ(Text::StripTags(c.rich), c.plain) << c.rich;
}

TEST_F(SceneUi, RichTextRunsCarryBoldAndColour)
{
	const Color base{0.5f, 0.5f, 0.5f};
	const auto runs = Text::Parse("Say <b>yes <color=#0000ff>now</color></b>!", base);
	// A new run starts where the style changes. The two closing tags in a row leave no empty run
	// between "now" and "!", hence four.
	ASSERT_EQ(runs.size(), 4u);
	EXPECT_EQ(runs[0].text, "Say ");
	EXPECT_FALSE(runs[0].bold);
	EXPECT_EQ(runs[0].color, base);
	EXPECT_EQ(runs[1].text, "yes ");
	EXPECT_TRUE(runs[1].bold);
	EXPECT_EQ(runs[2].text, "now");
	EXPECT_TRUE(runs[2].bold);
	EXPECT_EQ(runs[2].color, (Color{0.0f, 0.0f, 1.0f}));
	EXPECT_EQ(runs[3].text, "!");
	EXPECT_FALSE(runs[3].bold);
	EXPECT_EQ(runs[3].color, base) << "the closing tag restores the label's colour";
}

// However long a label's string (a 50 MB text from content), what is laid out is bounded, and the cut
// falls between two characters.
TEST_F(SceneUi, AnyTextIsLaidOutUpToABoundCutBetweenCharacters)
{
	auto* text = scene().CreateObject("Label")->AddComponent<Text>();
	// The units are 5, 16 and 1 bytes long: each letter of the Cyrillic word takes two bytes in
	// UTF-8, so a cut at an odd byte would split one.
	for (const std::string& unit : {std::string("word "), std::string("Директор"), std::string("x")})
	{
		text->text = unit;
		// Doubling reaches 50 MB in a few dozen steps at most, where adding one unit at a time
		// would take millions.
		while (text->text.size() < 50u * 1024 * 1024)
			text->text += text->text;
		std::size_t laidOut = 0;
		for (const auto& run : text->Runs())
			laidOut += run.text.size();
		EXPECT_LE(laidOut, Text::MaxShownBytes) << unit;
		EXPECT_GT(laidOut, Text::MaxShownBytes - 8) << unit;
		// A remainder of 0 with the 16-byte word means only whole letters were kept. With "word "
		// the remainder of 1 shows a cut just after a "w": characters are kept whole, words are
		// not.
		EXPECT_EQ(Text::Shown(text->text).size() % unit.size(), unit == "word " ? 1u : 0u) << unit;
	}
	// The field is assigned directly, so Runs has to notice the new string by itself.
	text->text = "short";
	EXPECT_EQ(text->Runs().at(0).text, "short");
}

TEST_F(SceneUi, SliderClampsAndNotifiesOnlyOnChange)
{
	auto* slider = scene().CreateObject("Slider")->AddComponent<Slider>();
	slider->minValue = -1.0f;
	slider->maxValue = 1.0f;
	std::vector<float> heard;
	slider->onValueChanged.AddListener([&](float value) { heard.push_back(value); });

	struct Case
	{
		float set;
		float value;
		bool notifies;
	};
	// The rows share one slider and depend on their order. Setting 2 after 3 is silent because
	// both clamp to 1, so what counts is the clamped value. NaN fails every ordered comparison and
	// would slip through a plain clamp; it must leave the value at -1.
	const Case cases[] = {
		{0.5f, 0.5f, true},
		{0.5f, 0.5f, false},
		{3.0f, 1.0f, true},
		{2.0f, 1.0f, false},
		{-9.0f, -1.0f, true},
		{std::nanf(""), -1.0f, false},
	};
	for (const Case& c : cases)
	{
		heard.clear();
		slider->SetValue(c.set);
		EXPECT_EQ(slider->Value(), c.value) << c.set;
		EXPECT_EQ(heard.size(), c.notifies ? 1u : 0u) << c.set;
	}
	heard.clear();
	slider->SetValueWithoutNotify(0.0f);
	EXPECT_EQ(slider->Value(), 0.0f);
	// Zero lies halfway between -1 and 1: (0 + 1) / 2 = 0.5.
	EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
	EXPECT_TRUE(heard.empty());
}

TEST_F(SceneUi, ButtonClicksOnlyWhenItCanBePressed)
{
	enum class Block
	{
		None,
		NotInteractable,
		Disabled,
		ParentHidden
	};
	for (Block block : {Block::None, Block::NotInteractable, Block::Disabled, Block::ParentHidden})
	{
		// Every pass adds another Panel and Button to the same scene. The test works through its
		// pointers, not by name, so the namesakes don't disturb it.
		GameObject* panel = scene().CreateObject("Panel");
		auto* button = scene().CreateObject("Button", panel)->AddComponent<Button>();
		int clicks = 0;
		button->onClick.AddListener([&] { ++clicks; });
		if (block == Block::NotInteractable)
			button->interactable = false;
		if (block == Block::Disabled)
			button->SetEnabled(false);
		if (block == Block::ParentHidden)
			panel->SetActive(false);
		const bool pressable = block == Block::None;
		// The return value and the listener must agree: a refused click returns false and calls
		// nobody.
		EXPECT_EQ(button->Click(), pressable) << static_cast<int>(block);
		EXPECT_EQ(clicks, pressable ? 1 : 0) << static_cast<int>(block);
	}
}
