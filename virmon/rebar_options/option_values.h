#pragma once
// Options of the option dialogs that the options file keeps at no place the
// viewer knows and no other state holds: named values with their defaults,
// in one table, so that a place found later is one line to add.
// Tests reset them with `RebarOptionValues = RebarOptionValuesState{}`.

#include <cstdint>

namespace virmon {

// The option values that the option dialogs changed this session and that
// no file keeps: a reload of the project's values leaves them as they are.
struct SessionEdits {
    bool SlabBarOptions = false;
    bool SecondStirrupMinWidth = false;
    bool SingleFootingMinimum = false;
};

struct RebarOptionValuesState {
    double SecondStirrupMinWidth = 60;          // be (cm): the narrowest beam that takes a second stirrup
    std::int32_t StrandIndex = 1;               // the smallest prestressing strand, 1..6
    SessionEdits Edited;
};

extern RebarOptionValuesState RebarOptionValues;

}  // namespace virmon
