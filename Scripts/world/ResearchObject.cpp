#include "world/ResearchObject.h"

#include <cstdio>

#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"

void ResearchObject::SetProgressBar(float value)
{
	if(progressBar)
		progressBar->SetValueWithoutNotify(value);
}

void ResearchObject::SetBonusText(float value)
{
	if(!bonusText)
		return;
	char text[32];
	std::snprintf(text, sizeof text, "+%.2f", static_cast<double>(value));
	bonusText->text = text;
}
