/*
 * Throws cards at random intervals, draws their ids from the current stage's list and eases four
 * bars towards their targets. Update drives the throwing and the bars, while NextCard counts
 * answers and the Param methods shift the targets. Start either resumes the saved state or opens a
 * fresh run. The stage number ties it together: it selects the list, marks thrown cards as current
 * or outdated, and from the king stage on holds the bars full. Param changes also write the stage,
 * the lists and the targets to Prefs.
 */
#include "presentation/SpawnRandom.h"

#include <algorithm>
#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "presentation/CardConstoller.h"
#include "platform/prefs/SaveKeys.h"
#include "progression/AchievementsManager.h"

using platform::Prefs;
using platform::Random;
using platform::Vec3;

namespace {
std::string Str(int value)
{
	return std::to_string(value);
}

std::string ParameterKey(int parametr)
{
	return SpawnRandom::Keys::Parameter + Str(parametr);
}

// One bar: the value it shows moves towards its target in its direction and stops there.
void MoveBar(float& shown, float target, int& direction, float dt)
{
	// The step is clamped to the target, so a bar at 0.45 with target 0.5 and dt 0.1 lands on 0.5,
	// and the next call sets the direction to 0.
	if(direction == 1)
	{
		if(shown < target)
			shown = std::min(shown + dt, target);
		else
			direction = 0;
	}
	else if(direction == -1)
	{
		if(shown > target)
			shown = std::max(shown - dt, target);
		else
			direction = 0;
	}
}

int Sign(float value)
{
	// Zero would count as down, so both callers skip zero values first.
	return value > 0.f ? 1 : -1;
}
}  // namespace

std::vector<int>& SpawnRandom::StagePull(int stage)
{
	switch(stage)
	{
	case 0: return stage0Pull;
	case 1: return stage1Pull;
	case 2: return stage2Pull;
	case 3: return stage3Pull;
	case 4: return stage4Pull;
	default: return stage5Pull;
	}
}

void SpawnRandom::Start()
{
	if(Prefs::GetInt(Keys::Started) != 0)
		LoadConditon();
	else
	{
		_cardsForStage = Random::Range(5, 9);
		Prefs::SetInt(Keys::Started, 1);
	}
	// A resumed run may already be in a king stage, and NextCard would show the king only at the
	// next answer.
	if(_currentStage >= EndingsContent::FirstKingStage && kingObject)
		kingObject->SetActive(true);
}

void SpawnRandom::Update()
{
	// The timer counts frames, not seconds: at 1 it drops to 0 this frame and the card is thrown
	// on the next.
	if(timer <= 0)
		SpawnObject();
	else
		--timer;
	MoveBars(platform::Time::DeltaTime());
}

void SpawnRandom::MoveBars(float dt)
{
	platform::Image* bars[] = {Safety_Image, Influence_Image, Money_Image, Secrecy_Image};
	if(_currentStage >= EndingsContent::FirstKingStage)
	{
		for(platform::Image* bar : bars)
			if(bar)
				bar->fillAmount = 1.f;
		return;
	}
	MoveBar(Safety_Param, Safety_Param_New, c1, dt);
	MoveBar(Influence_Param, Influence_Param_New, c2, dt);
	MoveBar(Money_Param, Money_Param_New, c3, dt);
	MoveBar(Secrecy_Param, Secrecy_Param_New, c4, dt);
	const float shown[] = {Safety_Param, Influence_Param, Money_Param, Secrecy_Param};
	// Only the image is clamped: a shown value of 1.3 fills the bar to 1 and must fall by 0.3
	// before the bar visibly shrinks.
	for(int i = 0; i < 4; ++i)
		if(bars[i])
			bars[i]->fillAmount = std::clamp(shown[i], 0.f, 1.f);
}

int SpawnRandom::GetCardID(int stage) const
{
	if(stage < 0 || stage >= EndingsContent::Stages)
		return 0;
	const std::vector<int>& list = const_cast<SpawnRandom*>(this)->StagePull(stage);
	// An empty list also gives 0, and NextCard does not count an answer while the last spawned id
	// is 0.
	if(list.empty())
		return 0;
	// Range has to exclude its upper bound here, or the index could equal the size.
	return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

platform::GameObject* SpawnRandom::GetRandomObject() const
{
	// Destroyed cards stay in the list until ClearSpawnedPull runs, so call that first when only
	// live ones will do.
	if(_spawnedCards.empty())
		return nullptr;
	return _spawnedCards[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_spawnedCards.size())))];
}

