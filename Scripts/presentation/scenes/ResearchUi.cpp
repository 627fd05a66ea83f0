/*
 * Builds the research screen and opens it. The building step creates the funding box, the tech
 * level line and the scrolling list, and stores their texts, bars and objects in the
 * ResearchSystem's fields, so that the system can fill them later. Rows are not made here: the
 * system receives a function that builds one on demand. Buttons call back into the system or into
 * the row's own ResearchObject. The screen is built once and left hidden; opening finds it by
 * name, so the object names used on both sides must match.
 */
#include "presentation/scenes/ResearchUi.h"

#include <string>

#include "platform/localization/Localization.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/KeyFocus.h"
#include "presentation/ListScroll.h"
#include "world/ResearchObject.h"
#include "world/ResearchSystem.h"

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::TextAlign;
using platform::Vec2;
using platform::Vec3;

namespace {

// --- The palette of the world's screens ---
constexpr Color Ink{0.165f, 0.145f, 0.129f};
constexpr Color Paper{0.902f, 0.863f, 0.765f};
constexpr Color PaperShade{0.725f, 0.69f, 0.604f};
constexpr Color SlotFill{0.13f, 0.13f, 0.15f, 0.94f};
// Fully opaque, unlike SlotFill, so the full-screen panel hides what lies behind it.
constexpr Color PanelFill{0.09f, 0.09f, 0.1f, 1.f};
constexpr Color ListFill{0.14f, 0.14f, 0.16f, 1.f};
constexpr Color RowFill{0.2f, 0.2f, 0.22f, 1.f};
constexpr Color Gold{0.96f, 0.78f, 0.32f};
constexpr Color Terminal{0.1f, 0.45f, 0.35f};
constexpr Color Track{0.3f, 0.28f, 0.26f};

// --- Places on the reference screen, top to bottom ---
constexpr Vec2 ScreenCentre{360.f, 640.f};
// Y grows upwards: 1210 is near the top of the 1280-high screen.
constexpr float TitleY = 1210.f;
constexpr float HintY = 1145.f;
constexpr Vec2 FundingCentre{360.f, 1030.f};
constexpr Vec2 FundingSize{680.f, 130.f};
constexpr float LevelY = 930.f;
constexpr Vec2 ListCentre{360.f, 460.f};
constexpr Vec2 ListSize{680.f, 860.f};
// Rows are built in row units and shown at this scale: their 430-unit spacing is 172 pixels.
constexpr float RowScale = 0.4f;
// At RowScale a row is 672 by 160 pixels, which leaves 4 on either side in the 680-wide list and,
// with the 172-pixel spacing, 12 between rows.
constexpr Vec2 RowSize{1680.f, 400.f};
constexpr float ContentTopGap = 6.f;

// Takes a place on the reference screen, whatever the parent's own position; Local below takes an
// offset from the parent.
GameObject* At(Scene& scene, const std::string& name, GameObject* parent, Vec2 place)
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetPosition(Vec3{place});
	return object;
}

GameObject* Local(Scene& scene, const std::string& name, GameObject* parent, Vec2 place = {})
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(Vec3{place});
	return object;
}

// Callers pass an empty sprite for plain fills and for pictures that are set later.
Image* AddImage(GameObject* object, Vec2 size, const platform::Sprite& sprite, Color color = Color::White())
{
	auto* image = object->AddComponent<Image>();
	image->size = size;
	image->sprite = sprite;
	image->color = color;
	return image;
}

Text* AddText(GameObject* object, const std::string& value, float fontSize, Vec2 box, Color color,
	TextAlign alignment = TextAlign::Center)
{
	auto* text = object->AddComponent<Text>();
	text->text = value;
	text->fontSize = fontSize;
	text->size = box;
	text->color = color;
	text->alignment = alignment;
	return text;
}

// Returns the button so that a caller can also give it to the key focus, as the close button does.
template<class Call>
Button* AddButton(GameObject* object, Call call)
{
	auto* button = object->AddComponent<Button>();
	button->onClick.AddListener(std::move(call));
	return button;
}

// The text is read when the screen is built and stored in the label as a plain string; these
// labels are not entered in a translation list.
std::string Langs(const char* key)
{
	return platform::Localization::Get("Langs", key);
}

// A slider used only to show a value: with interactable off the player cannot drag it.
platform::Slider* AddBar(GameObject* object, Vec2 size)
{
	auto* slider = object->AddComponent<platform::Slider>();
	slider->size = size;
	slider->interactable = false;
	return slider;
}

