/*
 * Covers the scene as a container: finding objects by name, tag and type, the parent tree,
 * placement through parents, and templates. Objects are made through the scene, which also
 * destroys them. Destroying hides an object from searches at once, while the object is released
 * only when a frame runs, so several tests check both before and after RunFrame. No pointer to a
 * destroyed object is followed after that frame.
 */
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class SceneObjects : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	Scene& scene() { return SceneManager::ActiveScene(); }

	FrameLoop loop;
};

// Turning by 90 degrees goes through float sines and cosines, so results that should be zero come
// out only close to it.
void ExpectNear(Vec3 actual, Vec3 expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-4f);
	EXPECT_NEAR(actual.y, expected.y, 1e-4f);
	EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(SceneObjects, FindByNameAndTagIncludesHiddenAndSkipsDestroyed)
{
	GameObject* first = scene().CreateObject("Guide");
	first->SetTag("Guide");
	first->SetActive(false);
	GameObject* second = scene().CreateObject("Guide");
	second->SetTag("Guide");
	scene().CreateObject("Other");

	EXPECT_EQ(scene().Find("Guide"), first) << "hidden objects are found, first made first";
	EXPECT_EQ(scene().FindWithTag("Guide"), first);
	EXPECT_THAT(scene().FindAllWithTag("Guide"), ElementsAre(first, second));

	scene().Destroy(first);
	EXPECT_EQ(scene().Find("Guide"), second);
	EXPECT_THAT(scene().FindAllWithTag("Guide"), ElementsAre(second));
	EXPECT_EQ(scene().Find("Missing"), nullptr);
	// Destroyed objects leave the count when the frame is run: of three made, the second guide and
	// Other remain.
	loop.RunFrame(0.02f);
	EXPECT_EQ(scene().ObjectCount(), 2);
}

TEST_F(SceneObjects, DestroyingAParentTakesItsChildren)
{
	GameObject* parent = scene().CreateObject("Panel");
	GameObject* child = scene().CreateObject("Button", parent);
	GameObject* grandchild = scene().CreateObject("Label", child);
	// The whole branch is marked inside this call, before a frame runs, so code later in the same
	// frame can't find a label whose panel is going away.
	scene().Destroy(parent);
	EXPECT_TRUE(child->IsDestroyed());
	EXPECT_TRUE(grandchild->IsDestroyed());
	EXPECT_EQ(scene().Find("Label"), nullptr);
	loop.RunFrame(0.02f);
	EXPECT_EQ(scene().ObjectCount(), 0);
	EXPECT_TRUE(scene().RootObjects().empty());
}

TEST_F(SceneObjects, TreeRefusesCyclesAndFindsChildrenByPath)
{
	GameObject* root = scene().CreateObject("Root");
	GameObject* panel = scene().CreateObject("Panel", root);
	GameObject* button = scene().CreateObject("Button", panel);
	GameObject* other = scene().CreateObject("Other", root);

	// An object may not go under itself, its child or its grandchild; each would close a loop that
	// walks up or down the tree could never leave. A refusal returns false and leaves the parent
	// as it was.
	for (GameObject* refused : {root, panel, button})
		EXPECT_FALSE(root->SetParent(refused)) << refused->Name();
	EXPECT_EQ(root->Parent(), nullptr);

	EXPECT_EQ(root->FindChild("Panel/Button"), button);
	EXPECT_EQ(root->FindChild("Button"), button) << "a single name searches all descendants";
	// A path is followed step by step from the children. A Button exists elsewhere under the root,
	// but not under Other, so the search must not fall back to it.
	EXPECT_EQ(root->FindChild("Other/Button"), nullptr);
	EXPECT_EQ(root->FindChild(""), nullptr);

	EXPECT_THAT(root->Children(), ElementsAre(panel, other));
	panel->SetAsLastSibling();
	EXPECT_THAT(root->Children(), ElementsAre(other, panel));
	EXPECT_EQ(panel->SiblingIndex(), 1);

	// A null parent is a valid target, not a refusal: the object becomes a root, listed after the
	// existing ones.
	EXPECT_TRUE(button->SetParent(nullptr));
	EXPECT_THAT(scene().RootObjects(), ElementsAre(root, button));
	EXPECT_EQ(panel->ChildCount(), 0);
}

