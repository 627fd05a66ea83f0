#pragma once

// What the gallery asks of the room camera when it closes: the room's CameraControl is the one in
// play.
class GalleryCamera
{
public:
	virtual ~GalleryCamera() = default;

	// The achievements page closed.
	virtual void CloseAchievements() = 0;
	// The gallery closed: the camera turns again.
	virtual void UnlockCameraControll() = 0;
};
