#include "presentation/CallDialogs.h"

#include "presentation/Dialogues_CutScene.h"

void CallDialogs::CallDialog(int id)
{
	if(_dialogues)
		_dialogues->StartDialog(id);
}
