// The game. Until the window lands it runs headless: it opens the save, loads the content and the
// languages, runs frames through the error guard, and prints what it loaded and the log.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "Tools/GameSession.h"
#include "localization/Languages.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/SceneManager.h"
#include "presentation/scenes/Scenes.h"

using namespace platform;

namespace {

volatile std::sig_atomic_t quitRequested = 0;

void RequestQuit(int)
{
	quitRequested = 1;
}

}  // namespace

int main(int argc, char** argv)
{
	CLI::App app{"The director game"};
	std::string contentDir;
	std::string dataDir;
	std::uint64_t seed = 0;
	int frames = 0;
	app.add_option("--content", contentDir, "Content folder")->check(CLI::ExistingDirectory);
	app.add_option("--data-dir", dataDir, "Folder of the save file and the log");
	auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator, to reproduce a run");
	app.add_option("--frames", frames, "Run this many frames headless and quit (0: until interrupted)")
		->check(CLI::NonNegativeNumber);
	CLI11_PARSE(app, argc, argv);

#ifdef DIRECTOR_DEBUG_BUILD
	Log::SetEcho(true);
#endif
	SessionOptions options;
	options.dataDir = dataDir;
	options.contentDir = contentDir;
	if(*seedOption)
		options.seed = seed;
	const SessionResult session = GameSession::Open(options);
	if(!session.ok)
	{
		std::cerr << session.error << std::endl;
		return 1;
	}
	if(!session.notice.empty())
		std::cout << session.notice << std::endl;

	std::cout << "Save file: " << GameSession::SaveFile().string() << '\n'
		<< "Log: " << Log::FilePath().string() << '\n'
		<< "Content: " << (contentDir.empty() ? std::string(DIRECTOR_CONTENT_DIR) : contentDir) << '\n'
		<< "Language: " << Localization::SelectedLocale() << '\n';

	std::signal(SIGINT, RequestQuit);
	std::signal(SIGTERM, RequestQuit);

	RegisterScenes();
	FrameLoop loop;
	loop.onFrameEnd = [] { Prefs::Commit(); };
	int frame = 0;
	while(!quitRequested && (frames == 0 || frame < frames))
	{
		GameErrorGuard::Run([&] { loop.Tick(); });
		for(const auto& message : GameErrorGuard::TakeMessages())
			std::cout << message << std::endl;
		++frame;
		if(frames == 0)
			std::this_thread::sleep_for(std::chrono::milliseconds(16));
	}
	Prefs::Commit();
	std::cout << "Ran " << frame << " frames." << std::endl;
	GameSession::Close();
	return 0;
}
