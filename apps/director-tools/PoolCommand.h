#pragma once

#include <string>

// `director-tools pool`: queries over the card library, its one-shot fixes and bulk edits (shown as a
// diff, checked by the validator and written to content/ after a yes), the character cross-check and
// the one-card editor.
struct PoolOptions
{
	std::string contentDir;
	std::string verb;
	std::string what;
	std::string value;
	bool yes = false;
	// The scales of `pool eligible`.
	float progress = 0.f;
	float days = 0.f;
	float answers = 0.f;
	// The size classes of `pool edit normalize`.
	float lowMax = 0.05f;
	float midMax = 0.15f;
	float low = 0.05f;
	float mid = 0.1f;
	float high = 0.2f;
};

int Pool(const PoolOptions& options);
