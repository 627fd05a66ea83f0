/*
 * Checks what a scene becomes when it is flattened for drawing: the interface items, the cameras
 * in drawing order, and the world items one camera sees. Each test builds objects in the active
 * scene, asks DrawList for a list and compares names, corners, texture coordinates or outlines.
 * Items point back at the scene's objects and components, so a list has to be read while those
 * still exist. The active scene is global, which is why the fixture resets it around each test.
 */
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Outline.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class BackendDrawList : public ::testing::Test {
protected:
	// Resetting before as well as after keeps objects left by another suite in the same process
	// out of the lists.
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	Scene& scene() { return SceneManager::ActiveScene(); }

	// The default place is the centre of the 720x1280 reference screen. The component stays with
	// its object, and callers reach that object through gameObject().
	Image* AddImage(const char* name, GameObject* parent = nullptr, Vec2 at = {360.0f, 640.0f})
	{
		GameObject* object = scene().CreateObject(name, parent);
		object->SetPosition(Vec3{at});
		return object->AddComponent<Image>();
	}

	// Keeps the list's order, so one comparison shows both a wrong order and an item that should
	// have been left out.
	static std::vector<std::string> Names(const std::vector<UiItem>& items)
	{
		std::vector<std::string> names;
		for (const UiItem& item : items)
			names.push_back(item.object->Name());
		return names;
	}
};

// Compares by index, so the order counts: lower left, lower right, upper right, upper left. It
// serves for texture coordinates too, where v is 1 at the lower edge.
void ExpectCorners(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& expected)
{
	for (std::size_t i = 0; i < 4; ++i)
	{
		EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << "corner " << i;
		EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << "corner " << i;
	}
}

}  // namespace

TEST_F(BackendDrawList, UiIsInHierarchyOrderWithHiddenAndDisabledLeftOut)
{
	Image* back = AddImage("Back");
	Image* panel = AddImage("Panel");
	AddImage("PanelIcon", &panel->gameObject());
	Image* hidden = AddImage("Hidden", &panel->gameObject());
	// Active itself; it drops out only because the parent above it is switched off below.
	AddImage("UnderHidden", &hidden->gameObject());
	AddImage("Disabled")->SetEnabled(false);
	AddImage("Empty")->fillAmount = 0.0f;
	AddImage("SeeThrough")->color = Color::Clear();
	GameObject* label = scene().CreateObject("Label");
	label->AddComponent<Text>()->text = "<b>Hi</b>";
	scene().CreateObject("NoText")->AddComponent<Text>();
	hidden->gameObject().SetActive(false);
	// Brought to the front after the others.
	back->gameObject().SetAsLastSibling();

	const auto items = DrawList::Ui(scene());
	// Panel is followed by its child before the next sibling, and Back, created first, has moved
	// to the end. The inner parentheses keep the commas in the braces from splitting the macro's
	// arguments.
	EXPECT_EQ(Names(items), (std::vector<std::string>{"Panel", "PanelIcon", "Label", "Back"}));
	EXPECT_EQ(items[2].kind, UiItem::Kind::Label);
	// The item refers to the component itself, not to a copy of it.
	EXPECT_EQ(items[2].text, label->GetComponent<Text>());
}

