#pragma once

#include "platform/scene/Component.h"

class GuidSystem;

// The shop's guide: entering the shop clears its new-mark and checks the shop guide (position 2).
class ShopGuideController : public platform::Component
{
public:
	static constexpr int ShopGuide = 2;

	GuidSystem* system = nullptr;

	void Start() override;
};
