// Pages drawn on a thread of their own reach the device in the order they
// were made, and a device that fails is reported and its document dropped.

#include "platform/print/threaded_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"
#include "platform/rt/errors.h"

namespace {

// Many pages of every kind of primitive, enough for the calls to be handed
// over in several batches within a page.
void DrawPages(print::Printer& printer) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int page = 0; page < 40; ++page) {
        if (page > 0) printer.NewPage();
        printer.SetOrientation(page % 3 == 2 ? print::OrientLandscape : print::OrientPortrait);
        for (int row = 0; row < 30; ++row) {
            printer.SetCurrentX(10);
            printer.SetCurrentY(5.0 * row);
            printer.Print("P" + std::to_string(page) + " R" + std::to_string(row), false);
            printer.Line(0, row, 100, row + 1);
            printer.SetFillStyle(row % 8);
            printer.Line(1, 2, 3 + row, 4, std::nullopt, print::LineShape::Box);
        }
        printer.Circle(50, 50, 3 + page);
        printer.Polygon({{0, 0}, {10, 0}, {5, 8.0 + page}});
        printer.PaintPicture(picture, 20, 30, 8.0, 6.0);
    }
    printer.EndDoc();
}

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

TEST(ThreadedSink, TheDeviceGetsEveryCallInTheOrderMade) {
    auto direct = std::make_unique<print::RecordingSink>();
    const print::RecordingSink* directLog = direct.get();
    print::Printer directPrinter(std::move(direct));
    DrawPages(directPrinter);

    auto recorder = std::make_unique<print::RecordingSink>();
    const print::RecordingSink* threadedLog = recorder.get();
    print::Printer threadedPrinter(std::make_unique<print::ThreadedSink>(std::move(recorder)));
    DrawPages(threadedPrinter);

    EXPECT_EQ(threadedLog->Events(), directLog->Events());
    EXPECT_EQ(threadedLog->PageCount(), 40);
    EXPECT_EQ(threadedLog->Dump(), directLog->Dump());
    for (int page = 1; page <= 40; ++page) EXPECT_EQ(threadedLog->SetupOfPage(page), directLog->SetupOfPage(page)) << page;
    // The device's measures are the ones the printer object scales with.
    EXPECT_EQ(threadedPrinter.Resolution(), 600);
    EXPECT_EQ(threadedPrinter.DeviceName(), "Recorder");
    EXPECT_DOUBLE_EQ(threadedPrinter.ScaleWidth(), directPrinter.ScaleWidth());
}

TEST(ThreadedSink, ADocumentThatCannotBeginFailsAtOnce) {
    auto recorder = std::make_unique<print::RecordingSink>();
    print::RecordingSink* log = recorder.get();
    log->FailNextStart();
    print::Printer printer(std::make_unique<print::ThreadedSink>(std::move(recorder)));
    EXPECT_EQ(ErrorOf([&] { printer.Line(0, 0, 1, 1); }), print::ErrPrinter);
    EXPECT_EQ(printer.Page(), 0);
    EXPECT_TRUE(log->Records().empty());
}

// A page that cannot be started is reported by the next call that asks, at
// the end of the document at the latest, and the document is dropped.
TEST(ThreadedSink, APageThatCannotStartFailsTheJobAndDropsTheDocument) {
    auto recorder = std::make_unique<print::RecordingSink>();
    print::RecordingSink* log = recorder.get();
    print::Printer printer(std::make_unique<print::ThreadedSink>(std::move(recorder)));
    printer.Line(0, 0, 1, 1);  // the document begins: the device is idle after it
    log->FailNextStart();
    const int error = ErrorOf([&] {
        printer.NewPage();
        printer.Line(0, 0, 2, 2);
        printer.NewPage();
        printer.EndDoc();
    });
    EXPECT_EQ(error, print::ErrPrinter);
    EXPECT_EQ(printer.Page(), 0);
    EXPECT_EQ(log->Events().back(), "abort");
    EXPECT_EQ(std::count(log->Events().begin(), log->Events().end(), "end"), 0);

    // The next document starts afresh.
    printer.Line(0, 0, 1, 1);
    printer.EndDoc();
    EXPECT_EQ(log->Events().back(), "end");
}

TEST(ThreadedSink, AnAbortedDocumentDropsTheCallsNotYetMade) {
    auto recorder = std::make_unique<print::RecordingSink>();
    const print::RecordingSink* log = recorder.get();
    print::Printer printer(std::make_unique<print::ThreadedSink>(std::move(recorder)));
    printer.Line(0, 0, 1, 1);
    for (int i = 0; i < 5000; ++i) printer.Line(i, 0, i, 1);
    printer.KillDoc();
    EXPECT_EQ(log->Events().back(), "abort");
    EXPECT_EQ(printer.Page(), 0);
}

}  // namespace
