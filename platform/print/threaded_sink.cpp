/*
 * Queues print calls as closures and replays them on a worker thread against the real device. The
 * caller's thread gathers calls in batch_ without a lock; HandOver moves the batch into queue_,
 * and Work takes batches from the front one at a time, which keeps the calls in order. The mutex
 * guards queue_, busy_, failed_ and stop_, while batch_ and callerFonts_ belong to the caller's
 * thread. Calls that need the device's answer use Drain, which waits until the queue is empty and
 * the worker idle.
 */
#include "platform/print/threaded_sink.h"

#include <string>
#include <utility>

#include "platform/print/device_sink.h"

namespace print {

namespace {

// Calls handed over together, and the batches that may wait for the device
// before the caller waits too (a bounded memory however fast the chapters).
constexpr std::size_t BatchCalls = 512;
// With 512 calls to a full batch, at most 64 x 512 = 32768 calls wait in the queue.
constexpr std::size_t MaxWaitingBatches = 64;

}  // namespace

// The name and resolution are read before the worker starts, so they can be answered later without
// touching the device. The thread is the last member declared, so the mutex, conditions and queue
// it uses exist before it runs.
ThreadedSink::ThreadedSink(std::unique_ptr<PageSink> device)
    : device_(std::move(device)), name_(device_->DeviceName()), resolution_(device_->Resolution()),
      worker_([this] { Work(); }) {
    if (auto* device = dynamic_cast<DeviceSink*>(device_.get()); device != nullptr && device->IsPdf()) pdf_ = device;
}

ThreadedSink::~ThreadedSink() {
    // The waiting calls still reach the device before the worker is told to stop.
    Drain();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

QRectF ThreadedSink::PrintableAreaMm(const PageSetup& setup) const { return device_->PrintableAreaMm(setup); }

void ThreadedSink::Add(Call call) {
    batch_.push_back(std::move(call));
    if (batch_.size() >= BatchCalls) HandOver();
}

void ThreadedSink::HandOver() {
    if (batch_.empty()) return;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The caller blocks here while the queue is full; the worker's notice after a batch wakes
        // it.
        progress_.wait(lock, [this] { return queue_.size() < MaxWaitingBatches; });
        queue_.push_back(std::move(batch_));
    }
    // A moved-from vector has no promised content, so it is emptied before it is filled again.
    batch_.clear();
    wake_.notify_one();
}

void ThreadedSink::Drain() {
    HandOver();
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the last batch leaves the queue before its calls are made, and
    // busy_ covers that time.
    progress_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void ThreadedSink::Work() {
    for (;;) {
        std::vector<Call> calls;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            // Stop is obeyed only once the queue is empty, so batches handed over earlier are
            // still made.
            if (queue_.empty()) return;
            calls = std::move(queue_.front());
            queue_.erase(queue_.begin());
            busy_ = true;
        }
        bool ok = true;
        try {
            // The calls run without the mutex, which lets the caller queue more meanwhile and lets
            // the calls in NewPage and EndDocument lock it themselves.
            for (Call& call : calls) call(*device_);
        } catch (...) {
            ok = false;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            busy_ = false;
            if (!ok) failed_ = true;
        }
        progress_.notify_all();
    }
}

bool ThreadedSink::BeginDocument(const PageSetup& setup) {
    bool begun = false;
    // The closure writes to a local of this function, which is sound only because Drain waits for
    // it before returning.
    Add([setup, &begun](PageSink& device) { begun = device.BeginDocument(setup); });
    Drain();
    return begun;
}

bool ThreadedSink::NewPage(const PageSetup& setup) {
    Add([this, setup](PageSink& device) {
        if (device.NewPage(setup)) return;
        std::lock_guard<std::mutex> lock(mutex_);
        failed_ = true;
    });
    // Handing over at once lets the device work on the finished page while the next is computed.
    // The answer covers failures known so far, not necessarily this page's own.
    HandOver();
    std::lock_guard<std::mutex> lock(mutex_);
    return !failed_;
}

bool ThreadedSink::EndDocument() {
    bool ended = false;
    Add([this, &ended](PageSink& device) {
        bool failed;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            failed = failed_;
        }
        // The failure is read on the worker, after the earlier calls have been made, so a late
        // page failure still turns the end into an abort and the result stays false.
        if (failed) device.AbortDocument();
        else ended = device.EndDocument();
    });
    Drain();
    std::lock_guard<std::mutex> lock(mutex_);
    failed_ = false;
    return ended;
}

void ThreadedSink::AbortDocument() {
    // Calls not yet started are thrown away, but a batch already being made runs to its end before
    // the abort reaches the device.
    batch_.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.clear();
    }
    progress_.notify_all();
    Add([](PageSink& device) { device.AbortDocument(); });
    Drain();
    std::lock_guard<std::mutex> lock(mutex_);
    failed_ = false;
}

void ThreadedSink::Line(QPointF from, QPointF to, const Pen& pen) {
    Add([from, to, pen](PageSink& device) { device.Line(from, to, pen); });
}

void ThreadedSink::Box(const QRectF& box, const Pen& pen, const Fill& fill) {
    Add([box, pen, fill](PageSink& device) { device.Box(box, pen, fill); });
}

void ThreadedSink::Ellipse(QPointF centre, double radiusX, double radiusY, const Pen& pen, const Fill& fill) {
    Add([centre, radiusX, radiusY, pen, fill](PageSink& device) { device.Ellipse(centre, radiusX, radiusY, pen, fill); });
}

void ThreadedSink::Polygon(const std::vector<QPointF>& points, const Pen& pen, const Fill& fill) {
    Add([points, pen, fill](PageSink& device) { device.Polygon(points, pen, fill); });
}

void ThreadedSink::Text(QPointF topLeft, std::string_view bytes, const gui::FontSpec& font, const QColor& colour) {
    // Laying a text out costs about as much as drawing it; the chapters'
    // thread has the time to spare.
    if (pdf_ != nullptr && !bytes.empty()) {
        // The shared pointer moves into the closure and keeps the glyphs alive until they are
        // drawn. With no layout the text goes the ordinary way below.
        if (std::shared_ptr<const LaidOutText> text = callerFonts_.For(font, resolution_).LaidOut(bytes)) {
            DeviceSink* pdf = pdf_;
            Add([pdf, topLeft, text = std::move(text), font, colour](PageSink&) { pdf->LaidOutTextAt(topLeft, *text, font, colour); });
            return;
        }
    }
    // The bytes are copied into a string because the call runs after the caller's view may have
    // ended.
    Add([topLeft, text = std::string(bytes), font, colour](PageSink& device) { device.Text(topLeft, text, font, colour); });
}

void ThreadedSink::Picture(const QRectF& target, const QImage& image, const QRect& source) {
    // Copying a QImage shares its pixels, so queuing a picture is cheap.
    Add([target, image, source](PageSink& device) { device.Picture(target, image, source); });
}

}  // namespace print
