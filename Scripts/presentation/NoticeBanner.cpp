/*
 * Queues messages for the player and shows them one at a time on a band. Each Update first lets
 * WatchSave queue news about saving, then ages the message on show, takes the next one when that
 * has run out, and last brings the band and label into line. Queue, current text and timers are
 * static, so the banner of a new scene carries on where the previous one stopped.
 */
#include "presentation/NoticeBanner.h"

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"

using platform::Prefs;

// Shared by all banners: two of them updating in the same frame would advance the timers twice.
std::deque<NoticeBanner::Notice> NoticeBanner::_waiting;
std::string NoticeBanner::_showing;
float NoticeBanner::_shownFor = 0.0f;
Prefs::Problem NoticeBanner::_toldFault = Prefs::Problem::None;
float NoticeBanner::_faultFor = 0.0f;
std::vector<std::string> NoticeBanner::_told;

namespace {

const platform::StaticState::Registration resetStatics(&NoticeBanner::ResetStatics);

void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
	// The search resumes after the inserted text, so a replacement that contains the marker cannot
	// loop forever. The marker itself must not be empty.
	for(std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
		text.replace(at, what.size(), with);
}

}  // namespace

NoticeBanner* NoticeBanner::AddTo(platform::Scene& scene)
{
	constexpr float Width = platform::Camera::ReferenceWidth;
	constexpr float Height = platform::Camera::ReferenceHeight;
	platform::GameObject* root = scene.CreateObject("NoticeBanner");
	root->SetLayer(5);
	auto* banner = root->AddComponent<NoticeBanner>();

	platform::GameObject* band = scene.CreateObject("NoticeBand", root);
	band->SetLocalPosition({Width / 2, Height - 110, 0});
	auto* image = band->AddComponent<platform::Image>();
	image->size = {Width - 40, 180};
	image->color = {0.12f, 0.1f, 0.09f, 0.94f};
	platform::GameObject* labelObject = scene.CreateObject("NoticeText", band);
	auto* label = labelObject->AddComponent<platform::Text>();
	label->fontSize = 28;
	label->size = {Width - 90, 160};
	label->color = {0.96f, 0.88f, 0.7f, 1.0f};
	band->SetActive(false);

	banner->band = band;
	banner->label = label;
	return banner;
}

void NoticeBanner::PostSaveSetAside(const std::string& fileName)
{
	_waiting.push_back({"SaveDamaged", fileName, {}});
}

void NoticeBanner::ResetStatics()
{
	_waiting.clear();
	_showing.clear();
	_shownFor = 0.0f;
	_toldFault = Prefs::Problem::None;
	_faultFor = 0.0f;
	_told.clear();
}

std::string NoticeBanner::ReasonText(const Prefs::Health& health)
{
	using Problem = Prefs::Problem;
	// Stays in force for Other, and for None as well, so there is a key for every case.
	const char* key = "SaveReasonOther";
	switch(health.problem)
	{
		case Problem::DiskFull:
			key = "SaveReasonDiskFull";
			break;
		case Problem::Locked:
			key = "SaveReasonLocked";
			break;
		case Problem::ReadOnlyDisk:
			key = "SaveReasonReadOnlyDisk";
			break;
		case Problem::NoPermission:
			key = "SaveReasonNoPermission";
			break;
		case Problem::NotAFile:
			key = "SaveReasonNotAFile";
			break;
		case Problem::None:
		case Problem::Other:
			break;
	}
	std::string text = platform::Localization::Get("Langs", key);
	ReplaceAll(text, "{detail}", health.detail);
	return text;
}

std::string NoticeBanner::TextOf(const Notice& notice)
{
	std::string text = platform::Localization::Get("Langs", notice.key);
	ReplaceAll(text, "{file}", notice.file);
	ReplaceAll(text, "{folder}", notice.health.folder.string());
	// The reason needs a lookup of its own, made only when the text asks for it.
	if(text.find("{reason}") != std::string::npos)
		ReplaceAll(text, "{reason}", ReasonText(notice.health));
	return text;
}

void NoticeBanner::WatchSave()
{
	const Prefs::Health health = Prefs::SaveHealth();
	if(health.problem == Prefs::Problem::None)
	{
		// One healthy frame restarts the count, so brief faults do not add up. The good news is
		// queued only if the player was told of the fault.
		_faultFor = 0.0f;
		if(_toldFault != Prefs::Problem::None)
			_waiting.push_back({"SaveWorksAgain", "", health});
		_toldFault = Prefs::Problem::None;
		return;
	}
	// With frames of 0.4 seconds a fault is told on its third frame, at 1.2 seconds. Memory-only
	// saving skips the wait.
	_faultFor += platform::Time::DeltaTime();
	// Once an outage: a fault that changes its cause on the way is still the same news.
	if(_toldFault != Prefs::Problem::None || (!health.memoryOnly && _faultFor < FaultSeconds))
		return;
	_waiting.push_back({health.memoryOnly ? "SaveMemoryOnly" : "SaveFailing", "", health});
	// Marks the outage as told, which blocks further notices until saving works again.
	_toldFault = health.problem;
}

void NoticeBanner::Update()
{
	WatchSave();
	if(!_showing.empty())
	{
		_shownFor += platform::Time::DeltaTime();
		if(_shownFor >= ShowSeconds)
			_showing.clear();
	}
	if(_showing.empty() && !_waiting.empty())
	{
		// The words are looked up only now, so a notice that waited appears in the language
		// selected at this moment. The entry is read before it is popped, because TextOf works on
		// a reference to it.
		_showing = TextOf(_waiting.front());
		_waiting.pop_front();
		_shownFor = 0.0f;
		_told.push_back(_showing);
		platform::Log::Line("Notice: " + _showing);
	}
	// Without a band or label the queue still advances and its notices are logged.
	if(!band || !label)
		return;
	band->SetActive(!_showing.empty());
	if(_showing.empty())
		return;
	label->text = _showing;
	// Over whatever the scene has made since it was built.
	gameObject().SetAsLastSibling();
}
