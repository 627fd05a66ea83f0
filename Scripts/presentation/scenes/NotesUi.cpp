#include "presentation/scenes/NotesUi.h"

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/StoryHelper.h"
#include "presentation/scenes/SceneParts.h"

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr Color PanelColor{0.88f, 0.85f, 0.77f};
constexpr Color InkColor{0.16f, 0.14f, 0.13f};
constexpr Color Gold{0.82f, 0.7f, 0.3f};
constexpr Color MarkColor{0.72f, 0.22f, 0.18f};

Text* Label(Scene& scene, const char* name, GameObject* parent, Vec3 position, float size, Vec2 box)
{
	Text* text = PlaceText(scene, name, parent, position, size);
	text->size = box;
	text->color = InkColor;
	return text;
}

// Escape closes the window, as its close button does.
class NotesEscape : public platform::Component
{
public:
	StoryHelper::StoryHelperUI* ui = nullptr;
	void Update() override
	{
		if(ui && platform::Input::KeyDown(platform::Key::Escape))
			ui->CloseNoteUI();
	}
};
}  // namespace

StoryHelper::StoryHelperController* BuildNotesUi(Scene& scene, GameObject* roomMenu, GameObject* header,
	Languages& languages, GameManager* manager)
{
	// On a root object: the notes are chosen after every card, in the card view too.
	auto* ui = scene.CreateObject("StoryHelper")->AddComponent<StoryHelper::StoryHelperUI>();

	platform::Image* button = PlaceImage(scene, "NotesButton", header, {-260.f, -95.f, 0.f}, {170.f, 70.f}, Gold);
	GameObject& buttonObject = button->gameObject();
	ui->_noteText = Label(scene, "Label", &buttonObject, {}, 30.f, {170.f, 70.f});
	languages.textToTranslate.push_back({ui->_noteText, "Notes"});
	// The mark is its own object, so that hiding it leaves the button.
	ui->_newNote = &PlaceImage(scene, "NewNote", &buttonObject, {78.f, 28.f, 0.f}, {22.f, 22.f}, MarkColor)->gameObject();
	ui->_newNote->SetActive(false);

	GameObject* window = scene.CreateObject("NoteUI", roomMenu);
	PlaceImage(scene, "Back", window, {}, {620.f, 760.f}, PanelColor);
	PlaceImage(scene, "Rule", window, {0.f, 250.f, 0.f}, {560.f, 4.f}, Gold);
	ui->_header = Label(scene, "NoteHeader", window, {0.f, 300.f, 0.f}, 36.f, {560.f, 90.f});
	ui->_content = Label(scene, "NoteContent", window, {0.f, -10.f, 0.f}, 28.f, {560.f, 500.f});
	ui->_content->alignment = platform::TextAlign::Left;
	platform::Image* close = PlaceImage(scene, "NoteClose", window, {0.f, -320.f, 0.f}, {240.f, 80.f}, Gold);
	languages.textToTranslate.push_back({Label(scene, "Label", &close->gameObject(), {}, 30.f, {240.f, 80.f}), "Close"});
	close->gameObject().AddComponent<platform::Button>()->onClick.AddListener([ui] { ui->CloseNoteUI(); });
	window->AddComponent<NotesEscape>()->ui = ui;
	window->SetActive(false);
	ui->_noteUI = window;
	buttonObject.AddComponent<platform::Button>()->onClick.AddListener([ui] { ui->OpenNoteUI(); });

	auto* controller = ui->gameObject().AddComponent<StoryHelper::StoryHelperController>();
	controller->_config = &Content::Get().notes;
	controller->_gameManager = manager;
	controller->_storyHelperUI = ui;
	return controller;
}
