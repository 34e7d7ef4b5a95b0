// The re-sizing buttons of the demo's foundation members, reached by the
// change-size command: the candidate rows and the pressed button of each
// kind, a click giving the member's table entry its size, the cancel (and
// closing the window) putting every size back with the result files
// untouched, and the apply re-designing the member's records whole.

#include <gtest/gtest.h>

#include "model/project/project_save.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/resize_buttons_window.h"
#include "virmon/foundation/single_footing_resize.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/size_window.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
namespace ff = model::foundationfields;

// Every record of an open result file, as bytes.
template <typename R>
std::vector<std::string> Records(std::int32_t file) {
    std::vector<std::string> out;
    const long long count = rt::LOF(file) / static_cast<long long>(R::Size);
    for (long long n = 1; n <= count; ++n) {
        R r;
        rt::Get(file, n, r);
        out.emplace_back(reinterpret_cast<const char*>(r.data()), R::Size);
    }
    return out;
}

class ResizeButtonsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.matSheets = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        FoundationResize = FoundationResizeState{};
    }
    void TearDown() override {
        CloseSizeToolWindow();
        StartupFixture::TearDown();
    }
    // The first record of a foundation kind.
    static std::int32_t FirstOfKind(std::int32_t kind) {
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == kind) return n;
        }
        return 0;
    }
    static std::int32_t EntryOf(std::int32_t record) {
        FR r;
        rt::Get(FoundationFileNo, record, r);
        return r.Get(FR::FoundationNumber);
    }
    // The change-size command on member `record` of member kind `kind`;
    // the window's drawing recorded.
    void ChangeSize(std::int32_t kind, std::int32_t record, gui::DrawRecorder* rec = nullptr) {
        MainState.CurrentMemberKind = kind;
        MainState.CurrentMemberNumber = record;
        // The window is made by the first showing: record from a second one.
        RunCommand(20);
        if (rec) {
            ASSERT_NE(SizeToolSurface(), nullptr);
            SizeToolSurface()->AttachRecorder(rec);
            ShowFoundationResizeButtons(kind, record);
            SizeToolSurface()->AttachRecorder(nullptr);
        }
    }
    // Candidates of a row, 1..7.
    static std::vector<double> Row(int row) {
        std::vector<double> v;
        for (int k = 1; k <= 7; ++k) v.push_back(SizeCandidate(row, k));
        return v;
    }
    // The buttons drawn pressed: by the white box inside each.
    static std::vector<std::int32_t> Pressed(const gui::DrawRecorder& rec) {
        std::vector<std::int32_t> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox)) {
            if (r.colour != gui::QBColor(15)) continue;
            for (std::int32_t c = 1; c <= SizeCells.CellCount; ++c)
                if (SizeCells.Cells[c].Left + 3 == r.coords[0] && SizeCells.Cells[c].Top + 3 == r.coords[1]) out.push_back(c);
        }
        return out;
    }
    // A click in the middle of button c.
    static void Click(std::int32_t c) {
        const SizeCell& b = SizeCells.Cells[c];
        SizeWindowMouseMove((b.Left + b.Right) / 2.0, (b.Top + b.Bottom) / 2.0);
        SizeWindowMouseDown(1, (b.Left + b.Right) / 2.0, (b.Top + b.Bottom) / 2.0);
    }
};

