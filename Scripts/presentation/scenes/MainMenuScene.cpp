#include "presentation/scenes/MainMenuScene.h"

#include "presentation/scenes/Backgrounds.h"

#include <functional>
#include <string>

#include "localization/Languages.h"
#include "presentation/NoticeBanner.h"
#include "localization/LoadQuality.h"
#include "localization/SettingsController.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/ActiveChange.h"
#include "presentation/AudioContent.h"
#include "presentation/scenes/BookBuilder.h"
#include "presentation/ClickToScene.h"
#include "platform/scene/KeyFocus.h"
#include "presentation/MenuKeys.h"
#include "presentation/MenuSwipe.h"
#include "presentation/RandomImage.h"
#include "presentation/scenes/BacksUi.h"
#include "presentation/scenes/OnlineUi.h"
#include "presentation/scenes/GuidesUi.h"
#include "presentation/scenes/SceneParts.h"

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
	constexpr float Width = platform::Camera::ReferenceWidth;
	constexpr float Height = platform::Camera::ReferenceHeight;
	const Color Gold{0.77f, 0.63f, 0.33f, 1.0f};
	const Color Ink{0.16f, 0.14f, 0.12f, 1.0f};
	const Color Shade{0.04f, 0.05f, 0.06f, 0.8f};
	const Color Panel{0.16f, 0.17f, 0.19f, 1.0f};
	const Color Light{0.93f, 0.9f, 0.82f, 1.0f};

	Text* AddLabel(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, float size,
		Color color = Color::White())
	{
		Text* text = PlaceText(scene, name, parent, position, size);
		text->color = color;
		return text;
	}

	// A picture button with a label on it.
	platform::Button* AddButton(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
		Text** label = nullptr)
	{
		GameObject& object = PlaceImage(scene, name, parent, position, size, Gold)->gameObject();
		Text* text = AddLabel(scene, name + "Label", &object, {}, 30, Ink);
		text->size = size;
		if(label)
			*label = text;
		return object.AddComponent<platform::Button>();
	}

	// One setting's row: its title, the value between two arrows.
	void AddSettingRow(Scene& scene, GameObject* panel, SettingsController* settings, int settingId, float y,
		Text*& title, Text*& value, const std::function<void()>& afterChange)
	{
		const std::string id = std::to_string(settingId);
		title = AddLabel(scene, "Setting" + id + "Title", panel, {Width / 2, y + 75, 0}, 32, Gold);
		title->size = {500, 50};
		PlaceImage(scene, "Setting" + id + "Well", panel, {Width / 2, y, 0}, {340, 84}, {0.1f, 0.11f, 0.12f, 1.0f});
		value = AddLabel(scene, "Setting" + id + "Text", panel, {Width / 2, y, 0}, 30, Light);
		value->size = {320, 80};
		Text* arrow = nullptr;
		AddButton(scene, "Setting" + id + "Left", panel, {Width / 2 - 225, y, 0}, {84, 84}, &arrow)
			->onClick.AddListener([settings, settingId, afterChange] {
				settings->LeftButton(settingId);
				afterChange();
			});
		arrow->text = "\u25C0";
		AddButton(scene, "Setting" + id + "Right", panel, {Width / 2 + 225, y, 0}, {84, 84}, &arrow)
			->onClick.AddListener([settings, settingId, afterChange] {
				settings->RightButton(settingId);
				afterChange();
			});
		arrow->text = "\u25B6";
	}

	GameObject* BuildSettings(Scene& scene, GameObject* canvas, Languages* languages, ClickToScene* book)
	{
		Text* label = nullptr;
		platform::Button* open = AddButton(scene, "SettingsButton", canvas, {Width - 150, Height - 80, 0}, {260, 76},
			&label);
		languages->textToTranslate.push_back({label, "Settings"});

		// The panel over a darkened menu: header, the language and the quality, and the way back.
		GameObject* panel = scene.CreateObject("SettingsPanel", canvas);
		panel->SetActive(false);
		// The darkened menu takes every touch, so nothing under the panel is pressed through it; a touch
		// beside the card closes the panel, one on the card does nothing.
		platform::Button* outside = PlaceImage(scene, "SettingsBackdrop", panel, {Width / 2, Height / 2, 0},
			{Width, Height}, Shade)->gameObject().AddComponent<platform::Button>();
		PlaceImage(scene, "SettingsCard", panel, {Width / 2, 650, 0}, {640, 760}, Panel)
			->gameObject().AddComponent<platform::Button>();
		PlaceImage(scene, "SettingsCardRule", panel, {Width / 2, 900, 0}, {560, 3}, Gold);
		Text* header = AddLabel(scene, "SettingsHeader", panel, {Width / 2, 960, 0}, 44, Light);
		header->size = {560, 70};
		languages->textToTranslate.push_back({header, "Settings"});

		auto* settings = panel->AddComponent<SettingsController>();
		settings->languages = languages;
		settings->source = panel->AddComponent<platform::AudioSource>();
		settings->yesClip = "ui/yes";
		settings->noClip = "ui/no";
		// A new language is written into the open page at once, not at the next turn of it.
		AddSettingRow(scene, panel, settings, SettingsController::LanguageSetting, 800, settings->setting1Title,
			settings->setting1Text, [book] {
				if(book)
					book->CurrentPage();
			});
		AddSettingRow(scene, panel, settings, SettingsController::QualitySetting, 640, settings->setting2Title,
			settings->setting2Text, [] {});
		Text* soundTitle = nullptr;
		AddSettingRow(scene, panel, settings, SettingsController::SoundSetting, 480, soundTitle,
			settings->setting3Text, [] {});
		// The quality's and the sound's titles are the scene's own texts.
		languages->textToTranslate.push_back({settings->setting2Title, "Quality"});
		languages->textToTranslate.push_back({soundTitle, "Sound"});

		auto* toggle = panel->AddComponent<ActiveChange>();
		toggle->objectToChange = panel;
		open->onClick.AddListener([toggle] { toggle->ChangeObjectActive(); });
		outside->onClick.AddListener([panel] { panel->SetActive(false); });
		platform::Button* close = AddButton(scene, "SettingsClose", panel, {Width / 2, 340, 0}, {300, 90}, &label);
		close->onClick.AddListener([toggle] { toggle->ChangeObjectActive(); });
		panel->AddComponent<platform::KeyFocus>()->back = close;
		label->fontSize = 32;
		languages->textToTranslate.push_back({label, "Close"});
		return panel;
	}
}

