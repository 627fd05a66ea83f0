#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct SaveKeyTable;

// The consent step of the ad package: whether the player allows ads to be chosen for them. The
// provider's form is a panel over the active scene with two buttons; the choice is kept in the save
// ("AdsConsent": 1 allowed, 2 refused, 0 not asked yet).
class Consent {
public:
	// The player's answer, kept in the save; the table of its key.
	static const SaveKeyTable& SaveKeys();

	enum class Status { Unknown, Required, NotRequired, Obtained };

	class Form {
	public:
		// Shows the form; done(error) once the player has chosen (error empty).
		void Show(std::function<void(const std::string& error)> done);
	};
	using FormHandle = std::shared_ptr<Form>;

	// Asks for the consent information (debug settings name a test device); done(error) on the main
	// thread.
	static void RequestInfoUpdate(const std::string& testDeviceId, std::function<void(const std::string& error)> done);
	static bool IsFormAvailable();
	static void LoadForm(std::function<void(FormHandle form, const std::string& error)> done);
	static Status GetStatus();
	// Forget the choice, so that the form asks again (the settings' "Ad choices").
	static void ResetChoice();
	// The player's choice: allowed.
	static bool Allowed();
	static bool Showing();
	// The buttons of the form on screen (tests and scripts).
	static void Choose(bool allow);

	// The words of the form, in the player's language.
	struct Words
	{
		std::string title = "Ads in this game";
		std::string text;
		std::string allow = "Allow";
		std::string refuse = "Don't allow";
	};
	static void SetWords(Words words);
};

}  // namespace platform
