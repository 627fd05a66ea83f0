/*
 * Builds a small scene for tests of the room view, in which one object carries the camera, its
 * control and the sound source, and the control is given its text, button and header. The scene,
 * the preferences and the strings are reached through static calls and outlive a test, so they are
 * reset before anything is created. A test then places boxes with Anchor, turns the view with
 * Look, reads it back with Pitch and Yaw, and moves time on through driver.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "presentation/AnchorOutline.h"
#include "presentation/CameraControl.h"
#include "turn/BlinkSystem.h"

// A room camera at the origin looking along +z, with its text, button and sound, and a driver for
// frames and the finger.
class RoomWorld : public ::testing::Test
{
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		platform::Prefs::UseMemory();
		platform::Localization::Reset();
		Text("ChooseObject", "Choose an object");

		platform::GameObject* eye = scene().CreateObject("CameraCabinete");
		camera = eye->AddComponent<platform::Camera>();
		camera->orthographic = false;
		camera->fieldOfView = 60.f;
		cam = eye->AddComponent<CameraControl>();
		cam->ymax = 30.f;
		cam->ymin = -30.f;
		cam->actionText = scene().CreateObject("ActionText")->AddComponent<platform::Text>();
		cam->actionButton = scene().CreateObject("ActionButton");
		cam->menuHeaderObj = scene().CreateObject("MenuHeader");
		cam->audio = eye->AddComponent<platform::AudioSource>();
		cam->anchorSound = "anchor";
		// The camera's own object serves as the centre, so no separate pivot has to be placed.
		cam->cameraCentre = eye;
	}

	void TearDown() override
	{
		platform::Localization::Reset();
		platform::SceneTestReset();
	}

	platform::Scene& scene() { return platform::SceneManager::ActiveScene(); }

	static void Text(const std::string& key, const std::string& text)
	{
		platform::Localization::SetEntry("en", "Langs", key, text);
	}

	// A usable box of side size at position.
	AnchorOutline* Anchor(const char* name, platform::Vec3 position, int id, int objId, const char* key, int fov = 45,
		float size = 1.f)
	{
		platform::GameObject* object = scene().CreateObject(name);
		object->SetPosition(position);
		object->SetLocalScale({size, size, size});
		object->AddComponent<platform::BoxCollider>();
		auto* anchor = object->AddComponent<AnchorOutline>();
		anchor->id = id;
		anchor->objId = objId;
		anchor->actionText = key;
		anchor->FOV = fov;
		// Every box shares the fixture's control, so Anchor can be called only once SetUp has
		// filled cam.
		anchor->cam = cam;
		return anchor;
	}

	platform::Vec3 Euler() const { return cam->gameObject().EulerAngles(); }
	// Passing the angle through FormatEuler lets tests compare it in the form CameraControl itself
	// uses.
	float Yaw() const { return CameraControl::FormatEuler(Euler().y); }
	float Pitch() const { return CameraControl::FormatEuler(Euler().x); }
	void Look(float pitch, float yaw) { cam->gameObject().SetEulerAngles({pitch, yaw, 0.f}); }

	platform::Driver driver;
	platform::Camera* camera = nullptr;
	CameraControl* cam = nullptr;
};
