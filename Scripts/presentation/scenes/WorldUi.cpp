#include "presentation/scenes/WorldUi.h"

#include <cmath>
#include <string>

#include "content/Content.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/scene/KeyFocus.h"
#include "presentation/ListScroll.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/SpawnItemInfo.h"
#include "world/Storage.h"
#include "world/StorageObject.h"

using platform::Animator;
using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Button;
using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::TextAlign;
using platform::Tween;
using platform::Vec2;
using platform::Vec3;

namespace {

// --- The palette of the art: ink, paper and its shade, on dark panels ---
constexpr Color Ink{0.165f, 0.145f, 0.129f};
constexpr Color Paper{0.902f, 0.863f, 0.765f};
constexpr Color PaperShade{0.725f, 0.69f, 0.604f};
constexpr Color SlotFill{0.13f, 0.13f, 0.15f, 0.94f};
constexpr Color PanelFill{0.09f, 0.09f, 0.1f, 1.f};
constexpr Color ListFill{0.14f, 0.14f, 0.16f, 1.f};
constexpr Color RowFill{0.2f, 0.2f, 0.22f, 1.f};
constexpr Color Gold{0.96f, 0.78f, 0.32f};
constexpr Color StoryRed{0.66f, 0.22f, 0.2f};
constexpr Color Backdrop{0.f, 0.f, 0.f, 0.62f};
constexpr Color LockShade{0.f, 0.f, 0.f, 0.72f};

// --- Places on the reference screen ---
constexpr Vec2 ScreenCentre{360.f, 640.f};
// The event bar, between the parameter bars and the question, right of the day counter.
constexpr float EventBarY = 1085.f;
constexpr float EventBarX = 410.f;
constexpr float EventSlotStep = 64.f;
constexpr float EventBackSize = 56.f;
constexpr float EventIconSize = 46.f;
// The coin pop-up, under the bar on the right.
constexpr Vec2 CoinsAt{600.f, 1035.f};
constexpr float CoinsRise = 40.f;
// The inventory row: four regular slots, the story slot after a gap, then the storage button.
constexpr float InventoryY = 135.f;
constexpr float SlotSize = 104.f;
constexpr float SlotX[InventoryController::SlotCount] = {75.f, 190.f, 305.f, 420.f, 545.f};
constexpr float StorageButtonX = 655.f;
constexpr Vec2 StorageButtonSize{96.f, 110.f};
// The item pop-up, centred.
constexpr Vec2 PopupPanelSize{580.f, 700.f};
// The storage screen, top to bottom.
constexpr float StorageTitleY = 1210.f;
constexpr float StorageHintY = 1140.f;
constexpr float StorageSlotsY = 1025.f;
constexpr float StorageSlotStep = 150.f;
constexpr float StorageSlotSize = 120.f;
constexpr Vec2 ListCentre{360.f, 660.f};
constexpr Vec2 ListSize{680.f, 540.f};
// Rows are built at twice their size and shown at half, so that their 260-unit spacing is 130 pixels.
constexpr float RowScale = 0.5f;
constexpr Vec2 RowSize{1320.f, 240.f};
// Where the content starts: the first row's top a few pixels under the list's top.
constexpr float ContentTopGap = 5.f;
constexpr Vec2 DetailsCentre{360.f, 205.f};
constexpr Vec2 DetailsSize{680.f, 300.f};

// --- Timings ---
constexpr float PulseSeconds = 1.2f;
constexpr float FlashSeconds = 0.9f;
constexpr float CoinsSeconds = 1.6f;
constexpr float AppearSeconds = 0.15f;

// An object at a place of the reference screen, under parent.
GameObject* At(Scene& scene, const std::string& name, GameObject* parent, Vec2 place)
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetPosition(Vec3{place});
	return object;
}

// An object at a place relative to its parent.
GameObject* Local(Scene& scene, const std::string& name, GameObject* parent, Vec2 place = {})
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(Vec3{place});
	return object;
}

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

