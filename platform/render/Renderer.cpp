/*
 * Draws scenes with OpenGL 3.3 from a single State that Init builds and Shutdown releases. A frame
 * is NewFrame, which fits the canvas and clears the window, then Render, which returns at once
 * while the canvas has no width. Render draws each camera's world, on the canvas or in a separate
 * target copied onto it, and lays the UI on top. Pictures are decoded on worker threads or on
 * demand, but their textures are made on the thread that draws. ReadAhead makes no OpenGL calls
 * and shares a store with Render under a mutex, so it can run before Init.
 */
#include "platform/render/Renderer.h"

#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/render/Billboards.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextCache.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Outline.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <utility>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {
	// World pictures: this many of their pixels make one world unit.
	constexpr float PixelsPerUnit = 100.0f;
	// SVG pictures are rasterised with at least this many pixels on their longer side.
	constexpr int SvgMinPixels = 512;
	// The canvas before any camera draws, and the bars around it.
	constexpr Color EmptyCanvas{0.08f, 0.08f, 0.1f, 1.0f};
	constexpr Color Bars = Color::Black();
	// Outlines wider than this many window pixels are drawn this wide.
	constexpr float MaxOutlinePixels = 24.0f;

	// Shared by the UI, the world's pictures and the outline pass. They differ in uTransform: the
	// reference screen's projection, a camera's matrix times the model, and the identity.
	const char* QuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uTransform;
out vec2 vUv;
void main()
{
	vUv = aUv;
	gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";
	// With the white texture bound this gives the plain tint, so coloured rectangles need no
	// program of their own.
	const char* QuadFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 outColor;
void main()
{
	outColor = texture(uTexture, vUv) * uTint;
}
)";
	// vNormal still carries the object's scale, so the fragment shader normalises it. A floor 8
	// units wide with a uTextureSize of 2 gets u from -2 to 2, which is four repeats. Such
	// coordinates leave 0..1 and repeat only if the texture wraps, which StorePicture sets for
	// names under textures/.
	const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uTransform;
