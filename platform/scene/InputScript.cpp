/*
 * Turns a text script into a flat list of steps and plays it against the running scene. Load reads
 * a file into Parse, which checks each line and expands the compound verbs, so that a drag becomes
 * one press, many moves and a release. Feed is then called once a frame: it runs steps from _next
 * on until one of them needs a frame to pass, with _spent counting the frames used on the current
 * step. A wait that runs out sets _failure, which stops Feed for good until the next Parse.
 * Printed lines and the screenshot name are kept until TakeOutput and TakeScreenshot collect them.
 */
#include "platform/scene/InputScript.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Text.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>

#if defined(__unix__)
#include <time.h>
#endif

namespace platform {

namespace {
	// Where a tap reaches the object: a UI element at its own place on the reference screen, an object
	// of the 3D world (one with a collider) where a perspective camera that is on shows it.
	Vec2 ScreenPointOf(const GameObject& object)
	{
		// An object with a collider that no active perspective camera has at a positive depth
		// falls through to its own position, as a UI element does.
		if(object.GetComponent<Collider>())
			for(const Camera* camera : SceneManager::ActiveScene().FindComponents<Camera>())
				if(!camera->orthographic && camera->IsActiveAndEnabled())
				{
					const Vec3 screen = camera->WorldToScreenPoint(object.Position());
					if(screen.z > 0.f)
						return screen.XY();
				}
		return object.Position().XY();
	}
}


namespace {
	// Also the default wait of a click step, not only of a scene step.
	constexpr int DefaultSceneFrames = 600;
	constexpr int DefaultDragSteps = 10;
	// A script is written by hand; anything longer is a mistake.
	constexpr int MaxCount = 1000000;

	// Why a step that waits for a scene gave up.
	std::string SceneMissing(int line, const std::string& scene, int frames)
	{
		return "script line " + std::to_string(line) + ": the scene " + scene + " did not come in "
			+ std::to_string(frames) + " frames (still in " + SceneManager::ActiveScene().Name() + ")";
	}

	// The match is exact, case included; key keeps its old value when the name is unknown.
	bool KeyByName(const std::string& name, Key& key)
	{
		static const std::pair<const char*, Key> keys[] = {{"Left", Key::Left}, {"Right", Key::Right},
			{"Up", Key::Up}, {"Down", Key::Down}, {"Escape", Key::Escape}, {"Return", Key::Return},
			{"Space", Key::Space}, {"Backspace", Key::Backspace}, {"Tab", Key::Tab}, {"F12", Key::F12},
			{"PageUp", Key::PageUp}, {"PageDown", Key::PageDown}};
		for (const auto& [each, value] : keys)
			if (name == each)
			{
				key = value;
				return true;
			}
		return false;
	}

	// Reads numbers until the line ends; false when a word is no number or a number is out of range.
	bool Numbers(std::istringstream& words, std::vector<float>& numbers)
	{
		std::string word;
		while (words >> word)
		{
			std::size_t used = 0;
			float value = 0.0f;
			// stof throws both for a word that is no number and for one too large for a float,
			// such as 1e99; either makes the whole line wrong.
			try
			{
				value = std::stof(word, &used);
			}
			catch (const std::exception&)
			{
				return false;
			}
			// stof stops at the first character it cannot use, so "12px" gives 12 with used = 2 of
			// 4 and is refused here. The range is written as a negated "inside" test because every
			// comparison with NaN is false, so "nan" is refused as well. Staying within the range
			// also keeps the later casts to int defined.
			if (used != word.size() || !(value > -MaxCount && value < MaxCount))
				return false;
			numbers.push_back(value);
		}
		return true;
	}

