#include "cards/PullLib.h"

#include "content/CardContent.h"
#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/StaticState.h"

using platform::Prefs;

std::vector<int> PullLib::status;
bool PullLib::_tablesBuilt = false;

namespace {
const platform::StaticState::Registration resetStatics(&PullLib::ResetForTests);
}  // namespace

namespace {
std::string Key(const char* prefix, int id)
{
	return prefix + std::to_string(id);
}
}  // namespace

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

void PullLib::RememberCard(int cardID)
{
	if(!IsCardIndex(cardID))
	{
		platform::Log::Line("RememberCard: card " + std::to_string(cardID) + " is not in the card library");
		return;
	}
	const Card& card = CardsDefault[cardID];
	if(card.UniqForGame)
		Prefs::SetInt(Key("UQForGame", cardID), 1);
	if(card.UniqForPerson)
		Prefs::SetInt(Key("UQForPerson", cardID), 1);
	// A card that is once per game and once per director at the same time keeps status 0.
	if(!(card.UniqForGame && card.UniqForPerson) && Prefs::GetInt(Key("CardStatus", cardID)) <= 0)
		Prefs::SetInt(Key("CardStatus", cardID), 1);
}

void PullLib::ChangeUniqStatus(int cardID, int uniqID)
{
	Prefs::SetInt(Key("CardStatus", cardID), uniqID);
}

void PullLib::ResetUniqChains()
{
	for(const auto& card : CardsDefault)
		if(card.UniqForPerson)
			Prefs::SetInt(Key("UQForPerson", card.CardThis.CardID), 0);
	for(const auto& chain : ChainsToReset)
		if(chain.resetAfterDeath)
			chain.SetUp();
}

void PullLib::IsUniq(int cardID)
{
	if(!IsCardIndex(cardID))
		return;
	Prefs::SetInt(Key("CardStatus", cardID), CardsDefault[cardID].UniqForGame ? 2 : 1);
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
	_tablesBuilt = false;
}