uniform mat4 uModel;
uniform vec3 uScale;
uniform float uTextureSize;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main()
{
	vNormal = mat3(uModel) * aNormal;
	vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
	if (uTextureSize > 0.0)
	{
		// The picture repeats over the surface in metres, laid on each face by the way it faces.
		vec3 p = aPosition * uScale;
		vec3 n = abs(aNormal);
		vec2 uv = n.y > 0.5 ? p.xz : (n.x > 0.5 ? vec2(p.z, -p.y) : vec2(p.x, -p.y));
		vUv = uv / uTextureSize;
	}
	else
		vUv = aUv;
	gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";
	// A face turned up gets uSky, one turned down uGround, and an upright one half of each. A lamp
	// fades with the square of the distance left: at 3 of a range of 6 the factor is 0.5 * 0.5 =
	// 0.25. The three arrays hold 4 entries and must keep the size of MaxPointLights. An emission
	// of 1 replaces the light by full white.
	const char* MeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uEmission;
uniform int uLightCount;
uniform int uPointCount;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uEye;
uniform vec3 uPointPosition[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
out vec4 outColor;
// Without lights of the world: one light from above, a little to the right and behind the viewer, and
// the ambient light that keeps the faces turned away from it seen. Both sides of a face are lit alike.
const vec3 LightDirection = vec3(0.35, 0.9, -0.55);
const float Ambient = 0.45;
void main()
{
	vec4 base = texture(uTexture, vUv) * uColor;
	vec3 n = normalize(vNormal);
	vec3 light;
	if (uLightCount == 0)
		light = vec3(Ambient + (1.0 - Ambient) * abs(dot(n, normalize(LightDirection))));
	else
	{
		// The side of the face the viewer sees is the one lit.
		if (dot(n, uEye - vWorld) < 0.0)
			n = -n;
		light = mix(uGround, uSky, n.y * 0.5 + 0.5);
		// Only the lamps there are: the count is the same for every pixel of a draw, so the pixels that
		// are shaded together stop together.
		for (int i = 0; i < uPointCount; ++i)
		{
			vec3 toLight = uPointPosition[i] - vWorld;
			float distance = length(toLight);
			float fade = clamp(1.0 - distance / max(uPointRange[i], 1e-4), 0.0, 1.0);
			light += uPointColor[i] * fade * fade * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
		}
	}
	outColor = vec4(base.rgb * mix(light, vec3(1.0), uEmission), base.a);
}
)";
	// Particles and lines: coloured triangles in world space.
	const char* BatchVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main()
{
	vUv = aUv;
	vColor = aColor;
	gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";
	// The colour comes with each vertex, not from a uniform, so one draw call can hold particles
	// of many colours and sizes.
	const char* BatchFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main()
{
	outColor = texture(uTexture, vUv) * vColor;
}
)";
	// The ring of an outline: the pixels outside the outlined shapes' mask that lie within the radius
	// of it. Drawn over the whole canvas, cut down by the scissor to the shapes' neighbourhood.
	const char* OutlineFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform vec2 uTexel;
uniform float uRadius;
out vec4 outColor;
void main()
{
	if (texture(uTexture, vUv).a > 0.5)
		discard;
	int reach = int(ceil(uRadius));
	float limit = uRadius * uRadius + 0.5;
	for (int y = -reach; y <= reach; ++y)
		for (int x = -reach; x <= reach; ++x)
		{
			if (float(x * x + y * y) > limit)
				continue;
			if (texture(uTexture, vUv + vec2(x, y) * uTexel).a > 0.5)
			{
				outColor = uTint;
				return;
			}
		}
	discard;
}
)";

	struct Texture
	{
		// Zero marks a picture that could not be loaded. Its entry stays in State::pictures, so
		// the file is not tried again and the failure is not logged each frame.
		GLuint id = 0;
		int width = 0;
		int height = 0;
		// No pixel of it lets what lies behind show through.
		bool opaque = true;
	};

	struct Mesh
	{
		GLuint vao = 0;
		GLuint vbo = 0;
		// Vertices, not triangles or floats, as glDrawArrays wants them.
		GLsizei count = 0;
	};

	struct Program
	{
		GLuint id = 0;
		// OpenGL ignores a uniform set at location -1, so a program that lacks one of these can
		// keep the default.
		GLint transform = -1;
		GLint model = -1;
		GLint tint = -1;
	};

	// Where the outlined shapes lie, drawn off screen at the canvas's size.
	struct Mask
	{
		GLuint framebuffer = 0;
		GLuint texture = 0;
		// Both are 0 after a failed attempt, so PrepareMask tries again when the next outline is
		// drawn.
		int width = 0;
		int height = 0;
	};

	// Where the world is drawn: the window's canvas, or a framebuffer of its own (a render scale other
	// than 1, multisampling), copied onto the canvas before the UI is drawn.
	struct WorldTarget
	{
		GLuint framebuffer = 0;
		GLuint color = 0;
		// Stays 0 for the resolved target, which takes part in colour copies alone.
		GLuint depth = 0;
		int width = 0;
		int height = 0;
		int samples = 0;
	};

	// The mesh program's uniforms beyond the common ones.
	struct MeshUniforms
	{
		GLint scale = -1;
		GLint textureSize = -1;
		GLint emission = -1;
		GLint lightCount = -1;
		GLint pointCount = -1;
		GLint sky = -1;
		GLint ground = -1;
		GLint eye = -1;
		GLint pointPosition = -1;
		GLint pointColor = -1;
		GLint pointRange = -1;
	};

	// The world's lights one camera sees, ready for the mesh program.
	constexpr int MaxPointLights = 4;
	struct Lights
	{
		// Counts each light the camera sees, including a lamp without range or one beyond the
		// nearest four. As soon as it is above 0 the shader drops its built-in light.
		int count = 0;
		// How many entries of the three arrays are filled, from the front. The shader loops up to
		// this number.
		int points = 0;
		glm::vec3 sky{0.0f};
		glm::vec3 ground{0.0f};
		std::array<glm::vec3, MaxPointLights> position{};
		std::array<glm::vec3, MaxPointLights> color{};
		std::array<float, MaxPointLights> range{};
	};

	// Owns the OpenGL objects of the renderer, so it has to be released while the context that
	// made them is still current.
	struct State
	{
		std::filesystem::path contentDir;
		Program quad;
		Program mesh;
		MeshUniforms meshUniforms;
		Program batch;
		Program outline;
		GLint outlineTexel = -1;
		GLint outlineRadius = -1;
		GLuint quadVao = 0;
		GLuint quadVbo = 0;
		GLuint batchVao = 0;
		GLuint batchVbo = 0;
		// Filled by Billboards and emptied by DrawBatch. Clearing a vector keeps its memory, so
		// later batches seldom allocate.
		std::vector<ColorVertex> batchVertices;
		Mask mask;
		// Indexed by the value of MeshShape, so a new shape needs a longer array and a mesh made
		// in Init.
		std::array<Mesh, 4> meshes{};
		Texture white;
		// What particles without a picture look like: a round dot with a soft edge.
		Texture dot;
		// Picture hands out references to these entries. They survive later insertions, because an
		// unordered_map does not move its elements when it grows.
		std::unordered_map<std::string, Texture> pictures;
		TextCache text;
		int drawableWidth = 0;
		int drawableHeight = 0;
		Canvas canvas;
		// This frame's settings of the quality level, and where its world goes.
		QualitySettings quality;
		WorldTarget world;
		// The world with its samples merged, used when multisampling is on.
		WorldTarget resolved;
		int maxSamples = 0;
		// The framebuffer and the viewport the world is drawn in now (the canvas's, or the target's).
		GLuint view = 0;
		// The view's origin is at the bottom left, as glViewport and glScissor count, unlike the
		// canvas, whose y counts from the top.
		int viewX = 0;
		int viewY = 0;
		int viewWidth = 0;
		int viewHeight = 0;
		Lights lights;
		FrameStats stats;
	};

	// Null before Init succeeds and again after Shutdown. The public functions test it before they
	// draw.
	std::unique_ptr<State>& Current()
	{
		static std::unique_ptr<State> state;
		return state;
	}

	// Returns 0 and fills error on failure. Otherwise the caller has to delete the shader.
	GLuint Compile(GLenum kind, const char* source, std::string& error)
	{
		GLuint shader = glCreateShader(kind);
		glShaderSource(shader, 1, &source, nullptr);
		glCompileShader(shader);
		GLint ok = GL_FALSE;
		glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
		if (!ok)
		{
			char log[1024] = {};
			glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
			error = std::string("shader does not compile: ") + log;
			glDeleteShader(shader);
			return 0;
		}
		return shader;
	}

	// The name of the colour uniform is a parameter because the mesh shader calls it uColor and
	// the others uTint.
	bool Link(Program& program, const char* vertex, const char* fragment, const char* tint, std::string& error)
	{
		GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
		// The fragment shader is not compiled once the vertex shader has failed, so the first
		// error message is the one kept.
		GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
		if (!fs)
		{
			if (vs)
				glDeleteShader(vs);
			return false;
		}
		program.id = glCreateProgram();
		glAttachShader(program.id, vs);
		glAttachShader(program.id, fs);
		glLinkProgram(program.id);
		// Deleting an attached shader just marks it. The program keeps it alive and takes it along
		// when it is deleted itself.
		glDeleteShader(vs);
		glDeleteShader(fs);
		GLint ok = GL_FALSE;
		glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
		// The program's id is left in place on failure, and Init's call to Release deletes it.
		if (!ok)
		{
			char log[1024] = {};
			glGetProgramInfoLog(program.id, sizeof(log), nullptr, log);
			error = std::string("shaders do not link: ") + log;
			return false;
		}
		program.transform = glGetUniformLocation(program.id, "uTransform");
		program.model = glGetUniformLocation(program.id, "uModel");
		program.tint = glGetUniformLocation(program.id, tint);
		return true;
	}

	// Position, normal and picture coordinates, eight floats a vertex, as triangles.
	constexpr int VertexFloats = 8;
	using Vertices = std::vector<float>;

	void Vertex(Vertices& out, glm::vec3 p, glm::vec3 normal, glm::vec2 uv)
	{
		out.insert(out.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, uv.x, uv.y});
	}

	// A face from its bottom left, bottom right, top right and top left corners as seen from outside,
	// showing the whole picture upright.
	void Face(Vertices& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal)
	{
		const glm::vec3 corners[4] = {a, b, c, d};
		const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
		// Two triangles that share the diagonal from a to c.
		for (int i : {0, 1, 2, 0, 2, 3})
			Vertex(out, corners[i], normal, uv[i]);
	}

	// Left and right swap from face to face because each is seen from its own outside. Looking
	// along +z the front's left is -x, while from behind the left is +x. Swapping them would
	// mirror the pictures.
	Vertices BoxVertices()
	{
		Vertices v;
		const float h = 0.5f;
		Face(v, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1});
		Face(v, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});
		Face(v, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-1, 0, 0});
		Face(v, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0});
		Face(v, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, 1, 0});
		Face(v, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});
		return v;
	}

	Vertices PlaneVertices()
	{
		Vertices v;
		Face(v, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0});
		return v;
	}

	Vertices QuadVertices()
	{
		Vertices v;
		Face(v, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
		return v;
	}

	// Each of the 24 sides adds two triangles for the wall and one for each end, 12 vertices in
	// all, so the mesh has 288.
	Vertices CylinderVertices()
	{
		Vertices v;
		constexpr int Sides = 24;
		for (int i = 0; i < Sides; ++i)
		{
			const float a0 = 2.0f * 3.14159265f * static_cast<float>(i) / Sides;
			const float a1 = 2.0f * 3.14159265f * static_cast<float>(i + 1) / Sides;
			const glm::vec3 p0{0.5f * std::cos(a0), 0, 0.5f * std::sin(a0)};
			const glm::vec3 p1{0.5f * std::cos(a1), 0, 0.5f * std::sin(a1)};
			const glm::vec3 up{0, 0.5f, 0};
			// The direction halfway between the two edges, used for the whole side, so every side
			// is shaded flat.
			const glm::vec3 normal = glm::normalize(glm::vec3{p0.x + p1.x, 0, p0.z + p1.z});
			// The side wraps the picture once around; the ends show it as a disc.
			const float u0 = static_cast<float>(i) / Sides;
			const float u1 = static_cast<float>(i + 1) / Sides;
			Vertex(v, p0 - up, normal, {u0, 1});
			Vertex(v, p1 - up, normal, {u1, 1});
			Vertex(v, p1 + up, normal, {u1, 0});
			Vertex(v, p0 - up, normal, {u0, 1});
			Vertex(v, p1 + up, normal, {u1, 0});
			Vertex(v, p0 + up, normal, {u0, 0});
			// The top end takes its picture from above, with +z at the top of the picture, as on a
			// plane. The end below flips z so that it reads the right way round from underneath.
			for (glm::vec3 p : {up, p1 + up, p0 + up})
				Vertex(v, p, {0, 1, 0}, {0.5f + p.x, 0.5f - p.z});
			for (glm::vec3 p : {-up, p0 - up, p1 - up})
				Vertex(v, p, {0, -1, 0}, {0.5f + p.x, 0.5f + p.z});
		}
		return v;
	}

	// The attribute slots 0, 1 and 2 must match the locations in MeshVertex. The vertex array
	// remembers the layout and the buffer, so drawing needs just the bind.
	Mesh MakeMesh(const Vertices& vertices)
	{
		Mesh mesh;
		glGenVertexArrays(1, &mesh.vao);
		glGenBuffers(1, &mesh.vbo);
		glBindVertexArray(mesh.vao);
		glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
		glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
		const GLsizei stride = VertexFloats * sizeof(float);
		glEnableVertexAttribArray(0);
		glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
		glEnableVertexAttribArray(1);
		glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
		glEnableVertexAttribArray(2);
		glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
		// A box has 36 vertices of 8 floats, so 288 floats give a count of 36.
		mesh.count = static_cast<GLsizei>(vertices.size() / VertexFloats);
		return mesh;
	}

	void SetTint(const Program& program, Color color)
	{
		glUniform4f(program.tint, color.r, color.g, color.b, color.a);
	}

	// Content names are folders and a file name below art/; anything that would climb out is refused.
	bool SafePictureName(const std::string& name)
	{
		// A name starting with a slash would be an absolute path, and joining that to the content
		// folder would drop the folder.
		if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
			return false;
		// Whole parts are compared, so "rooms/../door" is refused while a name with dots inside a
		// part, such as "door..old", passes.
		for (const auto& part : std::filesystem::path(name))
			if (part == ".." || part == ".")
				return false;
		return true;
	}

	// An SVG is loaded once to learn its own size and again if that is too small, since enlarging
	// the pixels would blur it. One of 64 x 32 has grow = 8 and comes out at 512 x 256. The caller
	// frees the surface, which is null when the file cannot be read.
	SDL_Surface* LoadPicture(const std::filesystem::path& file)
	{
		if (file.extension() != ".svg")
			return IMG_Load(file.string().c_str());
		SDL_Surface* natural = IMG_Load(file.string().c_str());
		if (!natural)
			return nullptr;
		const int longer = std::max(natural->w, natural->h);
		// The test for 0 also guards the division below.
		if (longer >= SvgMinPixels || longer <= 0)
			return natural;
		const float grow = static_cast<float>(SvgMinPixels) / static_cast<float>(longer);
		const int width = static_cast<int>(std::lround(natural->w * grow));
		const int height = static_cast<int>(std::lround(natural->h * grow));
		SDL_FreeSurface(natural);
		SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
		if (!source)
			return nullptr;
		SDL_Surface* sized = IMG_LoadSizedSVG_RW(source, width, height);
		// The sized SVG loader does not close its source, so that is done here whether it worked
		// or not.
		SDL_RWclose(source);
		return sized;
	}

	// The file of a picture's content name: art/<name>.svg or .png; empty when there is none.
	std::filesystem::path PictureFile(const std::filesystem::path& contentDir, const std::string& name)
	{
		if (!SafePictureName(name))
			return {};
		for (const char* extension : {".svg", ".png"})
		{
			std::filesystem::path file = contentDir / "art" / (name + extension);
			// The overload with an error code does not throw, so a folder that cannot be read
			// counts as having no file. The SVG is tried first and wins when both exist.
			std::error_code ignored;
			if (std::filesystem::is_regular_file(file, ignored))
				return file;
		}
		return {};
	}

	std::filesystem::path PictureFile(const State& state, const std::string& name)
	{
		return PictureFile(state.contentDir, name);
	}

	// A picture read from its file on a thread of its own: its pixels, or why there are none.
	struct Read
	{
		SDL_Surface* surface = nullptr;
		std::string error;
	};

	std::future<Read> StartReading(const std::filesystem::path& file)
	{
		// Whoever takes the result owns the surface. The error text is fetched inside the thread,
		// because SDL keeps its last error per thread and the drawing thread would see another
		// one. The path is captured by copy, as the caller's may be gone by then.
		return std::async(std::launch::async, [file] {
			Read read;
			read.surface = LoadPicture(file);
			if (!read.surface)
				read.error = IMG_GetError();
			return read;
		});
	}

	// The pictures read ahead of the frames that draw them, by content name, with the file each was
	// read from.
	struct ReadAheadStore
	{
		struct Entry
		{
			std::filesystem::path file;
			std::future<Read> read;
		};
		// Guards entries, which ReadAhead fills and the drawing thread empties.
		std::mutex mutex;
		std::unordered_map<std::string, Entry> entries;

		// The read of that picture from that file, once; none when it was not read ahead.
		std::optional<std::future<Read>> Take(const std::string& name, const std::filesystem::path& file)
		{
			// Waiting for the picture is left to the caller, after the lock is gone, so a slow
			// read does not block other users of the store.
			std::lock_guard<std::mutex> lock(mutex);
			auto found = entries.find(name);
			// The same name read from another content folder is not a match, and its entry stays
			// where it is.
			if (found == entries.end() || found->second.file != file)
				return std::nullopt;
			std::future<Read> read = std::move(found->second.read);
			entries.erase(found);
			return read;
		}

		void Drop()
		{
			// The entries are swapped out under the lock and waited for outside it. Each get
			// blocks until that read has ended, and its surface has no other owner by then, so it
			// is freed here.
			std::unordered_map<std::string, Entry> dropped;
			{
				std::lock_guard<std::mutex> lock(mutex);
				dropped.swap(entries);
			}
			for (auto& [name, entry] : dropped)
				if (SDL_Surface* surface = entry.read.get().surface)
					SDL_FreeSurface(surface);
		}
	};

	// Kept apart from State so that pictures can be read while there is no renderer yet.
	ReadAheadStore& ReadAheads()
	{
		static ReadAheadStore store;
		return store;
	}

	// Makes the texture of a picture read from its file (null: it could not be read) and keeps it.
	const Texture& StorePicture(State& state, const std::string& name, const std::filesystem::path& file,
		SDL_Surface* surface, const std::string& error)
	{
		// Takes over the surface and frees it. A failed picture is stored too, with id 0. The name
		// must not be in state.pictures yet, because emplace keeps an existing entry and the new
		// texture would then have no owner.
		Texture texture;
		if (!file.empty() && !surface)
			Log::Line("Cannot read the picture " + file.string() + ": " + error);
		if (surface)
		{
			texture.id = UploadTexture(surface, texture.width, texture.height);
			// Judged by the pixel format, not by the pixels: a format with an alpha channel counts
			// as see-through even if the picture is solid. DrawWorld then draws it in the blended
			// pass.
			texture.opaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
			SDL_FreeSurface(surface);
			// Surface textures repeat over their faces and are seen from far off at a slant.
			if (texture.id && name.rfind("textures/", 0) == 0)
			{
				// These calls act on the texture that UploadTexture left bound. The mipmap filter
				// needs the smaller levels made below, as a texture without them would be
				// incomplete.
				glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
				glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
				glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
				glGenerateMipmap(GL_TEXTURE_2D);
			}
		}
		if (!texture.id)
			Log::Line("Missing picture: " + name);
		return state.pictures.emplace(name, texture).first->second;
	}

	// The picture's texture, loaded the first time; the white texture (a plain rectangle) when the
	// picture is missing, which is logged once.
	const Texture& Picture(State& state, const std::string& name)
	{
		if (name.empty())
			return state.white;
		auto found = state.pictures.find(name);
		// An id of 0 means an earlier attempt failed, and the white texture stands in.
		if (found != state.pictures.end())
			return found->second.id ? found->second : state.white;
		const std::filesystem::path file = PictureFile(state, name);
		Read read;
		// If ReadAhead already started this file, get waits for that read to finish. Otherwise the
		// picture is decoded here and holds up the frame.
		if (std::optional<std::future<Read>> ahead = file.empty() ? std::nullopt : ReadAheads().Take(name, file))
			read = ahead->get();
		else if (!file.empty())
		{
			read.surface = LoadPicture(file);
			if (!read.surface)
				read.error = IMG_GetError();
		}
		const Texture& stored = StorePicture(state, name, file, read.surface, read.error);
		return stored.id ? stored : state.white;
	}

	// The pictures a frame is about to draw that are not loaded yet, read from their files all at once
	// on threads of their own (an SVG takes tens of milliseconds to draw into pixels, and a new scene
	// brings dozens), then made textures here, where the drawing context is.
	void Prefetch(State& state, const std::vector<std::string>& names)
	{
		struct Pending
		{
			std::string name;
			std::filesystem::path file;
			std::future<Read> read;
		};
		std::vector<Pending> pending;
		for (const std::string& name : names)
		{
			// Skips names without a picture, those already stored, failed ones included, and
			// repeats within this list. Repeats would otherwise be decoded twice.
			if (name.empty() || state.pictures.count(name) > 0
				|| std::any_of(pending.begin(), pending.end(), [&](const Pending& each) { return each.name == name; }))
				continue;
			pending.push_back({name, PictureFile(state, name), {}});
		}
		// A single picture gains nothing from a thread while this one waits for it. Picture loads
		// it when it is drawn.
		if (pending.size() < 2)
			return;
		// All reads are started before the loop below waits for the first, so the total wait is
		// close to that of the slowest picture.
		for (Pending& each : pending)
			if (!each.file.empty())
			{
				std::optional<std::future<Read>> ahead = ReadAheads().Take(each.name, each.file);
				each.read = ahead ? std::move(*ahead) : StartReading(each.file);
			}
		for (Pending& each : pending)
		{
			Read read;
			// A name without a file has no future to wait for. StorePicture still records it as
			// missing.
			if (each.read.valid())
				read = each.read.get();
			StorePicture(state, each.name, each.file, read.surface, read.error);
		}
	}

	// Expects the program, its transform, tint and texture to be set by the caller. The corners
	// must go around the rectangle, because a fan of four makes the triangles 0-1-2 and 0-2-3. The
	// 16 floats fill exactly the storage Init gave the buffer.
	void DrawQuad(State& state, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv)
	{
		float vertices[16];
		for (std::size_t i = 0; i < 4; ++i)
		{
			vertices[i * 4 + 0] = corners[i].x;
			vertices[i * 4 + 1] = corners[i].y;
			vertices[i * 4 + 2] = uv[i].x;
			vertices[i * 4 + 3] = uv[i].y;
		}
		glBindVertexArray(state.quadVao);
		glBindBuffer(GL_ARRAY_BUFFER, state.quadVbo);
		glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices);
		glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
	}

	// The glm constructor takes w first.
	glm::quat ToGlm(Quat q)
	{
		return glm::quat(q.w, q.x, q.y, q.z);
	}

	// Read from right to left: scale in the object's own axes, then turn, then move. Another order
	// would skew turned objects or scale their positions.
	glm::mat4 ModelMatrix(const GameObject& object)
	{
		const Vec3 position = object.Position();
		const Vec3 scale = object.LossyScale();
		return glm::translate(glm::mat4(1.0f), {position.x, position.y, position.z})
			* glm::mat4_cast(ToGlm(object.Rotation())) * glm::scale(glm::mat4(1.0f), {scale.x, scale.y, scale.z});
	}

	// World to clip space for a camera; the world is left-handed (z forward), as the camera's own
	// screen conversions are.
	glm::mat4 CameraMatrix(const Camera& camera)
	{
		// The view undoes the camera's placement: it moves the world by the negative position,
		// then turns it by the conjugate, which is the inverse of a unit quaternion. The camera's
		// scale plays no part.
		const GameObject& object = camera.gameObject();
		const Vec3 position = object.Position();
		const glm::mat4 view = glm::mat4_cast(glm::conjugate(ToGlm(object.Rotation())))
			* glm::translate(glm::mat4(1.0f), {-position.x, -position.y, -position.z});
		// The reference screen's shape and not the window's, because the canvas is fitted to that
		// shape.
		const float aspect = Camera::ReferenceWidth / Camera::ReferenceHeight;
		// A perspective needs a near plane above 0 and a far plane beyond it, or the matrix would
		// divide by zero.
		const float nearPlane = std::max(camera.nearClipPlane, 1e-3f);
		const float farPlane = std::max(camera.farClipPlane, nearPlane + 1e-3f);
		glm::mat4 projection;
		if (camera.orthographic)
		{
			// Half the visible height. With an aspect of 0.5625 a size of 5 shows 10 units in
			// height and 5.625 in width.
			const float h = camera.orthographicSize;
			projection = glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
		}
		else
			projection = glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect,
				nearPlane, farPlane);
		return projection * view;
	}

	// A world picture's rectangle around its object, from the picture's size in pixels.
	std::array<Vec2, 4> SpriteCorners(const Texture& texture)
	{
		// Half the width in world units: a picture 512 pixels wide spans 5.12 units, so w = 2.56.
		// The texture's size counts, so an SVG enlarged by LoadPicture is measured at its enlarged
		// size.
		const float w = static_cast<float>(texture.width) / PixelsPerUnit * 0.5f;
		const float h = static_cast<float>(texture.height) / PixelsPerUnit * 0.5f;
		return {Vec2{-w, -h}, Vec2{w, -h}, Vec2{w, h}, Vec2{-w, h}};
	}

	std::array<Vec2, 4> SpriteUv(bool flipX)
	{
		// Flipping exchanges the left and right ends of u and leaves the corners where they are.
		const float u0 = flipX ? 1.0f : 0.0f;
		return {Vec2{u0, 1.0f}, Vec2{1.0f - u0, 1.0f}, Vec2{1.0f - u0, 0.0f}, Vec2{u0, 0.0f}};
	}

	// Serves the solid pass, the see-through pass and the outline mask, so depth, blending and the
	// framebuffer are the caller's business. The light uniforms are those UseLights last set, as a
	// program keeps its uniforms between draws.
	void DrawMesh(State& state, const MeshRenderer& renderer, const glm::mat4& viewProjection, const glm::mat4& model,
		Color color, GLuint texture)
	{
		glUseProgram(state.mesh.id);
		glUniformMatrix4fv(state.mesh.transform, 1, GL_FALSE, glm::value_ptr(viewProjection * model));
		glUniformMatrix4fv(state.mesh.model, 1, GL_FALSE, glm::value_ptr(model));
		const Vec3 scale = renderer.gameObject().LossyScale();
		glUniform3f(state.meshUniforms.scale, scale.x, scale.y, scale.z);
		// Without a picture the white texture is bound and repeating it would be pointless, so 0
		// selects the plain coordinates.
		glUniform1f(state.meshUniforms.textureSize, renderer.sprite.empty() ? 0.0f : renderer.textureSize);
		glUniform1f(state.meshUniforms.emission, renderer.emission);
		SetTint(state.mesh, color);
		glBindTexture(GL_TEXTURE_2D, texture);
		const Mesh& mesh = state.meshes[static_cast<std::size_t>(renderer.shape)];
		glBindVertexArray(mesh.vao);
		glDrawArrays(GL_TRIANGLES, 0, mesh.count);
	}

	// Also draws into the outline mask. There the picture's own alpha is written, so an outline
	// follows the drawn figure instead of its rectangle.
	void DrawSprite(State& state, const SpriteRenderer& sprite, const glm::mat4& transform, Color color)
	{
		const Texture& texture = Picture(state, sprite.sprite);
		glUseProgram(state.quad.id);
		glUniformMatrix4fv(state.quad.transform, 1, GL_FALSE, glm::value_ptr(transform));
		SetTint(state.quad, color);
		glBindTexture(GL_TEXTURE_2D, texture.id);
		DrawQuad(state, SpriteCorners(texture), SpriteUv(sprite.flipX));
	}

	// Draws what has been gathered in batchVertices as triangles and empties the list. The
	// positions are in world space already, so there is no model matrix.
	void DrawBatch(State& state, const glm::mat4& viewProjection, GLuint texture)
	{
		if (state.batchVertices.empty())
			return;
		static_assert(sizeof(ColorVertex) == 9 * sizeof(float), "the vertex layout below reads nine floats");
		glUseProgram(state.batch.id);
		glUniformMatrix4fv(state.batch.transform, 1, GL_FALSE, glm::value_ptr(viewProjection));
		glBindTexture(GL_TEXTURE_2D, texture);
		glBindVertexArray(state.batchVao);
		glBindBuffer(GL_ARRAY_BUFFER, state.batchVbo);
		// Gives the buffer fresh storage for each batch, so the driver need not wait for an
		// earlier draw that still reads the old contents.
		glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(state.batchVertices.size() * sizeof(ColorVertex)),
			state.batchVertices.data(), GL_STREAM_DRAW);
		glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(state.batchVertices.size()));
		// DrawWorld counts particles by the length of this list, which holds only if each batch
		// starts empty.
		state.batchVertices.clear();
	}

	// Makes the mask as large as the current view and keeps it until that size changes. It leaves
	// framebuffer 0 bound when it builds one, so DrawOutline binds its own afterwards.
	bool PrepareMask(State& state)
	{
		Mask& mask = state.mask;
		const int width = state.viewWidth;
		const int height = state.viewHeight;
		if (mask.framebuffer && mask.width == width && mask.height == height)
			return true;
		if (!mask.framebuffer)
		{
			glGenFramebuffers(1, &mask.framebuffer);
			glGenTextures(1, &mask.texture);
		}
		glBindTexture(GL_TEXTURE_2D, mask.texture);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
		// The outline shader asks of single pixels whether they are covered, and smoothing would
		// mix neighbours into the answer.
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		glBindFramebuffer(GL_FRAMEBUFFER, mask.framebuffer);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mask.texture, 0);
		const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		mask.width = complete ? width : 0;
		mask.height = complete ? height : 0;
		if (!complete)
			Log::Line("Outlines are off: the mask framebuffer cannot be made");
		return complete;
	}

	// The canvas pixels (left, bottom, right, top) a set of shapes can cover, widened by the outline;
	// the whole canvas when a shape reaches behind the camera.
	std::array<int, 4> Reach(State& state, const std::vector<const WorldItem*>& items, const glm::mat4& viewProjection,
		float radius)
	{
		const int width = state.viewWidth;
		const int height = state.viewHeight;
		// Starting inside out lets the first point set all four sides.
		float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
		auto add = [&](const glm::mat4& transform, glm::vec3 local) {
			const glm::vec4 clip = transform * glm::vec4(local, 1.0f);
			// A point level with the camera or behind it has no usable place on the screen, as
			// dividing by w would flip it or blow it up.
			if (clip.w <= 1e-4f)
				return false;
			// Clip coordinates run from -1 to 1 across the view, so 0 lands at 360 in a view 720
			// wide.
			const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
			const float y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height);
			left = std::min(left, x);
			right = std::max(right, x);
			bottom = std::min(bottom, y);
			top = std::max(top, y);
			return true;
		};
		for (const WorldItem* item : items)
		{
			const glm::mat4 transform = viewProjection * ModelMatrix(*item->object);
			bool inFront = true;
			if (item->mesh)
				// Every shape fits in the unit cube around its object.
				for (int corner = 0; corner < 8; ++corner)
					inFront &= add(transform, {corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f});
			else
				for (Vec2 p : SpriteCorners(Picture(state, item->sprite->sprite)))
					inFront &= add(transform, {p.x, p.y, 0.0f});
			if (!inFront)
				return {0, 0, width, height};
		}
		// Two pixels more than the radius leave room for rounding.
		const float grow = radius + 2.0f;
		// Shapes wholly outside the view give a right side at or below the left, or a top at or
		// below the bottom, and DrawOutline then skips them.
		return {std::max(0, static_cast<int>(std::floor(left - grow))), std::max(0, static_cast<int>(std::floor(bottom - grow))),
			std::min(width, static_cast<int>(std::ceil(right + grow))), std::min(height, static_cast<int>(std::ceil(top + grow)))};
	}

	// The outlined shapes go into the mask, seen through everything else; the ring around the mask is
	// then laid over the world in the outline's colour.
	void DrawOutline(State& state, const Outline& outline, const std::vector<const WorldItem*>& items,
		const glm::mat4& viewProjection)
	{
		// Outline widths are in reference pixels, so they grow with the view: in a view 1080 wide,
		// pixels = 1.5 and a width of 4 gives a radius of 6 at a quality factor of 1. The cap
		// bounds the shader's work, since a radius of 24 already means up to 49 * 49 = 2401
		// lookups for a pixel.
		const float pixels = static_cast<float>(state.viewWidth) / Camera::ReferenceWidth;
		const float radius = std::min(outline.width * state.quality.outlineWidth * pixels, MaxOutlinePixels);
		if (radius <= 0.0f || outline.color.a <= 0.0f || !PrepareMask(state))
			return;
		const std::array<int, 4> reach = Reach(state, items, viewProjection, radius);
		if (reach[2] <= reach[0] || reach[3] <= reach[1])
			return;
		++state.stats.outlines;

		glBindFramebuffer(GL_FRAMEBUFFER, state.mask.framebuffer);
		glViewport(0, 0, state.viewWidth, state.viewHeight);
		// The scissor set for the view is placed by the view's origin and would cut into the mask,
		// which starts at 0, 0.
		glDisable(GL_SCISSOR_TEST);
		// The mask has no depth buffer, and shapes hidden behind others are meant to be in it as
		// well.
		glDisable(GL_DEPTH_TEST);
		// The shader tests the stored alpha against 0.5, so it has to be written as it is and not
		// blended.
		glDisable(GL_BLEND);
		glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
		glClear(GL_COLOR_BUFFER_BIT);
		for (const WorldItem* item : items)
		{
			const glm::mat4 model = ModelMatrix(*item->object);
			if (item->mesh)
				DrawMesh(state, *item->mesh, viewProjection, model, Color::White(), state.white.id);
			else
				DrawSprite(state, *item->sprite, viewProjection * model, Color::White());
		}
		// Back to the framebuffer the world goes to, which is the canvas or the separate target.
		glBindFramebuffer(GL_FRAMEBUFFER, state.view);

		glViewport(state.viewX, state.viewY, state.viewWidth, state.viewHeight);
		glEnable(GL_SCISSOR_TEST);
		// The ring shader searches the neighbourhood of each pixel it runs for, so it is confined
		// to the part where a ring can appear.
		glScissor(state.viewX + reach[0], state.viewY + reach[1], reach[2] - reach[0], reach[3] - reach[1]);
		glEnable(GL_BLEND);
		glUseProgram(state.outline.id);
		// The corners below are clip coordinates already and cover the whole view, so the mask
		// lines up with it pixel by pixel.
		glUniformMatrix4fv(state.outline.transform, 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
		glUniform2f(state.outlineTexel, 1.0f / static_cast<float>(state.viewWidth),
			1.0f / static_cast<float>(state.viewHeight));
		glUniform1f(state.outlineRadius, radius);
		SetTint(state.outline, outline.color);
		glBindTexture(GL_TEXTURE_2D, state.mask.texture);
		DrawQuad(state, {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}, {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}});
		// The next camera's depth clear obeys the scissor and has to reach the whole view again.
		glScissor(state.viewX, state.viewY, state.viewWidth, state.viewHeight);
	}

	// The lights of the world the camera sees: the ambient ones summed, the nearest point lights.
	Lights GatherLights(const Scene& scene, const Camera& camera)
	{
		Lights lights;
		const Vec3 eye = camera.gameObject().Position();
		std::vector<std::pair<float, const Light*>> points;
		for (const Light* light : scene.FindComponents<Light>())
		{
			if (!light->IsActiveAndEnabled() || !camera.SeesLayer(light->gameObject().Layer()))
				continue;
			// Counted before the range is looked at, so a lamp that lights nothing still replaces
			// the built-in light.
			++lights.count;
			const glm::vec3 color = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
			if (light->kind == Light::Kind::Ambient)
			{
				lights.sky += color;
				lights.ground += glm::vec3(light->groundColor.r, light->groundColor.g, light->groundColor.b) * light->intensity;
			}
			else if (light->range > 0.0f)
				points.emplace_back(Vec3::Distance(light->gameObject().Position(), eye), light);
		}
		// Sorted by distance to the camera, not to the shapes, because one set of lamps serves all
		// meshes of this camera.
		std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
		for (const auto& [distance, light] : points)
		{
			if (lights.points == MaxPointLights)
				break;
			const Vec3 p = light->gameObject().Position();
			const auto i = static_cast<std::size_t>(lights.points++);
			lights.position[i] = {p.x, p.y, p.z};
			lights.color[i] = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
			lights.range[i] = light->range;
		}
		return lights;
	}

	// Has to run before the first DrawMesh of a camera. The values stay in the mesh program, so a
	// second camera would otherwise be lit by the first one's lamps.
	void UseLights(State& state, const Lights& lights, const Camera& camera)
	{
		const MeshUniforms& u = state.meshUniforms;
		glUseProgram(state.mesh.id);
		glUniform1i(u.lightCount, lights.count);
		glUniform1i(u.pointCount, lights.points);
		glUniform3fv(u.sky, 1, glm::value_ptr(lights.sky));
		glUniform3fv(u.ground, 1, glm::value_ptr(lights.ground));
		const Vec3 eye = camera.gameObject().Position();
		glUniform3f(u.eye, eye.x, eye.y, eye.z);
		// The whole arrays are sent whatever the count. Entries past it are zero and the shader
		// does not read them.
		glUniform3fv(u.pointPosition, MaxPointLights, glm::value_ptr(lights.position[0]));
		glUniform3fv(u.pointColor, MaxPointLights, glm::value_ptr(lights.color[0]));
		glUniform1fv(u.pointRange, MaxPointLights, lights.range.data());
	}

	void DrawWorld(State& state, const Scene& scene, const Camera& camera)
	{
		const glm::mat4 viewProjection = CameraMatrix(camera);
		const Billboards::View view = Billboards::View::Of(camera);
		// The lists below keep pointers into this vector, so it must not change until the outlines
		// are drawn.
		const std::vector<WorldItem> items = DrawList::World(scene, camera);
		{
			std::vector<std::string> names;
			for (const WorldItem& item : items)
				if (item.mesh)
					names.push_back(item.mesh->sprite);
				else if (item.sprite)
					names.push_back(item.sprite->sprite);
			Prefetch(state, names);
		}
		UseLights(state, GatherLights(scene, camera), camera);
		glEnable(GL_DEPTH_TEST);
		// Clears depth for each camera, so a later camera draws over an earlier one however near
		// that one's shapes were. The colours stay.
		glClear(GL_DEPTH_BUFFER_BIT);
		// The solid shapes first, nearest first and without blending: the depth test then spares the
		// pixels they hide, which a software rasterizer would otherwise shade and blend again and again.
		// What lets the world show through (see-through shapes, pictures, lines, particles) follows in the
		// list's order, over them.
		const Vec3 eye = camera.gameObject().Position();
		std::vector<std::pair<float, const WorldItem*>> solid;
		std::vector<const WorldItem*> order;
		order.reserve(items.size());
		for (const WorldItem& item : items)
		{
			// Solid means a full colour alpha and a picture without an alpha channel. Missing
			// pictures and shapes without one use the white texture, which counts as opaque.
			if (item.mesh && item.mesh->color.a >= 1.0f && Picture(state, item.mesh->sprite).opaque)
				solid.emplace_back(Vec3::Distance(item.object->Position(), eye), &item);
			else
				order.push_back(&item);
		}
		// Sorted by the objects' positions, which is a rough order for large shapes. That affects
		// the speed but not the image, as the depth test decides what is seen.
		std::stable_sort(solid.begin(), solid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
		glDisable(GL_BLEND);
		glDepthMask(GL_TRUE);
		for (const auto& [distance, item] : solid)
			DrawMesh(state, *item->mesh, viewProjection, ModelMatrix(*item->object), item->mesh->color,
				Picture(state, item->mesh->sprite).id);
		glEnable(GL_BLEND);
		for (const WorldItem* each : order)
		{
			const WorldItem& item = *each;
			const glm::mat4 model = ModelMatrix(*item.object);
			if (item.mesh)
			{
				// Switched on again here because a picture, line or particle system earlier in the
				// list may have switched it off.
				glDepthMask(GL_TRUE);
				DrawMesh(state, *item.mesh, viewProjection, model, item.mesh->color, Picture(state, item.mesh->sprite).id);
				continue;
			}
			// Pictures, lines and particles are see-through at their edges: they test depth but do not
			// hide what follows.
			glDepthMask(GL_FALSE);
			// A sprite without a picture matches none of the branches and draws nothing, unlike a
			// mesh, which falls back to its plain colour.
			if (item.sprite && !item.sprite->sprite.empty())
				DrawSprite(state, *item.sprite, viewProjection * model, item.sprite->color);
			else if (item.particles)
			{
				Billboards::AddParticles(*item.particles, view, state.batchVertices, state.quality.particleShare);
				// Two triangles a particle, so 600 vertices count as 100. This is what was really
				// drawn, after the quality level's share.
				state.stats.particles += static_cast<int>(state.batchVertices.size() / 6);
				const GLuint texture = item.particles->sprite.empty() ? state.dot.id : Picture(state, item.particles->sprite).id;
				DrawBatch(state, viewProjection, texture);
			}
			else if (item.line)
			{
				Billboards::AddLine(*item.line, view, state.batchVertices);
				DrawBatch(state, viewProjection, state.white.id);
			}
		}
		// A depth clear obeys this mask too. Left off, it would turn the next camera's clear into
		// nothing.
		glDepthMask(GL_TRUE);
		glDisable(GL_DEPTH_TEST);

		// Each shown outline with the shapes and pictures it covers, in the order they were first met.
		std::vector<std::pair<const Outline*, std::vector<const WorldItem*>>> outlines;
		for (const WorldItem& item : items)
		{
			if (!item.outline || !(item.mesh || (item.sprite && !item.sprite->sprite.empty())))
				continue;
			// Shapes under one outline are gathered into one mask, so the ring runs around them
			// together and not along the places where they touch.
			auto found = std::find_if(outlines.begin(), outlines.end(), [&](const auto& group) { return group.first == item.outline; });
			if (found == outlines.end())
				found = outlines.insert(outlines.end(), {item.outline, {}});
			found->second.push_back(&item);
		}
		// A factor of 0 turns outlines off for the quality level.
		if (state.quality.outlineWidth > 0.0f)
			for (const auto& [outline, covered] : outlines)
				DrawOutline(state, *outline, covered, viewProjection);
	}

	// Resets the ids to 0 as well, so a second release does nothing and PrepareTarget starts
	// afresh.
	void ReleaseTarget(WorldTarget& target)
	{
		if (target.framebuffer)
			glDeleteFramebuffers(1, &target.framebuffer);
		if (target.color)
			glDeleteRenderbuffers(1, &target.color);
		if (target.depth)
			glDeleteRenderbuffers(1, &target.depth);
		target = WorldTarget{};
	}

	// A framebuffer of renderbuffers of the given size and samples, kept while they stay the same.
	bool PrepareTarget(WorldTarget& target, int width, int height, int samples, bool depth)
	{
		// Depth is not compared, because each of the two targets is asked for with the same choice
		// each time: the world with depth, the resolved one without.
		if (target.framebuffer && target.width == width && target.height == height && target.samples == samples)
			return true;
		ReleaseTarget(target);
		glGenFramebuffers(1, &target.framebuffer);
		glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
		glGenRenderbuffers(1, &target.color);
		glBindRenderbuffer(GL_RENDERBUFFER, target.color);
		// With samples = 0 this makes an ordinary single-sample buffer, so both kinds of target
		// share the code.
		glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
		if (depth)
		{
			glGenRenderbuffers(1, &target.depth);
			glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
			glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
			glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
		}
		const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		if (!complete)
		{
			// Frees the partial target, so its id does not pass for a finished one on the next
			// frame.
			ReleaseTarget(target);
			return false;
		}
		target.width = width;
		target.height = height;
		target.samples = samples;
		return true;
	}

	// Points the world's drawing at a target of its own when the quality level asks for one; false
	// draws it straight on the canvas.
	bool BeginWorldTarget(State& state)
	{
		const Canvas& canvas = state.canvas;
		const QualitySettings& quality = state.quality;
		// Asking for more samples than the driver offers would fail, so the level's number is an
		// upper limit.
		const int samples = std::min(quality.samples, state.maxSamples);
		// At a scale of 0.625 a canvas of 720 x 1280 gives a target of 450 x 800. The lower bound
		// of 1 keeps tiny windows from asking for an empty one.
		const int width = std::max(1, static_cast<int>(std::lround(canvas.width * quality.renderScale)));
		const int height = std::max(1, static_cast<int>(std::lround(canvas.height * quality.renderScale)));
		// Nothing would differ from the canvas, so the copy is spared.
		if (samples == 0 && width == canvas.width && height == canvas.height)
			return false;
		if (!PrepareTarget(state.world, width, height, samples, true)
			|| (samples > 0 && !PrepareTarget(state.resolved, width, height, 0, false)))
		{
			// The attempt repeats each frame, but the message is logged once in the life of the
			// program.
			static bool told = false;
			if (!told)
				Log::Line("The quality level's render target cannot be made; drawing on the canvas");
			told = true;
			return false;
		}
		// The view is changed after both targets are ready. On failure it still describes the
		// canvas, as Render set it.
		state.view = state.world.framebuffer;
		state.viewX = 0;
		state.viewY = 0;
		state.viewWidth = width;
		state.viewHeight = height;
		state.stats.worldWidth = width;
		state.stats.worldHeight = height;
		state.stats.samples = samples;
		return true;
	}

	// The world's target onto the canvas: its samples resolved, then stretched or shrunk to fit.
	void EndWorldTarget(State& state, int canvasBottom)
	{
		const Canvas& canvas = state.canvas;
		const WorldTarget& world = state.world;
		GLuint source = world.framebuffer;
		// Copies between framebuffers obey the scissor, which still has the target's coordinates
		// here.
		glDisable(GL_SCISSOR_TEST);
		if (world.samples > 0)
		{
			glBindFramebuffer(GL_READ_FRAMEBUFFER, world.framebuffer);
			glBindFramebuffer(GL_DRAW_FRAMEBUFFER, state.resolved.framebuffer);
			// OpenGL cannot merge samples and change the size in one copy, so the samples are
			// merged at equal size first.
			glBlitFramebuffer(0, 0, world.width, world.height, 0, 0, world.width, world.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
			source = state.resolved.framebuffer;
		}
		glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
		// At equal size the pixels are copied as they are, and smoothing is kept for a real change
		// of size.
		const bool same = world.width == canvas.width && world.height == canvas.height;
		glBlitFramebuffer(0, 0, world.width, world.height, canvas.x, canvasBottom, canvas.x + canvas.width,
			canvasBottom + canvas.height, GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		// The view describes the canvas again, so nothing later draws into the target by mistake.
		state.view = 0;
		state.viewX = canvas.x;
		state.viewY = canvasBottom;
		state.viewWidth = canvas.width;
		state.viewHeight = canvas.height;
	}

	// Relies on Render having chosen the quad program and the reference projection. The canvas's
	// scale goes into the layout, and each segment's corners then go through the object's
	// transform, so a label turns and grows with its object.
	void DrawLabel(State& state, const UiItem& item)
	{
		for (const TextCache::Segment& segment : state.text.Layout(*item.text, state.canvas.scale))
		{
			const float left = segment.left;
			const float right = segment.left + segment.drawWidth;
			const float top = segment.top;
			const float bottom = segment.top - segment.drawHeight;
			const GameObject& object = *item.object;
			SetTint(state.quad, segment.color);
			glBindTexture(GL_TEXTURE_2D, segment.texture);
			DrawQuad(state,
				{object.TransformPoint({left, bottom}).XY(), object.TransformPoint({right, bottom}).XY(),
					object.TransformPoint({right, top}).XY(), object.TransformPoint({left, top}).XY()},
				{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f, 0.0f}});
		}
	}

	// Also called by Init on a half-built State, so ids may still be 0. OpenGL ignores a 0 in
	// these delete calls, or the code tests for it first.
	void Release(State& state)
	{
		state.text.Shutdown();
		for (auto& [name, texture] : state.pictures)
			DeleteTexture(texture.id);
		state.pictures.clear();
		DeleteTexture(state.white.id);
		DeleteTexture(state.dot.id);
		for (Mesh& mesh : state.meshes)
		{
			glDeleteBuffers(1, &mesh.vbo);
			glDeleteVertexArrays(1, &mesh.vao);
		}
		glDeleteBuffers(1, &state.quadVbo);
		glDeleteVertexArrays(1, &state.quadVao);
		glDeleteBuffers(1, &state.batchVbo);
		glDeleteVertexArrays(1, &state.batchVao);
		ReleaseTarget(state.world);
		ReleaseTarget(state.resolved);
		if (state.mask.framebuffer)
			glDeleteFramebuffers(1, &state.mask.framebuffer);
		DeleteTexture(state.mask.texture);
		for (Program* program : {&state.quad, &state.mesh, &state.batch, &state.outline})
			if (program->id)
				glDeleteProgram(program->id);
	}
}

bool Renderer::Init(const std::filesystem::path& contentDir, std::string& error)
{
	// A second call succeeds without doing anything, and the content folder of the first stays in
	// use until Shutdown.
	if (Current())
		return true;
	// epoxy gives the version as ten times the major number plus the minor one, so 33 is 3.3.
	if (epoxy_gl_version() < 33)
	{
		error = "OpenGL 3.3 is not available (version " + std::to_string(epoxy_gl_version()) + ")";
		return false;
	}
	auto state = std::make_unique<State>();
	state->contentDir = contentDir;
	// The first program that fails ends the chain, so error tells about that one.
	if (!Link(state->quad, QuadVertex, QuadFragment, "uTint", error) || !Link(state->mesh, MeshVertex, MeshFragment, "uColor", error)
		|| !Link(state->batch, BatchVertex, BatchFragment, "uTint", error)
		|| !Link(state->outline, QuadVertex, OutlineFragment, "uTint", error))
	{
		Release(*state);
		return false;
	}
	// A content folder of its own (a test's, a mod's) may come without the fonts; the game's serve then.
	std::filesystem::path fonts = contentDir / "fonts";
	std::error_code ignored;
	if (!std::filesystem::exists(fonts / "DejaVuSans.ttf", ignored))
		fonts = Device::ContentDir() / "fonts";
	if (!state->text.Init(fonts, error))
	{
		Release(*state);
		return false;
	}
	IMG_Init(IMG_INIT_PNG);

	glGenVertexArrays(1, &state->quadVao);
	glGenBuffers(1, &state->quadVbo);
	glBindVertexArray(state->quadVao);
	glBindBuffer(GL_ARRAY_BUFFER, state->quadVbo);
	// Room for four corners of x, y, u and v. DrawQuad overwrites it in place and cannot make it
	// larger.
	glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
	glEnableVertexAttribArray(1);
	glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));

	// The batch buffer gets its layout here and its storage in DrawBatch, as the number of
	// vertices changes from draw to draw.
	glGenVertexArrays(1, &state->batchVao);
	glGenBuffers(1, &state->batchVbo);
	glBindVertexArray(state->batchVao);
	glBindBuffer(GL_ARRAY_BUFFER, state->batchVbo);
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<const void*>(offsetof(ColorVertex, position)));
	glEnableVertexAttribArray(1);
	glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<const void*>(offsetof(ColorVertex, uv)));
	glEnableVertexAttribArray(2);
	glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), reinterpret_cast<const void*>(offsetof(ColorVertex, color)));
	state->outlineTexel = glGetUniformLocation(state->outline.id, "uTexel");
	const GLuint mesh = state->mesh.id;
	// Filled by position, so this list has to follow the order of the fields in MeshUniforms.
	state->meshUniforms = {glGetUniformLocation(mesh, "uScale"), glGetUniformLocation(mesh, "uTextureSize"),
		glGetUniformLocation(mesh, "uEmission"), glGetUniformLocation(mesh, "uLightCount"),
		glGetUniformLocation(mesh, "uPointCount"), glGetUniformLocation(mesh, "uSky"), glGetUniformLocation(mesh, "uGround"),
		glGetUniformLocation(mesh, "uEye"), glGetUniformLocation(mesh, "uPointPosition"),
		glGetUniformLocation(mesh, "uPointColor"), glGetUniformLocation(mesh, "uPointRange")};
	glGetIntegerv(GL_MAX_SAMPLES, &state->maxSamples);
	state->outlineRadius = glGetUniformLocation(state->outline.id, "uRadius");

	state->meshes[static_cast<std::size_t>(MeshShape::Box)] = MakeMesh(BoxVertices());
	state->meshes[static_cast<std::size_t>(MeshShape::Plane)] = MakeMesh(PlaneVertices());
	state->meshes[static_cast<std::size_t>(MeshShape::Quad)] = MakeMesh(QuadVertices());
	state->meshes[static_cast<std::size_t>(MeshShape::Cylinder)] = MakeMesh(CylinderVertices());

	const std::uint8_t white[4] = {255, 255, 255, 255};
	glGenTextures(1, &state->white.id);
	glBindTexture(GL_TEXTURE_2D, state->white.id);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
	// OpenGL's default filter expects mipmaps, and without this the single-level texture would be
	// incomplete.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	state->white.width = 1;
	state->white.height = 1;

	// Solid to half its radius, then fading out to the edge.
	constexpr int DotSize = 32;
	std::vector<std::uint8_t> dot;
	for (int y = 0; y < DotSize; ++y)
		for (int x = 0; x < DotSize; ++x)
		{
			// Distances are taken from pixel centres and run from about -1 to 1: x = 0 gives 0.5 /
			// 16 - 1 = -0.97.
			const float dx = (static_cast<float>(x) + 0.5f) / (DotSize * 0.5f) - 1.0f;
			const float dy = (static_cast<float>(y) + 0.5f) / (DotSize * 0.5f) - 1.0f;
			// At three quarters of the radius this gives (1 - 0.75) * 2 = 0.5, stored as 128.
			// Nearer than half the radius it is cut to 1, and in the square's corners to 0.
			const float alpha = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 2.0f, 0.0f, 1.0f);
			dot.insert(dot.end(), {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
		}
	glGenTextures(1, &state->dot.id);
	glBindTexture(GL_TEXTURE_2D, state->dot.id);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, DotSize, DotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	state->dot.width = DotSize;
	state->dot.height = DotSize;

	for (const Program* program : {&state->quad, &state->mesh, &state->batch, &state->outline})
	{
		glUseProgram(program->id);
		// All four programs read texture unit 0, the one made active below, so drawing code can
		// bind a texture without choosing a unit.
		glUniform1i(glGetUniformLocation(program->id, "uTexture"), 0);
	}
	glActiveTexture(GL_TEXTURE0);
	// Colour is mixed by the source's alpha. The alpha channel gets its own factors, so drawing
	// something half clear over a solid pixel leaves that pixel solid.
	glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	// Faces are seen from both sides, and the order in which a mesh lists its corners does not
	// decide whether it shows.
	glDisable(GL_CULL_FACE);
	// Stored at the very end, so IsReady does not report a renderer that is partly built.
	Current() = std::move(state);
	return true;
}

