#include "presentation/LoadMenu.h"

#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "presentation/CameraControl.h"
#include "presentation/SceneMap.h"
#include "progression/GuidSystem.h"
#include "platform/scene/StaticState.h"

bool LoadMenu::DisableWalls = false;
platform::GameObject* LoadMenu::Walls = nullptr;

namespace {
const platform::StaticState::Registration resetStatics(&LoadMenu::ResetStatics);
}  // namespace

namespace {
	void Show(platform::GameObject* object, bool shown)
	{
		if(object)
			object->SetActive(shown);
	}

	// The room camera's picture is drawn only in the room view.
	void SetRoomCameraRendering(CameraControl* cam, bool on)
	{
		if(!cam)
			return;
		platform::Camera* camera = cam->_camera ? cam->_camera : cam->GetComponent<platform::Camera>();
		if(camera)
			camera->SetEnabled(on);
	}
}

bool LoadMenu::InCardView() const
{
	return cam && cam->startGame;
}

void LoadMenu::SwitchScene()
{
	if(InCardView())
		OpenRoom("onRoom", true);
	else
		OpenCards(true);
}

void LoadMenu::StartRoomFast()
{
	if(!InCardView())
		return;
	OpenRoom("FastExit", false);
}

void LoadMenu::StartCardsFast()
{
	OpenCards(false);
}

void LoadMenu::LoadMainMenu()
{
	platform::SceneManager::LoadScene(SceneMap::MainMenu);
}

void LoadMenu::OpenRoom(const char* cameraTrigger, bool showWalls)
{
	// A room left over from an earlier switch goes first, so there is only ever one.
	if(roomObj && cam)
		cam->ForgetObjectsUnder(*roomObj);
	if(roomObj)
		GetScene().Destroy(roomObj);
	roomObj = nullptr;
	Walls = nullptr;
	if(spawnRoomPrefab)
	{
		roomObj = GetScene().Instantiate(spawnRoomPrefab, spawnObject);
		if(roomObj)
		{
			roomObj->SetLocalPosition({});
			roomObj->SetLocalRotation(platform::Quat::Identity());
			roomObj->SetLocalScale(platform::Vec3::One());
			if(platform::GameObject* walls = roomObj->Child(0))
			{
				if(DisableWalls)
					walls->SetActive(false);
				else if(showWalls)
					walls->SetActive(true);
				Walls = walls;
			}
		}
	}
	if(cam)
	{
		cam->startGame = false;
		if(auto* animator = cam->GetComponent<platform::Animator>())
		{
			animator->SetTrigger(cameraTrigger);
			animator->SetBool("inGame", false);
		}
	}
	Show(cardSpace, false);
	Show(gameCanvas, false);
	SetRoomCameraRendering(cam, true);
	Show(roomMenuObj, true);
}

void LoadMenu::OpenCards(bool checkGuide)
{
	// The camera must not keep looking at the room it loses.
	if(roomObj && cam)
		cam->ForgetObjectsUnder(*roomObj);
	if(roomObj)
		GetScene().Destroy(roomObj);
	roomObj = nullptr;
	// The walls went with the room; nobody may reach them any more.
	Walls = nullptr;
	if(cam)
		cam->startGame = true;
	Show(cardSpace, true);
	Show(gameCanvas, true);
	SetRoomCameraRendering(cam, false);
	Show(roomMenuObj, false);
	if(checkGuide && guide)
		guide->CheckGuide(2);
}

void LoadMenu::OnDestroy()
{
	// The room dies with the scene; a later scene must not find its walls.
	Walls = nullptr;
}

void LoadMenu::ResetStatics()
{
	DisableWalls = false;
	Walls = nullptr;
}
