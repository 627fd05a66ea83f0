#include "presentation/scenes/MainMenuScene.h"

#include "presentation/scenes/Backgrounds.h"

#include <string>

#include "localization/Languages.h"
#include "localization/LoadQuality.h"
#include "localization/SettingsController.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/ActiveChange.h"
#include "presentation/BookBuilder.h"
#include "presentation/RandomImage.h"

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
	const Color Gold{0.82f, 0.7f, 0.3f, 1.0f};
	const Color Panel{0.06f, 0.07f, 0.08f, 0.94f};

	Text* AddLabel(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, float size,
		Color color = Color::White())
	{
		GameObject* object = scene.CreateObject(name, parent);
		object->SetLocalPosition(position);
		auto* text = object->AddComponent<Text>();
		text->fontSize = size;
		text->color = color;
		return text;
	}

	Image* AddPicture(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
		Color color)
	{
		GameObject* object = scene.CreateObject(name, parent);
		object->SetLocalPosition(position);
		auto* image = object->AddComponent<Image>();
		image->size = size;
		image->color = color;
		return image;
	}

	// A picture button with a label on it.
	platform::Button* AddButton(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
		Text** label = nullptr)
	{
		GameObject& object = AddPicture(scene, name, parent, position, size, Gold)->gameObject();
		Text* text = AddLabel(scene, name + "Label", &object, {}, 30, Color::Black());
		text->size = size;
		if(label)
			*label = text;
		return object.AddComponent<platform::Button>();
	}

	// One setting's row: its title, the value between two arrows.
	void AddSettingRow(Scene& scene, GameObject* panel, SettingsController* settings, int settingId, float y,
		Text*& title, Text*& value)
	{
		const std::string id = std::to_string(settingId);
		title = AddLabel(scene, "Setting" + id + "Title", panel, {Width / 2, y + 70, 0}, 34, Gold);
		value = AddLabel(scene, "Setting" + id + "Text", panel, {Width / 2, y, 0}, 32);
		value->size = {380, 70};
		Text* arrow = nullptr;
		AddButton(scene, "Setting" + id + "Left", panel, {Width / 2 - 250, y, 0}, {80, 80}, &arrow)
			->onClick.AddListener([settings, settingId] { settings->LeftButton(settingId); });
		arrow->text = "<";
		AddButton(scene, "Setting" + id + "Right", panel, {Width / 2 + 250, y, 0}, {80, 80}, &arrow)
			->onClick.AddListener([settings, settingId] { settings->RightButton(settingId); });
		arrow->text = ">";
	}

	void BuildSettings(Scene& scene, GameObject* canvas, Languages* languages)
	{
		Text* label = nullptr;
		platform::Button* open = AddButton(scene, "SettingsButton", canvas, {Width - 110, Height - 70, 0}, {190, 70},
			&label);
		languages->textToTranslate.push_back({label, "Settings"});

		GameObject* panel = scene.CreateObject("SettingsPanel", canvas);
		panel->SetActive(false);
		AddPicture(scene, "SettingsBackdrop", panel, {Width / 2, Height / 2, 0}, {Width, Height}, Panel);
		Text* header = AddLabel(scene, "SettingsHeader", panel, {Width / 2, 980, 0}, 44, Gold);
		languages->textToTranslate.push_back({header, "Settings"});

		auto* settings = panel->AddComponent<SettingsController>();
		settings->languages = languages;
		settings->source = panel->AddComponent<platform::AudioSource>();
		settings->yesClip = "sfx/yes";
		settings->noClip = "sfx/no";
		AddSettingRow(scene, panel, settings, SettingsController::LanguageSetting, 760, settings->setting1Title,
			settings->setting1Text);
		AddSettingRow(scene, panel, settings, SettingsController::QualitySetting, 540, settings->setting2Title,
			settings->setting2Text);
		// The quality's title is the scene's own text.
		languages->textToTranslate.push_back({settings->setting2Title, "Quality"});

		auto* toggle = panel->AddComponent<ActiveChange>();
		toggle->objectToChange = panel;
		open->onClick.AddListener([toggle] { toggle->ChangeObjectActive(); });
		AddButton(scene, "SettingsClose", panel, {Width / 2, 300, 0}, {260, 80}, &label)
			->onClick.AddListener([toggle] { toggle->ChangeObjectActive(); });
		languages->textToTranslate.push_back({label, "Close"});
	}
}

void BuildMainMenuScene(Scene& scene)
{
	scene.CreateObject("LoadQuality")->AddComponent<LoadQuality>();
	auto* languages = scene.CreateObject("Languages")->AddComponent<Languages>();

	// Under everything: the picture the loader drew at this start.
	GameObject* backdrop = scene.CreateObject("Backdrop");
	Image* background = AddPicture(scene, "Background", backdrop, {Width / 2, Height / 2, 0}, {Width, Height},
		Color::White());
	auto* randomImage = background->gameObject().AddComponent<RandomImage>();
	randomImage->spriteToChange = background;
	randomImage->sprites = MenuBackgrounds();

	BuildBook(scene);

	// Over the book, the settings.
	BuildSettings(scene, scene.CreateObject("MenuCanvas"), languages);
}