TEST_F(SceneObjects, WorldPlacementGoesThroughParents)
{
	GameObject* parent = scene().CreateObject("Parent");
	parent->SetLocalPosition({10.0f, 0.0f, 0.0f});
	parent->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
	parent->SetLocalScale({2.0f, 2.0f, 2.0f});
	GameObject* child = scene().CreateObject("Child", parent);
	// Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), a quarter
	// turn about y makes it (2, 0, 0), and the parent's 10 brings x to 12.
	child->SetLocalPosition({0.0f, 0.0f, 1.0f});

	// Turned a quarter about y, the parent's forward is the world's right; scaled twice.
	ExpectNear(child->Position(), {12.0f, 0.0f, 0.0f});
	ExpectNear(child->LossyScale(), {2.0f, 2.0f, 2.0f});
	ExpectNear(parent->InverseTransformPoint(child->Position()), {0.0f, 0.0f, 1.0f});

	// The way back undoes this: the offset from the parent is (0, 4, 0), the turn about y leaves
	// it alone, and halving gives (0, 2, 0).
	child->SetPosition({10.0f, 4.0f, 0.0f});
	ExpectNear(child->LocalPosition(), {0.0f, 2.0f, 0.0f});

	// The second argument keeps the world placement, so what the parent supplied moves into the
	// child's own values: its local scale becomes 2 and its angle 90.
	ASSERT_TRUE(child->SetParent(nullptr, true));
	ExpectNear(child->Position(), {10.0f, 4.0f, 0.0f});
	ExpectNear(child->LocalScale(), {2.0f, 2.0f, 2.0f});
	ExpectNear(child->EulerAngles(), {0.0f, 90.0f, 0.0f});
}

TEST_F(SceneObjects, TemplatesBuildUnderAParentAndWakeWhenDone)
{
	struct Card : Component
	{
		GameObject* face = nullptr;
		bool faceAtAwake = false;
		void Awake() override { faceAtAwake = face != nullptr; }
	};
	Templates::Register("Card", [](Scene& target, GameObject* parent) {
		GameObject* root = target.CreateObject("Card", parent);
		// The card is added before its face exists. Instantiate has to hold Awake back until the
		// template returns, or faceAtAwake would be false.
		auto* card = root->AddComponent<Card>();
		card->face = target.CreateObject("Face", root);
		return root;
	});
	GameObject* table = scene().CreateObject("Table");
	GameObject* made = scene().Instantiate("Card", table);
	ASSERT_NE(made, nullptr);
	EXPECT_EQ(made->Parent(), table);
	EXPECT_TRUE(made->GetComponent<Card>()->faceAtAwake);
	EXPECT_EQ(table->FindChild("Card/Face"), made->GetComponent<Card>()->face);

	EXPECT_EQ(scene().Instantiate("NoSuchTemplate"), nullptr);
}

namespace {

// An interface a component carries beside its base: found at its own address, not the component's.
struct Resettable
{
	// Not derived from Component, so a search by this type can't rest on a component base; it has
	// to ask what the object really is.
	virtual ~Resettable() = default;
	virtual void ResetIt() = 0;
	int resets = 0;
};

struct Plain : Component {};

// Resettable is the second base, so its part lies at an offset within the Machine. Reusing the
// component's address for it would call through the wrong table.
struct Machine : Plain, Resettable
{
	void ResetIt() override { ++resets; }
};

}  // namespace

// The search by type is kept between calls: it must follow every change of the scene's components.
TEST_F(SceneObjects, FindByTypeFollowsAddedDestroyedAndInterfaceComponents)
{
	GameObject* object = scene().CreateObject("Box");
	auto* plain = object->AddComponent<Plain>();
	// Searched while no Machine exists, so that an empty result is what might be kept and wrongly
	// returned later.
	EXPECT_THAT(scene().FindComponents<Machine>(), ::testing::IsEmpty());
	EXPECT_EQ(scene().FindComponent<Plain>(), plain);

	auto* machine = scene().CreateObject("Machine")->AddComponent<Machine>();
	EXPECT_THAT(scene().FindComponents<Plain>(), ElementsAre(plain, machine)) << "a component added after a search";
	// The cast moves the pointer to the Resettable part, which is the address the search has to
	// return.
	ASSERT_THAT(scene().FindComponents<Resettable>(), ElementsAre(static_cast<Resettable*>(machine)));
	scene().FindComponent<Resettable>()->ResetIt();
	EXPECT_EQ(machine->resets, 1) << "the interface is reached at its own address";

	scene().Destroy(object);
	EXPECT_THAT(scene().FindComponents<Plain>(), ElementsAre(machine)) << "destroyed is no longer found";
	// This frame releases the Box and its component. A kept result still listing it would now hold
	// a dangling pointer.
	loop.RunFrame(0.02f);
	EXPECT_THAT(scene().FindComponents<Plain>(), ElementsAre(machine)) << "and stays gone once freed";

	auto* later = scene().CreateObject("Later")->AddComponent<Plain>();
	EXPECT_THAT(scene().FindComponents<Plain>(), ElementsAre(machine, later));
}
