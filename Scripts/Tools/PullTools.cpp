/*
 * Searches, bulk-edits and checks the card library in memory, for the tools that maintain it. The
 * classes work on a PullLib they hold by reference, where a card's id serves as its index in
 * CardsDefault, so ids are tested with IsCardIndex before they are used to look up a record. The
 * finder collects ids or names, the bulk tool and the balance editor work on copies that are
 * written back to the library, and the conflict check compares the names cards use with the
 * character tables. Nothing here writes a card file.
 */
#include "Tools/PullTools.h"

#include <algorithm>
#include <cmath>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

using Card = PullController::Card;
using Result = PullController::Result;

namespace {

// Each side of a card, "Left" first, with its results.
template<class Visit>
void Sides(const Card& card, Visit visit)
{
	visit(card.CardThis.CardResultLeft);
	visit(card.CardThis.CardResultRight);
}

// A linear search keeps the names in the order they are first seen, which a set would not.
void AddUnique(std::vector<std::string>& names, const std::string& name)
{
	if(std::find(names.begin(), names.end(), name) == names.end())
		names.push_back(name);
}

}  // namespace

// --- PullFinder ---

PullFinder::PullFinder(PullLib& lib) : lib(lib) {}

// Counts table entries, not distinct cards, against the scales now set in the finder; the count
// starts again from zero on each call.
void PullFinder::CountDefaultRandomCards()
{
	defaultRandomCards = 0;
	for(const auto& [key, id] : PullLib::CharactersCardsID)
		if(IsCardRequirements(id))
			++defaultRandomCards;
}

bool PullFinder::IsCardRequirements(int rnd) const
{
	if(!lib.IsCardIndex(rnd))
		return false;
	const Card& c = lib.CardsDefault[static_cast<std::size_t>(rnd)];
	// A limit equal to the current scale passes: a card at 0.4 is allowed when ProgressScale is
	// 0.4.
	if(c.progressScale > ProgressScale || c.playerLifeScale > PlayerLifeScale || c.complexLifeScale > ComplexLifeScale)
		return false;
	for(const auto& name : c.characters)
		if(!CharacterUnlock::IsInPlay(name))
			return false;
	// Every required card must exist and have reached at least the given status; a required id
	// outside the library rejects the card. An empty list asks for nothing.
	for(const auto& required : c.requiredCardID)
		if(!lib.IsCardIndex(required.cardID) || lib.CardsDefault[static_cast<std::size_t>(required.cardID)].GetStatus() < required.cardStatus)
			return false;
	return c.status != 2;
}

void PullFinder::DoAction()
{
	// This search starts a new list, while the FindCards methods below append to what cardsId
	// already holds. Clear it before one of them if only its own hits are wanted.
	cardsId.clear();
	for(const auto& card : lib.CardsDefault)
		for(const auto& name : card.characters)
			if(name == charName)
				cardsId.push_back(card.CardThis.CardID);
}

namespace {

// Per side: a card is listed once for each of its sides with a matching result.
template<class Match>
void PerSide(const PullLib& lib, std::vector<int>& ids, Match match)
{
	for(const auto& card : lib.CardsDefault)
		Sides(card, [&](const std::vector<Result>& results) {
			if(std::any_of(results.begin(), results.end(), match))
				ids.push_back(card.CardThis.CardID);
		});
}

}  // namespace

void PullFinder::FindCardsWithInfluence()
{
	PerSide(lib, cardsId, [](const Result& r) { return r.Infuence != 0.f; });
}

void PullFinder::FindCardsWithEvents()
{
	PerSide(lib, cardsId, [](const Result& r) { return r.eventToAdd != 0; });
}

// Unlike the searches built on PerSide, this one lists a card once even when both sides match:
// found keeps a hit on the left while the right is visited.
void PullFinder::FindCardsWhthAddCard()
{
	for(const auto& card : lib.CardsDefault)
	{
		bool found = false;
		Sides(card, [&](const std::vector<Result>& results) {
			found = found || std::any_of(results.begin(), results.end(), [this](const Result& r) { return r.cID == cardToAddId; });
		});
		if(found)
			cardsId.push_back(card.CardThis.CardID);
	}
}

void PullFinder::FindCardsWhthAddCharacter()
{
	PerSide(lib, cardsId, [this](const Result& r) { return r.CharacterToAdd == charName; });
}

