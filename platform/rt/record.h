#pragma once
// Fixed-length byte records of the result files, with typed little-endian
// field access at any byte offset.
//
// The records on disk are packed (a 4-byte real may start at an odd byte), so
// every access copies bytes with memcpy; no pointer is ever cast to a wider
// type. Offsets are checked: a field that would reach past the record raises
// error 9. Integer setters check the range of their field and raise error 6
// (overflow); round reals to whole numbers before storing them in an
// integer field (CInt/CLng/CByte).
//
// A record layout names its fields once, for example
//
//     struct BeamRecord : rt::Record<900> {
//         static constexpr rt::Field<int16_t> StartColumn{0};
//         static constexpr rt::LoadCaseField LeftMoment{38};
//     };
//     rec.Get(BeamRecord::StartColumn); rec.Set(BeamRecord::LeftMoment, 9, m);

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/rt/errors.h"

static_assert(std::endian::native == std::endian::little,
              "record files are little-endian; this build assumes a little-endian machine");

namespace rt {

// Number of elements of a load-case array: 22 consecutive 32-bit reals, element i
// (1..22) for load case i.
inline constexpr int LoadCaseCount = 22;

// A named field of type T (uint8_t, int16_t, int32_t, float, double) at a byte offset.
template <typename T>
struct Field {
    std::size_t offset;
};

// A fixed-width text field: `width` bytes, padded on the right with `pad`.
struct TextField {
    std::size_t offset;
    std::size_t width;
    char pad = ' ';
};

// A load-case array of 22 32-bit reals starting at `offset`.
struct LoadCaseField {
    std::size_t offset;
};

template <std::size_t N>
class Record {
public:
    static constexpr std::size_t Size = N;

    Record() = default;

    // Raw bytes.
    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    static constexpr std::size_t size() { return N; }
    std::span<std::uint8_t> bytes() { return {bytes_.data(), N}; }
    std::span<const std::uint8_t> bytes() const { return {bytes_.data(), N}; }
    void Clear() { bytes_.fill(0); }
    bool operator==(const Record&) const = default;

    // Unsigned byte, 16-bit and 32-bit signed whole numbers. The setters take
    // whole numbers only (a real would be truncated silently: round it first)
    // and raise 6 when the value does not fit the field.
    std::uint8_t Byte(std::size_t offset) const { return Load<std::uint8_t>(offset); }
    template <std::integral V>
    void SetByte(std::size_t offset, V v) { Store(offset, Checked<std::uint8_t>(v)); }
    std::int16_t Int16(std::size_t offset) const { return Load<std::int16_t>(offset); }
    template <std::integral V>
    void SetInt16(std::size_t offset, V v) { Store(offset, Checked<std::int16_t>(v)); }
    std::int32_t Int32(std::size_t offset) const { return Load<std::int32_t>(offset); }
    template <std::integral V>
    void SetInt32(std::size_t offset, V v) { Store(offset, Checked<std::int32_t>(v)); }

    // 32-bit and 64-bit reals.
    float Single(std::size_t offset) const { return Load<float>(offset); }
    void SetSingle(std::size_t offset, float v) { Store(offset, v); }
    double Double(std::size_t offset) const { return Load<double>(offset); }
    void SetDouble(std::size_t offset, double v) { Store(offset, v); }

    // Fixed-width text: the raw `width` bytes (padding included).
    std::string Text(std::size_t offset, std::size_t width) const {
        Check(offset, width);
        return std::string(reinterpret_cast<const char*>(bytes_.data() + offset), width);
    }
    // Stores `text` cut after `width` bytes, padded on the right with `pad`.
    void SetText(std::size_t offset, std::size_t width, std::string_view text, char pad = ' ') {
        Check(offset, width);
        const std::size_t n = text.size() < width ? text.size() : width;
        if (n) std::memcpy(bytes_.data() + offset, text.data(), n);
        std::memset(bytes_.data() + offset + n, static_cast<unsigned char>(pad), width - n);
    }

    // Element `loadCase` (1..22) of the load-case array at `offset`; another index raises 9.
    float LoadCase(std::size_t offset, int loadCase) const {
        return Load<float>(LoadCaseOffset(offset, loadCase));
    }
    void SetLoadCase(std::size_t offset, int loadCase, float v) {
        Store(LoadCaseOffset(offset, loadCase), v);
    }

    // Named-field access.
    template <typename T>
    T Get(Field<T> f) const { return Load<T>(f.offset); }
    template <typename T, typename V>
    void Set(Field<T> f, V v) {
        if constexpr (std::is_floating_point_v<T>) {
            Store(f.offset, static_cast<T>(v));
        } else {
            static_assert(std::is_integral_v<V>, "round a real before storing it in an integer field");
            Store(f.offset, Checked<T>(v));
        }
    }
    std::string Get(TextField f) const { return Text(f.offset, f.width); }
    void Set(TextField f, std::string_view text) { SetText(f.offset, f.width, text, f.pad); }
    float Get(LoadCaseField f, int loadCase) const { return LoadCase(f.offset, loadCase); }
    void Set(LoadCaseField f, int loadCase, float v) { SetLoadCase(f.offset, loadCase, v); }

    // Any trivially copyable value at an offset (used by the named accessors).
    template <typename T>
    T Load(std::size_t offset) const {
        static_assert(std::is_trivially_copyable_v<T>);
        Check(offset, sizeof(T));
        T v;
        std::memcpy(&v, bytes_.data() + offset, sizeof(T));
        return v;
    }
    template <typename T>
    void Store(std::size_t offset, T v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Check(offset, sizeof(T));
        std::memcpy(bytes_.data() + offset, &v, sizeof(T));
    }

private:
    static void Check(std::size_t offset, std::size_t width) {
        if (offset > N || width > N - offset) Raise(ErrSubscript);
    }
    static std::size_t LoadCaseOffset(std::size_t offset, int loadCase) {
        if (loadCase < 1 || loadCase > LoadCaseCount) Raise(ErrSubscript);
        return offset + 4 * static_cast<std::size_t>(loadCase - 1);
    }
    template <typename T, typename V>
    static T Checked(V v) {
        if (!std::in_range<T>(v)) Raise(ErrOverflow);
        return static_cast<T>(v);
    }

    std::array<std::uint8_t, N> bytes_{};
};

}  // namespace rt
