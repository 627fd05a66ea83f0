#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cards/PullController.h"
#include "characters/CharacterCards.h"
#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
}
struct CardContent;

// The card library of the card scene: every card, death, chain reset and forced card, the character
// tables and the per-card bookkeeping of answered and once-only cards.
class PullLib : public platform::Component
{
public:
	using Card = PullController::Card;
	using Death = PullController::Death;
	using ChainResetInfo = PullController::ChainResetInfo;

	// --- Content (scene data, copied from the loaded content by SetUpContent) ---
	// The index is the card id.
	std::vector<Card> CardsDefault;
	// The index is the death id.
	std::vector<Death> DeathDefault;
	// The index is the argument of the command "ResetChain".
	std::vector<ChainResetInfo> ChainsToReset;
	// Story cards inserted once each as soon as they become eligible.
	std::vector<int> ForcedCardsID;
	CharacterBySprite charsName;
	// (death id, "Question" / "Left" / "Right", language name) -> text.
	std::map<std::tuple<int, std::string, std::string>, std::string> DeathTranslaitedText;

	// Carried; never filled or read.
	static std::vector<int> status;

	// --- Process-wide character tables, built once from the content (kept for the roster by
	// CharacterCards) ---
	// (character name, n from 1) -> card id.
	static inline auto& CharactersCardsID = CharacterCards::CardsID;
	// character name -> number of its cards; 0 = never drawn from.
	static inline auto& CharacterLength = CharacterCards::Length;
	// (character name, language name) -> display name.
	static inline auto& CharacterNameTranslated = CharacterCards::NameTranslated;

	// Copy the content into this library and build the static tables the first time.
	void SetUpContent(const CardContent& content);
	// Build the static tables from this content (again), e.g. for a test or a tool.
	static void BuildTables(const CardContent& content);

	// Scene wake: take the installed content when the scene builder gave none.
	void Awake() override;
	// Scene start: the current language, then each card's characterName from its picture.
	void Start() override;
	// Each card's characterName from its picture (the second half of Start).
	void SetCharacterNames();

	// The character of the first sprite-table row showing this picture, or "".
	std::string GetNameBySprite(const std::string& sprite) const;

	// --- The per-card bookkeeping of the save ---
	// The keys the library keeps in the save, each followed by a card id; the table of them is SaveKeys().
	struct Keys
	{
		// The card's status, set by answers and chains, asked by card conditions.
		static constexpr const char* Status = "CardStatus";
		// 1: the card, dealt once a game, has been dealt.
		static constexpr const char* OnceForGame = "UQForGame";
		// 1: the card, dealt once a director, has been dealt to the present one.
		static constexpr const char* OnceForPerson = "UQForPerson";
	};
	static const platform::SaveKeyTable& SaveKeys();
	// A card's keys, each made once: the draw asks them many times a turn.
	static const std::string& StatusKey(int cardID);
	static const std::string& OnceForGameKey(int cardID);
	static const std::string& OnceForPersonKey(int cardID);
	// "CardStatus" + cardID, read and written.
	static int Status(int cardID);
	static void SetStatus(int cardID, int status);

	// A card was answered: once-only flags, and status 1 the first time.
	void RememberCard(int cardID);
	// "CardStatus" + cardID = uniqID.
	void ChangeUniqStatus(int cardID, int uniqID);
	// At a director's death: clear the once-per-director flags and run the death chains.
	void ResetUniqChains();
	// Status 2 for a once-per-game card, else 1.
	void IsUniq(int cardID);
	// Any result of the card (left side first) gives item 1.
	bool IsCardHasItem(int id) const;

	// Helpers of our own.
	// The display name of a character in a language, or nullptr when the table has none.
	static const std::string* TranslatedName(const std::string& character, const std::string& language);
	// The death text, or nullptr when the table has none.
	const std::string* DeathText(int deathID, const std::string& part, const std::string& language) const;
	bool IsCardIndex(int id) const { return id >= 0 && id < static_cast<int>(CardsDefault.size()); }

	static void ResetForTests();

private:
	static bool _tablesBuilt;
};
