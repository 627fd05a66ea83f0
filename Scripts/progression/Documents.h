#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
class Animator;
class Image;
class Text;
}

// The small book of documents the director collects through card results ("documentsAmount",
// "document" + i), in collection order and without duplicates, read page by page in the room.
class Documents : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Amount = "documentsAmount";
		static constexpr const char* Document = "document";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// One printed page of the book: 0 is the page shown, 1 the page being turned to.
	struct PageInScene
	{
		platform::Image* image = nullptr;
		platform::Text* header = nullptr;
		platform::Text* content = nullptr;
	};
	// The picture of a document, by document id.
	struct PageInfo
	{
		int pageID = 0;
		std::string image;
	};

	std::vector<int> currentDocuments;
	platform::Animator* documentsAnim = nullptr;
	PageInScene pagesInScene[2];
	std::map<int, PageInfo> pagesInfo;
	// The picture of a document that has none of its own.
	std::string defaultImage = "book/page";
	platform::Text* pagesCount = nullptr;

	void Awake() override { Load(); }

	// The result commands: add or remove one document and save.
	void AddDocument(int id);
	void RemoveDocument(int id);

	// Fill printed page `page` with document `infoId`: its picture, and its "Docs" header and text.
	void SetUpPage(int page, int infoId);
	// Show the current document (with the "CurrentPage" animation, or at once) and the page counter.
	void SetCurrentPage();
	void SetCurrentPage_WithoutAnim();
	// Turn to the next or the previous document, when there is one.
	void SetNextPage();
	void SetPrevPage();

	int CurrentPage() const { return _currentPage; }

	void Save() const;
	void Load();

private:
	int _currentPage = 0;
	void ShowCounter();
};
