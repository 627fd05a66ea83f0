/*
 * Turns the rows of the room-item content into templates that build a piece when they are called.
 * Catalogue makes one library row per content row, and Template supplies its builder. The origin
 * of a piece is the point where it touches its surface, which is why SetUpController can put a
 * piece straight on a ray's hit point.
 */
#include "progression/RoomItemModels.h"

#include <string>

#include "content/RoomItemsContent.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Outline.h"
#include "platform/scene/Scene.h"
#include "progression/AnchorEditor.h"

using platform::GameObject;
using platform::Scene;
using platform::Vec3;

namespace RoomItemModels {

namespace {
	// How far the placement box keeps from the surface the piece stands on, so that standing on it is
	// not an overlap.
	constexpr float Clearance = 0.01f;
}

platform::ObjectTemplate Template(const RoomItemInfo& info, int layer, bool editing)
{
	// The row is captured by value, so the template still works after the content it came from is
	// gone.
	return [info, layer, editing](Scene& scene, GameObject* parent) {
		GameObject* root = scene.CreateObject("RoomItem" + std::to_string(info.id), parent);
		root->SetTag(PieceTag);
		// The collider sits on the root, so the root's layer decides whether rays meet the piece;
		// SetUpController switches that layer while editing.
		root->SetLayer(layer);
		int n = 0;
		for(const RoomItemPart& part : info.parts)
		{
			GameObject* object = scene.CreateObject("Part" + std::to_string(n++), root);
			object->SetLayer(layer);
			object->SetLocalPosition(part.position);
			object->SetLocalScale(part.scale);
			object->SetLocalEulerAngles(part.euler);
			auto* mesh = object->AddComponent<platform::MeshRenderer>();
			mesh->shape = part.shape;
			mesh->color = part.color;
			if(!part.texture.empty())
			{
				mesh->sprite = "textures/" + part.texture;
				mesh->textureSize = 1.f;
			}
			if(part.glow)
				mesh->emission = 1.f;
		}
		auto* box = root->AddComponent<platform::BoxCollider>();
		const Vec3 size = info.size;
		if(info.acceptedTags == "walls")
		{
			// A wall piece reaches from its origin along local -z, with the wall on the +z side. A
			// depth of 0.2 gives a box from -0.21 to -0.01.
			box->center = {0.f, 0.f, -size.z * 0.5f - Clearance};
			box->size = size;
		}
		else
		{
			// A standing piece rises from its origin. A height of 1 gives a centre at 0.51 and a
			// box from 0.015 to 1.005, clear of the floor.
			box->center = {0.f, size.y * 0.5f + Clearance, 0.f};
			box->size = {size.x, size.y - Clearance, size.z};
		}
		// The line from the piece to the pointer while it is turned.
		auto* line = root->AddComponent<platform::LineRenderer>();
		line->width = 0.03f;
		line->color = {1.f, 0.93f, 0.62f, 1.f};
		// Off until SetUpController::SetGuideLine gives it its two points.
		line->SetEnabled(false);
		auto* anchor = root->AddComponent<AnchorEditor>();
		anchor->acceptedTags = info.acceptedTags;
		anchor->outline.push_back(root->AddComponent<platform::Outline>());
		anchor->SetEnabled(editing);
		return root;
	};
}

std::vector<BrowserLibrary::RoomItem> Catalogue(const RoomItemsContent& content, int layer, bool editing)
{
	std::vector<BrowserLibrary::RoomItem> rows;
	for(const RoomItemInfo& info : content.items)
	{
		BrowserLibrary::RoomItem row;
		row.id = info.id;
		row.rarity = info.rarity;
		row.mainCategory = info.mainCategory;
		row.sprite = info.sprite;
		row.acceptedTags = info.acceptedTags;
		// Each row gets a builder holding its own copy of the data, so rows do not depend on each
		// other.
		row.objectToSpawn = Template(info, layer, editing);
		rows.push_back(std::move(row));
	}
	return rows;
}

}  // namespace RoomItemModels
