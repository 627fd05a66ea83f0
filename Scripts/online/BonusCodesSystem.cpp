/*
 * Redeems a bonus code: the typed text is sent to the bonus server as part of the address, and the
 * reply is a list of records that are granted one after another. Records are separated by
 * semicolons and their fields by commas, the first field giving the type, so "2,50;1,0,3" means 50
 * coins and then three packs of kind 0. The result text grows with each grant. The reply arrives
 * later through a callback, which does nothing once the component is gone.
 */
#include "online/BonusCodesSystem.h"

#include "online/AdsSystem.h"

#include "content/Content.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/InputField.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Text.h"
#include "notify/MassageQueue.h"
#include "progression/BacksPicker.h"
#include "progression/PackageShow.h"
#include "world/EventsManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

using platform::HttpClient;
using platform::Log;
using platform::Prefs;

std::string BonusCodesSystem::_baseOverride;
std::string BonusCodesSystem::_caFile;
const platform::StaticState::Registration resetStatics(&BonusCodesSystem::ResetForTests);

namespace {

// Counted for each record, not for the whole reply.
constexpr int MaxPacksPerRecord = 100;

std::vector<std::string> Split(const std::string& text, char separator)
{
	// The result holds at least one part: empty text gives a single empty string, and a trailing
	// separator adds an empty last part. ParseBonus relies on this when it reads fields[0] without
	// a size check.
	std::vector<std::string> parts;
	std::string::size_type start = 0;
	while(true)
	{
		const auto end = text.find(separator, start);
		parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
		if(end == std::string::npos)
			return parts;
		start = end + 1;
	}
}

// A decimal integer, the whole field and nothing else.
std::optional<int> Number(const std::vector<std::string>& fields, std::size_t index)
{
	if(index >= fields.size())
		return std::nullopt;
	const std::string& field = fields[index];
	int value = 0;
	// A leading minus is accepted, a plus or a space is not. "12a" stops at the letter, so end
	// falls short of the field's end, and a number too large for int sets the error; both give no
	// value.
	const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
	if(error != std::errc() || end != field.data() + field.size() || field.empty())
		return std::nullopt;
	return value;
}

std::string Lang(const std::string& key)
{
	return platform::Localization::Get("Langs", key);
}

// A "Langs" text with its "{0}" replaced by a number.
std::string Lang(const std::string& key, const std::string& number)
{
	std::string text = Lang(key);
	// Only the first "{0}" is replaced, and a text without one is returned unchanged.
	if(const auto at = text.find("{0}"); at != std::string::npos)
		text.replace(at, 3, number);
	return text;
}

}  // namespace

std::string BonusCodesSystem::BaseAddress()
{
	if(!_baseOverride.empty())
		return _baseOverride;
	return Content::SettingString("bonusServer/baseAddress", "https://bonus.orvan-site.invalid/");
}

void BonusCodesSystem::OverrideServer(const std::string& baseAddress, const std::string& caFile)
{
	_baseOverride = baseAddress;
	// TryToGetBonus appends its path directly, so the slash is added here; an address from the
	// settings has to bring its own.
	if(!_baseOverride.empty() && _baseOverride.back() != '/')
		_baseOverride += '/';
	_caFile = caFile;
}

void BonusCodesSystem::ResetForTests()
{
	_baseOverride.clear();
	_caFile.clear();
}

void BonusCodesSystem::OnDestroy()
{
	*_self = nullptr;
}

void BonusCodesSystem::TryToGetBonus()
{
	const std::string code = _code ? _code->text : std::string();
	// Encoding keeps a slash or question mark in the typed code from changing the address. It also
	// lets HandleResponse take everything after the last slash as the code.
	GetRequest(BaseAddress() + "ZEPHO/" + HttpClient::EncodePathSegment(code));
	if(_result)
	{
		_result->text = Lang("BonusWait");
		_result->color = platform::Color::White();
	}
}

void BonusCodesSystem::GetRequest(const std::string& uri)
{
	HttpClient::Request request;
	request.url = uri;
	request.caFile = _caFile;
	request.timeoutSeconds = Content::SettingNumber("bonusServer/timeoutSeconds", 10.0);
	// The weak pointer covers a component destroyed while the request runs, and uri is captured by
	// value because the reply comes after this method has returned.
	std::weak_ptr<BonusCodesSystem*> self = _self;
	HttpClient::Get(std::move(request), [self, uri](const HttpClient::Response& response) {
		if(auto alive = self.lock(); alive && *alive)
			(*alive)->HandleResponse(uri, response);
	});
}

