#pragma once
// Work items of a design pass computed side by side: `work(i)` for every i
// below `count`, on up to eight threads (the caller's among them, the others
// the program's kept threads); returns when all are done. The items must
// read nothing another item writes. An item that throws ends the hand-out:
// the items already begun are finished, and the first exception is raised
// here. Called from inside an item, or while other work holds the kept
// threads, it gets threads of its own (or none, and runs on the caller).

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>

#include "platform/rt/cores.h"
#include "platform/rt/kept_threads.h"

namespace virmon {

template <typename F>
void RunSideBySide(std::size_t count, F&& work) {
    const std::size_t helpers =
        std::min<std::size_t>(count, std::max(1u, std::min(8u, rt::Cores())));
    if (helpers <= 1) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::mutex failing;
    std::exception_ptr error;
    const std::function<void()> worker = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            next.store(count);
            const std::lock_guard<std::mutex> lock(failing);
            if (!error) error = std::current_exception();
        }
    };
    rt::KeptThreadRound round(helpers - 1, worker);
    worker();
    round.Finish();
    if (error) std::rethrow_exception(error);
}

}  // namespace virmon
