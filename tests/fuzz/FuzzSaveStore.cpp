// The save file: the input is the whole save.db the game finds on start. Opening it must either load
// it or set it aside untouched and start afresh; in both cases the store must then save and read back
// a value, and a second start must find the file whole.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"

using platform::Prefs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	platform::Log::SetEcho(false);
	fuzz::ScratchFolder folder;
	const auto file = folder.Path() / "save.db";
	const std::string bytes(reinterpret_cast<const char*>(data), size);
	fuzz::WriteFile(file, bytes);

	const Prefs::OpenResult opened = Prefs::Open(file);
	if(!opened.ok)
		fuzz::Fail("the save file could not be used: " + opened.message);
	// A damaged save is kept exactly as it was found.
	if(opened.movedAside && fuzz::ReadFile(*opened.movedAside) != bytes)
		fuzz::Fail("the damaged save was changed on its way aside");

	// Whatever was loaded can be listed and read with every type.
	for(const auto& [key, value] : Prefs::Dump())
	{
		(void)Prefs::GetInt(key);
		(void)Prefs::GetFloat(key);
		(void)Prefs::GetString(key);
	}
	Prefs::SetInt("FuzzProbe", 7);
	Prefs::SetString("FuzzText", std::string("a\0b", 3));
	Prefs::Commit();
	Prefs::Close();

	const Prefs::OpenResult reopened = Prefs::Open(file);
	if(!reopened.ok || reopened.movedAside)
		fuzz::Fail("the store's own file did not open again: " + reopened.message);
	if(Prefs::GetInt("FuzzProbe") != 7 || Prefs::GetString("FuzzText") != std::string("a\0b", 3))
		fuzz::Fail("a committed value was lost");
	Prefs::Close();
	return 0;
}
