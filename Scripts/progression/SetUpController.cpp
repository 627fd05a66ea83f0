/*
 * Runs the room editor as a state machine on EditStatus. SetStatus makes each change: it settles
 * the piece in hand, then shows the panels of the new state. Update casts the pointer into the
 * scene and, depending on the state, picks, drags or turns a piece; Keys offers the same actions
 * from the keyboard. The piece in hand is described by _spawnedObject, _spawnObjectId,
 * _numberInArray and _edited, which must change together. Going to Overview is what confirms a
 * piece, saves the room and charges a new piece to the owned count.
 */
#include "progression/SetUpController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/UiPointer.h"
#include "platform/time/Time.h"
#include "progression/AnchorEditor.h"
#include "progression/BrowserLibrary.h"
#include "progression/CustomizationGuideControll.h"
#include "progression/ItemsBrowser.h"
#include "notify/NewIcons.h"

using platform::GameObject;
using platform::Input;
using platform::Key;
using platform::Prefs;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;

// Static, so it outlives the component; Start puts it back to Overview for each new scene.
int SetUpController::EditStatus = SetUpController::Overview;

namespace {
	// Frames after a change of state in which a press is not taken.
	constexpr int StateLockFrames = 20;
	constexpr int IgnoreRaycastIndex = 2;
	// The keys' steps: metres a piece moves, degrees it turns.
	constexpr float KeyStep = 0.1f;
	constexpr float KeyTurn = 15.f;

	AnchorEditor* Anchor(GameObject* piece)
	{
		return piece ? piece->GetComponent<AnchorEditor>() : nullptr;
	}

	void Show(GameObject* object, bool shown)
	{
		if(object)
			object->SetActive(shown);
	}
}

int SetUpController::IgnoreRaycastLayer()
{
	// Looks the layer up by name and defines it when it is absent, so that SetPiecesHitByRays and
	// the ray masks agree on one index.
	int layer = platform::Layers::NameToLayer("Ignore Raycast");
	if(layer < 0 && platform::Layers::Define(IgnoreRaycastIndex, "Ignore Raycast"))
		layer = IgnoreRaycastIndex;
	return layer < 0 ? IgnoreRaycastIndex : layer;
}

void SetUpController::Start()
{
	EditStatus = Overview;
	Show(back1, true);
	Show(back2, false);
}

void SetUpController::SetPiecesHitByRays(bool hit)
{
	if(!lib)
		return;
	// While a piece is carried, the placed pieces move to the layer that the rays leave out, so
	// the pointer reaches the floor or wall behind them. For picking they return to the library's
	// layer.
	const int layer = hit ? lib->layer : IgnoreRaycastLayer();
	for(const BrowserLibrary::SavedInfo& info : lib->currentItems)
		if(info.obj && !info.obj->IsDestroyed())
			info.obj->SetLayer(layer);
}

void SetUpController::SetGuideLine(bool shown, Vec3 to)
{
	if(!_spawnedObject)
		return;
	auto* line = _spawnedObject->GetComponent<platform::LineRenderer>();
	if(!line)
		return;
	line->SetEnabled(shown);
	if(shown)
	{
		// Both points are world positions, so the line must not be moved again by the piece's own
		// transform.
		line->useWorldSpace = true;
		line->points = {_spawnedObject->Position(), to};
	}
}

void SetUpController::DeselectOutline()
{
	if(AnchorEditor* anchor = Anchor(_spawnedObject))
		anchor->DisableOutline();
}

