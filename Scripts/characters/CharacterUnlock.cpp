/*
 * Keeps the roster of characters in play, picks the character for the next random card and stores
 * the characters' relations. Start builds the name, id and weight tables once from the content,
 * then restores the saved roster or takes the default one. PickCharacter draws a threshold and
 * then random places on the roster until a weight beats it and the character has an eligible card.
 * While a DrawRound is open, weights, names, card lists and eligibility are kept in _round;
 * outside it they are worked out anew. Changes to the shared roster are written to Prefs by the
 * methods that add or remove characters.
 */
#include "characters/CharacterUnlock.h"

#include "characters/DrawRound.h"

#include <algorithm>

#include "characters/CharacterCards.h"
#include "content/Content.h"
#include "localization/Languages.h"
#include "notify/MassageQueue.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StaticState.h"

using platform::Log;
using platform::Prefs;

std::map<int, std::string> CharacterUnlock::CharacterName;
std::map<std::string, int> CharacterUnlock::CharacterID;
std::map<int, float> CharacterUnlock::CharacterChance;
std::vector<int> CharacterUnlock::CharactersList;
std::vector<float> CharacterUnlock::CharactersRelation;
CharacterUnlock* CharacterUnlock::characterUnlock = nullptr;
CharacterUnlock::RoundTables CharacterUnlock::_round;
// The list CardsOf fills outside a draw round; each such call overwrites it.
std::vector<int> CharacterUnlock::_scratchCards;
bool CharacterUnlock::_tablesBuilt = false;
std::vector<int> CharacterUnlock::_defaultRoster;
std::vector<int> CharacterUnlock::_contentOrvans;

namespace {
const platform::StaticState::Registration resetStatics(&CharacterUnlock::ResetForTests);
}  // namespace

namespace {
constexpr int PickAttempts = 1000;
constexpr int OrvanDraws = 1001;
constexpr float RelationDecay = 0.8f;
// The size of the shipped table, for a roster loaded before any content.
constexpr std::size_t TableSize = 62;

// Takes out every copy of the id, since the adding methods do not refuse a character already on
// the roster.
void RemoveAll(std::vector<int>& list, int id)
{
	list.erase(std::remove(list.begin(), list.end(), id), list.end());
}
}  // namespace

// --- Tables ---

void CharacterUnlock::BuildTables(const CharacterTable& table)
{
	CharacterName.clear();
	CharacterID.clear();
	CharacterChance.clear();
	for(const auto& record : table.characters)
	{
		CharacterName[record.id] = record.name;
		// This key comes from IdName while CharacterName holds record.name, so do not count on the
		// two maps being exact inverses.
		CharacterID[CharacterTable::IdName(record)] = record.id;
		CharacterChance[record.id] = record.weight;
	}
	// Relations outlive a rebuild; the array only grows to cover every id.
	if(CharactersRelation.size() < table.characters.size() + 1)
		CharactersRelation.resize(table.characters.size() + 1, 0.f);
	_defaultRoster = table.defaultRoster;
	_contentOrvans = table.OrvanCanBeAdded;
	_tablesBuilt = true;
}

// Does nothing until content is loaded, so a call that comes too early leaves the tables unbuilt
// and a later one can still build them.
void CharacterUnlock::EnsureTables()
{
	if(!_tablesBuilt && Content::IsLoaded())
		BuildTables(Content::Get().characters);
}

bool CharacterUnlock::KnownId(int id)
{
	EnsureTables();
	return CharacterChance.count(id) != 0;
}

std::string CharacterUnlock::NameOf(int id)
{
	const auto found = CharacterName.find(id);
	return found == CharacterName.end() ? std::string() : found->second;
}

// Falls back to the internal name when the current language has no translation.
std::string CharacterUnlock::DisplayName(const std::string& name)
{
	const std::string* text = CharacterCards::TranslatedName(name, Languages::CurrentLanguage);
	return text ? *text : name;
}

