#include "presentation/LineRendererSettings.h"

#include "platform/render/LineRenderer.h"

void LineRendererSettings::UpdateLine()
{
	if(_point1)
		_line[0] = _point1->Position();
	if(_point2)
		_line[1] = _point2->Position();
	// The renderer on the same object draws it.
	if(auto* renderer = GetComponent<platform::LineRenderer>())
	{
		renderer->SetPosition(0, _line[0]);
		renderer->SetPosition(1, _line[1]);
	}
}