void SetUpController::SetStatus(int status)
{
	// Set before anything else, because RemoveObject below can call SetStatus again and the panel
	// code reads EditStatus.
	EditStatus = status;
	// Must run while _spawnedObject is still set, as the line belongs to the piece.
	if(status != Move)
		SetGuideLine(false);
	_timer = StateLockFrames;
	// Button i belongs to status i + 1, so at most one of them is shown.
	for(std::size_t i = 0; i < buttonsBack.size(); ++i)
		Show(buttonsBack[i], status == static_cast<int>(i) + 1);

	if(status == Overview)
	{
		if(_spawnedObject)
		{
			AnchorEditor* anchor = Anchor(_spawnedObject);
			// A piece whose anchor is triggered cannot stay. RemoveObject clears _spawnedObject
			// and then calls SetStatus(Overview) itself; that inner call finds no piece and goes
			// straight on to the panels.
			if(anchor && anchor->triggered)
				RemoveObject();
			else
			{
				// A new piece is paid for only here, when it is confirmed: 3 owned become 2. One
				// picked up from the room was paid for when it was first placed.
				if(!_edited)
					Prefs::SetInt(BrowserLibrary::AmountKey(_spawnObjectId),
						Prefs::GetInt(BrowserLibrary::AmountKey(_spawnObjectId)) - 1);
				// SpawnObject adds the piece without saving, so a new piece reaches the save
				// through this call.
				if(lib)
					lib->SaveInfoFromList();
				DeselectOutline();
			}
		}
		_spawnedObject = nullptr;
		_spawnObjectId = 0;
		_edited = false;
		if(itemBrowser)
			itemBrowser->SelectCategory("");
	}
	else if(status == Dropped)
	{
		// Lets go of the piece without the checks, the charge or the save that Overview makes. The
		// outline must go off before the pointer is cleared.
		DeselectOutline();
		_spawnedObject = nullptr;
		_spawnObjectId = 0;
		if(itemBrowser)
			itemBrowser->SelectCategory("");
	}

	// The general panels come first; the blocks below for Pick, Overview and Browser then override
	// what differs, so their order matters.
	if(EditStatus <= 0)
	{
		Prefs::SetInt(NewIcons::MarkKey(NewIcons::RoomItems), 0);
		Show(roomMenu, true);
	}
	else
	{
		Show(roomMenu, false);
		Show(spawnTools, true);
		Show(browser, false);
		Show(browserButton, false);
		SetPiecesHitByRays(false);
	}
	if(EditStatus == Pick)
	{
		Show(spawnTools, false);
		Show(browser, false);
		Show(browserButton, true);
		Show(back1, false);
		Show(back2, true);
		SetPiecesHitByRays(true);
	}
	if(EditStatus == Overview)
	{
		for(GameObject* wall : walls)
			Show(wall, false);
		Show(roof, false);
		Show(spawnTools, false);
		Show(browser, false);
		Show(browserButton, true);
		Show(back1, true);
		Show(back2, false);
		SetPiecesHitByRays(true);
	}
	if(EditStatus == Browser)
	{
		Prefs::SetInt(NewIcons::MarkKey(NewIcons::RoomItems), 0);
		if(icons)
			icons->Initialize();
		Show(spawnTools, false);
		Show(browser, true);
		Show(browserButton, false);
		if(itemBrowser)
			itemBrowser->SelectCategory("");
		SetPiecesHitByRays(true);
	}
}

void SetUpController::BottomButton()
{
	if(EditStatus == Pick || EditStatus == Overview)
		StartRoomScene();
	else if(EditStatus == Browser)
		SetStatus(Overview);
}

void SetUpController::Action()
{
	if(menu && menu->ActiveInHierarchy())
		SetStatus(Overview);
	else
		Show(closeObj, true);
}

void SetUpController::StartRoomScene()
{
	if(blackAnim)
		blackAnim->SetTrigger("Editor");
}

void SetUpController::RemoveObject()
{
	if(!_spawnedObject)
		return;
	// Uses the slot noted by Select or SpawnObject, which must still be that of the piece in hand.
	if(lib)
		lib->RemoveRoomItem(_numberInArray);
	// A piece taken back from the room returns to the owned ones; the built-in pieces do not.
	if(_edited && _spawnObjectId > 2)
		Prefs::SetInt(BrowserLibrary::AmountKey(_spawnObjectId),
			Prefs::GetInt(BrowserLibrary::AmountKey(_spawnObjectId)) + 1);
	// Cleared before SetStatus, which would otherwise take the removed piece for a confirmed one,
	// charge it and save it.
	_spawnedObject = nullptr;
	_spawnObjectId = 0;
	if(itemBrowser)
		itemBrowser->SelectCategory("");
	SetStatus(Overview);
}

void SetUpController::SpawnObject(Vec3 point)
{
	SpawnObject(point, nullptr);
}

void SetUpController::SpawnObject(Vec3 point, GameObject* wall)
{
	if(!lib)
		return;
	if(source)
		source->PlayOneShot(buildClip);
	// Null when the library cannot make the piece; nothing has changed by then, so the next hit in
	// DragTo simply tries again.
	GameObject* piece = lib->CreatePiece(_spawnObjectId, {}, 0.f);
	if(!piece)
		return;
	piece->SetPosition(point);
	piece->SetRotation(wall ? wall->Rotation() : Quat::Identity());
	_spawnedObject = piece;
	_edited = false;
	if(AnchorEditor* anchor = Anchor(piece))
		anchor->EnableOutline();
	// Taken before the piece is added: with 4 pieces in the list the new one gets slot 4.
	_numberInArray = static_cast<int>(lib->currentItems.size());
	lib->AddRoomItemNoSave(piece, _spawnObjectId);
	// Repeated so that it covers the new piece too, or the next pointer ray could hit the piece
	// itself instead of its surface.
	SetPiecesHitByRays(false);
}