void BuildMainMenuScene(Scene& scene)
{
	scene.CreateObject("LoadQuality")->AddComponent<LoadQuality>();
	NoticeBanner::AddTo(scene);
	auto* languages = scene.CreateObject("Languages")->AddComponent<Languages>();
	AudioContent::AddSceneAudio(scene, AudioContent::MenuTrack);

	// Under everything: the picture the loader drew at this start.
	GameObject* backdrop = scene.CreateObject("Backdrop");
	Image* background = PlaceImage(scene, "Background", backdrop, {Width / 2, Height / 2, 0}, {Width, Height},
		Color::White());
	auto* randomImage = background->gameObject().AddComponent<RandomImage>();
	randomImage->spriteToChange = background;
	randomImage->sprites = MenuBackgrounds();

	ClickToScene* book = BuildBook(scene);
	// The book's guide, over it: a director hired checks it, turning back a page ends it.
	if(book)
		book->guide = GuidesUi::BuildMenuGuides(scene);

	// The way out of the open book for a finger, where Escape does it on a keyboard.
	Text* closeLabel = nullptr;
	platform::Button* closeBook = AddButton(scene, "BookClose", scene.CreateObject("BookCanvas"), {130, Height - 80, 0},
		{220, 76}, &closeLabel);
	closeBook->onClick.AddListener([book] { book->CloseBook(); });
	languages->textToTranslate.push_back({closeLabel, "Close"});
	closeBook->gameObject().SetActive(false);

	// Over the book, the settings and the card backs.
	GameObject* menuCanvas = scene.CreateObject("MenuCanvas");
	GameObject* settingsPanel = BuildSettings(scene, menuCanvas, languages, book);
	BuildAdConsent(scene, settingsPanel, *languages);
	GameObject* backsPanel = BuildBacksPicker(scene, menuCanvas, {Width - 150, Height - 170, 0}, *languages);

	// Which key does what, at the foot of the book.
	Text* keysHint = AddLabel(scene, "KeysBook", scene.CreateObject("KeysCanvas"), {Width / 2, 36, 0}, 19,
		{0.93f, 0.9f, 0.82f, 0.6f});
	keysHint->size = {700, 34};
	languages->textToTranslate.push_back({keysHint, "KeysBook"});

	auto* keys = scene.CreateObject("MenuKeys")->AddComponent<MenuKeys>();
	keys->book = book;
	keys->settingsPanel = settingsPanel;
	keys->backsPanel = backsPanel;
	keys->closeButton = &closeBook->gameObject();
	if(auto* swipe = scene.FindComponent<MenuSwipe>())
		swipe->blockingPanels = {settingsPanel, backsPanel};
}