// Starts decoding pictures that a later frame will draw, one thread for each. Prefetch or Picture
// takes the result when the name and the file match, and Shutdown drops what is left.
void Renderer::ReadAhead(const std::filesystem::path& contentDir, const std::vector<std::string>& names)
{
	ReadAheadStore& store = ReadAheads();
	for (const std::string& name : names)
	{
		{
			// Held for the lookup alone. Searching for the file and starting the thread happen
			// without it, so the drawing thread is not kept waiting.
			std::lock_guard<std::mutex> lock(store.mutex);
			if (name.empty() || store.entries.count(name) > 0)
				continue;
		}
		// A picture without a file is left to the frame that draws it, which says so in the log.
		std::filesystem::path file = PictureFile(contentDir, name);
		if (file.empty())
			continue;
		std::future<Read> read = StartReading(file);
		ReadAheadStore::Entry entry{std::move(file), std::move(read)};
		bool kept = false;
		{
			std::lock_guard<std::mutex> lock(store.mutex);
			// When the name is already there, try_emplace leaves its argument unmoved, so entry
			// still holds the read and its surface can be freed below.
			kept = store.entries.try_emplace(name, std::move(entry)).second;
		}
		// Asked for twice at once from two threads: the first read stands.
		if (!kept)
			if (SDL_Surface* surface = entry.read.get().surface)
				SDL_FreeSurface(surface);
	}
}

