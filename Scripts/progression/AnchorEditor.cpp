/*
 * Tints an object's outlines green while its place is free and red while another collider overlaps
 * it. Each physics tick FixedUpdate compares the current overlaps with those of the tick before
 * and turns the differences into OverlapBegin and OverlapEnd calls, which update the shared flag
 * and counter and recolour the outlines.
 */
#include "progression/AnchorEditor.h"

#include <algorithm>

#include "platform/scene/Collider.h"
#include "platform/scene/Outline.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Scene.h"

namespace {
	constexpr platform::Color Free{0.f, 1.f, 0.f, 1.f};
	constexpr platform::Color Blocked{1.f, 0.f, 0.f, 1.f};
}

void AnchorEditor::Colour(bool free)
{
	for(platform::Outline* each : outline)
		if(each)
			each->color = free ? Free : Blocked;
}

void AnchorEditor::EnableOutline()
{
	triggered = false;
	for(platform::Outline* each : outline)
		if(each)
			each->highlighted = true;
	Colour(true);
}

void AnchorEditor::DisableOutline()
{
	for(platform::Outline* each : outline)
		if(each)
			each->highlighted = false;
}

void AnchorEditor::OverlapBegin(const std::string& otherTag)
{
	triggered = true;
	if(otherTag != acceptedTags)
		++_triggerAmount;
	Colour(false);
}

void AnchorEditor::OverlapEnd(const std::string& otherTag)
{
	if(otherTag != acceptedTags)
		--_triggerAmount;
	if(_triggerAmount <= 0)
		triggered = false;
	Colour(!triggered);
}

void AnchorEditor::FixedUpdate()
{
	const auto* own = GetComponent<platform::Collider>();
	// The tag is stored beside the pointer because the collider may be gone when its overlap ends;
	// an old pointer is only compared, never followed.
	std::vector<std::pair<const platform::Collider*, std::string>> now;
	// When the object's own collider is missing or not live the list stays empty, which ends all
	// overlaps still open.
	if(own && own->IsLive())
		for(const platform::Collider* other : platform::Physics::Overlapping(GetScene(), *own))
			if(&other->gameObject() != &gameObject())
				now.emplace_back(other, other->gameObject().Tag());
	const auto has = [](const auto& list, const platform::Collider* collider) {
		return std::any_of(list.begin(), list.end(), [collider](const auto& entry) { return entry.first == collider; });
	};
	// Ends first: a collider that went (destroyed, hidden) ends its overlap too.
	for(const auto& [before, tag] : _touching)
		if(!has(now, before))
			OverlapEnd(tag);
	for(const auto& [other, tag] : now)
		if(!has(_touching, other))
			OverlapBegin(tag);
	// Replaced only after both loops, since each of them needs the previous tick's list.
	_touching = std::move(now);
}
