/*
 * Plays the part of an ad consent provider inside the process, with no network behind it.
 * RequestInfoUpdate marks the information as known, LoadForm then hands out a Form, and Form::Show
 * builds a banner whose buttons end in Close, which saves the answer and posts the callback. The
 * single State behind Current() holds all that passes between these calls except the answer, which
 * lives in Prefs. Callbacks go through MainThread::Post and are not run inside the call that takes
 * them.
 */
#include "platform/ads/Consent.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/Button.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Text.h"
#include "platform/time/MainThread.h"

namespace platform {

namespace {

constexpr const char* ChoiceKey = "AdsConsent";

struct State
{
	bool updated = false;
	Consent::Words words;
	GameObject* shown = nullptr;
	std::function<void(const std::string&)> done;
};

// Built on first use, so it exists however early another static initializer asks for it.
State& Current()
{
	static State state;
	return state;
}

void ResetState()
{
	Current() = State{};
}

const StaticState::Registration resetStatics(&ResetState);

// Leaves the package's note of the form when the scene goes with it.
class ConsentView : public Component {
public:
	// The comparison keeps a view from clearing the note of another form. When the scene takes the
	// form away, the callback is dropped uncalled and no answer is saved.
	void OnDestroy() override
	{
		if (Current().shown == &gameObject())
		{
			Current().shown = nullptr;
			Current().done = nullptr;
		}
	}
};

// Both the buttons and Choose end here. The answer is written before the callback is posted, so a
// callback that asks Allowed or GetStatus sees the new choice.
void Close(bool allow)
{
	State& state = Current();
	Prefs::SetInt(ChoiceKey, allow ? 1 : 2);
	if (state.shown)
		state.shown->GetScene().Destroy(state.shown);
	state.shown = nullptr;
	if (auto done = std::move(state.done))
		MainThread::Post([done] { done(""); });
}

Text* Label(Scene& scene, const char* name, GameObject* parent, Vec3 at, float size, Vec2 box, Color color,
	const std::string& text)
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(at);
	auto* label = object->AddComponent<Text>();
	label->fontSize = size;
	label->size = box;
	label->color = color;
	label->text = text;
	return label;
}

void AddButton(Scene& scene, const char* name, GameObject* parent, Vec3 at, const std::string& text, bool allow)
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(at);
	auto* image = object->AddComponent<Image>();
	image->size = {260.f, 64.f};
	image->color = Color(0.82f, 0.7f, 0.3f);
	Label(scene, "Label", object, {}, 26.f, {250.f, 60.f}, Color(0.16f, 0.14f, 0.13f), text);
	object->AddComponent<Button>()->onClick.AddListener([allow] { Close(allow); });
}

}  // namespace

// The device id is ignored and the request cannot fail: the flag is set at once, so LoadForm works
// even before done has run.
void Consent::RequestInfoUpdate(const std::string&, std::function<void(const std::string&)> done)
{
	Current().updated = true;
	if (done)
		MainThread::Post([done] { done(""); });
}

bool Consent::IsFormAvailable()
{
	return Current().updated;
}

void Consent::LoadForm(std::function<void(FormHandle, const std::string&)> done)
{
	if (!done)
		return;
	// Without an earlier RequestInfoUpdate the callback gets a null form and a reason, so callers
	// must test the handle.
	if (!Current().updated)
	{
		MainThread::Post([done] { done(nullptr, "the consent information was not requested"); });
		return;
	}
	auto form = std::make_shared<Form>();
	MainThread::Post([done, form] { done(form, ""); });
}

Consent::Status Consent::GetStatus()
{
	if (!Current().updated)
		return Status::Unknown;
	// A refusal is an answer too: 1 and 2 both give Obtained, and just 0 gives Required.
	return Prefs::GetInt(ChoiceKey) == 0 ? Status::Required : Status::Obtained;
}

// The update flag stays set, so GetStatus turns from Obtained to Required without a new request.
void Consent::ResetChoice()
{
	Prefs::SetInt(ChoiceKey, 0);
}

// Not asked yet (0) and refused (2) both count as not allowed.
bool Consent::Allowed()
{
	return Prefs::GetInt(ChoiceKey) == 1;
}

bool Consent::Showing()
{
	return Current().shown != nullptr;
}

void Consent::Choose(bool allow)
{
	if (Current().shown)
		Close(allow);
}

void Consent::SetWords(Words words)
{
	Current().words = std::move(words);
}

void Consent::Form::Show(std::function<void(const std::string&)> done)
{
	State& state = Current();
	// One form at a time: a second Show reports an error to its own caller and leaves the first
	// form and its callback waiting.
	if (state.shown)
	{
		if (done)
			MainThread::Post([done] { done("the form is already on screen"); });
		return;
	}
	// A banner over the top of the screen: the game under it stays in reach while the player decides.
	Scene& scene = SceneManager::ActiveScene();
	GameObject* root = scene.CreateObject("ConsentForm");
	root->SetLocalPosition({360.f, 1000.f, 0.f});
	root->AddComponent<ConsentView>();
	auto* card = root->AddComponent<Image>();
	card->size = {690.f, 250.f};
	card->color = Color(0.88f, 0.85f, 0.77f, 0.97f);
	const Color ink{0.16f, 0.14f, 0.13f};
	Label(scene, "ConsentTitle", root, {0.f, 92.f, 0.f}, 30.f, {640.f, 44.f}, ink, state.words.title);
	Label(scene, "ConsentText", root, {0.f, 15.f, 0.f}, 19.f, {650.f, 110.f}, ink, state.words.text);
	// The button centres lie 300 apart and each is 260 wide, which leaves a gap of 40.
	AddButton(scene, "ConsentAllow", root, {-150.f, -80.f, 0.f}, state.words.allow, true);
	AddButton(scene, "ConsentRefuse", root, {150.f, -80.f, 0.f}, state.words.refuse, false);
	// The keys choose between the two; the banner waits for a choice, so Escape makes none.
	root->AddComponent<KeyFocus>();
	state.shown = root;
	state.done = std::move(done);
}

const SaveKeyTable& Consent::SaveKeys()
{
	static const SaveKeyTable table{"Consent", {{ChoiceKey, Prefs::Type::Int, "the player's answer to the ads' consent step"}}};
	return table;
}

}  // namespace platform
