#pragma once

#include "platform/scene/Input.h"
#include "platform/scene/Math.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// A script of the player's input for the real game (the window tests run it with --script): one step a
// line, fed into Input in the frame's input step, positions in pixels of the 720x1280 reference
// screen. Blank lines and lines from "#" on are skipped.
//
//   frames N                  let N frames pass
//   scene NAME [N]            wait until the scene NAME is active, failing after N frames (600)
//   tap X Y                   press and release there (two frames)
//   click OBJECT [N]          tap the middle of the shown object of that name (an object of the 3D
//                             world, one with a collider, where the camera shows it), waiting for
//                             it to be shown, failing after N frames (600)
//   clickif OBJECT            tap the middle of the object if it is shown now, else go on at once
//   drag X1 Y1 X2 Y2 [N]      press, move in N steps (10), release: N + 2 frames
//   clickuntil SCENE N OBJECT...
//                             until the scene SCENE is active, tap whichever of the objects is shown
//                             (in turn, a tap every few frames), failing after N frames
//   press X Y / move X Y [N] / release
//                             the same in parts, to look at the screen while the pointer is held
//   rdrag X1 Y1 X2 Y2 [N]     the same with the mouse's secondary (right) button
//   wheel N                   the mouse wheel turned N notches in one frame (positive away from the
//                             player), -99 to 99 but not 0
//   keysuntil SCENE N KEY...  until the scene SCENE is active, press the keys in turn (one every few
//                             frames), failing after N frames
//   key NAME                  press and release Left, Right, Up, Down, Escape, Return, Space, Backspace,
//                             F12, PageUp or PageDown
//   type TEXT...              type the rest of the line into the focused text field (one frame)
//   screenshot FILE           save this frame's picture; the next step waits for the next frame
//   text OBJECT               print "Text OBJECT: ..." with the object's text as a player reads it,
//                             "Text OBJECT (hidden): ..." when it is not shown
//   bench NAME N              let N frames pass and print "bench NAME: N frames, X fps, Y ms CPU per
//                             frame (...)": the wall time of each frame on the steady clock, the
//                             process's CPU time (every thread, the rasterizer's too) and the CPU time
//                             of the thread running the frames, min/median/p95
//   quit                      end the run (the end of the script does too)
class InputScript {
public:
	// False, with the line and the reason, when the file cannot be read or a line is wrong.
	bool Load(const std::filesystem::path& file, std::string& error);
	bool Parse(const std::string& text, std::string& error);

	// Feeds this frame's input and runs the steps due now.
	void Feed();
	// A screenshot asked for in this frame, once; empty when none.
	std::string TakeScreenshot();
	// Lines printed by the steps, in order, once.
	std::vector<std::string> TakeOutput();

	bool Finished() const { return _next >= _steps.size() || _quit; }
	// A step could not be done (a scene never came); the run should stop and say why.
	bool Failed() const { return !_failure.empty(); }
	const std::string& Failure() const { return _failure; }

private:
	struct Step
	{
		enum class Kind
		{
			Frames,
			Scene,
			PointerDown,
			PointerMove,
			PointerUp,
			SecondaryDown,
			SecondaryUp,
			Wheel,
			KeyDown,
			KeyUp,
			Type,
			Screenshot,
			Text,
			Click,
			ClickUntil,
			KeysUntil,
			Bench,
			Quit
		};
		Kind kind = Kind::Frames;
		int count = 0;
		Vec2 position;
		Key key = Key::Left;
		std::string name;
		std::vector<std::string> objects;
		std::vector<Key> keys;
		// A click that does not wait: an object not shown is passed by.
		bool ifShown = false;
		int line = 0;
	};

	std::vector<Step> _steps;
	std::size_t _next = 0;
	// Frames already spent on the current step.
	int _spent = 0;
	bool _quit = false;
	// A click pressed in the last frame, to be released where it was pressed.
	bool _clickDown = false;
	bool _keyDown = false;
	Vec2 _clickAt;
	// The object of a clickuntil step tapped last.
	std::size_t _clickTurn = 0;
	std::string _failure;
	std::string _screenshot;
	std::vector<std::string> _output;
	// The frame a bench step measures started here; the lengths of the frames measured so far.
	std::chrono::steady_clock::time_point _benchWall;
	std::clock_t _benchCpu = 0;
	std::vector<double> _benchWallMs;
	std::vector<double> _benchCpuMs;
	double _benchThread = 0.0;
	std::vector<double> _benchThreadMs;
};

}  // namespace platform
