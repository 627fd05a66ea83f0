/*
 * Builds the gallery's character, death and progress pages inside a window that already exists,
 * and stores what it makes in the GalleryController. Taps reach the controller as slot or page
 * numbers, so content, items, pages and tab marks must keep the same order. Two small components
 * then poll in Update: one shows the slots of the grid's current page, the other the mark of the
 * controller's current menu. Titles and button labels are registered with Languages by key.
 */
#include "presentation/scenes/GalleryUi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/scene/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "progression/objectsDisabler.h"
#include "presentation/scenes/SceneParts.h"
#include "progression/GalleryController.h"

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr Color Paper{0.95f, 0.92f, 0.84f};
constexpr Color Ink{0.16f, 0.14f, 0.13f};
constexpr Color Soft{0.85f, 0.83f, 0.78f};
constexpr Color Gold{0.82f, 0.7f, 0.3f};
constexpr Color Well{0.2f, 0.21f, 0.23f};
// The grid of a page: five slots a row, six rows a page.
constexpr int Columns = 5;
constexpr int Rows = 6;
constexpr float SlotSize = 118.f;
// Slots 118 wide at a step of 132 leave gaps of 14; a row spans 4 * 132 + 118 = 646 of the
// screen's 720.
constexpr float SlotStep = 132.f;
// The centre of the top row. Its upper edge, 320 + 59 = 379, stays below the tab marks at 405, and
// the sixth row, at 320 - 5 * 132 = -340, stays above the page buttons at -560.
constexpr float GridTop = 320.f;

platform::Button* KeyButton(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
	Languages& languages, const char* key, float fontSize = 28.f)
{
	Image* image = PlaceImage(scene, name, parent, position, size, Gold);
	Text* label = PlaceText(scene, name + "Label", &image->gameObject(), {}, fontSize, size, Ink);
	// A null key leaves the label unregistered, with no text set.
	if(key)
		languages.textToTranslate.push_back({label, key});
	return image->gameObject().AddComponent<platform::Button>();
}

// A page of slots turned with Previous and Next: only the slots of the page in view are shown.
class GalleryGrid : public platform::Component
{
public:
	// In content order: the position in this list alone decides a slot's page.
	std::vector<GameObject*> slots;
	Text* pageText = nullptr;
	int page = 0;

	// Rounds up: 30 slots make one page, 31 make (31 + 29) / 30 = 2. An empty grid still counts
	// one page, which keeps the upper bound in Turn from falling below zero.
	int Pages() const { return std::max(1, (static_cast<int>(slots.size()) + Columns * Rows - 1) / (Columns * Rows)); }
	// Stops at the first and last page instead of wrapping. Only the number changes here; the
	// slots and the page text follow in Update.
	void Turn(int by) { page = std::clamp(page + by, 0, Pages() - 1); }

	void Update() override
	{
		// Slots are built active, and those of different pages share the same places, so this pass
		// keeps them from overlapping. On a turn from page 0 to 1, slots 0 to 29 are hidden and
		// slot 30 takes the place of slot 0.
		for(std::size_t i = 0; i < slots.size(); ++i)
		{
			const bool shown = static_cast<int>(i) / (Columns * Rows) == page;
			if(slots[i]->ActiveSelf() != shown)
				slots[i]->SetActive(shown);
		}
		if(pageText)
			pageText->text = std::to_string(page + 1) + "/" + std::to_string(Pages());
	}
};

// The mark under the tab of the page shown.
class GalleryTabs : public platform::Component
{
public:
	// Must be set before the first Update, which uses it unchecked.
	GalleryController* gallery = nullptr;
	std::vector<GameObject*> marks;

	void Update() override
	{
		for(int i = 0; i < static_cast<int>(marks.size()); ++i)
		{
			// Polling moves the mark however the menu was changed, not only by a tap on a tab.
			const bool shown = gallery->CurrentMenu() == i;
			if(marks[i]->ActiveSelf() != shown)
				marks[i]->SetActive(shown);
		}
	}
};

