#include "presentation/scenes/BacksUi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/ActiveChange.h"
#include "presentation/scenes/GuidesUi.h"
#include "presentation/scenes/SceneParts.h"
#include "progression/BacksPicker.h"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Input;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float Width = 720.f;
constexpr float Height = 1280.f;
constexpr Color Gold{0.77f, 0.63f, 0.33f, 1.f};
constexpr Color Ink{0.16f, 0.14f, 0.12f, 1.f};
constexpr Color Shade{0.04f, 0.05f, 0.06f, 0.8f};
constexpr Color Light{0.93f, 0.9f, 0.82f, 1.f};
constexpr Color Locked{0.05f, 0.05f, 0.06f, 0.65f};
// The row: entries this far apart, shown while this near the middle.
constexpr float Spacing = 173.f;
constexpr float RowHalfWidth = 260.f;
constexpr float EntrySize = 140.f;
// A finger that moved this far is dragging the row, not tapping an entry.
constexpr float DragSlop = 12.f;

platform::Button* LabelledButton(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
	Text** label = nullptr)
{
	Image* image = PlaceImage(scene, name, parent, position, size, Gold);
	Text* text = PlaceText(scene, name + "Label", &image->gameObject(), {}, 30.f, size, Ink);
	if(label)
		*label = text;
	return image->gameObject().AddComponent<platform::Button>();
}

// The row under the finger: a drag moves it, and when the finger lets go it settles on the entry nearest
// the middle. Entries far from the middle are hidden, and an entry not yet won is shaded.
class BacksRow : public platform::Component
{
public:
	BacksPicker* picker = nullptr;
	GameObject* content = nullptr;
	std::vector<GameObject*> locks;

	// The last press dragged the row: the entry under the finger is not also tapped.
	bool Dragged() const { return _dragged; }

	void Update() override
	{
		const Vec2 pointer = Input::PointerPosition();
		const Vec3 centre = gameObject().Position();
		if(Input::PointerDown())
		{
			_dragged = false;
			_holding = std::fabs(pointer.x - centre.x) <= RowHalfWidth + 60.f
				&& std::fabs(pointer.y - centre.y) <= EntrySize * 0.6f;
			_from = pointer.x;
			_startX = content->LocalPosition().x;
		}
		if(_holding && Input::PointerHeld())
		{
			if(std::fabs(pointer.x - _from) > DragSlop)
				_dragged = true;
			if(_dragged)
			{
				const float last = -Spacing * static_cast<float>(picker->cardsPickObjects.size() - 1);
				const float x = std::clamp(_startX + pointer.x - _from, last - Spacing * 0.4f, Spacing * 0.4f);
				Vec3 position = content->LocalPosition();
				position.x = x;
				content->SetLocalPosition(position);
			}
		}
		if(_holding && Input::PointerUp())
		{
			_holding = false;
			if(_dragged)
			{
				picker->ChangedView();
				picker->Initialize(picker->InView());
			}
		}
		for(std::size_t i = 0; i < picker->cardsPickObjects.size(); ++i)
		{
			BackContainer* entry = picker->cardsPickObjects[i];
			const float x = entry->gameObject().Position().x - centre.x;
			const bool inRow = std::fabs(x) <= RowHalfWidth;
			if(entry->gameObject().ActiveSelf() != inRow)
				entry->gameObject().SetActive(inRow);
			const bool locked = entry->info.status == 0;
			if(i < locks.size() && locks[i]->ActiveSelf() != locked)
				locks[i]->SetActive(locked);
		}
	}

private:
	bool _holding = false;
	bool _dragged = false;
	float _from = 0.f;
	float _startX = 0.f;
};

// An entry grows a little while it is in view.
void AddPickedAnimator(GameObject* entry)
{
	auto* animator = entry->AddComponent<platform::Animator>();
	animator->AddState("Idle", AnimationClip("Idle", 0.15f)
		.Add(platform::Tween::LocalScale(entry, {1.15f, 1.15f, 1.f}, {1.f, 1.f, 1.f}, 0.f, 0.15f)));
	animator->AddState("Picked", AnimationClip("Picked", 0.15f)
		.Add(platform::Tween::LocalScale(entry, {1.f, 1.f, 1.f}, {1.15f, 1.15f, 1.f}, 0.f, 0.15f)));
	animator->SetDefaultState("Idle");
	animator->AddTransition("Idle", "Picked", {AnimatorCondition::If("Picked")});
	animator->AddTransition("Picked", "Idle", {AnimatorCondition::IfNot("Picked")});
}