template<class Call>
Button* AddButton(GameObject* object, Call call)
{
	auto* button = object->AddComponent<Button>();
	button->onClick.AddListener(std::move(call));
	return button;
}

std::string Langs(const char* key)
{
	return platform::Localization::Get("Langs", key);
}

// A framed square: the edge, the fill inside it.
void AddFrame(Scene& scene, GameObject* parent, float size, Color edge, float border = 4.f)
{
	AddImage(Local(scene, "Frame", parent), {size, size}, {}, edge);
	AddImage(Local(scene, "Inner", parent), {size - 2.f * border, size - 2.f * border}, {}, SlotFill);
}

// A glow that pulses while the bool parameter is set and is invisible otherwise.
void BuildHighlight(Animator& animator, Image& glow, const char* parameter, Color color)
{
	Image* target = &glow;
	const Color off{color.r, color.g, color.b, 0.f};
	const Color faint{color.r, color.g, color.b, color.a * 0.35f};
	animator.AddState("Off", AnimationClip("Off", 0.f).Add(Tween::Custom(0.f, 0.f, [target, off](float) { target->color = off; })));
	animator.AddState("On", AnimationClip("On", PulseSeconds, true).Add(Tween::Custom(0.f, PulseSeconds, [target, faint, color](float p) {
		target->color = Color::Lerp(faint, color, 1.f - std::fabs(2.f * p - 1.f));
	})));
	animator.SetDefaultState("Off");
	animator.AddTransition("Off", "On", {AnimatorCondition::If(parameter)});
	animator.AddTransition("On", "Off", {AnimatorCondition::IfNot(parameter)});
	glow.color = off;
}

// The flash an item effect shows on its slot: shown by the events component, it fades out, grows a
// little and hides itself, ready for the next one.
GameObject* BuildEffectFlash(Scene& scene, GameObject* slot, float size)
{
	GameObject* flash = Local(scene, "EffectFlash", slot);
	Image* ring = AddImage(flash, {size, size}, {}, Gold);
	auto* animator = flash->AddComponent<Animator>();
	const Color bright{Gold.r, Gold.g, Gold.b, 0.8f};
	const Color gone{Gold.r, Gold.g, Gold.b, 0.f};
	animator->AddState("Flash", AnimationClip("Flash", FlashSeconds)
		.Add(Tween::ImageColor(ring, bright, gone, 0.f, FlashSeconds, Ease::Out))
		.Add(Tween::LocalScale(flash, Vec3::One(), {1.3f, 1.3f, 1.f}, 0.f, FlashSeconds, Ease::Out))
		.AddEvent(FlashSeconds, [flash] { flash->SetActive(false); }));
	animator->SetDefaultState("Flash");
	flash->SetActive(false);
	return flash;
}

// The dark cover with a lock over a slot that the tech points have not opened yet.
GameObject* BuildLock(Scene& scene, GameObject* slot, float size)
{
	GameObject* lock = Local(scene, "Lock", slot);
	AddImage(lock, {size, size}, {}, LockShade);
	AddImage(Local(scene, "LockIcon", lock), {size * 0.5f, size * 0.5f}, "icons/lock");
	return lock;
}

// A round-ish close button with a cross.
GameObject* BuildCloseButton(Scene& scene, GameObject* parent, Vec2 place, float size)
{
	GameObject* close = Local(scene, "CloseButton", parent, place);
	AddImage(close, {size, size}, {}, SlotFill);
	AddText(close, "\xC3\x97", size * 0.7f, {size, size}, Paper);
	return close;
}