void BonusCodesSystem::HandleResponse(const std::string& uri, const HttpClient::Response& response)
{
	// The code, as it went out, names the request in the log.
	const std::string name = uri.substr(uri.rfind('/') + 1);
	if(response.Ok())
	{
		Log::Line(name + ":\nReceived: " + response.body);
		ParseBonus(response.body);
		return;
	}
	// The two kinds of failure differ only in the log; the player gets the same text and sound for
	// both.
	if(response.kind == HttpClient::Response::Kind::HttpError)
		Log::Line(name + ": HTTP Error: " + response.error);
	else
		Log::Line(name + ": Error: " + response.error);
	ShowResult(Lang("BonusServerError"), false);
	Play(_errorSound);
}

void BonusCodesSystem::ParseBonus(const std::string& bonusLine)
{
	const std::vector<std::string> records = Split(bonusLine, ';');
	// An empty reply splits into one empty record, so the second test is the one that catches it.
	// An empty first record rejects the reply even if others follow.
	if(records.empty() || records[0].empty())
	{
		ShowResult(Lang("BonusInvalid"), false);
		Play(_errorSound);
		return;
	}
	std::string shown = Lang("BonusReceived");
	ShowResult(shown, true);
	for(const std::string& record : records)
	{
		const std::vector<std::string> fields = Split(record, ',');
		// A type that matches no branch is passed over without effect, as is the empty record left
		// by a trailing semicolon.
		const std::string& type = fields[0];
		if(type == "5")
		{
			Log::Line("Ads disabled");
			shown += Lang("BonusAdsDisabled");
			Prefs::SetInt(AdsSystem::Keys::Disabled, 1);
		}
		else if(type == "1")
		{
			const auto kind = Number(fields, 1);
			const auto amount = Number(fields, 2);
			// A malformed record ends the loop: those after it are dropped, while those before it
			// stay granted and stay in the result text. The other types with numbers do the same.
			if(!kind || !amount || *kind < 0)
				break;
			Log::Line("Pack bonus " + fields[1] + ", amount: " + fields[2]);
			// A code cannot flood the queue of notices (nor hang the game): a hundred packs at most.
			const int granted = std::min(*amount, MaxPacksPerRecord);
			// The text names the number after the cap, so a record asking for 250 packs reports
			// 100.
			shown += "\n " + Lang("BonusPacks", std::to_string(granted));
			for(int i = 0; i < granted; ++i)
				GivePack(*kind);
		}
		else if(type == "2")
		{
			const auto coins = Number(fields, 1);
			if(!coins)
				break;
			Log::Line("Money bonus " + fields[1]);
			shown += "\n " + Lang("BonusCoins", fields[1]);
			// A bound addCoins takes the place of the static call, so the coins are added once.
			if(addCoins)
				addCoins(*coins);
			else
				EventsManager::AddCoinsStatic(*coins);
			Play(_moneySound);
		}
		else if(type == "3")
		{
			const auto points = Number(fields, 1);
			if(!points)
				break;
			Log::Line("Tech level " + fields[1]);
			shown += "\n " + Lang("BonusTech", fields[1]);
			EventsManager::ProgressScale += static_cast<float>(*points);
			Play(_resSound);
		}
		else if(type == "4")
		{
			const auto back = Number(fields, 1);
			if(!back)
				break;
			Log::Line("Card back " + fields[1]);
			shown += Lang("BonusBack");
			const std::string key = BacksPicker::Keys::Back + fields[1] + BacksPicker::Keys::Won;
			// Written only over a 0, so a repeated code leaves any other stored value as it is.
			if(Prefs::GetInt(key) == 0)
				Prefs::SetInt(key, 1);
			Play(_resSound);
		}
		ShowResult(shown, true);
	}
	ShowResult(shown, true);
}

void BonusCodesSystem::GivePack(int kind)
{
	// One more unopened pack of the kind, told by the usual notice.
	const std::string key = PackageShow::Keys::PacksKey(kind);
	// Packs are counted per kind, so a hundred packs mean a hundred single steps here, each with a
	// notice of its own.
	Prefs::SetInt(key, Prefs::GetInt(key) + 1);
	// The picture number stops at 2 while the saved key keeps the real kind: kind 5 is stored as 5
	// and shown with "icons/pack2". Negative kinds were turned away in ParseBonus.
	if(massages)
		massages->Massage(Lang("YouGetPackage"), Lang("NewPackage"), "icons/pack" + std::to_string(std::min(kind, 2)));
}

void BonusCodesSystem::ShowResult(const std::string& text, bool good)
{
	if(!_result)
		return;
	_result->text = text;
	_result->color = good ? platform::Color(0.f, 1.f, 0.f, 1.f) : platform::Color(1.f, 0.f, 0.f, 1.f);
}

void BonusCodesSystem::Play(const std::string& clip)
{
	if(_audioSource && !clip.empty())
		_audioSource->PlayOneShot(clip);
}