// A card lying on its back: the body in the back's side colour, the back's picture over it.
GameObject* BackCard(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
	const CollectionContent::Back& back)
{
	Image* body = PlaceImage(scene, name, parent, position, size, back.sideColor);
	// The picture is square: on a long card the side colour shows above and below it.
	const float side = std::min(size.x, size.y) * 0.94f;
	Image* picture = PlaceImage(scene, name + "Picture", &body->gameObject(), {}, {side, side}, Color::White());
	picture->sprite = back.sprite;
	return &body->gameObject();
}
}  // namespace

GameObject* BuildBacksPicker(Scene& scene, GameObject* canvas, Vec3 buttonAt, Languages& languages)
{
	const auto& backs = Content::Get().collection.backs;
	Text* label = nullptr;
	platform::Button* open = LabelledButton(scene, "CardBackButton", canvas, buttonAt, {260.f, 76.f}, &label);
	languages.textToTranslate.push_back({label, "CardBack"});
	// A back won since the picker was last opened.
	GuidesUi::AddMark(scene, 3, &open->gameObject(), {118.f, 28.f, 0.f});

	GameObject* panel = scene.CreateObject("BacksPanel", canvas);
	panel->SetActive(false);
	// The darkened menu takes every touch; a touch beside the panel closes it.
	platform::Button* outside = PlaceImage(scene, "BacksBackdrop", panel, {Width / 2, Height / 2, 0.f}, {Width, Height},
		Shade)->gameObject().AddComponent<platform::Button>();
	outside->onClick.AddListener([panel] { panel->SetActive(false); });
	// The three bands of the back in view, behind everything on the panel.
	auto* top = PlaceImage(scene, "BacksTopBand", panel, {Width / 2, 1010.f, 0.f}, {640.f, 220.f}, Color::White());
	auto* mid = PlaceImage(scene, "BacksMidBand", panel, {Width / 2, 660.f, 0.f}, {640.f, 480.f}, Color::White());
	auto* bottom = PlaceImage(scene, "BacksBottomBand", panel, {Width / 2, 250.f, 0.f}, {640.f, 340.f}, Color::White());
	for(Image* band : {top, mid, bottom})
		band->gameObject().AddComponent<platform::Button>();
	Text* header = PlaceText(scene, "BacksHeader", panel, {Width / 2, 1050.f, 0.f}, 44.f, {560.f, 70.f}, Light);
	languages.textToTranslate.push_back({header, "CardBack"});

	// The preview: the table and the card of the back in view.
	GameObject* preview = PlaceObject(scene, "BacksPreview", panel, {Width / 2, 700.f, 0.f});
	GameObject* pickerObject = PlaceObject(scene, "BacksPicker", panel, {Width / 2, 430.f, 0.f});
	auto* picker = pickerObject->AddComponent<BacksPicker>();
	picker->topColor = top;
	picker->midColor = mid;
	picker->botColor = bottom;
	picker->spacing = Spacing;
	picker->rowWidth = Spacing * static_cast<float>(backs.empty() ? 0 : backs.size() - 1);
	picker->source = pickerObject->AddComponent<platform::AudioSource>();
	picker->changeSound = "ui/click";
	GameObject* row = PlaceObject(scene, "BacksRow", pickerObject);
	picker->scroll = row;
	auto* rowInput = pickerObject->AddComponent<BacksRow>();
	rowInput->picker = picker;
	rowInput->content = row;

	for(const CollectionContent::Back& back : backs)
	{
		const std::string n = std::to_string(back.id);
		Image* table = PlaceImage(scene, "BackTable" + n, preview, {0.f, -140.f, 0.f}, {560.f, 150.f},
			back.botColor);
		table->sprite = "textures/felt";
		GameObject* card = BackCard(scene, "BackPreview" + n, preview, {0.f, 30.f, 0.f}, {300.f, 300.f}, back);

		Image* entryImage = PlaceImage(scene, "BackEntry" + n, row, {Spacing * static_cast<float>(back.id), 0.f, 0.f},
			{EntrySize, EntrySize}, back.sideColor);
		GameObject* entry = &entryImage->gameObject();
		// The first child marks the chosen back: a gold band under the picture.
		PlaceImage(scene, "BackChosen" + n, entry, {0.f, -EntrySize / 2 - 10.f, 0.f}, {EntrySize, 10.f}, Gold);
		PlaceImage(scene, "BackEntryPicture" + n, entry, {}, {EntrySize - 10.f, EntrySize - 10.f}, Color::White())
			->sprite = back.sprite;
		GameObject* lock = &PlaceImage(scene, "BackLocked" + n, entry, {}, {EntrySize - 10.f, EntrySize - 10.f},
			Locked)->gameObject();
		rowInput->locks.push_back(lock);
		auto* container = entry->AddComponent<BackContainer>();
		container->info = {back.id, entry, card, &table->gameObject(), back.topColor, back.midColor, back.botColor, 0};
		AddPickedAnimator(entry);
		const int id = back.id;
		entry->AddComponent<platform::Button>()->onClick.AddListener([picker, rowInput, id] {
			if(!rowInput->Dragged())
				picker->Initialize(id);
		});
		picker->cardsPickObjects.push_back(container);
	}

	Text* arrow = nullptr;
	LabelledButton(scene, "BacksPrev", panel, {Width / 2 - 290.f, 430.f, 0.f}, {60.f, 140.f}, &arrow)
		->onClick.AddListener([picker] { picker->Initialize(std::max(0, picker->InView() - 1)); });
	arrow->text = "\u25C0";
	LabelledButton(scene, "BacksNext", panel, {Width / 2 + 290.f, 430.f, 0.f}, {60.f, 140.f}, &arrow)
		->onClick.AddListener([picker] {
			picker->Initialize(std::min(static_cast<int>(picker->cardsPickObjects.size()) - 1, picker->InView() + 1));
		});
	arrow->text = "\u25B6";
	// The select button says what it would do: the state of the back in view.
	platform::Button* select = LabelledButton(scene, "BacksSelect", panel, {Width / 2, 260.f, 0.f}, {360.f, 84.f},
		&picker->menuText);
	select->onClick.AddListener([picker] { picker->Action(); });

	auto* toggle = panel->AddComponent<ActiveChange>();
	toggle->objectToChange = panel;
	open->onClick.AddListener([toggle] { toggle->ChangeObjectActive(); });
	platform::Button* close = LabelledButton(scene, "BacksClose", panel, {Width / 2, 140.f, 0.f}, {300.f, 84.f}, &label);
	close->onClick.AddListener([toggle] { toggle->ChangeObjectActive(); });
	languages.textToTranslate.push_back({label, "Close"});
	auto* keys = panel->AddComponent<platform::KeyFocus>();
	keys->back = close;
	keys->first = select;
	return panel;
}

