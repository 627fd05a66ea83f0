#include "progression/Documents.h"

#include <algorithm>
#include <string>

#include "platform/prefs/Prefs.h"

using platform::Prefs;

void Documents::AddDocument(int id)
{
	if(std::find(currentDocuments.begin(), currentDocuments.end(), id) != currentDocuments.end())
		return;
	currentDocuments.push_back(id);
	Save();
}

void Documents::RemoveDocument(int id)
{
	const auto found = std::find(currentDocuments.begin(), currentDocuments.end(), id);
	if(found == currentDocuments.end())
		return;
	currentDocuments.erase(found);
	Save();
}

void Documents::Save() const
{
	for(std::size_t i = 0; i < currentDocuments.size(); ++i)
		Prefs::SetInt("document" + std::to_string(i), currentDocuments[i]);
	Prefs::SetInt("documentsAmount", static_cast<int>(currentDocuments.size()));
}

void Documents::Load()
{
	const int amount = Prefs::GetInt("documentsAmount");
	// A damaged count cannot run past the documents actually saved.
	for(int i = 0; i < amount && Prefs::HasKey("document" + std::to_string(i)); ++i)
	{
		const int id = Prefs::GetInt("document" + std::to_string(i));
		if(std::find(currentDocuments.begin(), currentDocuments.end(), id) == currentDocuments.end())
			currentDocuments.push_back(id);
	}
}
