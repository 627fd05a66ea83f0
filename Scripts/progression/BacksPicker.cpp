#include "progression/BacksPicker.h"

#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"

using platform::Prefs;

namespace {
std::string StatusKey(int id)
{
	return "back" + std::to_string(id) + "status";
}
}  // namespace

void BacksPicker::Start()
{
	Prefs::SetInt("Icon3", 0);
	// A new game: back 0 chosen, every other one still to be won.
	if(Prefs::GetInt("back0status") == 0)
	{
		Prefs::SetInt("back0status", 2);
		Prefs::SetInt("back1status", 0);
	}
	Load();
	Initialize(Prefs::GetInt("CurrentBack"));
}

void BacksPicker::Load()
{
	for(BackContainer* entry : cardsPickObjects)
		entry->info.status = GetStatus(entry->info.id);
}

void BacksPicker::Save() const
{
	for(const BackContainer* entry : cardsPickObjects)
		Prefs::SetInt(StatusKey(entry->info.id), entry->info.status);
}

int BacksPicker::GetStatus(int i)
{
	return Prefs::GetInt(StatusKey(i));
}

void BacksPicker::Initialize(int id)
{
	if(id < 0 || id >= static_cast<int>(cardsPickObjects.size()))
		id = 0;
	if(cardsPickObjects.empty())
		return;
	_currentObject = id;
	for(int i = 0; i < static_cast<int>(cardsPickObjects.size()); ++i)
	{
		const auto& info = cardsPickObjects[i]->info;
		if(info.backObject)
			info.backObject->SetActive(i == id);
		if(info.table)
			info.table->SetActive(i == id);
	}
	UpdateText();
}

void BacksPicker::Action()
{
	if(cardsPickObjects.empty() || cardsPickObjects[_currentObject]->info.status != 1)
		return;
	const int current = Prefs::GetInt("CurrentBack");
	if(current >= 0 && current < static_cast<int>(cardsPickObjects.size()))
		cardsPickObjects[current]->info.status = 1;
	cardsPickObjects[_currentObject]->info.status = 2;
	Prefs::SetInt("CurrentBack", _currentObject);
	Save();
	UpdateText();
}

void BacksPicker::UpdateText()
{
	if(cardsPickObjects.empty())
		return;
	static const char* keys[] = {"Unavailable", "ClickToSelect", "Selected"};
	const int status = cardsPickObjects[_currentObject]->info.status;
	if(menuText && status >= 0 && status <= 2)
		menuText->text = platform::Localization::Get("Langs", keys[status]);
}

void DestroyOnStart::Start()
{
	const int chosen = Prefs::GetInt("CurrentBack");
	for(int i = 0; i < static_cast<int>(objects.size()); ++i)
		if(objects[i] && i != chosen)
			objects[i]->SetActive(false);
}
