/*
 * Builds a scrolling list in two passes: a fill step collects entries into loadedItems, then Draw
 * sorts them and spawns one row object per entry. SelectCategory and ShowAllItems run the whole
 * sequence. Both clear the old rows and entries first, because the fill steps only append. Owned
 * amounts are read from the prefs during a rebuild, so later changes need another one.
 */
#include "progression/ItemsBrowser.h"

#include <algorithm>
#include <string>

#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"
#include "progression/BrowserLibrary.h"
#include "progression/SetUpItem.h"

using platform::Prefs;

namespace {
	constexpr float EmptyHeight = 234.f;
	constexpr float RowHeight = 230.f;
	constexpr float BaseHeight = 460.f;
	// The first catalogue id the catalogue view lists: below it are the built-in pieces.
	constexpr int FirstListedId = 3;
}

void ItemsBrowser::SetContentHeight(float height)
{
	contentHeight = height;
	if(onContentHeight)
		onContentHeight(height);
}

void ItemsBrowser::CleanBrowserDraw()
{
	// Rows are held by raw pointer and may have been destroyed elsewhere, hence both checks.
	for(platform::GameObject* row : browserItems)
		if(row && !row->IsDestroyed())
			GetScene().Destroy(row);
	browserItems.clear();
}

void ItemsBrowser::CleanSetUp()
{
	loadedItems.clear();
}

void ItemsBrowser::SelectCategory(const std::string& category)
{
	CleanBrowserDraw();
	CleanSetUp();
	SetContentHeight(EmptyHeight);
	if(!category.empty())
		SetUpBrowserByCategory(category);
	else
		SetUpBrowserAll();
	DrawBrowser();
}

void ItemsBrowser::ShowAllItems()
{
	CleanBrowserDraw();
	CleanSetUp();
	SetContentHeight(EmptyHeight);
	SetUpBrowserShowAll();
	DrawBrowserAll();
}

void ItemsBrowser::SetUpBrowserAll()
{
	SetUpBrowserByCategory("");
}

void ItemsBrowser::SetUpBrowserByCategory(const std::string& category)
{
	if(!lib)
		return;
	const int count = Prefs::GetInt(BrowserLibrary::Keys::ItemsAmount);
	// Unlike the catalogue, this starts at id 0, so owned built-in pieces are listed too.
	for(int id = 0; id < count; ++id)
	{
		const BrowserLibrary::RoomItem* item = lib->Item(id);
		const int amount = Prefs::GetInt(BrowserLibrary::AmountKey(id));
		if(!item || amount <= 0 || (!category.empty() && item->mainCategory != category))
			continue;
		loadedItems.push_back({id, item->rarity, amount});
	}
}

void ItemsBrowser::SetUpBrowserShowAll()
{
	if(!lib)
		return;
	for(int id = FirstListedId; id < static_cast<int>(lib->roomItems.size()); ++id)
		loadedItems.push_back({id, lib->roomItems[static_cast<std::size_t>(id)].rarity, 0});
}

void ItemsBrowser::Sort(std::vector<LoadedItem>& items)
{
	// Rarity decides first: rarity 2 with 1 owned comes before rarity 1 with 9. Full ties keep the
	// fill order, which is ascending id.
	std::stable_sort(items.begin(), items.end(), [](const LoadedItem& a, const LoadedItem& b) {
		if(a.rarity != b.rarity)
			return a.rarity > b.rarity;
		return a.amount > b.amount;
	});
}

void ItemsBrowser::Draw(const platform::ObjectTemplate& row)
{
	Sort(loadedItems);
	if(nothingMassage)
		nothingMassage->SetActive(loadedItems.empty());
	for(std::size_t i = 0; i < loadedItems.size(); ++i)
	{
		if(!row)
			break;
		platform::GameObject* object = GetScene().Instantiate(row, parentObject);
		if(!object)
			continue;
		// Rows stack downwards from the parent's origin: index 2 sits at y = -460.
		object->SetLocalPosition({0.f, -RowHeight * static_cast<float>(i), 0.f});
		object->SetLocalScale(platform::Vec3::One());
		SetUpItemElements(object, loadedItems[i].id);
		browserItems.push_back(object);
	}
	// Counted from the entries: three give 460 + 3 * 230 = 1150, and none gives 460, replacing the
	// 234 set before the fill.
	SetContentHeight(BaseHeight + RowHeight * static_cast<float>(loadedItems.size()));
}

void ItemsBrowser::DrawBrowser()
{
	Draw(objectToSpawn);
}

void ItemsBrowser::DrawBrowserAll()
{
	Draw(objectToShow);
}

void ItemsBrowser::SetUpItemElements(platform::GameObject* item, int id)
{
	auto* row = item ? item->GetComponent<SetUpItem>() : nullptr;
	const BrowserLibrary::RoomItem* info = lib ? lib->Item(id) : nullptr;
	if(!row || !info)
		return;
	const std::string key = std::to_string(id);
	// The amount is read from the prefs again, so catalogue rows show the owned count although
	// their loaded entry holds 0.
	row->SetUp(info->sprite, std::to_string(Prefs::GetInt(BrowserLibrary::AmountKey(id))), id, controller,
		platform::Localization::Get("Obj", key + "_Name"), platform::Localization::Get("Obj", key + "_Description"),
		info->rarity);
}
