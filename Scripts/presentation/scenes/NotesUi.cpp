/*
 * Builds the room's notes: a button in the header, the window it opens and, if the content has
 * story lines, a panel that plays one of them again as cards. The work here is creating objects
 * and wiring them; the listeners hand the clicks and slider moves on to the UI, story and slider
 * components. The windows are built once, hidden, and later only shown and hidden again. The
 * Remember button is the path between the two: it closes the note, shows the card panel, loads the
 * story lines and restarts the story that the current note points to.
 */
#include "presentation/scenes/NotesUi.h"

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/StoryController.h"
#include "presentation/StoryHelper.h"
#include "presentation/StorySlider.h"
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

// Fixes the ink colour for the texts of both windows. A text placed at {} sits at its parent's
// centre, which is how the button captions are made.
Text* Label(Scene& scene, const char* name, GameObject* parent, Vec3 position, float size, Vec2 box)
{
	return PlaceText(scene, name, parent, position, size, box, InkColor);
}

// The story line the notes window replays: the card's picture and question, the two answers (Left and
// Right), the slider across the foot, a close button (Return or Escape).
GameObject* BuildStoryLinePanel(Scene& scene, GameObject* roomMenu, Languages& languages)
{
	GameObject* panel = scene.CreateObject("StoryLinePanel", roomMenu);
	PlaceImage(scene, "Back", panel, {}, {660.f, 1000.f}, PanelColor);
	auto* controller = panel->AddComponent<StoryController>();
	UIConfig& ui = controller->uiElements;
	ui.questionText = Label(scene, "StoryQuestion", panel, {0.f, 380.f, 0.f}, 28.f, {600.f, 180.f});
	ui.cardImage = PlaceImage(scene, "StoryCard", panel, {0.f, 60.f, 0.f}, {420.f, 420.f}, Color(1.f, 1.f, 1.f, 1.f));
	// The object to scale is the card picture's own object, so the question and the answers are
	// not under it.
	ui.scale = &ui.cardImage->gameObject();
	// At x -150 and 150 the 290-wide boxes span -295 to -5 and 5 to 295: a gap of 10 between them,
	// and both inside the 660-wide panel.
	auto hint = [&](const char* name, float x) {
		platform::Image* box = PlaceImage(scene, name, panel, {x, -250.f, 0.f}, {290.f, 90.f}, Gold);
		return box;
	};
	platform::Image* left = hint("StoryLeft", -150.f);
	platform::Image* right = hint("StoryRight", 150.f);
	ui.leftText = Label(scene, "StoryLeftText", &left->gameObject(), {}, 26.f, {280.f, 80.f});
	ui.rightText = Label(scene, "StoryRightText", &right->gameObject(), {}, 26.f, {280.f, 80.f});
	ui.leftAnswer = &left->gameObject();
	ui.rightAnswer = &right->gameObject();

	auto* answer = panel->AddComponent<StorySlider>();
	answer->controller = controller;
	// The answer about to be given is marked under its box as the slider leans.
	answer->leftAnswerObject = &PlaceImage(scene, "LeftLean", panel, {-150.f, -305.f, 0.f}, {290.f, 6.f}, InkColor)->gameObject();
	answer->rightAnswerObject = &PlaceImage(scene, "RightLean", panel, {150.f, -305.f, 0.f}, {290.f, 6.f}, InkColor)->gameObject();
	// The commit marks lie above the boxes and the lean marks below. A box at -250, 90 high,
	// reaches from -295 to -205; the strip at -200 clears its top by 2, the one at -305 its bottom
	// by 7.
	answer->leftAnswerObject2 = &PlaceImage(scene, "LeftCommit", panel, {-150.f, -200.f, 0.f}, {290.f, 6.f}, MarkColor)->gameObject();
	answer->rightAnswerObject2 = &PlaceImage(scene, "RightCommit", panel, {150.f, -200.f, 0.f}, {290.f, 6.f}, MarkColor)->gameObject();
	answer->answerFog = PlaceObject(scene, "StoryFog", panel);
	GameObject* sliderObject = PlaceObject(scene, "StorySlider", panel, {0.f, -360.f, 0.f});
	auto* slider = sliderObject->AddComponent<platform::Slider>();
	slider->size = {600.f, 0.f};
	// The handle starts at the rest value that StorySlider defines, so both classes agree on where
	// the middle is.
	slider->SetValueWithoutNotify(StorySlider::RestValue);
	platform::Image* track = sliderObject->AddComponent<platform::Image>();
	track->size = {600.f, 60.f};
	// The ink's red, green and blue at a quarter opacity; a change to InkColor has to be repeated
	// here.
	track->color = Color(0.16f, 0.14f, 0.13f, 0.25f);
	auto* trigger = sliderObject->AddComponent<platform::EventTrigger>();
	// The new value is dropped, as ValueChangeCheck takes no argument. Moving the slider and
	// letting it go are separate events: the first goes to ValueChangeCheck, the release to
	// Mouse_Up_Event.
	slider->onValueChanged.AddListener([answer](float) { answer->ValueChangeCheck(); });
	trigger->onPointerUp.AddListener([answer] { answer->Mouse_Up_Event(); });
	answer->Select_Side_Slider = slider;
	// Comes after the controller, the mark objects, the fog and the slider have been assigned; a
	// field added to StorySlider's setup belongs above this call.
	answer->InitObjects();

	platform::Image* close = PlaceImage(scene, "StoryClose", panel, {0.f, -440.f, 0.f}, {240.f, 80.f}, Gold);
	languages.textToTranslate.push_back({Label(scene, "Label", &close->gameObject(), {}, 30.f, {240.f, 80.f}), "Close"});
	auto* closeButton = close->gameObject().AddComponent<platform::Button>();
	// Closing only hides the panel. It is never rebuilt, so the Remember button must load and
	// restart the story when it shows it again.
	closeButton->onClick.AddListener([panel] { panel->SetActive(false); });
	panel->AddComponent<platform::KeyFocus>()->back = closeButton;
	panel->SetActive(false);
	return panel;
}

}  // namespace