// --- The item pop-up: a copy per showing, under the parent the inventory gives ---
GameObject* BuildItemPopup(Scene& scene, GameObject* parent)
{
	// Over everything else of the canvas, the storage screen included.
	if(parent)
		parent->SetAsLastSibling();
	GameObject* root = scene.CreateObject("ItemInfo", parent);
	auto* info = root->AddComponent<SpawnItemInfo>();
	// A tap beside the panel closes it too.
	AddImage(root, {720.f, 1280.f}, {}, Backdrop);
	AddButton(root, [info] { info->Close(); });

	GameObject* panel = Local(scene, "Panel", root, {0.f, 40.f});
	AddImage(panel, PopupPanelSize, {}, Paper);
	AddImage(Local(scene, "Inner", panel), PopupPanelSize - Vec2{12.f, 12.f}, {}, PanelFill);
	GameObject* iconFrame = Local(scene, "IconFrame", panel, {0.f, 170.f});
	AddImage(iconFrame, {276.f, 276.f}, {}, PaperShade);
	info->ItemImage = AddImage(Local(scene, "Icon", iconFrame), {256.f, 256.f}, {});
	info->ItemDiscription = AddText(Local(scene, "Description", panel, {0.f, -100.f}), "", 26.f, {520.f, 200.f}, Paper);

	GameObject* use = Local(scene, "UseButton", panel, {0.f, -270.f});
	AddImage(use, {260.f, 76.f}, {}, Gold);
	info->useButton = use;
	info->usage = use->AddComponent<Button>();
	info->useText = AddText(Local(scene, "Label", use), Langs("Use"), 30.f, {240.f, 70.f}, Ink);
	use->SetActive(false);

	GameObject* close = BuildCloseButton(scene, panel, {PopupPanelSize.x * 0.5f - 44.f, PopupPanelSize.y * 0.5f - 44.f}, 64.f);
	auto* keys = root->AddComponent<platform::KeyFocus>();
	keys->back = AddButton(close, [info] { info->Close(); });
	keys->first = info->usage;

	auto* appear = panel->AddComponent<Animator>();
	appear->AddState("Appear", AnimationClip("Appear", AppearSeconds)
		.Add(Tween::LocalScale(panel, {0.85f, 0.85f, 1.f}, Vec3::One(), 0.f, AppearSeconds, Ease::Out)));
	appear->AddState("Shown", AnimationClip("Shown", 0.f));
	appear->SetDefaultState("Appear");
	appear->AddTransitionOnEnd("Appear", "Shown");
	return root;
}

// --- One row of the storage list, at twice its shown size ---
GameObject* BuildStorageRow(Scene& scene, GameObject* parent)
{
	GameObject* row = scene.CreateObject("StorageRow", parent);
	AddImage(row, RowSize, {}, RowFill);
	auto* object = row->AddComponent<StorageObject>();
	AddButton(row, [object] { object->Use(); });

	GameObject* selected = Local(scene, "Selected", row);
	Image* glow = AddImage(selected, RowSize, {});
	object->itemAnim = selected->AddComponent<Animator>();
	BuildHighlight(*object->itemAnim, *glow, "IsToSet", {Gold.r, Gold.g, Gold.b, 0.5f});

	object->raritySprite = AddImage(Local(scene, "Rarity", row, {-530.f, 0.f}), {212.f, 212.f}, {});
	object->objectSprite = AddImage(Local(scene, "Icon", row, {-530.f, 0.f}), {192.f, 192.f}, {});
	object->nameText = AddText(Local(scene, "Name", row, {-30.f, 0.f}), "", 50.f, {720.f, 200.f}, Paper, TextAlign::Left);
	AddText(Local(scene, "Times", row, {330.f, 0.f}), "\xC3\x97", 44.f, {60.f, 120.f}, PaperShade);
	object->amountText = AddText(Local(scene, "Amount", row, {400.f, 0.f}), "", 60.f, {130.f, 120.f}, Gold);

	GameObject* info = Local(scene, "InfoButton", row, {560.f, 0.f});
	AddImage(info, {150.f, 150.f}, {}, Paper);
	AddText(info, "i", 84.f, {150.f, 150.f}, Ink);
	AddButton(info, [object] { object->ShowDescription(); });
	return row;
}

}  // namespace

