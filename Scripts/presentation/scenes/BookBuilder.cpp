/*
 * Builds the main menu's book of personnel pages as a tree of scene objects and joins their
 * components by pointer. Small helpers place texts, bars and markers, MakePage assembles them into
 * a sheet, and two animator builders supply the motion: TwoPoseAnimator for things that shift
 * between two places, BookAnimator for the book itself. BuildBook runs them in a fixed order,
 * because the book's animator reads the finished pages and the cover's colours while it is being
 * set up. After that, control runs through animator parameters and clip events, which call back
 * into ClickToScene and BookTriggers. BookOpeningPictures stands apart: it reads the save directly
 * and needs no scene.
 */
#include "presentation/scenes/BookBuilder.h"

#include <string>

#include "progression/PersonsManager.h"
#include "localization/Languages.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "presentation/AnimOnStart.h"
#include "presentation/BookTriggers.h"
#include "presentation/ClickToScene.h"
#include "presentation/GraphBarView.h"
#include "presentation/MainButtonLabel.h"
#include "presentation/ManFrontAnimations.h"
#include "presentation/MenuSwipe.h"
#include "presentation/scenes/SceneParts.h"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::GameObject;
using platform::Tween;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr int GraphBars = 8;
constexpr int Badges = 6;
// Pictures are numbered 0 to 13. This count bounds both the list given to the manager and the
// check on saved avatars, so raising it needs a portrait for each new number.
constexpr int AvatarPictures = 14;
// Events meant for a clip's end sit a hair before it, so the end transition cannot pass them by.
constexpr float EndEarly = 0.01f;

// The page: 560x760, its graph field at the foot as the page picture draws it.
constexpr float PageWidth = 560.f;
constexpr float PageHeight = 760.f;
// Measured from the page's centre, whose edges lie at 380 above and below. Bars 130 tall therefore
// stand between -330 and -200.
constexpr float GraphY = -265.f;
constexpr float BarLength = 130.f;

const platform::Color Ink{0.16f, 0.14f, 0.12f, 1.f};
const platform::Color Faded{0.42f, 0.38f, 0.33f, 1.f};
const platform::Color StampRed{0.71f, 0.29f, 0.24f, 1.f};
const platform::Color Track{0.3f, 0.31f, 0.34f, 1.f};

// A size with zero height asks for a single line: the box becomes 1.4 times the font size, so a
// font of 30 gets a height of 42. The width is taken as given.
platform::Text* MakeText(platform::Scene& scene, const std::string& name, GameObject* parent, Vec3 position,
	float fontSize, platform::Color color = Ink, platform::TextAlign align = platform::TextAlign::Left,
	Vec2 size = {250.f, 0.f})
{
	auto* text = PlaceObject(scene, name, parent, position)->AddComponent<platform::Text>();
	text->fontSize = fontSize;
	text->alignment = align;
	text->size = {size.x, size.y > 0.f ? size.y : fontSize * 1.4f};
	text->color = color;
	return text;
}

// A bar of the graph: child 0 its background, child 1 the fill area whose first child is the fill
// that the graph colours. The slider holds the value; the view draws it.
platform::Slider* MakeBar(platform::Scene& scene, GameObject* parent, int index)
{
	// Eight bars 50 apart run from -175 to 175, which centres the row on the page. Changing
	// GraphBars means choosing a new start here.
	const float x = -175.f + 50.f * static_cast<float>(index);
	GameObject* object = PlaceObject(scene, "Bar" + std::to_string(index), parent, {x, 0.f, 0.f});
	// The quarter turn stands the bar upright, so what is width in the sizes below becomes height
	// on the page.
	object->SetLocalEulerAngles({0.f, 0.f, 90.f});
	auto* bar = object->AddComponent<platform::Slider>();
	// The bar only displays a value; the player must not be able to drag it.
	bar->interactable = false;
	bar->size = {BarLength, 0.f};
	auto* track = PlaceObject(scene, "Background", object)->AddComponent<platform::Image>();
	track->size = {BarLength, 28.f};
	track->color = Track;
	GameObject* area = PlaceObject(scene, "Fill Area", object);
	auto* fill = PlaceObject(scene, "Fill", area)->AddComponent<platform::Image>();
	fill->size = {BarLength, 28.f};
	auto* view = object->AddComponent<GraphBarView>();
	// The view is given the same length and thickness as the track, so that the fill and its
	// background agree. Change these measures together.
	view->slider = bar;
	view->fill = fill;
	view->length = BarLength;
	view->thickness = 28.f;
	return bar;
}