void SetUpController::Select(int slot)
{
	// Callers may pass the result of SlotOf unchecked, as a negative slot is turned away here.
	if(!lib || slot < 0 || slot >= static_cast<int>(lib->currentItems.size()) || !lib->currentItems[slot].obj)
		return;
	_edited = true;
	_numberInArray = slot;
	_spawnObjectId = lib->currentItems[slot].objectId;
	_spawnedObject = lib->currentItems[slot].obj;
	if(AnchorEditor* anchor = Anchor(_spawnedObject))
		anchor->EnableOutline();
	// Comes last, because SetStatus works on the piece fields set above.
	SetStatus(Move);
}

void SetUpController::GuideEditBox()
{
	// Always the second piece of the list; the guide goes on even when that slot is empty.
	Select(1);
	if(guide)
		guide->NextGuide();
}

bool SetUpController::WallsForYaw(float y, std::array<bool, 4>& shown)
{
	// The front range runs across 0, hence the "or". At a yaw of 90 only wall 3 is hidden, at 45
	// walls 2 and 3. The limits are exclusive, so exactly 25 or 335 matches no range and gives
	// false.
	if(y > 335.f || y < 25.f)
		shown = {true, true, false, true};
	else if(y > 25.f && y < 65.f)
		shown = {true, true, false, false};
	else if(y > 65.f && y < 120.f)
		shown = {true, true, true, false};
	else if(y > 120.f && y < 150.f)
		shown = {false, true, true, false};
	else if(y > 150.f && y < 210.f)
		shown = {false, true, true, true};
	else if(y > 210.f && y < 260.f)
		shown = {false, false, true, true};
	else if(y > 260.f && y < 285.f)
		shown = {true, false, true, true};
	else if(y > 285.f && y < 335.f)
		shown = {true, false, false, true};
	else
		return false;
	return true;
}

void SetUpController::CheckWalls()
{
	GameObject* eye = cameraTransform ? cameraTransform : &gameObject();
	const Vec3 euler = eye->EulerAngles();
	// Brings an angle into 0 to 360: -30 becomes 330. The second fmod is for angles that are
	// already positive, where adding 360 goes past the end.
	const auto wrap = [](float a) { return std::fmod(std::fmod(a, 360.f) + 360.f, 360.f); };
	const float pitch = wrap(euler.x);
	// Pitch below 20 degrees (a camera level with the room or looking up) shows the roof.
	Show(roof, pitch < 20.f || pitch > 180.f);
	std::array<bool, 4> shown{};
	// On a limit between two ranges the walls stay as they were last shown.
	if(!WallsForYaw(wrap(euler.y), shown))
		return;
	// shown has four entries, so walls may hold four at most.
	for(std::size_t i = 0; i < walls.size(); ++i)
		Show(walls[i], shown[i]);
}

bool SetUpController::CastPointer(Vec2 screen, platform::RaycastHit& hit) const
{
	if(!editorCamera)
		return false;
	float far = 0.f;
	const platform::Ray ray = platform::Physics::ScreenPointToRay(*editorCamera, screen, &far);
	// All layers but one: surfaces are always hit, the pieces only while SetPiecesHitByRays has
	// them on the library's layer.
	const std::uint32_t mask = ~platform::Layers::Bit(IgnoreRaycastLayer());
	return platform::Physics::Raycast(GetScene(), ray, hit, far, mask);
}

void SetUpController::DragTo(const platform::RaycastHit& hit)
{
	const BrowserLibrary::RoomItem* item = lib ? lib->Item(_spawnObjectId) : nullptr;
	// The surface must carry the tag the item accepts, so a floor piece dragged over a wall stays
	// at its last floor point.
	if(!item || !hit.object || !hit.object->CompareTag(item->acceptedTags))
		return;
	const bool onWall = hit.object->CompareTag("walls");
	// The first accepted hit creates a new piece; later hits of the same drag only move it.
	if(!_spawnedObject)
	{
		SpawnObject(hit.point, onWall ? hit.object : nullptr);
		if(AnchorEditor* anchor = Anchor(_spawnedObject))
			anchor->EnableOutline();
	}
	if(!_spawnedObject)
		return;
	_spawnedObject->SetPosition(hit.point);
	// Follows each wall it is dragged onto; a piece on any other surface keeps the turn it was
	// given.
	if(onWall)
		_spawnedObject->SetRotation(hit.object->Rotation());
}

