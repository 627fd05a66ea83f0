#pragma once

#include <string>

namespace platform {
class GameObject;
}

class InventoryController;
class ResearchObject;

// One-line helpers used across the game.
class Extentions
{
public:
	// Add to a stored value: 1, an int or a float.
	static void AddValueToPlayerPref(const std::string& pf);
	static void AddValueToPlayerPref(const std::string& pf, int value);
	static void AddValueToPlayerPref(const std::string& pf, float value);
	static void AddValueToPlayerPrefFloat(const std::string& pf, int value);
	static void AddValueToPlayerPrefFloat(const std::string& pf, float value);

	// Flags stored as ints.
	static int ToInt(bool value) { return value ? 1 : 0; }
	static bool ToBool(int value) { return value >= 1; }

	// The number of the current director. The directors' book (PersonsManager) writes it when it hires
	// one; its key is named here, below every folder that reads it.
	static constexpr const char* CurrentCharacterKey = "currentCharacterID";
	static int CurrentCharacterId();
	// 1 while the director in office is dead. The turn writes it (a death, the first death's dialog)
	// and the book clears it; its key is named here, below every folder that reads it.
	static constexpr const char* DirectorDeadKey = "isDead";
	// The inventory on the scene object named "InventoryController"; nullptr when there is none.
	static InventoryController* GetInventory();

	// Research rows ("research" + id + "status" / "progress").
	static int Id(const ResearchObject& research);
	// The research id of the row component on the object; -1 when it has none.
	static int Id(const platform::GameObject& object);
	static int ResearchStatus(const ResearchObject& research);
	static void SetProgress(platform::GameObject& object, float value);
	// Adds to the stored progress while it is not above 1 (so it can end slightly above 1).
	static void AddProgress(platform::GameObject& object, float value);
	static void SetBonus(platform::GameObject& object, float value);
	static void SetUpProgress(platform::GameObject& object);

	// The research keys.
	static std::string ResearchProgressKey(int id);
	static std::string ResearchStatusKey(int id);
};
