/*
 * Holds the value handling of a slider: input is clamped to the range, and listeners hear only of
 * a real change.
 */
#include "platform/scene/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::Clamped(float value) const
{
	// The bounds may be given in reverse, while std::clamp needs low <= high.
	const float low = std::min(minValue, maxValue);
	const float high = std::max(minValue, maxValue);
	return std::clamp(value, low, high);
}

void Slider::SetValue(float value)
{
	// Not a number is no position: the slider stays where it is.
	if (std::isnan(value))
		return;
	const float clamped = Clamped(value);
	// Compared after clamping, so pushing further past an end notifies nobody.
	if (clamped == _value)
		return;
	_value = clamped;
	onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
	if (std::isnan(value))
		return;
	_value = Clamped(value);
}

float Slider::NormalizedValue() const
{
	// Also works reversed: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
	const float range = maxValue - minValue;
	if (range == 0.0f)
		return 0.0f;
	return std::clamp((_value - minValue) / range, 0.0f, 1.0f);
}

}  // namespace platform
