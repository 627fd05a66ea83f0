#pragma once

#include <array>
#include <vector>

#include "content/EndingsContent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace platform {
struct SaveKeyTable;
class Image;
}

// The first ending's spawner and its four bars: cards are thrown into the air around the player, one
// at a time, drawn from the list of the current stage; each answer moves the bars and, after enough
// answers, the stage. Its state is saved at every answer, so the ending resumes where it was.
class SpawnRandom : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// The ending under way (1-3, written by each ending as it begins; 0 none).
		static constexpr const char* CurrentEnding = "currentEd";
		static constexpr const char* Started = "ed1started";
		static constexpr const char* Stage = "ed1stage";
		// Parameter + 1..4: the bars' targets.
		static constexpr const char* Parameter = "ed1p";
		// A stage's list: StageAmount + the stage, then Stage + the stage + StageItem + a position.
		static constexpr const char* StageAmount = "stageCardsAmount";
		static constexpr const char* StageList = "stage";
		static constexpr const char* StageItem = "item";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// The flying card; its root carries a CardConstoller and a Rigidbody.
	platform::ObjectTemplate cardPrefab;
	std::vector<platform::GameObject*> _spawnedCards;
	int _currentStage = 0;
	// Answers still to give in the stage.
	int _cardsForStage = 0;
	// The id of the card spawned last.
	int _currentCardID = 0;

	// Indexed by card id.
	std::vector<CardInfo> cards;
	std::vector<int> stage0Pull, stage1Pull, stage2Pull, stage3Pull, stage4Pull, stage5Pull;

	// Shown from stage 3 on, and at the end.
	platform::GameObject* kingObject = nullptr;
	platform::GameObject* toBlackObject = nullptr;

	float Safety_Param = 0.f, Influence_Param = 0.f, Money_Param = 0.f, Secrecy_Param = 0.f;
	float Safety_Param_New = 0.f, Influence_Param_New = 0.f, Money_Param_New = 0.f, Secrecy_Param_New = 0.f;
	platform::Image* Safety_Image = nullptr;
	platform::Image* Influence_Image = nullptr;
	platform::Image* Money_Image = nullptr;
	platform::Image* Secrecy_Image = nullptr;
	// The direction each bar moves: 1 up, -1 down, 0 still.
	int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
	// Frames until the next card is thrown.
	int timer = 0;

	void Start() override;
	void Update() override;

	// The stage and its cards.
	int GetStage() const { return _currentStage; }
	// A random id of that stage's list; 0 for a stage outside 0 to 5.
	int GetCardID(int stage) const;
	platform::GameObject* GetRandomObject() const;
	int SpawnedCardsAmount() const { return static_cast<int>(_spawnedCards.size()); }
	// Cards with this id, and cards of an earlier stage, are drawn anew from the current stage.
	void ClearCardsByID(int id);
	// One answer given: count it, move the stage on, or end the ending.
	void NextCard();
	void SpawnObject();
	// Forget the cards that were destroyed.
	void ClearSpawnedPull();

	// The bars.
	void Param_Add(float p1, float p2, float p3, float p4);
	void Param_Set(float p1, float p2, float p3, float p4);

	// Save or load the state.
	void SaveConditon();
	void SaveStagePull(const std::vector<int>& list, int stage);
	void LoadConditon();
	std::vector<int> LoadStagePull(int stage);
	void SaveParametrs();
	void LoadParametrs();

	std::vector<int>& StagePull(int stage);

private:
	void MoveBars(float dt);
};