TEST_F(BackendDrawList, ImageRectFollowsSizeFillAndTheParentsTransform)
{
	Image* image = AddImage("Bar", nullptr, {100.0f, 200.0f});
	image->size = {200.0f, 50.0f};
	image->fillAmount = 0.25f;
	image->sprite = "icons/bar";
	image->color = {1.0f, 0.0f, 0.0f, 0.5f};
	// Copied by value because the list is a temporary. at(0) throws on an empty list, which fails
	// the test rather than reading past the end.
	auto item = DrawList::Ui(scene()).at(0);
	// Width 200 around x = 100 spans 0 to 200, and a quarter fill keeps 0 to 50. Height 50 around
	// y = 200 gives 175 to 225.
	ExpectCorners(item.corners, {Vec2{0.0f, 175.0f}, Vec2{50.0f, 175.0f}, Vec2{50.0f, 225.0f}, Vec2{0.0f, 225.0f}});
	// The picture is cut, not squeezed: the filled part shows the left quarter of it.
	ExpectCorners(item.uv, {Vec2{0.0f, 1.0f}, Vec2{0.25f, 1.0f}, Vec2{0.25f, 0.0f}, Vec2{0.0f, 0.0f}});
	EXPECT_EQ(item.sprite, "icons/bar");
	EXPECT_EQ(item.color, image->color);

	// Over-full clamps; a turned, doubled parent turns and doubles the picture with it.
	image->fillAmount = 3.0f;
	GameObject* card = scene().CreateObject("Card");
	card->SetPosition({360.0f, 640.0f, 0.0f});
	card->SetLocalScale({2.0f, 2.0f, 1.0f});
	card->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
	image->gameObject().SetParent(card);
	// A zero local position puts the picture's centre on the card's, whatever place it had before.
	image->gameObject().SetLocalPosition({});
	item = DrawList::Ui(scene()).at(0);
	EXPECT_EQ(item.object, &image->gameObject());
	// 200x50 doubled is 400x100, turned a quarter: 100 wide and 400 tall around the card's centre.
	float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
	// After the turn a corner's index no longer says which side it is on, so the extent is
	// measured over all four.
	for (Vec2 corner : item.corners)
	{
		minX = std::min(minX, corner.x);
		maxX = std::max(maxX, corner.x);
		minY = std::min(minY, corner.y);
		maxY = std::max(maxY, corner.y);
	}
	EXPECT_NEAR(maxX - minX, 100.0f, 1e-2f);
	EXPECT_NEAR(maxY - minY, 400.0f, 1e-2f);
	EXPECT_NEAR((minX + maxX) * 0.5f, 360.0f, 1e-2f);
	EXPECT_NEAR((minY + maxY) * 0.5f, 640.0f, 1e-2f);
	// A fill of 3 counts as 1, so the right edge shows the picture's full width.
	EXPECT_FLOAT_EQ(item.uv[1].x, 1.0f);
}

TEST_F(BackendDrawList, SliderDrawsTrackFillAndHandleAtItsValue)
{
	GameObject* object = scene().CreateObject("Volume");
	object->SetPosition({360.0f, 100.0f, 0.0f});
	auto* slider = object->AddComponent<Slider>();
	slider->size = {400.0f, 40.0f};
	slider->minValue = 10.0f;
	slider->maxValue = 20.0f;
	struct Case
	{
		float value;
		std::size_t items;
		float handleCentreX;
	};
	// The track is 400 wide around x = 360, so it runs from 160 to 560. Value 12.5 lies a quarter
	// of the way from 10 to 20, which puts the handle at 160 + 0.25 * 400 = 260.
	const Case cases[] = {
		{12.5f, 3, 260.0f},
		{10.0f, 2, 160.0f},  // empty: no fill
		{20.0f, 3, 560.0f},
	};
	for (const Case& c : cases)
	{
		slider->SetValueWithoutNotify(c.value);
		const auto items = DrawList::Ui(scene());
		// Must stop the test on a mismatch, since back() on an empty list is undefined.
		ASSERT_EQ(items.size(), c.items) << c.value;
		const UiItem& handle = items.back();
		EXPECT_NEAR((handle.corners[0].x + handle.corners[1].x) * 0.5f, c.handleCentreX, 1e-3f) << c.value;
		// With two items, index 1 is the handle and there is no fill to measure.
		if (c.items == 3)
		{
			EXPECT_NEAR(items[1].corners[1].x, c.handleCentreX, 1e-3f) << "fill ends at the handle";
		}
	}
}

TEST_F(BackendDrawList, CamerasSeeTheirLayersMeshesFirstThenPicturesBySortingOrder)
{
	// Defined before the mask is built, because GetMask looks the layer up by name.
	Layers::Define(8, "Room");
	auto* far = scene().CreateObject("Far")->AddComponent<Camera>();
	far->depth = 2.0f;
	auto* near = scene().CreateObject("Near")->AddComponent<Camera>();
	near->cullingMask = Layers::GetMask({"Room"});
	scene().CreateObject("Off")->AddComponent<Camera>()->SetEnabled(false);
	// Far was created first but has the greater depth, so it is drawn after Near. The disabled
	// camera is missing.
	EXPECT_EQ(DrawList::Cameras(scene()), (std::vector<const Camera*>{near, far}));

	auto add = [&](const char* name, int layer) {
		GameObject* object = scene().CreateObject(name);
		object->SetLayer(layer);
		return object;
	};
	// Created in a different order from the expected one, so creation order alone can't make the
	// test pass.
	add("Top", 8)->AddComponent<SpriteRenderer>()->sortingOrder = 5;
	add("Floor", 8)->AddComponent<MeshRenderer>()->shape = MeshShape::Plane;
	add("Bottom", 8)->AddComponent<SpriteRenderer>()->sortingOrder = -1;
	add("Elsewhere", 0)->AddComponent<MeshRenderer>();
	GameObject* gone = add("HiddenBox", 8);
	gone->AddComponent<MeshRenderer>();
	gone->SetActive(false);

	std::vector<std::string> names;
	for (const WorldItem& item : DrawList::World(scene(), *near))
		names.push_back(item.object->Name());
	EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Bottom", "Top"}));
	// Far keeps its default mask and sees Top, Floor, Bottom and Elsewhere; the inactive box is
	// missing here too.
	EXPECT_EQ(DrawList::World(scene(), *far).size(), 4u);
}

