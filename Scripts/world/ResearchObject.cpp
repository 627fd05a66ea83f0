/*
 * Drives one row of the research screen from a cooldown start held in UTC. InitializeObject takes
 * the stored start, then Update measures the minutes since then, marks the research ready in the
 * save at 360 and redraws the bar and label. StartResearch acts only on a ready, unfinished row
 * and leaves the draw of a card to ResearchSystem. The flag saved for that card is what turns the
 * row into a finished one.
 */
#include "world/ResearchObject.h"

#include <algorithm>
#include <cstdio>

#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "world/Extentions.h"
#include "world/ResearchSystem.h"

using platform::Prefs;

namespace {
	const auto& DateParts = ResearchSystem::Keys::DateParts;

	std::string DateKey(int id, const char* part)
	{
		return ResearchSystem::ResearchKey(id, part);
	}

	bool ObtainedByResearch(int card)
	{
		return Prefs::GetInt(ResearchSystem::Keys::QueuedCard + std::to_string(card)) != 0;
	}
}

std::optional<UtcTime> ResearchObject::StoredStart(int id)
{
	UtcParts parts;
	// The order must match DateParts, which StoreStart follows too.
	int* fields[] = {&parts.year, &parts.month, &parts.day, &parts.hour, &parts.minute};
	for(int i = 0; i < 5; ++i)
		*fields[i] = Prefs::GetInt(DateKey(id, DateParts[i]));
	return TimeControll::Join(parts);
}

void ResearchObject::StoreStart(int id, UtcTime start)
{
	const UtcParts parts = TimeControll::Split(start);
	// Seconds are not kept, so a start at 10:15:40 is read back as 10:15:00.
	const int values[] = {parts.year, parts.month, parts.day, parts.hour, parts.minute};
	for(int i = 0; i < 5; ++i)
		Prefs::SetInt(DateKey(id, DateParts[i]), values[i]);
}

int ResearchObject::MinutesBetween(UtcTime from, UtcTime to)
{
	// The cast drops the fraction towards zero: 90 seconds give 1, -90 give -1. The clamp keeps an
	// extreme gap within int.
	const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(to - from).count();
	return static_cast<int>(std::clamp<long long>(minutes, -1000000000LL, 1000000000LL));
}

void ResearchObject::InitializeObject(const platform::Sprite& sprite, const std::string& objectName,
	const std::string& objectClass, const platform::Sprite& icon1, const platform::Sprite& icon2, int id,
	const std::vector<int>& cards)
{
	_id = id;
	_cardsToAdd = cards;
	if(objectSprite)
		objectSprite->sprite = sprite;
	if(nameText)
		nameText->text = objectName;
	if(classText)
		classText->text = objectClass;
	if(objectIcon1)
		objectIcon1->sprite = icon1;
	if(objectIcon2)
		objectIcon2->sprite = icon2;
	// An icon whose picture means "none" is not shown.
	if(icon1Obj)
		icon1Obj->SetActive(icon1 != nullSprite);
	if(icon2Obj)
		icon2Obj->SetActive(icon2 != nullSprite);
	// A row starts from the stored cooldown start; one never started counts from now.
	_prevResearch = StoredStart(id).value_or(TimeControll::UtcNow());
}

void ResearchObject::SetProgressBar(float value)
{
	if(progressBar)
		progressBar->SetValueWithoutNotify(value);
}

void ResearchObject::SetBonusText(float value)
{
	if(!bonusText)
		return;
	char text[32];
	std::snprintf(text, sizeof text, "+%.2f", static_cast<double>(value));
	bonusText->text = text;
}

void ResearchObject::SetDate(UtcTime date)
{
	_prevResearch = date;
}

// After 90 minutes the bar of an unfinished row is at 1 - 90/360 = 0.75; the clamp keeps it at 0
// past 360 and at 1 for a start in the future.
void ResearchObject::SetResearchCooldown(int value)
{
	// Once set, the flag stays and the saved cards are no longer searched on each call.
	if(!_noResearches && std::any_of(_cardsToAdd.begin(), _cardsToAdd.end(), ObtainedByResearch))
		_noResearches = true;
	if(_noResearches)
	{
		if(researchImg)
			researchImg->color = platform::Color(90.f / 255.f, 120.f / 255.f, 90.f / 255.f, 1.f);
		if(cooldownBar)
			cooldownBar->fillAmount = 1.f;
	}
	else if(cooldownBar)
		cooldownBar->fillAmount = std::clamp(1.f - static_cast<float>(value) / static_cast<float>(CooldownMinutes), 0.f, 1.f);
	ShowState();
}

void ResearchObject::ShowState()
{
	if(!stateText)
		return;
	// Finished is tested first, because such a row can still have status 2.
	const char* key = _noResearches ? "ResearchDone"
		: Extentions::ResearchStatus(*this) == 2 ? "ResearchStart"
		: "ResearchCooling";
	stateText->text = platform::Localization::Get("Langs", key);
}

void ResearchObject::StartResearch()
{
	if(Extentions::ResearchStatus(*this) != 2 || _noResearches)
		return;
	if(source && !startResearchClip.empty())
		source->PlayOneShot(startResearchClip);
	ResearchSystem::StartResearchInGame(_cardsToAdd);
	// When a card was drawn its flag is already saved, so this call finds it and finishes the row
	// at once, which blocks a second start.
	SetResearchCooldown(MinutesBetween(_prevResearch, TimeControll::UtcNow()));
}

void ResearchObject::Update()
{
	const int minutes = MinutesBetween(_prevResearch, TimeControll::UtcNow());
	const std::string status = Extentions::ResearchStatusKey(_id);
	// Written only on the change to ready, not on each update after it.
	if(minutes >= CooldownMinutes && !_noResearches && Prefs::GetInt(status) != 2)
		Prefs::SetInt(status, 2);
	SetResearchCooldown(minutes);
}
