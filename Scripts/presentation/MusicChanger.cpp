/*
 * Turns the text of an animation event into a track change and carries it out a step per frame.
 * ChangeMusic only checks the request and stores its target; the fading happens in Update, which
 * moves the volume by a fixed step per call, not per second. Update tests the stop flag first, so
 * a stop overrides any change, pending or later.
 */
#include "presentation/MusicChanger.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/AudioSource.h"

namespace {

// The fields of ";"-separated text, kept empty where two separators meet.
std::vector<std::string> SplitFields(const std::string& text)
{
	std::vector<std::string> fields;
	std::string::size_type start = 0;
	while(true)
	{
		// The last field runs to the end of the text. "3;;1" gives "3", "" and "1", and an empty
		// text gives one empty field.
		const auto end = text.find(';', start);
		fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
		if(end == std::string::npos)
			return fields;
		start = end + 1;
	}
}

std::string Trimmed(const std::string& text)
{
	const auto first = text.find_first_not_of(" \t");
	if(first == std::string::npos)
		return {};
	return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole field as a number, read the same under every process locale.
template <class T>
std::optional<T> ReadNumber(std::string field)
{
	field = Trimmed(field);
	// from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
	if(!field.empty() && field.front() == '+')
		field.erase(0, 1);
	T value{};
	const char* begin = field.data();
	const char* end = begin + field.size();
	const auto [last, error] = std::from_chars(begin, end, value);
	// The number must use up the whole field: "5x" stops at the x and is refused.
	if(field.empty() || error != std::errc() || last != end)
		return std::nullopt;
	return value;
}

std::optional<float> ReadDecimal(std::string field)
{
	std::replace(field.begin(), field.end(), ',', '.');
	const auto value = ReadNumber<float>(field);
	// from_chars also reads "inf" and "nan", which would upset the volume steps.
	if(value && !std::isfinite(*value))
		return std::nullopt;
	return value;
}

}  // namespace

// "2;0,01;0.5" reads as track 2, speed 0.01 and volume 0.5. From full volume that takes about 100
// frames to silence and 50 more up to 0.5.
std::optional<MusicChanger::Change> MusicChanger::ParseParametrs(const std::string& parametrs)
{
	const std::vector<std::string> fields = SplitFields(parametrs);
	if(fields.size() < 2 || fields.size() > 3)
		return std::nullopt;
	const auto id = ReadNumber<int>(fields[0]);
	const auto speed = ReadDecimal(fields[1]);
	if(!id || !speed)
		return std::nullopt;
	Change change{*id, *speed, 1.0f};
	if(fields.size() == 3)
	{
		const auto volume = ReadDecimal(fields[2]);
		if(!volume)
			return std::nullopt;
		change.volume = *volume;
	}
	return change;
}

void MusicChanger::ChangeMusic(const std::string& parametrs)
{
	const auto change = ParseParametrs(parametrs);
	if(!change)
	{
		platform::Log::Line("MusicChanger: cannot read \"" + parametrs + "\"");
		return;
	}
	if(change->id < 0 || change->id >= static_cast<int>(clips.size()))
	{
		platform::Log::Line("MusicChanger: no music track " + std::to_string(change->id));
		return;
	}
	// A change that never moves the volume would hold the old track for the rest of the scene.
	if(change->speed <= 0.0f)
	{
		platform::Log::Line("MusicChanger: the change speed must be above 0 in \"" + parametrs + "\"");
		return;
	}
	// A request made during a fade replaces the target, and the fade goes on from the present
	// volume.
	_newId = change->id;
	_changeSpeed = change->speed;
	// A source's volume lies between 0 and 1.
	_maxVolume = std::clamp(change->volume, 0.0f, 1.0f);
	_isChanging = true;
}

void MusicChanger::StopMusic()
{
	_isStopped = true;
}

void MusicChanger::ChangePitch(float pitch)
{
	if(source)
		source->pitch = pitch;
}

void MusicChanger::ChangeLoudness(float loudness)
{
	if(source)
		source->volume = std::clamp(loudness, 0.0f, 1.0f);
}

void MusicChanger::Update()
{
	if(!source)
		return;
	if(_isStopped)
	{
		if(source->volume > 0.0f)
			source->volume = std::max(0.0f, source->volume - StopSpeed);
		return;
	}
	if(!_isChanging)
		return;
	// The clip list is public and may have become shorter since ChangeMusic checked the id.
	if(_newId >= static_cast<int>(clips.size()))
	{
		_isChanging = false;
		return;
	}
	const std::string& next = clips[_newId];
	// If the wanted clip is already on the source, the fade out is skipped and only the volume is
	// adjusted.
	if(source->clip != next)
	{
		// Out with the old track; the new one starts silent and comes up from there.
		source->volume = std::max(0.0f, source->volume - _changeSpeed);
		if(source->volume <= 0.0f)
		{
			source->clip = next;
			source->Play();
		}
		return;
	}
	if(source->volume < _maxVolume)
		source->volume = std::min(_maxVolume, source->volume + _changeSpeed);
	else
	{
		// A volume that starts above the target drops to it in one frame; only the way up is
		// gradual.
		source->volume = _maxVolume;
		_isChanging = false;
	}
}
