#pragma once

#include <array>
#include <string>

#include "cards/PullController.h"
#include "platform/scene/Component.h"
#include "world/SiteParameters.h"

namespace platform {
struct SaveKeyTable;
class Animator;
class AudioSource;
class Image;
}

class AdsSystem;

// The director's four parameters (1 Safety, 2 Influence, 3 Money, 4 Secrecy), each in [0, 1] with 0.5
// as the middle: their values and bars, the rules that shape changes, the limit test and persistence.
class Parametrs : public platform::Component, public SiteParameters
{
public:
	using Result = PullController::Result;
	using Card = PullController::Card;

	// A value at or beyond these bounds is at its limit.
	static constexpr float High = 0.99f;
	static constexpr float Low = 0.01f;
	// A brand-new game starts here, safely between the limits.
	static constexpr float StartValue = 0.5f;

	// The live component of the card scene.
	static Parametrs* Instance;

	// --- Values: all rules read and change these ---
	float Safety_Param_New = StartValue;
	float Influence_Param_New = StartValue;
	float Money_Param_New = StartValue;
	float Secrecy_Param_New = StartValue;

	// --- What the bars show; they follow the values at one unit per second ---
	float Safety_Param = StartValue;
	float Influence_Param = StartValue;
	float Money_Param = StartValue;
	float Secrecy_Param = StartValue;
	platform::Image* Safety_Image = nullptr;
	platform::Image* Influence_Image = nullptr;
	platform::Image* Money_Image = nullptr;
	platform::Image* Secrecy_Image = nullptr;
	// Bar direction per parameter: 1 rising, -1 falling, 0 still.
	int c1 = 0;
	int c2 = 0;
	int c3 = 0;
	int c4 = 0;

	// Locks: a locked parameter ignores Param_Add. The events component writes them every tick.
	bool b1 = false;
	bool b2 = false;
	bool b3 = false;
	bool b4 = false;

	// Change sounds: Safety up, Safety down, Influence up, Influence down, Money up, Money down,
	// Secrecy up, Secrecy down.
	std::array<std::string, 8> parametrsClip;
	platform::AudioSource* source = nullptr;

	// Set at a death; the bars stop for the rest of the scene while the values still change.
	bool isDeath = false;

	// Carried by the scene; no rule reads them.
	platform::Animator* Safety_Add = nullptr;
	platform::Animator* Influence_Add = nullptr;
	platform::Animator* Money_Add = nullptr;
	platform::Animator* Secrecy_Add = nullptr;
	float effect_timer = 0.f;
	float timer_lenght = 0.f;
	float currentBalance = 0.f;

	// --- Lifecycle ---
	void Awake() override;
	void Start() override;
	// The bars, once per fixed tick.
	void FixedUpdate() override;
	void OnDestroy() override;

	// --- Change the values ---
	// Adds the changes (divided for new players) to every unlocked parameter, clamped to [0, 1].
	void Param_Add(float p1, float p2, float p3, float p4, bool sounds) override;
	// Pulls each parameter toward 0.5 by up to the given amount.
	void Param_Mid(float p1, float p2, float p3, float p4) override;
	// The amount that moves value toward 0.5 by up to |amount| without passing it.
	static float TowardMiddle(float value, float amount);
	// Sets values and bars at once, ignoring locks and the divider.
	void Param_Set(float p1, float p2, float p3, float p4);
	void ResetParametrs();
	void ResetParametrsToDeath();
	void ResetParametr(int id);

	// --- Read and test ---
	// Parameter 1-4; 0.5 for any other number.
	float GetParametr(int parametr) const;
	float DivideParameter(float parameter) const;
	// Any value at a limit.
	bool IsDeath() const;
	// The death card for the limit reached (or an ads card when a saver ad is ready), 0 when none.
	int CheckLimits();
	// Disarms the saver and returns a random ads card.
	int GetAdsRequest();
	// The result with its flagged changes reshaped toward the middle; the content is not changed.
	Result FormatParametrs(Result result) const;
	// True when the card's first "Right" result would take a parameter past 0.9 or below 0.1.
	bool IsBalancerNeeded(const Card& card, int id) const;

	// --- Persistence: the four values, read and written by these two alone ---
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Safety = "p1";
		static constexpr const char* Influence = "p2";
		static constexpr const char* Money = "p3";
		static constexpr const char* Secrecy = "p4";
	};
	static const platform::SaveKeyTable& SaveKeys();
	void SaveParametrs() override;
	void LoadParametrs();

	// --- Held parameters: b1 ... b4 ---
	bool IsHeld(int parametr) const override;
	void SetHeld(int parametr, bool held) override;
	void HoldAtStart(int parametr) override;

	// --- Scene references and setup ---
	// The ad component asked for the saver; may be absent.
	void SetAds(AdsSystem* ads) { _ads = ads; }
	// Chooses the divider from the number of directors created.
	void InitDivider();
	float Divider() const { return _divider; }

private:
	// One parameter's fields, so the four follow the same code.
	struct Slot
	{
		float* value;
		float* shown;
		platform::Image* image;
		int* direction;
		bool locked;
	};
	Slot SlotOf(int parametr);
	void ShowBars();

	float _divider = -1.f;
	AdsSystem* _ads = nullptr;
};
