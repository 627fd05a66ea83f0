/*
 * Holds the card library of a scene and the bookkeeping that the save keeps for each card.
 * SetUpContent copies the content into the component and fills the character tables, which all
 * libraries of the process share, the first time. Awake does this only for a library still empty,
 * and Start then names the cards by their pictures, so the content has to be there first. Statuses
 * and once-only flags live in Prefs under numbered keys, not in the component, and so outlast it.
 */
#include "cards/PullLib.h"

#include "content/CardContent.h"
#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/log/Log.h"
#include "platform/prefs/NumberedKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/StaticState.h"

using platform::Prefs;

std::vector<int> PullLib::status;
bool PullLib::_tablesBuilt = false;

namespace {
const platform::StaticState::Registration resetStatics(&PullLib::ResetForTests);
}  // namespace


// The component's own lists are replaced on every call, but the shared tables stay as first built.
// To take them from other content, call BuildTables directly.
void PullLib::SetUpContent(const CardContent& content)
{
	CardsDefault = content.CardsDefault;
	DeathDefault = content.DeathDefault;
	ChainsToReset = content.ChainsToReset;
	ForcedCardsID = content.ForcedCardsID;
	charsName = content.charsName;
	DeathTranslaitedText = content.DeathTranslaitedText;
	if(!_tablesBuilt)
		BuildTables(content);
}

void PullLib::BuildTables(const CardContent& content)
{
	CharactersCardsID = content.CharactersCardsID;
	CharacterLength = content.CharacterLength;
	CharacterNameTranslated = content.CharacterNameTranslated;
	_tablesBuilt = true;
}

void PullLib::Awake()
{
	if(CardsDefault.empty() && Content::IsLoaded())
		SetUpContent(Content::Get().cards);
}

void PullLib::Start()
{
	Languages::GetLanguage();
	SetCharacterNames();
}

void PullLib::SetCharacterNames()
{
	for(const auto& card : CardsDefault)
	{
		// The name goes to the entry at the card's own id, not at the loop's position, so an id
		// outside the library has to be skipped.
		const int id = card.CardThis.CardID;
		if(IsCardIndex(id))
			CardsDefault[id].characterName = GetNameBySprite(card.CardThis.CardSprite);
	}
}

std::string PullLib::GetNameBySprite(const std::string& sprite) const
{
	for(const auto& entry : charsName.charNames)
		if(entry.sprite == sprite)
			return entry.characterName;
	return {};
}

const std::string& PullLib::StatusKey(int cardID)
{
	// Being thread_local, the table of keys is not shared between threads.
	thread_local const platform::NumberedKeys keys(Keys::Status);
	return keys[cardID];
}

const std::string& PullLib::OnceForGameKey(int cardID)
{
	thread_local const platform::NumberedKeys keys(Keys::OnceForGame);
	return keys[cardID];
}

const std::string& PullLib::OnceForPersonKey(int cardID)
{
	thread_local const platform::NumberedKeys keys(Keys::OnceForPerson);
	return keys[cardID];
}

int PullLib::Status(int cardID)
{
	return Prefs::GetInt(StatusKey(cardID));
}

void PullLib::SetStatus(int cardID, int status)
{
	Prefs::SetInt(StatusKey(cardID), status);
}

// Status moves to 1 only from 0 or below: a card that an answer has set to 3 keeps 3.
void PullLib::RememberCard(int cardID)
{
	if(!IsCardIndex(cardID))
	{
		platform::Log::Line("RememberCard: card " + std::to_string(cardID) + " is not in the card library");
		return;
	}
	const Card& card = CardsDefault[cardID];
	if(card.UniqForGame)
		Prefs::SetInt(OnceForGameKey(cardID), 1);
	if(card.UniqForPerson)
		Prefs::SetInt(OnceForPersonKey(cardID), 1);
	// A card that is once per game and once per director at the same time keeps status 0.
	if(!(card.UniqForGame && card.UniqForPerson) && Status(cardID) <= 0)
		SetStatus(cardID, 1);
}

void PullLib::ChangeUniqStatus(int cardID, int uniqID)
{
	SetStatus(cardID, uniqID);
}

void PullLib::ResetUniqChains()
{
	for(const auto& card : CardsDefault)
		if(card.UniqForPerson)
			Prefs::SetInt(OnceForPersonKey(card.CardThis.CardID), 0);
	// Chains run in list order and each tests the statuses as they are by then. If one chain sets
	// card 5 to 2, a later chain asking for card 5 = 2 passes in the same run.
	for(const auto& chain : ChainsToReset)
		if(chain.resetAfterDeath)
			chain.SetUp();
}

// Writes the status without looking at the old one, unlike RememberCard: a 5 becomes 2 or 1.
void PullLib::IsUniq(int cardID)
{
	if(!IsCardIndex(cardID))
		return;
	SetStatus(cardID, CardsDefault[cardID].UniqForGame ? 2 : 1);
}

const platform::SaveKeyTable& PullLib::SaveKeys()
{
	using Type = Prefs::Type;
	static const platform::SaveKeyTable table{"PullLib",
		{{std::string(Keys::Status) + "{n}", Type::Int, "the status of card n, set by answers and chains, asked by card conditions"},
			{std::string(Keys::OnceForGame) + "{n}", Type::Int, "1: card n, dealt once a game, has been dealt"},
			{std::string(Keys::OnceForPerson) + "{n}", Type::Int,
				"1: card n, dealt once a director, has been dealt to the present one"}}};
	return table;
}

bool PullLib::IsCardHasItem(int id) const
{
	if(!IsCardIndex(id))
		return false;
	const auto& info = CardsDefault[id].CardThis;
	for(const auto* side : {&info.CardResultLeft, &info.CardResultRight})
		for(const auto& result : *side)
			if(result.itemToAdd == 1)
				return true;
	return false;
}

const std::string* PullLib::TranslatedName(const std::string& character, const std::string& language)
{
	return CharacterCards::TranslatedName(character, language);
}

// The pointer leads into DeathTranslaitedText, so do not keep it past a new SetUpContent.
const std::string* PullLib::DeathText(int deathID, const std::string& part, const std::string& language) const
{
	const auto found = DeathTranslaitedText.find({deathID, part, language});
	return found == DeathTranslaitedText.end() ? nullptr : &found->second;
}

void PullLib::ResetForTests()
{
	status.clear();
	CharactersCardsID.clear();
	CharacterLength.clear();
	CharacterNameTranslated.clear();
	// Without this the next SetUpContent would leave the cleared tables empty.
	_tablesBuilt = false;
}
