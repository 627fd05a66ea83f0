/*
 * Walks through a branching story: Start copies the chosen line into uiElements, and ShowCard and
 * NextCard work from that copy. A new currentStory therefore takes effect only at the next Start
 * or Restart.
 */
#include "presentation/StoryController.h"

#include "platform/scene/Image.h"
#include "platform/scene/Text.h"

void StoryController::Start()
{
	uiElements._story = types.GetStory(currentStory);
	uiElements._controller = this;
	ShowCard();
}

void StoryController::Restart()
{
	currentId = 0;
	Start();
}

void StoryController::ShowCard()
{
	const StoryLine& story = uiElements._story;
	if(story.storyLineName.empty() || currentId < 0 || currentId >= static_cast<int>(story.cards.size()))
		return;
	const StoryCards& card = story.cards[static_cast<std::size_t>(currentId)];
	if(uiElements.cardImage)
		uiElements.cardImage->sprite = card.sprite;
	if(uiElements.questionText)
		uiElements.questionText->text = card.questionText;
	if(uiElements.leftText)
		uiElements.leftText->text = card.leftText;
	if(uiElements.rightText)
		uiElements.rightText->text = card.rightText;
}

void StoryController::NextCard(bool left)
{
	const StoryLine& story = uiElements._story;
	if(currentId < 0 || currentId >= static_cast<int>(story.cards.size()))
		return;
	const StoryCards& card = story.cards[static_cast<std::size_t>(currentId)];
	// An id outside the line, such as -1, ends the walk: ShowCard leaves the last card on screen
	// and later answers return early until Restart.
	currentId = left ? card.leftId : card.rightId;
	ShowCard();
}
