/*
 * Asks for the player's ad consent through a chain of callbacks. Start hands the localized words
 * to the consent package and requests its information, LoadForm fetches a form if one is
 * available, and the form is shown while the status is Required. Each callback holds a weak
 * pointer to _self, so an answer after OnDestroy stops at its first check.
 */
#include "online/Gdpr.h"

#include "content/Content.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

using platform::Consent;
using platform::Log;

namespace {

void SetWords()
{
	auto lang = [](const char* key) { return platform::Localization::Get("Langs", key); };
	Consent::Words words;
	words.title = lang("ConsentTitle");
	words.text = lang("ConsentText");
	words.allow = lang("ConsentAllow");
	words.refuse = lang("ConsentRefuse");
	Consent::SetWords(std::move(words));
}

}  // namespace

void Gdpr::Start()
{
	SetWords();
	std::weak_ptr<Gdpr*> self = _self;
	Consent::RequestInfoUpdate(Content::SettingString("ads/consentTestDevice", "desk-01"), [self](const std::string& error) {
		const auto alive = self.lock();
		// The lock fails once the component is freed; the inner pointer is null from OnDestroy on,
		// even if the object still exists.
		if(!alive || !*alive)
			return;
		if(!error.empty())
		{
			Log::Line("Consent information update failed: " + error);
			return;
		}
		if(Consent::IsFormAvailable())
			(*alive)->LoadForm();
	});
}

void Gdpr::LoadForm()
{
	std::weak_ptr<Gdpr*> self = _self;
	Consent::LoadForm([self](Consent::FormHandle form, const std::string& error) {
		const auto alive = self.lock();
		if(!alive || !*alive)
			return;
		Gdpr& gdpr = **alive;
		if(!error.empty())
		{
			Log::Line("Consent form failed to load: " + error);
			return;
		}
		gdpr._consentForm = form;
		// A form that closes without an error leads back to LoadForm, so the chain ends once the
		// status is no longer Required.
		if(Consent::GetStatus() == Consent::Status::Required)
			gdpr._consentForm->Show([self](const std::string& showError) {
				const auto shown = self.lock();
				if(!shown || !*shown)
					return;
				if(!showError.empty())
				{
					Log::Line("Consent form failed to show: " + showError);
					return;
				}
				(*shown)->LoadForm();
			});
	});
}

void Gdpr::ShowAgain()
{
	Consent::ResetChoice();
	if(Consent::IsFormAvailable())
		LoadForm();
	else
		Start();
}
