/*
 * Runs a debug panel whose buttons queue work instead of doing it while the panel is drawn.
 * DrawPanel edits the id, parameter and mid fields and hands each operation to Ask; Update later
 * takes the queue and calls the operations, which read those fields at that moment. Each operation
 * checks the objects it needs and, once it has acted, puts a line in _status for the next drawing.
 * Without the overlay enabled, Start registers no panel and the queue stays empty.
 */
#include "presentation/CheatMenu.h"

#include <charconv>

#include <imgui.h>

#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "platform/scene/Input.h"
#include "platform/window/DevOverlay.h"
#include "presentation/DebugLine.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"

using platform::DevOverlay;

namespace {

// An ImGui text field over a std::string.
void Field(const char* label, std::string& text)
{
	// Holds 15 characters and the closing zero, enough for any int with its sign (11 characters);
	// the string changes only when the field is edited.
	char buffer[16] = {};
	text.copy(buffer, sizeof(buffer) - 1);
	if(ImGui::InputText(label, buffer, sizeof(buffer), ImGuiInputTextFlags_CharsNoBlank))
		text = buffer;
}

}  // namespace

std::optional<int> CheatMenu::ParseId(const std::string& text)
{
	int value = 0;
	const char* end = text.data() + text.size();
	const auto [stop, error] = std::from_chars(text.data(), end, value);
	// The number must reach the end of the text: "12a" stops at the a and "99999999999" overflows
	// int, so both give nullopt, while "-5" passes.
	if(text.empty() || error != std::errc() || stop != end)
		return std::nullopt;
	return value;
}

void CheatMenu::Start()
{
	if(!DevOverlay::Enabled())
		return;
	// The callback keeps a pointer to this component, so OnDestroy has to clear the panel before
	// the component goes.
	DevOverlay::SetPanel("Cheat menu", [this] { DrawPanel(); });
}

void CheatMenu::OnDestroy()
{
	if(DevOverlay::Enabled())
		DevOverlay::ClearPanel();
}

void CheatMenu::Update()
{
	if(DevOverlay::Enabled() && platform::Input::KeyDown(platform::Key::F12))
		CheatMenuButton();
	// What the panel asked for runs here, in the frame, as play would run it.
	auto asked = std::move(_asked);
	// A moved-from vector has no promised content, so it is emptied explicitly. Running the local
	// list also lets an action call Ask without disturbing the loop; its request waits for the
	// next update.
	_asked.clear();
	for(auto& action : asked)
		action();
}

void CheatMenu::Ask(std::function<void()> action)
{
	_asked.push_back(std::move(action));
}

void CheatMenu::CheatMenuButton()
{
	DevOverlay::SetOpen(!DevOverlay::IsOpen());
}

void CheatMenu::AddCard()
{
	const auto id = ParseId(cardId);
	if(!id)
	{
		_status = "Not a whole number: " + cardId;
		return;
	}
	if(!manager || !manager->PullController || !manager->lib)
		return;
	// A card the library does not hold would only wander round the pool.
	if(!manager->lib->IsCardIndex(*id))
	{
		_status = "No card " + std::to_string(*id) + " in the library";
		return;
	}
	manager->PullController->PullPushCardTo(*id, 1);
	_status = "Card " + std::to_string(*id) + " comes next";
}

void CheatMenu::AddItem()
{
	const auto id = ParseId(itemId);
	if(!id)
	{
		_status = "Not a whole number: " + itemId;
		return;
	}
	if(!manager || !manager->inventory)
		return;
	manager->inventory->AddItem(*id);
	_status = "Item " + std::to_string(*id) + " given";
}

void CheatMenu::AddEvent()
{
	const auto id = ParseId(eventId);
	if(!id)
	{
		_status = "Not a whole number: " + eventId;
		return;
	}
	if(!manager || !manager->events)
		return;
	manager->events->AddEvent(*id);
	_status = "Event " + std::to_string(*id) + " started";
}

void CheatMenu::ResetParametrs()
{
	if(!manager || !manager->Parametrs)
		return;
	manager->Parametrs->ResetParametrs();
	_status = "Parameters reset";
}

void CheatMenu::AddParametrs()
{
	if(!manager || !manager->Parametrs)
		return;
	// The same four amounts go to either operation, so ticking the box changes what the sliders
	// mean.
	if(mid)
		manager->Parametrs->Param_Mid(p1, p2, p3, p4);
	else
		manager->Parametrs->Param_Add(p1, p2, p3, p4, false);
	_status = mid ? "Parameters moved toward the middle" : "Parameters changed";
}

void CheatMenu::ReserItemsAndEvents()
{
	if(!manager || !manager->inventory)
		return;
	manager->inventory->ClearInventory();
	_status = "Inventory emptied";
}

void CheatMenu::ChangeDebugLine()
{
	if(!debugLine)
		return;
	debugLine->ChangeOption();
	_status = "Trace line switched";
}

void CheatMenu::DrawPanel()
{
	if(manager)
		ImGui::Text("Card on the table: %d", manager->CurrentCardID);
	if(manager && manager->Parametrs)
	{
		const Parametrs& p = *manager->Parametrs;
		ImGui::Text("Safety %.2f  Influence %.2f  Money %.2f  Secrecy %.2f", p.Safety_Param_New, p.Influence_Param_New,
			p.Money_Param_New, p.Secrecy_Param_New);
	}
	ImGui::Separator();
	Field("Card id", cardId);
	ImGui::SameLine();
	if(ImGui::Button("Push card"))
		Ask([this] { AddCard(); });
	Field("Item id", itemId);
	ImGui::SameLine();
	if(ImGui::Button("Add item"))
		Ask([this] { AddItem(); });
	Field("Event id", eventId);
	ImGui::SameLine();
	if(ImGui::Button("Add event"))
		Ask([this] { AddEvent(); });
	ImGui::Separator();
	ImGui::SliderFloat("Safety", &p1, -1.f, 1.f, "%.2f");
	ImGui::SliderFloat("Influence", &p2, -1.f, 1.f, "%.2f");
	ImGui::SliderFloat("Money", &p3, -1.f, 1.f, "%.2f");
	ImGui::SliderFloat("Secrecy", &p4, -1.f, 1.f, "%.2f");
	ImGui::Checkbox("Toward the middle", &mid);
	if(ImGui::Button("Change parameters"))
		Ask([this] { AddParametrs(); });
	ImGui::SameLine();
	if(ImGui::Button("Reset parameters"))
		Ask([this] { ResetParametrs(); });
	ImGui::Separator();
	if(ImGui::Button("Empty inventory"))
		Ask([this] { ReserItemsAndEvents(); });
	ImGui::SameLine();
	if(ImGui::Button("Trace line"))
		Ask([this] { ChangeDebugLine(); });
	// The status is an argument to %s, so a percent sign in a typed id is printed and not taken as
	// a format.
	if(!_status.empty())
		ImGui::TextWrapped("%s", _status.c_str());
	ImGui::TextDisabled("F12 closes this panel");
}