TEST_F(ResizeButtonsTest, TheCandidatesAndThePressedButtonOfEachKind) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t footing = FirstOfKind(model::SingleFootingKind), tie = FirstOfKind(model::TieBeamKind),
                       strip = FirstOfKind(model::ContinuousFootingKind);
    ASSERT_GT(footing, 0);
    ASSERT_GT(tie, 0);
    ASSERT_GT(strip, 0);
    model::ProjectModel& m = model::Model;
    struct Case {
        const char* name;
        std::int32_t kind, record;
        std::function<void()> sizes;
        std::vector<std::vector<double>> rows;
        std::vector<std::int32_t> pressed;
    };
    const auto seq = [](double from, double step) {
        std::vector<double> v;
        for (int k = 0; k < 7; ++k) v.push_back(from + step * k);
        return v;
    };
    model::ContinuousFootingEntry& s = m.ContinuousFootingTable[EntryOf(strip)];
    const std::vector<Case> cases = {
        {"a footing of 60 cm", 8, footing, [&] { ff::FootingThickness(EntryOf(footing)) = 60; }, {seq(45, 5)}, {4}},
        {"a footing of 30 cm", 8, footing, [&] { ff::FootingThickness(EntryOf(footing)) = 30; }, {seq(20, 5)}, {3}},
        // Steps of 5 from D - 20 always meet D itself.
        {"a footing of 62 cm", 8, footing, [&] { ff::FootingThickness(EntryOf(footing)) = 62; }, {seq(47, 5)}, {4}},
        // A base raised above D - 20 may miss it.
        {"a footing of 32 cm", 8, footing, [&] { ff::FootingThickness(EntryOf(footing)) = 32; }, {seq(20, 5)}, {}},
        {"a tie beam of 30 by 50", 9, tie,
         [&] { m.TieBeamTable[EntryOf(tie)].V1 = 30, m.TieBeamTable[EntryOf(tie)].V2 = 50; }, {seq(25, 5), seq(40, 5)}, {2, 10}},
        {"a mat of 40 cm", 10, 2, [] {}, {seq(25, 5)}, {4}},
        // Steps of 5 for a width of 42 (none pressed), of 10 for a height of 80.
        {"a continuous footing of 42", 7, strip, [&] { s.V3 = 42, s.V2 = 80, s.V4 = 120; }, {seq(30, 5), seq(50, 10)}, {11}},
        {"a continuous footing of 50", 7, strip, [&] { s.V3 = 50, s.V2 = 80, s.V4 = 120; }, {seq(40, 10), seq(50, 10)}, {2, 11}},
    };
    for (const Case& c : cases) {
        c.sizes();
        gui::DrawRecorder rec;
        ChangeSize(c.kind, c.record, &rec);
        ASSERT_TRUE(FoundationResize.Open) << c.name;
        for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(Row(static_cast<int>(r + 1)), c.rows[r]) << c.name << " row " << r + 1;
        // A continuous footing with a base wider than its web has the third row.
        const std::size_t rows = c.kind == 7 ? 3 : c.rows.size();
        EXPECT_EQ(SizeCells.CellCount, static_cast<std::int32_t>(7 * rows)) << c.name;
        // (The base slab depth row is checked below.)
        std::vector<std::int32_t> pressed = Pressed(rec);
        std::erase_if(pressed, [&](std::int32_t b) { return b > static_cast<std::int32_t>(7 * c.rows.size()); });
        EXPECT_EQ(pressed, c.pressed) << c.name;
        CancelFoundationResize();
        CloseSizeToolWindow();
    }
    // A base no wider than the web: two rows and no base depth label.
    s.V3 = 50, s.V4 = 50;
    gui::DrawRecorder rec;
    ChangeSize(7, strip, &rec);
    EXPECT_EQ(SizeCells.CellCount, 14);
    for (const std::string& t : rec.Texts()) EXPECT_NE(t, common::LangText("ampD", "ftgD"));
    // A three-digit value stands 4 pixels left of a two-digit one.
    const auto at = [&](const std::string& text) {
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == text) return r.coords[0];
        return -1.0;
    };
    ASSERT_EQ(SizeCandidate(1, 6), 90);
    ASSERT_EQ(SizeCandidate(1, 7), 100);
    EXPECT_DOUBLE_EQ(at("90") - SizeCells.Cells[6].Left, at("100") - SizeCells.Cells[7].Left + 4);
}

