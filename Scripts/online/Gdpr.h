#pragma once

#include "platform/ads/Consent.h"
#include "platform/scene/Component.h"

#include <memory>

// The player's consent to ads, asked once when its scene starts and kept; the settings can ask again.
class Gdpr : public platform::Component
{
public:
	// Requests the consent information and, when a form is needed, shows it.
	void Start() override;
	void Update() override {}
	// Forget the choice and ask again (the settings' "Ad choices").
	void ShowAgain();
	void OnDestroy() override { *_self = nullptr; }

private:
	void LoadForm();

	platform::Consent::FormHandle _consentForm;
	// Answers of the package that arrive after this component has gone do nothing.
	std::shared_ptr<Gdpr*> _self = std::make_shared<Gdpr*>(this);
};
