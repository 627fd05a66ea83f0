/*
 * Loads the event table with its money card settings and the event texts, then checks that the two
 * agree. ReadFile picks the reader by path; Read runs it for both files, in either order, since
 * the readers fill different members. Check needs both to be in, because the number of events
 * decides which texts must exist. Faults go to the report and the content is returned regardless.
 */
#include "content/EventsContent.h"

#include <algorithm>

#include "content/TextTables.h"

namespace {
const char* const EventsFile = "data/events.json";
const char* const TextsFile = "i18n/event_texts.json";
const char* const Fields[] = {"Name", "Description"};

void ReadTable(const nlohmann::json& json, EventsContent& content, platform::ContentReport& report)
{
	if(!json.is_object() || !json.contains("events") || !json["events"].is_array())
	{
		report.Fault(EventsFile, "", "events", "must be an array of event records");
		return;
	}
	const auto& events = json["events"];
	for(std::size_t i = 0; i < events.size(); ++i)
	{
		const std::string name = "event " + std::to_string(i);
		if(!events[i].is_object())
		{
			report.Fault(EventsFile, name, "", "an event must be an object");
			// A bad record still takes up its place. Without this blank event the later ones would
			// move down by one, and Check would report each of them for an id that differs from
			// its position.
			content.backgroundEvents.emplace_back();
			continue;
		}
		content.backgroundEvents.push_back(BackgroundEvent::Read(events[i], EventsFile, name, report));
	}
	if(json.contains("moneyCard"))
	{
		platform::RecordReader read(json["moneyCard"], EventsFile, "moneyCard", report);
		EventsContent::MoneyCard& money = content.moneyCard;
		money.present = true;
		// The current value is passed as the fallback, so a field left out keeps the default from
		// the struct: an empty "moneyCard" gives 20 days and an amount of 10. Its card id stays 0
		// and is reported below, so that field has to be given.
		money.daysToMoney = read.Int("daysToMoney", money.daysToMoney);
		money.baseMoneyAmount = read.Int("baseMoneyAmount", money.baseMoneyAmount);
		money.moneyAddCardId = read.Int("moneyAddCardId", money.moneyAddCardId);
		// The draw runs from daysToMoney - 5, so below 5 a money card could follow every answer.
		if(money.daysToMoney < 5)
			read.Fault("daysToMoney", "must be at least 5");
		if(money.moneyAddCardId <= 0)
			read.Fault("moneyAddCardId", "must name a card");
	}
}

void ReadTexts(const nlohmann::json& json, EventsContent& content, platform::ContentReport& report)
{
	// Any field is kept; Check names the unknown ones.
	ReadTextTable(json, TextsFile, "event", report,
		[&](const TableText& entry) { content.texts[{entry.id, entry.field, entry.language}] = entry.text; });
}
}  // namespace

bool EventsContent::ReadFile(const std::filesystem::path& root, const std::string& file, EventsContent& content,
	platform::ContentReport& report)
{
	using Reader = void (*)(const nlohmann::json&, EventsContent&, platform::ContentReport&);
	Reader reader = file == EventsFile ? Reader(ReadTable) : file == TextsFile ? Reader(ReadTexts) : nullptr;
	if(!reader)
		return false;
	if(auto json = platform::ReadJsonFile(root, file, report))
		reader(*json, content, report);
	// True means only that the path is one of the two known files; it is returned even when the
	// JSON could not be read. Events are appended, so content should take the events file once.
	return true;
}

EventsContent EventsContent::Read(const std::filesystem::path& root, platform::ContentReport& report)
{
	EventsContent content;
	for(const char* file : {EventsFile, TextsFile})
		ReadFile(root, file, content, report);
	return content;
}

EventsContent EventsContent::Load(const std::filesystem::path& root, platform::ContentReport& report)
{
	EventsContent content = Read(root, report);
	Check(content, EventsFile, TextsFile, report);
	return content;
}

void EventsContent::Check(const EventsContent& content, const std::string& file, const std::string& textFile,
	platform::ContentReport& report)
{
	const int count = static_cast<int>(content.backgroundEvents.size());
	for(int i = 0; i < count; ++i)
		if(content.backgroundEvents[i].id != i)
			report.Fault(file, "event " + std::to_string(i), "id", "the id must equal the record's position");
	if(count < TextIdCount)
		report.Fault(file, "", "events", "the table must hold the events 0 to " + std::to_string(TextIdCount - 1));
	// Every event of the table, and at least the ids the game names, carries both texts in every language.
	const int textIds = std::max(count, static_cast<int>(TextIdCount));
	// With 16 events the ids 0 to 15 need texts; with 10 the ids 0 to 13 still do, besides the
	// fault for the short table above.
	for(const std::string& language : TextLanguages())
		for(int id = 0; id < textIds; ++id)
			for(const char* field : Fields)
				if(!content.texts.count({id, field, language}))
					report.Fault(textFile, language + " " + std::to_string(id), field, "the text is missing");
	for(const auto& [key, text] : content.texts)
	{
		const int id = std::get<0>(key);
		const std::string& field = std::get<1>(key);
		const std::string& language = std::get<2>(key);
		const std::string record = language + " " + std::to_string(id);
		// The two tests are independent, so one text can draw both faults.
		if(field != "Name" && field != "Description")
			report.Fault(textFile, record, field, "only \"Name\" and \"Description\" are known");
		if(id >= textIds)
			report.Fault(textFile, record, field, "no event has this id");
	}
}
