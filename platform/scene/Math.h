#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// Plain value types for positions, directions and colours; the renderer converts them to its own.

struct Vec2
{
	float x = 0.0f;
	float y = 0.0f;

	constexpr Vec2() = default;
	constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

	constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
	constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
	constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
	constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
	constexpr Vec2 operator-() const { return {-x, -y}; }
	Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
	Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
	constexpr bool operator==(const Vec2&) const = default;

	float Length() const { return std::sqrt(x * x + y * y); }
	static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
	static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;

	constexpr Vec3() = default;
	constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
	constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

	constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
	constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
	constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
	constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
	constexpr Vec3 operator-() const { return {-x, -y, -z}; }
	Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
	Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
	constexpr bool operator==(const Vec3&) const = default;

	constexpr Vec2 XY() const { return {x, y}; }
	float Length() const { return std::sqrt(x * x + y * y + z * z); }
	Vec3 Normalized() const
	{
		float length = Length();
		return length > 1e-6f ? *this / length : Vec3{};
	}

	static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
	static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
	static constexpr Vec3 Cross(Vec3 a, Vec3 b)
	{
		return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
	}
	static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
	static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
	static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

// Rotation as a unit quaternion. Euler angles are degrees, applied Z, then X, then Y (roll, pitch, yaw),
// with x right, y up and z forward (left-handed, as the room and card scenes are laid out).
struct Quat
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 1.0f;

	static Quat Identity() { return {}; }
	static Quat AngleAxis(float degrees, Vec3 axis);
	static Quat Euler(Vec3 degrees);
	static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
	// The rotation that looks along forward with the given up direction.
	static Quat LookRotation(Vec3 forward, Vec3 up = {0.0f, 1.0f, 0.0f});
	static Quat Slerp(Quat a, Quat b, float t);

	// Euler angles in degrees, each in [0, 360).
	Vec3 EulerAngles() const;
	Quat Inverse() const { return {-x, -y, -z, w}; }
	Quat operator*(Quat o) const;
	Vec3 operator*(Vec3 v) const;
};

struct Color
{
	float r = 1.0f;
	float g = 1.0f;
	float b = 1.0f;
	float a = 1.0f;

	constexpr Color() = default;
	constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
	constexpr bool operator==(const Color&) const = default;

	static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
	static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
	static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
	static constexpr Color Lerp(Color a, Color b, float t)
	{
		return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
	}
	// "#rrggbb" or "#rrggbbaa"; false (and the colour untouched) when the text is not one.
	static bool FromHex(const char* text, Color& out);
};

// Scalar helpers the components use every frame.
namespace Mathf {
	constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
	constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
	constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
	constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
	inline bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)}); }
	constexpr float Deg2Rad = 3.14159265358979f / 180.0f;
	constexpr float Rad2Deg = 180.0f / 3.14159265358979f;
}

}  // namespace platform
