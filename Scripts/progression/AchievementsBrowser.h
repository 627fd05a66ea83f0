#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Templates.h"

namespace platform {
class GameObject;
class Image;
class Text;
}
class AchievementsManager;

// The achievements page of the gallery: one row per achievement, earned (with the director who earned
// it), open but not yet earned, or hidden; a tapped row shows its description in the shared panel.
class AchievementsBrowser : public platform::Component
{
public:
	// The gallery's two windows: 1 its other pages, anything else this page.
	platform::GameObject* window1 = nullptr;
	platform::GameObject* window2 = nullptr;
	AchievementsManager* lib = nullptr;
	// The scroll content, whose height follows the rows, and the rows spawned under parentObject.
	platform::GameObject* browserTransform = nullptr;
	std::vector<platform::GameObject*> browserItems;
	platform::GameObject* parentObject = nullptr;
	// Row templates: earned, open and not earned, hidden and not earned.
	platform::ObjectTemplate obj1;
	platform::ObjectTemplate obj2;
	platform::ObjectTemplate obj3;
	// The detail panel every row shows into.
	platform::GameObject* objInfo = nullptr;
	platform::Text* infoDescription = nullptr;
	platform::Text* nameDescription = nullptr;
	platform::Image* infoImage = nullptr;

	// The height of the scroll content (its y size).
	float contentHeight = 0.f;

	void openWindow(int id);
	void ShowAchievements();
	void CleanBrowserDraw();
	void CleanSetUp();
	void DrawBrowser();

private:
	const platform::ObjectTemplate* _objectToSpawn = nullptr;
};

// One row of the achievements page, and what its tap shows in the detail panel.
class AchievementInfo : public platform::Component
{
public:
	platform::Text* achievementName = nullptr;
	platform::Text* characterName1 = nullptr;
	platform::Image* image = nullptr;
	std::string achievementNameString;
	std::string achievementDescriptionString;
	std::string firstName;
	std::string lastName;
	platform::Sprite sprite;
	platform::GameObject* showInfoObj = nullptr;
	platform::Text* itemDescription = nullptr;
	platform::Text* nameText = nullptr;
	platform::Image* itemImage = nullptr;

	// Bound to the row.
	void ShowInfo();
};
