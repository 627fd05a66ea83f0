#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {
class GameObject;
class Text;
}

// One entry of the back picker: which back it is, what shows it, and its state ("back" + id + "status":
// 0 unavailable, 1 available, 2 selected).
class BackContainer : public platform::Component
{
public:
	struct BackInfo
	{
		int id = 0;
		platform::GameObject* pickObject = nullptr;
		platform::GameObject* backObject = nullptr;
		platform::GameObject* table = nullptr;
		platform::Color topColor;
		platform::Color midColor;
		platform::Color botColor;
		int status = 0;
	};
	BackInfo info;
};

// The card backs of the menu: a row of entries, the one in view previewed, the select button choosing
// an available back ("CurrentBack").
class BacksPicker : public platform::Component
{
public:
	std::vector<BackContainer*> cardsPickObjects;
	platform::Text* menuText = nullptr;

	void Start() override;

	void Load();
	void Save() const;
	static int GetStatus(int i);
	// Bring entry id into view.
	void Initialize(int id);
	// The select button: an available back in view becomes the selected one.
	void Action();
	void UpdateText();

	int InView() const { return _currentObject; }

private:
	int _currentObject = 0;
};

// In the card scene: only the chosen back's model stays.
class DestroyOnStart : public platform::Component
{
public:
	std::vector<platform::GameObject*> objects;
	void Start() override;
};
