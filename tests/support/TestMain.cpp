// The entry point of the unit and scenario test binary.
#include <gtest/gtest.h>

#include "world/TimeControll.h"

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	// No test reaches a time server beyond the ones it starts itself on this machine.
	TimeControll::AskNoServerByDefault();
	return RUN_ALL_TESTS();
}
