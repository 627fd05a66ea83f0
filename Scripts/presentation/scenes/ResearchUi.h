#pragma once

namespace platform {
class GameObject;
class Scene;
}

class ResearchSystem;

// The research screen over the card table's canvas, hidden until the room's research terminal opens
// it: the funding with its collect button, the tech level, and the scrolling list of the contained
// objects with their progress and research buttons. Wires the rows' template and the screen's parts to
// the research component.
void BuildResearchScreen(platform::Scene& scene, platform::GameObject* canvas, ResearchSystem* research);

// Opens the screen over everything else, at the top of its list.
void OpenResearchScreen(platform::Scene& scene);
