#pragma once
// Work items of a design pass computed side by side: `work(i)` for every i
// below `count`, on up to eight threads (the caller's among them); returns
// when all are done. The items must read nothing another item writes.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace virmon {

template <typename F>
void RunSideBySide(std::size_t count, F&& work) {
    const std::size_t helpers =
        std::min<std::size_t>(count, std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < helpers; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
}

}  // namespace virmon
