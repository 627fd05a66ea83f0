#include "Tools/GameSession.h"

#include "content/Content.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "presentation/NoticeBanner.h"
#include "Tools/SavedRanges.h"

using namespace platform;

std::filesystem::path GameSession::SaveFile()
{
	return Device::DataDir() / "save.db";
}

SessionResult GameSession::Open(const SessionOptions& options)
{
	SessionResult result;
	if(!options.dataDir.empty())
		Device::SetDataDir(options.dataDir);
	const auto dataDir = Device::DataDir();
	if(options.logToFile)
	{
		Log::OpenFile(dataDir / "director.log");
		Log::FlushOnCrash();
	}

	if(options.seed)
		Random::Seed(*options.seed);
	Log::Line("Seed " + std::to_string(Random::CurrentSeed()));

	const std::filesystem::path contentDir = options.contentDir.empty()
		? platform::Device::ContentDir() : options.contentDir;
	// The string tables load on a worker thread while the rest of the content is read and checked.
	Localization::InitAsync(contentDir / "strings");
	ContentReport report;
	if(!Content::Load(contentDir, report))
	{
		Localization::Wait();
		result.error = "The content in " + contentDir.string() + " is not valid:\n" + report.Text();
		Log::Line(result.error);
		return result;
	}

	if(options.memoryStore)
		Prefs::UseMemory();
	else
	{
		// A save that cannot be used at all leaves the store in memory: the game is played, and the
		// notice band says on screen that nothing will be kept, where and why.
		const auto opened = Prefs::Open(SaveFile());
		result.notice = opened.message;
		if(!result.notice.empty())
			Log::Line(result.notice);
		if(opened.movedAside)
			NoticeBanner::PostSaveSetAside(opened.movedAside->filename().string());
	}
	// Pending until the first frame ends, then committed with it.
	SavedRanges::Apply();
	Localization::Wait();
	result.ok = true;
	return result;
}

void GameSession::Close()
{
	Prefs::Close();
	Log::Line("Session closed");
	Log::CloseFile();
}
