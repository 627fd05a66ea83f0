#include "platform/scene/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
	// The frame in which a screen last took a key; scene keys of the same frame stand aside.
	long long keyTakenFrame = -1;
	// Screens are stacked by the order they appeared in.
	long long shownCounter = 0;

	constexpr float FrameWidth = 5.f;
	const Color FrameColor{1.f, 0.86f, 0.35f, 0.95f};

	// A button covering the whole screen is a backdrop that takes stray taps, and one that does nothing
	// only keeps taps from what lies under it: neither is a choice.
	bool IsChoice(const Button& button)
	{
		if(!button.interactable || !button.IsActiveAndEnabled() || button.onClick.ListenerCount() == 0)
			return false;
		const auto* image = button.gameObject().GetComponent<Image>();
		return !(image && image->size.x >= 700.f && image->size.y >= 1200.f);
	}

	Vec2 SizeOf(const GameObject& object)
	{
		if(const auto* image = object.GetComponent<Image>())
			return image->size;
		if(const auto* text = object.GetComponent<Text>())
			return text->size;
		return {80.f, 80.f};
	}

	Vec2 Centre(const GameObject& object)
	{
		const Vec3 position = object.Position();
		return {position.x, position.y};
	}

	// Top rows first, then left to right.
	bool ReadsBefore(const Button& a, const Button& b)
	{
		const Vec2 pa = Centre(a.gameObject());
		const Vec2 pb = Centre(b.gameObject());
		if(std::fabs(pa.y - pb.y) > 20.f)
			return pa.y > pb.y;
		return pa.x < pb.x;
	}
}

namespace {
	bool HasKeys(const KeyFocus& keys)
	{
		return keys.gameObject().ActiveInHierarchy() && keys.IsEnabled() && (!keys.onCall || keys.Called());
	}
}

bool KeyFocus::AnyShown(const Scene& scene)
{
	if(keyTakenFrame == Time::FrameCount())
		return true;
	for(const KeyFocus* each : scene.FindComponents<KeyFocus>())
		if(each->takesArrows && HasKeys(*each))
			return true;
	return false;
}

void KeyFocus::TakeKey()
{
	keyTakenFrame = Time::FrameCount();
}

namespace {
	// The screens and notes with keys now, as one walk of the scene's key focuses found them: the
	// latest shown of each kind. Kept while the scene's tree, its components and every key focus's
	// own state stay as they were, so that each shown screen's frame does not walk them all again.
	struct Ranking
	{
		const Scene* scene = nullptr;
		unsigned long long revision = 0;
		unsigned long long keysRevision = 0;
		long long latestScreen = -1;
		long long latestNote = -1;
		bool anyScreen = false;
	};
	thread_local Ranking ranking;
	// Changes whenever a key focus appears, is called, sent back, enabled or disabled.
	thread_local unsigned long long keysRevision = 1;
}

bool KeyFocus::OnTop() const
{
	const Scene& scene = GetScene();
	if(ranking.scene != &scene || ranking.revision != Scene::Revision() || ranking.keysRevision != keysRevision)
	{
		ranking = {&scene, Scene::Revision(), keysRevision};
		for(const KeyFocus* each : scene.FindComponents<KeyFocus>())
		{
			if(!HasKeys(*each))
				continue;
			long long& latest = each->takesArrows ? ranking.latestScreen : ranking.latestNote;
			latest = std::max(latest, each->_shownSince);
			ranking.anyScreen = ranking.anyScreen || each->takesArrows;
		}
	}
	// A screen outranks a note, whichever came first; among their own kind the latest shown is on top.
	if(!takesArrows)
		return !ranking.anyScreen && ranking.latestNote <= _shownSince;
	return ranking.latestScreen <= _shownSince;
}

void KeyFocus::Call()
{
	if(_called)
		return;
	_called = true;
	++keysRevision;
	// As a screen that appears: the calling key is not read again here.
	_lastFrame = -2;
	keyTakenFrame = Time::FrameCount();
}

void KeyFocus::OnEnable()
{
	++keysRevision;
}

void KeyFocus::OnDisable()
{
	++keysRevision;
	_called = false;
	_lastFrame = -2;
	_focus = nullptr;
	if(_frame)
		_frame->SetActive(false);
}

