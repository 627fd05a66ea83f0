#pragma once

#include "platform/scene/Component.h"

class GuidSystem;

namespace platform {
struct SaveKeyTable;
}

// The shop's guide: entering the shop clears its new-mark and checks the shop guide (position 2).
class ShopGuideController : public platform::Component
{
public:
	static constexpr int ShopGuide = 2;

	// The keys of the shop's guide; the table of them is SaveKeys().
	struct Keys
	{
		// Meant for once the guide after the shop has shown; the menu guide reads it, nothing writes it
		// yet, so it reads 0.
		static constexpr const char* After = "AfterShopGuide";
	};
	static const platform::SaveKeyTable& SaveKeys();

	GuidSystem* system = nullptr;

	void Start() override;
};
