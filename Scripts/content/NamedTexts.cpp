#include "content/NamedTexts.h"

#include "content/Content.h"
#include "platform/device/Device.h"

std::size_t TextCharacters(std::string_view utf8)
{
	std::size_t count = 0;
	for(const char c : utf8)
		if((static_cast<unsigned char>(c) & 0xC0) != 0x80)
			++count;
	return count;
}

const std::vector<std::string_view>& FixedLangsKeys()
{
	static const std::vector<std::string_view> keys = {
		// Words of many screens.
		"Back", "Close", "Next", "Prev", "Open", "Buy", "Use", "Info", "Languages", "Skip", "Continue", "Day",
		"Days",
		// The first screen, the loader, the main menu and its book, the settings.
		"GameTitle", "GameTagline", "Begin", "KeysBegin", "Loading", "ContinueEnding", "KeysBook", "BookTitle",
		"BookOpen", "BookStart", "BookArchive", "BookHire", "PersonnelFile", "PlayedTime", "PlayedStatus",
		"Settings", "Sound", "SoundOn", "SoundOff", "Quality", "DeviceLanguage", "CurrentLanguage",
		// The card table and the room.
		"ChooseObject", "CardTable", "Desk", "Documents", "Shelves", "Gallery", "Pack", "Storage", "Research",
		"Door", "FloorPlan", "DragHint", "FileClosed", "KeysCards", "KeysRoom", "KeysShop", "KeysEnding1", "KeysEnding2", "GameError", "CardsAdded", "CardsRemoved",
		"NewLevel", "NewTechLevel", "StartEvent", "EndEvent",
		// The inventory and the storage.
		"ItemAddedToInventory", "ItemAddedToStorage", "ItemRemoved", "ItemUsed", "StoryItemAdded", "StorageEmpty",
		"StorageHint", "StorySlot",
		// Research.
		"ResearchCollect", "ResearchEmpty", "ResearchFunding", "ResearchHint", "ResearchTechLevel",
		"ResearchCooling", "ResearchDone", "ResearchStart", "ResearchFundingsReady", "ResearchFundingsText",
		// The scanner, the minigames, the notes, the documents and the gallery.
		"Scanner", "ScannerGuide", "ScannerHint", "MinigameControls", "MinigameLookAway", "MinigameWatch",
		"Notes", "Remember", "NoDocuments", "ClickToClose",
		// The shop, the crates, the packs and the achievements.
		"Shop", "ToShop", "Crates", "OpenCrate", "AdCrate", "CoinBonus", "Reward2", "TapToReveal", "TearHint",
		"Achievements", "AchievementHidden", "CardBack", "NewPackage", "YouGetPackage",
		// The gallery and the room editor.
		"Characters", "Deaths", "Progress", "Furnish", "Furniture", "Catalogue", "CategoryAll", "CategoryDecor",
		"CategoryFurniture", "CategoryPlants", "CategoryWalls", "EditorTitle", "EditorMoveHint", "EditorOverviewHint",
		"EditorPickHint", "KeysEditor", "KeysEditorPiece", "LeaveEditor", "Yes", "No", "NoFurniture", "PickPiece",
		"PlacePiece", "MovePiece", "TurnPiece", "DonePiece", "CancelPiece", "RemovePiece",
		// Guides.
		"GuideBars", "GuideBook", "GuideClose", "GuideEditorDone", "GuideEditorPiece", "GuideEditorView", "GuideEvent",
		"GuideItem", "GuideRoom", "GuideShop", "GuideStorage", "GuideSwipeUp",
		// Ads, consent, bonus codes and the social links.
		"Advert", "AdRewardIn", "AdRewarded", "AdChoices", "AdsOffer", "AdsWatch", "AdsNoThanks", "ConsentTitle",
		"ConsentText", "ConsentAllow", "ConsentRefuse", "BonusCodes", "BonusCode", "BonusGet", "BonusHint",
		"EnterCode", "BonusAdsDisabled", "BonusBack", "BonusCoins", "BonusInvalid", "BonusPacks", "BonusReceived",
		"BonusServerError", "BonusTech", "BonusWait", "SocialHeader", "SocialMessage", "SocialGoTo", "SocialBonus",
		"SocialChat",
		// The save's health.
		"SaveDamaged", "SaveFailing", "SaveWorksAgain", "SaveMemoryOnly", "SaveReasonDiskFull", "SaveReasonLocked",
		"SaveReasonNoPermission", "SaveReasonNotAFile", "SaveReasonOther", "SaveReasonReadOnlyDisk",
	};
	return keys;
}

namespace {
// The house ads the ads package shows, each with its title and its text.
constexpr int HouseAds = 4;
}  // namespace

std::set<std::string> NamedLangsKeys(const GameContent& content)
{
	std::set<std::string> keys(FixedLangsKeys().begin(), FixedLangsKeys().end());
	for(int level = 0; level < platform::Device::QualityLevelCount(); ++level)
		keys.insert("Graphics" + std::to_string(level));
	for(int ad = 1; ad <= HouseAds; ++ad)
	{
		keys.insert("AdTitle" + std::to_string(ad));
		keys.insert("AdText" + std::to_string(ad));
	}
	for(std::size_t kind = 0; kind < content.economy.packs.size(); ++kind)
		keys.insert("Pack" + std::to_string(kind));
	for(const ResearchItem& item : content.research.items)
		if(!item.orvanClass.empty())
			keys.insert("OrvanClass" + item.orvanClass);
	return keys;
}

std::set<std::string> NamedObjKeys(const GameContent& content)
{
	std::set<int> roomItems;
	const auto thing = [&roomItems](int type, int id) {
		if(type == 0 && id > 0)
			roomItems.insert(id);
	};
	for(const ShopItemInfo& offer : content.economy.shopItems)
		thing(offer.type, offer.id);
	for(const CrateInfo& crate : content.economy.crates)
		for(const CrateItemInfo& item : crate.crateItems)
			thing(item.type, item.id);
	for(const PackageInfo& pack : content.economy.packs)
		for(const CrateItemInfo& item : pack.crateItems)
			thing(item.type, item.id);
	// An achievement's prize of a type above 0 is the room item of that id.
	for(const AchievementRecord& achievement : content.economy.achievements)
		for(const auto& prise : achievement.prises)
			if(prise.priseTypeId > 0)
				roomItems.insert(prise.priseTypeId);
	// A piece a card's answer gives is shown in a pop-up with its own text.
	std::set<int> givenByCards;
	const CardContent& cards = content.cards;
	for(int id = 0; id < static_cast<int>(cards.CardsDefault.size()); ++id)
	{
		if(!cards.IsAuthoredCard(id))
			continue;
		const auto& card = cards.CardsDefault[id].CardThis;
		for(const auto* side : {&card.CardResultLeft, &card.CardResultRight})
			for(const auto& result : *side)
				for(const auto& event : result.resultEvents)
					if((event.action == "AddRoomItem" || event.action == "SetRoomItemTo0" || event.action == "RemoveRoomItem")
						&& event.actionArgument > 0)
					{
						roomItems.insert(event.actionArgument);
						if(event.action == "AddRoomItem")
							givenByCards.insert(event.actionArgument);
					}
	}
	std::set<std::string> keys;
	for(int id : roomItems)
	{
		keys.insert(std::to_string(id) + "_Name");
		keys.insert(std::to_string(id) + "_Description");
	}
	for(int id : givenByCards)
		keys.insert(std::to_string(id) + "Description");
	return keys;
}
