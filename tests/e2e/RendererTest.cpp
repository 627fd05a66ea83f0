#include "e2e/VirtualDisplay.h"
#include "platform/device/Device.h"
#include "platform/render/Canvas.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Outline.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Slider.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"
#include "platform/window/Window.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>
#include <memory>
#include <string>

using namespace platform;

namespace {

struct Rgb
{
	int r, g, b;
};

Rgb ColorOf(std::uint32_t pixel)
{
	return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff)};
}

bool Near(Rgb a, Rgb b, int tolerance = 10)
{
	return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Rgb c)
{
	return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A window of 360x640 (half the reference screen, so one window pixel is two reference pixels) under a
// virtual display, a renderer on it, and a scene to draw.
class WindowRenderer : public ::testing::Test {
protected:
	void SetUp() override
	{
		display = std::make_unique<test::VirtualDisplay>();
		if (display->Missing())
			GTEST_SKIP() << display->WhyNot();
		ASSERT_TRUE(display->Ready()) << display->WhyNot();
		WindowOptions options;
		options.width = 360;
		options.height = 640;
		std::string error;
		ASSERT_TRUE(Window::Init(options, error)) << error;
		WritePictures();
		ASSERT_TRUE(Renderer::Init(content.Path(), error)) << error;
		scene = std::make_unique<Scene>("RendererTest");
		Layers::Reset();
	}
	void TearDown() override
	{
		scene.reset();
		Renderer::Shutdown();
		Window::Shutdown();
		display.reset();
	}

	// A red square as SVG and a green PNG, as the art folder holds them.
	void WritePictures()
	{
		content.Write("art/test/square.svg",
			"<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
			"<rect width='64' height='64' fill='#ff0000'/></svg>");
		Pixels green;
		green.width = 8;
		green.height = 8;
		for (int i = 0; i < 64; ++i)
			green.rgba.insert(green.rgba.end(), {0, 255, 0, 255});
		std::string error;
		ASSERT_TRUE(green.Save(content / "art/test/dot.png", error)) << error;
	}

	void Draw()
	{
		int width = 0;
		int height = 0;
		Window::DrawableSize(width, height);
		Renderer::NewFrame(width, height);
		Renderer::Render(*scene);
		pixels = Renderer::ReadPixels();
	}

	// The colour drawn at a point of the reference screen.
	Rgb At(Vec2 reference) const
	{
		const Vec2 window = Canvas::Fit(pixels.width, pixels.height).ToWindow(reference);
		return ColorOf(pixels.At(static_cast<int>(window.x), static_cast<int>(window.y)));
	}

	Image* AddImage(const char* name, Vec2 at, Vec2 size, Color color, GameObject* parent = nullptr)
	{
		GameObject* object = scene->CreateObject(name, parent);
		object->SetPosition(Vec3{at});
		auto* image = object->AddComponent<Image>();
		image->size = size;
		image->color = color;
		return image;
	}

	Camera* AddCamera(Color background)
	{
		auto* camera = scene->CreateObject("Camera")->AddComponent<Camera>();
		camera->backgroundColor = background;
		return camera;
	}

	// A perspective camera five units in front of the origin, looking at it.
	Camera* AddRoomCamera(Color background)
	{
		Camera* camera = AddCamera(background);
		camera->orthographic = false;
		camera->fieldOfView = 60.0f;
		camera->gameObject().SetPosition({0, 0, -5});
		return camera;
	}

	MeshRenderer* AddMesh(const char* name, MeshShape shape, Vec3 at, Vec3 scale, Color color, GameObject* parent = nullptr)
	{
		GameObject* object = scene->CreateObject(name, parent);
		object->SetLocalPosition(at);
		object->SetLocalScale(scale);
		auto* mesh = object->AddComponent<MeshRenderer>();
		mesh->shape = shape;
		mesh->color = color;
		return mesh;
	}

	std::unique_ptr<test::VirtualDisplay> display;
	test::TempDir content;
	std::unique_ptr<Scene> scene;
	Pixels pixels;
};

const Rgb Black{0, 0, 0};
const Rgb Red{255, 0, 0};
const Rgb Green{0, 255, 0};
const Rgb Blue{0, 0, 255};
const Rgb Yellow{255, 255, 0};

}  // namespace

