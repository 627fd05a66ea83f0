#pragma once

// The way into an ending, as the result commands of a card take it ("StartEndingGOR1" ...
// "EndingAddBlack"). The card scene's EndingsStartUp is the one in play.
class EndingStarter
{
public:
	virtual ~EndingStarter() = default;

	// Show ending picture id (0, 1, 2) under the darkening.
	virtual void SetEnding(int id) = 0;
	// Darken the card screen a step further.
	virtual void AddBlack() = 0;
	// Load the ending scene of index id.
	virtual void EndGame(int id) = 0;
};
