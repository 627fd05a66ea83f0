/*
 * Names the audio clips the scenes use, derives a portrait's murmur clips from its name, and fits
 * out a scene's ambient controller. The fixed lists are built on first use and returned by
 * reference, and a track's position in its list is its id.
 */
#include "presentation/AudioContent.h"

#include <array>
#include <utility>

#include "platform/scene/AudioSource.h"
#include "platform/scene/Scene.h"
#include "presentation/AmbientController.h"

namespace AudioContent {

namespace {

// Clips are numbered from 1, so "guard" gives "voice/guard1" to "voice/guard4", and content/audio/
// must hold that many for each kind.
constexpr int VoicesPerKind = 4;

// Only AllClips reads this list. A kind added to the rules of VoiceKindOf must be added here too,
// or its clips go unchecked.
const std::array<const char*, 6>& Kinds()
{
	static const std::array<const char*, 6> kinds = {"scientist", "guard", "official", "medic", "creature", "machine"};
	return kinds;
}

}  // namespace

const std::vector<std::string>& AmbientTracks()
{
	// The header's track constants index this list, so a new track belongs at the end; inserting
	// one earlier shifts the ids after it.
	static const std::vector<std::string> tracks = {"ambient/facility_hum", "ambient/void", "ambient/ventilation",
		"ambient/machinery", "ambient/tense_pad", "ambient/menu_theme", "ambient/intro_theme"};
	return tracks;
}

const std::vector<std::string>& Swipes()
{
	static const std::vector<std::string> clips = {"fx/swipe1", "fx/swipe2", "fx/swipe3"};
	return clips;
}

const std::vector<std::string>& Whispers()
{
	static const std::vector<std::string> clips = {"voice/whisper1", "voice/whisper2", "voice/whisper3"};
	return clips;
}

const std::vector<std::string>& MusicTracks()
{
	// The names also appear in AmbientTracks but in another order: "ambient/void" is 2 here and 1
	// there, so ids of the two lists can't be swapped.
	static const std::vector<std::string> tracks = {"ambient/tense_pad", "ambient/machinery", "ambient/void",
		"ambient/facility_hum", "ambient/intro_theme", "ambient/menu_theme"};
	return tracks;
}

const std::vector<std::string>& NullVoices()
{
	static const std::vector<std::string> clips = {"voice/null1", "voice/null2", "voice/null3"};
	return clips;
}

std::string VoiceKindOf(const std::string& portrait)
{
	// The first word found in the picture's name decides; the anomalies speak as creatures unless
	// they are machines.
	static const std::pair<const char*, const char*> rules[] = {
		{"Table", "machine"}, {"Mails", "machine"}, {"Orvan_079", "machine"},
		{"Medic", "medic"},
		{"Scientist", "scientist"}, {"Architect", "scientist"}, {"Assistant", "scientist"}, {"Cleaner", "scientist"},
		{"Security", "guard"}, {"Guardian", "guard"}, {"Solider", "guard"},
		{"President", "official"}, {"King", "official"}, {"Director", "official"}, {"Sanders", "official"},
		{"MisterX", "official"},
		{"Orvan_", "creature"}, {"Snake", "creature"},
	};
	// The order of the rules decides, not the place of the word in the name. "Orvan_079" must stay
	// ahead of "Orvan_", or that portrait would speak as a creature. The match is case-sensitive.
	for(const auto& [word, kind] : rules)
		if(portrait.find(word) != std::string::npos)
			return kind;
	return {};
}

std::vector<std::string> VoicesOfKind(const std::string& kind)
{
	std::vector<std::string> clips;
	for(int i = 1; i <= VoicesPerKind; ++i)
		clips.push_back("voice/" + kind + std::to_string(i));
	return clips;
}

std::vector<VoicesSystem::CharacterSoundsItem> CharacterSounds(const std::vector<std::string>& portraits)
{
	std::vector<VoicesSystem::CharacterSoundsItem> items;
	// Portraits without a kind are skipped; a portrait listed twice gets two entries.
	for(const std::string& portrait : portraits)
	{
		const std::string kind = VoiceKindOf(portrait);
		if(!kind.empty())
			items.push_back({portrait, VoicesOfKind(kind)});
	}
	return items;
}

std::vector<std::string> AllClips()
{
	// Names can repeat, since the music tracks are also ambient tracks; a caller that counts clips
	// has to allow for that.
	std::vector<std::string> clips;
	for(const auto* list : {&AmbientTracks(), &Swipes(), &Whispers(), &MusicTracks(), &NullVoices()})
		clips.insert(clips.end(), list->begin(), list->end());
	for(const char* kind : Kinds())
		for(const std::string& clip : VoicesOfKind(kind))
			clips.push_back(clip);
	for(const char* clip : {"fx/card_appear", "fx/coin", "fx/alarm", "ui/click"})
		clips.push_back(clip);
	return clips;
}

void SetUp(AmbientController& ambient)
{
	ambient.sounds = AmbientTracks();
	// front() relies on the track list not being empty.
	ambient.defaultClip = ambient.sounds.front();
	ambient.randomSwipes = Swipes();
}

AmbientController* AddSceneAudio(platform::Scene& scene, int track)
{
	platform::GameObject* object = scene.CreateObject("Audio");
	auto* ambient = object->AddComponent<AmbientController>();
	ambient->_sceneAudioSource = object->AddComponent<platform::AudioSource>();
	// SetUp writes defaultClip, so it has to run before the requested track replaces it. A track
	// out of range, such as -1, keeps the facility hum.
	SetUp(*ambient);
	if(track >= 0 && track < static_cast<int>(ambient->sounds.size()))
		ambient->defaultClip = ambient->sounds[static_cast<std::size_t>(track)];
	return ambient;
}

}  // namespace AudioContent
