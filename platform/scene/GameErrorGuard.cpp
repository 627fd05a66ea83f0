#include "platform/scene/GameErrorGuard.h"

#include "platform/log/GameError.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"

namespace platform {

std::string GameErrorGuard::_playerMessage = "Something went wrong. The turn was undone.";
std::vector<std::string> GameErrorGuard::_pending;
std::string GameErrorGuard::_lastError;
int GameErrorGuard::_errorCount = 0;

bool GameErrorGuard::Run(const std::function<void()>& call)
{
	try
	{
		call();
		return true;
	}
	catch(const GameError& error)
	{
		Recover(error);
		return false;
	}
}

void GameErrorGuard::Recover(const GameError& error)
{
	++_errorCount;
	_lastError = error.what();
	Log::Line(error.what());
	// The error's report is on disk at once, whatever happens next.
	Log::Flush();
	// The store is the truth between scenes: drop the half-done frame and rebuild the scene from it.
	Prefs::Rollback();
	const std::string scene = SceneManager::ActiveScene().Name();
	if(!scene.empty() && SceneManager::LoadScene(scene))
	{
		try
		{
			SceneManager::ProcessPendingLoad();
		}
		catch(const GameError& again)
		{
			// A scene that fails while it is built would fail again on every reload; stop here.
			Log::Line(std::string("Reloading the scene failed too: ") + again.what());
			Prefs::Rollback();
		}
	}
	_pending.push_back(_playerMessage);
}

std::vector<std::string> GameErrorGuard::TakeMessages()
{
	std::vector<std::string> messages;
	messages.swap(_pending);
	return messages;
}

void GameErrorGuard::Reset()
{
	_pending.clear();
	_lastError.clear();
	_errorCount = 0;
}

}  // namespace platform