void SpawnRandom::SpawnObject()
{
	// Set before the early returns, so a missing prefab is retried after a wait and not every
	// frame.
	timer = Random::Range(50, 300);
	if(!cardPrefab)
		return;
	platform::GameObject* card = GetScene().Instantiate(cardPrefab);
	if(!card)
		return;
	card->SetPosition({static_cast<float>(Random::Range(-30, 30)), static_cast<float>(Random::Range(-30, 30)),
		static_cast<float>(Random::Range(-30, 30))});
	card->SetEulerAngles({Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)});
	const int id = GetCardID(_currentStage);
	if(auto* controller = card->GetComponent<CardConstoller>())
	{
		controller->id = id;
		controller->stage = _currentStage;
		if(controller->cardSprite && id >= 0 && id < static_cast<int>(cards.size()))
			controller->cardSprite->sprite = cards[static_cast<std::size_t>(id)].sprite;
	}
	_currentCardID = id;
	_spawnedCards.push_back(card);
	if(auto* body = card->GetComponent<platform::Rigidbody>())
	{
		const Vec3 direction{Random::Range(-40.f, 40.f), Random::Range(-40.f, 40.f), Random::Range(-40.f, 40.f)};
		body->AddForce(direction.Normalized() * 50.f);
	}
}

void SpawnRandom::ClearCardsByID(int id)
{
	for(platform::GameObject* card : _spawnedCards)
	{
		if(card->IsDestroyed())
			continue;
		auto* controller = card->GetComponent<CardConstoller>();
		// With id 7 in stage 2, a card 7 of stage 2 and a card 3 of stage 1 are redrawn, while a
		// card 3 of stage 2 stays. The new draw may give the same id again.
		if(!controller || (controller->id != id && controller->stage == _currentStage))
			continue;
		controller->id = GetCardID(_currentStage);
		controller->stage = _currentStage;
		if(controller->cardSprite && controller->id >= 0 && controller->id < static_cast<int>(cards.size()))
			controller->cardSprite->sprite = cards[static_cast<std::size_t>(controller->id)].sprite;
	}
}

void SpawnRandom::ClearSpawnedPull()
{
	std::erase_if(_spawnedCards, [](platform::GameObject* card) { return card->IsDestroyed(); });
}

void SpawnRandom::NextCard()
{
	// The step past the last stage is taken below, so the black object appears one call later, not
	// on the call that leaves the last stage.
	if(_currentStage > EndingsContent::Stages - 1)
	{
		if(toBlackObject)
			toBlackObject->SetActive(true);
		return;
	}
	// The call that finds the counter at 0 moves the stage and is not counted in the new one: from
	// 5, five counted answers reach 0 and the next call advances.
	if(_cardsForStage <= 0)
	{
		++_currentStage;
		_cardsForStage = Random::Range(5, 9);
	}
	else if(_currentCardID != 0)
		--_cardsForStage;
	if(_currentStage >= EndingsContent::FirstKingStage && kingObject)
		kingObject->SetActive(true);
}

void SpawnRandom::Param_Add(float p1, float p2, float p3, float p4)
{
	float* targets[] = {&Safety_Param_New, &Influence_Param_New, &Money_Param_New, &Secrecy_Param_New};
	int* directions[] = {&c1, &c2, &c3, &c4};
	const float values[] = {p1, p2, p3, p4};
	for(int i = 0; i < 4; ++i)
	{
		*targets[i] += values[i];
		// A zero change leaves the bar's current movement running.
		if(values[i] != 0.f)
			*directions[i] = Sign(values[i]);
	}
	SaveConditon();
}

void SpawnRandom::Param_Set(float p1, float p2, float p3, float p4)
{
	float* targets[] = {&Safety_Param_New, &Influence_Param_New, &Money_Param_New, &Secrecy_Param_New};
	int* directions[] = {&c1, &c2, &c3, &c4};
	const float values[] = {p1, p2, p3, p4};
	// Zero means leave this bar alone, so a target cannot be set to 0 through here.
	for(int i = 0; i < 4; ++i)
		if(values[i] != 0.f)
		{
			*targets[i] = values[i];
			*directions[i] = Sign(values[i]);
		}
	SaveConditon();
}