TEST_F(BackendDrawList, LinesAndParticlesSortWithThePicturesAndAreLeftOutWithNothingToDraw)
{
	auto* camera = scene().CreateObject("Camera")->AddComponent<Camera>();
	GameObject* dust = scene().CreateObject("Dust");
	auto* particles = dust->AddComponent<ParticleSystem>();
	particles->sortingOrder = 3;
	// Thrown directly, so there is a particle to draw without running a frame; the next system has
	// none.
	particles->Emit(1);
	scene().CreateObject("NoParticlesYet")->AddComponent<ParticleSystem>();
	auto* line = scene().CreateObject("Line")->AddComponent<LineRenderer>();
	line->points = {{0, 0, 0}, {1, 0, 0}};
	line->sortingOrder = -2;
	// A single point has no second one to draw a line to.
	scene().CreateObject("OnePoint")->AddComponent<LineRenderer>()->points = {{0, 0, 0}};
	scene().CreateObject("Picture")->AddComponent<SpriteRenderer>();
	scene().CreateObject("Box")->AddComponent<MeshRenderer>();

	std::vector<std::string> names;
	for (const WorldItem& item : DrawList::World(scene(), *camera))
		names.push_back(item.object->Name());
	// The mesh leads although it was created last. The rest go by sorting order: the line at -2,
	// the picture at its default, the dust at 3.
	EXPECT_EQ(names, (std::vector<std::string>{"Box", "Line", "Picture", "Dust"}));
}

TEST_F(BackendDrawList, AShownOutlineCoversTheShapesAndPicturesOfItsObjectAndChildren)
{
	auto* camera = scene().CreateObject("Camera")->AddComponent<Camera>();
	GameObject* desk = scene().CreateObject("Desk");
	auto* outline = desk->AddComponent<Outline>();
	desk->AddComponent<MeshRenderer>();
	GameObject* top = scene().CreateObject("Top", desk);
	top->AddComponent<MeshRenderer>();
	// A second drawable on the same object gives a second item, which lands after all the meshes.
	top->AddComponent<SpriteRenderer>();
	// A part with a highlight of its own keeps it.
	GameObject* lamp = scene().CreateObject("Lamp", desk);
	lamp->AddComponent<MeshRenderer>();
	auto* lampOutline = lamp->AddComponent<Outline>();
	lampOutline->highlighted = true;
	scene().CreateObject("Chair")->AddComponent<MeshRenderer>();

	// Builds the list afresh on each call, so it picks up flags changed in between. A null entry
	// is an item drawn without an outline.
	auto outlines = [&] {
		std::vector<const Outline*> found;
		for (const WorldItem& item : DrawList::World(scene(), *camera))
			found.push_back(item.outline);
		return found;
	};
	// Order: Desk, Top, Lamp, Chair meshes, then Top's picture.
	EXPECT_EQ(outlines(), (std::vector<const Outline*>{nullptr, nullptr, lampOutline, nullptr, nullptr}));
	// Desk's outline reaches its own mesh and both of Top's items. Lamp keeps its own, and Chair,
	// outside the hierarchy, gets none.
	outline->highlighted = true;
	EXPECT_EQ(outlines(), (std::vector<const Outline*>{outline, outline, lampOutline, nullptr, outline}));
	// highlighted is still true here; disabling the component is enough to hide the outline.
	outline->SetEnabled(false);
	EXPECT_EQ(outlines(), (std::vector<const Outline*>{nullptr, nullptr, lampOutline, nullptr, nullptr}));
}