// The first and the latest value of the graph, as ticks on a thin rule at either side of the bars.
platform::Slider* MakeMarker(platform::Scene& scene, GameObject* parent, const std::string& name, float x,
	platform::Color color)
{
	GameObject* object = PlaceObject(scene, name, parent, {x, 0.f, 0.f});
	object->SetLocalEulerAngles({0.f, 0.f, 90.f});
	auto* marker = object->AddComponent<platform::Slider>();
	marker->interactable = false;
	marker->size = {BarLength, 0.f};
	auto* rule = PlaceObject(scene, "Rule", object)->AddComponent<platform::Image>();
	rule->size = {BarLength, 4.f};
	rule->color = Track;
	// The tick gets no size here, unlike a bar's fill; its measures go to the view, along with the
	// marker flag that tells it from a filling bar.
	auto* tick = PlaceObject(scene, "Tick", object)->AddComponent<platform::Image>();
	tick->color = color;
	auto* view = object->AddComponent<GraphBarView>();
	view->slider = marker;
	view->fill = tick;
	view->length = BarLength;
	view->thickness = 24.f;
	view->marker = true;
	return marker;
}

// The returned Page holds only pointers to components and objects in the scene, so it can be
// copied freely but must not be used once the book is gone. Languages may be null; the header is
// then not registered for translation.
Page MakePage(platform::Scene& scene, GameObject* book, int index, Languages* languages)
{
	Page page;
	GameObject* root = PlaceObject(scene, "Page" + std::to_string(index), book);
	auto* paper = root->AddComponent<platform::Image>();
	paper->sprite = BookPictures::Page;
	paper->size = {PageWidth, PageHeight};

	auto* header = MakeText(scene, "Header", root, {0.f, 352.f, 0.f}, 28.f, Faded, platform::TextAlign::Center,
		{480.f, 40.f});
	if(languages)
		languages->textToTranslate.push_back({header, "PersonnelFile"});

	// The avatar must stay a direct child of the page's root: BookAnimator finds the sheet to turn
	// by asking the avatar for its parent.
	page.avatar = PlaceObject(scene, "Avatar", root, {-150.f, 185.f, 0.f})->AddComponent<platform::Image>();
	page.avatar->size = {180.f, 220.f};
	page.fingers = PlaceObject(scene, "Fingers", root, {-212.f, 285.f, 0.f});
	auto* clip = page.fingers->AddComponent<platform::Image>();
	clip->sprite = BookPictures::Paperclip;
	clip->size = {40.f, 100.f};

	// The column right of the photo, from just past it to the page's margin.
	const Vec2 column{300.f, 0.f};
	// The column is centred on 105 and 300 wide, so it runs from -45 to 255. That clears the
	// photo, which ends at -60, and leaves 25 to the page's edge at 280.
	page.name = MakeText(scene, "Name", root, {105.f, 265.f, 0.f}, 32.f, Ink, platform::TextAlign::Left,
		{column.x, 90.f});
	page.playedTime = MakeText(scene, "PlayedTime", root, {105.f, 195.f, 0.f}, 28.f, Faded,
		platform::TextAlign::Left, column);
	page.playedTimeValue = MakeText(scene, "PlayedTimeValue", root, {105.f, 158.f, 0.f}, 30.f, Ink,
		platform::TextAlign::Left, column);
	page.status = MakeText(scene, "Status", root, {105.f, 110.f, 0.f}, 28.f, Faded, platform::TextAlign::Left,
		column);
	page.statusValue = MakeText(scene, "StatusValue", root, {105.f, 73.f, 0.f}, 30.f, Ink,
		platform::TextAlign::Left, column);

	page.terminatedObject = PlaceObject(scene, "Terminated", root, {75.f, -25.f, 0.f});
	page.terminatedObject->SetLocalEulerAngles({0.f, 0.f, 10.f});
	auto* stamp = page.terminatedObject->AddComponent<platform::Image>();
	stamp->sprite = "book/stamp";
	stamp->size = {340.f, 96.f};
	MakeText(scene, "Label", page.terminatedObject, {}, 32.f, StampRed, platform::TextAlign::Center, {310.f, 70.f});
	// The stamp starts hidden, so a page shows it only when something switches it on.
	page.terminatedObject->SetActive(false);

	GameObject* badges = PlaceObject(scene, "Badges", root, {0.f, -125.f, 0.f});
	for(int j = 0; j < Badges; ++j)
	{
		// Six badges 84 apart run from -210 to 210. At 64 wide they leave gaps of 20, and the
		// outer edges at 242 stay inside the page's 280.
		auto* badge = PlaceObject(scene, "Badge" + std::to_string(j), badges, {-210.f + 84.f * j, 0.f, 0.f})
			->AddComponent<platform::Image>();
		badge->size = {64.f, 64.f};
		// Only the picture is disabled, not its object, so the slot keeps its place and its index
		// in achievementsImage.
		badge->SetEnabled(false);
		page.achievementsImage.push_back(badge);
	}

	GameObject* graph = PlaceObject(scene, "Graph", root, {0.f, GraphY, 0.f});
	// Bars are pushed from left to right, so an index in page.sliders is also the bar's position
	// in the row.
	for(int i = 0; i < GraphBars; ++i)
		page.sliders.push_back(MakeBar(scene, graph, i));
	// The markers stand 45 outside the outermost bars, which are centred on -175 and 175.
	page.startSlider = MakeMarker(scene, graph, "StartMarker", -220.f, {0.85f, 0.82f, 0.74f, 1.f});
	page.currentSlider = MakeMarker(scene, graph, "CurrentMarker", 220.f, {0.82f, 0.7f, 0.3f, 1.f});
	return page;
}

