#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace platform {
class GameObject;
}
class BrowserLibrary;
class SetUpController;

// The list of room pieces in the editor: the owned, unplaced pieces (by category or all), or the whole
// catalogue to look at. Rows are sorted rarest first, then by how many are owned.
class ItemsBrowser : public platform::Component
{
public:
	struct LoadedItem
	{
		int id = 0;
		int rarity = 0;
		int amount = 0;
	};

	BrowserLibrary* lib = nullptr;
	// The scroll content the rows are laid in; its height follows the rows (content height below).
	platform::GameObject* browserTransform = nullptr;
	std::vector<platform::GameObject*> browserItems;
	std::vector<LoadedItem> loadedItems;
	platform::GameObject* parentObject = nullptr;
	// Row templates: an owned piece with its place button, and a catalogue piece to look at.
	platform::ObjectTemplate objectToSpawn;
	platform::ObjectTemplate objectToShow;
	SetUpController* controller = nullptr;
	// Shown when the list is empty.
	platform::GameObject* nothingMassage = nullptr;
	// The height of the scroll content, in reference pixels; the scene lays the content out by it.
	float contentHeight = 0.f;
	std::function<void(float)> onContentHeight;

	// Fill the owned list of a category ("" for all) or the catalogue, and draw it.
	void SelectCategory(const std::string& category);
	void ShowAllItems();
	void SetUpBrowserByCategory(const std::string& category);
	void SetUpBrowserAll();
	void SetUpBrowserShowAll();
	void DrawBrowser();
	void DrawBrowserAll();
	void SetUpItemElements(platform::GameObject* item, int id);
	void CleanBrowserDraw();
	void CleanSetUp();

	// Rarest first, then the most owned first.
	static void Sort(std::vector<LoadedItem>& items);

private:
	void Draw(const platform::ObjectTemplate& row);
	void SetContentHeight(float height);
};

// Orders loaded items by amount, lowest first.
struct ItemsComparer
{
	bool operator()(const ItemsBrowser::LoadedItem& a, const ItemsBrowser::LoadedItem& b) const
	{
		return a.amount < b.amount;
	}
};