// --- Scene start and the roster's store ---

void CharacterUnlock::Start()
{
	characterUnlock = this;
	EnsureTables();
	// A list already given to this component wins over the one from the content.
	if(OrvanCanBeAdded.empty())
		OrvanCanBeAdded = _contentOrvans;
	// A count of zero or less means no saved roster. The default one is saved at once, so that the
	// next start finds it.
	if(Prefs::GetInt(Keys::Amount) <= 0)
	{
		LoadDefaultCharacters();
		SaveCharacters();
	}
	else
		LoadCharacters();
}

void CharacterUnlock::SaveCharacters()
{
	SaveCharactersStatic();
}

// Keys past the new size are not removed. After a roster of 5 shrinks to 3, the keys 3 and 4 still
// hold ids, and only the count keeps LoadCharacters from reading them.
void CharacterUnlock::SaveCharactersStatic()
{
	Prefs::SetInt(Keys::Amount, static_cast<int>(CharactersList.size()));
	for(std::size_t i = 0; i < CharactersList.size(); ++i)
		Prefs::SetInt(Keys::Character + std::to_string(i), CharactersList[i]);
}

void CharacterUnlock::LoadCharacters()
{
	EnsureTables();
	CharactersList.clear();
	const int amount = Prefs::GetInt(Keys::Amount);
	// The saved list ends where its keys end, whatever a damaged count claims. An id the table does
	// not hold (older content, a damaged save) could never be drawn; it is dropped with a log line.
	bool dropped = false;
	for(int i = 0; i < amount && Prefs::HasKey(Keys::Character + std::to_string(i)); ++i)
	{
		const int id = Prefs::GetInt(Keys::Character + std::to_string(i));
		if(KnownId(id))
			CharactersList.push_back(id);
		else
		{
			Log::Line("LoadCharacters: dropped unknown character " + std::to_string(id));
			dropped = true;
		}
	}
	// With nobody left there is no card to draw: the game goes on with the default roster.
	if(CharactersList.empty())
	{
		LoadDefaultCharacters();
		SaveCharacters();
		return;
	}
	// A roster longer than the table must hold duplicates: keep the first of each, in order.
	const std::size_t characters = CharacterName.empty() ? TableSize : CharacterName.size();
	// Saving the shortened list keeps the same ids from being dropped and logged at the next load.
	// A list that is also too long is saved once, by the branch below.
	if(dropped && CharactersList.size() <= characters)
		SaveCharacters();
	// With a table of 3 characters, a saved 1, 2, 1, 3 is longer than the table and becomes 1, 2,
	// 3. A shorter roster with duplicates is left as it is.
	if(CharactersList.size() > characters)
	{
		std::vector<int> distinct;
		for(const int id : CharactersList)
			if(std::find(distinct.begin(), distinct.end(), id) == distinct.end())
				distinct.push_back(id);
		CharactersList = std::move(distinct);
		SaveCharacters();
	}
}

void CharacterUnlock::LoadDefaultCharacters()
{
	EnsureTables();
	// Replaced, not appended to: after a progress reset the list of the last game is still here.
	CharactersList = _defaultRoster;
}

void CharacterUnlock::PrintCharacters() const
{
	for(const int id : CharactersList)
		Log::Line("Charcater: " + NameOf(id));
}

// --- The pick of the character for a random card ---

CharacterUnlock::RoundTables& CharacterUnlock::Round()
{
	// A new serial means a new round. Only the flags and marks are reset: the lists and weights
	// keep their memory and are refilled before they are next read.
	if(_round.serial != DrawRound::Serial())
	{
		_round.serial = DrawRound::Serial();
		_round.maxChanceKnown = false;
		_round.weightsKnown = false;
		_round.hasCards.clear();
		_round.cardsBuilt.clear();
	}
	return _round;
}

