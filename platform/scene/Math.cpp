/*
 * Builds, combines and reads back rotations held as quaternions, and parses hex colours. Euler
 * angles go through AngleAxis and the quaternion product, and EulerAngles reverses that same order
 * of turns. LookRotation works out three right-angled axes and hands them to FromBasis. The
 * formulas expect unit quaternions, which is why Slerp ends by normalising.
 */
#include "platform/scene/Math.h"

#include <cstring>

namespace platform {

Quat Quat::AngleAxis(float degrees, Vec3 axis)
{
	Vec3 n = axis.Normalized();
	// A quaternion stores half the angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
	float half = degrees * Mathf::Deg2Rad * 0.5f;
	float s = std::sin(half);
	return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees)
{
	Quat qx = AngleAxis(degrees.x, {1.0f, 0.0f, 0.0f});
	Quat qy = AngleAxis(degrees.y, {0.0f, 1.0f, 0.0f});
	Quat qz = AngleAxis(degrees.z, {0.0f, 0.0f, 1.0f});
	// The right factor turns first. EulerAngles depends on this order, so the two must change
	// together.
	return qy * qx * qz;
}

Quat Quat::operator*(Quat o) const
{
	return {
		w * o.x + x * o.w + y * o.z - z * o.y,
		w * o.y - x * o.z + y * o.w + z * o.x,
		w * o.z + x * o.y - y * o.x + z * o.w,
		w * o.w - x * o.x - y * o.y - z * o.z,
	};
}

Vec3 Quat::operator*(Vec3 v) const
{
	Vec3 q{x, y, z};
	// Rotates without building a matrix; valid only at unit length. For 90 degrees about y and v =
	// (0, 0, 1), t is (1.414, 0, 0) and the sum is (1, 0, 0).
	Vec3 t = Vec3::Cross(q, v) * 2.0f;
	return v + t * w + Vec3::Cross(q, t);
}

namespace {
	float WrapDegrees(float degrees)
	{
		// fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
		float wrapped = std::fmod(degrees, 360.0f);
		if (wrapped < 0.0f)
			wrapped += 360.0f;
		// Rounding can leave 360 itself.
		if (wrapped >= 359.9995f)
			wrapped = 0.0f;
		return wrapped;
	}

	Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward)
	{
		float m00 = right.x, m01 = up.x, m02 = forward.x;
		float m10 = right.y, m11 = up.y, m12 = forward.y;
		float m20 = right.z, m21 = up.z, m22 = forward.z;
		float trace = m00 + m11 + m22;
		Quat q;
		// Each branch divides by four times a component that is well away from zero. A half turn
		// about y has trace -1, takes the m11 branch with s = 4, and gives y = 1.
		if (trace > 0.0f)
		{
			float s = std::sqrt(trace + 1.0f) * 2.0f;
			q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
		}
		else if (m00 > m11 && m00 > m22)
		{
			float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
			q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
		}
		else if (m11 > m22)
		{
			float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
			q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
		}
		else
		{
			float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
			q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
		}
		return q;
	}
}

Vec3 Quat::EulerAngles() const
{
	// Entries of the rotation matrix, laid out as in FromBasis; m12 is minus the sine of the
	// pitch.
	float m02 = 2.0f * (x * z + w * y);
	float m10 = 2.0f * (x * y + w * z);
	float m11 = 1.0f - 2.0f * (x * x + z * z);
	float m12 = 2.0f * (y * z - w * x);
	float m20 = 2.0f * (x * z - w * y);
	float m22 = 1.0f - 2.0f * (x * x + y * y);
	float m00 = 1.0f - 2.0f * (y * y + z * z);
	float pitch, yaw, roll;
	if (std::fabs(m12) < 0.99999f)
	{
		pitch = std::asin(-m12);
		yaw = std::atan2(m02, m22);
		roll = std::atan2(m10, m11);
	}
	else
	{
		// Looking straight up or down: roll and yaw turn about the same axis; put it all in yaw.
		pitch = m12 < 0.0f ? 1.5707963f : -1.5707963f;
		yaw = std::atan2(-m20, m00);
		roll = 0.0f;
	}
	return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg), WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up)
{
	Vec3 f = forward.Normalized();
	// Normalized gives length one or zero, so 0.5 tells the two apart despite rounding.
	if (f.Length() < 0.5f)
		return Identity();
	Vec3 r = Vec3::Cross(up, f).Normalized();
	if (r.Length() < 0.5f)
	{
		// Up is parallel to forward: any right-angled up will do.
		Vec3 other = std::fabs(f.y) < 0.9f ? Vec3{0.0f, 1.0f, 0.0f} : Vec3{1.0f, 0.0f, 0.0f};
		r = Vec3::Cross(other, f).Normalized();
	}
	// Recomputed because the given up need not be at a right angle to forward.
	Vec3 u = Vec3::Cross(f, r);
	return FromBasis(r, u, f);
}

Quat Quat::Slerp(Quat a, Quat b, float t)
{
	t = Mathf::Clamp01(t);
	float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
	if (dot < 0.0f)
	{
		// A quaternion and its negative are the same rotation; flipping one takes the shorter way
		// round.
		b = {-b.x, -b.y, -b.z, -b.w};
		dot = -dot;
	}
	Quat q;
	// At tiny angles sin(theta) nears zero and the division below would break down, so blend
	// linearly.
	if (dot > 0.9995f)
		q = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
	else
	{
		float theta = std::acos(dot);
		float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
		float sb = std::sin(t * theta) / std::sin(theta);
		q = {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
	}
	float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
	return {q.x / length, q.y / length, q.z / length, q.w / length};
}

bool Color::FromHex(const char* text, Color& out)
{
	if (!text || text[0] != '#')
		return false;
	std::size_t length = std::strlen(text + 1);
	if (length != 6 && length != 8)
		return false;
	// Starts at one so that six digits leave alpha opaque: "#ff8000" gives (1, 0.502, 0, 1).
	float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	for (std::size_t i = 0; i < length / 2; ++i)
	{
		int value = 0;
		for (int k = 0; k < 2; ++k)
		{
			char c = text[1 + i * 2 + k];
			int digit;
			if (c >= '0' && c <= '9')
				digit = c - '0';
			else if (c >= 'a' && c <= 'f')
				digit = c - 'a' + 10;
			else if (c >= 'A' && c <= 'F')
				digit = c - 'A' + 10;
			else
				return false;
			value = value * 16 + digit;
		}
		channels[i] = static_cast<float>(value) / 255.0f;
	}
	out = {channels[0], channels[1], channels[2], channels[3]};
	return true;
}

}  // namespace platform
