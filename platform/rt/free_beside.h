#pragma once
// The storage a pass leaves behind handed back to the system beside the
// caller: a pass's work items (thousands of small vectors, record copies of
// megabytes) take a millisecond or more to free, which the caller need not
// wait for. The storage must be the caller's alone: nothing else points into
// it, and its destructor touches no shared state (its threads, if any,
// joined before).

#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace rt {

template <class T>
void FreeBeside(T&& storage) {
    static_assert(!std::is_lvalue_reference_v<T>, "the storage is moved in");
    try {
        std::thread([gone = std::move(storage)]() mutable { T{std::move(gone)}; }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the storage goes here, with the lambda.
    }
}

}  // namespace rt
