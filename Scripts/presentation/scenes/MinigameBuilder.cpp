#include "presentation/scenes/MinigameBuilder.h"

#include <cmath>
#include <string>

#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/CameraControl.h"
#include "presentation/scenes/RoomBuilder.h"
#include "presentation/scenes/SceneParts.h"
#include "world/CreatureMiniGame1.h"
#include "world/MinigamesController.h"
#include "world/ShyCreatureMinigame.h"

using platform::Color;
using platform::GameObject;
using platform::MeshShape;
using platform::Scene;
using platform::Vec3;

namespace {
	constexpr float Width = 720.f;
	constexpr float Height = 1280.f;

	// Where a creature stands: the direction from the director's eye (yaw in degrees, 0 = the card
	// table, positive to the right) and how far away its chest is.
	Vec3 AroundTheEye(float yaw, float distance, float height)
	{
		const float radians = yaw * 3.14159265f / 180.f;
		Vec3 at = RoomEyePosition + Vec3{std::sin(radians) * distance, 0.f, std::cos(radians) * distance};
		at.y = height;
		return at;
	}

	void Part(Scene& scene, const char* name, GameObject* parent, int layer, MeshShape shape, Vec3 position, Vec3 scale,
		Color color)
	{
		GameObject* object = scene.CreateObject(name, parent);
		object->SetLayer(layer);
		object->SetLocalPosition(position);
		object->SetLocalScale(scale);
		auto* mesh = object->AddComponent<platform::MeshRenderer>();
		mesh->shape = shape;
		mesh->color = color;
	}

	// A creature: a tall thin body, a head and two eyes on the side that faces forward (+z), which the
	// game turns to the player. Its origin is at its chest.
	GameObject* Creature(Scene& scene, const char* name, int layer, Vec3 chest, Color skin, Color eyes, float height)
	{
		GameObject* creature = scene.CreateObject(name);
		creature->SetLayer(layer);
		creature->SetPosition(chest);
		const float chestHeight = chest.y;
		Part(scene, "Body", creature, layer, MeshShape::Cylinder, {0.f, (height * 0.8f) * 0.5f - chestHeight, 0.f},
			{0.42f, height * 0.8f, 0.36f}, skin);
		Part(scene, "Head", creature, layer, MeshShape::Box, {0.f, height * 0.88f - chestHeight, 0.02f},
			{0.3f, 0.34f, 0.3f}, skin);
		Part(scene, "EyeLeft", creature, layer, MeshShape::Box, {-0.07f, height * 0.9f - chestHeight, 0.17f},
			{0.06f, 0.04f, 0.02f}, eyes);
		Part(scene, "EyeRight", creature, layer, MeshShape::Box, {0.07f, height * 0.9f - chestHeight, 0.17f},
			{0.06f, 0.04f, 0.02f}, eyes);
		Part(scene, "ArmLeft", creature, layer, MeshShape::Box, {-0.27f, height * 0.5f - chestHeight, 0.05f},
			{0.08f, height * 0.5f, 0.08f}, skin);
		Part(scene, "ArmRight", creature, layer, MeshShape::Box, {0.27f, height * 0.5f - chestHeight, 0.05f},
			{0.08f, height * 0.5f, 0.08f}, skin);
		return creature;
	}

	GameObject* Point(Scene& scene, const char* name, GameObject* parent, Vec3 position)
	{
		GameObject* point = scene.CreateObject(name, parent);
		if(parent)
			point->SetLocalPosition(position);
		else
			point->SetPosition(position);
		return point;
	}

	// The screen of one game: the shade that darkens with the danger and the line that says what to
	// do, which shows as the danger grows.
	void GameScreen(Scene& scene, Minigames::CreatureGame& game, GameObject* screen)
	{
		auto* shade = PlaceImage(scene, "DangerShade", screen, {}, {Width, Height}, Color::Clear());
		shade->sprite = "ui/danger_shade";
		auto* warning = PlaceText(scene, "MinigameText", screen, {0.f, 420.f, 0.f}, 44.f);
		warning->size = {660.f, 120.f};
		warning->color = Color::Clear();
		game._progressImage = {shade};
		game._progressText = {warning};
	}

