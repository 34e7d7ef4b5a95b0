#pragma once
// Fixed-bound tables: the model's arrays with their declared bounds.
// Every index is checked; an index outside [Lo, Hi] raises error 9
// instead of touching memory past the table. Elements live on the heap, so
// large tables (30000 beams) can be reset with `Model = ProjectModel{}`.

#include <cstddef>
#include <vector>

#include "platform/rt/errors.h"

namespace rt {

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

}  // namespace rt
