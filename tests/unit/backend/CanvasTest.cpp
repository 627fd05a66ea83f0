#include "platform/input/FingerSlots.h"
#include "platform/render/Canvas.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(BackendCanvas, FitsTheReferenceScreenCentredWithBars)
{
	struct Case
	{
		int windowWidth;
		int windowHeight;
		Canvas expected;
	};
	const Case cases[] = {
		// The portrait window of the desktop build: no bars.
		{450, 800, {0, 0, 450, 800, 0.625f}},
		// Wider than 9:16: bars left and right.
		{600, 800, {75, 0, 450, 800, 0.625f}},
		// Taller: bars above and below.
		{720, 1480, {0, 100, 720, 1280, 1.0f}},
		// Landscape full screen.
		{1920, 1080, {656, 0, 608, 1080, 0.84375f}},
		// A minimised window draws nothing.
		{0, 600, {0, 0, 0, 0, 1.0f}},
	};
	for (const Case& c : cases)
	{
		const Canvas canvas = Canvas::Fit(c.windowWidth, c.windowHeight);
		const std::string label = std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight);
		EXPECT_EQ(canvas.x, c.expected.x) << label;
		EXPECT_EQ(canvas.y, c.expected.y) << label;
		EXPECT_EQ(canvas.width, c.expected.width) << label;
		EXPECT_EQ(canvas.height, c.expected.height) << label;
		EXPECT_FLOAT_EQ(canvas.scale, c.expected.scale) << label;
	}
}

TEST(BackendCanvas, WindowPointsMapToReferencePixelsWithYUp)
{
	const Canvas canvas = Canvas::Fit(600, 800);
	struct Case
	{
		Vec2 window;
		Vec2 reference;
	};
	const Case cases[] = {
		{{75.0f, 800.0f}, {0.0f, 0.0f}},       // bottom left corner of the canvas
		{{525.0f, 0.0f}, {720.0f, 1280.0f}},   // top right
		{{300.0f, 400.0f}, {360.0f, 640.0f}},  // centre
		{{0.0f, 400.0f}, {-120.0f, 640.0f}},   // on the left bar: outside the screen
	};
	for (const Case& c : cases)
	{
		const Vec2 reference = canvas.ToReference(c.window);
		EXPECT_NEAR(reference.x, c.reference.x, 1e-3f) << c.window.x << "," << c.window.y;
		EXPECT_NEAR(reference.y, c.reference.y, 1e-3f) << c.window.x << "," << c.window.y;
		const Vec2 back = canvas.ToWindow(reference);
		EXPECT_NEAR(back.x, c.window.x, 1e-3f);
		EXPECT_NEAR(back.y, c.window.y, 1e-3f);
	}
}

TEST(BackendFingers, FirstFingerIsZeroAndIdsAreReusedOnceFree)
{
	FingerSlots slots;
	EXPECT_EQ(slots.Press(9001), 0);
	EXPECT_EQ(slots.Press(42), 1);
	// A repeated down of the same finger keeps its id.
	EXPECT_EQ(slots.Press(9001), 0);
	EXPECT_EQ(slots.Find(42), 1);
	EXPECT_EQ(slots.Release(9001), 0);
	EXPECT_EQ(slots.Find(9001), -1);
	// The next finger takes the free id 0 and so drives the pointer.
	EXPECT_EQ(slots.Press(7), 0);
	EXPECT_EQ(slots.Press(8), 2);
	// Lifting a finger never pressed (a lost event) changes nothing.
	EXPECT_EQ(slots.Release(12345), -1);
	EXPECT_EQ(slots.Find(42), 1);
}
