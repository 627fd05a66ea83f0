#include "presentation/StartSound.h"

#include "characters/PersonsManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "presentation/CameraCutScene.h"

#if __has_include("presentation/MusicChanger.h")
#include "presentation/MusicChanger.h"
#define DIRECTOR_HAS_MUSIC_CHANGER 1
#endif

using platform::Prefs;

void StartSound::StartGame()
{
	Prefs::SetInt("StartCutScene", 1);
	if(Prefs::GetInt("charactersAmount") <= 0)
		PersonsManager::createPerson();
	platform::SceneManager::LoadScene(2);
}

#ifdef DIRECTOR_HAS_MUSIC_CHANGER
void StartSound::StopMusic()
{
	if(changer)
		changer->StopMusic();
}

void StartSound::ChangeMusic(const std::string& parametrs)
{
	if(changer)
		changer->ChangeMusic(parametrs);
}

void StartSound::ChangePitch(float pitch)
{
	if(changer)
		changer->ChangePitch(pitch);
}

void StartSound::ChangeLoudness(float loudness)
{
	if(changer)
		changer->ChangeLoudness(loudness);
}
#else
// Without the music player in this build the music calls only leave a trace.
void StartSound::StopMusic()
{
	platform::Log::Line("StartSound: no music changer for StopMusic");
}

void StartSound::ChangeMusic(const std::string& parametrs)
{
	platform::Log::Line("StartSound: no music changer for ChangeMusic " + parametrs);
}

void StartSound::ChangePitch(float)
{
	platform::Log::Line("StartSound: no music changer for ChangePitch");
}

void StartSound::ChangeLoudness(float)
{
	platform::Log::Line("StartSound: no music changer for ChangeLoudness");
}
#endif

void StartSound::Sound(int i)
{
	if(source && i >= 0 && i < static_cast<int>(clips.size()))
		source->PlayOneShot(clips[i]);
}

void StartSound::StartLookAtTarget(int id)
{
	if(!camera || id < 0 || id >= static_cast<int>(targets.size()))
		return;
	camera->LockCameraWithTarget(targets[id]);
}

void StartSound::StartLookAtPaper()
{
	if(camera)
		camera->StartLookAtPaper();
}

void StartSound::StartLookAtWall()
{
	if(camera)
		camera->StartLookAtWall();
}

void StartSound::StopLookAt()
{
	if(camera)
		camera->StopLookAt();
}
