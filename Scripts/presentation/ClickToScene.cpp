/*
 * Drives the menu's book from saved data: opens it, turns its pages, hires a director and triggers
 * the game start. NewSceneAnimation chooses by menuStatus, the number of directors and the stored
 * status of the current director. A page turn needs isChanged: it clears the flag, fills two slots
 * through SetUpPageText, fires the book's trigger and moves currentPersonPage, and SetChangedTrue
 * sets the flag again when the animation is over. Prefs holds the directors, so amounts, names and
 * statuses are read afresh at each use.
 */
#include "presentation/ClickToScene.h"

#include "progression/PersonsManager.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Text.h"
#include "progression/GuidSystem.h"
#include "platform/prefs/SaveKeys.h"
#include "progression/AchievementsManager.h"
#include "turn/Turn.h"
#include "world/EventsManager.h"

using platform::Prefs;

namespace {
std::string Str(int value)
{
	return std::to_string(value);
}

void SetBool(platform::Animator* animator, const char* name, bool value)
{
	if(animator)
		animator->SetBool(name, value);
}

void Fire(platform::Animator* animator, const char* name)
{
	if(animator)
		animator->SetTrigger(name);
}

void SetText(platform::Text* text, const std::string& value)
{
	if(text)
		text->text = value;
}

std::string Langs(const std::string& key)
{
	return platform::Localization::Get("Langs", key);
}

// Keep the other two angles, turn about z only.
void SetRoll(platform::GameObject* object, float degrees)
{
	if(!object)
		return;
	platform::Vec3 euler = object->LocalEulerAngles();
	euler.z = degrees;
	object->SetLocalEulerAngles(euler);
}

int Amount()
{
	return Prefs::GetInt(PersonsManager::Keys::Amount);
}

int CurrentId()
{
	return Prefs::GetInt(PersonsManager::Keys::Current);
}

int StatusOf(int director)
{
	return Prefs::GetInt(PersonsManager::Keys::Status + Str(director));
}
}  // namespace

std::string ClickToScene::StatusLabel(int status)
{
	const auto& labels = Languages::PersonsStatus;
	// A death may store a story status above 1; it reads as terminated rather than failing the page.
	const int shown = status > 0 ? 1 : 0;
	// Tried in order: the exact status, then 0 or 1 in the current language, then 0 or 1 in
	// English. Status 3 thus looks up 3, 1 and English 1, and without a match the label is empty.
	for(const auto& key : {std::make_pair(status, Languages::CurrentLanguage),
			std::make_pair(shown, Languages::CurrentLanguage), std::make_pair(shown, std::string("English"))})
	{
		const auto found = labels.find(key);
		if(found != labels.end())
			return found->second;
	}
	return {};
}

void ClickToScene::Start()
{
	if(objectToRotate)
		objectToRotate->SetLocalEulerAngles({Prefs::GetFloat(Keys::CardRotationX), Prefs::GetFloat(Keys::CardRotationY),
			Prefs::GetFloat(Keys::CardRotationZ)});
	if(Prefs::GetInt(Turn::Keys::Dead) > 0)
	{
		// Counts the book as open already, so the next press of the main button skips the opening
		// branch and can hire.
		menuStatus = 1;
		StartAfterDeath();
	}
}

void ClickToScene::SetButton(int picture)
{
	if(buttonImage && picture >= 0 && picture < static_cast<int>(sprites.size()))
		buttonImage->sprite = sprites[picture];
}

void ClickToScene::UpdateCounter()
{
	// Pages are 0-based inside and shown from 1: page 2 of 5 directors reads "3/5".
	SetText(pagesText, Str(currentPersonPage + 1) + "/" + Str(Amount()));
}

void ClickToScene::InitText()
{
	if(Amount() <= 0)
	{
		SetButton(2);
		return;
	}
	const int current = CurrentId();
	const int status = StatusOf(current);
	// Only the current director's page can offer a start or a hire; status 0 means he still
	// serves, above 0 that his term has ended.
	if(currentPersonPage == current && status == 0)
		SetButton(0);
	else if(currentPersonPage == current && status > 0)
		SetButton(2);
	else
		SetButton(1);
}

void ClickToScene::SetChangedTrue()
{
	isChanged = true;
	if(!_turnToHired)
		return;
	_turnToHired = false;
	NextPage();
	// NextPage picks the button's picture before it moves on, so it is picked again for the page
	// just reached.
	InitText();
}

