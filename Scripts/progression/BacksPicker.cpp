/*
 * Shows a row of card backs, previews the one in view and stores which one is chosen. Start loads
 * the statuses from the preferences store into the entries, then brings the stored choice into
 * view; from there the view moves through Initialize or, after a drag, ChangedView, and both end
 * in the preview and its text. The position in view and the stored choice are separate: browsing
 * changes the first, and Action makes the second follow it.
 */
#include "progression/BacksPicker.h"

#include <cmath>

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "notify/NewIcons.h"

using platform::Prefs;

namespace {
void SetShown(platform::GameObject* object, bool shown)
{
	// A null object is skipped, and SetActive runs just when the state differs.
	if(object && object->ActiveSelf() != shown)
		object->SetActive(shown);
}

void Paint(platform::Image* band, platform::Color color)
{
	if(band)
		band->color = color;
}

// The mark of the chosen back.
platform::GameObject* FirstChild(BackContainer* entry)
{
	const auto& children = entry->gameObject().Children();
	return children.empty() ? nullptr : children.front();
}
}  // namespace

void BacksPicker::Start()
{
	Prefs::SetInt(NewIcons::MarkKey(NewIcons::Backs), 0);
	// A new game: back 0 chosen, every other one still to be won.
	if(Prefs::GetInt(Keys::WonKey(0)) == 0)
	{
		// Status 0 on back 0 marks a new game, because from here on it holds 2, or 1 once another
		// back is chosen.
		Prefs::SetInt(Keys::WonKey(0), 2);
		Prefs::SetInt(Keys::WonKey(1), 0);
	}
	// Must come before Initialize, whose text is taken from the entries' loaded status and not
	// from the store.
	Load();
	Initialize(Prefs::GetInt(Keys::Current));
}

void BacksPicker::Load()
{
	for(BackContainer* entry : cardsPickObjects)
		entry->info.status = GetStatus(entry->info.id);
}

void BacksPicker::Save() const
{
	// Writes the statuses held in memory, so a status changed in the store since Load is
	// overwritten.
	for(const BackContainer* entry : cardsPickObjects)
		Prefs::SetInt(Keys::WonKey(entry->info.id), entry->info.status);
}

int BacksPicker::GetStatus(int i)
{
	return Prefs::GetInt(Keys::WonKey(i));
}

void BacksPicker::Initialize(int id)
{
	if(cardsPickObjects.empty())
		return;
	// A stored back the picker does not hold (content that lost a back) shows the first one.
	if(id < 0 || id >= static_cast<int>(cardsPickObjects.size()))
		id = 0;
	// _currentObject still holds the previous view here, so showing the same entry again is
	// silent.
	if(source && !changeSound.empty() && id != _currentObject)
		source->PlayOneShot(changeSound);
	for(int i = 0; i < static_cast<int>(cardsPickObjects.size()); ++i)
		if(i != id)
			Pick(i, false);
	SetShown(FirstChild(cardsPickObjects[id]), true);
	_currentObject = id;
	// Picked after the others are dropped, so that an object shared by two entries ends up shown.
	Pick(id, true);
	SetLeft(static_cast<float>(id) * -spacing);
	// With the default sizes, id 2 gives a left of -346 and a right of 346 - 1653 = -1307, which
	// SetRight keeps as 1307.
	SetRight(static_cast<float>(id) * spacing - rowWidth);
	const auto& info = cardsPickObjects[id]->info;
	SetUpPreview(info.topColor, info.midColor, info.botColor);
}

// The id is not checked here; callers pass a position inside cardsPickObjects.
void BacksPicker::Pick(int id, bool picked)
{
	BackContainer* entry = cardsPickObjects[id];
	if(auto* animator = entry->GetComponent<platform::Animator>())
		animator->SetBool("Picked", picked);
	SetShown(entry->info.backObject, picked);
	SetShown(entry->info.table, picked);
}

