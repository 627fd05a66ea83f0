/*
 * Builds card and death records from finished values; strings and result lists come by value and
 * are moved in, so a caller that passes temporaries copies nothing.
 */
#include "content/CardRecords.h"

#include <utility>

CardRecords::Card_Info::Card_Info(int cardID, std::string cardSprite, std::vector<Result> resultLeft,
	std::vector<Result> resultRight, bool notPushCards)
	: notPushCards(notPushCards), CardID(cardID), CardSprite(std::move(cardSprite)),
	CardResultLeft(std::move(resultLeft)), CardResultRight(std::move(resultRight))
{
}

CardRecords::Death::Death(int DeathID, std::string cardSprite, std::string audio, int status)
	: DeathID(DeathID), CardSprite(std::move(cardSprite)), StartCardSound(std::move(audio)), setStatus(status)
{
}