// Two states switched by one bool, each pose reached by a short move.
void TwoPoseAnimator(platform::Animator* animator, GameObject* moved, const std::string& parameter,
	Vec3 rest, Vec3 pose, float seconds)
{
	// The resting states are clips of no length whose start and end are the same, so they pin the
	// object to its pose.
	AnimationClip idle("Idle", 0.f);
	idle.Add(Tween::LocalPosition(moved, rest, rest, 0.f, 0.f));
	AnimationClip toPose("To" + parameter, seconds);
	toPose.Add(Tween::LocalPosition(moved, rest, pose, 0.f, seconds, platform::Ease::InOut));
	AnimationClip held(parameter, 0.f);
	held.Add(Tween::LocalPosition(moved, pose, pose, 0.f, 0.f));
	AnimationClip back("From" + parameter, seconds);
	back.Add(Tween::LocalPosition(moved, pose, rest, 0.f, seconds, platform::Ease::InOut));
	animator->AddState("Idle", idle);
	// State names come from the parameter: "OnBook" gives Idle, ToOnBook, OnBook and FromOnBook.
	animator->AddState("To" + parameter, toPose);
	animator->AddState(parameter, held);
	animator->AddState("From" + parameter, back);
	// The bool is tested only in the two resting states. If it flips during a move, the move
	// finishes first and the way back then starts from the full pose, so the object never jumps.
	animator->AddTransition("Idle", "To" + parameter, {AnimatorCondition::If(parameter)});
	animator->AddTransitionOnEnd("To" + parameter, parameter);
	animator->AddTransition(parameter, "From" + parameter, {AnimatorCondition::IfNot(parameter)});
	animator->AddTransitionOnEnd("From" + parameter, "Idle");
}

