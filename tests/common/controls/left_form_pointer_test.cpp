// The tool-window caption strip: the pointer and tooltips of its buttons, the
// stored keys left out at their defaults, and the window events it lets run
// after its maximise and close events and inside its slide steps.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include "common/controls/left_form.h"
#include "platform/gui/desktop.h"
#include "platform/gui/form.h"

namespace {

using common::LeftForm;

struct StripHost {
    gui::Form form;
    LeftForm strip{form};

    StripHost() {
        form.Move(100 * 15.0, 100 * 15.0, 300 * 15.0, 200 * 15.0);
        strip.ScreenWidthPx = 1280;
        strip.ScreenHeightPx = 1024;
        strip.ScreenPointer = [] { return QPoint(5, 5); };
        strip.ReadProperties(common::PropertyStore{});
        strip.Move(0, 0, 29 * 15.0, 190 * 15.0);
        strip.SyncSize();
        QCoreApplication::processEvents();
    }
    ~StripHost() { LeftForm::ScreenWidthPx = LeftForm::ScreenHeightPx = 0; }
    // Queues a window event that records, when it runs, what `probe` says.
    template <typename F>
    void Queue(bool& ran, F probe) {
        QMetaObject::invokeMethod(
            strip.Widget(), [&ran, probe] { ran = probe(); }, Qt::QueuedConnection);
    }
};

TEST(LeftFormPointer, ButtonsShowTheOwnPointerAndCloseAndOkTheirTooltips) {
    StripHost h;
    h.strip.SetButtonOk(true);
    h.strip.SetButtonMax(true);
    const Qt::CursorShape own = gui::HandCursor().shape();
    struct Case {
        LeftForm::ButtonId button;
        const char* tip;
    };
    // Close (1,0)-(27,20), OK below it at top 21, maximise at top 43.
    for (const Case c : {Case{LeftForm::CloseBtn, "Close"}, Case{LeftForm::OkBtn, "Ok"}, Case{LeftForm::MaxBtn, ""}}) {
        const QPoint p = h.strip.ButtonRect(c.button).center();
        h.strip.MouseMoveAt(0, 0, p.x(), p.y());
        EXPECT_EQ(h.strip.Widget()->cursor().shape(), own) << c.button;
        EXPECT_EQ(h.strip.ToolTipText(), c.tip) << c.button;
        EXPECT_EQ(h.strip.Widget()->toolTip().toStdString(), c.tip) << c.button;
        // The background gives the default pointer back and no tooltip.
        h.strip.MouseMoveAt(0, 0, 14, 150);
        EXPECT_EQ(h.strip.Widget()->cursor().shape(), Qt::ArrowCursor) << c.button;
        EXPECT_EQ(h.strip.ToolTipText(), "") << c.button;
    }
}

TEST(LeftFormStore, KeysAtTheirDefaultsAreNotWritten) {
    StripHost h;
    common::PropertyStore bag;
    h.strip.WriteProperties(bag);
    // Read from nothing: False, False, "", True, False, 0 -- all defaults.
    for (const char* key : {"ButtonOk", "ButtonMax", "Caption", "RightMoveOps", "MoveLockOps", "MoveEvent"})
        EXPECT_FALSE(bag.Has(key)) << key;
    h.strip.SetButtonOk(true);
    h.strip.SetButtonMax(true);
    h.strip.SetCaption("KATLAR");
    h.strip.SetRightMoveOps(false);
    common::PropertyStore set;
    h.strip.WriteProperties(set);
    EXPECT_TRUE(set.Read<bool>("ButtonOk", false));
    EXPECT_TRUE(set.Read<bool>("ButtonMax", false));
    EXPECT_EQ(set.Read<std::string>("Caption", ""), "KATLAR");
    EXPECT_FALSE(set.Read<bool>("RightMoveOps", true));
    EXPECT_TRUE(set.Has("RightMoveOps"));
    EXPECT_FALSE(set.Has("MoveLockOps"));
}

TEST(LeftFormEvents, PendingEventsRunAfterMaximiseAndCloseAndInsideSlideSteps) {
    {   // The maximise button: events run after MaxBut, while the button still
        // shows its pressed picture (3), before the normal one comes back.
        StripHost h;
        h.strip.SetButtonMax(true);
        bool pressedShown = false;
        h.strip.OnMaxBut = [&](std::int32_t&) { h.Queue(pressedShown, [&h] { return h.strip.ShownImage(LeftForm::MaxBtn) == 3; }); };
        const QPoint m = h.strip.ButtonRect(LeftForm::MaxBtn).center();
        h.strip.MouseDownAt(1, 0, m.x(), m.y());
        h.strip.MouseUpAt(1, 0, m.x(), m.y());
        EXPECT_TRUE(pressedShown);
        EXPECT_EQ(h.strip.ShownImage(LeftForm::MaxBtn), 1);
    }
    {   // The close button: events run after CloseClick, with the host still loaded.
        StripHost h;
        h.form.Load();
        bool stillLoaded = false;
        h.strip.OnCloseClick = [&](std::int16_t&) { h.Queue(stillLoaded, [&h] { return h.form.Loaded(); }); };
        h.strip.MouseDownAt(1, 0, 10, 10);
        h.strip.MouseUpAt(1, 0, 10, 10);
        EXPECT_TRUE(stillLoaded);
        EXPECT_FALSE(h.form.Loaded());
    }
    for (const std::int16_t request : {std::int16_t{2}, std::int16_t{0}}) {
        // A slide step in (MoveEvent 2) and one out (the poll's grace tick).
        StripHost h;
        h.strip.SetRightMoveOps(true);
        if (request == 2) {
            h.strip.SetMoveEvent(2);
        } else {
            h.strip.PollTick();  // first tick: shown
            h.strip.PollTick();  // pointer outside: grace
            h.strip.PollTick();  // still outside: the slide starts
        }
        ASSERT_TRUE(h.strip.Sliding()) << request;
        const double left = h.form.Left();
        bool moved = false;
        h.Queue(moved, [&h, left] { return h.form.Left() != left; });
        h.strip.SlideTick();
        EXPECT_TRUE(moved) << request;
    }
}

}  // namespace
