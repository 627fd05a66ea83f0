#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Animator;
class AudioSource;
class GameObject;
class Text;
}
class EventsManager;
class PackageOpen;
class PackageShow;

// The pack view: a carousel of the pack kinds with the centre kind's count, price and buttons (open,
// buy, one free pack of kind 0 for a rewarded ad), and the station where a pack is torn open.
//
// Entry points for other parts of the game:
//   GivePackByAds()    the reward of a watched ad: one pack of kind 0, with its message.
//   GivePackByAds(id)  a pack of kind id given from elsewhere (bonus codes), with its message.
class PackMenuUI : public platform::Component
{
public:
	// --- Scene references ---
	// One carousel model per kind, and the six pose points: 0 left of the centre, 1 the centre, 2 right
	// of it, 3 out of sight, 4 two to the left, 5 two to the right.
	std::vector<platform::GameObject*> packs;
	std::vector<platform::GameObject*> poses;
	// Bool "isOpening"; triggers "prev" and "next" play a carousel move, whose end calls SetPrevPack or
	// SetNextPack and then InitMenu.
	platform::Animator* packsAnim = nullptr;
	// Bool "CanBeOpened".
	platform::Animator* UIAnim = nullptr;
	platform::Text* PacksAmount = nullptr;
	// Shown while the station is open, and the carousel's objects hidden meanwhile.
	std::vector<platform::GameObject*> objsToDisable;
	std::vector<platform::GameObject*> objsToEnable;
	platform::GameObject* getLoot = nullptr;
	PackageShow* _packageShow = nullptr;
	PackageOpen* _openPack = nullptr;
	std::string _notificationSound = "fx/coin";
	std::string _noneSound = "ui/no";
	platform::AudioSource* _audioSource = nullptr;
	// The card table's message queue (title, text, picture).
	std::function<void(const std::string&, const std::string&, const platform::Sprite&)> massage;
	// Coins with their sound and pop-up.
	EventsManager* events = nullptr;
	platform::Text* _coinsText = nullptr;
	platform::Text* _packCostText1 = nullptr;
	platform::Text* _packCostText2 = nullptr;
	platform::GameObject* _adsObject = nullptr;
	platform::Animator* _lootHeaderAnim = nullptr;
	platform::Text* _lootHeader = nullptr;
	platform::GameObject* _lootHeaderObj = nullptr;
	platform::Text* _packName = nullptr;
	platform::Text* _buyText1 = nullptr;
	platform::Text* _buyText2 = nullptr;
	platform::Text* _openText = nullptr;
	platform::Text* _adsText = nullptr;
	// Asks the ads for a rewarded ad of reward 4 (a pack).
	std::function<void()> showAds;

	// The kind in the centre, and whether a carousel move runs.
	static int _currentPackId;
	static bool _isChanging;

	// --- Lifecycle ---
	void Start() override;
	// Each time the view opens, its counts and balance are read afresh.
	void OnEnable() override;

	// --- Buttons ---
	void Open();
	void Buy();
	void ShowAds();
	void GivePackByAds();
	void GivePackByAds(int id);
	void GiveMoney();
	void Close();
	void ChangePack(bool isLeft);

	// --- The carousel and the texts ---
	void SetUI();
	void InitMenu();
	void SetPack(int packId, int poseId);
	void SetNextPack();
	void SetPrevPack();
	void SetLootHeader(const std::string& text);
	void DisableLootHeader();

	static void ResetStatics();

private:
	int Kinds() const;
	void Play(const std::string& clip) const;
	void GivePack(int id, const std::string& text);
};