// The book: closed, opening, open, turning a page either way, closing, and leaving for the game.
// The closed book shows its cover, which fades as the book opens and comes back as it closes.
void BookAnimator(platform::Animator* animator, ClickToScene* click, BookTriggers* triggers, GameObject* book,
	platform::Image* cover, platform::Text* title)
{
	const Vec3 closedScale{0.6f, 0.6f, 1.f};
	// The colours are taken once, while cover and title are fully shown. Each fade multiplies
	// these saved alphas, so repeated opening and closing cannot wear them down.
	const platform::Color coverColor = cover->color;
	const platform::Color titleColor = title->color;
	auto coverShown = [cover, title, coverColor, titleColor](float from, float to, float start, float end) {
		// The inner function runs long after this one has returned, so it copies the pointers and
		// colours. Cover and title must live as long as the animator.
		return Tween::Custom(start, end, [=](float progress) {
			const float a = from + (to - from) * progress;
			cover->color = {coverColor.r, coverColor.g, coverColor.b, coverColor.a * a};
			title->color = {titleColor.r, titleColor.g, titleColor.b, titleColor.a * a};
		});
	};
	const Vec3 openScale{1.f, 1.f, 1.f};
	AnimationClip closed("Closed", 0.f);
	closed.Add(Tween::LocalScale(book, closedScale, closedScale, 0.f, 0.f));
	closed.Add(coverShown(1.f, 1.f, 0.f, 0.f));
	AnimationClip opening("Opening", 0.6f);
	opening.Add(Tween::LocalScale(book, closedScale, openScale, 0.f, 0.6f, platform::Ease::Out));
	opening.Add(coverShown(1.f, 0.f, 0.f, 0.3f));
	opening.AddEvent(0.f, [triggers] { triggers->OpenSound(); });
	opening.AddEvent(0.6f - EndEarly, [triggers] { triggers->ChangedTrue(); });
	AnimationClip open("Open", 0.f);
	open.Add(Tween::LocalScale(book, openScale, openScale, 0.f, 0.f));
	open.Add(coverShown(0.f, 0.f, 0.f, 0.f));
	AnimationClip closing("Closing", 0.5f);
	closing.Add(Tween::LocalScale(book, openScale, closedScale, 0.f, 0.5f, platform::Ease::In));
	// The cover starts to return only after 0.2 seconds, when the book is already shrinking.
	// Halfway through the fade, at 0.35 seconds, it has half its own alpha.
	closing.Add(coverShown(0.f, 1.f, 0.2f, 0.5f));
	closing.AddEvent(0.f, [triggers] { triggers->CloseSound(); });

	AnimationClip turnNext("TurnNext", 0.5f);
	// Slot 0 swings from edge-on to flat. The sheet is looked up now, not when the clip plays, so
	// click->pages must already be filled.
	turnNext.Add(Tween::LocalRotation(click->pages[0].avatar->gameObject().Parent(), {0.f, 90.f, 0.f},
		{0.f, 0.f, 0.f}, 0.f, 0.5f, platform::Ease::Out));
	turnNext.AddEvent(0.f, [triggers] { triggers->SlideSound(); });
	turnNext.AddEvent(0.5f - EndEarly, [triggers] {
		triggers->CurrentPage();
		triggers->ChangedTrue();
	});
	AnimationClip turnPrev("TurnPrev", 0.5f);
	// The mirror of the turn above: slot 2 swings in from the other side.
	turnPrev.Add(Tween::LocalRotation(click->pages[2].avatar->gameObject().Parent(), {0.f, -90.f, 0.f},
		{0.f, 0.f, 0.f}, 0.f, 0.5f, platform::Ease::Out));
	turnPrev.AddEvent(0.f, [triggers] { triggers->SlideSound(); });
	turnPrev.AddEvent(0.5f - EndEarly, [triggers] {
		triggers->CurrentPage();
		triggers->ChangedTrue();
	});
	AnimationClip leaving("Leaving", 0.8f);
	leaving.Add(Tween::LocalScale(book, openScale, {1.3f, 1.3f, 1.f}, 0.f, 0.8f, platform::Ease::In));
	// Leaving has no transition out, since the change of scene ends it.
	leaving.AddEvent(0.8f - EndEarly, [click] { click->GoToGameScene(); });

	animator->AddState("Closed", closed);
	animator->AddState("Opening", opening);
	animator->AddState("Open", open);
	animator->AddState("Closing", closing);
	animator->AddState("TurnNext", turnNext);
	animator->AddState("TurnPrev", turnPrev);
	animator->AddState("Leaving", leaving);
	// Closing, both page turns and leaving start only from Open. A request made while the book is
	// opening or turning a page cannot cut that clip short, because the state must first come back
	// to Open.
	animator->AddTransition("Closed", "Opening", {AnimatorCondition::If("IsOpen")});
	animator->AddTransitionOnEnd("Opening", "Open");
	animator->AddTransition("Open", "Closing", {AnimatorCondition::IfNot("IsOpen")});
	animator->AddTransitionOnEnd("Closing", "Closed");
	animator->AddTransition("Open", "TurnNext", {AnimatorCondition::Trigger("NextPage")});
	animator->AddTransition("Open", "TurnPrev", {AnimatorCondition::Trigger("PrevPage")});
	animator->AddTransitionOnEnd("TurnNext", "Open");
	animator->AddTransitionOnEnd("TurnPrev", "Open");
	animator->AddTransition("Open", "Leaving", {AnimatorCondition::Trigger("LoadScene")});
}
}  // namespace

