// The way input gets in: the window and the headless player both call these, and the next frame's
// snapshot shows the result.
#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/input/Input.h"

namespace Engine::InputFeed {

/// `finger` is any number that tells this finger from the others that are down.
void FingerDown(int64_t finger, Vec2 position);
void FingerMove(int64_t finger, Vec2 position);
void FingerUp(int64_t finger);
void FingerCancel(int64_t finger);

/// With Control held, a left drag adds a second finger, mirrored about the screen's centre.
void SetMouseButton(MouseButton button, bool down);
void MoveMouse(Vec2 position);
void TurnWheel(float notches);
void SetKey(Key key, bool down);
void Type(std::string_view text);

/// None means that the device has no such sensor.
void SetAcceleration(std::optional<Vec3> acceleration);
void SetGyroscope(std::optional<Gyroscope> gyroscope);
void SetCompass(std::optional<float> heading);

/// Cancels every finger and lets go of every button and key, as when focus is lost.
void ReleaseAll();

/// For the frame loop.
void Reset();
void BeginFrame();

}  // namespace Engine::InputFeed
