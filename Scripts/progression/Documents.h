#pragma once

#include <vector>

#include "platform/scene/Component.h"

// The collected documents ("documentsAmount", "document" + i), in collection order, no duplicates.
class Documents : public platform::Component
{
public:
	std::vector<int> currentDocuments;

	void Awake() override { Load(); }

	// Add or remove one document and save.
	void AddDocument(int id);
	void RemoveDocument(int id);

	void Save() const;
	void Load();
};
