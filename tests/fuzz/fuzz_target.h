#pragma once
// One fuzz target: a reader of outside input fed with arbitrary bytes.
//
//   ZOV_FUZZ_TARGET(options_file) {
//       ...  // `data`, `size`: the input
//   }
//
// In the fuzz build (clang, libFuzzer) each target is a program of its own
// and the body is libFuzzer's entry. In the test build every target of this
// folder is compiled into one test program, registered by its name, and the
// corpus replay test runs each file of tests/fuzz/corpus/<name>/ through it.
//
// A body lets the errors the reader raises on purpose (rt::VbError, which the
// programs turn into a message) pass through ExpectedFailure; anything else
// that escapes, a sanitizer report, a crash or a hang is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

using TargetFunction = void (*)(const std::uint8_t* data, std::size_t size);

// Registers a target under its name (the test build's table); returns true.
bool RegisterTarget(const char* name, TargetFunction run);

// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

#if defined(ZOV_FUZZ_ENTRY)
#define ZOV_FUZZ_TARGET(name)                                                         \
    static void FuzzBody_##name(const std::uint8_t* data, std::size_t size);          \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        FuzzBody_##name(data, size);                                                  \
        return 0;                                                                     \
    }                                                                                 \
    static void FuzzBody_##name(const std::uint8_t* data, std::size_t size)
#else
#define ZOV_FUZZ_TARGET(name)                                                                    \
    static void FuzzBody_##name(const std::uint8_t* data, std::size_t size);                     \
    [[maybe_unused]] static const bool FuzzRegistered_##name = ::fuzz::RegisterTarget(#name, FuzzBody_##name); \
    static void FuzzBody_##name(const std::uint8_t* data, std::size_t size)
#endif