TEST_F(WindowRenderer, UiShowsColourFillAndOrderAndSkipsWhatIsHidden)
{
	AddCamera(Color::Black());
	AddImage("Red", {200, 1000}, {200, 200}, {1, 0, 0});
	// Later siblings draw on top.
	AddImage("YellowOver", {300, 1000}, {200, 200}, {1, 1, 0});
	AddImage("HalfBlue", {360, 400}, {400, 100}, {0, 0, 1})->fillAmount = 0.5f;
	Image* hidden = AddImage("HiddenPanel", {600, 200}, {100, 100}, {0, 1, 0});
	AddImage("UnderHidden", {600, 200}, {50, 50}, {1, 1, 1}, &hidden->gameObject());
	hidden->gameObject().SetActive(false);
	AddImage("Disabled", {100, 200}, {100, 100}, {1, 1, 1})->SetEnabled(false);
	Draw();
	ASSERT_EQ(pixels.width, 360);
	ASSERT_EQ(pixels.height, 640);

	struct Case
	{
		const char* where;
		Vec2 point;
		Rgb expected;
	};
	const Case cases[] = {
		{"red alone", {130, 1000}, Red},
		{"yellow over red", {250, 1000}, Yellow},
		{"left half filled", {250, 400}, Blue},
		{"right half left empty", {480, 400}, Black},
		{"hidden panel and its child", {600, 200}, Black},
		{"disabled image", {100, 200}, Black},
	};
	for (const Case& c : cases)
		EXPECT_TRUE(Near(At(c.point), c.expected)) << c.where << ": " << Show(At(c.point));
}

TEST_F(WindowRenderer, PicturesFromSvgAndPngAndPlainColourForAMissingOne)
{
	AddCamera(Color::Black());
	AddImage("Svg", {200, 1000}, {200, 200}, Color::White())->sprite = "test/square";
	AddImage("Png", {500, 1000}, {200, 200}, Color::White())->sprite = "test/dot";
	// The tint multiplies the picture: a green dot tinted blue is black.
	AddImage("TintedPng", {500, 600}, {200, 200}, {0, 0, 1})->sprite = "test/dot";
	AddImage("Missing", {200, 600}, {200, 200}, {0, 0, 1})->sprite = "test/none";
	AddImage("Climbing", {200, 300}, {200, 200}, {1, 1, 0})->sprite = "../../etc/passwd";
	Draw();
	EXPECT_TRUE(Near(At({200, 1000}), Red)) << Show(At({200, 1000}));
	EXPECT_TRUE(Near(At({500, 1000}), Green)) << Show(At({500, 1000}));
	EXPECT_TRUE(Near(At({500, 600}), Black)) << Show(At({500, 600}));
	EXPECT_TRUE(Near(At({200, 600}), Blue)) << Show(At({200, 600}));
	EXPECT_TRUE(Near(At({200, 300}), Yellow)) << Show(At({200, 300}));
}

