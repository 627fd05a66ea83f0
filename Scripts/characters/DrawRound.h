#pragma once

// A draw round: the span of one search for a random card (one draw, or the balancer's run of draws)
// in which nothing the draw reads changes: the roster, the weights, the pool, the items, the saved
// card flags. While one is open, the roster's top weight, each character's cards and each card's
// eligibility are worked out once and then reused by every pick of the round. Rounds nest; the
// outermost one decides. Outside a round everything is worked out afresh, as before.
class DrawRound
{
public:
	DrawRound();
	~DrawRound();
	DrawRound(const DrawRound&) = delete;
	DrawRound& operator=(const DrawRound&) = delete;

	// Whether a round is open now.
	static bool IsOpen() { return _depth > 0; }
	// A number that changes with every outermost round, so that a table kept by a component knows
	// it belongs to an earlier round.
	static unsigned Serial() { return _serial; }

private:
	static int _depth;
	static unsigned _serial;
};