void BuildCardBacks(Scene& scene, GameObject* cardObject, Vec2 cardSize, Image* cardSprite,
	std::vector<Color>& sidesColors)
{
	const auto& backs = Content::Get().collection.backs;
	if(backs.empty())
		return;
	// Behind the card, a little lower and to the right, so that the deck's edge shows under it.
	GameObject* deck = PlaceObject(scene, "CardDeck", cardObject->Parent(), cardObject->LocalPosition());
	deck->SetSiblingIndex(cardObject->SiblingIndex());
	auto* keeper = deck->AddComponent<DestroyOnStart>();
	sidesColors.clear();
	for(const CollectionContent::Back& back : backs)
	{
		GameObject* model = PlaceObject(scene, "CardBackModel" + std::to_string(back.id), deck);
		for(int layer = 2; layer >= 1; --layer)
		{
			const float step = 7.f * static_cast<float>(layer);
			BackCard(scene, "DeckCard" + std::to_string(layer), model, {step, -step, 0.f}, cardSize, back);
		}
		keeper->objects.push_back(model);
		sidesColors.push_back(back.sideColor);
	}
	const int chosen = platform::Prefs::GetInt(BacksPicker::Keys::Current);
	if(cardSprite && chosen >= 0 && chosen < static_cast<int>(backs.size()))
		cardSprite->sprite = backs[static_cast<std::size_t>(chosen)].sprite;
}
