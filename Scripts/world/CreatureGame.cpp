/*
 * Weighs two clocks against each other, frame by frame, by a single distance. Step turns the
 * creature, measures the distance, moves both clocks and shows the danger through noise, images
 * and texts. Last it calls the derived game's Win or Lose, which finish through End.
 */
#include "world/CreatureGame.h"

#include <algorithm>

#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"
#include "world/MinigamesController.h"

namespace Minigames {

void CreatureGame::Reset()
{
	_timeToDieMax = 10.f;
	_timeToWin = 13.f;
	_timeToDie = 10.f;
	_watchedTime = 0.f;
	_goodTime = GoodTime();
}

void CreatureGame::Start()
{
	if(_camera)
		_camera->SetRotation(platform::Quat::Identity());
}

void CreatureGame::Update()
{
	Step(platform::Time::DeltaTime());
}

void CreatureGame::OnDisable()
{
	if(_backNoise)
		_backNoise->Stop();
}

void CreatureGame::Step(float dt)
{
	platform::GameObject& self = gameObject();
	if(_playerCamera && Turns())
	{
		const platform::Vec3 towards = _playerCamera->Position() - self.Position();
		// At the same place there is no direction to look in, so the rotation stays.
		if(towards.Length() > 1e-5f)
			self.SetRotation(platform::Quat::Slerp(self.Rotation(), platform::Quat::LookRotation(towards),
				std::min(1.f, _speed * dt)));
	}

	// If either point is missing, the last distance stands.
	if(_playerEndPoint && _gameEndPoint)
		_distance = platform::Vec3::Distance(_playerEndPoint->Position(), _gameEndPoint->Position());
	if(_distance > Threshold())
	{
		_watchedTime += dt;
		_timeToDie = std::min(_timeToDie + dt, _timeToDieMax);
		_timeToWin -= dt;
	}
	else
	{
		_timeToDie = std::max(_timeToDie - dt, 0.f);
		// The win clock has no upper limit, so time lost here must be earned back in full.
		_timeToWin += dt;
	}

	// r is 1 without danger and 0 at its height: with 4 of 10 seconds left the noise plays at 0.4,
	// the images have opacity 0.6 and the texts 0.4.
	const float r = _timeToDieMax > 0.f ? _timeToDie / _timeToDieMax : 0.f;
	if(_backNoise)
		_backNoise->volume = r;
	for(platform::Image* image : _progressImage)
		if(image)
			image->color = platform::Color(1.f, 1.f, 1.f, 1.f - r);
	for(platform::Text* text : _progressText)
		if(text)
		{
			text->text = textToShow;
			text->color = platform::Color(1.f, 1.f, 1.f, 0.8f - r);
		}

	// Both may come in one frame; the second finds the game over and does nothing.
	if(_timeToWin <= 0.f)
		Win();
	if(_timeToDie <= 0.1f)
		Lose();
}

void CreatureGame::End(int endType, int cardId)
{
	if(_minigamesController)
		_minigamesController->EndMiniGame(endType, cardId);
}

}  // namespace Minigames
