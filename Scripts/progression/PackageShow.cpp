/*
 * Keeps the unopened packs as one saved counter per kind and mirrors them as models on the table.
 * A change re-reads all the counts, alters one, writes them back and redraws, so _packagesId is
 * only a working copy of the store. The table can be set before or after the counts load, because
 * LoadPackages and SetTable both redraw it.
 */
#include "progression/PackageShow.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/GameObject.h"

using platform::Prefs;

namespace {
constexpr std::size_t TablePlaces = 3;

}  // namespace

void PackageShow::Start()
{
	LoadPackages();
}

void PackageShow::AddPack(int id)
{
	if(id < 0 || id >= packsAmount)
		return;
	platform::Log::Line("Add pack " + std::to_string(id));
	ReadCounts();
	++_packagesId[static_cast<std::size_t>(id)];
	SavePackages();
}

void PackageShow::RemovePack(int id)
{
	if(id < 0 || id >= packsAmount)
		return;
	platform::Log::Line("Remove pack " + std::to_string(id));
	ReadCounts();
	// A kind with no packs leaves before SavePackages, so nothing is written or redrawn.
	if(_packagesId[static_cast<std::size_t>(id)] <= 0)
		return;
	--_packagesId[static_cast<std::size_t>(id)];
	SavePackages();
}

int PackageShow::Count(int id) const
{
	// Reads the store rather than _packagesId, so packs added elsewhere count at once; an unknown
	// kind gives 0.
	return id >= 0 && id < packsAmount ? Prefs::GetInt(PackageShow::Keys::PacksKey(id)) : 0;
}

void PackageShow::LoadPackages()
{
	ReadCounts();
	UpdatePackagesOnTable(GetPackagesToShow());
}

void PackageShow::ReadCounts()
{
	// Packs also arrive without this component (the studio's pages, bonus codes), so the store is read
	// again before every change rather than overwritten from an older copy.
	_packagesId.assign(static_cast<std::size_t>(std::max(packsAmount, 0)), 0);
	for(int kind = 0; kind < packsAmount; ++kind)
		_packagesId[static_cast<std::size_t>(kind)] = Prefs::GetInt(PackageShow::Keys::PacksKey(kind));
}

void PackageShow::SavePackages()
{
	for(int kind = 0; kind < static_cast<int>(_packagesId.size()); ++kind)
		Prefs::SetInt(PackageShow::Keys::PacksKey(kind), _packagesId[static_cast<std::size_t>(kind)]);
	UpdatePackagesOnTable(GetPackagesToShow());
}

std::vector<int> PackageShow::GetPackagesToShow() const
{
	std::vector<int> shown;
	// Counts of {2, 0, 1, 1} give {3, 2, 0}: the second pack of kind 0 finds no place left.
	for(int kind = static_cast<int>(_packagesId.size()) - 1; kind >= 0; --kind)
		for(int n = 0; n < _packagesId[static_cast<std::size_t>(kind)]; ++n)
		{
			if(shown.size() >= TablePlaces)
				return shown;
			shown.push_back(kind);
		}
	return shown;
}

void PackageShow::UpdatePackagesOnTable(std::vector<int> p)
{
	// {3, 2, 0} becomes {0, 2, 3}, so the lowest kind shown stands in place 0.
	std::reverse(p.begin(), p.end());
	for(std::size_t k = 0; k < _packages.size(); ++k)
	{
		const auto& models = _packages[k].objs;
		for(platform::GameObject* model : models)
			model->SetActive(false);
		if(k < p.size() && p[k] >= 0 && p[k] < static_cast<int>(models.size()))
			models[static_cast<std::size_t>(p[k])]->SetActive(true);
	}
}

void PackageShow::SetTable(std::vector<Packages> places)
{
	_packages = std::move(places);
	UpdatePackagesOnTable(GetPackagesToShow());
}

const platform::SaveKeyTable& PackageShow::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"PackageShow",
		{{std::string(Keys::Packs) + "{n}", Type::Int, "unopened packs of kind n"}}};
	return table;
}
