/*
 * Keeps an ordered list of document ids, mirrors it to the prefs and draws it on two printed
 * pages. Adding or removing an id writes the whole list at once, and Load reads it back and shows
 * the current page. Showing or turning a page goes through SetUpPage for the contents and
 * ShowCounter for the number. _currentPage is an index into currentDocuments, not a document id,
 * and is not saved.
 */
#include "progression/Documents.h"

#include <algorithm>
#include <string>

#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"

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
	// The shown page stays where it was, within the book that is left.
	if(_currentPage >= static_cast<int>(currentDocuments.size()))
		_currentPage = std::max(0, static_cast<int>(currentDocuments.size()) - 1);
}

void Documents::SetUpPage(int page, int infoId)
{
	if(page < 0 || page > 1)
		return;
	PageInScene& shown = pagesInScene[page];
	if(shown.image)
	{
		// A document with no entry, or with an empty picture name, gets defaultImage.
		const auto info = pagesInfo.find(infoId);
		shown.image->sprite = info != pagesInfo.end() && !info->second.image.empty() ? info->second.image : defaultImage;
	}
	const std::string id = std::to_string(infoId);
	if(shown.header)
		shown.header->text = platform::Localization::Get("Docs", id + "_Header");
	if(shown.content)
		shown.content->text = platform::Localization::Get("Docs", id + "_Content");
}

void Documents::ShowCounter()
{
	// The index starts at 0 and the counter at 1: index 2 of 5 documents reads "3/5".
	if(pagesCount)
		pagesCount->text = std::to_string(_currentPage + 1) + "/" + std::to_string(currentDocuments.size());
}

void Documents::SetCurrentPage()
{
	SetCurrentPage_WithoutAnim();
	if(!currentDocuments.empty() && documentsAnim)
		documentsAnim->SetTrigger("CurrentPage");
}

void Documents::SetCurrentPage_WithoutAnim()
{
	if(currentDocuments.empty())
		return;
	// currentDocuments is public and may have changed, so the index is brought back into range
	// before use; with 3 documents an index of 7 becomes 2.
	_currentPage = std::clamp(_currentPage, 0, static_cast<int>(currentDocuments.size()) - 1);
	SetUpPage(0, currentDocuments[_currentPage]);
	ShowCounter();
}

void Documents::SetNextPage()
{
	if(_currentPage + 1 >= static_cast<int>(currentDocuments.size()))
		return;
	// Page 0 gets the document being left and page 1 the one turned to; both are filled before the
	// trigger starts the turn.
	SetUpPage(0, currentDocuments[_currentPage]);
	SetUpPage(1, currentDocuments[_currentPage + 1]);
	++_currentPage;
	ShowCounter();
	if(documentsAnim)
		documentsAnim->SetTrigger("NextPage");
}

void Documents::SetPrevPage()
{
	if(_currentPage <= 0 || _currentPage >= static_cast<int>(currentDocuments.size()))
		return;
	--_currentPage;
	// The index has already moved, so the document being left is now one after it.
	SetUpPage(0, currentDocuments[_currentPage + 1]);
	SetUpPage(1, currentDocuments[_currentPage]);
	ShowCounter();
	// One turn animation serves both directions.
	if(documentsAnim)
		documentsAnim->SetTrigger("NextPage");
}

void Documents::Save() const
{
	for(std::size_t i = 0; i < currentDocuments.size(); ++i)
		Prefs::SetInt(Keys::Document + std::to_string(i), currentDocuments[i]);
	// After a removal the key past the new end keeps its old value; this amount is what stops Load
	// before it.
	Prefs::SetInt(Keys::Amount, static_cast<int>(currentDocuments.size()));
}

void Documents::Load()
{
	const int amount = Prefs::GetInt(Keys::Amount);
	// A damaged count cannot run past the documents actually saved.
	for(int i = 0; i < amount && Prefs::HasKey(Keys::Document + std::to_string(i)); ++i)
	{
		const int id = Prefs::GetInt(Keys::Document + std::to_string(i));
		if(std::find(currentDocuments.begin(), currentDocuments.end(), id) == currentDocuments.end())
			currentDocuments.push_back(id);
	}
	SetCurrentPage_WithoutAnim();
}

const platform::SaveKeyTable& Documents::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"Documents",
		{{Keys::Amount, Type::Int, "documents on the desk"},
			{std::string(Keys::Document) + "{n}", Type::Int, "the nth document on the desk"}}};
	return table;
}
