/*
 * Fades an ending picture in over the card screen and loads the ending's scene. SetEnding() and
 * AddBlack() raise _newBlack, which gates the slow growth of opacity in Update().
 */
#include "presentation/EndingsStartUp.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"

void EndingsStartUp::Update()
{
	// Two AddBlack() calls give 0.5 and keep the gate open; a third gives 0.75 and stops the
	// growth.
	if(!(_newBlack > 0.f && _newBlack < 0.7f))
		return;
	_currentBlack += 0.0002f;
	if(_toBlackImage)
		_toBlackImage->color = platform::Color(1.f, 1.f, 1.f, _currentBlack);
}

void EndingsStartUp::SetEnding(int id)
{
	if(_toBlackImage && id >= 0 && id < static_cast<int>(endingBlackSprites.size()))
		_toBlackImage->sprite = endingBlackSprites[id];
	_newBlack += 0.001f;
}

void EndingsStartUp::AddBlack()
{
	if(!_toBlackImage)
		_toBlackImage = GetComponent<platform::Image>();
	_newBlack += 0.25f;
}

void EndingsStartUp::EndGame(int id)
{
	if(id < 0 || id >= static_cast<int>(endingSceneNumbers.size()))
	{
		platform::Log::Line("No ending scene for " + std::to_string(id));
		return;
	}
	platform::SceneManager::LoadScene(endingSceneNumbers[id]);
}