	// What a game needs at each start: its counters, the words of the language in use, its noise.
	void Wire(MinigamesController& minigames, int number, Minigames::CreatureGame& game, GameObject* creature,
		GameObject* screen, const char* textKey)
	{
		if(static_cast<int>(minigames._miniGames.size()) <= number)
			minigames._miniGames.resize(number + 1);
		MiniGameAssets& assets = minigames._miniGames[number];
		assets.ObjectsToEnable = {creature, screen};
		const std::string key = textKey;
		assets.MiniGameReset = {
			[&game] { game.Reset(); },
			[&game, key] { game.textToShow = platform::Localization::Get("Langs", key); },
			[&game] {
				if(game._backNoise)
					game._backNoise->Play();
			},
		};
		game._minigamesController = &minigames;
	}
}

void BuildMinigames(Scene& scene, MinigamesController& minigames, CameraControl& cam, GameObject* roomMenu,
	GameObject* roomWindow, Languages& languages)
{
	const int layer = RoomLayer();
	GameObject* eye = &cam.gameObject();

	// The games' own screen over the room: the aim mark and how to look around.
	GameObject* screen = scene.CreateObject("MinigameScreen", roomMenu);
	screen->SetActive(false);
	PlaceImage(scene, "Crosshair", screen, {}, {12.f, 12.f}, Color(1.f, 1.f, 1.f, 0.8f));
	PlaceImage(scene, "ControlsPanel", screen, {0.f, -560.f, 0.f}, {660.f, 70.f}, Color(0.f, 0.f, 0.f, 0.55f));
	auto* controls = PlaceText(scene, "MinigameControls", screen, {0.f, -560.f, 0.f}, 26.f);
	controls->size = {640.f, 64.f};
	controls->color = Color(0.85f, 0.83f, 0.78f);
	languages.textToTranslate.push_back({controls, "MinigameControls"});
	minigames._objectsToDisable = {roomWindow};
	minigames._objectsToEnable = {screen};

	// 1: the creature that freezes while watched, behind the director on the left. The player's point
	// sits just ahead of the eye and the game's just behind it, away from the creature, so that the
	// two are more than the game's 1.8 apart only while the creature is within some 30 degrees of the
	// middle of the view.
	{
		const Vec3 chest = AroundTheEye(-140.f, 3.f, 1.1f);
		GameObject* creature = Creature(scene, "Creature309", layer, chest, Color(0.55f, 0.56f, 0.52f),
			Color(0.9f, 0.15f, 0.1f), 2.1f);
		creature->SetActive(false);
		auto* game = creature->AddComponent<Minigames::CreatureMiniGame1>();
		constexpr float Reach = 0.932f;
		const Vec3 away = (RoomEyePosition - chest).Normalized();
		game->_playerEndPoint = Point(scene, "PlayerEndPoint1", eye, {0.f, 0.f, Reach});
		game->_gameEndPoint = Point(scene, "GameEndPoint1", creature->Parent(), RoomEyePosition + away * Reach);
		game->_playerCamera = eye;
		game->_camera = eye;
		game->_speed = 1.5f;
		game->_backNoise = creature->AddComponent<platform::AudioSource>();
		game->_backNoise->clip = "ambient/tense_pad";
		game->_backNoise->loop = true;
		GameObject* gameScreen = scene.CreateObject("Minigame1Screen", screen);
		gameScreen->SetActive(false);
		GameScreen(scene, *game, gameScreen);
		Wire(minigames, 1, *game, creature, gameScreen, "MinigameWatch");
	}

	// 2: the shy creature, right by the card table where the director looks on entering the room. The
	// player's point is as far ahead as the creature, which is the game's point: looking at it puts
	// them together, and only a look turned well away (over 5.15 apart) keeps it calm.
	{
		constexpr float Reach = 3.f;
		const Vec3 chest = AroundTheEye(15.f, Reach, RoomEyePosition.y);
		GameObject* creature = Creature(scene, "Creature310", layer, chest, Color(0.3f, 0.26f, 0.34f),
			Color(0.95f, 0.9f, 0.6f), 2.f);
		creature->SetActive(false);
		auto* game = creature->AddComponent<Minigames::ShyCreatureMinigame>();
		game->_playerEndPoint = Point(scene, "PlayerEndPoint2", eye, {0.f, 0.f, Reach});
		game->_gameEndPoint = creature;
		game->_playerCamera = eye;
		game->_camera = eye;
		game->_speed = 1.f;
		game->_backNoise = creature->AddComponent<platform::AudioSource>();
		game->_backNoise->clip = "ambient/void";
		game->_backNoise->loop = true;
		GameObject* gameScreen = scene.CreateObject("Minigame2Screen", screen);
		gameScreen->SetActive(false);
		GameScreen(scene, *game, gameScreen);
		Wire(minigames, 2, *game, creature, gameScreen, "MinigameLookAway");
	}
}
