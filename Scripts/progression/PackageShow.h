#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
class GameObject;
}

// The unopened packs: one count per kind ("packsAmount" + kind), and the models on the room's pack
// table, which shows at most three packs, the most valuable kinds first.
class PackageShow : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// "packsAmount" + a pack kind: unopened packs of that kind.
		static constexpr const char* Packs = "packsAmount";
		static std::string PacksKey(int kind) { return Packs + std::to_string(kind); }
	};
	static const platform::SaveKeyTable& SaveKeys();

	// One place on the table, with one model per pack kind.
	struct Packages
	{
		std::vector<platform::GameObject*> objs;
	};

	// Number of pack kinds.
	int packsAmount = 0;
	// The table's places; empty while the room is not built. The room's builder sets them each time the
	// room is made (SetTable), and they are dropped when it goes.
	std::vector<Packages> _packages;
	// Unopened packs by kind.
	std::vector<int> _packagesId;

	// --- Lifecycle: the counts load when the scene starts ---
	void Start() override;

	// --- Counts ---
	void AddPack(int id);
	// A count never goes below 0.
	void RemovePack(int id);
	// The stored count of a kind.
	int Count(int id) const;

	// --- Load and save ---
	void LoadPackages();
	void SavePackages();

	// --- The table ---
	// Kinds to show, from the highest kind down, one entry per pack, at most three.
	std::vector<int> GetPackagesToShow() const;
	// Shows p's last entry in place 0 (p reversed), each place's other models hidden.
	void UpdatePackagesOnTable(std::vector<int> p);
	// The table's places of a newly built room, shown at once; an empty list forgets the old room.
	void SetTable(std::vector<Packages> places);

private:
	void ReadCounts();
};