void SetUpController::TurnTowards(Vec3 point)
{
	// Points from the pointer to the piece, so the piece's forward axis turns away from the
	// pointer. The caller must have checked that there is a piece.
	Vec3 direction = _spawnedObject->Position() - point;
	direction.y = 0.f;
	// With the pointer on the piece itself there is no direction to turn to.
	if(direction.Length() < 1e-4f)
		return;
	const Quat current = _spawnedObject->Rotation();
	const Quat look = Quat::LookRotation(direction);
	// Takes only the turn about the vertical from look and keeps the piece's own x and z; the mix
	// is no longer of unit length and is normalised before the Slerp.
	Quat target{current.x, look.y, current.z, look.w};
	const float length = std::sqrt(target.x * target.x + target.y * target.y + target.z * target.z + target.w * target.w);
	if(length > 0.f)
		target = {target.x / length, target.y / length, target.z / length, target.w / length};
	// Each call covers a fixed share of the angle left, so the piece eases towards the pointer;
	// the limit of 1 stops it from overshooting.
	const float factor = std::min(1.f, 3.f * platform::Time::MaxFrameTime);
	_spawnedObject->SetRotation(Quat::Slerp(current, target, factor));
}

void SetUpController::Update()
{
	// Counts Updates, not seconds: after a change of state the twentieth Update is the first to
	// take a press or a key.
	if(_timer > 0)
		--_timer;
	if(EditStatus == Pick || EditStatus == Move || EditStatus == Rotate)
	{
		// A press on a button of the screen belongs to the button.
		if(Input::PointerDown() && _timer <= 0 && !platform::UiPointer::ElementAt(GetScene(), Input::PointerPosition()))
			_mousePressed = true;
		// The press is held from frame to frame until the release, so a drag begun on a button
		// never moves a piece. Testing PointerHeld as well ends it when the release itself was not
		// seen.
		if(Input::PointerUp() || !Input::PointerHeld())
			_mousePressed = false;
	}
	else
		_mousePressed = false;

	platform::RaycastHit hit;
	if(EditStatus == Pick)
	{
		CheckWalls();
		if(_mousePressed && CastPointer(Input::PointerPosition(), hit) && lib)
		{
			const int slot = lib->SlotOf(hit.object);
			if(slot >= 0)
			{
				// Ends this press, so the same hold does not start dragging the piece it has just
				// picked.
				_mousePressed = false;
				Select(slot);
			}
		}
	}
	else if(EditStatus == Move)
	{
		CheckWalls();
		if(_mousePressed && CastPointer(Input::PointerPosition(), hit))
			DragTo(hit);
	}
	else if(EditStatus == Rotate)
	{
		if(_mousePressed && CastPointer(Input::PointerPosition(), hit) && !hit.object->CompareTag("cam") && _spawnedObject)
		{
			const BrowserLibrary::RoomItem* item = lib ? lib->Item(_spawnObjectId) : nullptr;
			// Wall pieces take their rotation from the wall and are not turned.
			if(item && item->acceptedTags != "walls")
			{
				TurnTowards(hit.point);
				SetGuideLine(true, hit.point);
			}
		}
		else if(!_mousePressed)
			SetGuideLine(false);
	}
	Keys();
}

