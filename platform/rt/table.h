#pragma once
// Fixed-bound tables: the model's arrays with their declared bounds.
// Every index is checked; an index outside [Lo, Hi] raises error 9
// instead of touching memory past the table. Elements live on the heap, so
// large tables (30000 beams) can be reset with `Model = ProjectModel{}`.

#include <cstddef>
#include <vector>

#include "platform/rt/errors.h"

namespace rt {
#if !defined(ZOV_TABLE_CHANGE_MARK)
template <typename T, long Lo, long Hi>
class Table {
    static_assert(Hi >= Lo, "empty table");

public:
    static constexpr long Lower = Lo;
    static constexpr long Upper = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    T& operator[](long i) { return data_[Slot(i)]; }
    const T& operator[](long i) const { return data_[Slot(i)]; }
    T& at(long i) { return data_[Slot(i)]; }
    const T& at(long i) const { return data_[Slot(i)]; }

    static constexpr bool InRange(long i) { return i >= Lo && i <= Hi; }
    static constexpr long LBound() { return Lo; }
    static constexpr long UBound() { return Hi; }
    static constexpr std::size_t size() { return Count; }

    // Resets every element to a value-initialised T (Erase).
    void Erase() { Fill(T{}); }
    void Fill(const T& v) { data_.assign(Count, v); }

    T* begin() { return data_.data(); }
    T* end() { return data_.data() + Count; }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + Count; }

private:
    static std::size_t Slot(long i) {
        if (i < Lo || i > Hi) Raise(ErrSubscript);
        return static_cast<std::size_t>(i - Lo);
    }
    std::vector<T> data_ = std::vector<T>(Count);
};
#endif
}  // namespace rt
#if defined(ZOV_TABLE_CHANGE_MARK)
// The fuzz build's table (cmake/fuzz.cmake), kept apart so that the programs
// compile exactly the one above. It is the same table, which also keeps the
// number of leading elements handed out for change (every element past them
// is still value-initialised): assigning one table to another copies only the
// leading elements either may have changed, into the storage it has. A fuzz
// target that resets its states by assignment from a blank copy so copies
// only what a run touched, not some hundred megabytes of empty tables.
#include <algorithm>

namespace rt {

template <typename T, long Lo, long Hi>
class Table {
    static_assert(Hi >= Lo, "empty table");

public:
    static constexpr long Lower = Lo;
    static constexpr long Upper = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    Table() = default;
    Table(const Table&) = default;
    Table(Table&& other) : Table(static_cast<const Table&>(other)) {}
    Table& operator=(const Table& other) {
        if (this != &other) {
            const std::size_t n = std::max(changed_, other.changed_);
            std::copy(other.data_.begin(), other.data_.begin() + static_cast<std::ptrdiff_t>(n), data_.begin());
            changed_ = other.changed_;
        }
        return *this;
    }
    Table& operator=(Table&& other) { return *this = static_cast<const Table&>(other); }

    T& operator[](long i) { return data_[Changing(Slot(i))]; }
    const T& operator[](long i) const { return data_[Slot(i)]; }
    T& at(long i) { return data_[Changing(Slot(i))]; }
    const T& at(long i) const { return data_[Slot(i)]; }

    static constexpr bool InRange(long i) { return i >= Lo && i <= Hi; }
    static constexpr long LBound() { return Lo; }
    static constexpr long UBound() { return Hi; }
    static constexpr std::size_t size() { return Count; }

    void Erase() {
        std::fill(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(changed_), T{});
        changed_ = 0;
    }
    void Fill(const T& v) {
        data_.assign(Count, v);
        changed_ = Count;
    }

    T* begin() {
        changed_ = Count;
        return data_.data();
    }
    T* end() {
        changed_ = Count;
        return data_.data() + Count;
    }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + Count; }

private:
    static std::size_t Slot(long i) {
        if (i < Lo || i > Hi) Raise(ErrSubscript);
        return static_cast<std::size_t>(i - Lo);
    }
    std::size_t Changing(std::size_t slot) {
        if (slot >= changed_) changed_ = slot + 1;
        return slot;
    }
    std::vector<T> data_ = std::vector<T>(Count);
    std::size_t changed_ = 0;
};

}  // namespace rt
#endif
