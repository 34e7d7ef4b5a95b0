#pragma once
// Pages drawn on a thread of their own: the chapters go on computing and
// measuring the next page while the PDF engine draws, compresses and writes
// the pages before it. A PDF page's texts are laid out on the chapters'
// thread and handed over as glyphs. The drawing calls reach the device in the
// order they were made, so the file is the one a direct device writes.
//
// The device's failure to start or end a document is answered at once; a
// failure to start a new page is answered by the next call that asks
// (NewPage or EndDocument), and a document that failed is dropped at its end
// as AbortDocument drops it.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/print/page_sink.h"
#include "platform/print/print_text.h"

namespace print {

class DeviceSink;

class ThreadedSink : public PageSink {
public:
    // `device` answers DeviceName, Resolution and PrintableAreaMm from its
    // set-up alone, not from the pages drawn.
    explicit ThreadedSink(std::unique_ptr<PageSink> device);
    ~ThreadedSink() override;
    ThreadedSink(const ThreadedSink&) = delete;
    ThreadedSink& operator=(const ThreadedSink&) = delete;

    const PageSink& Device() const { return *device_; }

    std::string DeviceName() const override { return name_; }
    int Resolution() const override { return resolution_; }
    QRectF PrintableAreaMm(const PageSetup& setup) const override;

    bool BeginDocument(const PageSetup& setup) override;
    bool NewPage(const PageSetup& setup) override;
    bool EndDocument() override;
    void AbortDocument() override;

    void Line(QPointF from, QPointF to, const Pen& pen) override;
    void Box(const QRectF& box, const Pen& pen, const Fill& fill) override;
    void Ellipse(QPointF centre, double radiusX, double radiusY, const Pen& pen, const Fill& fill) override;
    void Polygon(const std::vector<QPointF>& points, const Pen& pen, const Fill& fill) override;
    void Text(QPointF topLeft, std::string_view bytes, const gui::FontSpec& font, const QColor& colour) override;
    void Picture(const QRectF& target, const QImage& image, const QRect& source) override;

private:
    using Call = std::function<void(PageSink&)>;

    void Add(Call call);
    void HandOver();
    // Hands the calls over and waits until the device has made them all.
    void Drain();
    void Work();

    std::unique_ptr<PageSink> device_;
    std::string name_;
    int resolution_;
    // A PDF device's texts are laid out on the caller's thread, with its
    // own fonts, and only drawn on the device's.
    DeviceSink* pdf_ = nullptr;
    PrintFonts callerFonts_;

    std::vector<Call> batch_;            // calls not yet handed over (caller's thread)
    std::mutex mutex_;
    std::condition_variable wake_;       // calls handed over, or the end
    std::condition_variable progress_;   // the device made a batch
    std::vector<std::vector<Call>> queue_;
    bool busy_ = false;                  // the device is making a batch
    bool failed_ = false;                // a new page could not be started
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace print
