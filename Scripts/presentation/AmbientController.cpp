#include "presentation/AmbientController.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "localization/SoundSetting.h"

void AmbientController::Start()
{
	if(!_sceneAudioSource)
		_sceneAudioSource = GetComponent<platform::AudioSource>();
	if(!_sceneAudioSource)
		return;
	_sceneAudioSource->loop = true;
	if(defaultClip.empty())
		return;
	SourceSetClip(defaultClip);
	for(int i = 0; i < static_cast<int>(sounds.size()); ++i)
		if(sounds[i] == defaultClip)
		{
			_currentClip = i;
			break;
		}
}

void AmbientController::SetClip(int id)
{
	// A command may name a track the scene does not have; the music then stays as it is.
	if(id < 0 || id >= static_cast<int>(sounds.size()))
	{
		platform::Log::Line("AmbientController: no ambient track " + std::to_string(id));
		return;
	}
	if(!_sceneAudioSource)
		return;
	if(_sceneAudioSource->clip == sounds[id])
	{
		// Asked back for the track still fading out (a space view left within the second): it stays,
		// at full volume, rather than the track it was leaving for.
		if(_fading)
		{
			_fading = false;
			_currentClip = id;
			_sceneAudioSource->volume = 1.0f;
		}
		return;
	}
	if(_fading && _fadeTo == sounds[id])
		return;
	_currentClip = id;
	_fadeTo = sounds[id];
	_fading = true;
	_sceneAudioSource->volume = 1.0f;
}

void AmbientController::SetClipById(int id)
{
	if(auto* object = platform::SceneManager::ActiveScene().Find("Audio"))
		if(auto* ambient = object->GetComponent<AmbientController>())
			ambient->SetClip(id);
}

void AmbientController::SourceSetClip(const std::string& clip)
{
	if(!_sceneAudioSource)
		return;
	_sceneAudioSource->clip = clip;
	_sceneAudioSource->volume = 1.0f;
	_sceneAudioSource->Play();
}

void AmbientController::PlayRandomSwipe()
{
	if(!_sceneAudioSource || randomSwipes.empty())
		return;
	const int i = platform::Random::Range(0, static_cast<int>(randomSwipes.size()));
	_sceneAudioSource->PlayOneShot(randomSwipes[i], SwipeVolumeScale);
}

void AmbientController::Update()
{
	// The "Audio" object lives in every scene that has sound, so it keeps the player's sound
	// setting on all of the scene's sources.
	SoundSetting::Apply(GetScene());
	if(!_fading || !_sceneAudioSource)
		return;
	// A linear fade over one second of game time; the new track comes in at full volume.
	_sceneAudioSource->volume -= platform::Time::DeltaTime();
	if(_sceneAudioSource->volume > 0.0f)
		return;
	_fading = false;
	SourceSetClip(_fadeTo);
}