void BacksPicker::ChangedView()
{
	for(int i = 0; i < static_cast<int>(cardsPickObjects.size()); ++i)
		if(i != _currentObject)
			Pick(i, false);
	const platform::Vec3 centre = gameObject().Position();
	// An entry must be closer than 1000 units to count; on equal distances the lower position
	// wins.
	float nearest = 1000.f;
	int found = -1;
	for(int i = 0; i < static_cast<int>(cardsPickObjects.size()); ++i)
	{
		const platform::Vec3 at = cardsPickObjects[i]->gameObject().Position();
		const float distance = std::hypot(at.x - centre.x, at.y - centre.y);
		if(distance < nearest)
		{
			nearest = distance;
			found = i;
			platform::Log::Line("Set");
		}
	}
	if(found < 0)
		return;
	// The first loop spared the old entry, so it is dropped here, once a nearer one is known. With
	// none in range it stays in view.
	if(found != _currentObject)
		Pick(_currentObject, false);
	_currentObject = found;
	Pick(found, true);
	const auto& info = cardsPickObjects[found]->info;
	SetUpPreview(info.topColor, info.midColor, info.botColor);
}

void BacksPicker::SetUpPreview(platform::Color top, platform::Color mid, platform::Color bottom)
{
	Paint(topColor, top);
	Paint(midColor, mid);
	Paint(botColor, bottom);
	UpdateText();
}

void BacksPicker::UpdateText()
{
	if(cardsPickObjects.empty())
		return;
	static const char* keys[] = {"Unavailable", "ClickToSelect", "Selected"};
	// The status doubles as the index into keys, hence the range check. The text describes the
	// entry in view, while the marks below follow the stored choice.
	const int status = cardsPickObjects[_currentObject]->info.status;
	if(menuText && status >= 0 && status <= 2)
		menuText->text = platform::Localization::Get("Langs", keys[status]);
	const int chosen = Prefs::GetInt(Keys::Current);
	for(int i = 0; i < static_cast<int>(cardsPickObjects.size()); ++i)
		SetShown(FirstChild(cardsPickObjects[i]), i == chosen);
}

void BacksPicker::Action()
{
	if(cardsPickObjects.empty() || cardsPickObjects[_currentObject]->info.status != 1)
		return;
	const int current = Prefs::GetInt(Keys::Current);
	// The old choice goes back to available before the new one is set to 2, so exactly this order
	// leaves 2 if both are the same entry.
	if(current >= 0 && current < static_cast<int>(cardsPickObjects.size()))
		cardsPickObjects[current]->info.status = 1;
	cardsPickObjects[_currentObject]->info.status = 2;
	Prefs::SetInt(Keys::Current, _currentObject);
	Save();
	// Comes after the new choice is stored, because the marks are read back from the store.
	UpdateText();
}

void BacksPicker::SetLeft(float left)
{
	_left = left;
	if(scroll)
	{
		platform::Vec3 position = scroll->LocalPosition();
		position.x = left;
		scroll->SetLocalPosition(position);
	}
}

void BacksPicker::SetRight(float right)
{
	_right = -right;
}

void BacksPicker::SetTop(float top)
{
	_top = -top;
}

void BacksPicker::SetBottom(float bottom)
{
	_bottom = bottom;
}

void DestroyOnStart::Start()
{
	const int chosen = Prefs::GetInt(BacksPicker::Keys::Current);
	// A chosen back the scene has no model for keeps the first one, never a card without a back.
	const int kept = chosen >= 0 && chosen < static_cast<int>(objects.size()) ? chosen : 0;
	for(int i = 0; i < static_cast<int>(objects.size()); ++i)
		if(objects[i] && i != kept)
		{
			GetScene().Destroy(objects[i]);
			// The slot is emptied rather than erased, so positions still match back ids.
			objects[i] = nullptr;
		}
}

const platform::SaveKeyTable& BacksPicker::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"BacksPicker",
		{{Keys::Current, Type::Int, "the card back chosen"},
			{std::string(Keys::Back) + "{n}" + Keys::Won, Type::Int, "card back n's status: 0 not won"}}};
	return table;
}
