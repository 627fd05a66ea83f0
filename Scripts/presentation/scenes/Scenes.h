#pragma once

// Registers every scene of the game with the scene manager, by name and build index.
void RegisterScenes();
