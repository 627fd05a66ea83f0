/*
 * Numbers the directors from 0 and keeps each one's record in the preferences under keys ending in
 * that number, while the photo tilts live only in memory. createPerson draws a new director from
 * the name tables and makes it current; Start reads back how many records exist and gives each a
 * tilt. The name tables are static and filled once, from the content or by a direct BuildTables
 * call. SetGraphValues turns the saved samples of one director into bar heights and colours for a
 * page.
 */
#include "progression/PersonsManager.h"

#include <algorithm>

#include "content/Content.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/Slider.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/Storage.h"
#include "platform/scene/StaticState.h"

using platform::Prefs;

std::map<int, std::string> PersonsManager::FirstNames;
std::map<int, std::string> PersonsManager::LastNames;
std::vector<float> PersonsManager::Rotations;
namespace {
constexpr platform::Color Red(0.86f, 0.49f, 0.49f, 1.f);
constexpr platform::Color White(1.f, 1.f, 1.f, 1.f);
}  // namespace

// Also set before any start, so that a graph drawn first still has its colours.
platform::Color PersonsManager::redColor = Red;
platform::Color PersonsManager::whiteColor = White;
std::function<void(int)> PersonsManager::checkGuide;
bool PersonsManager::_tablesBuilt = false;
int PersonsManager::_avatarCount = 14;

namespace {
const platform::StaticState::Registration resetStatics(&PersonsManager::ResetForTests);
}  // namespace

namespace {
constexpr float MaxTilt = 7.f;

// The fill of a bar: the first child of its second child.
platform::Image* BarFill(platform::Slider* bar)
{
	// A bar built without this child layout gives null; SetBar then sets its value and leaves its
	// colour alone.
	if(!bar)
		return nullptr;
	platform::GameObject* second = bar->gameObject().Child(1);
	platform::GameObject* fill = second ? second->Child(0) : nullptr;
	return fill ? fill->GetComponent<platform::Image>() : nullptr;
}

void SetBar(platform::Slider* bar, float value, const platform::Color& color)
{
	if(!bar)
		return;
	if(auto* fill = BarFill(bar))
		fill->color = color;
	bar->SetValue(value);
}
}  // namespace

std::string PersonsManager::GraphKey(int person, int sample)
{
	// Person 2, sample 5 gives "characterGetGraph2Number5". The word between the numbers keeps
	// person 1, sample 12 apart from person 11, sample 2.
	return Keys::Graph + std::to_string(person) + Keys::GraphPoint + std::to_string(sample);
}

std::string PersonsManager::GraphStartKey(int person)
{
	return Keys::Graph + std::to_string(person) + Keys::GraphStart;
}

void PersonsManager::BuildTables(const PersonNames& names)
{
	// Clearing first lets a second call with shorter lists leave no old names behind.
	FirstNames.clear();
	LastNames.clear();
	for(std::size_t i = 0; i < names.FirstNames.size(); ++i)
		FirstNames[static_cast<int>(i)] = names.FirstNames[i];
	for(std::size_t i = 0; i < names.LastNames.size(); ++i)
		LastNames[static_cast<int>(i)] = names.LastNames[i];
	// At least one avatar, so that the draw in createPerson has a range to choose from even when
	// the content gives 0.
	_avatarCount = std::max(1, names.avatarCount);
	_tablesBuilt = true;
}

void PersonsManager::EnsureTables()
{
	// While the content is not loaded the flag stays down, so a later call tries again; tables
	// already built are never replaced from here.
	if(!_tablesBuilt && Content::IsLoaded())
		BuildTables(Content::Get().persons);
}

