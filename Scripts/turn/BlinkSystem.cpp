/*
 * Swaps a picture for a random blink frame at random intervals and then puts it back. One counter
 * drives both images: above zero it counts down to the next blink, below zero it times the frame
 * on show. The static space switch is separate: it changes scene objects, a camera layer and the
 * ambient clip, and its flag outlives the scene's component.
 */
#include "turn/BlinkSystem.h"

#include "platform/random/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/StaticState.h"

bool BlinkSystem::IsSpace = false;

namespace {
const platform::StaticState::Registration resetStatics(&BlinkSystem::ResetForTests);
}  // namespace
std::function<void(int)> BlinkSystem::SelectAmbientClip;

namespace {
// A blink shows for the ticks from -10 up to -1.
constexpr int BlinkTicks = -10;

// The list must not be empty; Blink skips items without frames before calling this.
const platform::Sprite& RandomFrame(const std::vector<platform::Sprite>& frames)
{
	return frames[platform::Random::Range(0, static_cast<int>(frames.size()))];
}
}  // namespace

void BlinkSystem::Start()
{
	_timeToBlink = platform::Random::Range(80, 300);
}

void BlinkSystem::FixedUpdate()
{
	// At 0 Blink sets -10 and the same tick raises it to -9, so the picture is put back 8 ticks
	// later. If no picture matches, the counter stays at 0 and Blink is tried again each tick.
	if(_timeToBlink == 0)
		Blink();
	if(_timeToBlink > 0)
		--_timeToBlink;
	if(_timeToBlink < -1)
		++_timeToBlink;
	if(_timeToBlink == -1)
	{
		// Skips the restore when other code has changed the picture during the blink.
		if(imageToChange && imageToChange->sprite == _currentBlinkSprite)
			imageToChange->sprite = _reference;
		if(imageToChangeInCabinet)
			imageToChangeInCabinet->sprite = _referenceCabinet;
		_timeToBlink = platform::Random::Range(100, 300);
	}
}

void BlinkSystem::Blink()
{
	if(imageToChange)
	{
		// A copy, because the loop changes the sprite it would otherwise compare against.
		const platform::Sprite shown = imageToChange->sprite;
		for(const BlinkItem& item : blinkItems)
		{
			if(item.referenceSprite != shown || item.blinkSprites.empty())
				continue;
			_currentBlinkSprite = RandomFrame(item.blinkSprites);
			_reference = item.referenceSprite;
			imageToChange->sprite = _currentBlinkSprite;
			_timeToBlink = BlinkTicks;
		}
	}
	if(imageToChangeInCabinet)
	{
		const platform::Sprite shown = imageToChangeInCabinet->sprite;
		for(const BlinkItemStand& item : blinkItemsCabinet)
		{
			if(item.referenceSprite != shown || item.blinkSprites.empty())
				continue;
			_referenceCabinet = item.referenceSprite;
			imageToChangeInCabinet->sprite = RandomFrame(item.blinkSprites);
			_timeToBlink = BlinkTicks;
		}
	}
}

void BlinkSystem::SetReference(const platform::Sprite& sprite)
{
	platform::Sprite figure;
	for(const BlinkItemStand& item : blinkItemsCabinet)
		if(item.cardReference == sprite)
		{
			figure = item.referenceSprite;
			break;
		}
	if(imageToChangeInCabinet)
		imageToChangeInCabinet->sprite = figure;
	// Also moves the restore target, so a change during a blink is not undone when it ends.
	_referenceCabinet = figure;
}

void BlinkSystem::SetSpace(bool status)
{
	// Only a repeated false is dropped; a repeated true is applied again.
	if(status == IsSpace && !status)
		return;
	if(platform::GameObject* blinks = platform::SceneManager::ActiveScene().Find("Blinks"))
		if(BlinkSystem* system = blinks->GetComponent<BlinkSystem>())
			system->ApplySpace(status);
	IsSpace = status;
	if(SelectAmbientClip)
		SelectAmbientClip(status ? 1 : 0);
}

void BlinkSystem::ApplySpace(bool status)
{
	if(spaceObject)
		spaceObject->SetActive(status);
	if(menuObject)
		menuObject->SetActive(!status);
	if(!cabinetCamera)
		return;
	// Only the Room bit is changed, so the camera keeps its other layers.
	const std::uint32_t room = platform::Layers::GetMask({"Room"});
	if(status)
		cabinetCamera->cullingMask &= ~room;
	else
		cabinetCamera->cullingMask |= room;
}

void BlinkSystem::ResetForTests()
{
	IsSpace = false;
	SelectAmbientClip = nullptr;
}