// Cancel, and closing the window, after clicks on every kind: each size is
// back, nothing was written; a click changed only the member's own entry.
TEST_F(ResizeButtonsTest, CancelPutsEverySizeBackAndWritesNothing) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // A member of another kind gets no re-sizing window.
    ChangeSize(15, 1);
    EXPECT_EQ(OpenSizeToolWindow(), nullptr);
    EXPECT_FALSE(FoundationResize.Open);
    const std::vector<std::string> the = Records<FR>(FoundationFileNo),
                                   tmx = Records<TD>(FoundationDesignFileNo),
                                   rmx = Records<model::RaftDesignRecord>(model::RaftDesignFileNo);
    struct Tables {
        decltype(model::Model.ContinuousFootingTable) ContinuousFootingTable;
        decltype(model::Model.SingleFootingTable) SingleFootingTable;
        decltype(model::Model.TieBeamTable) TieBeamTable;
        decltype(model::Model.SlabFoundationTable) SlabFoundationTable;
    };
    const Tables before{model::Model.ContinuousFootingTable, model::Model.SingleFootingTable, model::Model.TieBeamTable,
                        model::Model.SlabFoundationTable};
    struct Case {
        const char* name;
        std::int32_t kind, record;
        std::vector<std::int32_t> clicks;
        bool closeOnly;
    };
    const Case cases[] = {
        {"a single footing", 8, FirstOfKind(model::SingleFootingKind), {7}, false},
        {"a tie beam", 9, FirstOfKind(model::TieBeamKind), {1, 14}, false},
        {"a continuous footing", 7, FirstOfKind(model::ContinuousFootingKind), {7, 8, 21}, false},
        {"a mat", 10, 3, {1}, false},
        {"a mat, window closed", 10, 2, {7}, true},
    };
    for (const Case& c : cases) {
        ChangeSize(c.kind, c.record);
        for (const std::int32_t b : c.clicks) Click(b);
        EXPECT_EQ(FoundationResize.Kind, c.kind) << c.name;
        if (c.closeOnly) CloseSizeToolWindow();
        else SizeWindowRestore();
        EXPECT_EQ(OpenSizeToolWindow(), nullptr) << c.name;
        EXPECT_FALSE(FoundationResize.Open) << c.name;
        for (std::int32_t i = 1; i <= 1000; ++i) {
            const auto& a = model::Model.ContinuousFootingTable[i];
            const auto& b = before.ContinuousFootingTable[i];
            ASSERT_TRUE(a.V2 == b.V2 && a.V3 == b.V3 && a.V4 == b.V4 && ff::StripPlateDepth(a) == ff::StripPlateDepth(b)) << c.name << " " << i;
            ASSERT_EQ(ff::FootingThickness(model::Model.SingleFootingTable[i]), ff::FootingThickness(before.SingleFootingTable[i])) << c.name;
            ASSERT_TRUE(model::Model.TieBeamTable[i].V1 == before.TieBeamTable[i].V1 &&
                        model::Model.TieBeamTable[i].V2 == before.TieBeamTable[i].V2) << c.name;
            ASSERT_EQ(model::Model.SlabFoundationTable[i].V1, before.SlabFoundationTable[i].V1) << c.name;
        }
    }
    EXPECT_EQ(Records<FR>(FoundationFileNo), the);
    EXPECT_EQ(Records<TD>(FoundationDesignFileNo), tmx);
    EXPECT_EQ(Records<model::RaftDesignRecord>(model::RaftDesignFileNo), rmx);
}

// The sizes kept when a member's window opens stand for its cancel: a sheet
// drawn again meanwhile (putting the chosen size aside as the one before)
// does not replace them, and opening the window for another member puts
// the first member's sizes back.
TEST_F(ResizeButtonsTest, TheKeptSizesSurviveARedrawAndAnotherMember) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t footing = FirstOfKind(model::SingleFootingKind), tie = FirstOfKind(model::TieBeamKind);
    const std::int32_t f = EntryOf(footing), t = EntryOf(tie);
    const std::int16_t d0 = ff::FootingThickness(f);
    const std::int16_t b0 = model::Model.TieBeamTable[t].V1, h0 = model::Model.TieBeamTable[t].V2;
    // A redraw of the footing's sheet in the middle of re-sizing.
    ChangeSize(8, footing);
    Click(7);
    ASSERT_NE(ff::FootingThickness(f), d0);
    FootingHeightBeforeResize = ff::FootingThickness(f);
    ShowSingleFootingResizeButtons(footing);
    SizeWindowRestore();
    EXPECT_EQ(ff::FootingThickness(f), d0);
    // The window taken over by the tie beam, then by a mat.
    ChangeSize(8, footing);
    Click(1);
    ChangeSize(9, tie);
    EXPECT_EQ(ff::FootingThickness(f), d0);
    Click(7);
    Click(8);
    ASSERT_NE(model::Model.TieBeamTable[t].V1, b0);
    ChangeSize(10, 3);
    EXPECT_EQ(model::Model.TieBeamTable[t].V1, b0);
    EXPECT_EQ(model::Model.TieBeamTable[t].V2, h0);
    Click(2);
    SizeWindowRestore();
    EXPECT_EQ(model::Model.SlabFoundationTable[3].V1, 70);
}