void ClickToScene::HireDirector()
{
	SetBool(cameraAnim, "OnBook", true);
	SetButton(2);
	PersonsManager::createPerson();
	SetBool(bookAnim, "IsOpen", true);
	SetBool(interfaceAnim, "OnBook", true);
}

void ClickToScene::NewSceneAnimation()
{
	if(_isUsed)
		return;
	if(menuStatus == 0)
	{
		SetBool(cameraAnim, "OnBook", true);
		SetBool(cameraAnim2, "IsBook", true);
		// With no directors the book stays shut and only the cameras move; the next press hires
		// the first one.
		if(Amount() <= 0)
			SetButton(2);
		else
		{
			SetButton(0);
			SetBool(bookAnim, "IsOpen", true);
			StartPage();
			SetBool(interfaceAnim, "OnBook", true);
		}
		menuStatus = 1;
		return;
	}

	if(Amount() <= 0)
	{
		HireDirector();
		StartPage();
	}
	else if(currentPersonPage == CurrentId())
	{
		const int status = StatusOf(CurrentId());
		if(status == 0)
		{
			SetBool(interfaceAnim, "OnBook", false);
			// The book's own animation ends in GoToGameScene.
			Fire(gameObject().GetComponent<platform::Animator>(), "LoadScene");
			// Later presses are ignored from here on, so the start is triggered once.
			_isUsed = true;
		}
		else if(status > 0)
		{
			// Clears the mark that makes Start open on the dead director at the next visit.
			Prefs::SetInt(Turn::Keys::Dead, 0);
			HireDirector();
			// A tap while the book still opens (a start on a dead director's page) turns to him when
			// the opening ends; a turn missed here would leave the book on the dead one for good.
			if(isChanged)
				NextPage();
			else
				_turnToHired = true;
		}
	}
	else
		SetButton(1);
	InitText();
}

void ClickToScene::StartPage()
{
	// No page may turn until the opening animation reports its end through SetChangedTrue.
	isChanged = false;
	currentPersonPage = CurrentId();
	InitText();
	SetUpPageText(1, currentPersonPage);
	UpdateCounter();
}

void ClickToScene::CurrentPage()
{
	InitText();
	SetUpPageText(1, currentPersonPage);
	UpdateCounter();
}

void ClickToScene::NextPage()
{
	if(!isChanged || Amount() <= 0 || currentPersonPage >= CurrentId())
		return;
	InitText();
	isChanged = false;
	Fire(bookAnim, "NextPage");
	// The old page goes to slot 1 and the new one to slot 0: from page 2, slot 1 shows 2 and slot
	// 0 shows 3.
	SetUpPageText(1, currentPersonPage);
	SetUpPageText(0, currentPersonPage + 1);
	++currentPersonPage;
	UpdateCounter();
	// Ids run from 0, so with 4 directors page 3 is the newest and the object meant for earlier
	// pages is hidden.
	if(currentPersonPage == Amount() - 1 && currentPageObj)
		currentPageObj->SetActive(false);
}

void ClickToScene::PrevPage()
{
	if(!isChanged || Amount() <= 0 || currentPersonPage <= 0)
		return;
	if(guide)
		guide->EndGuide(0);
	InitText();
	isChanged = false;
	const int old = currentPersonPage;
	--currentPersonPage;
	// Backwards the slots are 0 and 2: from page 3, slot 0 shows 3 and slot 2 shows 2.
	SetUpPageText(0, old);
	SetUpPageText(2, currentPersonPage);
	Fire(bookAnim, "PrevPage");
	UpdateCounter();
	// InitText above still saw the page being left; the one now open lies before it, so picture 1
	// is set directly.
	SetButton(1);
	if(currentPageObj)
		currentPageObj->SetActive(true);
}

void ClickToScene::ActivePage()
{
	if(!isChanged)
		return;
	if(currentPageObj)
		currentPageObj->SetActive(false);
	InitText();
	isChanged = false;
	Fire(bookAnim, "NextPage");
	const int old = currentPersonPage;
	// One turn covers any distance: from page 1 of 5 directors, slot 1 shows 1, slot 0 shows 4 and
	// the counter reads "5/5".
	currentPersonPage = Amount() - 1;
	SetUpPageText(1, old);
	SetUpPageText(0, currentPersonPage);
	UpdateCounter();
}

