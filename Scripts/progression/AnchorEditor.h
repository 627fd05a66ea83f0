#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Collider;
class Outline;
}

// The placement check of a room piece: it knows the one kind of surface it may stand on, counts what
// else it overlaps, and shows it with its outline, green while it is free and red while it is not.
class AnchorEditor : public platform::Component
{
public:
	// The tag of the surface the piece stands on ("floor", "walls").
	std::string acceptedTags;
	// Overlaps with objects of other tags.
	int _triggerAmount = 0;
	// The piece overlaps something.
	bool triggered = false;
	std::vector<platform::Outline*> outline;

	void EnableOutline();
	void DisableOutline();
	// The overlap notifications, begin and end, with the other collider's object tag.
	void OverlapBegin(const std::string& otherTag);
	void OverlapEnd(const std::string& otherTag);

	// Each physics tick, compares the colliders the piece meets with those it met before.
	void FixedUpdate() override;

private:
	void Colour(bool free);
	// The colliders met at the last tick, with their tags (kept, for one that is gone since).
	std::vector<std::pair<const platform::Collider*, std::string>> _touching;
};
