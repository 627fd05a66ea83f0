#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
class GameObject;
}

// "New" badges on menu buttons, one per mark "Icon0" ... "Icon4": shown while the mark is raised.
class NewIcons : public platform::Component
{
public:
	// The marks, each kept as Keys::Mark + its number.
	struct Keys
	{
		static constexpr const char* Mark = "Icon";
	};
	static const platform::SaveKeyTable& SaveKeys();
	// What each mark announces.
	enum MarkId
	{
		Research = 0,
		Shop = 1,
		RoomItems = 2,
		Backs = 3,
		Storage = 4,
	};

	struct IconItem
	{
		// The mark number.
		int IconId = 0;
		platform::GameObject* IconObj = nullptr;
	};

	std::vector<IconItem> IconItems;

	void Start() override;
	// A mark raised or cleared during play shows at once (an item sent to the storage, a prize).
	void Update() override;
	// Shows the badges of raised marks and hides the others, except that a furniture or card-back badge
	// (marks 2 and 3) is left as it is while either of those two marks is raised.
	void Initialize();

	static std::string MarkKey(int iconId);
};