void Renderer::NewFrame(int drawableWidth, int drawableHeight)
{
	State* state = Current().get();
	if (!state)
		return;
	state->drawableWidth = drawableWidth;
	state->drawableHeight = drawableHeight;
	state->canvas = Canvas::Fit(drawableWidth, drawableHeight);
	// A clear obeys the scissor, and this one has to cover the bars too.
	glDisable(GL_SCISSOR_TEST);
	glViewport(0, 0, drawableWidth, drawableHeight);
	glClearColor(Bars.r, Bars.g, Bars.b, 1.0f);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::Render(const Scene& scene)
{
	State* state = Current().get();
	// Covers a call before Init or before the first NewFrame, and a window with no room for a
	// canvas.
	if (!state || state->canvas.width <= 0)
		return;
	const Canvas& canvas = state->canvas;
	// The canvas counts y from the top and OpenGL from the bottom. In a window 1480 high, a canvas
	// 1280 high at y = 100 gives 1480 - 100 - 1280 = 100.
	const int bottom = state->drawableHeight - canvas.y - canvas.height;
	state->stats = FrameStats{};
	state->stats.level = Device::QualityLevel();
	// Asked for anew each frame, so a changed quality level takes effect without a restart.
	state->quality = SettingsFor(state->stats.level);
	// The canvas is the starting view, and BeginWorldTarget replaces it if a target is used.
	state->view = 0;
	state->viewX = canvas.x;
	state->viewY = bottom;
	state->viewWidth = canvas.width;
	state->viewHeight = canvas.height;

	const std::vector<UiItem> ui = DrawList::Ui(scene);
	{
		std::vector<std::string> names;
		for (const UiItem& item : ui)
			if (item.kind != UiItem::Kind::Label)
				names.push_back(item.sprite);
		Prefetch(*state, names);
	}
	const std::vector<const Camera*> cameras = DrawList::Cameras(scene);
	// Without a camera there is no world to draw, so the target is not prepared.
	const bool ownTarget = !cameras.empty() && BeginWorldTarget(*state);
	glBindFramebuffer(GL_FRAMEBUFFER, state->view);
	glViewport(state->viewX, state->viewY, state->viewWidth, state->viewHeight);
	// Keeps the background clear and the world's drawing off the bars.
	glScissor(state->viewX, state->viewY, state->viewWidth, state->viewHeight);
	glEnable(GL_SCISSOR_TEST);
	// Just the lowest camera's background is used. The cameras after it draw over the picture so
	// far.
	const Color background = cameras.empty() ? EmptyCanvas : cameras.front()->backgroundColor;
	glClearColor(background.r, background.g, background.b, 1.0f);
	glClear(GL_COLOR_BUFFER_BIT | (ownTarget ? GL_DEPTH_BUFFER_BIT : 0));
	glEnable(GL_BLEND);
	for (const Camera* camera : cameras)
		DrawWorld(*state, scene, *camera);
	if (ownTarget)
		EndWorldTarget(*state, bottom);
	// EndWorldTarget leaves the scissor off and the viewport at the target's size, so the canvas's
	// are set again for the UI.
	glViewport(canvas.x, bottom, canvas.width, canvas.height);
	glScissor(canvas.x, bottom, canvas.width, canvas.height);
	glEnable(GL_SCISSOR_TEST);
	glEnable(GL_BLEND);

	// The UI over everything, in reference pixels.
	glUseProgram(state->quad.id);
	// One unit is one reference pixel with the origin at the bottom left, and the viewport does
	// the scaling to the window. It is set after the world because DrawSprite changes the same
	// uniform.
	const glm::mat4 projection = glm::ortho(0.0f, Camera::ReferenceWidth, 0.0f, Camera::ReferenceHeight, -1.0f, 1.0f);
	glUniformMatrix4fv(state->quad.transform, 1, GL_FALSE, glm::value_ptr(projection));
	for (const UiItem& item : ui)
	{
		if (item.kind == UiItem::Kind::Label)
		{
			DrawLabel(*state, item);
			continue;
		}
		SetTint(state->quad, item.color);
		glBindTexture(GL_TEXTURE_2D, Picture(*state, item.sprite).id);
		DrawQuad(*state, item.corners, item.uv);
	}
	glDisable(GL_SCISSOR_TEST);
	glViewport(0, 0, state->drawableWidth, state->drawableHeight);
	state->text.EndFrame();
}

void Renderer::Shutdown()
{
	// Done first, and even without a State, so no thread is still decoding when the picture
	// library is shut down.
	ReadAheads().Drop();
	std::unique_ptr<State>& state = Current();
	if (!state)
		return;
	// The OpenGL context must still be current at this point.
	Release(*state);
	state.reset();
	IMG_Quit();
}

QualitySettings Renderer::SettingsFor(int level)
{
	// Very low, low, medium, high, ultra. Medium draws the world as it always was.
	static constexpr std::array<QualitySettings, 5> levels = {{
		{0.5f, 0, 0.0f, 0.25f},
		{0.625f, 0, 0.6f, 0.5f},
		{1.0f, 0, 1.0f, 1.0f},
		{1.0f, 4, 1.0f, 1.0f},
		{1.5f, 8, 1.0f, 1.0f},
	}};
	// A level out of range takes the nearest one: -1 becomes 0 and 9 becomes 4.
	return levels[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1))];
}