// Gives one entry for each n from 1 to the character's length, with -1 where the table has no
// card. With a length of 3 and cards only at n = 1 (id 40) and n = 3 (id 42), the result is 40,
// -1, 42. An empty name, an unknown one or a length of 0 gives an empty list.
void CharacterUnlock::ListCards(const std::string& name, std::vector<int>& cards)
{
	cards.clear();
	const auto length = CharacterCards::Length.find(name);
	if(name.empty() || length == CharacterCards::Length.end() || length->second <= 0)
		return;
	cards.reserve(static_cast<std::size_t>(length->second));
	// The table is ordered by name, then n: the character's cards lie side by side from n = 1, and
	// one walk along them reads each n without a search of its own.
	auto card = CharacterCards::CardsID.lower_bound({name, 1});
	const auto end = CharacterCards::CardsID.end();
	for(int n = 1; n <= length->second; ++n)
	{
		// The iterator moves only on a match, so after a gap it waits at the next existing card
		// until n catches up. The name test stops the walk from running into the next character's
		// cards.
		if(card != end && card->first.second == n && card->first.first == name)
		{
			cards.push_back(card->second);
			++card;
		}
		else
			cards.push_back(-1);
	}
}

// Use the returned list before calling again: outside a round the scratch list is refilled, and
// within one a growing round.cards can move its lists. A negative id cannot index the round's
// tables, so it takes the scratch path too.
const std::vector<int>& CharacterUnlock::CardsOf(int id)
{
	if(!DrawRound::IsOpen() || id < 0)
	{
		ListCards(NameOf(id), _scratchCards);
		return _scratchCards;
	}
	RoundTables& round = Round();
	const auto index = static_cast<std::size_t>(id);
	if(index >= round.cardsBuilt.size())
	{
		round.cardsBuilt.resize(index + 1, 0);
		// A new round empties cardsBuilt but not cards, so cards may already be the longer of the
		// two; max keeps it from shrinking and losing its buffers.
		round.cards.resize(std::max(round.cards.size(), index + 1));
	}
	if(!round.cardsBuilt[index])
	{
		ListCards(NameOf(id), round.cards[index]);
		round.cardsBuilt[index] = 1;
	}
	return round.cards[index];
}

// The upper bound of the pick's threshold. Within a round it is computed once, so a change to the
// roster during the round does not alter it.
float CharacterUnlock::MaxChance() const
{
	if(!DrawRound::IsOpen())
		return ComputeMaxChance();
	RoundTables& round = Round();
	if(!round.maxChanceKnown)
	{
		round.maxChance = ComputeMaxChance();
		round.maxChanceKnown = true;
	}
	return round.maxChance;
}

float CharacterUnlock::ComputeMaxChance() const
{
	float max = 0.f;
	for(const int id : CharactersList)
	{
		const auto found = CharacterChance.find(id);
		if(found != CharacterChance.end())
			max = std::max(max, found->second);
	}
	// Dividing by 1.1 keeps the bound below the highest weight, so a character with that weight,
	// if positive, beats every threshold. A highest weight of 55 gives a bound of about 50.
	return max / 1.1f;
}

float CharacterUnlock::MinChance() const
{
	// Tells "no weight seen yet" from a real minimum; without it the starting 0 would win over
	// every positive weight. A roster with no known weight gives 0.
	bool any = false;
	float min = 0.f;
	for(const int id : CharactersList)
	{
		const auto found = CharacterChance.find(id);
		if(found == CharacterChance.end())
			continue;
		min = any ? std::min(min, found->second) : found->second;
		any = true;
	}
	return min;
}

bool CharacterUnlock::IsCharacterHasRandomCards(int id) const
{
	if(!DrawRound::IsOpen() || id < 0)
		return ComputeHasRandomCards(id);
	RoundTables& round = Round();
	const auto index = static_cast<std::size_t>(id);
	if(index >= round.hasCards.size())
		round.hasCards.resize(index + 1, -1);
	// -1 means not asked yet in this round. The answer is kept because a pick may land on the same
	// character many times, and testing its cards anew each time would be slow.
	if(round.hasCards[index] < 0)
		round.hasCards[index] = ComputeHasRandomCards(id) ? 1 : 0;
	return round.hasCards[index] != 0;
}

