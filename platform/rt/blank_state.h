#pragma once
// A state of fixed-bound tables (platform/rt/table.h) made blank again.

namespace rt {

// `state` made blank, as `state = State{}`. In the fuzz build, whose tables
// keep how far the runs changed them, it is copied from a blank kept for the
// type, which copies only what the runs since changed: building a new state
// allocates and clears every table of it, most of a short run.
template <typename State>
void MakeBlank(State& state) {
#if defined(ZOV_TABLE_CHANGE_MARK)
    static const State blank{};
    state = blank;
#else
    state = State{};
#endif
}

}  // namespace rt
