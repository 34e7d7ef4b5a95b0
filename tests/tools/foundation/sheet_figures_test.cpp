// The figures of the foundation sheets on the demo's members, read through
// the viewer's start-up, with their sizes worked out by hand: the single
// footing's plan fitted into 150 by 100 pixels from (540, 30) with the column
// at its place and the sloped top, and the continuous footing's elevation
// with its member always from pixel 680 to 900, its supports cut at 650 and
// 950 and its length cut, not rounded, to two decimals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/single_footing_offsets.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/foundation/continuous_foundation_sheet.h"
#include "virmon/foundation/single_footing_sheet.h"
#include "virmon/rebar_options/size_window.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
namespace ff = model::foundationfields;

class SheetFiguresTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        return s;
    }
    static std::int32_t FirstOf(int kind) {
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == kind) return n;
        }
        return 0;
    }
    template <typename F>
    gui::DrawRecorder Record(F draw) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        draw();
        window->EKR[0].Surface().AttachRecorder(nullptr);
        CloseSizeToolWindow();  // a failing footing opens its re-sizing buttons
        return rec;
    }
    static std::vector<gui::DrawRecord> Of(const gui::DrawRecorder& rec, gui::DrawKind kind, gui::Color colour) {
        std::vector<gui::DrawRecord> out;
        for (const gui::DrawRecord& r : rec.OfKind(kind))
            if (r.colour == colour) out.push_back(r);
        return out;
    }
    // The picture draws at whole pixels.
    static constexpr double Pixel = 0.5;
    static void ExpectBox(const gui::DrawRecord& r, double x1, double y1, double x2, double y2, const std::string& what) {
        ASSERT_EQ(r.coords.size(), 4u) << what;
        EXPECT_NEAR(r.coords[0], x1, Pixel) << what;
        EXPECT_NEAR(r.coords[1], y1, Pixel) << what;
        EXPECT_NEAR(r.coords[2], x2, Pixel) << what;
        EXPECT_NEAR(r.coords[3], y2, Pixel) << what;
    }
};

// The footing's rectangle by its scale s = the smaller of 150 / Bx and
// 100 / By: 200 x 200 cm gives s = 0.5 and a square to (640, 130); 300 x 100
// cm is limited by its width (s = 0.5, to (690, 80)) and 100 x 300 cm by its
// length (s = 1/3, to (573.33, 130)). A column flush with the right edge
// (code 1) has its fill end 2 pixels inside the footing's right edge, one
// flush with the left edge (code 2) starts 2 pixels inside its left edge; a
// centred one sits with its axis in the middle.
TEST_F(SheetFiguresTest, TheFootingPlanIsFittedIntoItsBox) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = FirstOf(model::SingleFootingKind);
    ASSERT_GT(n, 0);
    FR r;
    rt::Get(FoundationFileNo, n, r);
    const std::int32_t f = r.Get(FR::FoundationNumber);
    model::SingleFootingEntry& e = Model.SingleFootingTable[f];
    // A 30 cm column centred on the footing's joint: 15 cm each way, in the
    // record's hundredths of a cm.
    for (const model::R32 field : {FR::X1, FR::X2, FR::Y1, FR::Y2})
        r.Set(field, static_cast<float>(15 * model::SingleFootingOffsetUnitsPerCm));
    rt::Put(FoundationFileNo, n, r);
    struct Case {
        std::int16_t bx, by, modeX;
        double s, columnLeft, columnRight;  // the column fill's x, pixels
    };
    // Centred: the axis at 100 cm, the section 85 to 115 cm; flush right on
    // 300 cm: 270 to 300 cm; flush left: 0 to 30 cm at s = 1/3.
    const Case cases[] = {
        {200, 200, 0, 0.5, 540 + 42.5 + 2, 540 + 57.5 - 2},
        {300, 100, 1, 0.5, 540 + 135 + 2, 540 + 150 - 2},
        {100, 300, 2, 1.0 / 3, 540 + 2, 540 + 10 - 2},
    };
    for (const Case& k : cases) {
        ff::FootingSizeX(e) = k.bx, ff::FootingSizeY(e) = k.by;
        ff::FootingOffsetModeX(e) = k.modeX, ff::FootingOffsetModeY(e) = 0;
        const gui::DrawRecorder rec = Record([&] { DrawSingleFootingSheet(n); });
        const std::string what = std::to_string(k.bx) + " x " + std::to_string(k.by);
        const std::vector<gui::DrawRecord> fill = Of(rec, gui::DrawKind::FilledBox, gui::RGB(0, 141, 202));
        ASSERT_EQ(fill.size(), 1u) << what;
        ExpectBox(fill[0], 540, 30, 540 + k.s * k.bx, 30 + k.s * k.by, what);
        const std::vector<gui::DrawRecord> column = Of(rec, gui::DrawKind::FilledBox, gui::RGB(250, 95, 20));
        ASSERT_EQ(column.size(), 1u) << what;
        EXPECT_NEAR(column[0].coords[0], k.columnLeft, Pixel) << what;
        EXPECT_NEAR(column[0].coords[2], k.columnRight, Pixel) << what;
    }
}

