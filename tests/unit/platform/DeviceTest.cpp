/*
 * Checks how Device reads the system language from the environment variables and which addresses
 * it refuses to open.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "support/Env.h"

using platform::Device;

TEST(DeviceTest, SystemLanguageFollowsThePosixPrecedence)
{
	struct Case {
		const char* language;
		const char* lcAll;
		const char* lcMessages;
		const char* lang;
		const char* code;
	};
	// LANGUAGE wins, and the first entry of its list counts; then come LC_ALL, LC_MESSAGES and
	// LANG. A value of "C" names no language and is passed over, so LANG's "de" is used. With
	// nothing usable the answer is "en".
	const Case cases[] = {
		{nullptr, nullptr, nullptr, "ru_RU.UTF-8", "ru"},
		{nullptr, nullptr, "es_ES.UTF-8", "ru_RU.UTF-8", "es"},
		{nullptr, "pt_BR.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8", "pt"},
		{"id:en", "pt_BR.UTF-8", nullptr, "ru_RU.UTF-8", "id"},
		{nullptr, "C", nullptr, "de_DE@euro", "de"},
		{nullptr, nullptr, nullptr, "POSIX", "en"},
		{nullptr, nullptr, nullptr, nullptr, "en"},
	};
	for(const auto& c : cases)
	{
		test::ScopedEnv env;
		// A null in the table means that the variable is unset, which is not the same as empty.
		auto value = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
		env.Set("LANGUAGE", value(c.language));
		env.Set("LC_ALL", value(c.lcAll));
		env.Set("LC_MESSAGES", value(c.lcMessages));
		env.Set("LANG", value(c.lang));
		EXPECT_EQ(Device::SystemLanguageCode(), c.code) << (c.lang ? c.lang : "(none)");
	}
}

TEST(DeviceTest, OpenUrlRefusesAddressesThatAreNotWebPages)
{
	EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
	EXPECT_FALSE(Device::OpenUrl("javascript:alert(1)"));
	EXPECT_FALSE(Device::OpenUrl("; rm -rf ~"));
}
