#pragma once

#include "platform/scene/Component.h"

class Dialogues_CutScene;

// Lets an animation event open a dialogue of the cutscene.
class CallDialogs : public platform::Component
{
public:
	Dialogues_CutScene* _dialogues = nullptr;

	void CallDialog(int id);
};