void BuildEventBar(Scene& scene, GameObject* canvas, EventsManager* events)
{
	if(!events)
		return;
	GameObject* bar = At(scene, "EventBar", canvas, {EventBarX, EventBarY});
	events->eventImages.clear();
	events->eventBacks.clear();
	constexpr int Slots = EventsManager::ClearedIconSlots;
	for(int i = 0; i < Slots; ++i)
	{
		const float x = (static_cast<float>(i) - static_cast<float>(Slots - 1) * 0.5f) * EventSlotStep;
		// The icon is a child of its back, so an empty slot hides both.
		GameObject* back = Local(scene, "EventSlot" + std::to_string(i), bar, {x, 0.f});
		AddImage(back, {EventBackSize, EventBackSize}, {}, PaperShade);
		AddImage(Local(scene, "Inner", back), {EventBackSize - 6.f, EventBackSize - 6.f}, {}, SlotFill);
		Image* icon = AddImage(Local(scene, "Icon", back), {EventIconSize, EventIconSize}, {});
		back->SetActive(false);
		events->eventBacks.push_back(back);
		events->eventImages.push_back(icon);
	}
	events->nothingSprite = {};

	// The coin pop-up rises a little and hides itself; shown again, it starts over.
	GameObject* coins = At(scene, "AddMoney", canvas, CoinsAt);
	AddImage(Local(scene, "Coin", coins, {-50.f, 0.f}), {48.f, 48.f}, "icons/coin");
	Text* amount = AddText(Local(scene, "Amount", coins, {50.f, 0.f}), "", 36.f, {140.f, 50.f}, Gold, TextAlign::Left);
	const Vec3 rest = coins->LocalPosition();
	auto* rise = coins->AddComponent<Animator>();
	rise->AddState("Show", AnimationClip("Show", CoinsSeconds)
		.Add(Tween::LocalPosition(coins, rest, rest + Vec3{0.f, CoinsRise, 0.f}, 0.f, CoinsSeconds, Ease::Out))
		.AddEvent(CoinsSeconds, [coins] { coins->SetActive(false); }));
	rise->SetDefaultState("Show");
	coins->SetActive(false);
	events->addMoneyObj = coins;
	events->moneyAmountText = amount;
}

void BuildInventoryUi(Scene& scene, GameObject* canvas, InventoryController* inventory, EventsManager* events)
{
	if(!inventory)
		return;
	GameObject* row = At(scene, "Inventory", canvas, {ScreenCentre.x, InventoryY});
	// Down at the table hands the keys to the row; Escape hands them back.
	row->AddComponent<platform::KeyFocus>()->onCall = true;
	inventory->itemImage.clear();
	inventory->itemsAnimator.clear();
	inventory->nothingSprite = "items/empty";
	if(events)
		events->activeObj.assign(InventoryController::SlotCount, nullptr);

	for(int s = 0; s < InventoryController::SlotCount; ++s)
	{
		const bool story = s == InventoryController::StorySlot;
		GameObject* slot = Local(scene, "InventorySlot" + std::to_string(s), row, {SlotX[s] - ScreenCentre.x, 0.f});
		// The tap area of the slot.
		AddImage(slot, {SlotSize, SlotSize}, {}, Color::Clear());
		AddButton(slot, [inventory, s] { inventory->ShowItemInformation(s); });

		GameObject* glowObject = Local(scene, "Glow", slot);
		Image* glow = AddImage(glowObject, {SlotSize + 18.f, SlotSize + 18.f}, {});
		auto* highlight = glowObject->AddComponent<Animator>();
		BuildHighlight(*highlight, *glow, "CanBeUsed", Gold);
		inventory->itemsAnimator.push_back(highlight);

		AddFrame(scene, slot, SlotSize, story ? StoryRed : PaperShade, story ? 6.f : 4.f);
		Image* icon = AddImage(Local(scene, "Icon", slot), {SlotSize - 20.f, SlotSize - 20.f}, inventory->nothingSprite);
		inventory->itemImage.push_back(icon);
		if(story)
		{
			// The story slot carries a ribbon with its name across its foot.
			GameObject* mark = Local(scene, "StoryMark", slot, {0.f, -SlotSize * 0.5f + 14.f});
			AddImage(mark, {SlotSize - 12.f, 22.f}, {}, StoryRed);
			AddText(mark, Langs("StorySlot"), 15.f, {SlotSize - 12.f, 22.f}, Paper);
		}
		GameObject* flash = BuildEffectFlash(scene, slot, SlotSize);
		if(events)
			events->activeObj[s] = flash;
		if(!story)
			BuildLock(scene, slot, SlotSize - 8.f);
	}

	inventory->popupParent = At(scene, "ItemPopup", canvas, ScreenCentre);
	inventory->addItemAnim = [](Scene& into, GameObject* parent) { return BuildItemPopup(into, parent); };
	inventory->UpdateIcons();
}