void KeyFocus::Update()
{
	if(onCall && !_called)
	{
		if(_frame)
			_frame->SetActive(false);
		return;
	}
	const long long frame = Time::FrameCount();
	const bool appeared = _lastFrame != frame - 1;
	_lastFrame = frame;
	if(appeared)
	{
		++keysRevision;
		_shownSince = ++shownCounter;
		_focus = nullptr;
	}
	const std::vector<Button*> choices = Choices();
	if(_focus && std::find(choices.begin(), choices.end(), _focus) == choices.end())
		_focus = nullptr;
	if(!_focus && !choices.empty())
	{
		if(first && std::find(choices.begin(), choices.end(), first) != choices.end())
			_focus = first;
		else
			_focus = *std::min_element(choices.begin(), choices.end(), [this](const Button* a, const Button* b) {
				// The way back is framed first only on a screen with nothing else to press.
				if((a == back) != (b == back))
					return b == back;
				return ReadsBefore(*a, *b);
			});
	}
	if(!OnTop())
	{
		if(_frame)
			_frame->SetActive(false);
		return;
	}
	Mark();
	// What opened the screen had this frame's key, or a screen over it took it (and closed itself).
	if(appeared || keyTakenFrame == frame)
		return;
	bool took = true;
	if(Input::KeyDown(Key::Escape) && back)
		back->Click();
	else if(Input::KeyDown(Key::Escape) && onCall)
	{
		++keysRevision;
		_called = false;
		if(_frame)
			_frame->SetActive(false);
	}
	else if((Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space)) && _focus)
		_focus->Click();
	else if(!takesArrows)
		took = false;
	else if(Input::KeyDown(Key::Left))
		Move(-1.f, 0.f);
	else if(Input::KeyDown(Key::Right))
		Move(1.f, 0.f);
	else if(Input::KeyDown(Key::Up))
		Move(0.f, 1.f);
	else if(Input::KeyDown(Key::Down))
		Move(0.f, -1.f);
	else if(Input::KeyDown(Key::Tab))
		Next();
	else
		took = false;
	if(took && !passesKeys)
		keyTakenFrame = frame;
}

std::vector<Button*> KeyFocus::Choices() const
{
	std::vector<Button*> choices;
	for(Button* button : gameObject().GetComponentsInChildren<Button>())
		if(IsChoice(*button))
			choices.push_back(button);
	for(Button* button : outside)
		if(button && IsChoice(*button) && std::find(choices.begin(), choices.end(), button) == choices.end())
			choices.push_back(button);
	return choices;
}

void KeyFocus::Next()
{
	std::vector<Button*> choices = Choices();
	if(choices.empty())
		return;
	std::sort(choices.begin(), choices.end(), [](const Button* a, const Button* b) { return ReadsBefore(*a, *b); });
	auto at = std::find(choices.begin(), choices.end(), _focus);
	_focus = at == choices.end() || at + 1 == choices.end() ? choices.front() : *(at + 1);
}

void KeyFocus::Move(float dx, float dy)
{
	if(!_focus)
		return;
	// A list that hides its rows beyond its window scrolls one first, so that the frame can go on.
	if(dy != 0.f && scroll)
		scroll(_focus, dy);
	const Vec2 from = Centre(_focus->gameObject());
	Button* best = nullptr;
	float bestScore = 0.f;
	for(Button* button : Choices())
	{
		if(button == _focus)
			continue;
		const Vec2 to = Centre(button->gameObject());
		const float ahead = (to.x - from.x) * dx + (to.y - from.y) * dy;
		if(ahead <= 1.f)
			continue;
		const float aside = std::fabs((to.x - from.x) * dy - (to.y - from.y) * dx);
		// Only what lies that way, not what is mostly off to a side.
		if(aside > 2.f * ahead)
			continue;
		// Straight ahead beats near but far to the side.
		const float score = ahead + 2.f * aside;
		if(!best || score < bestScore)
		{
			best = button;
			bestScore = score;
		}
	}
	if(best)
		_focus = best;
}

void KeyFocus::Mark()
{
	if(!_frame)
	{
		_frame = GetScene().CreateObject("KeyFrame", &gameObject());
		for(const char* edge : {"Top", "Bottom", "Left", "Right"})
		{
			auto* image = GetScene().CreateObject(edge, _frame)->AddComponent<Image>();
			image->color = FrameColor;
		}
	}
	if(!_focus)
	{
		_frame->SetActive(false);
		return;
	}
	_frame->SetActive(true);
	// Over the screen's own pictures.
	_frame->SetAsLastSibling();
	const GameObject& target = _focus->gameObject();
	_frame->SetPosition(target.Position());
	const Vec2 size = SizeOf(target);
	const float w = size.x * 0.5f + FrameWidth;
	const float h = size.y * 0.5f + FrameWidth;
	const auto& edges = _frame->Children();
	const Vec3 places[] = {{0.f, h, 0.f}, {0.f, -h, 0.f}, {-w, 0.f, 0.f}, {w, 0.f, 0.f}};
	const Vec2 sizes[] = {{2.f * w + FrameWidth, FrameWidth}, {2.f * w + FrameWidth, FrameWidth}, {FrameWidth, 2.f * h},
		{FrameWidth, 2.f * h}};
	for(std::size_t i = 0; i < edges.size() && i < 4; ++i)
	{
		edges[i]->SetLocalPosition(places[i]);
		edges[i]->GetComponent<Image>()->size = sizes[i];
	}
}

}  // namespace platform
