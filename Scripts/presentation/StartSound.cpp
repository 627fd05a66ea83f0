/*
 * Forwards intro events to the music changer, the camera and the sound source, each only when
 * linked. StartGame closes the intro by writing its progress and then loading the game.
 */
#include "presentation/StartSound.h"

#include "progression/PersonsManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "presentation/CameraCutScene.h"
#include "presentation/MusicChanger.h"
#include "presentation/StartCutScene.h"


using platform::Prefs;

void StartSound::StartGame()
{
	Prefs::SetInt(StartCutScene::Keys::Progress, 1);
	// Only an empty roster gets a new director, so a replayed intro keeps the existing ones.
	if(Prefs::GetInt(PersonsManager::Keys::Amount) <= 0)
		PersonsManager::createPerson();
	// Index 2 is SceneMap's AfterIntroIndex; the progress is written before the switch.
	platform::SceneManager::LoadScene(2);
}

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

void StartSound::Sound(int i)
{
	// An index outside the clips is ignored, so a wrong event argument plays nothing.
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