// The button goes under header, both windows under roomMenu. The returned controller shares its
// object with the UI component, and the Remember listener depends on that to find it.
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
	auto* closeButton = close->gameObject().AddComponent<platform::Button>();
	closeButton->onClick.AddListener([ui] { ui->CloseNoteUI(); });
	// The keys: the frame on the buttons, Escape closes as the close button does.
	window->AddComponent<platform::KeyFocus>()->back = closeButton;
	// The first night, read again as cards from the note's window.
	if(!Content::Get().storyLines.empty())
	{
		// Without story lines neither the panel nor its button exists, so the listener below can
		// count on a panel being there.
		GameObject* story = BuildStoryLinePanel(scene, roomMenu, languages);
		platform::Image* remember = PlaceImage(scene, "NoteRemember", window, {0.f, -230.f, 0.f}, {240.f, 80.f}, Gold);
		languages.textToTranslate.push_back({Label(scene, "Label", &remember->gameObject(), {}, 30.f, {240.f, 80.f}), "Remember"});
		remember->gameObject().AddComponent<platform::Button>()->onClick.AddListener([ui, story] {
			ui->CloseNoteUI();
			story->SetActive(true);
			// In the language chosen now.
			if(auto* controller = story->GetComponent<StoryController>())
			{
				// The cards are loaded at each press and not once at build time. The lines and the
				// story index are both set before Restart, which has to begin with the new values.
				controller->types = StoryTypes::InLanguage(Content::Get().storyLines, Languages::CurrentLanguage);
				// The story line of the note on show.
				const auto* notes = ui->gameObject().GetComponent<StoryHelper::StoryHelperController>();
				// Falls back to story 0 when there is no notes controller or no note has been set.
				// The controller is looked up at the press because it is added to the object only
				// further down, after this listener is made.
				controller->currentStory = notes && notes->_noteInfo ? notes->_noteInfo->StoryLine : 0;
				controller->Restart();
			}
		});
	}
	window->SetActive(false);
	ui->_noteUI = window;
	buttonObject.AddComponent<platform::Button>()->onClick.AddListener([ui] { ui->OpenNoteUI(); });

	auto* controller = ui->gameObject().AddComponent<StoryHelper::StoryHelperController>();
	// A pointer into the shared content, not a copy: the notes there must stay in place as long as
	// this controller is used.
	controller->_config = &Content::Get().notes;
	controller->_gameManager = manager;
	controller->_storyHelperUI = ui;
	return controller;
}
