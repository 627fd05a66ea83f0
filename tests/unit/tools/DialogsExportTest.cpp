#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"
#include "BuildPaths.h"

// `director-tools dialogs` exports the texts of the cards of a range; a range or picture that matches
// no card, or a range turned round, says so and fails instead of leaving an empty file behind.
TEST(DialogsExportCommand, ExportsTheCardsOfARangeAndRefusesOneWithoutCards)
{
	test::TempDir dir;
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' dialogs ";
	const std::filesystem::path file = dir.Path() / "Scripts" / "dialogs.txt";
	struct Case
	{
		const char* args;
		bool ok;
		const char* said;
	};
	const Case cases[] = {
		{"470 471", true, "2 cards from 470 to 471"},
		{"470 479 --sprite portraits/Cleaner", true, "from 470 to 479"},
		{"99000 99100", false, "No card from 99000 to 99100"},
		{"470 479 --sprite portraits/Nobody", false, "shows the picture \"portraits/Nobody\""},
		{"479 470", false, "is empty"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.args);
		std::filesystem::remove(file);
		const auto result = test::Run(tools + c.args);
		EXPECT_EQ(result.exitCode == 0, c.ok) << result.output;
		EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
		EXPECT_EQ(std::filesystem::exists(file), c.ok);
		if (c.ok)
		{
			std::ifstream in(file);
			std::stringstream text;
			text << in.rdbuf();
			EXPECT_NE(text.str().find("B-4"), std::string::npos) << text.str();
		}
	}
}
