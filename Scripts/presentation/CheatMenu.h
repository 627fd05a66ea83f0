#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class DebugLine;
class GameManager;

// The developer's panel of the card scene: push a card, add an item or an event, reset or move the four
// parameters, empty the inventory, show or hide the trace line. Present only in a game started with
// --dev; F12 opens and closes it. Its buttons only ask; the asks run in the scene's next update, inside
// the frame, through the same operations as play, so they are saved, or undone by a game error, like
// any turn.
class CheatMenu : public platform::Component
{
public:
	GameManager* manager = nullptr;
	DebugLine* debugLine = nullptr;
	// The typed ids.
	std::string cardId;
	std::string itemId;
	std::string eventId;
	// The changes of AddParametrs: Safety, Influence, Money, Secrecy; toward the middle when mid.
	float p1 = 0.1f;
	float p2 = 0.1f;
	float p3 = 0.1f;
	float p4 = 0.1f;
	bool mid = false;

	void Start() override;
	void Update() override;
	void OnDestroy() override;

	// --- The panel's buttons ---
	void CheatMenuButton();
	void AddCard();
	void AddItem();
	void AddEvent();
	void ResetParametrs();
	void AddParametrs();
	void ReserItemsAndEvents();
	void ChangeDebugLine();

	// What the last button did, or why it did nothing ("Not a whole number: 12a").
	const std::string& Status() const { return _status; }
	// A typed id: a whole decimal number, nothing else.
	static std::optional<int> ParseId(const std::string& text);

private:
	void Ask(std::function<void()> action);
	void DrawPanel();

	std::vector<std::function<void()>> _asked;
	std::string _status;
};
