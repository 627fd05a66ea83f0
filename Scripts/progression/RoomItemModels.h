#pragma once

#include <vector>

#include "platform/scene/Templates.h"
#include "progression/BrowserLibrary.h"

struct RoomItemInfo;
struct RoomItemsContent;

// The pieces of the room-item catalogue as templates: each row's parts as simple meshes under one
// root tagged "RoomItem", with the box the placement check uses, its outline and its AnchorEditor.
namespace RoomItemModels {

// The tag of every placed piece.
constexpr const char* PieceTag = "RoomItem";

// The placement check runs only where pieces are placed (editing); elsewhere it stands still.
platform::ObjectTemplate Template(const RoomItemInfo& info, int layer, bool editing);
// The catalogue rows of a room scene, its pieces drawn on layer.
std::vector<BrowserLibrary::RoomItem> Catalogue(const RoomItemsContent& content, int layer, bool editing);

}  // namespace RoomItemModels
