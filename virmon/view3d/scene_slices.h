#pragma once
// A scene of the 3D view built in slices between the window's events. The
// builders run on a helper thread that takes turns with the window's thread,
// never both at once: the helper works for a slice of time, stops a few
// lists after it and hands the turn back, and the window's thread hands it on
// again when its pending events are done. So the plan, the menus and the
// tab bar answer while the docked view's lists are made. The slices make
// the kept copies of the lists and the batches' vertex arrays only (no GL);
// whatever needs the scene before it is complete finishes it first.

#include <cstdint>
#include <functional>

namespace virmon {

// The most a slice of the helper's work lasts before the window's events run.
inline constexpr int SceneSliceMs = 20;

// Starts `build` in slices; `done` runs on the window's thread once `build`
// has ended (at once when `inSlices` is false: then both run now). A build
// already pending is finished first. `turn`, when given, runs on the helper
// with true as each of its turns begins and with false as it ends, so that
// the builders see the state the build was started with and the window's
// thread its own.
void StartSlicedBuild(std::function<void()> build, std::function<void()> done, bool inSlices = true,
                      std::function<void(bool)> turn = {});
// True while a build is pending.
bool SlicedBuildPending();
// Runs a pending build to its end now (nothing when none).
void FinishSlicedBuild();
// True on the helper thread while it builds.
bool OnSliceThread();
// Called before each list the builders compile: on the helper thread, hands
// the turn back once its slice is over (looking at the clock every few calls).
void SliceCheckpoint();
// How many times a helper has handed its turn back to the window's thread
// in the middle of a build (the window's events ran since).
std::uint64_t SliceTurnsHandedBack();

// Work for the window's thread while it waits for a slice: the window's
// thread runs what is handed to it, in the order handed, during the slice or
// as the turn comes back, before the build's `done` (work that throws is
// left undone: what needs it must do it when it comes to it). Taken on the
// helper (empty anywhere else); it may hand work over from other threads the
// helper waits for, until the helper's slice is over.
using WindowThreadWork = std::function<void(std::function<void()>)>;
WindowThreadWork WindowThreadWorkDuringSlice();

}  // namespace virmon
