#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/CharacterContent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
struct SaveKeyTable;
}

class MassageQueue;
class PullLib;

// The roster of characters who bring random cards, the character tables and the relations.
class CharacterUnlock : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// The characters in play (how many, and each by position) and each one's relation by id.
		static constexpr const char* Amount = "CharactersAmount";
		static constexpr const char* Character = "Character";
		static constexpr const char* Relation = "CharactersRelations";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// --- Process-wide tables, built from the content on first use ---
	static std::map<int, std::string> CharacterName;
	// The inverse of CharacterName, except that id 49 is keyed "Orvan_204-M".
	static std::map<std::string, int> CharacterID;
	// Weight of each character in the random pick.
	static std::map<int, float> CharacterChance;
	// The roster: ids in the order they joined; duplicates are possible.
	static std::vector<int> CharactersList;
	// Relation value per id (index = id, so one more entry than there are characters).
	static std::vector<float> CharactersRelation;
	// The live component, set when its scene starts.
	static CharacterUnlock* characterUnlock;

	// --- Scene references ---
	// The ids the random commands may add or remove (from the content when the scene leaves it empty).
	std::vector<int> OrvanCanBeAdded;
	// Template of the new-cards animation and where it appears.
	std::string addCardAnim;
	platform::GameObject* spawnObject = nullptr;
	PullLib* lib = nullptr;
	// The notification panel's queue.
	MassageQueue* massages = nullptr;
	platform::Sprite characterAddSprite;
	// Shown when a card result adds a character.
	platform::GameObject* addCardsObject = nullptr;
	// The gallery's OpenCharacter(name) and the research screen's UpdateResearchSystem(), bound by
	// the scene builder to the components of those screens.
	std::function<void(const std::string&)> openCharacter;
	std::function<void()> updateResearchSystem;
	// The card requirements used by the drawable-card test, the turn controller's
	// IsCardRequirements(rnd) in the card scene. Unbound (tools, the draw alone) every card counts as
	// drawable, so only weights and card counts decide.
	std::function<bool(int)> cardRequirements;

	// Scene start: register, then load the roster (the default roster on a fresh save).
	void Start() override;

	// The character to bring the next random card.
	std::string GetCharacter();
	// The same pick as its id; -1 for an empty roster.
	int PickCharacter();
	// The cards of a character in their order (n = 1 first); -1 where the table has no card for n.
	// Inside a draw round the list is built once per character and round.
	static const std::vector<int>& CardsOf(int id);
	// The same list for a character's name, looked up afresh.
	static void ListCards(const std::string& name, std::vector<int>& cards);
	// The name of a character id, "" for an unknown id.
	static std::string NameOf(int id);
	// The highest weight on the roster divided by 1.1, and the lowest weight on the roster.
	float MaxChance() const;
	float MinChance() const;
	// Whether a candidate of weight curCharChance beats the threshold CharChance and has a card that
	// may be drawn now.
	bool IsCharacterPass(float curCharChance, float CharChance, int character) const;
	// Whether one of the character's cards meets the card requirements right now.
	bool IsCharacterHasRandomCards(int id) const;

	// Add or remove characters. A name or id outside the character table changes nothing and logs
	// one line.
	// Card result: with notification, the indicator, gallery, save and research update.
	void AddCharacter(const std::string& Character);
	// Result command: with notification, the animation, gallery, save and research update.
	void AddCharacter(int id);
	// As AddCharacter(int) without the research update.
	void AddCharacterByID(int Character);
	// Silently: gallery, save and research update (card packs).
	void AddCharacterByIDNoMassage(int Character);
	// Every occurrence leaves the roster.
	static void DeleteCharacter(const std::string& character);
	// Add an anomaly that is not on the roster / remove one that is; give up after 1,001 draws.
	void AddRandomOrvan();
	void RemoveRandomOrvan();

	// Whether the roster holds id (logs the answer).
	static bool IsCharacter(int id);
	// Quiet checks for the card requirements: an unknown name is not in play.
	static bool IsInPlay(int id);
	static bool IsInPlay(const std::string& name);

	// Relations: change (and save all), save, load, and the decay after a death.
	static void ChangeRelations(const std::string& characterName, float value);
	static void SaveRelations();
	static void LoadRelations();
	static void RelationsAfterDeath();

	// Load or save the roster.
	void SaveCharacters();
	static void SaveCharactersStatic();
	void LoadCharacters();
	// Replace the roster by the default one.
	void LoadDefaultCharacters();
	void PrintCharacters() const;

	// The display name of a character in the current language, or the name itself when the
	// translated names have none.
	static std::string DisplayName(const std::string& name);

	// Fill the tables from a character table (done from the loaded content on first use).
	static void BuildTables(const CharacterTable& table);
	static void ResetForTests();

private:
	static void EnsureTables();
	static bool KnownId(int id);
	void Massage(const std::string& text1, const std::string& text2) const;
	// The turn controller's card requirements; true without a turn controller.
	void OpenInGallery(const std::string& name) const;
	void UpdateResearch() const;
	void SpawnAddCardAnimation() const;
	// A uniform draw from OrvanCanBeAdded until wanted(id) holds; 0 after 1,001 draws without.
	int DrawOrvan(bool onRoster) const;

	// What a draw round has worked out so far; belongs to the round numbered serial.
	struct RoundTables
	{
		unsigned serial = 0;
		bool maxChanceKnown = false;
		float maxChance = 0.f;
		// By place on the roster: the character's weight, and whether the table has one.
		bool weightsKnown = false;
		std::vector<float> weights;
		std::vector<char> weighted;
		std::vector<std::string> names;
		// By character id: unknown (-1), no drawable card (0), a drawable card (1).
		std::vector<signed char> hasCards;
		// By character id: the character's cards, and whether the list is built.
		// A deque, so that a list handed out stays where it is when later ids are added.
		std::deque<std::vector<int>> cards;
		std::vector<char> cardsBuilt;
	};
	// The tables of the open round, emptied when a new round has begun.
	static RoundTables& Round();
	float ComputeMaxChance() const;
	bool ComputeHasRandomCards(int id) const;

	static RoundTables _round;
	static std::vector<int> _scratchCards;
	static bool _tablesBuilt;
	static std::vector<int> _defaultRoster;
	static std::vector<int> _contentOrvans;
};