// isChanged is not set here, so a hire made before the opening ends goes through _turnToHired.
void ClickToScene::StartAfterDeath()
{
	_started = true;
	SetBool(cameraAnim, "OnBook", true);
	SetBool(bookAnim, "IsOpen", true);
	SetBool(interfaceAnim, "OnBook", true);
	SetBool(cameraAnim2, "IsBook", true);
	SetButton(2);
	currentPersonPage = CurrentId();
	SetUpPageText(1, currentPersonPage);
	UpdateCounter();
}

void ClickToScene::CloseBook()
{
	// currentPersonPage is kept, but when there are directors the next opening resets it in
	// StartPage.
	menuStatus = 0;
	SetBool(cameraAnim, "OnBook", false);
	SetBool(cameraAnim2, "IsBook", false);
	SetBool(bookAnim, "IsOpen", false);
	SetBool(interfaceAnim, "OnBook", false);
}

void ClickToScene::GoToGameScene()
{
	platform::SceneManager::LoadScene("GameSceneNew");
}

void ClickToScene::SetUpPageText(int index, int personPage)
{
	if(index < 0 || index > 2)
		return;
	Page& page = pages[index];
	const std::string n = Str(personPage);

	// An index missing from the name tables gives an empty part, so the rest of the page still
	// fills.
	const auto first = PersonsManager::FirstNames.find(Prefs::GetInt(PersonsManager::Keys::FirstName + n));
	const auto last = PersonsManager::LastNames.find(Prefs::GetInt(PersonsManager::Keys::LastName + n));
	SetText(page.name, (first != PersonsManager::FirstNames.end() ? first->second : std::string()) + " "
		+ (last != PersonsManager::LastNames.end() ? last->second : std::string()));
	SetText(page.playedTime, Langs("PlayedTime"));
	SetText(page.playedTimeValue, Str(Prefs::GetInt(EventsManager::Keys::Days + n)) + Langs("Days"));
	SetText(page.status, Langs("PlayedStatus"));
	const int status = Prefs::GetInt(PersonsManager::Keys::Status + n);
	const std::string label = StatusLabel(status);
	SetText(page.statusValue, label);

	if(page.avatar)
	{
		const int avatar = Prefs::GetInt(PersonsManager::Keys::Avatar + n);
		// A portrait index beyond the pictures (content changed under an old save) leaves it empty.
		const bool known = manager && avatar >= 0 && avatar < static_cast<int>(manager->personAvatarPhoto.size());
		page.avatar->sprite = known ? manager->personAvatarPhoto[avatar] : platform::Sprite();
		SetRoll(&page.avatar->gameObject(), PersonsManager::GetRotation(personPage));
	}
	SetRoll(page.fingers, PersonsManager::GetRotation2(personPage));

	if(page.terminatedObject)
	{
		page.terminatedObject->SetActive(status > 0);
		if(status > 0)
			if(platform::GameObject* stamp = page.terminatedObject->Child(0))
				if(auto* text = stamp->GetComponent<platform::Text>())
					text->text = label;
	}
	SetAchievementsImages(page.achievementsImage, personPage);
	PersonsManager::SetGraphValues(personPage, page.sliders, page.startSlider, page.currentSlider);
}

void ClickToScene::SetAchievementsImages(const std::vector<platform::Image*>& images, int charId)
{
	for(std::size_t j = 0; j < images.size(); ++j)
	{
		platform::Image* image = images[j];
		if(!image)
			continue;
		// Stored value 3 shows picture 2; 0 is an empty badge, and with 5 pictures a 6 is out of
		// range.
		const int v = Prefs::GetInt(AchievementsManager::BadgeKey(charId, static_cast<int>(j)));
		// A badge without a picture is hidden like an empty one.
		const bool shown = v > 0 && v - 1 < static_cast<int>(achievementsSpriteById.size());
		image->SetEnabled(shown);
		if(shown)
			image->sprite = achievementsSpriteById[v - 1];
	}
}

const platform::SaveKeyTable& ClickToScene::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"ClickToScene",
		{{Keys::CardRotationX, Type::Float, "the book card's turn, x"},
			{Keys::CardRotationY, Type::Float, "the book card's turn, y"},
			{Keys::CardRotationZ, Type::Float, "the book card's turn, z"}}};
	return table;
}
