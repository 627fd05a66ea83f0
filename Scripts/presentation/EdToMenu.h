#pragma once

#include "platform/scene/Component.h"

// The end of an ending's closing fade: back to the scene after the endings.
class EdToMenu : public platform::Component
{
public:
	void ToBlack();
};

// An ending's exit that the scene binds and that leads nowhere.
class edToScene : public platform::Component
{
public:
	void EndGame(int) {}
};
