// The game. It opens the save, loads the content and the languages, and runs frames through the error
// guard: in a window when there is a display (drawing the scene, playing its sounds, feeding the
// player's input), headless with --headless or when no window can open.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>

#include "Tools/GameSession.h"
#include "Tools/TurnTrace.h"
#include "content/Content.h"
#include "localization/Languages.h"
#include "online/BonusCodesSystem.h"
#include "platform/ads/AdPackage.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SdlAudio.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/InputScript.h"
#include "platform/scene/Button.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Text.h"
#include "platform/scene/UiPointer.h"
#include "platform/time/Time.h"
#include "platform/window/DevOverlay.h"
#include "platform/window/Window.h"
#include "presentation/SceneMap.h"
#include "localization/SoundSetting.h"
#include "presentation/scenes/LoaderScene.h"
#include "presentation/scenes/Scenes.h"
#include "world/TimeControll.h"

using namespace platform;

namespace {

volatile std::sig_atomic_t quitRequested = 0;

// Taken before main runs, for the time to the first card.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

void RequestQuit(int)
{
	quitRequested = 1;
}

// "450x800" as a width and a height.
bool ParseSize(const std::string& text, WindowOptions& window)
{
	int width = 0;
	int height = 0;
	char x = 0;
	char rest = 0;
	if(std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X'))
		return false;
	if(width < 1 || height < 1 || width > 16384 || height > 16384)
		return false;
	window.width = width;
	window.height = height;
	return true;
}

// The window and its renderer; false (and the reason printed) when the game has to run headless.
bool OpenWindow(const WindowOptions& options, const std::filesystem::path& content)
{
	std::string error;
	if(!Window::Init(options, error))
	{
		std::cout << "No window (" << error << "); running headless." << std::endl;
		return false;
	}
	if(!Renderer::Init(content, error))
	{
		std::cout << "No drawing (" << error << "); running headless." << std::endl;
		Window::Shutdown();
		return false;
	}
	return true;
}

// The sound device, opened on a thread of its own: a device that does not answer keeps it waiting for
// a tenth of a second and more, which the first frames do not wait for. Until it is open the game is
// silent.
class PendingAudio {
public:
	void Open(const std::filesystem::path& content)
	{
		_opening = std::async(std::launch::async, [content] {
			Opened opened;
			opened.audio = SdlAudio::Init(content, opened.error);
			SdlAudio::EndThread();
			return opened;
		});
	}

	// The player, once the device is open; null before and when there is none (said once).
	AudioPlayer* Player()
	{
		if(_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
		{
			Opened opened = _opening.get();
			_audio = std::move(opened.audio);
			if(_audio)
				_player = std::make_unique<AudioPlayer>(*_audio);
			else
				std::cout << "No sound (" << opened.error << ")." << std::endl;
		}
		return _player.get();
	}

	void Close()
	{
		if(_opening.valid())
			_opening.wait();
		Player();
		if(_player)
			_player->Clear();
		_player.reset();
		_audio.reset();
	}

private:
	struct Opened
	{
		std::unique_ptr<SdlAudio> audio;
		std::string error;
	};
	std::future<Opened> _opening;
	std::unique_ptr<SdlAudio> _audio;
	std::unique_ptr<AudioPlayer> _player;
};

// The card table shows a card: its question is on screen with a text.
bool CardShown()
{
	const GameObject* question = SceneManager::ActiveScene().Find("CardQuestion");
	if(!question)
		return false;
	const Text* text = question->GetComponent<Text>();
	return text && text->IsActiveAndEnabled() && !text->PlainText().empty();
}

// The book of directors takes a tap: the main menu is up and its main button can be pressed.
bool MenuInteractive()
{
	const Scene& scene = SceneManager::ActiveScene();
	if(scene.Name() != "MainMenu")
		return false;
	const GameObject* object = scene.Find("MainButton");
	const Button* button = object ? object->GetComponent<Button>() : nullptr;
	return button && button->interactable && button->IsActiveAndEnabled();
}

}  // namespace

int main(int argc, char** argv)
{
	CLI::App app{"The director game"};
	std::string contentDir;
	std::string dataDir;
	std::uint64_t seed = 0;
	int frames = 0;
	bool headless = false;
	std::string screenshot;
	std::string windowSize;
	bool fullscreen = false;
	std::string scriptFile;
	bool benchFirstCard = false;
	bool benchMenu = false;
	bool noFrameCap = false;
	bool traceTurns = false;
	bool fixedStep = false;
	std::string timeServer;
	app.add_option("--content", contentDir, "Content folder")->check(CLI::ExistingDirectory);
	app.add_option("--data-dir", dataDir, "Folder of the save file and the log");
	auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator, to reproduce a run");
	app.add_option("--frames", frames, "Run this many frames and quit (0: until the window closes or the game is interrupted)")
		->check(CLI::Validator(
			[](std::string& value) -> std::string {
				// Said plainly, where the general range check would print the largest double there is.
				if(!value.empty() && value.front() == '-')
					return "a number of frames cannot be negative (0 runs until the window closes), got " + value;
				return {};
			},
			"FRAMES"));
	app.add_flag("--headless", headless, "Run without a window");
	bool dev = false;
	app.add_flag("--dev", dev, "Developer tools in the game: F12 opens the cheat menu over the card table");
	app.add_option("--screenshot", screenshot, "Save the last frame drawn as a PNG file");
	app.add_option("--window", windowSize, "Window size in pixels, WIDTHxHEIGHT (450x800)");
	app.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 toggles it)");
	app.add_option("--script", scriptFile, "Play the input steps of this file, then quit (window tests)")
		->check(CLI::ExistingFile);
	app.add_flag("--bench-first-card", benchFirstCard, "Print the time from the start to the first frame that shows a card");
	app.add_flag("--bench-menu", benchMenu,
		"Print the time from the start to the first frame of the main menu that takes a tap");
	app.add_flag("--no-frame-cap", noFrameCap, "Draw frames as fast as they go, not at most 60 a second (benchmarks)");
	app.add_flag("--trace-turns", traceTurns, "Print each turn once it is on disk and each card shown (the crash test)");
	app.add_flag("--fixed-step", fixedStep, "Run every frame as 1/60 s of game time, however long it takes (tests)");
	auto* timeServerOption = app.add_option("--time-server", timeServer,
		"Ask this daytime server for the UTC date, HOST or HOST:PORT (empty: ask none); "
		"also DIRECTOR_TIME_SERVER");
	std::string adsFill;
	app.add_option("--ads", adsFill, "How the house ads answer: fill, no-fill or fail-show (tries every path of the ads)")
		->check(CLI::IsMember({"fill", "no-fill", "fail-show"}));
	std::string bonusServer;
	std::string bonusCa;
	app.add_option("--bonus-server", bonusServer, "Base address of the bonus-code server (https://HOST:PORT/)");
	app.add_option("--bonus-ca", bonusCa, "Trust this certificate file for the bonus-code server (a test server's own)")
		->check(CLI::ExistingFile);
	CLI11_PARSE(app, argc, argv);
	platform::DevOverlay::Enable(dev);
	if(!bonusServer.empty() || !bonusCa.empty())
		BonusCodesSystem::OverrideServer(bonusServer, bonusCa);
	WindowOptions windowOptions;
	windowOptions.fullscreen = fullscreen;
	windowOptions.frameCap = !noFrameCap;
	if(!windowSize.empty() && !ParseSize(windowSize, windowOptions))
	{
		std::cerr << "--window: expected WIDTHxHEIGHT, got " << windowSize << std::endl;
		return 2;
	}

#ifdef DIRECTOR_DEBUG_BUILD
	Log::SetEcho(true);
#endif
	SessionOptions options;
	options.dataDir = dataDir;
	options.contentDir = contentDir;
	if(*seedOption)
		options.seed = seed;
	// The save and the content are read on a thread of their own while the window and its drawing context
	// open here: neither waits for the other, and the first frame comes sooner. Nothing below reads the
	// save or the content before the session is open.
	const std::filesystem::path content = contentDir.empty() ? Device::ContentDir() : std::filesystem::path(contentDir);
	// Once the save is open, the pictures of the first frames are read too, on threads of their own.
	const bool readAhead = !headless;
	std::future<SessionResult> opening = std::async(std::launch::async, [&options, &content, readAhead] {
		SessionResult session = GameSession::Open(options);
		if(session.ok && readAhead)
			Renderer::ReadAhead(content, ChooseStartPictures());
		return session;
	});
	const bool windowed = !headless && OpenWindow(windowOptions, content);
	const SessionResult session = opening.get();
	if(!session.ok)
	{
		std::cerr << session.error << std::endl;
		if(windowed)
		{
			Renderer::Shutdown();
			Window::Shutdown();
		}
		return 1;
	}
	if(!session.notice.empty())
		std::cout << session.notice << std::endl;
	// The house ads fill as the settings say, unless the command line says otherwise.
	{
		AdPackage::Fill fill = AdPackage::Fill::Fill;
		if(!AdPackage::ParseFill(adsFill.empty() ? Content::SettingString("ads/fill", "fill") : adsFill, fill))
			std::cerr << "ads/fill in settings.json: expected fill, no-fill or fail-show" << std::endl;
		AdPackage::SetFill(fill);
	}

	// The language the scenes will show: the setting, or on a first start the system language.
	Languages::GetLanguage();
	const std::string language = Languages::SelectedLanguageName() + " (" + Localization::SelectedLocale() + ")";
	Log::Line("Language: " + language);
	std::cout << "Save file: " << GameSession::SaveFile().string() << '\n'
		<< "Log: " << Log::FilePath().string() << '\n'
		<< "Content: " << (contentDir.empty() ? Device::ContentDir().string() : contentDir) << '\n'
		<< "Language: " << language << '\n';

	std::signal(SIGINT, RequestQuit);
	std::signal(SIGTERM, RequestQuit);

	PendingAudio audio;
	if(windowed)
		audio.Open(content);
	bool screenshotFailed = false;
	// Reads back the frame just drawn, once.
	auto saveScreenshot = [&] {
		if(screenshot.empty())
			return;
		std::string error;
		if(Renderer::SaveScreenshot(screenshot, error))
			std::cout << "Screenshot: " << screenshot << std::endl;
		else
		{
			std::cerr << error << std::endl;
			screenshotFailed = true;
		}
		screenshot.clear();
	};

	std::unique_ptr<InputScript> script;
	if(!scriptFile.empty())
	{
		script = std::make_unique<InputScript>();
		std::string error;
		if(!script->Load(scriptFile, error))
		{
			std::cerr << error << std::endl;
			return 2;
		}
	}
	// The script's input goes in after the window's, then the pointer reaches the UI under it.
	auto feedInput = [&script] {
		if(script)
		{
			script->Feed();
			for(const auto& line : script->TakeOutput())
				std::cout << line << std::endl;
		}
		UiPointer::Dispatch(SceneManager::ActiveScene());
	};

	// The time server of the settings, unless the command line or the environment names another.
	const char* timeServerVariable = std::getenv("DIRECTOR_TIME_SERVER");
	if(!*timeServerOption && timeServerVariable)
		timeServer = timeServerVariable;
	if(*timeServerOption || timeServerVariable)
	{
		const auto server = TimeControll::ParseServer(timeServer);
		if(!server)
		{
			std::cerr << "--time-server: expected HOST or HOST:PORT, got " << timeServer << std::endl;
			return 2;
		}
		TimeControll::OverrideServer(*server);
	}

	RegisterScenes();
	// Every start goes through the loader: it offers an unfinished ending, enters the intro on a first
	// start, or opens the book of directors.
	SceneManager::LoadScene(SceneMap::LoaderIndex);
	// Built before the first frame, so that the first frame shown is the loader's.
	SceneManager::ProcessPendingLoad();
	// Once, after the first frame that showed a card (presented, in a window).
	auto checkFirstCard = [&benchFirstCard] {
		if(!benchFirstCard || !CardShown())
			return;
		benchFirstCard = false;
		const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - processStart;
		std::cout << "first card on screen after " << static_cast<long long>(since.count() + 0.5) << " ms" << std::endl;
	};
	auto checkMenu = [&benchMenu] {
		if(!benchMenu || !MenuInteractive())
			return;
		benchMenu = false;
		const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - processStart;
		std::cout << "menu interactive after " << static_cast<long long>(since.count() + 0.5) << " ms" << std::endl;
	};
	FrameLoop loop;
	loop.onFrameEnd = [traceTurns] {
		Prefs::Commit();
		if(traceTurns)
			if(const std::string lines = TurnTrace::AfterCommit(); !lines.empty())
				std::cout << lines << std::flush;
	};
	int frame = 0;
	if(windowed)
	{
		loop.onInput = [feedInput] {
			if(!Window::NewFrame())
				quitRequested = 1;
			feedInput();
		};
		loop.onRender = [&] {
			int width = 0;
			int height = 0;
			Window::DrawableSize(width, height);
			Renderer::NewFrame(width, height);
			Renderer::Render(SceneManager::ActiveScene());
			// The developer's panels over the frame, in its screenshots too.
			platform::DevOverlay::Draw();
			if(script)
				if(const std::string shot = script->TakeScreenshot(); !shot.empty())
				{
					std::string error;
					if(Renderer::SaveScreenshot(shot, error))
						std::cout << "Screenshot: " << shot << std::endl;
					else
					{
						std::cerr << error << std::endl;
						screenshotFailed = true;
					}
				}
			if(AudioPlayer* player = audio.Player())
			{
				// The player's sound switch holds for every sound of every scene, the menus included.
				player->SetMuted(!SoundSetting::IsSoundOn());
				player->Render(SceneManager::ActiveScene());
			}
			// The last frame of a run: the one before the frame limit, or the one the player closed.
			if(quitRequested || (frames > 0 && frame + 1 == frames))
				saveScreenshot();
			// The frames before a scene change (the loader's bar among them) are shown as soon as they
			// are drawn: what follows them is the next scene, not a wait.
			Window::Render(!SceneManager::SceneChangeComing());
			checkFirstCard();
			checkMenu();
		};
	}
	else
		loop.onInput = feedInput;
	if(!windowed && !screenshot.empty())
	{
		std::cerr << "No screenshot without a window." << std::endl;
		screenshotFailed = true;
	}
	while(!quitRequested && (frames == 0 || frame < frames))
	{
		// A script's frames are a sixtieth of a second of the game each, however long the machine takes to
		// draw them: its drags, waits and answers play the same on a busy machine as on an idle one.
		GameErrorGuard::Run([&] {
			if(fixedStep || script)
				loop.RunFrame(1.0f / Time::FrameRate);
			else
				loop.Tick();
		});
		for(const auto& message : GameErrorGuard::TakeMessages())
			std::cout << message << std::endl;
		if(!windowed)
		{
			checkFirstCard();
			checkMenu();
		}
		++frame;
		if(script && (script->Finished() || script->Failed()))
			break;
		if(frames == 0 && !windowed)
			std::this_thread::sleep_for(std::chrono::milliseconds(16));
	}
	// Stopped from outside (Ctrl+C) between frames: the screenshot shows the scene as it stands.
	if(windowed && !screenshot.empty())
	{
		int width = 0;
		int height = 0;
		Window::DrawableSize(width, height);
		Renderer::NewFrame(width, height);
		Renderer::Render(SceneManager::ActiveScene());
		saveScreenshot();
	}
	Prefs::Commit();
	std::cout << "Ran " << frame << " frames." << std::endl;
	if(script && script->Failed())
	{
		std::cerr << script->Failure() << std::endl;
		screenshotFailed = true;
	}
	HttpClient::JoinAll();
	audio.Close();
	Renderer::Shutdown();
	Window::Shutdown();
	SceneManager::Reset();
	GameSession::Close();
	return screenshotFailed ? 1 : 0;
}