// One row of the list, in row units.
GameObject* BuildResearchRow(Scene& scene, GameObject* parent)
{
	// The row gets no position here; whoever asks for it has to place it.
	GameObject* row = scene.CreateObject("ResearchRow", parent);
	AddImage(row, RowSize, {}, RowFill);
	auto* object = row->AddComponent<ResearchObject>();

	GameObject* portrait = Local(scene, "Portrait", row, {-660.f, 0.f});
	AddImage(portrait, {330.f, 330.f}, {}, PaperShade);
	object->objectSprite = AddImage(Local(scene, "Picture", portrait), {310.f, 310.f}, {});

	// The text column spans -480 to 320, between the portrait, which ends at -495, and the first
	// icon, which starts at 340. Widening a box means moving its neighbours.
	object->nameText = AddText(Local(scene, "Name", row, {-80.f, 120.f}), "", 72.f, {800.f, 110.f}, Paper, TextAlign::Left);
	object->classText = AddText(Local(scene, "Class", row, {-80.f, 30.f}), "", 48.f, {800.f, 80.f}, PaperShade, TextAlign::Left);
	object->icon1Obj = Local(scene, "Icon1", row, {390.f, 120.f});
	object->objectIcon1 = AddImage(object->icon1Obj, {100.f, 100.f}, {});
	object->icon2Obj = Local(scene, "Icon2", row, {510.f, 120.f});
	object->objectIcon2 = AddImage(object->icon2Obj, {100.f, 100.f}, {});
	object->nullSprite = {};

	// The progress of the study and what it earns.
	object->progressBar = AddBar(Local(scene, "Progress", row, {-80.f, -70.f}), {800.f, 60.f});
	object->bonusText = AddText(Local(scene, "Bonus", row, {-80.f, -150.f}), "", 48.f, {800.f, 70.f}, Gold, TextAlign::Left);

	// The research button: its picture greys once the object is finished, its bar empties with the
	// cooldown.
	GameObject* button = Local(scene, "ResearchButton", row, {600.f, -80.f});
	object->researchImg = AddImage(button, {420.f, 180.f}, {}, Terminal);
	// Lies along the button's foot, from -85 to -65, clear of the label's box, which ends at -50.
	object->cooldownBar = AddImage(Local(scene, "Cooldown", button, {0.f, -75.f}), {400.f, 20.f}, {}, Gold);
	object->stateText = AddText(Local(scene, "Label", button, {0.f, 10.f}), "", 46.f, {400.f, 120.f}, Paper);
	// The listener holds a plain pointer to a component of the same row, so it must not be called
	// once the row is gone.
	AddButton(button, [object] { object->StartResearch(); });
	return row;
}

}  // namespace

