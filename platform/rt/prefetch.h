#pragma once

#include <cstddef>

namespace rt {

// Asks for the cache lines of the `bytes` from `p` on (a line every 64
// bytes from `p`; `write`: they are to be written), so that their way in
// from memory, or from the core that wrote them last, overlaps the work
// before their use. Changes nothing.
//
// A function whose only statements are prefetches has no effect the
// compiler must keep: GCC finds such a function free of side effects and
// drops its calls. The empty volatile statement after the requests keeps
// them (and costs no instruction).
inline void PrefetchLines(const void* p, std::size_t bytes, bool write = false) {
    const auto* c = static_cast<const char*>(p);
    for (std::size_t at = 0; at < bytes; at += 64) {
        if (write)
            __builtin_prefetch(c + at, 1);
        else
            __builtin_prefetch(c + at, 0);
    }
    asm volatile("");
}

}  // namespace rt