// The start reads its first pictures before the renderer is up; the frames take those reads (several at
// once, and one alone), never one made from another content folder's file, and what no frame took is
// dropped at the end.
TEST_F(WindowRenderer, PicturesReadAheadAreDrawnFromTheirOwnFolder)
{
	Renderer::Shutdown();
	content.Write("art/test/late.svg",
		"<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
		"<rect width='64' height='64' fill='#ffff00'/></svg>");
	test::TempDir other;
	other.Write("art/test/square.svg",
		"<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
		"<rect width='64' height='64' fill='#0000ff'/></svg>");
	Renderer::ReadAhead(other.Path(), {"test/square"});
	Renderer::ReadAhead(content.Path(), {"test/dot", "test/late", "test/none", "../../etc/passwd", "test/dot"});
	Renderer::ReadAhead(content.Path(), {"test/square"});
	std::string error;
	ASSERT_TRUE(Renderer::Init(content.Path(), error)) << error;

	AddCamera(Color::Black());
	AddImage("Svg", {200, 1000}, {200, 200}, Color::White())->sprite = "test/square";
	AddImage("Png", {500, 1000}, {200, 200}, Color::White())->sprite = "test/dot";
	AddImage("Missing", {200, 600}, {200, 200}, {0, 0, 1})->sprite = "test/none";
	Draw();
	EXPECT_TRUE(Near(At({200, 1000}), Red)) << "this folder's square: " << Show(At({200, 1000}));
	EXPECT_TRUE(Near(At({500, 1000}), Green)) << Show(At({500, 1000}));
	EXPECT_TRUE(Near(At({200, 600}), Blue)) << Show(At({200, 600}));

	AddImage("Late", {500, 600}, {200, 200}, Color::White())->sprite = "test/late";
	Draw();
	EXPECT_TRUE(Near(At({500, 600}), Yellow)) << Show(At({500, 600}));

	// Read and never drawn: the renderer's end frees it (the leak checker would name it).
	content.Write("art/test/never.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
	Renderer::ReadAhead(content.Path(), {"test/never"});
}

TEST_F(WindowRenderer, TextDrawsLatinAndCyrillicInTheColoursOfItsRuns)
{
	AddCamera(Color::Black());
	struct Case
	{
		const char* text;
		Vec2 at;
		Rgb ink;
	};
	const Case cases[] = {
		{"Safety MMMM", {360, 1100}, {255, 255, 255}},
		{"<b>Безопасность ЖЖЖ</b>", {360, 800}, {255, 255, 255}},
		{"plain <color=#ff0000>ЖЖЖЖ</color>", {360, 500}, Red},
	};
	for (const Case& c : cases)
	{
		GameObject* object = scene->CreateObject(c.text);
		object->SetPosition(Vec3{c.at});
		auto* text = object->AddComponent<Text>();
		text->text = c.text;
		text->fontSize = 60.0f;
		text->size = {700, 120};
	}
	Draw();
	for (const Case& c : cases)
	{
		// Somewhere in the label's box there is ink of the run's colour.
		bool found = false;
		for (float x = 10; x < 710 && !found; x += 2)
			for (float y = c.at.y - 50; y < c.at.y + 50 && !found; y += 2)
				found = Near(At({x, y}), c.ink, 40);
		EXPECT_TRUE(found) << c.text;
	}
	// Nothing is drawn between the labels.
	EXPECT_TRUE(Near(At({360, 950}), Black)) << Show(At({360, 950}));
}

TEST_F(WindowRenderer, CameraDrawsTheBoxesOfItsLayersOverItsBackground)
{
	Layers::Define(8, "Room");
	Camera* camera = AddCamera({0.2f, 0.2f, 0.6f});
	camera->orthographic = false;
	camera->fieldOfView = 60.0f;
	camera->cullingMask = Layers::GetMask({"Room"});
	camera->gameObject().SetPosition({0, 0, -5});

	auto addBox = [&](const char* name, Vec3 at, int layer, Color color) {
		GameObject* box = scene->CreateObject(name);
		box->SetPosition(at);
		box->SetLayer(layer);
		box->AddComponent<MeshRenderer>()->color = color;
	};
	addBox("Seen", {0, 0, 0}, 8, {0, 1, 0});
	// Left of centre, on a layer the camera does not show.
	addBox("Unseen", {-1.5f, 0, 0}, 0, {1, 0, 0});
	Draw();

	const Rgb centre = At({360, 640});
	EXPECT_GT(centre.g, 100) << Show(centre);
	EXPECT_LT(centre.r, 20) << Show(centre);
	// Where the unseen box would be, and the corner: the camera's background.
	const Vec3 unseen = camera->WorldToScreenPoint({-1.5f, 0, 0});
	EXPECT_TRUE(Near(At(unseen.XY()), {51, 51, 153})) << Show(At(unseen.XY()));
	EXPECT_TRUE(Near(At({20, 20}), {51, 51, 153})) << Show(At({20, 20}));
}

TEST_F(WindowRenderer, ScreenshotSavesWhatWasDrawn)
{
	AddCamera(Color::Black());
	AddImage("Red", {360, 640}, {720, 640}, {1, 0, 0});
	Draw();
	std::string error;
	const auto file = content / "shot.png";
	ASSERT_TRUE(Renderer::SaveScreenshot(file, error)) << error;
	Pixels saved;
	ASSERT_TRUE(Pixels::Load(file, saved, error)) << error;
	EXPECT_EQ(saved.width, pixels.width);
	EXPECT_EQ(saved.height, pixels.height);
	EXPECT_EQ(saved.rgba, pixels.rgba);
	EXPECT_FALSE(Renderer::SaveScreenshot(content / "no/such/folder/shot.png", error));
	EXPECT_FALSE(error.empty());
}

TEST_F(WindowRenderer, AHighlightedObjectShowsItsOutlineColourAroundItsShapes)
{
	Camera* camera = AddRoomCamera(Color::Black());
	// The outline sits on the parent; the box is its child.
	GameObject* desk = scene->CreateObject("Desk");
	auto* outline = desk->AddComponent<Outline>();
	outline->color = {1, 0, 1, 1};
	outline->width = 8.0f;
	AddMesh("Box", MeshShape::Box, {0, 0, 0}, Vec3::One(), {0, 1, 0}, desk);

	// The silhouette is the box's front face; 4 reference pixels past its right and top edges lies the
	// middle of the ring, 30 past them the background.
	const Vec3 corner = camera->WorldToScreenPoint({0.5f, 0.5f, -0.5f});
	const Vec2 centre = camera->WorldToScreenPoint({0, 0, 0}).XY();
	const Vec2 right{corner.x + 4, centre.y};
	const Vec2 above{centre.x, corner.y + 4};
	const Vec2 far{corner.x + 30, centre.y};
	const Rgb Magenta{255, 0, 255};

	struct Case
	{
		const char* what;
		bool highlighted;
		bool enabled;
		bool ring;
	};
	const Case cases[] = {
		{"highlighted", true, true, true},
		{"not highlighted", false, true, false},
		{"highlighted but switched off", true, false, false},
	};
	for (const Case& c : cases)
	{
		outline->highlighted = c.highlighted;
		outline->SetEnabled(c.enabled);
		Draw();
		const Rgb inside = At(centre);
		EXPECT_GT(inside.g, 100) << c.what << ": the box itself is drawn, " << Show(inside);
		EXPECT_LT(inside.r, 20) << c.what << ": the box is not covered by its outline, " << Show(inside);
		for (Vec2 point : {right, above})
			EXPECT_TRUE(Near(At(point), c.ring ? Magenta : Black)) << c.what << ": " << Show(At(point));
		EXPECT_TRUE(Near(At(far), Black)) << c.what << ": the ring is as wide as asked, " << Show(At(far));
	}
}

TEST_F(WindowRenderer, MeshesAndWorldPicturesShowTheirPictures)
{
	Camera* camera = AddRoomCamera(Color::Black());
	// A quad wearing the green picture, left; a box wearing the red one, right, tinted white.
	AddMesh("Poster", MeshShape::Quad, {-1, 1, 0}, {1.2f, 1.2f, 1.2f}, Color::White())->sprite = "test/dot";
	AddMesh("Crate", MeshShape::Box, {1, 1, 0}, Vec3::One(), Color::White())->sprite = "test/square";
	// A document lying in front of a grey board: a picture on the board's child, 0.64 units wide.
	MeshRenderer* board = AddMesh("Board", MeshShape::Box, {0, -1.2f, 0}, {2, 1, 0.2f}, {0.5f, 0.5f, 0.5f});
	GameObject* document = scene->CreateObject("Document", &board->gameObject());
	// Kept at its own size whatever the board's scale.
	document->SetLocalScale({4, 8, 40});
	document->SetLocalPosition({0, 0, -0.6f});
	document->AddComponent<SpriteRenderer>()->sprite = "test/dot";
	Draw();

	const Rgb poster = At(camera->WorldToScreenPoint({-1, 1, 0}).XY());
	EXPECT_GT(poster.g, 120) << Show(poster);
	EXPECT_LT(poster.r + poster.b, 30) << Show(poster);
	const Rgb crate = At(camera->WorldToScreenPoint({1, 1, -0.5f}).XY());
	EXPECT_GT(crate.r, 120) << Show(crate);
	EXPECT_LT(crate.g + crate.b, 30) << Show(crate);
	// World pictures are not shaded.
	const Rgb picture = At(camera->WorldToScreenPoint({0, -1.2f, -0.12f}).XY());
	EXPECT_TRUE(Near(picture, Green)) << Show(picture);
	// Beside the document, the grey board.
	const Rgb beside = At(camera->WorldToScreenPoint({0.8f, -1.2f, -0.1f}).XY());
	EXPECT_TRUE(Near(beside, {beside.r, beside.r, beside.r}, 5) && beside.r > 40) << Show(beside);
}

TEST_F(WindowRenderer, ParticlesAppearAfterSomeFramesAndLinesAreDrawn)
{
	Camera* camera = AddRoomCamera(Color::Black());
	auto* sparks = scene->CreateObject("Sparks")->AddComponent<ParticleSystem>();
	sparks->gameObject().SetPosition({-1, 1, 0});
	sparks->rate = 120.0f;
	sparks->speed = 0.0f;
	sparks->lifetime = 5.0f;
	sparks->startSize = sparks->endSize = 0.6f;
	sparks->startColor = sparks->endColor = {1, 1, 0, 1};
	auto* line = scene->CreateObject("Guide")->AddComponent<LineRenderer>();
	line->points = {{-2, -1, 0}, {2, -1, 0}};
	line->width = 0.3f;
	line->color = {0, 1, 1, 1};

	const Vec2 spark = camera->WorldToScreenPoint({-1, 1, 0}).XY();
	Draw();
	EXPECT_TRUE(Near(At(spark), Black)) << "no particle before the first frame: " << Show(At(spark));
	for (int frame = 0; frame < 10; ++frame)
		sparks->Simulate(1.0f / 60.0f);
	Draw();
	EXPECT_TRUE(Near(At(spark), Yellow)) << Show(At(spark));

	const Rgb onLine = At(camera->WorldToScreenPoint({1, -1, 0}).XY());
	EXPECT_TRUE(Near(onLine, {0, 255, 255})) << Show(onLine);
	const Rgb offLine = At(camera->WorldToScreenPoint({1, -0.6f, 0}).XY());
	EXPECT_TRUE(Near(offLine, Black)) << Show(offLine);
}

TEST_F(WindowRenderer, ShapesAreLitByOneLightFromAboveOverAnAmbientLight)
{
	Camera* camera = AddRoomCamera(Color::Black());
	camera->gameObject().SetPosition({0, 3, -5});
	camera->gameObject().SetRotation(Quat::LookRotation(Vec3{0, -3, 5}));
	AddMesh("Box", MeshShape::Box, {0, 0, 0}, Vec3::One(), Color::White());
	Draw();
	// The top faces the light more than the front does; neither falls below the ambient light.
	const Rgb top = At(camera->WorldToScreenPoint({0, 0.5f, 0}).XY());
	const Rgb front = At(camera->WorldToScreenPoint({0, 0, -0.5f}).XY());
	EXPECT_TRUE(Near(top, {228, 228, 228}, 6)) << Show(top);
	EXPECT_TRUE(Near(front, {184, 184, 184}, 6)) << Show(front);
}

TEST_F(WindowRenderer, QualityLevelsSetRenderScaleSamplesOutlinesAndParticles)
{
	Camera* camera = AddRoomCamera(Color::Black());
	// A box turned on its corner, outlined, and a cloud of sparks beside it.
	GameObject* desk = scene->CreateObject("Desk");
	auto* outline = desk->AddComponent<Outline>();
	outline->color = {1, 0, 1, 1};
	outline->width = 8.0f;
	outline->highlighted = true;
	MeshRenderer* box = AddMesh("Box", MeshShape::Box, {0, 0, 0}, Vec3::One(), {0, 1, 0}, desk);
	box->gameObject().SetLocalEulerAngles({0, 0, 37});
	auto* sparks = scene->CreateObject("Sparks")->AddComponent<ParticleSystem>();
	sparks->gameObject().SetPosition({-1.5f, 1.5f, 0});
	sparks->rate = 240.0f;
	sparks->lifetime = 5.0f;
	sparks->startSize = sparks->endSize = 0.05f;
	for (int frame = 0; frame < 30; ++frame)
		sparks->Simulate(1.0f / 60.0f);
	const int all = static_cast<int>(sparks->Particles().size());
	ASSERT_GT(all, 40);

	// The box's topmost corner on the screen, whichever way the turn went.
	Vec3 corner = camera->WorldToScreenPoint(box->gameObject().TransformPoint({0.5f, 0.5f, -0.5f}));
	const Vec3 other = camera->WorldToScreenPoint(box->gameObject().TransformPoint({-0.5f, 0.5f, -0.5f}));
	if (other.y > corner.y)
		corner = other;
	std::vector<Pixels> shots;
	for (int level = 0; level < 5; ++level)
	{
		Device::SetQualityLevel(level);
		Draw();
		shots.push_back(pixels);
		const FrameStats stats = Renderer::LastFrame();
		const QualitySettings settings = Renderer::SettingsFor(level);
		SCOPED_TRACE("level " + std::to_string(level));
		EXPECT_EQ(stats.level, level);
		if (settings.renderScale == 1.0f && settings.samples == 0)
			EXPECT_EQ(stats.worldWidth, 0) << "drawn straight on the canvas";
		else
		{
			EXPECT_EQ(stats.worldWidth, static_cast<int>(std::lround(pixels.width * settings.renderScale)));
			EXPECT_EQ(stats.worldHeight, static_cast<int>(std::lround(pixels.height * settings.renderScale)));
		}
		EXPECT_EQ(stats.samples > 0, settings.samples > 0);
		EXPECT_EQ(stats.outlines, settings.outlineWidth > 0.0f ? 1 : 0);
		EXPECT_NEAR(stats.particles, all * settings.particleShare, 1.0);
		// The box is there at every level, in its own colour.
		const Rgb inside = At(camera->WorldToScreenPoint({0, 0, -0.5f}).XY());
		EXPECT_GT(inside.g, 100) << Show(inside);
		EXPECT_LT(inside.r, 40) << Show(inside);
	}
	Device::SetQualityLevel(2);
	// Each level draws a picture of its own: the edges differ from one level to the next.
	for (std::size_t a = 0; a + 1 < shots.size(); ++a)
		EXPECT_NE(shots[a].rgba, shots[a + 1].rgba) << "levels " << a << " and " << a + 1 << " look the same";
	// Where the ring runs, past the box's top corner: magenta at medium, the background at the lowest.
	const Vec2 ring = Canvas::Fit(pixels.width, pixels.height).ToWindow({corner.x, corner.y + 6});
	const auto at = [&](int level) { return ColorOf(shots[static_cast<std::size_t>(level)].At(static_cast<int>(ring.x), static_cast<int>(ring.y))); };
	EXPECT_TRUE(Near(at(2), {255, 0, 255}, 40)) << Show(at(2));
	EXPECT_TRUE(Near(at(0), Black, 20)) << Show(at(0));
}

TEST_F(WindowRenderer, LampsLightTheFacesTurnedToThemAndGlowingShapesIgnoreTheLight)
{
	Camera* camera = AddRoomCamera(Color::Black());
	// A wall of two grey boxes, a lamp in front of the left one; a glowing box on the right.
	AddMesh("Near", MeshShape::Box, {-1.2f, 0, 0}, Vec3::One(), {0.5f, 0.5f, 0.5f});
	AddMesh("Far", MeshShape::Box, {0, 0, 0}, Vec3::One(), {0.5f, 0.5f, 0.5f});
	AddMesh("Glow", MeshShape::Box, {1.2f, 0, 0}, Vec3::One(), {0.5f, 0.5f, 0.5f})->emission = 1.0f;
	auto* ambient = scene->CreateObject("Ambience")->AddComponent<Light>();
	ambient->kind = Light::Kind::Ambient;
	ambient->color = ambient->groundColor = {0.2f, 0.2f, 0.2f, 1};
	GameObject* lamp = scene->CreateObject("Lamp");
	lamp->SetPosition({-1.2f, 0, -1.0f});
	auto* light = lamp->AddComponent<Light>();
	light->color = {1, 0.8f, 0.6f, 1};
	light->range = 2.0f;
	Draw();
	const Rgb lit = At(camera->WorldToScreenPoint({-1.2f, 0, -0.5f}).XY());
	const Rgb dim = At(camera->WorldToScreenPoint({0, 0, -0.5f}).XY());
	const Rgb glow = At(camera->WorldToScreenPoint({1.2f, 0, -0.5f}).XY());
	// The far box gets the ambient light only: a fifth of its grey.
	EXPECT_TRUE(Near(dim, {26, 26, 26}, 6)) << Show(dim);
	EXPECT_GT(lit.r, dim.r + 40) << Show(lit);
	EXPECT_GT(lit.r, lit.b) << "the lamp's warm colour, " << Show(lit);
	EXPECT_TRUE(Near(glow, {128, 128, 128}, 4)) << Show(glow);

	// Without the lamp the left box is as dim as the other.
	lamp->SetActive(false);
	Draw();
	const Rgb unlit = At(camera->WorldToScreenPoint({-1.2f, 0, -0.5f}).XY());
	EXPECT_TRUE(Near(unlit, {26, 26, 26}, 4)) << Show(unlit);
}
