#include "presentation/LineRendererSettings.h"

void LineRendererSettings::UpdateLine()
{
	if(_point1)
		_line[0] = _point1->Position();
	if(_point2)
		_line[1] = _point2->Position();
}