// One slot: a dark tile with a question mark until it opens, its picture once opened; a tap shows it.
Image* Slot(Scene& scene, const std::string& name, GameObject* parent, int index)
{
	// Index 37 is 7 on its page, so column 2 and row 1: x = (2 - 2) * 132 = 0, y = 320 - 132 =
	// 188.
	const int onPage = index % (Columns * Rows);
	const float x = (static_cast<float>(onPage % Columns) - (Columns - 1) / 2.f) * SlotStep;
	const float y = GridTop - static_cast<float>(onPage / Columns) * SlotStep;
	Image* image = PlaceImage(scene, name, parent, {x, y, 0.f}, {SlotSize, SlotSize}, Well);
	PlaceText(scene, "SlotUnknown", &image->gameObject(), {}, 48.f, {SlotSize, SlotSize}, Soft)->text = "?";
	return image;
}

// A page of slots: its title, the grid and the way through its pages.
GalleryGrid* GridPage(Scene& scene, GameObject* page, const std::string& prefix, const char* title,
	Languages& languages)
{
	languages.textToTranslate.push_back(
		{PlaceText(scene, prefix + "Title", page, {0.f, 520.f, 0.f}, 40.f, {520.f, 70.f}, Gold), title});
	auto* grid = page->AddComponent<GalleryGrid>();
	grid->pageText = PlaceText(scene, prefix + "Page", page, {0.f, -560.f, 0.f}, 30.f, {160.f, 60.f}, Soft);
	KeyButton(scene, prefix + "Prev", page, {-200.f, -560.f, 0.f}, {150.f, 70.f}, languages, "Prev")
		->onClick.AddListener([grid] { grid->Turn(-1); });
	KeyButton(scene, prefix + "Next", page, {200.f, -560.f, 0.f}, {150.f, 70.f}, languages, "Next")
		->onClick.AddListener([grid] { grid->Turn(1); });
	return grid;
}

// One counter of the progress page: what it counts, n/total and its bar.
void CounterRow(Scene& scene, GameObject* page, const std::string& name, float y, const char* key, Text*& count,
	Image*& bar, Languages& languages)
{
	languages.textToTranslate.push_back(
		{PlaceText(scene, name + "Label", page, {0.f, y + 60.f, 0.f}, 32.f, {560.f, 50.f}, Soft), key});
	// count and bar are references to the caller's pointers, so assigning them fills the
	// controller's own fields.
	count = PlaceText(scene, name + "Count", page, {0.f, y, 0.f}, 44.f, {560.f, 60.f}, Paper);
	PlaceImage(scene, name + "BarBack", page, {0.f, y - 55.f, 0.f}, {520.f, 22.f}, Well);
	bar = PlaceImage(scene, name + "Bar", page, {0.f, y - 55.f, 0.f}, {520.f, 22.f}, Gold);
	bar->fillAmount = 0.f;
}
}  // namespace