bool CharacterUnlock::ComputeHasRandomCards(int id) const
{
	for(const int card : CardsOf(id))
	{
		// -1 marks a gap in the character's numbering, not a card, and must not reach the
		// eligibility test.
		if(card < 0)
			continue;
		// When no test is wired, any existing card counts as eligible.
		const bool eligible = !cardRequirements || cardRequirements(card);
		if(eligible)
			return true;
	}
	return false;
}

bool CharacterUnlock::IsCharacterPass(float curCharChance, float CharChance, int character) const
{
	// The cheap comparison comes first, so cards are examined only for a character whose weight
	// passes. It is strict: a weight of 0 does not beat a threshold of 0.
	return curCharChance > CharChance && IsCharacterHasRandomCards(character);
}

// An empty string means there was nobody on the roster to pick.
std::string CharacterUnlock::GetCharacter()
{
	const int id = PickCharacter();
	return id < 0 ? std::string() : NameOf(id);
}

int CharacterUnlock::PickCharacter()
{
	EnsureTables();
	const int size = static_cast<int>(CharactersList.size());
	if(size > 0)
	{
		// One threshold holds for all attempts of a pick. With weights 55 and 11 it lies between 0
		// and about 50, so the 11 can be chosen in only about 22% of picks; in those, both
		// characters are equally likely at each attempt.
		const float threshold = platform::Random::Range(0.f, MaxChance());
		// In a draw round the weights are looked up once, by place on the roster.
		RoundTables* round = DrawRound::IsOpen() ? &Round() : nullptr;
		// These arrays run parallel to CharactersList, so the roster must keep its order and
		// length while the round uses them.
		if(round && !round->weightsKnown)
		{
			round->weights.assign(CharactersList.size(), 0.f);
			round->weighted.assign(CharactersList.size(), 0);
			round->names.resize(CharactersList.size());
			for(std::size_t i = 0; i < CharactersList.size(); ++i)
			{
				if(const auto weight = CharacterChance.find(CharactersList[i]); weight != CharacterChance.end())
				{
					round->weights[i] = weight->second;
					round->weighted[i] = 1;
				}
				round->names[i] = NameOf(CharactersList[i]);
			}
			round->weightsKnown = true;
		}
		for(int attempt = 0; attempt < PickAttempts; ++attempt)
		{
			// Places are drawn evenly, so a character listed twice comes up twice as often as one
			// listed once.
			const int place = platform::Random::Range(0, size);
			const int id = CharactersList[place];
			bool weighted = false;
			float weight = 0.f;
			if(round)
			{
				weighted = round->weighted[place] != 0;
				weight = round->weights[place];
			}
			else if(const auto found = CharacterChance.find(id); found != CharacterChance.end())
			{
				weighted = true;
				weight = found->second;
			}
			if(weighted && IsCharacterPass(weight, threshold, id))
			{
				if(round)
					Log::Line(round->names[static_cast<std::size_t>(place)]);
				else
					Log::Line(NameOf(id));
				return id;
			}
		}
	}
	Log::Line("BC8: Net podhodiashego personaga!!");
	// The fallback is the second character; a roster too short for it falls back to what it has.
	if(size >= 2)
		return CharactersList[1];
	return size == 1 ? CharactersList[0] : -1;
}

// --- Adding and removing ---

void CharacterUnlock::Massage(const std::string& text1, const std::string& text2) const
{
	// The message queue is optional; without one the roster still changes, only silently.
	if(massages)
		massages->Massage(text1, text2, characterAddSprite);
}

void CharacterUnlock::OpenInGallery(const std::string& name) const
{
	if(openCharacter)
		openCharacter(name);
}

