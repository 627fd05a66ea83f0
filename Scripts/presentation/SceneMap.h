#pragma once

#include <array>
#include <string_view>

// The scenes of the game with their build indices. Code reaches a scene either by name or, where the
// game's own rules say so, by build index; this table is the one place where the two meet.
struct SceneMap
{
	struct Entry
	{
		std::string_view name;
		int buildIndex;
	};

	static constexpr std::string_view Loader = "Loader";
	static constexpr std::string_view MainMenu = "MainMenu";
	static constexpr std::string_view GameSceneNew = "GameSceneNew";
	static constexpr std::string_view RoomCustomization = "RoomCustomization";
	// The shop and the crates, entered through the door of the room.
	static constexpr std::string_view Shop = "Shop";
	static constexpr std::string_view Ending1 = "Ending1";
	static constexpr std::string_view Ending2 = "Ending2";
	static constexpr std::string_view Ending3 = "Ending3";
	// The closing credits after every ending.
	static constexpr std::string_view Credits = "Credits";
	// The intro cutscene itself, and the screen that leads into it on a first start.
	static constexpr std::string_view CutScene = "Intro";
	static constexpr std::string_view CutSceneStart = "IntroStart";

	// Build indices the game's rules name: after an ending (1), after the intro (2), the intro (10),
	// the way into the intro (11).
	static constexpr int LoaderIndex = 0;
	static constexpr int AfterEndingIndex = 1;
	static constexpr int AfterIntroIndex = 2;
	static constexpr int CutSceneIndex = 10;
	static constexpr int CutSceneStartIndex = 11;

	static constexpr std::array<Entry, 11> Scenes = {{
		{Loader, LoaderIndex},
		{MainMenu, AfterEndingIndex},
		{GameSceneNew, AfterIntroIndex},
		{RoomCustomization, 3},
		{Shop, 4},
		{Ending1, 5},
		{Ending2, 6},
		{Ending3, 7},
		{Credits, 8},
		{CutScene, CutSceneIndex},
		{CutSceneStart, CutSceneStartIndex},
	}};

	// The build index of a scene, -1 for a name not in the table.
	static constexpr int BuildIndex(std::string_view name)
	{
		for(const Entry& entry : Scenes)
			if(entry.name == name)
				return entry.buildIndex;
		return -1;
	}
};