// --- Saving: the stage, its lists and the bars' targets ---

void SpawnRandom::SaveConditon()
{
	Prefs::SetInt(Keys::CurrentEnding, 1);
	Prefs::SetInt(Keys::Stage, _currentStage);
	// Written only while still 0, so a value already stored for this ending is kept.
	if(Prefs::GetInt(AchievementsManager::EndingKey(1)) == 0)
		Prefs::SetInt(AchievementsManager::EndingKey(1), 1);
	for(int stage = 0; stage < EndingsContent::Stages; ++stage)
		SaveStagePull(StagePull(stage), stage);
	SaveParametrs();
}

void SpawnRandom::LoadConditon()
{
	_currentStage = Prefs::GetInt(Keys::Stage);
	for(int stage = 0; stage < EndingsContent::Stages; ++stage)
	{
		std::vector<int> list = LoadStagePull(stage);
		// A saved list that lost its cards keeps the scene's own, so the stage still has cards to throw.
		if(!list.empty())
			StagePull(stage) = std::move(list);
	}
	// Has to come last: Param_Set saves the stage and lists too, and before they are loaded it
	// would overwrite the saved ones with the scene's.
	LoadParametrs();
}

void SpawnRandom::SaveStagePull(const std::vector<int>& list, int stage)
{
	Prefs::SetInt(Keys::StageAmount + Str(stage), static_cast<int>(list.size()));
	// Stage 2 with ids 4 and 9 gives stageCardsAmount2 = 2, stage2item0 = 4 and stage2item1 = 9.
	// Items left from a longer list stay stored, but the amount keeps them from being read.
	for(std::size_t i = 0; i < list.size(); ++i)
		Prefs::SetInt(Keys::StageList + Str(stage) + Keys::StageItem + Str(static_cast<int>(i)), list[i]);
}

std::vector<int> SpawnRandom::LoadStagePull(int stage)
{
	// The cards have to be filled before this runs, since ids are checked against their number.
	std::vector<int> list;
	const int amount = Prefs::GetInt(Keys::StageAmount + Str(stage));
	for(int i = 0; i < amount; ++i)
	{
		const int id = Prefs::GetInt(Keys::StageList + Str(stage) + Keys::StageItem + Str(i));
		// An id the ending has no card for (a damaged save, older content) is left out.
		if(id >= 0 && id < static_cast<int>(cards.size()))
			list.push_back(id);
	}
	return list;
}

void SpawnRandom::SaveParametrs()
{
	Prefs::SetFloat(ParameterKey(1), Safety_Param_New);
	Prefs::SetFloat(ParameterKey(2), Influence_Param_New);
	Prefs::SetFloat(ParameterKey(3), Money_Param_New);
	Prefs::SetFloat(ParameterKey(4), Secrecy_Param_New);
}

void SpawnRandom::LoadParametrs()
{
	if(Prefs::GetFloat(ParameterKey(1)) > 0.f)
		Param_Set(Prefs::GetFloat(ParameterKey(1)), Prefs::GetFloat(ParameterKey(2)), Prefs::GetFloat(ParameterKey(3)),
			Prefs::GetFloat(ParameterKey(4)));
}

const platform::SaveKeyTable& SpawnRandom::SaveKeys()
{
	using Type = platform::Prefs::Type;
	// Built once on the first call; {n} marks where a number goes, so the patterns must follow the
	// keys the save methods build.
	static const platform::SaveKeyTable table{"SpawnRandom",
		{{Keys::CurrentEnding, Type::Int, "the ending under way; 0 none"},
			{Keys::Started, Type::Int, "1 once the first ending has begun"},
			{Keys::Stage, Type::Int, "the stage of the first ending"},
			{std::string(Keys::Parameter) + "{n}", Type::Float, "parameter n in the first ending"},
			{std::string(Keys::StageAmount) + "{n}", Type::Int, "cards of the first ending's stage n"},
			{std::string(Keys::StageList) + "{n}" + Keys::StageItem + "{n}", Type::Int, "the nth card of the first ending's stage n"}}};
	return table;
}
