/*
 * Clears the story progress in the save file after showing what that would change. The reset is
 * run first on the open store, and comparing a dump from before with one from after gives the list
 * to show. Each path after the reset ends with either Commit or Rollback and then Close, so a
 * refusal leaves the save as it was.
 */
#include "ResetCommand.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"
#include "presentation/ResetProgress.h"

using platform::Prefs;

namespace {

bool IsZero(const std::string& text)
{
	return text == "0" || text == "0.0" || text == "-0";
}

}  // namespace

int ResetSaveProgress(bool assumeYes)
{
	const auto file = platform::Device::DataDir() / "save.db";
	if(!std::filesystem::exists(file))
	{
		std::cerr << "No save file at " << file.string() << std::endl;
		return 1;
	}
	const auto opened = Prefs::Open(file);
	if(!opened.message.empty())
		std::cerr << opened.message << std::endl;
	if(!opened.ok)
		return 1;

	// Has to be taken before ResetAll, which changes the values in the open store.
	const auto before = Prefs::Dump();
	ResetProgress::ResetAll();
	std::map<std::string, std::string> after;
	for(const auto& [key, value] : Prefs::Dump())
		after[key] = value;
	// What the reset changes: keys that held something else than zero. Keys it writes that were
	// absent read as zero before and after, so they are no change to the player.
	std::vector<std::pair<std::string, std::string>> cleared;
	// A key that is gone after the reset reads as an empty text here. So a key that held 5 is
	// listed whether it now holds 0 or no longer exists.
	for(const auto& [key, value] : before)
		if(!IsZero(value) && after[key] != value)
			cleared.emplace_back(key, value);

	if(cleared.empty())
	{
		Prefs::Rollback();
		Prefs::Close();
		std::cout << "The story of " << file.string() << " is already at its beginning; nothing to clear."
			<< std::endl;
		return 0;
	}

	std::cout << "Resetting the story of " << file.string() << " clears " << cleared.size()
		<< (cleared.size() == 1 ? " key" : " keys") << ":\n";
	for(const auto& [key, value] : cleared)
		std::cout << "  " << key << " = " << value << '\n';
	std::cout << "Coins, room items and their layout, the shop, packs, crates, achievements, the gallery,"
		" documents and card backs are kept." << std::endl;
	if(!assumeYes)
	{
		std::cout << "Clear them? [y/N] " << std::flush;
		std::string answer;
		// At end of input the answer stays empty, which counts as no.
		std::getline(std::cin, answer);
		if(answer != "y" && answer != "Y" && answer != "yes" && answer != "Yes")
		{
			Prefs::Rollback();
			Prefs::Close();
			std::cout << "Nothing was changed." << std::endl;
			return 1;
		}
	}

	Prefs::Commit();
	// Fetched before Close, whose result tells only whether it worked.
	const std::string failure = Prefs::SaveHealth().detail;
	if(!Prefs::Close())
	{
		std::cerr << "Could not write " << file.string() << ": " << failure << std::endl;
		return 1;
	}
	std::cout << "Cleared " << cleared.size() << (cleared.size() == 1 ? " key" : " keys")
		<< "; the next game starts the story again." << std::endl;
	return 0;
}
