#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
class GameObject;
}

// One-time hint overlays of a scene. Each guide shows until it has been completed once ("Guide" +
// guideId = 1) and is destroyed on every check after that. Callers address guides by position.
class GuidSystem : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// "Guide" + a guide id: 1 once that guide has been completed.
		static constexpr const char* Done = "Guide";
	};
	static const platform::SaveKeyTable& SaveKeys();

	struct GuideItem
	{
		// Key of the completion flag.
		int guideId = 0;
		// The overlay; null once destroyed.
		platform::GameObject* guideObj = nullptr;

		// Destroys the overlay of a completed guide, shows it otherwise.
		void CheckGuide();
		// Marks the guide completed and destroys the overlay.
		void EndGuide();
		void ShowGuide();
		void DestroyObj();
		// The overlay's text is fixed in the scene.
		void SetUpText() {}

		bool IsCompleted() const;
	};

	std::vector<GuideItem> guides;

	// By position in guides; an unknown position is logged and ignored.
	void CheckGuide(int id);
	void EndGuide(int id);

	// The completion flag of a guide id.
	static std::string FlagKey(int guideId);
};
