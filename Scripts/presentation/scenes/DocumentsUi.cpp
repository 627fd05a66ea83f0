/*
 * Builds the room's document reader as a hidden panel and hands its parts to the Documents object,
 * which receives raw pointers to two page sheets, the counter text and the animator. The buttons
 * and arrow keys only ask Documents to turn a page; the "NextPage" and "CurrentPage" triggers
 * choose the motion, and the end of the turning clip calls back into Documents to refill the shown
 * sheet. Fixed labels are queued in Languages by key instead of getting their text here. Listeners
 * and clip events hold Documents and the camera by reference, so both must outlive the panel.
 */
#include "presentation/scenes/DocumentsUi.h"

#include "localization/Languages.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/CameraControl.h"
#include "presentation/scenes/SceneParts.h"
#include "progression/Documents.h"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr Color PanelColor{0.88f, 0.85f, 0.77f};
constexpr Color PaperColor{0.97f, 0.95f, 0.89f};
constexpr Color InkColor{0.16f, 0.14f, 0.13f};
constexpr Color Gold{0.82f, 0.7f, 0.3f};
// Shared by the clip lengths, their tweens and the event that ends a turn, so these finish at the
// same moment.
constexpr float TurnSeconds = 0.35f;

Text* Label(Scene& scene, const char* name, GameObject* parent, Vec3 position, float size, Vec2 box)
{
	return PlaceText(scene, name, parent, position, size, box, InkColor);
}

platform::Button* Button(Scene& scene, const char* name, GameObject* parent, Vec3 position, Vec2 size,
	Languages& languages, const char* key)
{
	platform::Image* image = PlaceImage(scene, name, parent, position, size, Gold);
	languages.textToTranslate.push_back({Label(scene, "Label", &image->gameObject(), {}, 30.f, size), key});
	return image->gameObject().AddComponent<platform::Button>();
}

// One printed page: the paper, the document's picture as its letterhead, the header and the text.
Documents::PageInScene BuildPage(Scene& scene, const char* name, GameObject* parent, const char* prefix)
{
	Documents::PageInScene page;
	GameObject* sheet = PlaceObject(scene, name, parent, {0.f, 20.f, 0.f});
	PlaceImage(scene, "Paper", sheet, {}, {580.f, 720.f}, PaperColor);
	// The prefix keeps the two sheets' parts apart by name: "DocumentPicture" on one,
	// "DocumentTurnPicture" on the other.
	page.image = PlaceImage(scene, std::string(prefix) + "Picture", sheet, {0.f, 290.f, 0.f}, {120.f, 90.f},
		Color::White());
	page.header = Label(scene, (std::string(prefix) + "Header").c_str(), sheet, {0.f, 200.f, 0.f}, 34.f, {540.f, 80.f});
	page.content = Label(scene, (std::string(prefix) + "Content").c_str(), sheet, {0.f, 0.f, 0.f}, 26.f,
		{520.f, 300.f});
	page.content->alignment = platform::TextAlign::Left;
	return page;
}

// The panel's own keys: the arrows turn the pages (the room camera closes the panel on Return,
// Space and Escape); shown again, it shows the current document, in the language of the moment.
class DocumentsKeys : public platform::Component
{
public:
	// Set by the builder after the component is added; until then OnEnable and Update return at
	// once, which also protects the two pointers below.
	Documents* documents = nullptr;
	GameObject* empty = nullptr;
	GameObject* page = nullptr;
	void OnEnable() override
	{
		if(!documents)
			return;
		documents->SetCurrentPage_WithoutAnim();
		Refresh();
	}
	void Update() override
	{
		using platform::Input;
		using platform::Key;
		if(!documents)
			return;
		if(Input::KeyDown(Key::Right))
			documents->SetNextPage();
		else if(Input::KeyDown(Key::Left))
			documents->SetPrevPage();
		// Done each frame, so the panel follows a change of the document list while it is open.
		Refresh();
	}
	void Refresh()
	{
		const bool any = !documents->currentDocuments.empty();
		// The notice is in the wrong state when its activity equals "any". When the first document
		// arrives, any becomes true while the notice is still active, so it is hidden and the book
		// below is shown. Testing first limits SetActive to real changes.
		if(empty->ActiveSelf() == any)
			empty->SetActive(!any);
		if(page->ActiveSelf() != any)
			page->SetActive(any);
	}
};
}  // namespace

