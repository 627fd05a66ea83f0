/*
 * Builds the loading screen and, separately, names the pictures to read ahead for it.
 * BuildLoaderScene makes the picture, the progress bar and a hidden offer panel, then hands the
 * bar, the panel and the panel's StartSceneString to Loading_ProgressBar, which runs the screen
 * from there. ChooseStartPictures draws an index into the same MenuBackgrounds list that the
 * scene's RandomImage receives, so both must keep using that list in the same order.
 */
#include "presentation/scenes/LoaderScene.h"

#include "presentation/scenes/Backgrounds.h"
#include "presentation/scenes/BookBuilder.h"
#include "presentation/scenes/SceneParts.h"

#include "localization/Languages.h"
#include "localization/LoadQuality.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/AudioContent.h"
#include "presentation/Loading_ProgressBar.h"
#include "presentation/RandomImage.h"
#include "presentation/StartSceneString.h"
#include "platform/scene/KeyFocus.h"

using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
	constexpr float Width = platform::Camera::ReferenceWidth;
	constexpr float Height = platform::Camera::ReferenceHeight;
}

void BuildLoaderScene(Scene& scene)
{
	// The first scene gives a first start its quality level.
	auto* languages = AddSceneBasics(scene, {0.05f, 0.06f, 0.07f, 1.0f});
	// The book's theme begins here and goes on into the book.
	AudioContent::AddSceneAudio(scene, AudioContent::MenuTrack);

	GameObject* canvas = scene.CreateObject("Canvas");
	canvas->SetLayer(5);

	// A picture drawn anew at each start; the main menu shows the same one.
	Image* background = PlaceImage(scene, "Background", canvas, {Width / 2, Height / 2, 0}, {Width, Height},
		platform::Color::White());
	auto* randomImage = background->gameObject().AddComponent<RandomImage>();
	randomImage->spriteToChange = background;
	// Set only here: the main menu's RandomImage leaves isLoad at its default.
	randomImage->isLoad = true;
	randomImage->sprites = MenuBackgrounds();

	// The foot of the screen: a dark band with the word and the bar.
	PlaceImage(scene, "LoadingBand", canvas, {Width / 2, 150, 0}, {Width, 300}, {0.08f, 0.09f, 0.1f, 0.72f});
	Text* loading = PlaceText(scene, "LoadingText", canvas, {Width / 2, 215, 0}, 34);
	// The text spans y 187 to 243, clear of the bar's frame, which ends at 156.
	loading->size = {560, 56};
	loading->color = {0.93f, 0.9f, 0.82f, 1.0f};
	languages->textToTranslate.push_back({loading, "Loading"});

	// Three boxes on one centre, the largest made first: 528 by 32, 520 by 24 and 512 by 16, so
	// each shows a 4 pixel border around the next.
	PlaceImage(scene, "ProgressFrame", canvas, {Width / 2, 140, 0}, {528, 32}, {0.77f, 0.63f, 0.33f, 0.6f});
	PlaceImage(scene, "ProgressTrack", canvas, {Width / 2, 140, 0}, {520, 24}, {0.12f, 0.13f, 0.15f, 1.0f});
	Image* bar = PlaceImage(scene, "ProgressBar", canvas, {Width / 2, 140, 0}, {512, 16}, {0.77f, 0.63f, 0.33f, 1.0f});
	// Empty at the start; the loader receives this image as its progressBar below.
	bar->fillAmount = 0.0f;

	// The offer to continue an ending, hidden until the loader finds one.
	GameObject* toEndings = scene.CreateObject("ToEndings", canvas);
	// Hiding the parent hides the shade, the panel, the text and the button together, so the
	// loader needs only this one object to show the offer.
	toEndings->SetActive(false);
	PlaceImage(scene, "Shade", toEndings, {Width / 2, Height / 2, 0}, {Width, Height}, {0.04f, 0.05f, 0.06f, 0.6f});
	PlaceImage(scene, "Panel", toEndings, {Width / 2, Height / 2, 0}, {620, 400}, {0.16f, 0.17f, 0.19f, 0.97f});
	// The panel's top edge is 200 above the middle; a rule 4 high centred at 198 lies flush with
	// it.
	PlaceImage(scene, "PanelRule", toEndings, {Width / 2, Height / 2 + 198, 0}, {620, 4}, {0.77f, 0.63f, 0.33f, 1.0f});
	Text* offer = PlaceText(scene, "OfferText", toEndings, {Width / 2, Height / 2 + 70, 0}, 32);
	offer->size = {540, 180};
	offer->color = {0.93f, 0.9f, 0.82f, 1.0f};
	languages->textToTranslate.push_back({offer, "ContinueEnding"});
	// The button reaches from 150 to 60 below the middle and the offer's text stops 20 below it,
	// leaving a gap of 40.
	Image* buttonImage = PlaceImage(scene, "ContinueButton", toEndings, {Width / 2, Height / 2 - 105, 0}, {320, 90},
		{0.77f, 0.63f, 0.33f, 1.0f});
	GameObject& button = buttonImage->gameObject();
	auto* startScene = button.AddComponent<StartSceneString>();
	button.AddComponent<platform::Button>()->onClick.AddListener([startScene] { startScene->EndGame(); });
	toEndings->AddComponent<platform::KeyFocus>();
	// The zero position is relative to the button, so the word sits at its centre.
	Text* continueText = PlaceText(scene, "ContinueText", &button, {}, 32);
	continueText->size = {300, 80};
	continueText->color = {0.16f, 0.14f, 0.12f, 1.0f};
	languages->textToTranslate.push_back({continueText, "Continue"});

	// The loader has an object of its own outside the hidden panel, so it is active while the
	// offer is not. It shares startScene with the Continue button.
	auto* loader = scene.CreateObject("Loader")->AddComponent<Loading_ProgressBar>();
	loader->progressBar = bar;
	loader->toEndings = toEndings;
	loader->startScene = startScene;
}

std::vector<std::string> ChooseStartPictures()
{
	const auto& backgrounds = MenuBackgrounds();
	std::vector<std::string> pictures;
	// An empty list has no valid index, so nothing is drawn and no loading picture is added.
	if(!backgrounds.empty())
		pictures.push_back(backgrounds[static_cast<std::size_t>(
			RandomImage::ChooseLoadPicture(static_cast<int>(backgrounds.size())))]);
	// The book's pictures follow the loading picture, and only when the main menu comes next;
	// otherwise the result holds one name at most.
	if(Loading_ProgressBar::GoesToMainMenu())
		for(std::string& picture : BookOpeningPictures())
			pictures.push_back(std::move(picture));
	return pictures;
}