// A copy of the numbers of the last Render. They are reset when Render starts, and are the
// defaults while there is no renderer.
FrameStats Renderer::LastFrame()
{
	const State* state = Current().get();
	return state ? state->stats : FrameStats{};
}

bool Renderer::IsReady()
{
	return Current() != nullptr;
}

// Reads the whole window, bars included. It returns an empty picture when there is nothing to
// read, which Save then refuses.
Pixels Renderer::ReadPixels()
{
	Pixels pixels;
	State* state = Current().get();
	if (!state || state->drawableWidth <= 0 || state->drawableHeight <= 0)
		return pixels;
	pixels.width = state->drawableWidth;
	pixels.height = state->drawableHeight;
	const std::size_t row = static_cast<std::size_t>(pixels.width) * 4;
	std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(pixels.height));
	glFinish();
	// The back buffer holds the finished frame until the window is swapped, and its contents are
	// undefined afterwards, so this has to be called before the swap.
	glReadBuffer(GL_BACK);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
	pixels.rgba.resize(bottomUp.size());
	// OpenGL gives the bottom row first and Pixels wants the top one first. With 4 rows, row 0 is
	// taken from row 3.
	for (int y = 0; y < pixels.height; ++y)
		std::copy_n(bottomUp.data() + static_cast<std::size_t>(pixels.height - 1 - y) * row, row,
			pixels.rgba.data() + static_cast<std::size_t>(y) * row);
	// The window has no see-through parts, whatever the alpha the blending left.
	for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
		pixels.rgba[i] = 255;
	return pixels;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file, std::string& error)
{
	if (!IsReady())
	{
		error = "no window to take a screenshot of";
		return false;
	}
	return ReadPixels().Save(file, error);
}

}  // namespace platform
