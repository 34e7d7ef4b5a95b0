#pragma once
// The step sizes of the 3D view's navigation: the pan speed and the turning
// factor about a member, the wheel's zoom step, and the step count of the
// animated zoom to the whole building.

#include <algorithm>
#include <cmath>

namespace virmon {

// The pan speed after a press on a member `distance` from the eye.
inline float PivotPanSpeed(float distance) { return std::min(distance / 50.0f + 0.01f, 2.0f); }

// The vertical turning factor while the view turns about a member `distance`
// from the eye.
inline float PivotTurnFactor(float distance) { return std::min(distance / 100.0f + 0.05f, 0.5f); }

// The wheel step from the distance `d` of the point under the mouse and the
// camera's distance `dC` from the target.
inline double WheelStepByRatio(double d, double dC) {
    if (d > 0.75 * dC) return 4;
    if (d > 0.5 * dC) return 2;
    if (d > 0.25 * dC) return 1;
    if (d > 0.1 * dC) return 0.5;
    return 0.1;
}

// The wheel step near a member: `m` is the eye distance of the nearest
// member under the mouse (1000000 when none, `candidate` false), `R` the
// reach of the aim, `n` the near plane; `step` is the step by ratio.
inline double WheelStepNearMember(double step, double m, double R, bool candidate, double dC, double n) {
    if (!(R > m)) return step;
    if (candidate)
        step = m > 10 ? (m / 50 + 0.8) * (m / 50 + 0.8) : (m / 50 + 0.5) * (m / 50 + 0.5);
    else
        step = m > 0.75 * dC ? 4 : m > 0.5 * dC ? 2 : m > 0.25 * dC ? 1 : 0.5;
    if (m > 3)
        step = std::max(step, 1.0);
    else if (m > 1.5 && m < 3)
        step = 0.1;
    else if (m > 1.5 * n)
        step = 0.05;
    return step;
}

// The step count and the delay between steps (seconds) of the animated zoom
// to the whole building, from the time `e` its first step took.
inline void ZoomAllSteps(double e, int& n, double& delay) {
    n = 20;
    delay = 0.03;
    if (e > 0.03) {
        n = std::max(8, static_cast<int>(std::nearbyint(0.6 / e)));
        delay = std::min(e, 0.5);
    }
}

}  // namespace virmon