void SetUpController::NudgeSelected(Vec2 step)
{
	const BrowserLibrary::RoomItem* item = lib ? lib->Item(_spawnObjectId) : nullptr;
	if(!_spawnedObject || !item)
		return;
	GameObject* eye = cameraTransform ? cameraTransform : &gameObject();
	// The new place is only a proposal until the ray below finds a surface there.
	const Vec3 before = _spawnedObject->Position();
	Vec3 moved = before;
	if(item->acceptedTags == "walls")
		moved = before + _spawnedObject->Right() * (-step.x) + Vec3{0.f, step.y, 0.f};
	else
	{
		// Along the floor, right and away as the camera sees them.
		Vec3 right = eye->Right();
		Vec3 forward = eye->Forward();
		// Flattened and brought back to length 1, so a step stays 0.1 however steeply the camera
		// looks down; a view straight down has no flat forward and falls back to the world's axis.
		right.y = forward.y = 0.f;
		right = right.Length() > 0.f ? right * (1.f / right.Length()) : Vec3{1.f, 0.f, 0.f};
		forward = forward.Length() > 0.f ? forward * (1.f / forward.Length()) : Vec3{0.f, 0.f, 1.f};
		moved = before + right * step.x + forward * step.y;
	}
	// The piece only moves where its surface goes on under it.
	const Vec3 probeDirection = item->acceptedTags == "walls" ? _spawnedObject->Forward() : Vec3{0.f, -1.f, 0.f};
	// Starts 0.5 before the new place and is 1 long, so it finds a surface up to 0.5 to either
	// side. The piece settles on the hit point, or stays put if the tag is not the accepted one.
	platform::Ray ray{moved - probeDirection * 0.5f, probeDirection};
	platform::RaycastHit hit;
	const std::uint32_t mask = ~platform::Layers::Bit(IgnoreRaycastLayer());
	if(platform::Physics::Raycast(GetScene(), ray, hit, 1.f, mask) && hit.object->CompareTag(item->acceptedTags))
		_spawnedObject->SetPosition(hit.point);
}

void SetUpController::Keys()
{
	// Shares the lock with the pointer, so one key press does not run through several states.
	if(_timer > 0 || platform::KeyFocus::AnyShown(GetScene()))
		return;
	switch(EditStatus)
	{
	case Overview:
		if(Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space))
			SetStatus(Browser);
		else if(Input::KeyDown(Key::Escape))
			Action();
		break;
	case Pick:
		if(Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space))
		{
			// The piece in the middle of the view.
			platform::RaycastHit hit;
			if(CastPointer({platform::Camera::ReferenceWidth * 0.5f, platform::Camera::ReferenceHeight * 0.5f}, hit) && lib)
				Select(lib->SlotOf(hit.object));
		}
		else if(Input::KeyDown(Key::Escape))
			SetStatus(Overview);
		break;
	case Move:
	case Rotate:
		// Tested before the plain Return and Space below: without a piece they place one, with a
		// piece they confirm it or switch between moving and turning.
		if(!_spawnedObject && (Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space)))
		{
			// A new piece goes down where the middle of the view meets its surface.
			platform::RaycastHit hit;
			if(CastPointer({platform::Camera::ReferenceWidth * 0.5f, platform::Camera::ReferenceHeight * 0.5f}, hit))
				DragTo(hit);
		}
		else if(Input::KeyDown(Key::Return))
			SetStatus(Overview);
		else if(Input::KeyDown(Key::Backspace))
			RemoveObject();
		else if(Input::KeyDown(Key::Space))
			SetStatus(EditStatus == Move ? Rotate : Move);
		else if(Input::KeyDown(Key::Escape))
		{
			// Leaving a new piece unconfirmed would keep it out of the owned count: it is taken away.
			if(_spawnedObject && !_edited)
				RemoveObject();
			else
				SetStatus(Dropped);
			// RemoveObject has already gone to Overview. After Dropped there is no piece in hand,
			// so this second change only sets the panels.
			if(EditStatus == Dropped)
				SetStatus(Overview);
		}
		else if(EditStatus == Move)
		{
			// Opposite keys pressed together cancel out and nothing moves.
			const float x = (Input::KeyDown(Key::Right) ? KeyStep : 0.f) - (Input::KeyDown(Key::Left) ? KeyStep : 0.f);
			const float y = (Input::KeyDown(Key::Up) ? KeyStep : 0.f) - (Input::KeyDown(Key::Down) ? KeyStep : 0.f);
			if(x != 0.f || y != 0.f)
				NudgeSelected({x, y});
		}
		else if(_spawnedObject)
		{
			const BrowserLibrary::RoomItem* item = lib ? lib->Item(_spawnObjectId) : nullptr;
			const float turn = (Input::KeyDown(Key::Right) ? KeyTurn : 0.f) - (Input::KeyDown(Key::Left) ? KeyTurn : 0.f);
			// The turn is multiplied from the left, so it goes about the world's vertical even for
			// a tilted piece.
			if(turn != 0.f && item && item->acceptedTags != "walls")
				_spawnedObject->SetRotation(Quat::AngleAxis(turn, {0.f, 1.f, 0.f}) * _spawnedObject->Rotation());
		}
		break;
	default:
		break;
	}
}