	// "min/median/p95" of frame lengths in milliseconds (p95 by nearest rank).
	std::string Spread(std::vector<double> ms)
	{
		// Without frames there is no front element, and size() - 1 would wrap around.
		if (ms.empty())
			return "0/0/0";
		// ms is a copy, so sorting it leaves the caller's frames in the order they were measured.
		std::sort(ms.begin(), ms.end());
		// The rank is 95% of the size rounded up, less one for the index: 20 frames give (1900 +
		// 99) / 100 - 1 = 18, the 19th smallest; a single frame gives 0.
		const std::size_t p95 = std::min(ms.size() - 1, (ms.size() * 95 + 99) / 100 - 1);
		char text[96];
		// For an even number of frames the median is the upper of the two middle values: index 2
		// of 4.
		std::snprintf(text, sizeof text, "%.2f/%.2f/%.2f", ms.front(), ms[ms.size() / 2], ms[p95]);
		return text;
	}

	// CPU time of the calling thread in milliseconds; 0 where the system does not tell.
	double ThreadCpuMs()
	{
#if defined(__unix__)
		timespec now{};
		if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
			return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
#endif
		return 0.0;
	}

	std::string BenchLine(const std::string& name, const std::vector<double>& wallMs, const std::vector<double>& cpuMs,
		const std::vector<double>& threadMs)
	{
		// The rate comes from the summed wall time, not from an average of per-frame rates: 120
		// frames in 2000 ms are 60 fps. A sum of zero prints 0 instead of dividing by it.
		const double wall = std::accumulate(wallMs.begin(), wallMs.end(), 0.0);
		const double cpu = std::accumulate(cpuMs.begin(), cpuMs.end(), 0.0);
		const double frames = static_cast<double>(wallMs.size());
		char text[128];
		std::snprintf(text, sizeof text, "%zu frames, %.1f fps, %.2f ms CPU per frame", wallMs.size(),
			wall > 0.0 ? frames * 1000.0 / wall : 0.0, frames > 0.0 ? cpu / frames : 0.0);
		// The name is joined outside the fixed buffer, so a long one is not cut off.
		return "bench " + name + ": " + text + " (min/median/p95 " + Spread(cpuMs) + "), wall ms per frame "
			+ "min/median/p95 " + Spread(wallMs) + ", frame thread CPU ms min/median/p95 " + Spread(threadMs);
	}