void PullFinder::FindCardsWhthAddItem()
{
	PerSide(lib, cardsId, [this](const Result& r) { return r.itemToAdd == itemToAddId; });
}

void PullFinder::FindCardsWhthAddDeath()
{
	PerSide(lib, cardsId, [this](const Result& r) { return r.deathID == deathToAddId; });
}

// With a limit of 0 the progress test in IsCardRequirements passes at any ProgressScale from 0 up.
void PullFinder::ClearAllResearchRequirements()
{
	for(auto& card : lib.CardsDefault)
		card.progressScale = 0.f;
}

void PullFinder::FixProgress()
{
	for(auto& card : lib.CardsDefault)
	{
		for(auto* side : {&card.CardThis.CardResultLeft, &card.CardThis.CardResultRight})
			for(auto& result : *side)
				result.progress = 0;
		// Rescales the limit to a fifth, so 2 becomes 0.4. A second run would divide again, to
		// 0.08, so run this once on a given library.
		if(card.progressScale != 0.f)
			card.progressScale /= 5.f;
	}
}

// The action names go into allCharNames, replacing the character names collected there, and
// repeats are kept.
void PullFinder::GetAllEvents()
{
	allCharNames.clear();
	for(const auto& card : lib.CardsDefault)
		Sides(card, [this](const std::vector<Result>& results) {
			for(const auto& result : results)
				for(const auto& command : result.resultEvents)
					if(command.action != "StartEndingGOR")
						allCharNames.push_back(command.action);
		});
}

// Loosens the requirement: a required card whose status is -1 fails against 0, because -1 < 0, but
// passes against -1.
void PullFinder::MegaFix()
{
	for(auto& card : lib.CardsDefault)
		for(auto& required : card.requiredCardID)
			if(required.cardStatus == 0)
				required.cardStatus = -1;
}

void PullFinder::GetAllCharNames()
{
	allCharNames.clear();
	for(const auto& card : lib.CardsDefault)
		for(const auto& name : card.characters)
			AddUnique(allCharNames, name);
}

// --- PullTools ---

PullTools::PullTools(PullLib& lib) : lib(lib) {}

// The bands are chosen by size and the sign is put back at the end. Upper bounds are exclusive: if
// lowValueRangeMax were 0.1, then -0.1 would fall in the next band and give -normalizedMid.
float PullTools::GetNormalizedValue(float value) const
{
	const float size = std::fabs(value);
	const float normal = size < lowValueRangeMax ? normalizedLow : size < midValueRangeMax ? normalizedMid : normalizedHigh;
	return value < 0.f ? -normal : normal;
}

void PullTools::DoAction(int actionId)
{
	// Adds a copy of the record. Ids outside the library are skipped, and a card already in the
	// list is added again.
	const auto add = [this](int id) {
		if(lib.IsCardIndex(id))
			cardsToEdit.push_back(lib.CardsDefault[static_cast<std::size_t>(id)]);
	};
	// The working cards stand for their library records: what an edit changes in one, it changes in
	// the other (the results are shared), so the two are edited together here.
	const auto both = [this](auto edit) {
		for(auto& card : cardsToEdit)
		{
			edit(card);
			if(lib.IsCardIndex(card.CardThis.CardID))
				edit(lib.CardsDefault[static_cast<std::size_t>(card.CardThis.CardID)]);
		}
	};
	switch(actionId)
	{
	case 0:
		cardsToEdit.clear();
		break;
	case 1:
		add(idToAdd);
		break;
	case 2:
		// Copies are written back in list order, so when a card is in the list twice the later
		// copy wins.
		for(const auto& card : cardsToEdit)
			if(lib.IsCardIndex(card.CardThis.CardID))
				lib.CardsDefault[static_cast<std::size_t>(card.CardThis.CardID)] = card;
		break;
	case 3:
		// Both ends are included: 10 to 12 adds three cards, and a first id above the last adds
		// none.
		for(int id = firstIdToAdd; id <= lastIdToAdd; ++id)
			add(id);
		break;
	case 4:
		both([this](Card& card) {
			for(auto& result : card.CardThis.CardResultLeft)
				for(float* change : {&result.Security, &result.Infuence, &result.Money, &result.Secrecy})
					*change = GetNormalizedValue(*change);
		});
		break;
	case 5:
		// Appends to the working list without clearing it, once per card whichever side matches.
		for(const auto& card : lib.CardsDefault)
		{
			bool found = false;
			Sides(card, [&found](const std::vector<Result>& results) {
				found = found || std::any_of(results.begin(), results.end(), [](const Result& r) { return r.deathID == 8; });
			});
			if(found)
				cardsToEdit.push_back(card);
		}
		break;
	case 6:
		// Clears every deathID on both sides, not only the 8 that the previous action looks for.
		both([](Card& card) {
			for(auto* side : {&card.CardThis.CardResultLeft, &card.CardThis.CardResultRight})
				for(auto& result : *side)
					result.deathID = 0;
		});
		break;
	case 7:
		// Changes the library alone. Working copies taken earlier keep their old daysSpend, and
		// action 2 would write it back.
		for(auto& card : lib.CardsDefault)
			for(auto* side : {&card.CardThis.CardResultLeft, &card.CardThis.CardResultRight})
				for(auto& result : *side)
					result.daysSpend = 1;
		break;
	default:
		break;
	}
}