// A click gives the size to the member's entry; apply re-designs the member
// with it: its records rewritten whole, the other members' untouched.
TEST_F(ResizeButtonsTest, ApplyRedesignsTheMemberWithTheChosenSize) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    // A single footing 20 cm higher.
    {
        const std::int32_t n = FirstOfKind(model::SingleFootingKind), f = EntryOf(n);
        const std::int16_t d0 = ff::FootingThickness(f);
        const std::vector<std::string> tmx = Records<TD>(FoundationDesignFileNo);
        ChangeSize(8, n);
        Click(7);  // max(D - 20, 15) + 35
        const std::int16_t chosen = static_cast<std::int16_t>(std::max(d0 - 20, 15) + 35);
        EXPECT_EQ(ff::FootingThickness(f), chosen);
        EXPECT_EQ(Records<TD>(FoundationDesignFileNo), tmx);  // a click writes nothing
        model::SaveState.ProjectModified = 0;
        model::SaveState.DuctilityRecheckFlag = 0;
        SizeWindowApply();
        EXPECT_FALSE(FoundationResize.Open);
        // The kept size marks the project changed and asks the ductility re-check.
        EXPECT_EQ(model::SaveState.ProjectModified, 1);
        EXPECT_EQ(model::SaveState.DuctilityRecheckFlag, 1);
        EXPECT_EQ(ff::FootingThickness(f), chosen);
        const std::vector<std::string> after = Records<TD>(FoundationDesignFileNo);
        ASSERT_EQ(after.size(), tmx.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            if (static_cast<std::int32_t>(i + 1) != n) {
                EXPECT_EQ(after[i], tmx[i]) << i + 1;
            }
        // The design of the new height: what the design step writes for it.
        DesignSingleFooting(n);
        EXPECT_EQ(Records<TD>(FoundationDesignFileNo)[n - 1], after[n - 1]);
        ff::FootingThickness(f) = d0;
        DesignSingleFooting(n);
        EXPECT_NE(Records<TD>(FoundationDesignFileNo)[n - 1], after[n - 1]);
    }
    // A mat 5 cm thinner, its sheet drawn again.
    {
        const std::vector<std::string> rmx = Records<model::RaftDesignRecord>(model::RaftDesignFileNo);
        ChangeSize(10, 3);
        Click(3);  // 50 + 15 = 65
        EXPECT_EQ(model::Model.SlabFoundationTable[3].V1, 65);
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        SizeWindowApply();
        window->EKR[0].Surface().AttachRecorder(nullptr);
        EXPECT_EQ(model::Model.SlabFoundationTable[3].V1, 65);
        const std::vector<std::string> texts = rec.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "D   = 65 cm"), texts.end());
        const std::vector<std::string> after = Records<model::RaftDesignRecord>(model::RaftDesignFileNo);
        ASSERT_EQ(after.size(), rmx.size());
        EXPECT_EQ(after[0], rmx[0]);
        EXPECT_EQ(after[1], rmx[1]);
    }
    // A continuous footing's base slab depth from the third row.
    {
        const std::int32_t n = FirstOfKind(model::ContinuousFootingKind);
        TD stored;
        rt::Get(FoundationDesignFileNo, n, stored);
        ChangeSize(7, n);
        // The depth being chosen starts at the design's; the one kept for
        // the cancel is the footing's own when it has one.
        EXPECT_EQ(FoundationResize.ContinuousFootingDepthPair[1], stored.Get(TD::BaseSlabDepth));
        const std::int16_t own = ff::StripPlateDepth(model::Model.ContinuousFootingTable[EntryOf(n)]);
        EXPECT_EQ(FoundationResize.ContinuousFootingDepthPair[0], own > 0 ? own : stored.Get(TD::BaseSlabDepth));
        ASSERT_EQ(SizeCells.CellCount, 21);
        const double chosen = SizeCandidate(3, 7);
        Click(21);
        EXPECT_EQ(FoundationResize.ContinuousFootingDepthPair[1], static_cast<float>(chosen));
        SizeWindowApply();
        TD d;
        rt::Get(FoundationDesignFileNo, n, d);
        EXPECT_EQ(d.Get(TD::BaseSlabDepth), static_cast<std::int16_t>(chosen));
        EXPECT_EQ(ff::StripPlateDepth(model::Model.ContinuousFootingTable[EntryOf(n)]), static_cast<std::int16_t>(chosen));
    }
}

}  // namespace
}  // namespace virmon::test