// Needs gallery.galleryUi set beforehand; without a window it returns with the gallery untouched.
// The listeners hold the gallery by reference, so it must outlive the buttons.
void BuildGalleryPages(Scene& scene, GalleryController& gallery, objectsDisabler* disabler, Languages& languages)
{
	GameObject* window = gallery.galleryUi;
	if(!window)
		return;
	const CollectionContent& content = Content::Get().collection;
	gallery.disabler = disabler;
	// Keeps an achievements page already stored at the last index; only places that are missing
	// are added as null.
	gallery.menues.resize(GalleryController::AchievementsPage + 1, nullptr);

	GameObject* characters = PlaceObject(scene, "GalleryCharacters", window);
	GalleryGrid* characterGrid = GridPage(scene, characters, "GalleryCharacters", "Characters", languages);
	for(std::size_t i = 0; i < content.characters.size(); ++i)
	{
		const auto& slot = content.characters[i];
		Image* image = Slot(scene, "CharacterSlot", characters, static_cast<int>(i));
		// The id given to the button is also this item's index, provided characterItem was empty
		// before the loop and gets one item per slot.
		gallery.characterItem.push_back({slot.characterName, slot.sprite, image});
		const int id = static_cast<int>(i);
		image->gameObject().AddComponent<platform::Button>()->onClick.AddListener(
			[&gallery, id] { gallery.OpenCharacterDescription(id); });
		characterGrid->slots.push_back(&image->gameObject());
	}

	GameObject* deaths = PlaceObject(scene, "GalleryDeaths", window);
	GalleryGrid* deathGrid = GridPage(scene, deaths, "GalleryDeaths", "Deaths", languages);
	for(std::size_t i = 0; i < content.deaths.size(); ++i)
	{
		const auto& slot = content.deaths[i];
		Image* image = Slot(scene, "DeathSlot", deaths, static_cast<int>(i));
		gallery.deathItem.push_back({slot.deathId, slot.sprite, image});
		const int id = static_cast<int>(i);
		image->gameObject().AddComponent<platform::Button>()->onClick.AddListener(
			[&gallery, id] { gallery.OpenDeathDescription(id); });
		deathGrid->slots.push_back(&image->gameObject());
	}

	GameObject* progress = PlaceObject(scene, "GalleryProgress", window);
	languages.textToTranslate.push_back(
		{PlaceText(scene, "GalleryProgressTitle", progress, {0.f, 520.f, 0.f}, 40.f, {520.f, 70.f}, Gold), "Progress"});
	CounterRow(scene, progress, "GalleryCharacters", 250.f, "Characters", gallery.characterCount,
		gallery.charactersSlider, languages);
	CounterRow(scene, progress, "GalleryDeaths", 0.f, "Deaths", gallery.deathsCount, gallery.deathSlider, languages);
	CounterRow(scene, progress, "GalleryAchievements", -250.f, "Achievements", gallery.achCount, gallery.achSlider,
		languages);

	gallery.menues[0] = characters;
	gallery.menues[1] = deaths;
	gallery.menues[2] = progress;
	// Stops short of the achievements entry, which is not made here and may be null.
	for(int i = 0; i < GalleryController::AchievementsPage; ++i)
		gallery.menues[i]->SetActive(false);

	// The tabs between the pages, over every page, with a mark under the page shown.
	const char* tabKeys[] = {"Characters", "Deaths", "Progress", "Achievements"};
	auto* tabs = window->AddComponent<GalleryTabs>();
	tabs->gallery = &gallery;
	for(int i = 0; i <= GalleryController::AchievementsPage; ++i)
	{
		// 1.5 is the middle of the indexes 0 to 3, so the four tabs are centred, from -262.5 to
		// 262.5. Another page would need a new key, offset and width.
		const float x = (static_cast<float>(i) - 1.5f) * 175.f;
		const std::string n = std::to_string(i);
		KeyButton(scene, "GalleryTab" + n, window, {x, 440.f, 0.f}, {165.f, 56.f}, languages, tabKeys[i], 22.f)
			->onClick.AddListener([&gallery, i] { gallery.OpenMenu(i); });
		GameObject* mark = &PlaceImage(scene, "GalleryTabMark" + n, window, {x, 405.f, 0.f}, {165.f, 6.f}, Paper)
			->gameObject();
		mark->SetActive(false);
		tabs->marks.push_back(mark);
	}
	// The last mark is the achievements tab's; GalleryTabs switches this same object in Update.
	gallery.achieveChoose = tabs->marks.back();

	// An opened slot shown large; a tap (or Escape, or Return) closes it.
	Image* description = PlaceImage(scene, "GalleryDescription", window, {0.f, -20.f, 0.f}, {620.f, 820.f}, Paper);
	GameObject* descriptionObject = &description->gameObject();
	gallery.descriptionImage = PlaceImage(scene, "GalleryDescriptionPicture", descriptionObject, {0.f, 110.f, 0.f},
		{480.f, 480.f}, Color::White());
	gallery.descriptionName = PlaceText(scene, "GalleryDescriptionName", descriptionObject, {0.f, -220.f, 0.f}, 34.f,
		{560.f, 60.f}, Ink);
	gallery.descriptionCharacterName = PlaceText(scene, "GalleryDescriptionDirector", descriptionObject,
		{0.f, -300.f, 0.f}, 30.f, {560.f, 60.f}, Ink);
	auto* closeDescription = descriptionObject->AddComponent<platform::Button>();
	closeDescription->onClick.AddListener([&gallery] { gallery.CloseDescription(); });
	// CardTableControl skips its own keys while KeyFocus::AnyShown holds, so Escape here does not
	// also switch the view.
	descriptionObject->AddComponent<platform::KeyFocus>()->back = closeDescription;
	descriptionObject->SetActive(false);
	gallery.descriptionUi = descriptionObject;
}
