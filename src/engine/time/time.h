#pragma once

#include <cstdint>

/// Game time. It advances only by what the host passes to `Engine::Frame`.
namespace grove::Time {

/// Seconds of one physics step.
constexpr float STEP = 0.02f;

/// Scaled seconds of this frame, or `STEP` inside a physics step.
float Delta();
/// Seconds of this frame, whatever the time scale.
float RealDelta();
/// Scaled seconds since the start.
double Now();
double RealNow();
std::int64_t FrameCount();

float Scale();
/// 0 pauses physics and everything on scaled time from the next frame on.
void SetScale(float scale);

/// Holds scaled time still without touching the scale, as under a full-screen video.
void SetSuspended(bool suspended);

bool InPhysicsStep();
/// How far this frame lies past the last physics step, from 0 to 1.
float StepFraction();

// For the engine.
void BeginFrame(double realSeconds);
/// Enters the next physics step if scaled time owes one, else leaves the steps and answers false.
bool NextStep();
void Reset();

}  // namespace grove::Time
