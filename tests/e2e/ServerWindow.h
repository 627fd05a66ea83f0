#pragma once

namespace test {

// The size of the game's window as the X server has it (not as SDL believes); false off X. Kept apart
// from the tests, whose framework does not bear Xlib's macros.
bool ServerWindowSize(int& width, int& height);

}  // namespace test
