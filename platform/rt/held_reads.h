#pragma once
// Held reads of the program's open files (rt::Files): while a Random or
// Binary file is held, it is read whole at its first Get and every Get of
// it, on any number open on the same path, is served from that copy; a Put
// to it is written into the copy too. A change made to the file outside the
// table is not seen until the hold ends. Holds nest; closing a number ends
// its holds. For a chapter that reads the same records many times.

#include <initializer_list>

namespace rt {

// Raises 52 when `number` is not open, 54 when it is not Random or Binary.
void HoldReads(int number);
// Does nothing for a number that is not open or not held.
void ReleaseReads(int number);

// Holds those of `numbers` that are open as Random or Binary files for the
// life of the object.
class HeldReads {
public:
    explicit HeldReads(std::initializer_list<int> numbers);
    ~HeldReads();
    HeldReads(const HeldReads&) = delete;
    HeldReads& operator=(const HeldReads&) = delete;

private:
    int held_[16] = {};
    int count_ = 0;
};

}  // namespace rt
