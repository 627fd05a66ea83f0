/*
 * Checks the four parameters of a Parametrs component, which run from 0 to 1 with 0.5 as the
 * middle, and the rules that change, save and judge them. The values live in the fields ending in
 * _New, while the fields without that ending hold what the bars show and catch up in FixedUpdate.
 * Make stores the number of directors, lets the component choose its divider and writes the
 * starting values; a test then calls one operation and compares the four values in the order
 * safety, influence, money, secrecy. Most tests use five directors, for whom changes are not
 * divided, so the expected numbers stay plain.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "online/AdsSystem.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "turn/Parametrs.h"

using platform::LogCapture;
using platform::Prefs;
using Values = std::array<float, 4>;

namespace {

class ParamsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::Random::Seed(7);
		object = platform::SceneManager::ActiveScene().CreateObject("Parametrs");
	}

	// A component as a scene with the given number of directors wakes it.
	Parametrs& Make(int directors, Values start = {0.5f, 0.5f, 0.5f, 0.5f})
	{
		// Stored before InitDivider runs, because the divider is chosen from this number.
		Prefs::SetInt("charactersAmount", directors);
		Parametrs* params = object->AddComponent<Parametrs>();
		params->InitDivider();
		// Written straight to the fields, so neither the bars nor the saved values follow. A test
		// that needs the bars in place calls Param_Set as well.
		params->Safety_Param_New = start[0];
		params->Influence_Param_New = start[1];
		params->Money_Param_New = start[2];
		params->Secrecy_Param_New = start[3];
		return *params;
	}

	static Values ValuesOf(const Parametrs& p)
	{
		return {p.Safety_Param_New, p.Influence_Param_New, p.Money_Param_New, p.Secrecy_Param_New};
	}

	static void ExpectValues(const Values& actual, const Values& expected)
	{
		for(int i = 0; i < 4; ++i)
			EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "parameter " << i + 1;
	}

	platform::GameObject* object = nullptr;
};

TEST_F(ParamsTest, DividerFollowsTheNumberOfDirectors)
{
	// From four directors on the divider is -1, which means no division: 0.26 stays 0.26. With two
	// directors 0.26 / 1.3 gives 0.2.
	const std::pair<int, float> cases[] = {{0, 2.f}, {1, 2.f}, {2, 1.3f}, {3, 1.1f}, {4, -1.f}, {9, -1.f}};
	for(const auto& [directors, divider] : cases)
	{
		Parametrs& params = Make(directors);
		EXPECT_FLOAT_EQ(params.Divider(), divider) << directors << " directors";
		EXPECT_FLOAT_EQ(params.DivideParameter(0.26f), divider > 0.f ? 0.26f / divider : 0.26f);
	}
}

TEST_F(ParamsTest, ParamAddDividesClampsAndSetsDirections)
{
	struct Case {
		const char* name;
		int directors;
		Values start;
		Values change;
		Values expected;
		std::array<int, 4> directions;
	};
	// With one director 0.3 is halved, so 0.5 + 0.15 = 0.65. The direction is the sign of the
	// change, and a value stopped by the clamp keeps it: 0.98 + 0.05 ends at 1 with direction 1.
	const Case cases[] = {
		{"halved for a new player", 1, {0.5f, 0.5f, 0.5f, 0.5f}, {0.3f, -0.2f, 0.f, 0.1f},
			{0.65f, 0.4f, 0.5f, 0.55f}, {1, -1, 0, 1}},
		{"divided by 1.3 for the second director", 2, {0.5f, 0.5f, 0.5f, 0.5f}, {0.13f, 0.f, 0.f, 0.f},
			{0.6f, 0.5f, 0.5f, 0.5f}, {1, 0, 0, 0}},
		{"clamped to the top", 5, {0.98f, 0.9f, 0.5f, 0.5f}, {0.05f, 0.5f, 0.f, 0.f},
			{1.f, 1.f, 0.5f, 0.5f}, {1, 1, 0, 0}},
		{"clamped to the bottom", 5, {0.02f, 0.5f, 0.1f, 0.5f}, {-0.05f, 0.f, -0.1f, 0.f},
			{0.f, 0.5f, 0.f, 0.5f}, {-1, 0, -1, 0}},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Parametrs& params = Make(c.directors, c.start);
		params.Param_Add(c.change[0], c.change[1], c.change[2], c.change[3], false);
		ExpectValues(ValuesOf(params), c.expected);
		EXPECT_EQ((std::array<int, 4>{params.c1, params.c2, params.c3, params.c4}), c.directions);
		// Param_Add saves the clamped results itself; no separate save is called.
		ExpectValues({Prefs::GetFloat("p1"), Prefs::GetFloat("p2"), Prefs::GetFloat("p3"), Prefs::GetFloat("p4")},
			c.expected);
	}
}

TEST_F(ParamsTest, ParamAddPlaysTheSoundOfEachDirectionOnlyWhenAsked)
{
	Parametrs& params = Make(5);
	// Clips come in pairs, the rise before the fall, in parameter order. A fall of the third
	// parameter therefore plays the sixth clip.
	params.parametrsClip = {"s+", "s-", "i+", "i-", "m+", "m-", "x+", "x-"};
	params.source = object->AddComponent<platform::AudioSource>();

	// The change is real, but the last argument is false, so nothing may play.
	params.Param_Add(0.f, 0.f, 0.f, 0.1f, false);
	EXPECT_EQ(params.source->PlayCount(), 0);

	params.Param_Add(0.f, 0.f, 0.f, 0.1f, true);
	EXPECT_EQ(params.source->LastPlayed(), "x+");
	params.Param_Add(0.f, 0.f, -0.1f, 0.f, true);
	EXPECT_EQ(params.source->LastPlayed(), "m-");
	EXPECT_FLOAT_EQ(params.source->LastVolumeScale(), 1.f);
	params.Param_Add(-0.1f, 0.f, 0.f, 0.f, true);
	EXPECT_EQ(params.source->LastPlayed(), "s-");
	// A fall of safety plays at half volume, where the fall of money above played at full.
	EXPECT_FLOAT_EQ(params.source->LastVolumeScale(), 0.5f);
}

TEST_F(ParamsTest, ParamMidPullsTowardTheMiddleWithoutPassingIt)
{
	struct Case {
		const char* name;
		int directors;
		float value;
		float amount;
		float expected;
	};
	// The pull is first limited to the distance from the middle and then divided. From 0.9 a pull
	// of 0.5 is cut to 0.4, and with one director halved to 0.2, giving 0.7. Dividing first would
	// give 0.25 and end at 0.65.
	const Case cases[] = {
		{"full pull from above", 5, 0.9f, 0.5f, 0.5f},
		{"full pull halved by the divider", 1, 0.9f, 0.5f, 0.7f},
		{"small pull from above", 5, 0.8f, 0.1f, 0.7f},
		{"sign of the amount is ignored", 5, 0.8f, -0.1f, 0.7f},
		{"stops at the middle from above", 5, 0.55f, 0.2f, 0.5f},
		{"small pull from below", 5, 0.3f, 0.1f, 0.4f},
		{"stops at the middle from below", 5, 0.3f, -0.4f, 0.5f},
		{"the middle stays", 5, 0.5f, 0.3f, 0.5f},
		{"a zero amount stays", 5, 0.9f, 0.f, 0.9f},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Parametrs& params = Make(c.directors, {c.value, c.value, c.value, c.value});
		// The zero amounts leave the second and fourth parameters alone, which shows that each
		// amount reaches its own parameter.
		params.Param_Mid(c.amount, 0.f, c.amount, 0.f);
		ExpectValues(ValuesOf(params), {c.expected, c.value, c.expected, c.value});
	}
}

TEST_F(ParamsTest, ResetsPickTheirParameters)
{
	Parametrs& params = Make(5, {0.9f, 0.2f, 0.7f, 0.1f});
	params.ResetParametr(2);
	ExpectValues(ValuesOf(params), {0.9f, 0.5f, 0.7f, 0.1f});
	// Parameters are numbered from 1 to 4, so 0 and 5 fall just outside and must change nothing.
	params.ResetParametr(0);
	params.ResetParametr(5);
	ExpectValues(ValuesOf(params), {0.9f, 0.5f, 0.7f, 0.1f});

	EXPECT_FALSE(params.isDeath);
	params.ResetParametrsToDeath();
	EXPECT_TRUE(params.isDeath);
	ExpectValues(ValuesOf(params), {0.5f, 0.5f, 0.5f, 0.5f});

	// After the reset every value is 0.5, the same number that an unknown parameter returns. The
	// distinct values set next tell the two apart.
	for(const auto& [number, expected] : {std::pair{1, 0.5f}, {3, 0.5f}, {0, 0.5f}, {7, 0.5f}})
		EXPECT_FLOAT_EQ(params.GetParametr(number), expected);
	params.Param_Set(0.1f, 0.2f, 0.3f, 0.4f);
	for(const auto& [number, expected] : {std::pair{1, 0.1f}, {2, 0.2f}, {3, 0.3f}, {4, 0.4f}, {5, 0.5f}})
		EXPECT_FLOAT_EQ(params.GetParametr(number), expected) << "parameter " << number;
}

TEST_F(ParamsTest, LocksStopAddAndMidButNotSet)
{
	Parametrs& params = Make(5, {0.8f, 0.8f, 0.8f, 0.8f});
	params.b3 = true;
	// The third parameter is locked, so money stays at 0.8 while the others rise to 0.9 and are
	// then pulled to 0.5.
	params.Param_Add(0.1f, 0.1f, 0.1f, 0.1f, false);
	ExpectValues(ValuesOf(params), {0.9f, 0.9f, 0.8f, 0.9f});
	params.Param_Mid(0.5f, 0.5f, 0.5f, 0.5f);
	ExpectValues(ValuesOf(params), {0.5f, 0.5f, 0.8f, 0.5f});
	EXPECT_EQ(params.c3, 0);

	params.Param_Set(0.2f, 0.3f, 0.4f, 0.6f);
	ExpectValues(ValuesOf(params), {0.2f, 0.3f, 0.4f, 0.6f});
	// Param_Set moves the bar at once and ignores the lock, where Param_Add leaves the bar to
	// follow tick by tick.
	EXPECT_FLOAT_EQ(params.Money_Param, 0.4f);
}

TEST_F(ParamsTest, FormatParametrsReshapesOnlyFlaggedChanges)
{
	struct Case {
		const char* name;
		float value;
		float change;
		float expected;
	};
	// The size of the change is kept up to the distance from the middle, and its sign is turned
	// toward the middle. At 0.55 a change of 0.1 is cut to 0.05 and becomes -0.05; at 0.3 a change
	// of -0.4 is cut to 0.2 and turns positive.
	const Case cases[] = {
		{"above the middle a rise becomes a fall", 0.8f, 0.1f, -0.1f},
		{"just above the middle the fall stops there", 0.55f, 0.1f, -0.05f},
		{"below the middle a fall becomes a rise to it", 0.3f, -0.4f, 0.2f},
		{"at the middle nothing", 0.5f, 0.3f, 0.f},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// Each flag reshapes its own parameter, read from that parameter's value.
		for(int flagged = 0; flagged < 4; ++flagged)
		{
			// The other parameters sit at 0.5, where the reshaped change is 0. In the rows away
			// from the middle, reading the wrong parameter would therefore show up as 0.
			Values start{0.5f, 0.5f, 0.5f, 0.5f};
			start[flagged] = c.value;
			Parametrs& params = Make(5, start);
			PullController::Result result;
			result.Security = result.Infuence = result.Money = result.Secrecy = c.change;
			result.SecurMid = flagged == 0;
			result.InfucMid = flagged == 1;
			result.MoneyMid = flagged == 2;
			result.SecrecyMid = flagged == 3;
			const PullController::Result shaped = params.FormatParametrs(result);
			// Changes without a flag pass through as they are, even where they point away from the
			// middle.
			Values expected{c.change, c.change, c.change, c.change};
			expected[flagged] = c.expected;
			ExpectValues({shaped.Security, shaped.Infuence, shaped.Money, shaped.Secrecy}, expected);
			EXPECT_FLOAT_EQ(result.Security, c.change) << "the original is not changed";
		}
	}
}

TEST_F(ParamsTest, CheckLimitsFollowsItsPrecedence)
{
	struct Case {
		Values values;
		int card;
	};
	// All four at the top or all four at the bottom is tested first. After that the first
	// parameter at a limit decides, in the order safety, influence, money, secrecy: 0.005 and
	// 0.995 give safety's 440. The limits include 0.99 and 0.01, so 0.989 and 0.011 are still
	// inside.
	const Case cases[] = {
		{{0.99f, 0.99f, 1.f, 0.995f}, 1035},
		{{0.99f, 0.5f, 0.5f, 0.5f}, 444},
		{{1.f, 0.f, 0.f, 0.f}, 444},
		{{0.01f, 0.f, 0.005f, 0.f}, 1034},
		{{0.01f, 0.5f, 0.5f, 0.5f}, 440},
		{{0.005f, 0.995f, 0.5f, 0.5f}, 440},
		{{0.5f, 0.99f, 0.f, 0.f}, 447},
		{{0.5f, 0.005f, 1.f, 0.f}, 443},
		{{0.5f, 0.5f, 0.99f, 0.f}, 446},
		{{0.5f, 0.5f, 0.01f, 1.f}, 442},
		{{0.5f, 0.5f, 0.5f, 0.999f}, 445},
		{{0.5f, 0.5f, 0.5f, 0.01f}, 441},
		{{0.989f, 0.011f, 0.5f, 0.5f}, 0},
		{{0.5f, 0.5f, 0.5f, 0.5f}, 0},
	};
	for(const Case& c : cases)
	{
		Parametrs& params = Make(5, c.values);
		EXPECT_EQ(params.CheckLimits(), c.card)
			<< c.values[0] << " " << c.values[1] << " " << c.values[2] << " " << c.values[3];
		EXPECT_EQ(params.IsDeath(), c.card != 0);
	}
}

TEST_F(ParamsTest, ReadySaverTurnsALimitIntoAnAdsCard)
{
	// Stored before Start, so that the saver is already armed when the ads component starts.
	Prefs::SetInt("SaverReady", 1);
	AdsSystem* ads = object->AddComponent<AdsSystem>();
	ads->Start();

	// Armed, but no rewarded ad has loaded: the death card stays.
	Parametrs& params = Make(5, {0.5f, 0.005f, 0.5f, 0.5f});
	params.SetAds(ads);
	EXPECT_EQ(params.CheckLimits(), 443);

	// From here both conditions hold, an armed saver and a loaded ad. Without a limit they must
	// not be used up.
	ads->RewardedAdLoaded();
	params.Influence_Param_New = 0.5f;
	EXPECT_EQ(params.CheckLimits(), 0) << "no limit, no ads card";
	EXPECT_TRUE(AdsSystem::SaverReady) << "the saver is kept for a real limit";

	// At the same limit that gave 443 before, any card from 1038 to 1042 is accepted now.
	params.Influence_Param_New = 0.005f;
	const int card = params.CheckLimits();
	EXPECT_GE(card, 1038);
	EXPECT_LE(card, 1042);
	// Using the saver clears both the running flag and the stored one, so a later start would not
	// find it armed again.
	EXPECT_FALSE(AdsSystem::SaverReady);
	EXPECT_EQ(Prefs::GetInt("SaverReady"), 0);
	// The value is still at its limit, so with the saver gone the death card returns.
	EXPECT_EQ(params.CheckLimits(), 443) << "the saver rescues once";
}

TEST_F(ParamsTest, BalancerLooksAtTheFirstRightResult)
{
	struct Case {
		const char* name;
		Values values;
		Values change;
		bool needed;
	};
	// The band runs from 0.1 to 0.9. Money at 0.35 - 0.3 = 0.05 leaves it; halved for one
	// director, the change would stop at 0.2 and the row would fail. The last row ends at 0.8 and
	// 0.2, inside on both sides.
	const Case cases[] = {
		{"money would fall below 0.1", {0.5f, 0.5f, 0.35f, 0.5f}, {0.f, 0.f, -0.3f, 0.f}, true},
		{"safety would rise above 0.9", {0.6f, 0.5f, 0.5f, 0.5f}, {0.31f, 0.f, 0.f, 0.f}, true},
		{"influence would rise above 0.9", {0.5f, 0.8f, 0.5f, 0.5f}, {0.f, 0.15f, 0.f, 0.f}, true},
		{"secrecy would fall below 0.1", {0.5f, 0.5f, 0.5f, 0.15f}, {0.f, 0.f, 0.f, -0.1f}, true},
		{"a parameter already near a limit counts", {0.95f, 0.5f, 0.5f, 0.5f}, {0.f, 0.f, 0.f, 0.f}, true},
		{"inside the band", {0.5f, 0.5f, 0.5f, 0.5f}, {0.3f, -0.3f, 0.3f, -0.3f}, false},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Parametrs& params = Make(1, c.values);
		PullController::Card card;
		PullController::Result right;
		right.Security = c.change[0];
		right.Infuence = c.change[1];
		right.Money = c.change[2];
		right.Secrecy = c.change[3];
		// Raw content changes count: the divider of a new player does not apply here.
		PullController::Result left;
		// In the last row this would take money to 0.05, and the later right result would take
		// safety to 0.95. The expected false proves that neither is looked at.
		left.Money = -0.45f;
		PullController::Result laterRight;
		laterRight.Security = 0.45f;
		card.CardThis.CardResultLeft = {left};
		card.CardThis.CardResultRight = {right, laterRight};
		EXPECT_EQ(params.IsBalancerNeeded(card, 0), c.needed);
	}
}

TEST_F(ParamsTest, SavedValuesLoadAndABrandNewGameStartsInTheMiddle)
{
	{
		// The block ends this capture before the second one begins, so the message of the second
		// load cannot be found here.
		LogCapture log;
		// No values are stored yet, so loading falls back to the middle and logs no load.
		Parametrs& fresh = Make(0);
		fresh.LoadParametrs();
		ExpectValues(ValuesOf(fresh), {0.5f, 0.5f, 0.5f, 0.5f});
		EXPECT_FALSE(fresh.IsDeath());
		EXPECT_FALSE(log.Contains("Load: "));
	}

	// These fractions are exact in binary, so the logged text can be compared without rounding.
	Prefs::SetFloat("p1", 0.25f);
	Prefs::SetFloat("p2", 0.5f);
	Prefs::SetFloat("p3", 0.75f);
	Prefs::SetFloat("p4", 0.125f);
	LogCapture log;
	Parametrs& loaded = Make(0);
	// Attached before loading, because the load itself must fill the bar without waiting for a
	// tick.
	loaded.Safety_Image = object->AddComponent<platform::Image>();
	loaded.LoadParametrs();
	ExpectValues(ValuesOf(loaded), {0.25f, 0.5f, 0.75f, 0.125f});
	EXPECT_FLOAT_EQ(loaded.Safety_Param, 0.25f) << "the bars start at the loaded values";
	EXPECT_FLOAT_EQ(loaded.Safety_Image->fillAmount, 0.25f);
	EXPECT_TRUE(log.Contains("Load: 0.25 0.5 0.75 0.125"));
}

TEST_F(ParamsTest, ASafetySavedAtZeroDoesNotThrowAwayTheOtherValues)
{
	// A stored zero must not be mistaken for a missing save, which would put all four values back
	// to 0.5. The loaded zero then counts as a limit and gives 440.
	Prefs::SetFloat("p1", 0.f);
	Prefs::SetFloat("p2", 0.3f);
	Prefs::SetFloat("p3", 0.7f);
	Prefs::SetFloat("p4", 0.9f);
	Parametrs& params = Make(0);
	params.LoadParametrs();
	ExpectValues(ValuesOf(params), {0.f, 0.3f, 0.7f, 0.9f});
	EXPECT_EQ(params.CheckLimits(), 440);
}

TEST_F(ParamsTest, BarsFollowTheValuesOneStepPerFixedTick)
{
	Parametrs& params = Make(5);
	params.Money_Image = object->AddComponent<platform::Image>();
	// Puts the bars at 0.5 first. The change that follows moves just the values, to 0.45 and 0.61,
	// and leaves the bars to catch up.
	params.Param_Set(0.5f, 0.5f, 0.5f, 0.5f);
	params.Param_Add(0.f, -0.05f, 0.11f, 0.f, false);

	// Tick counts add up from row to row on one component, so the rows look at the bars after 1,
	// 3, 6 and 7 ticks.
	struct Tick {
		int ticks;
		float money;
		int moneyDirection;
		float influence;
		int influenceDirection;
	};
	// 0.02 per tick: Money climbs past 0.61 in six ticks and stops on the seventh; Influence falls
	// past 0.45 in three and stops on the fourth. A bar passes its value by up to one step.
	const Tick ticks[] = {
		{1, 0.52f, 1, 0.48f, -1},
		{2, 0.56f, 1, 0.44f, -1},
		{3, 0.62f, 1, 0.44f, 0},
		{1, 0.62f, 0, 0.44f, 0},
	};
	for(const Tick& t : ticks)
	{
		for(int i = 0; i < t.ticks; ++i)
			params.FixedUpdate();
		// The tolerance is wider than for the values because a bar sums many small steps and their
		// rounding.
		EXPECT_NEAR(params.Money_Param, t.money, 1e-4f);
		EXPECT_NEAR(params.Money_Image->fillAmount, t.money, 1e-4f);
		EXPECT_EQ(params.c3, t.moneyDirection);
		EXPECT_NEAR(params.Influence_Param, t.influence, 1e-4f);
		EXPECT_EQ(params.c2, t.influenceDirection);
	}
	EXPECT_FLOAT_EQ(params.Money_Param_New, 0.61f) << "the bars never change the values";
}

TEST_F(ParamsTest, BarsFreezeAfterADeathWhileValuesStillChange)
{
	Parametrs& params = Make(5, {0.9f, 0.5f, 0.5f, 0.5f});
	// Make has written only the values, so this call is what puts the safety bar at 0.9.
	params.Param_Set(0.9f, 0.5f, 0.5f, 0.5f);
	params.ResetParametrsToDeath();
	params.Param_Add(0.f, 0.2f, 0.f, 0.f, false);
	// Thirty steps of 0.02 could cover 0.6, more than the 0.4 from 0.9 to the reset value, so a
	// bar that still moved would be noticed.
	for(int i = 0; i < 30; ++i)
		params.FixedUpdate();
	EXPECT_FLOAT_EQ(params.Safety_Param, 0.9f);
	EXPECT_FLOAT_EQ(params.Influence_Param, 0.5f);
	ExpectValues(ValuesOf(params), {0.5f, 0.7f, 0.5f, 0.5f});
}

}  // namespace