void BuildStorageScreen(Scene& scene, GameObject* canvas, StorageSystem* storage, InventoryController* inventory)
{
	if(!storage)
		return;
	// The blocks as the component makes them when none are given; their overlays are set below.
	if(storage->itemsBlocks.empty())
		for(int requirement : Content::Get().items.blockRequirements)
			storage->itemsBlocks.push_back(Block{nullptr, nullptr, requirement});

	GameObject* screen = At(scene, "StorageScreen", canvas, ScreenCentre);
	AddImage(screen, {720.f, 1280.f}, {}, PanelFill);
	storage->activeObject = screen;
	AddText(Local(scene, "Title", screen, {0.f, StorageTitleY - ScreenCentre.y}), Langs("Storage"), 44.f, {500.f, 70.f}, Paper);
	AddText(Local(scene, "Hint", screen, {0.f, StorageHintY - ScreenCentre.y}), Langs("StorageHint"), 22.f, {640.f, 50.f}, PaperShade);
	GameObject* close = BuildCloseButton(scene, screen, {300.f, StorageTitleY - ScreenCentre.y}, 72.f);
	auto* keys = screen->AddComponent<platform::KeyFocus>();
	keys->back = AddButton(close, [storage] { storage->Close(); });

	// The list: a window with the content that scrolls in it.
	GameObject* list = At(scene, "StorageList", screen, ListCentre);
	AddImage(list, ListSize, {}, ListFill);
	GameObject* content = Local(scene, "StorageContent", list,
		{0.f, ListSize.y * 0.5f - ContentTopGap - RowScale * (RowSize.y * 0.5f + StorageSystem::FirstRowY)});
	content->SetLocalScale({RowScale, RowScale, 1.f});
	storage->parentObject = content;
	storage->browserTransform = content;
	storage->objectPrefab = [](Scene& into, GameObject* parent) { return BuildStorageRow(into, parent); };
	GameObject* empty = Local(scene, "Empty", list);
	AddText(empty, Langs("StorageEmpty"), 26.f, {600.f, 60.f}, PaperShade);
	auto* scroll = list->AddComponent<ListScroll>();
	scroll->content = content;
	scroll->windowCentre = ListCentre;
	scroll->windowSize = ListSize;
	scroll->rowHalfHeight = RowSize.y * 0.5f * RowScale;
	keys->scroll = [scroll](platform::Button* from, float dy) {
		return from && scroll->ScrollToward(from->gameObject(), dy);
	};
	scroll->contentHeight = [storage] { return storage->browserHeight; };
	scroll->emptyNote = empty;

	// The four regular slots as this screen shows them.
	storage->itemsImage.clear();
	storage->slotsAnim.clear();
	for(int s = 0; s < InventoryController::RegularSlots; ++s)
	{
		const float x = (static_cast<float>(s) - 1.5f) * StorageSlotStep;
		GameObject* slot = Local(scene, "StorageSlot" + std::to_string(s), screen, {x, StorageSlotsY - ScreenCentre.y});
		AddImage(slot, {StorageSlotSize, StorageSlotSize}, {}, Color::Clear());
		AddButton(slot, [storage, scroll, s] {
			storage->InventoryButton(s);
			scroll->Apply();
		});
		GameObject* glowObject = Local(scene, "Glow", slot);
		Image* glow = AddImage(glowObject, {StorageSlotSize + 18.f, StorageSlotSize + 18.f}, {});
		auto* highlight = glowObject->AddComponent<Animator>();
		BuildHighlight(*highlight, *glow, "IsToSet", Gold);
		storage->slotsAnim.push_back(highlight);
		AddFrame(scene, slot, StorageSlotSize, PaperShade);
		storage->itemsImage.push_back(AddImage(Local(scene, "Icon", slot), {StorageSlotSize - 20.f, StorageSlotSize - 20.f}, {}));
		GameObject* lock = BuildLock(scene, slot, StorageSlotSize - 8.f);
		if(s < static_cast<int>(storage->itemsBlocks.size()))
		{
			Block& block = storage->itemsBlocks[s];
			block.blockObject = lock;
			// The same block locks the slot of the turn screen.
			if(inventory && s < static_cast<int>(inventory->itemImage.size()) && inventory->itemImage[s])
				if(GameObject* slotObject = inventory->itemImage[s]->gameObject().Parent())
					block.blockInventory = slotObject->FindChild("Lock");
		}
		else
			lock->SetActive(false);
	}

	// The details of one item.
	GameObject* details = At(scene, "StorageDetails", screen, DetailsCentre);
	AddImage(details, DetailsSize, {}, PaperShade);
	AddImage(Local(scene, "Inner", details), DetailsSize - Vec2{8.f, 8.f}, {}, PanelFill);
	GameObject* iconFrame = Local(scene, "IconFrame", details, {-205.f, 0.f});
	AddImage(iconFrame, {220.f, 220.f}, {}, PaperShade);
	storage->itemImage = AddImage(Local(scene, "Icon", iconFrame), {204.f, 204.f}, {});
	storage->nameText = AddText(Local(scene, "Name", details, {125.f, 95.f}), "", 30.f, {380.f, 60.f}, Gold, TextAlign::Left);
	storage->itemDescription =
		AddText(Local(scene, "Description", details, {125.f, -30.f}), "", 22.f, {400.f, 180.f}, Paper, TextAlign::Left);
	GameObject* closeDetails = BuildCloseButton(scene, details, {DetailsSize.x * 0.5f - 34.f, DetailsSize.y * 0.5f - 34.f}, 52.f);
	AddButton(closeDetails, [details] { details->SetActive(false); });
	details->SetActive(false);
	storage->showInfoObj = details;
	storage->nothingSprite = "items/empty";
	screen->SetActive(false);

	// The button that opens the screen, at the end of the inventory row; the storage shows it from
	// the second director on.
	GameObject* button = At(scene, "StorageButton", canvas, {StorageButtonX, InventoryY});
	AddImage(button, StorageButtonSize, {}, PaperShade);
	AddImage(Local(scene, "Inner", button), StorageButtonSize - Vec2{8.f, 8.f}, {}, SlotFill);
	AddImage(Local(scene, "Icon", button, {0.f, 12.f}), {64.f, 64.f}, "icons/storage");
	AddText(Local(scene, "Label", button, {0.f, -38.f}), Langs("Storage"), 15.f, {StorageButtonSize.x - 8.f, 24.f}, Paper);
	AddButton(button, [storage, screen, scroll] {
		screen->SetAsLastSibling();
		storage->Open();
		scroll->ToTop();
	});
	button->SetActive(false);
	storage->storageButton = button;
}
