#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
struct SaveKeyTable;
class GameObject;
class Image;
class Text;
}
class AchievementsBrowser;
class AchievementsManager;
class GalleryCamera;
class PullLib;
class objectsDisabler;

// The gallery of what the directors met: the characters who brought cards and the ways they died, each
// slot showing its picture once opened (a death also names the first director who died so), the
// progress counters and the achievements page. Its pages are the menus; page 3 is the achievements.
class GalleryController : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// A character's key + "Gallery": 1 once met. A death's id + "GalleryDeath": 1 once met, with
		// "FirstName" and "LastName" after it for the names of the first director who met it.
		static constexpr const char* Character = "Gallery";
		static constexpr const char* Death = "GalleryDeath";
		static constexpr const char* DeathFirstName = "GalleryDeathFirstName";
		static constexpr const char* DeathLastName = "GalleryDeathLastName";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// A character's slot: opened when its name + "Gallery" is set.
	struct GalleryCharacterItem
	{
		std::string characterName;
		platform::Sprite sprite;
		platform::Image* image = nullptr;

		bool Opened() const;
		// Shows the picture when opened.
		void IsOpened() const;
	};
	// A death's slot: opened when deathId + "GalleryDeath" is set.
	struct GalleryDeathItem
	{
		int deathId = 0;
		platform::Sprite sprite;
		platform::Image* image = nullptr;

		bool Opened() const;
		void IsOpened() const;
	};

	static constexpr int AchievementsPage = 3;

	std::vector<platform::GameObject*> menues;
	PullLib* lib = nullptr;
	// The counters and their bars: characters, deaths, achievements.
	platform::Text* characterCount = nullptr;
	platform::Text* deathsCount = nullptr;
	platform::Text* achCount = nullptr;
	platform::Image* charactersSlider = nullptr;
	platform::Image* deathSlider = nullptr;
	platform::Image* achSlider = nullptr;
	// Shown on the achievements page.
	platform::GameObject* achieveChoose = nullptr;
	GalleryCamera* camera = nullptr;
	AchievementsBrowser* achievements = nullptr;
	std::vector<GalleryCharacterItem> characterItem;
	std::vector<GalleryDeathItem> deathItem;
	platform::GameObject* galleryUi = nullptr;
	// The detail view of an opened slot.
	platform::GameObject* descriptionUi = nullptr;
	platform::Image* descriptionImage = nullptr;
	platform::Text* descriptionName = nullptr;
	platform::Text* descriptionCharacterName = nullptr;
	AchievementsManager* achievementsManager = nullptr;
	// The room's objects hidden while the gallery is open.
	objectsDisabler* disabler = nullptr;

	// --- The window ---
	// The room camera's gallery action.
	void OpenWindow();
	void OpenMenu(int id);
	void CloseGallery();
	void AchievementsGalleryClose();

	// --- A slot's detail view (type 0 a character, 1 a death) ---
	void OpenCharacterDescription(int id);
	void OpenDeathDescription(int id);
	void OpenDescription(int id, int type);
	void CloseDescription();

	// --- What the game records in it ---
	// The character's slot opens (the card's presenter, a character unlocked).
	void OpenCharacter(const std::string& name);
	// deathId + "GalleryDeath" = 1 with the current director's name ids, the first time only.
	void OpenDeath(int id);
	// The counters, every slot read from the save; every character open counts towards its achievement.
	void CheckCharacterForAchievs();

	// The page shown, -1 when none.
	int CurrentMenu() const { return _menu; }

private:
	// What the save holds of the slots, read in full the first time, after the slots were changed
	// from outside, and when the save's values may have changed other than by a write (Prefs::Epoch);
	// between, a card shown asks only for its own character's slot and a death only for its own.
	void KnowSlots();
	void ReadSlots();
	// The counters and the achievement from what is known of the slots.
	void ShowCounters();

	int _menu = -1;
	std::vector<char> _characterOpened;
	std::vector<char> _deathOpened;
	int _charactersOpened = 0;
	int _deathsOpened = 0;
	std::uint64_t _slotsEpoch = 0;
	bool _slotsKnown = false;
};
