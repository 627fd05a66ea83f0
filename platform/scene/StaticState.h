#pragma once

namespace platform {

// Process-wide state that outlives a scene (the statics of the game's components) says here how it
// returns to its first state, so that one call starts a new scene set clean: a test, a scenario, a
// benchmark run, a simulated life. A class registers its reset where its statics are defined:
//     const platform::StaticState::Registration resetStatics(&Class::ResetStatics);
class StaticState {
public:
	using ResetCall = void (*)();

	struct Registration {
		explicit Registration(ResetCall reset);
	};

	// Every registered reset, in the order of registration.
	static void ResetAll();
};

}  // namespace platform
