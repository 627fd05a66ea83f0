#pragma once

#include <deque>
#include <string>

namespace platform {

// The save keys of one family, a prefix, a number and a suffix ("PullCard" 3, "CardStatus" 120,
// 4 "GalleryDeath"), each made once and then handed out as it is: a key read or written every turn
// costs no formatting and no allocation.
class NumberedKeys
{
public:
	explicit NumberedKeys(std::string prefix, std::string suffix = {})
		: _prefix(std::move(prefix)), _suffix(std::move(suffix))
	{
	}

	// The key of a number; a negative or very large one is made each time and not kept.
	const std::string& operator[](int number) const
	{
		if(number < 0 || number >= KeptNumbers)
		{
			_scratch = _prefix + std::to_string(number) + _suffix;
			return _scratch;
		}
		const auto index = static_cast<std::size_t>(number);
		while(_keys.size() <= index)
			_keys.push_back(_prefix + std::to_string(_keys.size()) + _suffix);
		return _keys[index];
	}

private:
	static constexpr int KeptNumbers = 1 << 14;

	std::string _prefix;
	std::string _suffix;
	// A deque: a key handed out stays where it is while later ones are made.
	mutable std::deque<std::string> _keys;
	mutable std::string _scratch;
};

}  // namespace platform