// The sloped top: four lines from the footing's corners to the column's
// section when the edge height, its own or else the default, is above 0 and
// below the height D; none for a flat footing or an edge as high as D. A
// footing without an edge height of its own (-1) takes the default footing
// height of the settings store as it stands: 0.4 cm slopes (to whole
// centimetres it would be a flat 0), D - 0.5 slopes (to whole centimetres,
// halves to even, the demo's even D: no slope), D itself does not.
TEST_F(SheetFiguresTest, TheSlopeLinesOfTheFootingsTop) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = FirstOf(model::SingleFootingKind);
    ASSERT_GT(n, 0);
    FR r;
    rt::Get(FoundationFileNo, n, r);
    model::SingleFootingEntry& e = Model.SingleFootingTable[r.Get(FR::FoundationNumber)];
    const std::int16_t d = ff::FootingThickness(e);
    ASSERT_GT(d, 30);
    ASSERT_EQ(d % 2, 0);
    const std::string belowD = std::to_string(d - 1) + ".5", atD = std::to_string(d);
    struct Case {
        std::int16_t edge;
        std::string stored;  // the default footing height, "" none
        std::size_t lines;
    } cases[] = {{30, "", 4}, {0, "", 0}, {d, "", 0}, {-1, "0.4", 4}, {-1, belowD, 4}, {-1, atD, 0}};
    for (const Case& k : cases) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (!k.stored.empty()) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "DefaultFootingHeight", k.stored);
        model::LoadNamedSettingsFromStore();
        ff::FootingEdgeHeight(e) = k.edge;
        const gui::DrawRecorder rec = Record([&] { DrawSingleFootingSheet(n); });
        EXPECT_EQ(Of(rec, gui::DrawKind::Line, gui::RGB(111, 211, 255)).size(), k.lines) << k.edge << " " << k.stored;
        EXPECT_EQ(Of(rec, gui::DrawKind::FilledBox, gui::QBColor(1)).size(), k.lines / 4) << k.edge << " " << k.stored;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

// The elevation: a span of 4.567 m is drawn from pixel 680 to 900 (s = 220 /
// 4.567 = 48.172 pixels per m) and labelled "L=4.56"; a support of 0.5 m
// after joint I ends at 680 + 24.086 = 704.086, one of 100 m before it is cut
// at 650, and one of 100 m after joint J at 950.
TEST_F(SheetFiguresTest, TheElevationOfAContinuousFooting) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = FirstOf(model::ContinuousFootingKind);
    ASSERT_GT(n, 0);
    FR r;
    rt::Get(FoundationFileNo, n, r);
    ASSERT_GT(r.Get(FR::ColumnA), 0);
    ASSERT_GT(r.Get(FR::ColumnB), 0);
    ASSERT_GT(r.Get(FR::StartJoint), 0);
    ASSERT_GT(r.Get(FR::EndJoint), 0);
    r.Set(FR::X2, r.Get(FR::X1) + 4.567f);
    r.Set(FR::Y2, r.Get(FR::Y1));
    r.Set(FR::StartOffset1, 100.0f);
    r.Set(FR::StartOffset2, 0.5f);
    r.Set(FR::EndOffset1, 0.5f);
    r.Set(FR::EndOffset2, 100.0f);
    rt::Put(FoundationFileNo, n, r);
    const gui::DrawRecorder rec = Record([&] { DrawContinuousFoundationSheet(n); });
    const double length = static_cast<double>(r.Get(FR::X2) - r.Get(FR::X1));
    const double s = 220 / length;
    const std::vector<gui::DrawRecord> member = Of(rec, gui::DrawKind::FilledBox, gui::QBColor(7));
    ASSERT_EQ(member.size(), 1u);
    ExpectBox(member[0], 680, 100, 900, 110, "member");
    const std::vector<gui::DrawRecord> supports = Of(rec, gui::DrawKind::FilledBox, gui::RGB(250, 95, 20));
    ASSERT_EQ(supports.size(), 2u);
    ExpectBox(supports[0], 650, 75, 680 + s * 0.5, 110, "support at I");
    EXPECT_NEAR(680 + s * 0.5, 704.086, 1e-3);
    ExpectBox(supports[1], 680 + s * (length - 0.5), 75, 950, 110, "support at J");
    bool label = false;
    for (const std::string& t : rec.Texts()) label = label || t == "L=4.56";
    EXPECT_TRUE(label);
}

}  // namespace
}  // namespace virmon::test