// --- PullBalance ---

PullBalance::PullBalance(PullLib& lib) : lib(lib) {}

void PullBalance::LoadCurrent()
{
	// An id outside the library leaves the previous card in the fields; LoadToPullLib makes the
	// same test, so that card is not saved under the wrong id.
	if(!lib.IsCardIndex(currentCardId))
		return;
	cardToEdit = lib.CardsDefault[static_cast<std::size_t>(currentCardId)];
	leftResults = cardToEdit.CardThis.CardResultLeft;
	rightResults = cardToEdit.CardThis.CardResultRight;
	// The texts are looked up by id, "12_Question" for card 12. They are for reading:
	// LoadToPullLib does not store them.
	const std::string id = std::to_string(currentCardId);
	question = platform::Localization::Get("Card", id + "_Question");
	leftAnswer = platform::Localization::Get("Card", id + "_Left");
	rightAnswer = platform::Localization::Get("Card", id + "_Right");
}

void PullBalance::LoadNext()
{
	// Saving must come before the id moves, since LoadToPullLib writes to currentCardId;
	// afterwards this card would overwrite its neighbour.
	if(autoLoad)
		LoadToPullLib();
	++currentCardId;
	LoadCurrent();
}

void PullBalance::LoadPrev()
{
	if(autoLoad)
		LoadToPullLib();
	--currentCardId;
	LoadCurrent();
}

// Writes whatever card is loaded to the slot of currentCardId, so after setting that id by hand
// call LoadCurrent before saving.
void PullBalance::LoadToPullLib()
{
	if(!lib.IsCardIndex(currentCardId))
		return;
	cardToEdit.CardThis.CardResultLeft = leftResults;
	cardToEdit.CardThis.CardResultRight = rightResults;
	lib.CardsDefault[static_cast<std::size_t>(currentCardId)] = cardToEdit;
}

// Swaps from cardToEdit and not from the two working lists, so edits not yet saved are replaced. A
// second call gives the same result until LoadToPullLib has stored the swapped sides.
void PullBalance::Reverse()
{
	leftResults = cardToEdit.CardThis.CardResultRight;
	rightResults = cardToEdit.CardThis.CardResultLeft;
}

// --- PullConflicts ---

PullConflicts::PullConflicts(PullLib& lib) : lib(lib) {}

void PullConflicts::GetAllCharNames()
{
	_allCharNames.clear();
	for(const auto& card : lib.CardsDefault)
		for(const auto& name : card.characters)
			AddUnique(_allCharNames, name);
}

// GetAllCharNames must run first: with an empty list every name in CharacterName would be reported
// as never used. When nothing conflicts, the text is the heading alone.
std::string PullConflicts::AllCharactersConflicts()
{
	std::string text = "Characters conflicts: ";
	for(const auto& name : _allCharNames)
		if(!CharacterUnlock::CharacterID.count(name))
			text += name + " not exist in CharacterUnlock, ";
	for(const auto& [id, name] : CharacterUnlock::CharacterName)
		if(std::find(_allCharNames.begin(), _allCharNames.end(), name) == _allCharNames.end())
			text += name + " never used in pullLib, ";
	platform::Log::Line(text);
	return text;
}
