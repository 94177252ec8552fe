/*
 * Keeps the game clock. BeginFrame advances scaled and real time once per frame, and the scaled
 * part is also added to a debt that NextStep pays off in fixed physics steps. The caller must
 * repeat NextStep until it answers false, or Delta goes on returning the step length.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace grove::Time {
namespace {

constexpr double STEP_SECONDS = 0.02;
/// After a stall the game slows down rather than running a burst of physics steps.
constexpr double LONGEST_FRAME = 0.1;
/// Keeps rounding from putting off a step that is due exactly now.
constexpr double TOLERANCE = 1e-9;

struct State {
    double now = 0;
    double realNow = 0;
    double owed = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inStep = false;
    bool suspended = false;
} g_time;

}  // namespace

float Delta() {
    return g_time.inStep ? STEP : g_time.delta;
}

float RealDelta() {
    return g_time.realDelta;
}

double Now() {
    return g_time.now;
}

double RealNow() {
    return g_time.realNow;
}

std::int64_t FrameCount() {
    return g_time.frame;
}

float Scale() {
    return g_time.scale;
}

void SetScale(float scale) {
    // A negative scale would make the clock run backwards.
    g_time.scale = std::max(scale, 0.f);
}

void SetSuspended(bool suspended) {
    g_time.suspended = suspended;
}

bool InPhysicsStep() {
    return g_time.inStep;
}

float StepFraction() {
    // The tolerance in NextStep can leave the debt slightly below zero, hence the clamp.
    return static_cast<float>(std::clamp(g_time.owed / STEP_SECONDS, 0.0, 1.0));
}

void BeginFrame(double realSeconds) {
    // The cap comes before the scale: 0.25 real seconds at scale 2 give 0.1 * 2 = 0.2, or ten
    // steps.
    const double scaled = g_time.suspended ? 0 : std::min(realSeconds, LONGEST_FRAME) * g_time.scale;
    ++g_time.frame;
    g_time.realDelta = static_cast<float>(realSeconds);
    g_time.realNow += realSeconds;
    g_time.delta = static_cast<float>(scaled);
    g_time.now += scaled;
    g_time.owed += scaled;
}

bool NextStep() {
    // With 0.05 owed, two calls answer true and the third false; 0.01 remains and StepFraction
    // gives 0.5.
    g_time.inStep = g_time.owed + TOLERANCE >= STEP_SECONDS;
    if (g_time.inStep) g_time.owed -= STEP_SECONDS;
    return g_time.inStep;
}

void Reset() {
    g_time = {};
}

}  // namespace grove::Time
