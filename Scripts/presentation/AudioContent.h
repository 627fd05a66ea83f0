#pragma once

#include <string>
#include <vector>

#include "presentation/VoicesSystem.h"

class AmbientController;

namespace platform {
class Scene;
}

// The clips of content/audio/ that the scenes give to the audio components, by content name.
namespace AudioContent {

// Ambient tracks by id, as "StartMusic" names them: 0 the facility (the game's default), 1 the space
// view, 2 ventilation, 3 machinery, 4 a tense pad, 5 the book's theme, 6 the intro's theme.
const std::vector<std::string>& AmbientTracks();
inline constexpr int FacilityTrack = 0;
inline constexpr int VentilationTrack = 2;
inline constexpr int MachineryTrack = 3;
inline constexpr int MenuTrack = 5;
inline constexpr int IntroTrack = 6;
const std::vector<std::string>& Swipes();
const std::vector<std::string>& Whispers();
// Music tracks of the cutscenes by id: 0 the tense pad, 1 machinery, 2 the void, 3 the facility,
// 4 the intro's theme, 5 the book's theme.
const std::vector<std::string>& MusicTracks();
inline constexpr int IntroMusic = 4;
const std::vector<std::string>& NullVoices();

// The kind of voice of a character picture ("portraits/Gen_Security" -> "guard"); "" for none.
std::string VoiceKindOf(const std::string& portrait);
// The murmur clips of a kind ("voice/guard1" ...).
std::vector<std::string> VoicesOfKind(const std::string& kind);
// One entry per picture that has a kind of voice.
std::vector<VoicesSystem::CharacterSoundsItem> CharacterSounds(const std::vector<std::string>& portraits);

// Every clip named above, for checking that content/audio/ holds them.
std::vector<std::string> AllClips();

// Gives a scene's ambient controller its tracks and swipes.
void SetUp(AmbientController& ambient);
// The scene's "Audio" object: its looping track from the start (one of AmbientTracks), changed by
// "StartMusic", and the player's sound switch over the scene's sources.
AmbientController* AddSceneAudio(platform::Scene& scene, int track);

}  // namespace AudioContent
