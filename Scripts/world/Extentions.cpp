#include "world/Extentions.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "world/InventoryController.h"
#include "world/ResearchObject.h"

using platform::Prefs;

void Extentions::AddValueToPlayerPref(const std::string& pf)
{
	AddValueToPlayerPref(pf, 1);
}

void Extentions::AddValueToPlayerPref(const std::string& pf, int value)
{
	Prefs::SetInt(pf, Prefs::GetInt(pf) + value);
}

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
	Prefs::SetFloat(pf, Prefs::GetFloat(pf) + value);
}

int Extentions::CurrentCharacterId()
{
	return Prefs::GetInt("currentCharacterID");
}

InventoryController* Extentions::GetInventory()
{
	platform::GameObject* object = platform::SceneManager::ActiveScene().Find("InventoryController");
	return object ? object->GetComponent<InventoryController>() : nullptr;
}

std::string Extentions::ResearchProgressKey(int id)
{
	return "research" + std::to_string(id) + "progress";
}

std::string Extentions::ResearchStatusKey(int id)
{
	return "research" + std::to_string(id) + "status";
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
