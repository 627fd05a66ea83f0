#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {
struct SaveKeyTable;
class AudioSource;
class GameObject;
class Image;
class Text;
}

// One entry of the back picker: which back it is, what shows it, and its state ("back" + id + "status":
// 0 unavailable, 1 available, 2 selected). The entry's animator has the bool "Picked" while it is in view.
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

// The card backs of the menu: a row of entries that scrolls sideways, the one in view previewed on a
// card over its table and three coloured bands, the select button choosing an available back
// ("CurrentBack"). The first child of an entry marks the chosen back.
class BacksPicker : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Current = "CurrentBack";
		// "back" + a back id + "status": that back's status (0 not won).
		static constexpr const char* Back = "back";
		static constexpr const char* Won = "status";
		static std::string WonKey(int id) { return Back + std::to_string(id) + Won; }
	};
	static const platform::SaveKeyTable& SaveKeys();

	// The back id is the position.
	std::vector<BackContainer*> cardsPickObjects;
	platform::Text* menuText = nullptr;
	// The row's content, moved by the scroll offsets.
	platform::GameObject* scroll = nullptr;
	// The preview's three bands.
	platform::Image* topColor = nullptr;
	platform::Image* midColor = nullptr;
	platform::Image* botColor = nullptr;
	std::string changeSound;
	platform::AudioSource* source = nullptr;
	// The distance between two entries of the row and the row's width beyond the first entry.
	float spacing = 173.f;
	float rowWidth = 1653.f;

	void Start() override;

	// Load and save every entry's status.
	void Load();
	void Save() const;
	static int GetStatus(int i);
	// Bring entry id into view and scroll the row so that it is centred.
	void Initialize(int id);
	// The select button: an available back in view becomes the selected one.
	void Action();
	// The row settled after a drag: the entry nearest the picker comes into view.
	void ChangedView();
	void UpdateText();
	void SetUpPreview(platform::Color top, platform::Color mid, platform::Color bottom);

	// The row's offsets; right and top are kept negated.
	void SetLeft(float left);
	void SetRight(float right);
	void SetTop(float top);
	void SetBottom(float bottom);
	float Left() const { return _left; }
	float Right() const { return _right; }

	int InView() const { return _currentObject; }

private:
	void Pick(int id, bool picked);

	int _currentObject = 0;
	float _left = 0.f;
	float _right = 0.f;
	float _top = 0.f;
	float _bottom = 0.f;
};

// In the card scene: only the chosen back's model stays.
class DestroyOnStart : public platform::Component
{
public:
	// Indexed by back id.
	std::vector<platform::GameObject*> objects;
	void Start() override;
};
