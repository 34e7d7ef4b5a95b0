#pragma once
// Held reads of the program's open files (rt::Files): while a Random or
// Binary file is held, it is read whole at its first Get and every Get of
// it, on any number open on the same path, is served from that copy; a Put
// to it is written into the copy too. A change made to the file outside the
// table is not seen until the hold ends. Holds nest; closing a number ends
// its holds. For a chapter that reads the same records many times.
//
// Held writes (a HeldReads made with HeldWrites::Yes): a Put to a held file
// goes into the copy only, and the blocks whose bytes it changed reach the
// file (one write a run of them) when the last write hold of the file ends,
// on Commit, when a number open on the file is closed or the file opened
// again, and before a file is copied, renamed, deleted or measured by its
// path. Bytes within the file's length are written first; of those beyond
// it, either all reach the file or none (on a full disk it is cut back to
// its length). For a run that writes many records one at a time.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rt {

// Raises 52 when `number` is not open, 54 when it is not Random or Binary.
void HoldReads(int number);
// Does nothing for a number that is not open or not held.
void ReleaseReads(int number);
// The held copy of the Random or Binary file open on `number`, with the
// writes held in it (read whole now when no Get has read it yet); empty when
// the file is not held. Raises 52 and 54 as HoldReads. The bytes stay as
// they are until the file is written, closed or its last hold ends.
std::span<const std::uint8_t> HeldBytes(int number);
// The held copy of the file open on `number` as records of `size` bytes:
// empty when the file is not open, not Random or Binary, not of records of
// that length, or not held.
std::span<const std::uint8_t> HeldRecordBytes(int number, std::size_t size);
// Record i (from 1) of such a copy in place, as a Get of it gives it; null
// where the copy does not hold it whole.
template <class R>
const R* HeldRecordAt(std::span<const std::uint8_t> held, std::int32_t i) {
    static_assert(sizeof(R) == R::Size && alignof(R) == 1, "a record is its bytes");
    if (i < 1 || static_cast<std::size_t>(i) * R::Size > held.size()) return nullptr;
    return reinterpret_cast<const R*>(held.data() + static_cast<std::size_t>(i - 1) * R::Size);
}

// Writes back the held writes of every held file; raises 61 for a full disk,
// 75 for another failure. Called by the file statements that work by path.
void WriteBackHeldWrites();

// A held file's copy read on another thread: made on the table's thread for
// a number whose file is held and not yet read (else it has nothing to read),
// read whole by Read on any thread (touching nothing of the table), and made
// the held copy by Adopt on the table's thread, unless the file was written,
// read into its copy or released in between. A reader that must see the held
// copy's bytes reads Bytes only when Adopt has taken them.
class HeldReadAhead {
public:
    explicit HeldReadAhead(int number);
    // The file is held and unread: Read has something to do.
    bool Pending() const { return !path_.empty(); }
    // Reads the file as it stands; a failure leaves nothing read.
    void Read();
    // What Read read (empty before, or when it failed).
    std::span<const std::uint8_t> Bytes() const { return {bytes_.data(), bytes_.size()}; }
    // The bytes read become the held copy (the same bytes at the same place);
    // false when they did not (nothing read, or the file changed as above):
    // the copy is then read at its first use, as without a read-ahead.
    bool Adopt();

private:
    std::string path_;
    unsigned long long hold_ = 0;
    unsigned long long puts_ = 0;
    bool read_ = false;
    std::vector<std::uint8_t> bytes_;
};

class KeptThreadRound;

// The held, unread copies of several files read on a kept thread while the
// caller goes on (each as a HeldReadAhead), made on the table's thread and
// adopted there. A round that gets no thread reads nothing here: the copies
// are then read at their first use.
class HeldReadsBeside {
public:
    explicit HeldReadsBeside(std::initializer_list<int> numbers);
    // Waits for the reads (nothing is adopted).
    ~HeldReadsBeside();
    HeldReadsBeside(const HeldReadsBeside&) = delete;
    HeldReadsBeside& operator=(const HeldReadsBeside&) = delete;
    // Waits for the reads and makes each the held copy as HeldReadAhead::Adopt
    // does; how many became held copies. Once only.
    int Adopt();

private:
    std::vector<HeldReadAhead> reads_;
    std::function<void()> work_;
    std::unique_ptr<KeptThreadRound> round_;
};

enum class HeldWrites { No, Yes };

// Holds those of `numbers` that are open as Random or Binary files for the
// life of the object.
class HeldReads {
public:
    explicit HeldReads(std::initializer_list<int> numbers, HeldWrites writes = HeldWrites::No);
    // The held writes written back now, a failure raised (61 or 75); the
    // holds go on.
    void Commit();
    // Ends the holds, writing back what they kept (a failure is not raised).
    ~HeldReads();
    HeldReads(const HeldReads&) = delete;
    HeldReads& operator=(const HeldReads&) = delete;

private:
    int held_[16] = {};
    int count_ = 0;
    bool writes_ = false;
};

}  // namespace rt
