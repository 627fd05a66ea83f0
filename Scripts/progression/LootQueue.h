#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Animator;
class AudioSource;
class GameObject;
class Image;
}
class PackageOpen;
class PackMenuUI;

// The prizes of an opened pack, revealed one at a time: a tap shows the current prize, the next tap puts
// it away. The prizes were granted when the pack tore; the queue only shows them.
class LootQueue : public platform::Component
{
public:
	// One prize as the queue shows it.
	struct LootInfo
	{
		LootInfo() = default;
		LootInfo(int type_, int id_, platform::Color lootColor_, platform::Sprite lootSprite_, platform::Sprite lootIcon_,
			std::string name_)
			: type(type_), id(id_), lootColor(lootColor_), lootSprite(std::move(lootSprite_)),
			  lootIcon(std::move(lootIcon_)), name(std::move(name_))
		{
		}
		int type = 0;
		int id = 0;
		platform::Color lootColor = platform::Color::White();
		platform::Sprite lootSprite;
		platform::Sprite lootIcon;
		std::string name;
	};

	// --- Scene references ---
	// Where put-away prizes go, where they wait in the pack, where they gather when it opens, and one
	// place per prize in the row.
	platform::Vec3 nullPos;
	platform::Vec3 packPos;
	platform::Vec3 openPos;
	std::vector<platform::Vec3> lootPos;
	// One animator and object per prize slot ("Open" reveals, bool "OnCurrent" marks the current one).
	std::vector<platform::Animator*> lootAnim;
	std::vector<platform::GameObject*> lootObj;
	PackageOpen* package = nullptr;
	std::vector<std::string> soundsOnOpen;
	platform::AudioSource* audioSource = nullptr;
	// The flash of a reveal, in the prize's colour.
	platform::Image* splash = nullptr;
	PackMenuUI* ui = nullptr;
	// Canvas pixels per unit of the slots' speeds.
	float unitPixels = 100.f;

	// The prize being handled, whether its reveal is showing, and how many the pack holds.
	static int _currentObj;
	static bool _currentOpened;
	static int _lootAmount;

	// --- The queue ---
	void InitObjects(const std::vector<LootInfo>& loot);
	// The player's tap during the reveal.
	void NextCard();
	platform::GameObject* GetCurrentLoot() const;

	// --- Every frame: the slots move to their places ---
	void Update() override;

	static void ResetStatics();

private:
	void MoveTowards(platform::GameObject* object, platform::Vec3 target, float speed) const;

	std::vector<platform::Color> _LootColor;
	std::vector<std::string> _names;
	// Frames of the first gathering at openPos; counted once per scene.
	int _timer = 0;
};

// One prize slot's pictures.
class LootInit : public platform::Component
{
public:
	platform::Image* backGlowSprite = nullptr;
	platform::Image* lootSprite = nullptr;
	platform::Image* iconSprite = nullptr;
	platform::Image* iconBackSprite = nullptr;

	// A room item's picture is drawn larger than a portrait or an item's.
	void Init(const LootQueue::LootInfo& loot, bool isFurniture);
};
