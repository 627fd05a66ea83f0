#pragma once

#include <string>

#include "platform/scene/Component.h"

// A full-screen effect on its camera's picture: the renderer passes each image of the camera through
// the material; with no material the image is drawn unchanged.
class CameraEffect : public platform::Component
{
public:
	// The effect's content name; empty for none.
	std::string material;

	bool HasEffect() const { return !material.empty(); }
};
