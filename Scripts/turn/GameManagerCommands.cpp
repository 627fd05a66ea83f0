// The named result commands of a card result and the card commands of the inventory's items.

#include <functional>
#include <string>
#include <unordered_map>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "online/AdsSystem.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "progression/AchievementsManager.h"
#include "progression/BacksPicker.h"
#include "progression/BrowserLibrary.h"
#include "progression/Documents.h"
#include "progression/GuidSystem.h"
#include "turn/EndingStarter.h"
#include "turn/GameManager.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"
#include "notify/NewIcons.h"
#include "world/SpyDevicesController.h"
#include "progression/ShopSystem.h"
#include "progression/PersonsManager.h"
#include "platform/prefs/SaveKeys.h"

using platform::Log;
using platform::Prefs;

namespace {
// No trace code.
constexpr int NoCode = 0;
// Recorded for a name the table lacks, so a failed lookup stands apart in the trace from the
// positive codes of known commands.
constexpr int UnknownCode = -1;

// One entry of the command table. A code left at NoCode keeps the command out of the trace
// history, so the codes recorded before it stay in place.
struct Command
{
	int code = NoCode;
	std::function<void(GameManager&, int)> run;
};

std::string Str(int value)
{
	return std::to_string(value);
}

// The table is built on the first call and shared by DoEvent and IsCommandName, so a name counts
// as a command exactly when it can be run. The lambdas capture nothing and take the manager as a
// parameter, so one static table serves whichever GameManager is live. Those that go through a
// component pointer test it first and do nothing when it is not wired.
const std::unordered_map<std::string, Command>& Commands()
{
	static const std::unordered_map<std::string, Command> commands = {
		{"Achieve", {1, [](GameManager& m, int a) { if(m.achievements) m.achievements->CompleteAchievement(a); }}},
		{"AddDocument", {2, [](GameManager& m, int a) { if(m.documents) m.documents->AddDocument(a); }}},
		{"AddStoryItem", {3, [](GameManager& m, int a) { if(m.inventory) m.inventory->AddStoryItem(a); }}},
		{"AddCharacter", {4, [](GameManager& m, int a) { if(m.characters) m.characters->AddCharacter(a); }}},
		{"AddRandomOrvan", {5, [](GameManager& m, int) { if(m.characters) m.characters->AddRandomOrvan(); }}},
		{"RemoveRandomOrvan", {6, [](GameManager& m, int) { if(m.characters) m.characters->RemoveRandomOrvan(); }}},
		{"RemoveStoryItem", {7, [](GameManager& m, int) { if(m.inventory) m.inventory->RemoveStoryItem(); }}},
		{"AddAchievementCount", {8, [](GameManager&, int a) { Extentions::AddValueToPlayerPref(AchievementsManager::CountKey(a)); }}},
		{"ShowAds", {9, [](GameManager& m, int) { if(m.adsObj) m.adsObj->SetActive(true); }}},
		{"AddRandomItem", {10, [](GameManager& m, int) { if(m.inventory) m.inventory->AddRandomItem(); }}},
		{"RemoveRandomItem", {11, [](GameManager& m, int) { if(m.inventory) m.inventory->NoRandomItemToRemove(); }}},
		{"CheckGuide", {12, [](GameManager& m, int a) { if(m.guide) m.guide->CheckGuide(a); }}},
		{"AddCoins", {NoCode, [](GameManager& m, int a) { if(m.events) m.events->AddCoins(a); }}},
		{"AddCoinsBase", {NoCode, [](GameManager& m, int)
			{
				// The first base payment also opens the shop and marks its icon; later ones find
				// the flag set and leave the mark alone. This happens even when no events
				// component is wired.
				if(Prefs::GetInt(ShopSystem::Keys::Opened) == 0)
				{
					Prefs::SetInt(ShopSystem::Keys::Opened, 1);
					Prefs::SetInt(NewIcons::MarkKey(NewIcons::Shop), 1);
				}
				// The command's own argument is unused: the events component gets the number saved
				// under the current character's days key.
				if(m.events)
					m.events->AddCoinsBase(Prefs::GetInt(EventsManager::DaysKey(Extentions::CurrentCharacterId())));
			}}},
		{"OpenCardBack", {NoCode, [](GameManager&, int a)
			{
				// Written only while the key reads 0, so winning the same back again leaves the
				// stored value as it is.
				const std::string key = BacksPicker::Keys::WonKey(a);
				if(Prefs::GetInt(key) == 0)
					Prefs::SetInt(key, 1);
			}}},
		{"SetRoomItemTo0", {NoCode, [](GameManager&, int a) { Prefs::SetInt(BrowserLibrary::AmountKey(a), 0); }}},
		{"AddRoomItem", {NoCode, [](GameManager& m, int a) {
			// The count and the icon mark are saved before the inventory is asked to show the
			// piece, so both are kept even with no inventory wired.
			Extentions::AddValueToPlayerPref(BrowserLibrary::AmountKey(a));
			Prefs::SetInt(NewIcons::MarkKey(NewIcons::RoomItems), 1);
			// The new piece shows itself: its icon and where it goes.
			if(m.inventory)
				m.inventory->ShowRoomItemInformation(a);
		}}},
		{"RemoveRoomItem", {NoCode, [](GameManager& m, int a) { if(m.roomItems) m.roomItems->RemoveRoomItemById(a); }}},
		{"RemoveDocument", {NoCode, [](GameManager& m, int a) { if(m.documents) m.documents->RemoveDocument(a); }}},
		{"ResetAchievementCount", {NoCode, [](GameManager&, int a) { Prefs::SetInt(AchievementsManager::CountKey(a), 0); }}},
		{"StartMusic", {NoCode, [](GameManager& m, int a) { if(m.startMusic) m.startMusic(a); }}},
		{"EnableDevices", {NoCode, [](GameManager& m, int)
			{
				Prefs::SetInt(SpyDevicesController::Keys::Enabled, 1);
				if(m._scannerButton)
					m._scannerButton->SetActive(true);
				if(m._scannerGuide)
					m._scannerGuide->SetActive(true);
			}}},
		{"ResetChain", {NoCode, [](GameManager& m, int a)
			{
				// The library must be there before the index can be checked, since the bound is
				// the size of its table: with three chains, 0 to 2 are followed, while -1 or 3
				// ends in the log.
				if(!m.lib)
					return;
				// An index outside the table is a fault of the content: said in the log, not followed.
				if(a < 0 || a >= static_cast<int>(m.lib->ChainsToReset.size()))
				{
					Log::Line("ResetChain: no chain " + Str(a));
					return;
				}
				m.lib->ChainsToReset[a].SetUp();
			}}},
		{"StartCardId", {NoCode, [](GameManager&, int a) { Prefs::SetInt(GameManager::Keys::StartCard, a); }}},
		{"ShowToSave", {NoCode, [](GameManager&, int)
			{
				Log::Line("ShowToSave");
				GameManager::WaitForAds = true;
			}}},
		{"StartEndingGOR1", {NoCode, [](GameManager& m, int) { if(m.endingStartUp) m.endingStartUp->SetEnding(0); }}},
		{"StartEndingEternal", {NoCode, [](GameManager& m, int) { if(m.endingStartUp) m.endingStartUp->SetEnding(1); }}},
		{"StartEndingJailed", {NoCode, [](GameManager& m, int) { if(m.endingStartUp) m.endingStartUp->SetEnding(2); }}},
		{"StartEndingScene", {NoCode, [](GameManager& m, int a) { if(m.endingStartUp) m.endingStartUp->EndGame(a); }}},
		{"EndingAddBlack", {NoCode, [](GameManager& m, int) { if(m.endingStartUp) m.endingStartUp->AddBlack(); }}},
		{"StartEndingCouncil", {NoCode, [](GameManager&, int) { Prefs::SetInt(PersonsManager::Keys::Council, Extentions::CurrentCharacterId() - 1); }}},
		{"StartEndingGOR", {NoCode, [](GameManager&, int) {}}},
	};
	return commands;
}
}  // namespace

