#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/CharacterContent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"
#include "world/Extentions.h"

namespace platform {
struct SaveKeyTable;
class Image;
class Slider;
}  // namespace platform

// The directors the player has had: creating one, their per-director keys, the tilt of their photo
// in the book and the graph of their tech points.
class PersonsManager : public platform::Component
{
public:
	// The keys of the directors' book; the table of them is SaveKeys(). A director's record is its key
	// + the director's number n; a graph point is Graph + n + GraphPoint + the point's number.
	struct Keys
	{
		static constexpr const char* Amount = "charactersAmount";
		static constexpr const char* Current = Extentions::CurrentCharacterKey;
		static constexpr const char* FirstName = "FirstNameID";
		static constexpr const char* LastName = "LastNameID";
		static constexpr const char* Avatar = "AvatarID";
		static constexpr const char* Status = "StatusID";
		static constexpr const char* PlayedTime = "PlayedTime";
		static constexpr const char* GraphAmount = "characterGetGraphAmount";
		static constexpr const char* Graph = "characterGetGraph";
		static constexpr const char* GraphPoint = "Number";
		static constexpr const char* GraphStart = "StartValue";
		static constexpr const char* NewChar = "NewChar";
		static constexpr const char* Council = "Council";
	};
	static const platform::SaveKeyTable& SaveKeys();
	// Point `sample` of director `person`'s graph, and where that graph starts.
	static std::string GraphKey(int person, int sample);
	static std::string GraphStartKey(int person);

	// --- Process-wide tables ---
	// Index -> name, filled from the content on first use.
	static std::map<int, std::string> FirstNames;
	static std::map<int, std::string> LastNames;
	// One photo tilt in degrees per director, in [-7, 7]; appended to, never emptied within a run.
	static std::vector<float> Rotations;
	// Set when the component starts.
	static platform::Color redColor;
	static platform::Color whiteColor;
	// The menu guide system's check of a guide by position; bound by the scene that holds the object
	// tagged "Guide" (nothing is checked while unbound).
	static std::function<void(int)> checkGuide;

	// --- Scene references ---
	std::vector<platform::Sprite> personAvatar;
	std::vector<platform::Sprite> personAvatarPhoto;
	// Avatar index -> picture for the Council portrait.
	std::vector<platform::Sprite> personCouncilSprite;
	platform::Image* CouncilSprite = nullptr;
	// Hidden while the portrait shows a director.
	platform::GameObject* deamonObject = nullptr;
	int personsAmount = 0;

	// Create the next director and make it the current one.
	static void createPerson();
	// Fill a dossier page's graph for director characterID: the bars and the two markers.
	static void SetGraphValues(int characterID, const std::vector<platform::Slider*>& sliders,
		platform::Slider* startSlider, platform::Slider* currentSlider);
	// The tilt of a director's photo, 0 when there is none; GetRotation2 counts from the last one.
	static float GetRotation(int index);
	static float GetRotation2(int index);

	// The Council portrait from the director stored under "Council".
	void CouncilStart();
	// Menu scene start: the colours, the portrait, the director count and one tilt per director.
	void Start() override;

	// Fill the name tables (done from the loaded content on first use).
	static void BuildTables(const PersonNames& names);
	static void ResetForTests();

private:
	static void EnsureTables();
	static bool _tablesBuilt;
	static int _avatarCount;
};
