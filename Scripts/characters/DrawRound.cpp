/*
 * Counts nested rounds and takes a new serial for each outermost one.
 */
#include "characters/DrawRound.h"

int DrawRound::_depth = 0;
unsigned DrawRound::_serial = 0;

DrawRound::DrawRound()
{
	if(_depth++ == 0)
		++_serial;
}

DrawRound::~DrawRound()
{
	--_depth;
}
