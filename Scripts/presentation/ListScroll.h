#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// A list that scrolls when dragged inside its window. The content object moves up from its rest place
// by the offset, at most until its last row reaches the window's bottom, and since the canvas draws
// everything, the rows that do not fit in the window whole are hidden.
class ListScroll : public platform::Component
{
public:
	// Moved by the scroll; its children are the rows.
	platform::GameObject* content = nullptr;
	// The window, in reference pixels: centre and size.
	platform::Vec2 windowCentre;
	platform::Vec2 windowSize{600.f, 500.f};
	// Half the height of one row, in reference pixels: a row shows when it fits in the window.
	float rowHalfHeight = 60.f;
	// The content's height in its own units.
	std::function<float()> contentHeight;
	// Shown while the list has no content.
	platform::GameObject* emptyNote = nullptr;

	// Drags and the rows' visibility.
	void Update() override;

	// Moves the content by pixels (up shows later rows), held within the content.
	void ScrollBy(float pixels);
	// Back to the first row.
	void ToTop();
	// A key move from an object toward dy (1 up, -1 down): when the object is in the list at the
	// window's edge that way and rows follow beyond it, scrolls one row and says so.
	bool ScrollToward(const platform::GameObject& from, float dy);
	// Places the content and shows the rows in the window; for callers that have just rebuilt the rows.
	void Apply();

	float Offset() const { return _offset; }
	// The furthest the content can move: its height in reference pixels beyond the window's.
	float MaxOffset() const;

private:
	bool InWindow(platform::Vec2 point) const;

	platform::Vec3 _rest;
	bool _restKnown = false;
	float _offset = 0.f;
	bool _dragging = false;
	float _lastPointerY = 0.f;
};
