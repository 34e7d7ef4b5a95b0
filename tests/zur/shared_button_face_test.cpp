// The viewer's drawn-controls button and the library editor's button paint
// their faces with one painter: in the looks they share, the same colour set,
// size and state give the same pixels; where the two kinds differ (the hover
// bevel of the rounded gradient) each keeps its own colours.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>
#include <vector>

#include "common/controls/button.h"
#include "common/controls/control_probe.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "zur/editor_button.h"

namespace {

constexpr int kW = 60, kH = 25;

// The editor's button with its hover test set by the test.
class EditorButton : public zur::Button {
public:
    using zur::Button::Button;
    bool over = false;

protected:
    bool IsPointerOver() const override { return over; }
};

enum class State { Normal, Hovered, Pressed, PressedHovered, Disabled };

const char* Name(State s) {
    switch (s) {
        case State::Normal: return "normal";
        case State::Hovered: return "hovered";
        case State::Pressed: return "pressed";
        case State::PressedHovered: return "pressed and hovered";
        case State::Disabled: return "disabled";
    }
    return "";
}

// Both kinds of button, new for each face, the same size, colour scheme 2
// from one back colour (without blue, so the relative shades of the blue
// part leave nothing to round and the two kinds' roundings agree), no caption.
class SharedFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewerForm_ = std::make_unique<gui::Form>();
        editorForm_ = std::make_unique<gui::Form>();
        editorForm_->SetClientSize(3000, 1500);
        editorForm_->Show();
        gui::DoEvents();
    }
    void TearDown() override {
        editor_.reset();
        viewer_.reset();
        editorForm_->Unload();
        editorForm_.reset();
        viewerForm_.reset();
    }

    void Paint(int look, State state) {
        probe_.Away();
        editor_.reset();
        viewer_.reset();
        viewer_ = std::make_unique<common::Button>(*viewerForm_);
        editor_ = std::make_unique<EditorButton>(*editorForm_);
        common::Button& v = *viewer_;
        EditorButton& e = *editor_;
        v.InitProperties();
        e.InitProperties();
        v.Move(0, 0, kW * 15.0, kH * 15.0);
        e.Move(150, 150, kW * 15.0, kH * 15.0);
        v.SetStyle(look);
        e.SetButtonType(look);
        v.SetCaption("");
        e.SetCaption("");
        v.SetColorScheme(2);
        e.SetColorScheme(2);
        v.SetBackColor(0x008060);
        e.SetBackColor(0x008060);
        v.SetBackOver(0x008060);
        e.SetBackOver(0x008060);
        const bool enabled = state != State::Disabled;
        v.SetEnabled(enabled);
        e.SetEnabled(enabled);
        const bool hovered = state == State::Hovered || state == State::PressedHovered;
        if (hovered) {
            probe_.Over(v.Widget());
            v.MouseMoveAt(0, 0, 5, 5);
            e.over = true;
            const QPointF at(kW / 2.0, kH / 2.0);
            QMouseEvent move(QEvent::MouseMove, at, e.Hwnd()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(e.Hwnd(), &move);
        }
        const int s = state == State::Pressed || state == State::PressedHovered ? 2 : 0;
        v.PaintButton(s, true);
        e.RedrawButton(s, true);
        ASSERT_EQ(v.IsHovering(), hovered);
        ASSERT_EQ(e.Hovered(), hovered);
    }

    gui::Color Viewer(int x, int y) const { return viewer_->Surface().GetPixel(x, y); }
    gui::Color Editor(int x, int y) const { return editor_->Surface().GetPixel(x, y); }

    controls_test::PointerProbe probe_;
    std::unique_ptr<gui::Form> viewerForm_;
    std::unique_ptr<gui::Form> editorForm_;
    std::unique_ptr<common::Button> viewer_;
    std::unique_ptr<EditorButton> editor_;
};

TEST_F(SharedFaceTest, SharedLooksPaintTheSamePixels) {
    // Raised 3D, rounded gradient (but hovered), thin border, border on
    // hover, flat highlight: the same look number in both kinds.
    struct Case {
        int look;
        State state;
    };
    std::vector<Case> cases;
    for (int look : {1, 4, 5, 6})
        for (State s : {State::Normal, State::Hovered, State::Pressed, State::PressedHovered, State::Disabled})
            cases.push_back({look, s});
    for (State s : {State::Normal, State::Pressed, State::Disabled}) cases.push_back({2, s});
    for (const Case& c : cases) {
        Paint(c.look, c.state);
        const common::ButtonColours& vc = viewer_->Colours();
        const zur::ButtonColours& ec = editor_->Colours();
        ASSERT_EQ(vc.FaceColor, ec.face);
        ASSERT_EQ(vc.ShadowColor, ec.shadow);
        ASSERT_EQ(vc.HighlightColor, ec.highlight);
        ASSERT_EQ(vc.BarBaseColor, ec.gradient);
        int differing = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differing += Viewer(x, y) != Editor(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "look " << c.look << ", " << Name(c.state);
        // The face is really drawn: the border or the bar frame differs from
        // the fill (the looks 5 and 6 draw none when neither hovered nor pressed).
        const bool plain = (c.look == 5 || c.look == 6) && (c.state == State::Normal || c.state == State::Disabled);
        if (!plain) {
            EXPECT_NE(Viewer(0, kH / 2), Viewer(kW / 2, kH / 2)) << "look " << c.look << ", " << Name(c.state);
        }
    }
}

TEST_F(SharedFaceTest, RoundedGradientKeepsEachKindsHoverBevel) {
    Paint(2, State::Hovered);
    EXPECT_EQ(Viewer(1, kH / 2), 0xFFA231);
    EXPECT_EQ(Editor(1, kH / 2), 0x31B2FF);
    EXPECT_EQ(Viewer(kW / 2, kH - 2), 0xE78600);
    EXPECT_EQ(Editor(kW / 2, kH - 2), 0x0096E7);
    // Away from the bevel the hovered faces agree.
    EXPECT_EQ(Viewer(kW / 2, kH / 2), Editor(kW / 2, kH / 2));
    EXPECT_EQ(Viewer(0, kH / 2), Editor(0, kH / 2));
}

}  // namespace
