#include "platform/gui/backing_store_ahead.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include "platform/rt/kept_threads.h"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace gui {

namespace {

constexpr std::size_t Threads = 4;
// The store is faulted in in this many chunks (a fraction of a millisecond
// each), so that stopping waits little.
constexpr std::size_t Chunks = 64;

}  // namespace

BackingStoreAhead::BackingStoreAhead(QWidget& window) {
    if (!window.isWindow() || window.size().isEmpty()) return;
    window.winId();
    QBackingStore* store = window.backingStore();
    if (!store) return;
    // The repaint sizes the store to the window's size when they differ:
    // sized now, the first paint finds it ready.
    if (store->size() != window.size()) store->resize(window.size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    const QImage& image = *static_cast<const QImage*>(device);
    if (image.isNull()) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto bits = reinterpret_cast<std::uintptr_t>(image.constBits());
    const auto first = bits & ~(page - 1);
    const auto end = bits + static_cast<std::size_t>(image.sizeInBytes());
    start_ = reinterpret_cast<const unsigned char*>(first);
    bytes_ = end - first;
    // The threads take chunks of whole pages in turn until none is left or
    // the caller stops them; the kernel faults each in writable, its
    // contents as they are.
    work_ = [this, page] {
        const std::size_t pages = (bytes_ + page - 1) / page;
        const std::size_t chunk = (pages + Chunks - 1) / Chunks;
        while (!stop_.load(std::memory_order_relaxed)) {
            const std::size_t from = next_.fetch_add(chunk);
            if (from >= pages) return;
            const std::size_t count = std::min(chunk, pages - from);
            madvise(const_cast<unsigned char*>(start_) + from * page, count * page, MADV_POPULATE_WRITE);
        }
    };
    round_ = std::make_unique<rt::KeptThreadRound>(Threads, work_);
}

BackingStoreAhead::~BackingStoreAhead() {
    // A round given no thread, and the chunks not begun, leave their faults
    // to the paint; a thread taken back at the wait finds the stop at once.
    stop_.store(true, std::memory_order_relaxed);
    if (round_) round_->Finish();
}

}  // namespace gui
