#pragma once

namespace platform {
class GameObject;
class Scene;
}

class EventsManager;
class InventoryController;
class StorageSystem;

// The world's parts of the turn screen: built into the card table's canvas at their places on the
// 720x1280 reference screen (y up from the bottom left, whatever the canvas's own position) and wired
// to their components. Build them once the components exist, the inventory before the storage screen
// (the storage's slot blocks take the inventory slots' locks too).

// The row of event icons under the parameter bars, and the coin pop-up below it.
void BuildEventBar(platform::Scene& scene, platform::GameObject* canvas, EventsManager* events);

// The five slots at the bottom (slot 4, the story slot, set apart and marked), their highlights and
// locks, the indicators the item effects flash on them (events may be null), and the item pop-up.
void BuildInventoryUi(platform::Scene& scene, platform::GameObject* canvas, InventoryController* inventory,
	EventsManager* events);

// The storage button at the end of the inventory row and the storage screen, hidden until opened: the
// four regular slots, the scrolling list of stored items and the details panel.
void BuildStorageScreen(platform::Scene& scene, platform::GameObject* canvas, StorageSystem* storage,
	InventoryController* inventory);
