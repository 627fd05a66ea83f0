#pragma once

#include <string>
#include <vector>

#include "presentation/VoicesSystem.h"

class AmbientController;

// The clips of content/audio/ that the scenes give to the audio components, by content name.
namespace AudioContent {

// Ambient tracks by id: 0 the facility (each scene's default), 1 the space view.
const std::vector<std::string>& AmbientTracks();
const std::vector<std::string>& Swipes();
const std::vector<std::string>& Whispers();
// Music tracks of the cutscenes by id.
const std::vector<std::string>& MusicTracks();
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

}  // namespace AudioContent