// Looks the name up without running it. The item commands of ItemEventAction, such as
// "AddNextCard", are not in this table and give false.
bool GameManager::IsCommandName(const std::string& eventName)
{
	return Commands().count(eventName) != 0;
}

// The argument is stored before the lookup, so ActionArgument shows even that of an unknown name.
// After a command without a code, such as "AddCoins", ActionArgument is new while ActionDebug
// still holds an earlier command's code.
void GameManager::DoEvent(const std::string& eventName, int eventArgument)
{
	ActionArgument = eventArgument;
	const auto& commands = Commands();
	const auto found = commands.find(eventName);
	if(found == commands.end())
	{
		RecordAction(UnknownCode);
		Log::Line("There no event with this name");
		return;
	}
	if(found->second.code != NoCode)
		RecordAction(found->second.code);
	found->second.run(*this, eventArgument);
}

// Edits the pool around the card on the table, which is the pool's first entry. A name other than
// the three below changes nothing and leaves no trace.
void GameManager::ItemEventAction(const std::string& command, int argument)
{
	// The result is dropped: the call is here to report a component that is not wired before the
	// pool is touched.
	TheTurn();
	auto& pool = PullController->Pull;
	// Position 1 is right behind the card on the table. In an empty pool begin() + 1 would lie
	// past the end, so the card goes to the front.
	const auto at1 = [&pool](int id)
	{
		pool.insert(pool.begin() + (pool.empty() ? 0 : 1), id);
	};
	if(command == "AddNextCard")
	{
		ActionArgument = argument;
		RecordAction(13);
		at1(argument);
	}
	else if(command == "ChangeCurrentCard")
	{
		ActionArgument = argument;
		RecordAction(14);
		// The new card must stand second before the first is dropped: the pool 5, 8 with argument
		// 20 becomes 5, 20, 8 and then 20, 8.
		at1(argument);
		ChangeCurrentCard();
	}
	else if(command == "ShiftCurrentCard")
	{
		ActionArgument = argument;
		RecordAction(15);
		// The current card goes in first and the argument in front of it, so the argument is next
		// and the current card returns after it: the pool 5, 8 with argument 20 becomes 5, 20, 5,
		// 8 and then 20, 5, 8.
		at1(CurrentCardID);
		at1(argument);
		ChangeCurrentCard();
	}
}

const platform::SaveKeyTable& GameManager::SaveKeys()
{
	static const platform::SaveKeyTable table{"GameManager",
		{{Keys::StartCard, platform::Prefs::Type::Int, "the card a new game opens with; 0 the usual one"}}};
	return table;
}
