#include <string>

#include "platform/scene/Layers.h"
#include "platform/scene/Outline.h"
#include "presentation/LoadMenu.h"
#include "presentation/scenes/RoomBuilder.h"
#include "RoomWorld.h"

namespace {

class RoomBuilder : public RoomWorld
{
};

// Every collider in the object's subtree.
int Colliders(const platform::GameObject& object)
{
	return static_cast<int>(object.GetComponentsInChildren<platform::Collider>(true).size());
}

}  // namespace

TEST_F(RoomBuilder, EveryUsableObjectIsNamedProbedAndWiredToTheRoomCamera)
{
	platform::GameObject* room = BuildRoom(scene());
	ASSERT_EQ(room->Name(), "Room");
	ASSERT_NE(room->Child(0), nullptr);
	EXPECT_EQ(room->Child(0)->Name(), "Walls");
	// The walls stop nothing: the centre probe only ever meets usable objects.
	EXPECT_EQ(Colliders(*room->Child(0)), 0);

	const int roomLayer = platform::Layers::NameToLayer("Room");
	ASSERT_GE(roomLayer, 0);
	for(const RoomAnchorInfo& info : RoomAnchors())
	{
		SCOPED_TRACE(std::string(info.name));
		platform::GameObject* object = room->FindChild(info.name);
		ASSERT_NE(object, nullptr);
		EXPECT_EQ(object->Layer(), roomLayer);
		EXPECT_NE(object->GetComponent<platform::BoxCollider>(), nullptr);
		auto* anchor = object->GetComponent<AnchorOutline>();
		ASSERT_NE(anchor, nullptr);
		EXPECT_EQ(anchor->id, info.actionId);
		EXPECT_EQ(anchor->objId, info.objectId);
		EXPECT_EQ(anchor->actionText, info.textKey);
		EXPECT_EQ(anchor->FOV, info.fov);
		EXPECT_EQ(anchor->cam, cam);
		ASSERT_EQ(anchor->outlines.size(), 1u);
		EXPECT_EQ(anchor->outlines[0]->gameObject().Name(), info.name);
	}
	EXPECT_TRUE(room->FindChild("Door")->CompareTag("Door"));
}

TEST_F(RoomBuilder, ActionsTableGivesEachObjectItsAction)
{
	struct Case
	{
		const char* name;
		int actionId;
	};
	// Start the cards, open the documents (on the shelves too), the gallery, the packs, the research, the
	// storage and the book; the door only names itself.
	for(const Case& each : {Case{"CardTable", 1}, Case{"Documents", 2}, Case{"GalleryWall", 8}, Case{"PackTable", 10},
			Case{"Desk", 13}, Case{"Shelves", 2}, Case{"StorageCabinet", 12}, Case{"ResearchTerminal", 11}, Case{"Door", 0}})
	{
		bool found = false;
		for(const RoomAnchorInfo& info : RoomAnchors())
			if(info.name == each.name)
			{
				found = true;
				EXPECT_EQ(info.actionId, each.actionId) << each.name;
			}
		EXPECT_TRUE(found) << each.name;
	}
}

TEST_F(RoomBuilder, FromTheEyeEachObjectCanBeLookedAtAndNamed)
{
	BuildRoom(scene());
	cam->gameObject().SetPosition(RoomEyePosition);
	cam->rotationSpeed = 0.f;
	for(const RoomAnchorInfo& info : RoomAnchors())
		Text(std::string(info.textKey), "text of " + std::string(info.textKey));

	for(const RoomAnchorInfo& info : RoomAnchors())
	{
		SCOPED_TRACE(std::string(info.name));
		platform::GameObject* object = scene().Find(info.name);
		ASSERT_NE(object, nullptr);
		const auto* box = object->GetComponent<platform::BoxCollider>();
		const platform::Vec3 centre = object->TransformPoint(box->center);
		cam->gameObject().SetRotation(platform::Quat::LookRotation(centre - RoomEyePosition));
		driver.Frames(1);
		ASSERT_NE(cam->target, nullptr);
		EXPECT_EQ(cam->target->Name(), info.name);
		EXPECT_EQ(cam->actionId, info.actionId);
		EXPECT_EQ(cam->actionText->text, "text of " + std::string(info.textKey));
		// Reachable with a drag: inside the camera's pitch limits.
		EXPECT_LE(std::fabs(Pitch()), cam->ymax);
	}
}

TEST_F(RoomBuilder, RoomServesAsTheRoomViewTemplate)
{
	auto* load = scene().CreateObject("LoadMenu")->AddComponent<LoadMenu>();
	load->cam = cam;
	load->spawnObject = scene().CreateObject("RoomSpawn");
	load->spawnRoomPrefab = &BuildRoom;
	cam->startGame = true;

	load->SwitchScene();
	ASSERT_NE(load->roomObj, nullptr);
	EXPECT_EQ(load->roomObj->Parent(), load->spawnObject);
	EXPECT_EQ(LoadMenu::Walls, load->roomObj->FindChild("Walls"));
	EXPECT_NE(scene().Find("CardTable"), nullptr);

	// The camera was looking at the room's door when the cards come back: it lets go of it, and the
	// next room view does not reach for the destroyed door.
	platform::GameObject* door = scene().Find("Door");
	cam->target = door;
	cam->SetLookAtTarget_Local(door->Child(0));
	platform::GameObject* outside = scene().CreateObject("Outside");
	load->SwitchScene();
	driver.Frames(1);
	EXPECT_EQ(scene().Find("CardTable"), nullptr);
	EXPECT_EQ(load->roomObj, nullptr);
	EXPECT_EQ(cam->_lookAtTarget, nullptr);

	cam->SetLookAtTarget_Local(outside);
	load->SwitchScene();
	load->SwitchScene();
	EXPECT_EQ(cam->_lookAtTarget, outside);
	driver.Frames(2);
}