	const Text* TextOn(const GameObject& object)
	{
		// A text on the object itself wins over one further down; null when neither exists.
		if (const auto* text = object.GetComponent<Text>())
			return text;
		return object.GetComponentInChildren<Text>(true);
	}
}

// A file that cannot be opened leaves the steps of an earlier script as they were, since only
// Parse clears them.
bool InputScript::Load(const std::filesystem::path& file, std::string& error)
{
	std::ifstream in(file, std::ios::binary);
	if (!in)
	{
		error = "cannot read the script " + file.string();
		return false;
	}
	std::ostringstream text;
	text << in.rdbuf();
	return Parse(text.str(), error);
}

// Stops at the first wrong line, so error names that line alone.
bool InputScript::Parse(const std::string& text, std::string& error)
{
	// Everything that tracks progress goes back to the start, so one InputScript can run several
	// scripts in turn. Output and a screenshot name not yet collected are kept.
	_steps.clear();
	_next = 0;
	_spent = 0;
	_quit = false;
	_clickDown = false;
	_keyDown = false;
	_clickTurn = 0;
	_failure.clear();
	std::istringstream lines(text);
	std::string line;
	int number = 0;
	// Where the pointer was left, for the moves that start from it.
	Vec2 last{};
	while (std::getline(lines, line))
	{
		++number;
		// Comments are cut before the verb is known, so the text of a type step ends at a "#" too.
		if (const auto hash = line.find('#'); hash != std::string::npos)
			line.erase(hash);
		std::istringstream words(line);
		std::string verb;
		if (!(words >> verb))
			continue;
		// Returns false so that a caller can report and leave in one statement.
		auto fail = [&](const std::string& why) {
			error = "script line " + std::to_string(number) + ": " + why;
			return false;
		};
		Step step;
		step.line = number;
		// Pushes a copy of step, so one line can add several steps that share position and name
		// and differ in kind, and all of them carry the line number for later failure messages.
		auto add = [&](Step::Kind kind) {
			step.kind = kind;
			_steps.push_back(step);
		};
		if (verb == "type")
		{
			// The rest of the line, as typed on a keyboard into the focused text field.
			std::getline(words >> std::ws, step.name);
			// getline leaves the name empty when nothing follows the verb.
			if (step.name.empty())
				return fail("type needs a text");
			add(Step::Kind::Type);
			continue;
		}
		if (verb == "clickif")
		{
			if (!(words >> step.name))
				return fail("clickif needs a name");
			// Handled before the number parsing below, since clickif never waits and so takes no
			// frame count.
			std::string extra;
			if (words >> extra)
				return fail("clickif takes one object");
			step.ifShown = true;
			add(Step::Kind::Click);
			continue;
		}
		// These verbs take their name first; whatever is left on the line must then be numbers.
		if (verb == "screenshot" || verb == "text" || verb == "key" || verb == "scene" || verb == "click"
			|| verb == "bench")
		{
			if (!(words >> step.name))
				return fail(verb + " needs a name");
		}
		if (verb == "keysuntil")
		{
			std::string frames;
			if (!(words >> step.name >> frames))
				return fail("keysuntil needs a scene, a number of frames and keys");
			// This number hides the line counter only inside the block; fail captured the counter
			// and still reports the right line.
			std::istringstream number(frames);
			if (!(number >> step.count) || step.count < 0 || step.count > MaxCount)
				return fail("keysuntil needs a number of frames");
			std::string name;
			while (words >> name)
			{
				Key key = Key::Left;
				if (!KeyByName(name, key))
					return fail("unknown key " + name);
				step.keys.push_back(key);
			}
			// Feed takes the turn modulo the number of keys, so an empty list must not get
			// through.
			if (step.keys.empty())
				return fail("keysuntil needs keys to press");
			add(Step::Kind::KeysUntil);
			continue;
		}
		if (verb == "clickuntil")
		{
			std::string frames;
			if (!(words >> step.name >> frames))
				return fail("clickuntil needs a scene, a number of frames and objects");
			std::istringstream number(frames);
			if (!(number >> step.count) || step.count < 0 || step.count > MaxCount)
				return fail("clickuntil needs a number of frames");
			std::string object;
			while (words >> object)
				step.objects.push_back(object);
			// As with keysuntil, Feed divides by the size of this list.
			if (step.objects.empty())
				return fail("clickuntil needs objects to tap");
			add(Step::Kind::ClickUntil);
			continue;
		}
		std::vector<float> args;
		if (!Numbers(words, args))
			return fail("expected numbers after " + verb);
		// Fractions are cut off: "frames 2.7" waits 2 frames.
		auto count = [&](std::size_t index, int fallback) {
			return index < args.size() ? static_cast<int>(args[index]) : fallback;
		};
		// Each branch checks the verb together with its number of arguments, so a known verb with
		// a wrong count ends in the last else and is reported there.
		if (verb == "frames" && args.size() == 1 && args[0] >= 0)
		{
			step.count = count(0, 0);
			add(Step::Kind::Frames);
		}
		else if (verb == "scene" && args.size() <= 1)
		{
			step.count = count(0, DefaultSceneFrames);
			add(Step::Kind::Scene);
		}
		else if (verb == "click" && args.size() <= 1)
		{
			step.count = count(0, DefaultSceneFrames);
			add(Step::Kind::Click);
		}
		else if (verb == "bench" && args.size() == 1 && args[0] >= 1)
		{
			step.count = count(0, 1);
			add(Step::Kind::Bench);
		}
		else if (verb == "tap" && args.size() == 2)
		{
			// last follows the pointer through the script while it is parsed, so that a later move
			// or release knows where to start.
			step.position = last = {args[0], args[1]};
			add(Step::Kind::PointerDown);
			add(Step::Kind::PointerUp);
		}
		else if (verb == "press" && args.size() == 2)
		{
			step.position = last = {args[0], args[1]};
			add(Step::Kind::PointerDown);
		}
		else if (verb == "move" && (args.size() == 2 || args.size() == 3))
		{
			const Vec2 from = last;
			const Vec2 to{args[0], args[1]};
			const int moves = count(2, DefaultDragSteps);
			if (moves < 1 || moves > 10000)
				return fail("move steps must be 1 to 10000");
			// Starts at 1 because the pointer is already at from, and ends with a fraction of
			// exactly 1: from x 0 to 100 in 10 moves gives 10, 20, ... 100.
			for (int i = 1; i <= moves; ++i)
			{
				step.position = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
				add(Step::Kind::PointerMove);
			}
			last = to;
		}
		else if (verb == "release" && args.empty())
		{
			step.position = last;
			add(Step::Kind::PointerUp);
		}
		else if (verb == "drag" && (args.size() == 4 || args.size() == 5))
		{
			const Vec2 from{args[0], args[1]};
			const Vec2 to{args[2], args[3]};
			const int moves = count(4, DefaultDragSteps);
			if (moves < 1 || moves > 10000)
				return fail("drag steps must be 1 to 10000");
			step.position = from;
			add(Step::Kind::PointerDown);
			for (int i = 1; i <= moves; ++i)
			{
				step.position = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
				add(Step::Kind::PointerMove);
			}
			// step.position still holds the last move, so the button is released at the end point.
			add(Step::Kind::PointerUp);
			last = to;
		}
		else if (verb == "rdrag" && (args.size() == 4 || args.size() == 5))
		{
			// The same with the secondary button: the pointer moves but presses nothing.
			const Vec2 from{args[0], args[1]};
			const Vec2 to{args[2], args[3]};
			const int moves = count(4, DefaultDragSteps);
			if (moves < 1 || moves > 10000)
				return fail("rdrag steps must be 1 to 10000");
			step.position = from;
			add(Step::Kind::SecondaryDown);
			for (int i = 1; i <= moves; ++i)
			{
				step.position = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
				add(Step::Kind::PointerMove);
			}
			add(Step::Kind::SecondaryUp);
			last = to;
		}
		else if (verb == "wheel" && args.size() == 1 && args[0] != 0.0f && args[0] > -100.0f && args[0] < 100.0f)
		{
			// A wheel step has no place on the screen; x carries the notches and last stays
			// untouched.
			step.position = {args[0], 0.0f};
			add(Step::Kind::Wheel);
		}
		else if (verb == "key" && args.empty())
		{
			// Names are resolved here, so a misspelt key is reported before the run starts.
			if (!KeyByName(step.name, step.key))
				return fail("unknown key " + step.name);
			add(Step::Kind::KeyDown);
			add(Step::Kind::KeyUp);
		}
		else if (verb == "screenshot" && args.empty())
			add(Step::Kind::Screenshot);
		else if (verb == "text" && args.empty())
			add(Step::Kind::Text);
		else if (verb == "quit" && args.empty())
			add(Step::Kind::Quit);
		else
			return fail("cannot read \"" + verb + "\" with " + std::to_string(args.size()) + " numbers");
	}
	return true;
}

void InputScript::Feed()
{
	// In the switch, break means the step is done and the next one runs in this same frame; return
	// means the rest waits for the next call. A step that returns when done must therefore advance
	// _next and clear _spent itself.
	while (!Finished() && !Failed())
	{
		Step& step = _steps[_next];
		switch (step.kind)
		{
		case Step::Kind::Frames:
			// "frames 3" returns on three calls; the fourth moves on and runs the next step at
			// once.
			if (_spent < step.count)
			{
				++_spent;
				return;
			}
			break;
		case Step::Kind::Scene:
			// The name is checked before the count, so a scene that arrives just as the wait runs
			// out still passes, and one already active costs no frame.
			if (SceneManager::ActiveScene().Name() != step.name)
			{
				if (_spent >= step.count)
				{
					_failure = SceneMissing(step.line, step.name, step.count);
					return;
				}
				++_spent;
				return;
			}
			break;
		case Step::Kind::PointerDown:
		case Step::Kind::PointerMove:
		case Step::Kind::PointerUp:
		case Step::Kind::KeyDown:
		case Step::Kind::KeyUp:
		case Step::Kind::SecondaryDown:
		case Step::Kind::SecondaryUp:
		case Step::Kind::Wheel:
			if (step.kind == Step::Kind::SecondaryDown)
				Input::FeedSecondaryDown(step.position);
			else if (step.kind == Step::Kind::SecondaryUp)
				Input::FeedSecondaryUp(step.position);
			else if (step.kind == Step::Kind::Wheel)
				Input::FeedWheel(step.position.x);
			else if (step.kind == Step::Kind::PointerDown)
				Input::FeedPointerDown(step.position);
			else if (step.kind == Step::Kind::PointerMove)
				Input::FeedPointerMove(step.position);
			else if (step.kind == Step::Kind::PointerUp)
				Input::FeedPointerUp(step.position);
			else if (step.kind == Step::Kind::KeyDown)
				Input::FeedKeyDown(step.key);
			else
				Input::FeedKeyUp(step.key);
			// One frame each.
			++_next;
			_spent = 0;
			return;
		case Step::Kind::Type:
			Input::FeedText(step.name);
			++_next;
			_spent = 0;
			return;
		case Step::Kind::Screenshot:
			// The picture shows this frame as the steps before left it: what follows waits a frame.
			_screenshot = step.name;
			++_next;
			_spent = 0;
			return;
		case Step::Kind::Text:
		{
			const GameObject* object = SceneManager::ActiveScene().Find(step.name);
			const Text* text = object ? TextOn(*object) : nullptr;
			const bool shown = text && text->IsActiveAndEnabled();
			_output.push_back("Text " + step.name + (shown ? "" : " (hidden)") + ": "
				+ (text ? text->PlainText() : std::string("(none)")));
			// Takes no frame, so several text steps in a row all report the same frame. An object
			// without a text gives "Text NAME (hidden): (none)".
			break;
		}
		case Step::Kind::Click:
		{
			// Checked before the object is looked up: the press may have hidden or removed it, and
			// the pointer must still be released where it went down.
			if (_clickDown)
			{
				Input::FeedPointerUp(_clickAt);
				_clickDown = false;
				++_next;
				_spent = 0;
				return;
			}
			const GameObject* object = SceneManager::ActiveScene().Find(step.name);
			if (!object || !object->ActiveInHierarchy())
			{
				// Goes on within this frame, with nothing pressed.
				if (step.ifShown)
					break;
				if (_spent >= step.count)
				{
					_failure = "script line " + std::to_string(step.line) + ": no shown object " + step.name
						+ " in " + std::to_string(step.count) + " frames (scene " + SceneManager::ActiveScene().Name()
						+ ")";
					return;
				}
				++_spent;
				return;
			}
			_clickAt = ScreenPointOf(*object);
			Input::FeedPointerDown(_clickAt);
			_clickDown = true;
			// _next stays on this step, so that the next call comes back to release the pointer.
			return;
		}
		case Step::Kind::ClickUntil:
		{
			constexpr int TapEvery = 12;
			// The release comes before the scene check; a tap that brought the scene in would
			// otherwise leave the pointer down for the steps after it.
			if (_clickDown)
			{
				Input::FeedPointerUp(_clickAt);
				_clickDown = false;
				++_spent;
				return;
			}
			if (SceneManager::ActiveScene().Name() == step.name)
			{
				_clickTurn = 0;
				break;
			}
			// Compares with >= because a release also counts a frame: with a count of 12 the press
			// comes at 12, the release makes it 13, and the next call gives up.
			if (_spent >= step.count)
			{
				_failure = SceneMissing(step.line, step.name, step.count);
				return;
			}
			++_spent;
			// The first tap comes on the 12th frame, the next on the 24th if the scene has not
			// come; the frames between give the scene time to react.
			if (_spent % TapEvery != 0)
				return;
			// Tries each object once, starting with the one whose turn it is, and skips those not
			// shown. If none is shown, it tries again 12 frames later.
			for (std::size_t i = 0; i < step.objects.size(); ++i)
			{
				const std::string& name = step.objects[(_clickTurn + i) % step.objects.size()];
				const GameObject* object = SceneManager::ActiveScene().Find(name);
				if (object && object->ActiveInHierarchy())
				{
					// The next tap starts after the object found: with three objects, turn 1 and
					// the second hidden, the third is tapped (i = 1) and the turn becomes (1 + 1 +
					// 1) % 3 = 0.
					_clickTurn = (_clickTurn + i + 1) % step.objects.size();
					_clickAt = object->Position().XY();
					Input::FeedPointerDown(_clickAt);
					_clickDown = true;
					return;
				}
			}
			return;
		}
		case Step::Kind::KeysUntil:
		{
			constexpr int PressEvery = 30;
			// The turn moves on only at the release, so the key let go is the one that was
			// pressed.
			const Key key = step.keys[_clickTurn % step.keys.size()];
			if (_keyDown)
			{
				Input::FeedKeyUp(key);
				_keyDown = false;
				_clickTurn = (_clickTurn + 1) % step.keys.size();
				++_spent;
				return;
			}
			if (SceneManager::ActiveScene().Name() == step.name)
			{
				// The turn is shared with clickuntil; clearing it lets the next such step begin
				// with its first entry.
				_clickTurn = 0;
				break;
			}
			if (_spent >= step.count)
			{
				_failure = SceneMissing(step.line, step.name, step.count);
				return;
			}
			++_spent;
			if (_spent % PressEvery == 0)
			{
				Input::FeedKeyDown(key);
				_keyDown = true;
			}
			return;
		}
		case Step::Kind::Bench:
		{
			// Called once a frame: the time since the last call is the length of the frame before.
			const auto wall = std::chrono::steady_clock::now();
			const std::clock_t cpu = std::clock();
			const double thread = ThreadCpuMs();
			// The first call only takes the starting marks. "bench NAME 3" thus needs four calls:
			// the second, third and fourth each add a frame, and the fourth also prints. Parse
			// asks for a count of at least 1, so _spent is 0 on that first call alone.
			if (_spent == 0)
			{
				_benchWallMs.clear();
				_benchCpuMs.clear();
				_benchThreadMs.clear();
			}
			else
			{
				_benchWallMs.push_back(std::chrono::duration<double, std::milli>(wall - _benchWall).count());
				// clock returns -1 when the CPU time is not available; the frame then counts as 0.
				_benchCpuMs.push_back(
					cpu == static_cast<std::clock_t>(-1) ? 0.0 : 1000.0 * static_cast<double>(cpu - _benchCpu) / CLOCKS_PER_SEC);
				_benchThreadMs.push_back(thread - _benchThread);
			}
			// The marks are taken anew on every call, so each sample covers one frame and not the
			// time since the bench began.
			_benchThread = thread;
			_benchWall = wall;
			_benchCpu = cpu;
			if (_spent < step.count)
			{
				++_spent;
				return;
			}
			_output.push_back(BenchLine(step.name, _benchWallMs, _benchCpuMs, _benchThreadMs));
			break;
		}
		case Step::Kind::Quit:
			// Finished is true from here on, so steps after a quit do not run.
			_quit = true;
			return;
		}
		++_next;
		_spent = 0;
	}
}

std::string InputScript::TakeScreenshot()
{
	std::string file;
	// The swap leaves _screenshot empty, so a picture is handed out only once.
	file.swap(_screenshot);
	return file;
}

std::vector<std::string> InputScript::TakeOutput()
{
	std::vector<std::string> lines;
	// Empties _output in the same way, so each line is returned a single time.
	lines.swap(_output);
	return lines;
}

}  // namespace platform
