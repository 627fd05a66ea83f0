#include "Tools/SaveMap.h"

#include "Tools/BalanceChecker.h"
#include "cards/PullController.h"
#include "characters/CharacterUnlock.h"
#include "localization/Languages.h"
#include "localization/LoadQuality.h"
#include "localization/SoundSetting.h"
#include "online/AdsSystem.h"
#include "online/SocialAds.h"
#include "platform/ads/Consent.h"
#include "presentation/DebugLine.h"
#include "presentation/RandomImage.h"
#include "presentation/ed3controller.h"
#include "progression/BacksPicker.h"
#include "progression/CustomizationGuideControll.h"
#include "progression/Documents.h"
#include "progression/GalleryController.h"
#include "progression/GuidSystem.h"
#include "progression/PackageShow.h"
#include "world/BackgroundEvent.h"
#include "world/DevicesSaveSystem.h"
#include "world/ShyCreatureMinigame.h"
#include "world/Storage.h"

using platform::SaveKeyTable;

namespace {

constexpr auto Int = platform::Prefs::Type::Int;
constexpr auto Float = platform::Prefs::Type::Float;

// The components whose keys are still written where they are used; each table names the keys as the
// save holds them.
const std::vector<SaveKeyTable>& Described()
{
	static const std::vector<SaveKeyTable> tables = {
		{"PullLib",
			{{"CardStatus{n}", Int, "the status of card n, set by answers and chains, asked by card conditions"},
				{"UQForGame{n}", Int, "1: card n, dealt once a game, has been dealt"},
				{"UQForPerson{n}", Int, "1: card n, dealt once a director, has been dealt to the present one"}}},
		{"Turn",
			{{"isDead", Int, "1 while the director in office is dead"},
				{"CurrentDeathID", Int, "the death on show, for a game closed on the death overlay"},
				{"DeathsBeforeAds", Int, "deaths since the last interstitial ad"},
				{"FirstDeathDialog", Int, "1 once the first death's dialog has let a director go on"},
				{"KingStarted", Int, "1 once the second director's intro card has been dealt"},
				{"SecondDialogStarted", Int, "1 once the third director's intro card has been dealt"},
				{"Scanner", Int, "1 once the fourth director's intro card (the scanner) has been dealt"},
				{"CardUsed{n}", Int, "1 once card n, dealt once only, has been dealt"}}},
		{"PersonsManager",
			{{"charactersAmount", Int, "directors hired so far"},
				{"currentCharacterID", Int, "the director in office"},
				{"FirstNameID{n}", Int, "director n's first name"},
				{"LastNameID{n}", Int, "director n's last name"},
				{"AvatarID{n}", Int, "director n's portrait"},
				{"StatusID{n}", Int, "director n's page in the book: 0 in office, else the death's status"},
				{"PlayedTimeID{n}", Int, "days director n lasted"},
				{"PlayedTime{n}", Int, "the played time of director n's answers"},
				{"characterGetGraphAmount{n}", Int, "points of director n's graph"},
				{"characterGetGraph{n}Number{n}", Float, "point n of director n's graph"},
				{"characterGetGraph{n}StartValue", Float, "where director n's graph starts"},
				{"NewChar", Int, "1 while a newly hired director has not yet been welcomed"},
				{"Council", Int, "the director sitting on the council, from 1; 0 none"},
				{"firstStart1", Int, "1 once the first director has been hired"},
				{"candyEvent", Int, "the sweets event of the director in office"}}},
		{"Parametrs", {{"p{n}", Float, "parameter n of the four (safety, influence, money, secrecy)"}}},
		{"EventsManager",
			{{"EventsAmount", Int, "background events in force"},
				{"Event{n}", Int, "the nth background event in force"},
				{"ComplexLife", Float, "the game's difficulty, grown with the answers"},
				{"ProgressScale", Float, "the story's progress"},
				{"PlayerLife", Int, "answers given over every director"},
				{"ToMoney", Int, "answers left until the next coins"},
				{"coins", Float, "the player's coins"}}},
		{"InventoryController",
			{{"Item{n}", Int, "the item in inventory slot n; 0 empty"},
				{"GORCounter", Int, "answers left of the loan's countdown"},
				{"204Counter", Int, "answers left of the object's countdown"}}},
		{"NewIcons", {{"Icon{n}", Int, "1 while the 'new' badge n shows"}}},
		{"ShopSystem",
			{{"ShopItemsAmount", Int, "offers in the shop"},
				{"ShopItem{n}", Int, "the nth offer of the shop"},
				{"shopDay", Int, "answers since the offers changed"},
				{"ShopOpened", Int, "1 once the shop has been opened"}}},
		{"BrowserLibrary",
			{{"RoomItemsAmount", Int, "room items placed"},
				{"ItemsAmount", Int, "room items owned, of every kind"},
				{"ItemAmount{n}", Int, "how many of room item n are owned"},
				{"infoItemId{n}", Int, "the room item placed at place n"},
				{"posX{n}", Float, "where the room item at place n stands, x"},
				{"posY{n}", Float, "where the room item at place n stands, y"},
				{"posZ{n}", Float, "where the room item at place n stands, z"},
				{"rotationY{n}", Float, "how the room item at place n is turned"},
				{"firstStart", Int, "1 once the room has been furnished"}}},
		{"AchievementsManager",
			{{"AchievementCount{n}", Int, "progress of achievement n"},
				{"AchieveStatus{n}", Int, "1 once achievement n has been earned"},
				{"AchieveFirstNameId{n}", Int, "the first name of the director who earned achievement n"},
				{"AchieveLastNameId{n}", Int, "the last name of the director who earned achievement n"},
				{"AchEd{n}", Int, "1 once ending n has counted for its achievement"},
				{"CharAchieveAmount{n}", Int, "achievements earned by director n"},
				{"CharacterAchieve{n}Number{n}", Int, "the nth achievement earned by director n"},
				{"characterGetAchievementsIDAmount{n}", Int, "achievements director n earned in office"},
				{"characterGetAchievementsID{n}Number{n}", Int, "the nth achievement director n earned in office"}}},
		{"ResearchSystem",
			{{"research{n}status", Int, "the state of object n's research"},
				{"research{n}progress", Float, "object n's research progress"},
				{"research{n}year", Int, "when object n's research began, year"},
				{"research{n}month", Int, "when object n's research began, month"},
				{"research{n}day", Int, "when object n's research began, day"},
				{"research{n}hour", Int, "when object n's research began, hour"},
				{"research{n}minute", Int, "when object n's research began, minute"},
				{"CoinsCollected", Float, "research funding not yet collected"},
				{"CardStatusResearch{n}", Int, "1 once research has queued card n"}}},
		{"SpyDevicesController", {{"DevicesEnabled", Int, "1 once the spy devices have been switched on"}}},
		{"SpawnRandom",
			{{"currentEd", Int, "the ending under way; 0 none"},
				{"ed1started", Int, "1 once the first ending has begun"},
				{"ed1stage", Int, "the stage of the first ending"},
				{"ed1p{n}", Float, "parameter n in the first ending"},
				{"stageCardsAmount{n}", Int, "cards of the first ending's stage n"},
				{"stage{n}item{n}", Int, "the nth card of the first ending's stage n"}}},
		{"ed2dialogs", {{"ed2status", Int, "the second ending's progress"}}},
		{"ShopGuideController", {{"AfterShopGuide", Int, "1 once the guide after the shop has shown"}}},
		{"StartCutScene", {{"StartCutScene", Int, "how far the intro cutscene has played"}}},
		{"LoadMenu", {{"StartCard", Int, "the card a new game opens with; 0 the usual one"}}},
		{"ClickToScene",
			{{"cardRotationX", Float, "the book card's turn, x"},
				{"cardRotationY", Float, "the book card's turn, y"},
				{"cardRotationZ", Float, "the book card's turn, z"}}},
		{"CardGenerator", {{"Generator-NewCardId", Int, "the id the card generator gives next"}}},
	};
	return tables;
}

}  // namespace