void PersonsManager::createPerson()
{
	EnsureTables();
	// Without tables (no content yet) the indices still cover the shipped lists.
	const int firstCount = FirstNames.empty() ? 134 : static_cast<int>(FirstNames.size());
	const int lastCount = LastNames.empty() ? 100 : static_cast<int>(LastNames.size());
	const int avatar = platform::Random::Range(0, _avatarCount);
	const int first = platform::Random::Range(0, firstCount);
	const int last = platform::Random::Range(0, lastCount);
	Rotations.push_back(platform::Random::Range(-MaxTilt, MaxTilt));

	// The amount counts directors and the record number is one less: with 3 on file the amount
	// becomes 4 and the new record is number 3.
	const int amount = Prefs::GetInt(Keys::Amount) + 1;
	Prefs::SetInt(Keys::Amount, amount);
	const int n = amount - 1;
	Prefs::SetInt(Keys::Current, n);
	const std::string id = std::to_string(n);
	Prefs::SetInt(Keys::Avatar + id, avatar);
	Prefs::SetInt(Keys::FirstName + id, first);
	Prefs::SetInt(Keys::LastName + id, last);
	// The first graph point is the progress at the moment of hiring. The count under GraphAmount
	// is not touched here.
	Prefs::SetFloat(GraphKey(n, 0), EventsManager::ProgressScale);

	// From the second director on; the very first one neither checks a guide nor sets the storage
	// button key.
	if(amount > 1)
	{
		if(checkGuide)
			checkGuide(0);
		Prefs::SetInt(StorageSystem::Keys::Button, 1);
	}
	Prefs::SetInt(InventoryController::Keys::Candy, 0);
	Prefs::SetInt(Keys::NewChar, 1);
}

void PersonsManager::SetGraphValues(int characterID, const std::vector<platform::Slider*>& sliders,
	platform::Slider* startSlider, platform::Slider* currentSlider)
{
	const std::string id = std::to_string(characterID);
	const int saved = Prefs::GetInt(Keys::GraphAmount + id);
	std::vector<float> samples;
	// A damaged count cannot run past the samples actually saved: the graph is of the samples read.
	for(int k = 0; k < saved && Prefs::HasKey(GraphKey(characterID, k)); ++k)
		samples.push_back(Prefs::GetFloat(GraphKey(characterID, k)));
	const int count = static_cast<int>(samples.size());

	// Starting from 0 means max is never negative: samples that are all below zero leave it at 0
	// and get the unit scale.
	float max = 0.f;
	for(const float sample : samples)
		max = std::max(max, sample);
	const float first = samples.empty() ? 0.f : samples.front();
	// A graph that never rose above its first sample (all equal, or only falling) has no span; it is
	// drawn on the unit scale like an empty one instead of dividing by zero.
	float range = max == 0.f ? 1.f : max - first;
	if(range == 0.f)
		range = 1.f;

	// Both markers use the same scale as the bars, on which the first sample is 0 and the highest
	// is 1. For samples 10, 30, 20 the range is 20, so a saved start of 15 stands at 0.25 and the
	// current marker at 0.5.
	if(startSlider)
		startSlider->SetValue((Prefs::GetFloat(GraphStartKey(characterID)) - first) / range);
	if(currentSlider)
		currentSlider->SetValue(((samples.empty() ? 0.f : samples.back()) - first) / range);

	const int bars = static_cast<int>(sliders.size());
	// A page without bars shows only the markers.
	if(bars == 0)
		return;
	if(count <= 0)
	{
		for(auto* bar : sliders)
			SetBar(bar, 0.f, whiteColor);
		return;
	}
	// One bar per sample, the spare bars empty and white. Samples 10, 30, 20 on five bars give 0,
	// 1 and 0.5, the third one red because it is below the sample before it, then two bars at 0.
	if(count <= bars)
	{
		for(int i = 0; i < bars; ++i)
		{
			if(i >= count)
			{
				SetBar(sliders[i], 0.f, whiteColor);
				continue;
			}
			const bool fell = i >= 1 && samples[i - 1] > samples[i];
			SetBar(sliders[i], (samples[i] - first) / range, fell ? redColor : whiteColor);
		}
		return;
	}

	// More samples than bars: each bar is the mean of a group, measured from the first group.
	const int group = count / bars;
	// The group size is rounded down and is at least 1 here, so bars * group never passes count
	// and the reads below stay inside samples. Six samples on three bars make groups of two.
	std::vector<float> means(bars, 0.f);
	for(int i = 0; i < bars; ++i)
	{
		float sum = 0.f;
		for(int k = i * group; k < i * group + group; ++k)
			sum += samples[k] / range;
		means[i] = sum / static_cast<float>(group);
	}
	for(int i = 0; i < bars; ++i)
	{
		// Means are compared with their neighbour, not with the first group, so a bar can be red
		// and still stand above 0.
		const bool fell = i >= 1 && means[i - 1] > means[i];
		// Taking off the first mean puts the first bar at 0. Samples 10, 20, 30, 40 on two bars
		// have a range of 30 and means of 0.5 and about 1.17, so the second bar is about 0.67.
		SetBar(sliders[i], means[i] - means[0], fell ? redColor : whiteColor);
	}
}

