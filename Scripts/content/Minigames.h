#pragma once

// The minigames the card scene builds, numbered from 1: the watched creature and the shy creature.
// A card may start only these; the content check and the minigames' controller read this one number.
inline constexpr int MinigameCount = 2;