void CharacterUnlock::UpdateResearch() const
{
	if(updateResearchSystem)
		updateResearchSystem();
}

void CharacterUnlock::SpawnAddCardAnimation() const
{
	if(addCardAnim.empty())
		return;
	platform::Scene& scene = platform::SceneManager::ActiveScene();
	platform::GameObject* copy = scene.Instantiate(addCardAnim, scene.Find("Card_Space"));
	if(!copy)
		return;
	// Without a spawn object the copy stays where Instantiate placed it.
	if(spawnObject)
		copy->SetPosition(spawnObject->Position());
	copy->SetLocalScale(platform::Vec3::One());
}

void CharacterUnlock::AddCharacter(const std::string& Character)
{
	EnsureTables();
	const auto found = CharacterID.find(Character);
	if(found == CharacterID.end())
	{
		Log::Line("AddCharacter: no character named \"" + Character + "\"");
		return;
	}
	// The roster changes before the message, gallery and research callbacks run, so UpdateResearch
	// already sees the new character, in memory and in the save.
	CharactersList.push_back(found->second);
	Massage(DisplayName(Character), Languages::Text("CardsAdded", "Cards added"));
	if(addCardsObject)
		addCardsObject->SetActive(true);
	OpenInGallery(Character);
	SaveCharacters();
	UpdateResearch();
}

void CharacterUnlock::AddCharacter(int id)
{
	// Checked here as well as in AddCharacterByID, so that a refused id does not set off a
	// research update.
	if(!KnownId(id))
	{
		Log::Line("AddCharacter: no character with id " + std::to_string(id));
		return;
	}
	AddCharacterByID(id);
	UpdateResearch();
}

void CharacterUnlock::AddCharacterByID(int Character)
{
	if(!KnownId(Character))
	{
		Log::Line("AddCharacterByID: no character with id " + std::to_string(Character));
		return;
	}
	const std::string name = NameOf(Character);
	CharactersList.push_back(Character);
	Massage(DisplayName(name), Languages::Text("CardsAdded", "Cards added"));
	SpawnAddCardAnimation();
	OpenInGallery(name);
	SaveCharacters();
}

// For additions the player is not told of: no message and no card animation, but the gallery, the
// save and the research still follow.
void CharacterUnlock::AddCharacterByIDNoMassage(int Character)
{
	if(!KnownId(Character))
	{
		Log::Line("AddCharacterByIDNoMassage: no character with id " + std::to_string(Character));
		return;
	}
	CharactersList.push_back(Character);
	OpenInGallery(NameOf(Character));
	SaveCharacters();
	UpdateResearch();
}

void CharacterUnlock::DeleteCharacter(const std::string& character)
{
	EnsureTables();
	const auto found = CharacterID.find(character);
	if(found == CharacterID.end())
	{
		Log::Line("DeleteCharacter: no character named \"" + character + "\"");
		return;
	}
	// The character leaves the roster entirely, however many times it was listed; its relation is
	// kept.
	RemoveAll(CharactersList, found->second);
	SaveCharactersStatic();
}

// Draws with repetition until an id's presence on the roster matches onRoster, and gives 0 when
// the list is empty or no draw fits. The limit ends the search when no id can fit, for example
// when all of them are already in play and one off the roster is wanted.
int CharacterUnlock::DrawOrvan(bool onRoster) const
{
	if(OrvanCanBeAdded.empty())
		return 0;
	const int size = static_cast<int>(OrvanCanBeAdded.size());
	for(int draw = 0; draw < OrvanDraws; ++draw)
	{
		const int id = OrvanCanBeAdded[platform::Random::Range(0, size)];
		if(IsInPlay(id) == onRoster)
			return id;
	}
	return 0;
}

