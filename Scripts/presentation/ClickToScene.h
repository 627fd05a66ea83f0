#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
struct SaveKeyTable;
class Animator;
class Image;
class Slider;
class Text;
}  // namespace platform

class GuidSystem;
class PersonsManager;

// One page slot of the book of directors: the file of one director.
struct Page
{
	platform::Image* avatar = nullptr;
	platform::Text* name = nullptr;
	platform::Text* playedTime = nullptr;
	platform::Text* playedTimeValue = nullptr;
	platform::Text* status = nullptr;
	platform::Text* statusValue = nullptr;
	// The tech-point graph: its bars and two markers.
	std::vector<platform::Slider*> sliders;
	platform::Slider* startSlider = nullptr;
	platform::Slider* currentSlider = nullptr;
	// The "terminated" stamp; its first child carries the status label.
	platform::GameObject* terminatedObject = nullptr;
	// The badges of the director's achievements.
	std::vector<platform::Image*> achievementsImage;
	// A decoration turned by the director's photo tilt.
	platform::GameObject* fingers = nullptr;
};

// The book of directors on the main menu's desk and its main button: opens the book, leafs through
// the files, starts the game with the living director and hires a new one after a death.
class ClickToScene : public platform::Component
{
public:
	// The keys of the book; the table of them is SaveKeys(). The book card's turn is only read (absent,
	// it is 0): no part of the game writes it.
	struct Keys
	{
		static constexpr const char* CardRotationX = "cardRotationX";
		static constexpr const char* CardRotationY = "cardRotationY";
		static constexpr const char* CardRotationZ = "cardRotationZ";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// --- Scene references ---
	platform::GameObject* objectToRotate = nullptr;
	platform::Animator* cameraAnim = nullptr;
	platform::Animator* cameraAnim2 = nullptr;
	platform::Animator* interfaceAnim = nullptr;
	platform::Animator* bookAnim = nullptr;
	PersonsManager* manager = nullptr;
	platform::Text* pagesText = nullptr;
	// Shown while a page earlier than the newest is open.
	platform::GameObject* currentPageObj = nullptr;
	// The main button's pictures: [0] start the game, [1] another page, [2] hire / no director yet.
	std::vector<platform::Sprite> sprites;
	platform::Image* buttonImage = nullptr;
	// Badge value v shows picture v - 1.
	std::vector<platform::Sprite> achievementsSpriteById;
	// The three page slots.
	Page pages[3];
	GuidSystem* guide = nullptr;

	// --- State ---
	// 0 the book is closed, 1 open.
	int menuStatus = 0;
	// The director whose page is open (0-based).
	int currentPersonPage = 0;
	// The book is ready for the next page turn (set at the end of each turn's animation).
	bool isChanged = false;
	bool _started = false;
	// The game start has been triggered in this visit of the menu.
	bool _isUsed = false;

	// Restores the desk's rotation and, after a death, opens on the dead director.
	void Start() override;

	// The main button.
	void NewSceneAnimation();
	// Pages.
	void StartPage();
	void CurrentPage();
	void ActivePage();
	void NextPage();
	void PrevPage();
	void StartAfterDeath();
	void CloseBook();
	void GoToGameScene();
	// The end of a page turn's animation: the book is ready, and a turn to a director just hired that
	// came too early for the animation is made now.
	void SetChangedTrue();
	// The main button's picture for the open page.
	void InitText();
	// Fill page slot index with the file of director personPage.
	void SetUpPageText(int index, int personPage);
	void SetAchievementsImages(const std::vector<platform::Image*>& images, int charId);

	// The label of a status in the current language.
	static std::string StatusLabel(int status);

private:
	void HireDirector();
	// A director was hired while a page turn was still under way: the book turns to him when it ends.
	bool _turnToHired = false;
	void UpdateCounter();
	void SetButton(int picture);
};