const std::vector<const SaveKeyTable*>& SaveMap::Tables()
{
	static const std::vector<const SaveKeyTable*> tables = [] {
		std::vector<const SaveKeyTable*> all = {&PullController::SaveKeys(), &BackgroundEvent::SaveKeys(),
			&StorageSystem::SaveKeys(), &GuidSystem::SaveKeys(), &Documents::SaveKeys(), &SocialAds::SaveKeys(),
			&ed3controller::SaveKeys(), &Minigames::ShyCreatureMinigame::SaveKeys(), &RandomImage::SaveKeys(),
			&SoundSetting::SaveKeys(), &DebugLine::SaveKeys(), &AdsSystem::SaveKeys(), &platform::Consent::SaveKeys(),
			&Languages::SaveKeys(), &LoadQuality::SaveKeys(), &DevicesSaveSystem::SaveKeys(),
			&CustomizationGuideControll::SaveKeys(), &BalanceChecker::SaveKeys(), &BacksPicker::SaveKeys(),
			&PackageShow::SaveKeys(), &GalleryController::SaveKeys(), &CharacterUnlock::SaveKeys()};
		for(const SaveKeyTable& table : Described())
			all.push_back(&table);
		return all;
	}();
	return tables;
}

std::vector<std::string> SaveMap::OwnersOf(const std::string& key)
{
	std::vector<std::string> owners;
	for(const SaveKeyTable* table : Tables())
		if(table->Claim(key))
			owners.push_back(table->owner);
	return owners;
}

std::string SaveMap::OwnerOf(const std::string& key)
{
	const std::vector<std::string> owners = OwnersOf(key);
	return owners.empty() ? std::string(Other) : owners.front();
}

std::vector<SaveMap::Group> SaveMap::ByOwner(const std::vector<std::pair<std::string, std::string>>& keys)
{
	std::vector<Group> groups;
	for(const SaveKeyTable* table : Tables())
		groups.push_back({table->owner, {}});
	groups.push_back({Other, {}});
	for(const auto& entry : keys)
	{
		std::size_t group = groups.size() - 1;
		for(std::size_t t = 0; t < Tables().size(); ++t)
			if(Tables()[t]->Claim(entry.first))
			{
				group = t;
				break;
			}
		groups[group].keys.push_back(entry);
	}
	std::vector<Group> held;
	for(Group& group : groups)
		if(!group.keys.empty())
			held.push_back(std::move(group));
	return held;
}
