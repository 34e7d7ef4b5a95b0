#pragma once
// A window's backing store made at the window's size before its first paint,
// with its memory faulted in beside the caller meanwhile: the first paint of
// a large window otherwise spends milliseconds on the page faults of a fresh
// store. The store's contents are not touched (the paint fills them as
// before); the window is not shown. The faulting-in goes chunk by chunk and
// stops where it is when the caller is done: what is left the paint faults
// in, as it would without it, and the caller never waits for threads that a
// busy machine keeps from their chunks.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

class QWidget;

namespace rt {
class KeptThreadRound;
}

namespace gui {

class BackingStoreAhead {
public:
    // Makes `window`'s native window and its store at the window's size and
    // starts the faulting-in; a window that is not a top-level one, or whose
    // store is not an image in memory, is left as it is.
    explicit BackingStoreAhead(QWidget& window);
    // Stops the faulting-in: waits only for the chunks under way.
    ~BackingStoreAhead();
    BackingStoreAhead(const BackingStoreAhead&) = delete;
    BackingStoreAhead& operator=(const BackingStoreAhead&) = delete;

    // The bytes of the store being faulted in (0 when there is none).
    std::size_t Bytes() const { return bytes_; }

private:
    const unsigned char* start_ = nullptr;
    std::size_t bytes_ = 0;
    std::atomic<std::size_t> next_{0};   // the next chunk to fault in
    std::atomic<bool> stop_{false};
    std::function<void()> work_;
    std::unique_ptr<rt::KeptThreadRound> round_;
};

}  // namespace gui