void CharacterUnlock::AddRandomOrvan()
{
	EnsureTables();
	const int id = DrawOrvan(false);
	if(!KnownId(id))
		return;
	const std::string name = NameOf(id);
	if(CharacterCards::TranslatedName(name, "Russian"))
		Massage(DisplayName(name), Languages::Text("CardsAdded", "Cards added"));
	else
		Massage(name, "Error");
	AddCharacterByID(id);
}

void CharacterUnlock::RemoveRandomOrvan()
{
	EnsureTables();
	const int id = DrawOrvan(true);
	// A 0 from DrawOrvan, meaning nobody was found, ends the call here as long as the table has no
	// character 0.
	if(!KnownId(id))
		return;
	Massage(DisplayName(NameOf(id)), Languages::Text("CardsRemoved", "Cards removed"));
	RemoveAll(CharactersList, id);
	SaveCharacters();
}

// The same test as IsInPlay, with a log line for each call.
bool CharacterUnlock::IsCharacter(int id)
{
	const bool has = IsInPlay(id);
	Log::Line("Character: " + std::to_string(id) + " " + (has ? "True" : "False"));
	return has;
}

// Reads only the roster, so it needs no tables and gives false before a roster is loaded.
bool CharacterUnlock::IsInPlay(int id)
{
	return std::find(CharactersList.begin(), CharactersList.end(), id) != CharactersList.end();
}

// A name the tables do not hold counts as not in play.
bool CharacterUnlock::IsInPlay(const std::string& name)
{
	EnsureTables();
	const auto found = CharacterID.find(name);
	return found != CharacterID.end() && IsInPlay(found->second);
}

// --- Relations ---

void CharacterUnlock::ChangeRelations(const std::string& characterName, float value)
{
	EnsureTables();
	const auto found = CharacterID.find(characterName);
	// The id is the index into CharactersRelation, so one past its end is refused like an unknown
	// name.
	if(found == CharacterID.end() || found->second >= static_cast<int>(CharactersRelation.size()))
	{
		Log::Line("ChangeRelations: no character named \"" + characterName + "\"");
		return;
	}
	CharactersRelation[found->second] += value;
	SaveRelations();
}

// Writes the whole array, so values changed in memory by RelationsAfterDeath are stored by the
// next call as well.
void CharacterUnlock::SaveRelations()
{
	for(std::size_t i = 0; i < CharactersRelation.size(); ++i)
		Prefs::SetFloat(Keys::Relation + std::to_string(i), CharactersRelation[i]);
}

void CharacterUnlock::LoadRelations()
{
	// The tables give CharactersRelation its size; while it is empty the loop below would restore
	// nothing.
	EnsureTables();
	for(std::size_t i = 0; i < CharactersRelation.size(); ++i)
		CharactersRelation[i] = Prefs::GetFloat(Keys::Relation + std::to_string(i));
}

// Moves each relation a fifth of the way to zero, whatever its sign: 10 becomes 8, then 6.4, and
// -10 becomes -8. Only memory changes here; SaveRelations writes the result.
void CharacterUnlock::RelationsAfterDeath()
{
	for(float& relation : CharactersRelation)
		relation *= RelationDecay;
}

void CharacterUnlock::ResetForTests()
{
	CharacterName.clear();
	CharacterID.clear();
	CharacterChance.clear();
	CharactersList.clear();
	// Cleared here because BuildTables keeps old relations, which would otherwise pass from one
	// test to the next.
	CharactersRelation.clear();
	characterUnlock = nullptr;
	_tablesBuilt = false;
	_defaultRoster.clear();
	_contentOrvans.clear();
	// Drops the remembered serial and the kept lists together, so nothing from an earlier round
	// can be read.
	_round = {};
	_scratchCards.clear();
}

const platform::SaveKeyTable& CharacterUnlock::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"CharacterUnlock",
		{{Keys::Amount, Type::Int, "characters in play"},
			{std::string(Keys::Character) + "{n}", Type::Int, "the nth character in play"},
			{std::string(Keys::Relation) + "{n}", Type::Float, "the relation of character n to the director"}}};
	return table;
}