void BuildResearchScreen(Scene& scene, GameObject* canvas, ResearchSystem* research)
{
	// With no system nothing is built, and OpenResearchScreen then finds no screen and does
	// nothing.
	if(!research)
		return;
	GameObject* screen = At(scene, "ResearchScreen", canvas, ScreenCentre);
	AddImage(screen, {720.f, 1280.f}, {}, PanelFill);
	research->researchUi = screen;
	// Children of the screen take offsets from its centre, so screen heights are converted: 1210 -
	// 640 puts the title 570 above the middle.
	AddText(Local(scene, "Title", screen, {0.f, TitleY - ScreenCentre.y}), Langs("Research"), 44.f, {500.f, 70.f}, Paper);
	AddText(Local(scene, "Hint", screen, {0.f, HintY - ScreenCentre.y}), Langs("ResearchHint"), 21.f, {640.f, 70.f}, PaperShade);
	GameObject* close = Local(scene, "ResearchClose", screen, {300.f, TitleY - ScreenCentre.y});
	AddImage(close, {72.f, 72.f}, {}, SlotFill);
	AddText(close, "\xC3\x97", 50.f, {72.f, 72.f}, Paper);
	auto* keys = screen->AddComponent<platform::KeyFocus>();
	keys->back = AddButton(close, [research] { research->Close(); });

	// The funding: what has come in against what the studies earn, and the button that collects it.
	GameObject* funding = At(scene, "ResearchFunding", screen, FundingCentre);
	AddImage(funding, FundingSize, {}, PaperShade);
	// Smaller by 8 in each direction, so the shade behind shows as a border 4 wide.
	AddImage(Local(scene, "Inner", funding), FundingSize - Vec2{8.f, 8.f}, {}, SlotFill);
	AddText(Local(scene, "Label", funding, {-200.f, 35.f}), Langs("ResearchFunding"), 28.f, {240.f, 44.f}, Paper, TextAlign::Left);
	AddImage(Local(scene, "Coin", funding, {-290.f, -22.f}), {44.f, 44.f}, "icons/coin");
	research->payAmount = AddText(Local(scene, "PayAmount", funding, {-140.f, -22.f}), "", 28.f, {240.f, 44.f}, Gold, TextAlign::Left);
	AddImage(Local(scene, "PayTrack", funding, {-90.f, -52.f}), {380.f, 10.f}, {}, Track);
	// Same place and size as the track, and created after it. It is the fill amount, not the
	// width, that shows the progress, starting from empty.
	research->payProgressBar = AddImage(Local(scene, "PayBar", funding, {-90.f, -52.f}), {380.f, 10.f}, {}, Gold);
	research->payProgressBar->fillAmount = 0.f;
	GameObject* collect = Local(scene, "CollectButton", funding, {220.f, 0.f});
	AddImage(collect, {200.f, 80.f}, {}, Gold);
	AddText(collect, Langs("ResearchCollect"), 28.f, {190.f, 70.f}, Ink);
	AddButton(collect, [research] { research->GetCoins(); });

	// The tech level and the points into it.
	GameObject* level = At(scene, "ResearchLevel", screen, {ScreenCentre.x, LevelY});
	AddText(Local(scene, "Label", level, {-180.f, 0.f}), Langs("ResearchTechLevel"), 26.f, {300.f, 44.f}, Paper, TextAlign::Left);
	research->techLevel = AddText(Local(scene, "TechLevel", level, {10.f, 0.f}), "", 34.f, {80.f, 50.f}, Gold);
	research->progressSlider = AddBar(Local(scene, "LevelBar", level, {200.f, 0.f}), {240.f, 24.f});

	// The list: a window with the rows that scroll in it.
	GameObject* list = At(scene, "ResearchList", screen, ListCentre);
	AddImage(list, ListSize, {}, ListFill);
	// Half the list is 430; less the gap of 6 and half a scaled row, 80, that gives 344, plus 0.4
	// of FirstRowY. A first row lying FirstRowY units below the content's origin then has its top
	// edge 6 pixels under the list's top.
	GameObject* content = Local(scene, "ResearchContent", list,
		{0.f, ListSize.y * 0.5f - ContentTopGap - RowScale * (RowSize.y * 0.5f - ResearchSystem::FirstRowY)});
	// The scale sits on the content, so rows added under it keep their row units and shrink with
	// it.
	content->SetLocalScale({RowScale, RowScale, 1.f});
	research->parentObject = content;
	research->browserTransform = content;
	// Captures nothing, so it stays valid after this function returns; the scene and the parent
	// come with each call.
	research->objectPrefab = [](Scene& into, GameObject* parent) { return BuildResearchRow(into, parent); };
	GameObject* empty = Local(scene, "Empty", list);
	AddText(empty, Langs("ResearchEmpty"), 26.f, {600.f, 60.f}, PaperShade);
	empty->SetActive(false);
	research->nothingMassage = empty;
	auto* scroll = list->AddComponent<ListScroll>();
	scroll->content = content;
	// The window is given in reference screen coordinates, the same values that placed the list,
	// while the row's half height is converted to pixels: 400 * 0.5 * 0.4 = 80.
	scroll->windowCentre = ListCentre;
	scroll->windowSize = ListSize;
	scroll->rowHalfHeight = RowSize.y * 0.5f * RowScale;
	// With no button focused it answers false and leaves the list alone; the check also guards the
	// dereference.
	keys->scroll = [scroll](platform::Button* from, float dy) {
		return from && scroll->ScrollToward(from->gameObject(), dy);
	};
	// A function and not a number, because the system's browserHeight can change after the screen
	// is built.
	scroll->contentHeight = [research] { return research->browserHeight - ResearchSystem::RowHeight; };
	screen->SetActive(false);
}

// Does nothing unless both the screen and the system are in the scene.
void OpenResearchScreen(Scene& scene)
{
	GameObject* screen = scene.Find("ResearchScreen");
	GameObject* system = scene.Find("ResearchSystem");
	auto* research = system ? system->GetComponent<ResearchSystem>() : nullptr;
	if(!screen || !research)
		return;
	// Moves the screen behind its siblings in order, so that it is drawn over them, before the
	// system opens it. The list is put back to the top last, so an earlier scroll position does
	// not carry over.
	screen->SetAsLastSibling();
	research->OnOpen();
	if(GameObject* list = screen->FindChild("ResearchList"))
		if(auto* scroll = list->GetComponent<ListScroll>())
			scroll->ToTop();
}
