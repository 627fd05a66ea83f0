#include "content/CardReach.h"

#include <vector>

#include "content/Content.h"
#include "content/TurnCardIds.h"

std::set<int> ReachableCards(const GameContent& content)
{
	const CardContent& cards = content.cards;
	std::vector<int> roots(TurnCardIds.begin(), TurnCardIds.end());
	// A card of a character's draw list: the draw uses the first CharacterLength of them, and a list
	// the draw does not use yet (a CharacterLength of 0) still holds the character's cards.
	for(const auto& [key, id] : cards.CharactersCardsID)
		roots.push_back(id);
	roots.insert(roots.end(), cards.ForcedCardsID.begin(), cards.ForcedCardsID.end());
	// A chain sets its cards up again, to come once more.
	for(const auto& chain : cards.ChainsToReset)
	{
		roots.push_back(chain.cardID);
		for(const auto& setUp : chain.cardsToSetUp)
			roots.push_back(setUp.cardID);
	}
	if(content.events.moneyCard.present)
		roots.push_back(content.events.moneyCard.moneyAddCardId);
	for(const BackgroundEvent& event : content.events.backgroundEvents)
		if(event.removeAfterSteps)
			roots.push_back(event.cardAfterRemove);
	for(const Item& item : content.items.items)
		for(const ItemEvent& event : item.itemUsage.itemEvents)
			if(event.command == "AddNextCard" || event.command == "ChangeCurrentCard" || event.command == "ShiftCurrentCard")
				roots.push_back(event.argument);
	for(const ResearchItem& item : content.research.items)
		roots.insert(roots.end(), item.researchCardsToAdd.begin(), item.researchCardsToAdd.end());
	// What the shop, the crates and the packs deliver as a card.
	for(const ShopItemInfo& offer : content.economy.shopItems)
		if(offer.type == 1)
			roots.push_back(offer.id);
	for(const CoinInfo& coin : content.economy.shopCoins)
		if(coin.addCardId != 0)
			roots.push_back(coin.addCardId);
	const auto loot = [&roots](const std::vector<CrateItemInfo>& items) {
		for(const CrateItemInfo& item : items)
			if(item.type == 1)
				roots.push_back(item.id);
	};
	for(const CrateInfo& crate : content.economy.crates)
		loot(crate.crateItems);
	for(const PackageInfo& pack : content.economy.packs)
		loot(pack.crateItems);

	std::set<int> reached;
	while(!roots.empty())
	{
		const int id = roots.back();
		roots.pop_back();
		if(!cards.IsCard(id) || !reached.insert(id).second)
			continue;
		const auto& card = cards.CardsDefault[id].CardThis;
		for(const auto* side : {&card.CardResultLeft, &card.CardResultRight})
			for(const auto& result : *side)
				if(result.cID != 0)
					roots.push_back(result.cID);
	}
	return reached;
}
