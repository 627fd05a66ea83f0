#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Scene;
class Text;
}

// A band across the top of every scene that tells the player, in their language, what the game could
// not do for them: a damaged save set aside, progress that cannot be saved and why, and saving that
// works again. It watches the save itself; notices wait across scene loads until they are shown.
class NoticeBanner : public platform::Component
{
public:
	// How long one notice stays on screen.
	static constexpr float ShowSeconds = 8.0f;
	// A save fault is told once it has lasted this long: a lock held for a moment is no news.
	static constexpr float FaultSeconds = 1.0f;

	platform::GameObject* band = nullptr;
	platform::Text* label = nullptr;

	// The band, hidden, on a new root object of the scene.
	static NoticeBanner* AddTo(platform::Scene& scene);

	// The save was damaged and set aside under that file name at start.
	static void PostSaveSetAside(const std::string& fileName);
	// Every notice told so far, as shown (tests).
	static const std::vector<std::string>& Told() { return _told; }
	static void ResetStatics();

	// The words for a save problem in the selected language ("Langs" SaveReason...).
	static std::string ReasonText(const platform::Prefs::Health& health);

	void Update() override;

private:
	// A "Langs" entry and what goes into its {file}, {folder} and {reason}.
	struct Notice {
		std::string key;
		std::string file;
		platform::Prefs::Health health;
	};
	static std::string TextOf(const Notice& notice);
	void WatchSave();

	static std::deque<Notice> _waiting;
	static std::string _showing;
	static float _shownFor;
	// The save fault the player was last told of (None once told that it works again), and how long
	// the current one has lasted.
	static platform::Prefs::Problem _toldFault;
	static float _faultFor;
	static std::vector<std::string> _told;
};
