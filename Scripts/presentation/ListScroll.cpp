/*
 * Scrolls a column of rows by pointer drag or key moves. Each path changes _offset and ends in
 * Apply(), which clamps it, places the content relative to its remembered rest position and hides
 * rows that do not fit whole. Update() applies it every frame, so changes in the content's height
 * are picked up.
 */
#include "presentation/ListScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"

void ListScroll::Update()
{
	// A drag must begin inside the window but may continue outside it.
	if(platform::Input::PointerDown() && InWindow(platform::Input::PointerPosition()))
	{
		_dragging = true;
		_lastPointerY = platform::Input::PointerPosition().y;
	}
	else if(_dragging && platform::Input::PointerHeld())
	{
		const float y = platform::Input::PointerPosition().y;
		ScrollBy(y - _lastPointerY);
		_lastPointerY = y;
	}
	if(_dragging && (platform::Input::PointerUp() || !platform::Input::PointerHeld()))
		_dragging = false;
	Apply();
}

void ListScroll::ScrollBy(float pixels)
{
	_offset += pixels;
	Apply();
}

void ListScroll::ToTop()
{
	_offset = 0.f;
	Apply();
}

float ListScroll::MaxOffset() const
{
	if(!content || !contentHeight)
		return 0.f;
	// Scaled to reference pixels first: 1200 units at scale 0.5 are 600, which leaves 100 to
	// scroll in a window of 500.
	const float height = contentHeight() * std::fabs(content->LossyScale().y);
	return std::max(0.f, height - windowSize.y);
}

void ListScroll::Apply()
{
	if(!content)
		return;
	if(!_restKnown)
	{
		// Taken once, on the first call, so the content must still be at its rest place then.
		_rest = content->LocalPosition();
		_restKnown = true;
	}
	_offset = std::clamp(_offset, 0.f, MaxOffset());
	// The offset is in reference pixels; the content's parent may be scaled.
	const platform::GameObject* parent = content->Parent();
	const float parentScale = parent ? std::fabs(parent->LossyScale().y) : 1.f;
	platform::Vec3 position = _rest;
	// Under a parent scaled by 0.5, an offset of 60 needs a local move of 120.
	position.y += parentScale > 0.f ? _offset / parentScale : _offset;
	content->SetLocalPosition(position);

	const float top = windowCentre.y + windowSize.y * 0.5f;
	const float bottom = windowCentre.y - windowSize.y * 0.5f;
	// A little slack for rows that end exactly on the window's edge.
	constexpr float Slack = 0.5f;
	for(platform::GameObject* row : content->Children())
	{
		if(row->IsDestroyed())
			continue;
		const float y = row->Position().y;
		// With the window's top at 250 and a half height of 60, a row at 190 shows and one at 200
		// is hidden.
		row->SetActive(y + rowHalfHeight <= top + Slack && y - rowHalfHeight >= bottom - Slack);
	}
	if(emptyNote)
		emptyNote->SetActive(contentHeight && contentHeight() <= 0.f);
}

bool ListScroll::InWindow(platform::Vec2 point) const
{
	return std::fabs(point.x - windowCentre.x) <= windowSize.x * 0.5f &&
		std::fabs(point.y - windowCentre.y) <= windowSize.y * 0.5f;
}

bool ListScroll::ScrollToward(const platform::GameObject& from, float dy)
{
	if(!content || dy == 0.f)
		return false;
	bool inside = false;
	for(const platform::GameObject* at = &from; at && !inside; at = at->Parent())
		inside = at == content;
	if(!inside)
		return false;
	// Only from a row at that edge of the window: inside it, the keys go from row to row.
	const float edge = windowCentre.y + (dy > 0.f ? 0.5f : -0.5f) * windowSize.y;
	if(std::fabs(edge - from.Position().y) > 3.f * rowHalfHeight)
		return false;
	const float before = _offset;
	ScrollBy((dy > 0.f ? -2.f : 2.f) * rowHalfHeight);
	Apply();
	// The offset was clamped on the way, so at either end of the list nothing changes and the
	// result is false.
	return _offset != before;
}
