/*
 * Creates objects in a scene and hands back the object or the component just put on it, so a
 * builder can go on setting it up. The text and picture helpers go through PlaceObject, which
 * gives the new object its parent and local position. AddSceneBasics lays the ground for a whole
 * scene with root objects of its own.
 */
#include "presentation/scenes/SceneParts.h"

#include "localization/Languages.h"
#include "localization/LoadQuality.h"
#include "presentation/NoticeBanner.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"

using platform::GameObject;

GameObject* PlaceObject(platform::Scene& scene, const std::string& name, GameObject* parent, platform::Vec3 position)
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(position);
	return object;
}

platform::Text* PlaceText(platform::Scene& scene, const std::string& name, GameObject* parent,
	platform::Vec3 position, float fontSize)
{
	auto* text = PlaceObject(scene, name, parent, position)->AddComponent<platform::Text>();
	text->fontSize = fontSize;
	return text;
}

// Object, position and font size come from the shorter overload, so a change there reaches the
// boxed texts too.
platform::Text* PlaceText(platform::Scene& scene, const std::string& name, GameObject* parent,
	platform::Vec3 position, float fontSize, platform::Vec2 box, platform::Color color)
{
	platform::Text* text = PlaceText(scene, name, parent, position, fontSize);
	text->size = box;
	text->color = color;
	return text;
}

platform::Image* PlaceImage(platform::Scene& scene, const std::string& name, GameObject* parent,
	platform::Vec3 position, platform::Vec2 size, platform::Color color)
{
	auto* image = PlaceObject(scene, name, parent, position)->AddComponent<platform::Image>();
	image->size = size;
	image->color = color;
	return image;
}

// The caller keeps the returned component: labels made later are added to its textToTranslate
// list.
Languages* AddSceneBasics(platform::Scene& scene, platform::Color background)
{
	GameObject* cameraObject = scene.CreateObject("Main Camera");
	cameraObject->SetTag("MainCamera");
	cameraObject->AddComponent<platform::Camera>()->backgroundColor = background;
	scene.CreateObject("LoadQuality")->AddComponent<LoadQuality>();
	NoticeBanner::AddTo(scene);
	return scene.CreateObject("Languages")->AddComponent<Languages>();
}
