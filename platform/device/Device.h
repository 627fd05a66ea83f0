#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// What the game asks of the device: its language, its data folder, its screen, its quality levels,
// and the system browser.
class Device {
public:
	// The two-letter code of the system language, from LANGUAGE, LC_ALL, LC_MESSAGES, then LANG
	// (the first one set and not "C"/"POSIX"); "en" when none is set.
	static std::string SystemLanguageCode();

	// The folder for the save file and the log: --data-dir, else $XDG_DATA_HOME/director, else
	// ~/.local/share/director. Created (mode 0700) on first use.
	static std::filesystem::path DataDir();
	static void SetDataDir(const std::filesystem::path& dir);

	// The content folder when --content is not given: share/director/content beside the program's
	// bin/ folder once the game is installed, else this checkout's content/.
	static std::filesystem::path ContentDir();

	// Screen size in pixels (the window's, later); 720x1280 until a window says otherwise.
	static int ScreenWidth();
	static int ScreenHeight();
	static void SetScreenSize(int width, int height);

	// Graphics quality levels 0 to 4; the renderer reads the selected one.
	static int QualityLevelCount() { return 5; }
	static int QualityLevel();
	static void SetQualityLevel(int level);

	// Open an http(s) address in the system browser, without a shell. False for any other scheme.
	static bool OpenUrl(const std::string& url);
	// Tests see the addresses instead of a browser opening them; an empty opener restores the browser.
	static void SetUrlOpener(std::function<bool(const std::string&)> opener);

private:
	static std::filesystem::path _dataDir;
	static int _width;
	static int _height;
	static int _quality;
	static std::function<bool(const std::string&)> _urlOpener;
};

}  // namespace platform
