#include "presentation/scenes/GuidesUi.h"

#include <string>

#include "content/Content.h"
#include "notify/NewIcons.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Text.h"
#include "presentation/scenes/SceneParts.h"
#include "progression/GuidSystem.h"
#include "progression/GuideTarget.h"
#include "progression/MenuGuideControll.h"
#include "progression/PersonsManager.h"
#include "progression/ShopGuideController.h"

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace GuidesUi {

namespace {

const Color Band{0.05f, 0.06f, 0.07f, 0.94f};
const Color Edge{0.82f, 0.7f, 0.3f, 1.f};
const Color Light{0.95f, 0.92f, 0.84f, 1.f};
const Color Shade{0.7f, 0.68f, 0.62f, 1.f};
constexpr float BandWidth = 680.f;

// A guide's text in the language in use. Not listed with the scene's Languages, which keeps plain
// pointers to its texts: a completed guide's overlay is destroyed while the scene goes on.
class GuideText : public platform::Component
{
public:
	std::string key;

	void OnEnable() override { Refresh(); }
	void Update() override
	{
		if(platform::Localization::SelectedLocale() != _locale)
			Refresh();
	}

private:
	void Refresh()
	{
		_locale = platform::Localization::SelectedLocale();
		if(auto* text = GetComponent<platform::Text>())
			text->text = platform::Localization::Get("Langs", key);
	}

	std::string _locale;
};

platform::Text* Translated(Scene& scene, const char* name, GameObject* parent, Vec3 place, float size, const char* key)
{
	platform::Text* text = PlaceText(scene, name, parent, place, size);
	text->gameObject().AddComponent<GuideText>()->key = key;
	return text;
}

// A "new" badge: a gold disc with an exclamation mark, hidden until its mark is raised.
GameObject* Badge(Scene& scene, const char* name, GameObject* parent, Vec3 place)
{
	GameObject* badge = PlaceObject(scene, name, parent, place);
	badge->AddComponent<platform::Image>()->size = {34.f, 34.f};
	badge->GetComponent<platform::Image>()->color = Edge;
	platform::Text* mark = PlaceText(scene, "Mark", badge, {}, 26.f);
	mark->text = "!";
	mark->size = {34.f, 34.f};
	mark->color = {0.1f, 0.08f, 0.05f, 1.f};
	badge->SetActive(false);
	return badge;
}

}  // namespace

void FillGuides(GuidSystem& system, std::string_view scene, const std::vector<GameObject*>& overlays)
{
	system.guides.clear();
	const std::vector<int>& ids = Content::IsLoaded() ? Content::Get().guides.Of(std::string(scene)) : std::vector<int>{};
	for(std::size_t position = 0; position < ids.size(); ++position)
		system.guides.push_back({ids[position], position < overlays.size() ? overlays[position] : nullptr});
	// An overlay the content gives no id for can never be completed, so it stays hidden (and in the
	// scene, whose texts still list it).
}

GameObject* Overlay(Scene& scene, const char* name, GameObject* parent, Vec3 place, float height, const char* textKey,
	GuidSystem* closeByTap, int position, Keys keyUse)
{
	GameObject* overlay = PlaceObject(scene, name, parent, place);
	overlay->SetActive(false);
	PlaceImage(scene, "Edge", overlay, {}, {BandWidth + 6.f, height + 6.f}, Edge);
	PlaceImage(scene, "Band", overlay, {}, {BandWidth, height}, Band);
	// The text above the line that says how to close it.
	platform::Text* text = Translated(scene, "Text", overlay, {0.f, closeByTap ? 11.f : 0.f, 0.f}, 22.f, textKey);
	text->size = {BandWidth - 40.f, height - (closeByTap ? 34.f : 12.f)};
	text->color = Light;
	if(!closeByTap)
		return overlay;
	platform::Text* close = Translated(scene, "Close", overlay, {0.f, -height * 0.5f + 15.f, 0.f}, 16.f, "GuideClose");
	close->size = {BandWidth - 40.f, 26.f};
	close->color = Shade;
	auto* target = overlay->AddComponent<GuideTarget>();
	target->actionOnEnd.AddListener([closeByTap, position] { closeByTap->EndGuide(position); });
	// The whole band takes the tap, and the key frame goes round it.
	auto* area = overlay->AddComponent<platform::Image>();
	area->size = {BandWidth + 6.f, height + 6.f};
	area->color = {0.f, 0.f, 0.f, 0.f};
	auto* button = overlay->AddComponent<platform::Button>();
	button->onClick.AddListener([target] { target->Action(); });
	// Return, Space or the pad's A close it too. A note over the card table leaves the arrows to the
	// cards (a lean closes it as well); a guide over a screen has the keys, and Escape closes it; the
	// room's guide closes on Return, Space or Escape and lets the room have the key as well, so that
	// the player's first key in the room does what it says there.
	auto* keys = overlay->AddComponent<platform::KeyFocus>();
	keys->first = button;
	if(keyUse != Keys::Note)
		keys->back = button;
	if(keyUse != Keys::Screen)
		keys->takesArrows = false;
	keys->passesKeys = keyUse == Keys::Passing;
	return overlay;
}

GameObject* AddMark(Scene& scene, int mark, GameObject* button, Vec3 place)
{
	const std::vector<NewIcons*> found = scene.FindComponents<NewIcons>();
	NewIcons* icons = found.empty() ? scene.CreateObject("NewIcons")->AddComponent<NewIcons>() : found.front();
	GameObject* badge = Badge(scene, ("Mark" + std::to_string(mark)).c_str(), button, place);
	icons->IconItems.push_back({mark, badge});
	return badge;
}

void TranslateGuideText(platform::Text& text, const char* key)
{
	text.gameObject().AddComponent<GuideText>()->key = key;
}

void EndAnswerGuide(GuidSystem& system, int position)
{
	const bool first = position == AnswerGuide && position < static_cast<int>(system.guides.size())
		&& !system.guides[position].IsCompleted();
	system.EndGuide(position);
	// A lean also closes the table's notes that are open, as a tap would (a player on the keys has no
	// tap): they have been read by the time the next card is answered.
	for(int note : {BarsGuide, EventGuide, ItemGuide})
		if(note < static_cast<int>(system.guides.size()) && system.guides[note].guideObj
			&& system.guides[note].guideObj->ActiveSelf())
			system.EndGuide(note);
	if(first)
		system.CheckGuide(SwipeUpGuide);
}

NewIcons* BuildGameGuides(Scene& scene, GuidSystem& system, const GameParts& parts)
{
	std::vector<GameObject*> overlays(GameGuides, nullptr);
	// Under the bars, at the first card; the answer's band lies over the inventory row.
	overlays[BarsGuide] = Overlay(scene, "BarsGuide", parts.canvas, {0.f, 410.f, 0.f}, 124.f, "GuideBars",
		&system, BarsGuide, Keys::Note);
	if(parts.dragHint)
	{
		parts.dragHint->SetActive(false);
		overlays[AnswerGuide] = parts.dragHint;
	}
	overlays[SwipeUpGuide] = Overlay(scene, "SwipeUpGuide", parts.canvas, {0.f, -400.f, 0.f}, 72.f,
		"GuideSwipeUp", nullptr, SwipeUpGuide);
	overlays[EventGuide] = Overlay(scene, "EventGuide", parts.canvas, {0.f, -390.f, 0.f}, 104.f, "GuideEvent",
		&system, EventGuide, Keys::Note);
	overlays[ItemGuide] = Overlay(scene, "ItemGuide", parts.canvas, {0.f, -390.f, 0.f}, 104.f, "GuideItem",
		&system, ItemGuide, Keys::Note);
	if(parts.roomMenu)
		overlays[RoomGuide] = Overlay(scene, "RoomGuide", parts.roomMenu, {0.f, -315.f, 0.f}, 110.f,
			"GuideRoom", &system, RoomGuide, Keys::Passing);
	if(parts.storageScreen)
		overlays[StorageGuide] = Overlay(scene, "StorageGuide", parts.storageScreen, {0.f, 0.f, 0.f}, 110.f,
			"GuideStorage", &system, StorageGuide);
	FillGuides(system, "GameSceneNew", overlays);
	// The first card's two guides; the answer's comes back from the room until it has been done.
	GuideTarget* start = scene.CreateObject("FirstCardGuides")->AddComponent<GuideTarget>();
	start->actionOnStart.AddListener([&system] { system.CheckGuide(AnswerGuide); });
	if(parts.storageButton)
		if(auto* button = parts.storageButton->GetComponent<platform::Button>())
			button->onClick.AddListener([&system] { system.CheckGuide(StorageGuide); });

	// New-content marks: the storage's and the shop's on their buttons; the research's (opened from an
	// object of the room) in the room's header, clear of its buttons.
	auto* icons = scene.CreateObject("NewIcons")->AddComponent<NewIcons>();
	if(parts.storageButton)
		icons->IconItems.push_back({4, Badge(scene, "StorageMark", parts.storageButton, {38.f, 46.f, 0.f})});
	if(parts.roomHeader)
		icons->IconItems.push_back({0, Badge(scene, "ResearchMark", parts.roomHeader, {-140.f, 0.f, 0.f})});
	if(parts.shopButton)
		icons->IconItems.push_back({1, Badge(scene, "ShopMark", parts.shopButton, {74.f, 30.f, 0.f})});
	return icons;
}

void BuildShopGuides(Scene& scene)
{
	auto* system = scene.CreateObject("GuidSystem")->AddComponent<GuidSystem>();
	std::vector<GameObject*> overlays(ShopGuideController::ShopGuide + 1, nullptr);
	overlays[ShopGuideController::ShopGuide] = Overlay(scene, "ShopGuide", nullptr, {360.f, 1040.f, 0.f}, 110.f,
		"GuideShop", system, ShopGuideController::ShopGuide);
	FillGuides(*system, "Shop", overlays);
	system->gameObject().AddComponent<ShopGuideController>()->system = system;
}

GuidSystem* BuildMenuGuides(Scene& scene)
{
	GameObject* object = scene.CreateObject("MenuGuides");
	object->SetTag("Guide");
	auto* system = object->AddComponent<GuidSystem>();
	FillGuides(*system, "MainMenu",
		{Overlay(scene, "BookGuide", nullptr, {360.f, 1150.f, 0.f}, 96.f, "GuideBook", system, 0)});
	object->AddComponent<MenuGuideControll>()->system = system;
	// A director hired in the book checks the book's first guide, on the object tagged "Guide".
	PersonsManager::checkGuide = [](int id) {
		if(GameObject* tagged = platform::SceneManager::ActiveScene().FindWithTag("Guide"))
			if(auto* guides = tagged->GetComponent<GuidSystem>())
				guides->CheckGuide(id);
	};
	return system;
}

}  // namespace GuidesUi