GameObject* BuildDocumentsPanel(Scene& scene, GameObject* roomMenu, Languages& languages, CameraControl& cam,
	Documents& documents)
{
	GameObject* panel = PlaceObject(scene, "DocumentsPanel", roomMenu);
	PlaceImage(scene, "DocumentsBack", panel, {}, {660.f, 1000.f}, PanelColor);
	languages.textToTranslate.push_back(
		{Label(scene, "DocumentsTitle", panel, {0.f, 450.f, 0.f}, 40.f, {600.f, 70.f}), "Documents"});

	GameObject* empty = PlaceObject(scene, "DocumentsEmpty", panel);
	languages.textToTranslate.push_back(
		{Label(scene, "DocumentsEmptyText", empty, {0.f, 40.f, 0.f}, 30.f, {540.f, 200.f}), "NoDocuments"});

	// Holds the sheets, counter, turn buttons and animator, so switching this one object off
	// leaves just the title, the notice and the close button.
	GameObject* book = PlaceObject(scene, "DocumentsBook", panel);
	documents.pagesInScene[0] = BuildPage(scene, "DocumentPage", book, "Document");
	// The page being turned to lies over the shown one while the page turns.
	documents.pagesInScene[1] = BuildPage(scene, "DocumentTurnPage", book, "DocumentTurn");
	// BuildPage returns only the picture and texts, so the sheet is reached as the header's
	// parent. The header must stay a direct child of its sheet for this to work.
	GameObject* turnPage = documents.pagesInScene[1].header->gameObject().Parent();
	turnPage->SetActive(false);
	GameObject* shownPage = documents.pagesInScene[0].header->gameObject().Parent();
	documents.pagesCount = Label(scene, "DocumentsCount", book, {0.f, -370.f, 0.f}, 30.f, {200.f, 60.f});
	Button(scene, "DocumentsPrev", book, {-220.f, -370.f, 0.f}, {150.f, 70.f}, languages, "Prev")
		->onClick.AddListener([&documents] { documents.SetPrevPage(); });
	Button(scene, "DocumentsNext", book, {220.f, -370.f, 0.f}, {150.f, 70.f}, languages, "Next")
		->onClick.AddListener([&documents] { documents.SetNextPage(); });

	// "NextPage": the page turned to sweeps in over the shown one, which then takes its document.
	// "CurrentPage": the shown page settles in.
	auto* anim = book->AddComponent<platform::Animator>();
	anim->AddState("Idle", AnimationClip("Idle", 0.f));
	anim->AddState("Turn", AnimationClip("Turn", TurnSeconds)
		.Add(platform::Tween::Custom(0.f, TurnSeconds, [turnPage](float) {
			if(!turnPage->ActiveSelf())
				turnPage->SetActive(true);
		}))
		.Add(platform::Tween::LocalScale(turnPage, {0.05f, 1.f, 1.f}, {1.f, 1.f, 1.f}, 0.f, TurnSeconds,
			platform::Ease::Out))
		.AddEvent(TurnSeconds, [&documents, turnPage] {
			// Both steps belong to one event: the covering sheet goes and the sheet under it takes
			// the current document, so the old page does not reappear between them.
			turnPage->SetActive(false);
			documents.SetCurrentPage_WithoutAnim();
		}));
	anim->AddState("Settle", AnimationClip("Settle", TurnSeconds)
		.Add(platform::Tween::LocalScale(shownPage, {0.96f, 0.96f, 1.f}, {1.f, 1.f, 1.f}, 0.f, TurnSeconds)));
	anim->SetDefaultState("Idle");
	// Each state, the two moving ones included, accepts both triggers, so a request made in the
	// middle of a clip needs no wait for Idle.
	for(const char* from : {"Idle", "Turn", "Settle"})
	{
		anim->AddTransition(from, "Turn", {AnimatorCondition::Trigger("NextPage")});
		anim->AddTransition(from, "Settle", {AnimatorCondition::Trigger("CurrentPage")});
	}
	anim->AddTransitionOnEnd("Turn", "Idle");
	anim->AddTransitionOnEnd("Settle", "Idle");
	documents.documentsAnim = anim;

	// Closing goes through the camera's action instead of hiding the panel here, so the camera
	// takes part in leaving the documents.
	Button(scene, "DocumentsClose", panel, {0.f, -455.f, 0.f}, {260.f, 70.f}, languages, "Close")
		->onClick.AddListener([&cam] { cam.Action(); });
	// Sits on the panel, not on the book: Refresh switches the book off when there are no
	// documents and must keep running to switch it on again.
	auto* keys = panel->AddComponent<DocumentsKeys>();
	keys->documents = &documents;
	keys->empty = empty;
	keys->page = book;
	panel->SetActive(false);
	return panel;
}
