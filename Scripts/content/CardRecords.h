#pragma once

#include <string>
#include <vector>

// The records of the card library, as the content holds them and the card game plays them (by their
// names in the pool, PullController::Card and the others). Pictures and sounds are art/audio paths
// without extension ("portraits/Assistant"). The checks of a result and of a card against the game
// (TryResult, IsResultRequirements, GetStatus, Pass, SetUp) are the card game's rules, defined with
// the pool in cards/PullController.cpp.
namespace CardRecords {

// "CardStatus" + cardId must equal requiredStatusId.
struct RequiredStatus
{
	int cardId = 0;
	int requiredStatusId = 0;
};

// Carried in the content; not evaluated.
struct RelationRequired
{
	std::string character;
	float moreThen = 0.f;
};

// One relation change of an applied result.
struct RelationChange
{
	std::string character;
	float value = 0.f;
};

// cardStatus -1: the status of cardID must be below 2; any other value: equal to it.
struct CardRequired
{
	int cardID = 0;
	int cardStatus = 0;
};

// A named result command and its argument.
struct ActionEvent
{
	std::string action;
	int actionArgument = 0;
};

// One status assignment of a chain reset.
struct StatusSetup
{
	int cardID = 0;
	int setValue = 0;
};

struct ResultRequirements
{
	int progress = 0;
	std::vector<int> requiredItems;
	std::vector<RequiredStatus> requiredStatuses;
	std::vector<int> requiredRoomItems;
	std::vector<int> requiredCharacters;
	std::vector<RelationRequired> requiredRelations;
};

// One possible outcome of an answer; fields in their declared order.
struct Result
{
	int priority = 0;
	int chance = 0;
	ResultRequirements requirements;
	bool changeUniqStatus = false;
	int setUniqForGame = 0;
	int progress = 0;
	int daysSpend = 0;
	float Security = 0.f;
	float Infuence = 0.f;
	float Money = 0.f;
	float Secrecy = 0.f;
	bool SecurMid = false;
	bool InfucMid = false;
	bool MoneyMid = false;
	bool SecrecyMid = false;
	int cID = 0;
	int cStep = 0;
	std::string CharacterToDetele;
	std::string CharacterToAdd;
	int itemToDetele = 0;
	int itemToAdd = 0;
	int eventToDetele = 0;
	int eventToAdd = 0;
	int miniGameToStart = 0;
	int deathID = 0;
	std::vector<RelationChange> charactersRelation;
	std::vector<ActionEvent> resultEvents;

	// Percent roll from 0 to 100 inclusive; passes when chance is at least the roll.
	bool TryResult() const;
	// All requirements hold now (tech points, items in any of the five slots, characters in play,
	// card statuses); the first failing condition answers.
	bool IsResultRequirements() const;
	// The simulator's variant: its own tech points and its own item list instead of the game's.
	bool IsResultRequirementsDebug(float progress, const std::vector<int>& simulatorItems) const;

	// The placed room items are passed by the callers but never consulted; these overloads keep
	// the callers' shape whatever list they hold.
	template<class RoomItems>
	bool TryResult(const RoomItems&) const { return TryResult(); }
	template<class RoomItems>
	bool IsResultRequirements(const RoomItems&) const { return IsResultRequirements(); }
	template<class RoomItems>
	bool IsResultRequirementsDebug(const RoomItems&, float progress, const std::vector<int>& simulatorItems) const
	{
		return IsResultRequirementsDebug(progress, simulatorItems);
	}
};

// The card proper: identity, picture and the two answer sides ("Left", "Right").
struct Card_Info
{
	bool notPushCards = false;
	int CardID = 0;
	std::string CardSprite;
	std::vector<Result> CardResultLeft;
	std::vector<Result> CardResultRight;

	Card_Info() = default;
	Card_Info(int cardID, std::string cardSprite, std::vector<Result> resultLeft,
		std::vector<Result> resultRight, bool notPushCards);
};

struct Card
{
	int status = 0;
	std::string characterName;
	Card_Info CardThis;
	std::string StartCardSound;
	int chance = 0;
	bool UniqForGame = false;
	bool UniqForPerson = false;
	int addPlayedTime = 0;
	float progressScale = 0.f;
	float playerLifeScale = 0.f;
	float complexLifeScale = 0.f;
	std::vector<std::string> characters;
	std::vector<std::string> charactersShouldNotBe;
	std::vector<CardRequired> requiredCardID;
	std::vector<int> requiredItemsId;
	std::vector<int> requiredInStorageId;

	// "CardStatus" + CardThis.CardID.
	int GetStatus() const;
	// The static status of the content (2 = never eligible).
	int GetStatusLocal() const;
};

// One way to die. Its texts are held by the library.
struct Death
{
	int DeathID = 0;
	std::string CardSprite;
	std::string StartCardSound;
	int setStatus = 0;

	Death() = default;
	Death(int DeathID, std::string cardSprite, std::string audio, int status);
};

// A conditional rewrite of card statuses that re-arms a story chain.
struct ChainResetInfo
{
	bool resetAfterDeath = false;
	int cardID = 0;
	std::string conditionStatus;
	int statusValue = 0;
	std::vector<StatusSetup> cardsToSetUp;

	// The status of cardID compared with statusValue by conditionStatus ("=", ">", "<", ">=",
	// "<="); any other operator never passes.
	bool Pass() const;
	// When Pass(), writes every cardsToSetUp entry in order.
	void SetUp() const;
};

}  // namespace CardRecords

// One row of the picture -> character table.
struct CharacterNameBySprite
{
	std::string characterName;
	std::string sprite;
};

// The table from card pictures to the names of the characters who present them.
struct CharacterBySprite
{
	std::vector<CharacterNameBySprite> charNames;
};
