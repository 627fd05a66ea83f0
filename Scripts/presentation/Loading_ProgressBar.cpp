/*
 * Reads the saved flags once at start to pick the next scene, and then draws the main menu's load
 * on a bar. Start looks for an unfinished ending first and for an unseen intro second. Of its
 * three paths only the last calls LoadLevel and so gives Update a load to follow.
 */
#include "presentation/Loading_ProgressBar.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "presentation/SceneMap.h"
#include "presentation/StartSceneString.h"
#include "presentation/ed3controller.h"
#include "presentation/SpawnRandom.h"
#include "presentation/ed2dialogs.h"
#include "presentation/StartCutScene.h"

using platform::Prefs;

// The first flag that equals 1 wins: with the first and third both set, the result is Ending1.
std::string Loading_ProgressBar::UnfinishedEnding()
{
	if(Prefs::GetInt(SpawnRandom::Keys::Started) == 1)
		return std::string(SceneMap::Ending1);
	if(Prefs::GetInt(ed2dialogs::Keys::Status) == 1)
		return std::string(SceneMap::Ending2);
	if(Prefs::GetInt(ed3controller::Keys::Status) == 1)
		return std::string(SceneMap::Ending3);
	return {};
}

bool Loading_ProgressBar::GoesToMainMenu()
{
	// Must keep the same conditions as Start, which tests them one after the other.
	return UnfinishedEnding().empty() && Prefs::GetInt(StartCutScene::Keys::Progress) >= 2;
}

void Loading_ProgressBar::Start()
{
	const std::string ending = UnfinishedEnding();
	if(!ending.empty())
	{
		// The player chooses to go on: the panel's button loads the ending.
		if(startScene)
			startScene->sceneName = ending;
		if(toEndings)
			toEndings->SetActive(true);
		return;
	}
	if(Prefs::GetInt(StartCutScene::Keys::Progress) < 2)
	{
		platform::SceneManager::LoadScene(SceneMap::CutSceneStartIndex);
		return;
	}
	LoadLevel(std::string(SceneMap::MainMenu));
}

void Loading_ProgressBar::LoadLevel(const std::string& levelName)
{
	_load = platform::SceneManager::LoadSceneAsync(levelName);
	if(!_load)
		platform::Log::Line("Cant load scene " + levelName);
}

// A Progress of 0.45 fills half the bar, since 0.45 / 0.9 is 0.5.
void Loading_ProgressBar::Update()
{
	if(!_load || !progressBar)
		return;
	// The load reads 0.9 when it is ready to activate: that is a full bar.
	progressBar->fillAmount = std::clamp(_load->Progress() / 0.9f, 0.0f, 1.0f);
	// Dropping the finished load makes later frames return at the top.
	if(_load->IsDone())
		_load.reset();
}