// The number is not checked here; callers keep it between 0 and 13.
std::string BookPictures::Portrait(int index)
{
	return "portraits/director_" + std::to_string(index);
}

std::vector<std::string> BookOpeningPictures()
{
	using platform::Prefs;
	std::vector<std::string> pictures = {BookPictures::Cover, BookPictures::Page, BookPictures::Paperclip,
		BookPictures::ButtonStart, BookPictures::ButtonPage, BookPictures::ButtonHire};
	// The closed book lies on the first director's page, or after a death on the current director's.
	for(int director : {0, Prefs::GetInt(PersonsManager::Keys::Current)})
	{
		// When the current director is number 0, both rounds read the same avatar and its portrait
		// is listed twice.
		const int avatar = Prefs::GetInt(PersonsManager::Keys::Avatar + std::to_string(director));
		// A saved number outside the set, such as -1 or 14, adds no portrait, so no name is asked
		// for that the book does not use.
		if(avatar >= 0 && avatar < AvatarPictures)
			pictures.push_back(BookPictures::Portrait(avatar));
	}
	return pictures;
}

ClickToScene* BuildBook(platform::Scene& scene, PersonsManager* manager)
{
	// The caller's manager comes first, then one already in the scene, and only then a new one, so
	// a scene does not end up with a second manager beside its own.
	if(!manager)
		manager = scene.FindComponent<PersonsManager>();
	if(!manager)
		manager = PlaceObject(scene, "PersonsManager", nullptr)->AddComponent<PersonsManager>();
	// Pictures the manager already has are left alone. Otherwise portrait i is put at index i, the
	// same numbering BookOpeningPictures uses for the saved avatar.
	if(manager->personAvatarPhoto.empty())
		for(int i = 0; i < AvatarPictures; ++i)
			manager->personAvatarPhoto.push_back(BookPictures::Portrait(i));

	// The camera rig: the first animator moves it over the desk, the second leans it onto the book.
	GameObject* rig = PlaceObject(scene, "MenuCameraRig", nullptr, {0.f, 1.6f, -2.f});
	GameObject* lean = PlaceObject(scene, "BookCameraRig", rig);
	auto* camera = lean->AddComponent<platform::Camera>();
	camera->orthographic = false;
	auto* cameraAnim = rig->AddComponent<platform::Animator>();
	TwoPoseAnimator(cameraAnim, rig, "OnBook", {0.f, 1.6f, -2.f}, {0.f, 1.2f, -0.8f}, 0.8f);
	auto* cameraAnim2 = lean->AddComponent<platform::Animator>();
	// The lean is a child of the rig, so the two moves add up and can run separately. With both
	// poses held the camera stands at {0, 1, -0.5}: the rig's {0, 1.2, -0.8} plus {0, -0.2, 0.3}.
	TwoPoseAnimator(cameraAnim2, lean, "IsBook", {}, {0.f, -0.2f, 0.3f}, 0.6f);

	GameObject* bookObject = PlaceObject(scene, "Book", nullptr, {360.f, 700.f, 0.f});
	auto* click = bookObject->AddComponent<ClickToScene>();
	auto* bookAnim = bookObject->AddComponent<platform::Animator>();
	auto* source = bookObject->AddComponent<platform::AudioSource>();
	auto* triggers = bookObject->AddComponent<BookTriggers>();
	auto* languages = scene.FindComponent<Languages>();
	// The pages must be the book's first children, because slot 1 is picked below by its position.
	// Moving it leaves the child order 0, 2, 1, so reach pages through click->pages and not by
	// child index.
	for(int i = 0; i < 3; ++i)
		click->pages[i] = MakePage(scene, bookObject, i, languages);
	// Slot 1 is the page on show; slots 0 and 2 are the sheets that turn over it.
	bookObject->Child(1)->SetAsLastSibling();
	// The cover lies over all of them while the book is closed.
	GameObject* coverObject = PlaceObject(scene, "Cover", bookObject);
	auto* cover = coverObject->AddComponent<platform::Image>();
	cover->sprite = BookPictures::Cover;
	cover->size = {PageWidth, PageHeight};
	auto* coverTitle = MakeText(scene, "CoverTitle", coverObject, {0.f, -150.f, 0.f}, 60.f,
		{0.9f, 0.84f, 0.7f, 1.f}, platform::TextAlign::Center, {480.f, 170.f});
	if(languages)
		languages->textToTranslate.push_back({coverTitle, "BookTitle"});
	triggers->click = click;
	triggers->source = source;
	triggers->openClip = "fx/book_open";
	triggers->closeClip = "fx/book_close";
	triggers->swipeClip = "fx/page_turn";
	// This has to follow the pages, the cover's colour and the title, all of which are read during
	// the call.
	BookAnimator(bookAnim, click, triggers, bookObject, cover, coverTitle);

	GameObject* ui = PlaceObject(scene, "MenuInterface", nullptr);
	auto* interfaceAnim = ui->AddComponent<platform::Animator>();
	// The page counter rises from behind the button to just under the open book.
	GameObject* counter = PlaceObject(scene, "PagesText", ui, {360.f, 140.f, 0.f});
	// The animator sits on the menu's root but moves only the counter. Raised to 262 and 44 high,
	// it spans 240 to 284, between the main button's top at 195 and the open book's lower edge at
	// 320.
	TwoPoseAnimator(interfaceAnim, counter, "OnBook", {360.f, 140.f, 0.f}, {360.f, 262.f, 0.f}, 0.4f);
	auto* pagesText = counter->AddComponent<platform::Text>();
	pagesText->fontSize = 30.f;
	pagesText->size = {200.f, 44.f};
	pagesText->color = {0.93f, 0.9f, 0.82f, 1.f};

	// Placed after the counter and at the same spot, so that the button covers it while it rests.
	GameObject* buttonObject = PlaceObject(scene, "MainButton", ui, {360.f, 140.f, 0.f});
	auto* buttonImage = buttonObject->AddComponent<platform::Image>();
	buttonImage->size = {460.f, 110.f};
	auto* button = buttonObject->AddComponent<platform::Button>();
	button->onClick.AddListener([click] { click->NewSceneAnimation(); });
	// The words sit right of the picture's icon.
	auto* buttonText = MakeText(scene, "MainButtonText", buttonObject, {47.f, 4.f, 0.f}, 30.f,
		{0.98f, 0.96f, 0.92f, 1.f}, platform::TextAlign::Center, {330.f, 80.f});
	auto* buttonLabel = buttonObject->AddComponent<MainButtonLabel>();
	buttonLabel->book = click;
	buttonLabel->label = buttonText;

	GameObject* currentPageObj = PlaceObject(scene, "CurrentPageButton", ui, {652.f, 140.f, 0.f});
	auto* currentImage = currentPageObj->AddComponent<platform::Image>();
	currentImage->sprite = "book/button_newest";
	currentImage->size = {88.f, 88.f};
	currentPageObj->AddComponent<platform::Button>()->onClick.AddListener([click] { click->ActivePage(); });
	currentPageObj->SetActive(false);

	click->objectToRotate = PlaceObject(scene, "DeskCard", nullptr);
	click->cameraAnim = cameraAnim;
	click->cameraAnim2 = cameraAnim2;
	click->interfaceAnim = interfaceAnim;
	click->bookAnim = bookAnim;
	click->manager = manager;
	click->pagesText = pagesText;
	click->currentPageObj = currentPageObj;
	// The order matters, as the pictures are picked by index: 0 for start, 1 for page, 2 for hire.
	// The button is built showing the last.
	click->sprites = {BookPictures::ButtonStart, BookPictures::ButtonPage, BookPictures::ButtonHire};
	click->buttonImage = buttonImage;
	buttonImage->sprite = click->sprites[2];
	// Badge names count from 1 but the list from 0, so badge_1 sits at index 0 and badge_40 at
	// index 39.
	for(int v = 1; v <= 40; ++v)
		click->achievementsSpriteById.push_back("achievements/badge_" + std::to_string(v));

	auto* swipe = PlaceObject(scene, "MenuSwipe", nullptr)->AddComponent<MenuSwipe>();
	swipe->book = click;
	PlaceObject(scene, "AnimOnStart", nullptr)->AddComponent<AnimOnStart>()->click = click;

	GameObject* men = PlaceObject(scene, "FrontMen", nullptr);
	auto* front = men->AddComponent<ManFrontAnimations>();
	GameObject* man1 = PlaceObject(scene, "FrontMan1", men, {-1.f, 0.f, 1.f});
	GameObject* man2 = PlaceObject(scene, "FrontMan2", men, {1.f, 0.f, 1.f});
	front->frontMan1 = man1->AddComponent<platform::Animator>();
	// The rest pose repeats the place where the man was put; if they differed, he would jump as
	// soon as his Idle state applied. The same holds for the second man.
	TwoPoseAnimator(front->frontMan1, man1, "IsBook", {-1.f, 0.f, 1.f}, {-1.3f, 0.f, 1.2f}, 0.5f);
	front->frontMan2 = man2->AddComponent<platform::Animator>();
	TwoPoseAnimator(front->frontMan2, man2, "IsBook", {1.f, 0.f, 1.f}, {1.3f, 0.f, 1.2f}, 0.5f);
	front->bookAnimator = bookAnim;
	// This is the leaning animator, not the one that moves over the desk; its bool has the same
	// name, IsBook, as that of the men.
	front->cameraAnim = cameraAnim2;
	return click;
}
