/*
 * Adds to saved numbers without overflow and connects research rows in the scene with their saved
 * progress and status. The counter helpers read a value, add to it and write it back under the
 * same key. The research helpers look for a ResearchObject on the object they are given and change
 * nothing when it has none. SetProgress moves only the bar, while AddProgress writes the save and
 * the bar together.
 */
#include "world/Extentions.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "world/InventoryController.h"
#include "world/ResearchObject.h"
#include "world/ResearchSystem.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

using platform::Prefs;

void Extentions::AddValueToPlayerPref(const std::string& pf)
{
	AddValueToPlayerPref(pf, 1);
}

// A counter stops at the ends of its type instead of wrapping round (a long save, or an edited one).
void Extentions::AddValueToPlayerPref(const std::string& pf, int value)
{
	// The sum is taken in 64 bits because int addition could overflow before the clamp: 2147483647
	// + 1 becomes 2147483648 here and is stored as 2147483647.
	const long long sum = static_cast<long long>(Prefs::GetInt(pf)) + value;
	Prefs::SetInt(pf, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

// The argument's type decides how the key is stored: a float here reads and writes a float entry,
// an int an int entry, so one key should keep to one type.
void Extentions::AddValueToPlayerPref(const std::string& pf, float value)
{
	AddValueToPlayerPrefFloat(pf, value);
}

void Extentions::AddValueToPlayerPrefFloat(const std::string& pf, int value)
{
	AddValueToPlayerPrefFloat(pf, static_cast<float>(value));
}

void Extentions::AddValueToPlayerPrefFloat(const std::string& pf, float value)
{
	const float sum = Prefs::GetFloat(pf) + value;
	// A finite value that pushes the sum to infinity stores FLT_MAX with the sum's sign. An
	// infinite value passed in is stored as it is.
	Prefs::SetFloat(pf, std::isinf(sum) && std::isfinite(value) ? std::copysign(FLT_MAX, sum) : sum);
}

int Extentions::CurrentCharacterId()
{
	return Prefs::GetInt(CurrentCharacterKey);
}

InventoryController* Extentions::GetInventory()
{
	platform::GameObject* object = platform::SceneManager::ActiveScene().Find("InventoryController");
	return object ? object->GetComponent<InventoryController>() : nullptr;
}

std::string Extentions::ResearchProgressKey(int id)
{
	return ResearchSystem::ResearchKey(id, ResearchSystem::Keys::Progress);
}

std::string Extentions::ResearchStatusKey(int id)
{
	return ResearchSystem::ResearchKey(id, ResearchSystem::Keys::Status);
}

int Extentions::Id(const ResearchObject& research)
{
	return research.GetId();
}

int Extentions::Id(const platform::GameObject& object)
{
	const auto* research = object.GetComponent<ResearchObject>();
	return research ? research->GetId() : -1;
}

int Extentions::ResearchStatus(const ResearchObject& research)
{
	return Prefs::GetInt(ResearchStatusKey(research.GetId()));
}

void Extentions::SetProgress(platform::GameObject& object, float value)
{
	if(auto* research = object.GetComponent<ResearchObject>())
		research->SetProgressBar(value);
}

void Extentions::AddProgress(platform::GameObject& object, float value)
{
	auto* research = object.GetComponent<ResearchObject>();
	if(!research)
		return;
	const std::string key = ResearchProgressKey(research->GetId());
	const float progress = Prefs::GetFloat(key);
	// Exactly 1 still passes: 0.95 plus 0.1 stores about 1.05, and the next call stops here.
	if(progress > 1.f)
		return;
	Prefs::SetFloat(key, progress + value);
	research->SetProgressBar(progress + value);
}

void Extentions::SetBonus(platform::GameObject& object, float value)
{
	if(auto* research = object.GetComponent<ResearchObject>())
		research->SetBonusText(value);
}

void Extentions::SetUpProgress(platform::GameObject& object)
{
	if(auto* research = object.GetComponent<ResearchObject>())
		research->SetProgressBar(Prefs::GetFloat(ResearchProgressKey(research->GetId())));
}
