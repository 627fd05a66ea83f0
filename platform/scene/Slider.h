#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Signal.h"

namespace platform {

// A slider between minValue and maxValue. SetValue clamps and tells the listeners when the value
// changed; SetValueWithoutNotify only moves it.
class Slider : public Component {
public:
	float minValue = 0.0f;
	float maxValue = 1.0f;
	bool interactable = true;
	Signal<float> onValueChanged;
	// The bar in reference pixels, centred on the object's position; the handle sits at the value.
	Vec2 size{400.0f, 40.0f};

	float Value() const { return _value; }
	void SetValue(float value);
	void SetValueWithoutNotify(float value);
	// 0..1 across the range.
	float NormalizedValue() const;

private:
	float Clamped(float value) const;
	float _value = 0.0f;
};

}  // namespace platform
