/*
 * Forwards a dialogue id to the linked cutscene dialogues, if any.
 */
#include "presentation/CallDialogs.h"

#include "content/Dialogues_CutScene.h"

void CallDialogs::CallDialog(int id)
{
	if(_dialogues)
		_dialogues->StartDialog(id);
}
