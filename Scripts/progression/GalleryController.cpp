#include "progression/GalleryController.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "progression/AchievementsBrowser.h"

using platform::Prefs;

void GalleryController::OpenCharacter(const std::string& name)
{
	Prefs::SetInt(name + "Gallery", 1);
}

void GalleryController::OpenDeath(int id)
{
	const std::string death = std::to_string(id);
	if(Prefs::GetInt(death + "GalleryDeath") != 0)
		return;
	const std::string director = std::to_string(Prefs::GetInt("currentCharacterID"));
	Prefs::SetInt(death + "GalleryDeath", 1);
	Prefs::SetInt(death + "GalleryDeathFirstName", Prefs::GetInt("characterGetFirstNameID" + director));
	Prefs::SetInt(death + "GalleryDeathLastName", Prefs::GetInt("characterGetLastNameID" + director));
}

void GalleryController::OpenWindow()
{
	if(window)
		window->SetActive(true);
	if(achievements)
		achievements->openWindow(2);
}

void GalleryController::CloseGallery()
{
	if(window)
		window->SetActive(false);
}