float PersonsManager::GetRotation(int index)
{
	if(index < 0 || index >= static_cast<int>(Rotations.size()))
		return 0.f;
	return Rotations[index];
}

float PersonsManager::GetRotation2(int index)
{
	// With 5 tilts, index 0 reads tilt 4, the newest; an index past the oldest goes negative and
	// GetRotation answers 0.
	return GetRotation(static_cast<int>(Rotations.size()) - 1 - index);
}

void PersonsManager::CouncilStart()
{
	const int director = Prefs::GetInt(Keys::Council) - 1;
	const int index = Prefs::GetInt(Keys::Avatar + std::to_string(director));
	// An avatar number without a council picture leaves the portrait as it is.
	if(index < 0 || index >= static_cast<int>(personCouncilSprite.size()))
		return;
	if(director > 0)
	{
		if(deamonObject)
			deamonObject->SetActive(false);
		if(CouncilSprite)
			CouncilSprite->sprite = personCouncilSprite[index];
	}
	else if(CouncilSprite)
		CouncilSprite->sprite.clear();
}

void PersonsManager::Start()
{
	EnsureTables();
	redColor = Red;
	whiteColor = White;
	CouncilStart();
	personsAmount = Prefs::GetInt(Keys::Amount);
	// One tilt per director on file; a damaged count cannot run past the directors actually hired.
	int onFile = 0;
	// createPerson writes an avatar key for each director, so the first number without one ends
	// the book: 5 on record with keys for 0 to 2 gives 3.
	while(onFile < personsAmount && Prefs::HasKey(Keys::Avatar + std::to_string(onFile)))
	{
		Rotations.push_back(platform::Random::Range(-MaxTilt, MaxTilt));
		++onFile;
	}
	if(onFile < personsAmount)
	{
		platform::Log::Line("Directors: " + std::to_string(personsAmount) + " on record but "
			+ std::to_string(onFile) + " on file; the book shows those");
		// Only the member is lowered; the saved amount keeps its value.
		personsAmount = onFile;
	}
}

void PersonsManager::ResetForTests()
{
	FirstNames.clear();
	LastNames.clear();
	Rotations.clear();
	redColor = Red;
	whiteColor = White;
	checkGuide = nullptr;
	_tablesBuilt = false;
	_avatarCount = 14;
}

const platform::SaveKeyTable& PersonsManager::SaveKeys()
{
	using Type = platform::Prefs::Type;
	const auto numbered = [](const char* key) { return std::string(key) + "{n}"; };
	// The "{n}" stands for a number in the key, so one row describes the keys of all directors; a
	// graph point has two of them.
	static const platform::SaveKeyTable table{"PersonsManager",
		{{Keys::Amount, Type::Int, "directors hired so far"},
			{Keys::Current, Type::Int, "the director in office"},
			{numbered(Keys::FirstName), Type::Int, "director n's first name"},
			{numbered(Keys::LastName), Type::Int, "director n's last name"},
			{numbered(Keys::Avatar), Type::Int, "director n's portrait"},
			{numbered(Keys::Status), Type::Int, "director n's page in the book: 0 in office, else the death's status"},
			{numbered(Keys::PlayedTime), Type::Int, "the played time of director n's answers"},
			{numbered(Keys::GraphAmount), Type::Int, "points of director n's graph"},
			{numbered(Keys::Graph) + Keys::GraphPoint + "{n}", Type::Float, "point n of director n's graph"},
			{numbered(Keys::Graph) + Keys::GraphStart, Type::Float, "where director n's graph starts"},
			{Keys::NewChar, Type::Int, "1 while a newly hired director has not yet been welcomed"},
			{Keys::Council, Type::Int, "the director sitting on the council, from 1; 0 none"}}};
	return table;
}
