#include "StringsCommand.h"

#include <fstream>
#include <iostream>

#include "content/Content.h"
#include "Tools/StringsReport.h"

int ReportStrings(const std::string& contentDir, const std::string& htmlFile)
{
	// The report is for content being translated, which may well have faults: it reads what it can.
	platform::ContentReport faults;
	const GameContent content = Content::Read(contentDir, faults);
	const StringsReport report = BuildStringsReport(contentDir, content);
	std::cout << StringsReportText(report);
	if(!htmlFile.empty())
	{
		std::ofstream out(htmlFile, std::ios::binary | std::ios::trunc);
		out << StringsReportHtml(report);
		out.close();
		if(!out)
		{
			std::cerr << "Could not write " << htmlFile << std::endl;
			return 2;
		}
		std::cout << "The report with every key in every language is in " << htmlFile << std::endl;
	}
	return report.AnyMissing() ? 1 : 0;
}
