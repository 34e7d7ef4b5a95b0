// The footing punching check on the demo's single footings, read from the
// project and its result files: the section's perimeter from the columns'
// and footings' sizes, the forces from the columns' ".COL" records, and a
// write-back that touches only the punching fields of ".TMX".

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "engineering/design/section_design_state.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/punching/footing_check.h"
#include "virmon/punching/footing_display.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/startup/project_values.h"

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
using VM = model::VerticalMemberRecord;
using namespace model::sheetfields;
using namespace model::foundationfields;

// Each test calls Open first. The open files, model, result counts, shared record buffers and last
// check result are all process-wide, so a test sees whatever an earlier step left there unless
// Open or the test itself resets it.
class DemoFootingPunching : public testing::Test {
protected:
    testing_support::TempFolder dir;

    // Returns void because gtest's ASSERT_ macros expand to a plain return.
    void Open(const std::vector<std::string>& variant) {
        // A test may call Open more than once, as the loop over variants does. TearDown does not
        // run in between, so the earlier project's files are closed here.
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        // Reset before the files are opened, so that no count from an earlier project survives
        // into this one.
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::OpenFoundationFiles(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
        // The foundation design run's count of its records.
        model::ResultFiles.FoundationRecordCount =
            static_cast<std::int32_t>(rt::Files.LOF(model::FoundationFileNo) / model::FoundationRecordLength);
        virmon::LoadSlabFoundationValues();
        // Drops the design record left in Design[0] by an earlier project or test.
        virmon::FoundationDesign = virmon::FoundationDesignState{};
        // The tests read by file number, so a file that did not open is reported here by its
        // number instead of showing up later as odd record contents.
        for (int f : {3, 13, 20, 21}) ASSERT_TRUE(rt::Files.IsOpen(f)) << f;
    }
    // Runs after a failed ASSERT too. The files are closed before the member dir is destroyed.
    void TearDown() override { rt::Files.CloseAll(); }

    // Each single footing's record checked once: (record, footing entry).
    static std::vector<std::pair<int, int>> SingleFootings() {
        // Record numbers start at 1 and run up to and including the count, which is the file
        // length divided by the record length. A file three records long gives 1, 2 and 3. The
        // same number later addresses both the foundation record and its design record.
        std::vector<std::pair<int, int>> out;
        FR r;
        for (int i = 1; i <= model::ResultFiles.FoundationRecordCount; ++i) {
            rt::Get(model::FoundationFileNo, i, r);
            if (r.Get(FR::FoundationKind) == model::SingleFootingKind) out.emplace_back(i, r.Get(FR::FoundationNumber));
        }
        return out;
    }
};

TEST_F(DemoFootingPunching, SectionForcesAndWriteBackOfEveryFooting) {
    for (const std::vector<std::string>& variant : {std::vector<std::string>{}, {"--foundation-chapters"}}) {
        SCOPED_TRACE(variant.empty() ? "plain" : variant[0]);
        Open(variant);
        const auto footings = SingleFootings();
        ASSERT_FALSE(footings.empty());
        int centred = 0, checked = 0;
        for (const auto& [record, footing] : footings) {
            SCOPED_TRACE(record);
            // The record goes into the shared buffer and not into a local, because the check's
            // arguments carry only the footing, the mode, the status and the record number.
            FR& rec = model::WorkBuffers.Foundation[0];
            rt::Get(model::FoundationFileNo, record, rec);
            TD& design = virmon::FoundationDesign.Design[0];
            rt::Get(model::FoundationDesignFileNo, record, design);
            // Every byte set, so that a stray write shows.
            for (std::size_t b = 0; b < TD::Size; ++b) design.data()[b] = static_cast<std::uint8_t>(b * 7 + 3);
            // Taken after the pattern is laid. Byte 0 holds 3, byte 36 holds 255 and byte 37 holds
            // 262 cut to 6. Neighbouring bytes always differ, so data shifted by one byte would be
            // noticed as well.
            const TD before = design;
            common::SetElementMaterial2(model::Model.SingleFootingTable[footing].V12);
            // A value the check does not give as a result: if it returned early, -7 would remain
            // and the test for 0 or 1 would fail.
            std::int32_t status = -7;
            virmon::DrawFootingPunchingCheck(footing, 1, status, record);
            // A reference to the shared result, which describes the latest check only; the next
            // call replaces it.
            const virmon::FootingPunchingSection& s = virmon::FootingPunching.Section;
            ASSERT_TRUE(s.Found);
            ASSERT_GT(s.Ac, 0);
            ++checked;
            EXPECT_TRUE(status == 0 || status == 1) << status;
            TD after;
            rt::Get(model::FoundationDesignFileNo, record, after);
            for (std::size_t b = 0; b < TD::Size; ++b) {
                // The ten bytes the check may change: eight from 92 to 99, and two at 154 and 155.
                // The punching fields are compared by value below. These offsets follow the
                // record's layout and must move with it.
                if ((b >= 92 && b < 100) || b == 154 || b == 155) continue;
                ASSERT_EQ(after.data()[b], before.data()[b]) << "byte " << b;
            }
            const auto& res = virmon::FootingPunching.Result;
            // The record holds single precision while the result is computed in double, so the
            // expected value is narrowed before comparing.
            EXPECT_FLOAT_EQ(after.Get(TD::PunchingResistance), static_cast<float>(res.Vp));
            EXPECT_FLOAT_EQ(after.Get(TD::PunchingDemand), static_cast<float>(res.Vd));
            EXPECT_EQ(after.Get(TD::TieBeamPunching), virmon::FootingPunching.TieBeams);

            // d from the footing's height and the foundation cover of the options.
            const double d = FootingThickness(footing) - engineering::SectionDesign.FoundationCover;
            EXPECT_DOUBLE_EQ(s.d, d);
            // A centred rectangular column: Up = 2 (b1 + d) + 2 (b2 + d).
            const std::int32_t column = rec.Get(FR::ColumnA);
            // The closed formula holds only for a whole, unrotated rectangle, so other footings
            // skip it. For a 40 x 60 column and d = 45 it gives 2 · 85 + 2 · 105 = 380.
            if (!s.Cut && rec.Get(FR::SpanType) <= 1 && NodeKind(s.Node) == 1 && NodeAngle(s.Node) == 0) {
                ++centred;
                EXPECT_NEAR(s.Up, 2 * (Width(column) + d) + 2 * (Depth(column) + d), 1e-2);
            }
            // Row 1 from the column's own foot forces: γQ·n·N(2) + γG·N(1).
            VM col;
            rt::Get(model::ColumnFileNo, column, col);
            const double n = virmon::LiveLoadReductionFactor(col, 2);
            // The factor n reduces the live part only. With a live factor of 1.5, n = 0.8, N(2) =
            // 100, a dead factor of 1.4 and N(1) = 300, the sum is 120 + 420 = 540.
            const double N1 = model::CodeTables.DesignLiveFactor * n * col.Get(VM::AxialForce, 2) +
                              model::CodeTables.DesignDeadFactor * col.Get(VM::AxialForce, 1);
            EXPECT_NEAR(res.Rows[0].N, N1, 1e-3);
            // Without this, a column record full of zeros would satisfy the comparison above as 0
            // = 0.
            EXPECT_GT(std::fabs(N1), 0);
            // Vpr from the concrete of the footing's class.
            const auto& mat = common::Materials;
            const double fctd = 1.106 * std::sqrt(common::ConcreteStrength(mat.CurrentFoundationConcreteClass)) /
                                common::MaterialFactor(5);
            // Compared as a ratio, so the tolerance is one part in a million whatever the size of
            // the footing.
            EXPECT_NEAR(res.Vpr / (s.Up * fctd * d / 1000), 1, 1e-6);
        }
        EXPECT_GT(checked, 0);
        // Ensures that the perimeter formula was really exercised at least once in the plain
        // project, since the condition above could otherwise skip every footing unnoticed.
        if (variant.empty()) {
            EXPECT_GT(centred, 0);
        }
    }
}

TEST_F(DemoFootingPunching, DisplayModeShowsThePlanAndTheReportInThePunchingWindow) {
    Open({});
    const auto footings = SingleFootings();
    ASSERT_FALSE(footings.empty());
    const auto [record, footing] = footings.front();
    rt::Get(model::FoundationFileNo, record, model::WorkBuffers.Foundation[0]);
    rt::Get(model::FoundationDesignFileNo, record, virmon::FoundationDesign.Design[0]);
    // The screen size is fixed before anything is drawn, so the picture does not depend on values
    // left by another test.
    virmon::MainState.ScreenWidthPx = 1920;
    virmon::MainState.ScreenHeightPx = 1080;
    std::int32_t status = -7;
    virmon::DrawFootingPunchingCheck(footing, 0, status, record);
    EXPECT_TRUE(status == 0 || status == 1) << status;
    // Called after the check has drawn. It has to hand back the window already filled, because the
    // list and picture are examined without drawing again.
    virmon::PunchingWindow* w = virmon::OpenPunchingWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(virmon::ToolWindows.Tool6, 2);
    // The report gets its own copy, so status keeps the value the check gave.
    std::int32_t again = status;
    const auto lines = virmon::FootingPunchingReportLines(virmon::FootingPunching, again);
    // Fatal on a mismatch, because the loop below indexes lines by the window's row count.
    ASSERT_EQ(w->List1.ListCount(), static_cast<int>(lines.size()));
    for (int i = 0; i < w->List1.ListCount(); ++i) EXPECT_EQ(w->List1.List(i), lines[static_cast<std::size_t>(i)]);
    // The column's orange fill lies on the picture.
    const QImage& img = w->SCR.Image();
    // One pixel of exactly this colour is enough; both loops stop as soon as it is found.
    bool orange = false;
    for (int y = 0; y < img.height() && !orange; ++y)
        for (int x = 0; x < img.width() && !orange; ++x) orange = img.pixelColor(x, y) == QColor(250, 95, 20);
    EXPECT_TRUE(orange);
    virmon::ClosePunchingWindow();
}

TEST_F(DemoFootingPunching, FootingsAtAnEdgeAndInACornerAreCut) {
    Open({"--footing-punching"});
    int seen = 0;
    for (const auto& [record, footing] : SingleFootings()) {
        if (footing != 1 && footing != 2) continue;
        SCOPED_TRACE(footing);
        FR& rec = model::WorkBuffers.Foundation[0];
        rt::Get(model::FoundationFileNo, record, rec);
        rt::Get(model::FoundationDesignFileNo, record, virmon::FoundationDesign.Design[0]);
        std::int32_t status = -7;
        virmon::DrawFootingPunchingCheck(footing, 1, status, record);
        const virmon::FootingPunchingSection& s = virmon::FootingPunching.Section;
        ASSERT_TRUE(s.Found);
        ASSERT_EQ(NodeKind(s.Node), 1);
        const std::int32_t column = rec.Get(FR::ColumnA);
        const double w = Width(column), t = Depth(column), d = s.d;
        EXPECT_TRUE(s.Cut);
        // With w = 40, t = 60 and d = 45, the edge case gives 105 + 2 · 62.5 = 230 and the corner
        // case 62.5 + 82.5 = 145, against 380 for the whole perimeter. A side facing a footing
        // edge drops out, and the adjoining sides extend d/2 past the column on one end only.
        if (footing == 1) {
            // Flush with the right face: the left side and the two sides up to the edge.
            EXPECT_EQ(s.SegmentCount, 3);
            EXPECT_NEAR(s.Up, (t + d) + 2 * (w + d / 2), 1e-2);
        } else {
            // In the top-right corner: two sides, the footing corner closes the list.
            EXPECT_EQ(s.SegmentCount, 2);
            EXPECT_NEAR(s.Up, (w + d / 2) + (t + d / 2), 1e-2);
            // The points are numbered from 1, so Count itself is the index of the last one.
            EXPECT_NEAR(s.X[static_cast<std::size_t>(s.Count)], s.Bx, 1e-3);
            EXPECT_NEAR(s.Y[static_cast<std::size_t>(s.Count)], s.By, 1e-3);
        }
        EXPECT_TRUE(status == 0 || status == 1);
        ++seen;
    }
    // Both footings must have turned up, or the loop would pass without testing them. Records are
    // counted, so a second record for either footing would fail here too.
    EXPECT_EQ(seen, 2);
}

// The first footing of the plain demo, loaded as the run loads it; its column's node.
struct FirstFooting {
    int record = 0, footing = 0, column = 0, node = 0;
};
// The list must not be empty, since front() of an empty vector is undefined. Besides returning the
// numbers, this fills the shared foundation and design buffers that the check works with.
FirstFooting LoadFirstFooting(const std::vector<std::pair<int, int>>& footings) {
    FirstFooting f;
    f.record = footings.front().first;
    f.footing = footings.front().second;
    FR& rec = model::WorkBuffers.Foundation[0];
    rt::Get(model::FoundationFileNo, f.record, rec);
    rt::Get(model::FoundationDesignFileNo, f.record, virmon::FoundationDesign.Design[0]);
    f.column = rec.Get(FR::ColumnA);
    // The remainder strips the storey from the column's code: with a storey factor of 1000, code
    // 3012 gives node 12.
    f.node = ColumnCode(f.column) % StoreyFactor();
    return f;
}

TEST_F(DemoFootingPunching, ColumnOfAnotherNodeKindTakesItsOwnOutline) {
    Open({});
    const FirstFooting f = LoadFirstFooting(SingleFootings());
    ASSERT_EQ(NodeKind(f.node), 1);
    // NodeKind yields a reference, so this changes the loaded model itself and the check sees the
    // new kind.
    NodeKind(f.node) = 4;
    // Stale points of an earlier outline must not become the section.
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonCount = 4;
    // The points run from (900, 900) to (3600, 3600) on one diagonal and enclose no area, so a
    // section built from them could not give the perimeter expected below.
    for (int i = 1; i <= 4; ++i) w.WorkPolygonX[i] = w.WorkPolygonY[i] = static_cast<float>(900 * i);
    std::int32_t status = -7;
    virmon::DrawFootingPunchingCheck(f.footing, 1, status, f.record);
    const virmon::FootingPunchingSection& s = virmon::FootingPunching.Section;
    ASSERT_TRUE(s.Found);
    EXPECT_FALSE(s.Cut);
    EXPECT_NEAR(s.Up, 2 * (Width(f.column) + s.d) + 2 * (Depth(f.column) + s.d), 1e-2);
    EXPECT_TRUE(status == 0 || status == 1);
}

TEST_F(DemoFootingPunching, PerimeterPastTheTablesEndsTheCheckWithALogLine) {
    Open({});
    const FirstFooting f = LoadFirstFooting(SingleFootings());
    // The column made a polygon column of 150 points.
    NodeKind(f.node) = 3;
    // The table entry is tied to the column by its code, and to its points by the tag 150, which
    // every point below carries as its third value.
    model::Model.PolygonColumnTable[1].Number = ColumnCode(f.column);
    model::Model.PolygonColumnTable[1].OutlineTag = 150;
    auto& list = common::PolygonSections.PolygonPointList;
    for (int i = 1; i <= 150; ++i) {
        // Point 1 lies at (20, 0) and each step turns 2.4 degrees, so point 150 lies at 357.6
        // degrees and does not repeat the first.
        const double a = 2 * 3.141592653589793 * (i - 1) / 150;
        list[i] = {static_cast<float>(20 * std::cos(a)), static_cast<float>(20 * std::sin(a)), 150};
    }
    // Blank entries end the outline, so that points left from an earlier list cannot be read as
    // its continuation.
    list[151] = {};
    list[152] = {};
    const std::string log = dir.File("P.ERR");
    rt::Open(model::ErrorLogFileNo, log, rt::OpenMode::Append);
    // Two copies are kept, the design record in memory and the one on file, because an overflowing
    // check must change neither.
    const TD before = virmon::FoundationDesign.Design[0];
    TD stored;
    rt::Get(model::FoundationDesignFileNo, f.record, stored);
    std::int32_t status = -7;
    virmon::DrawFootingPunchingCheck(f.footing, 1, status, f.record);
    // Closed before the log is read back through a separate stream, so that all its text has
    // reached the file.
    rt::Close(model::ErrorLogFileNo);
    EXPECT_TRUE(virmon::FootingPunching.Section.Overflow);
    // The status keeps its starting value: an overflow is reported through the section's flag and
    // the log, not as a passed or failed check.
    EXPECT_EQ(status, -7);
    TD after;
    rt::Get(model::FoundationDesignFileNo, f.record, after);
    EXPECT_EQ(std::memcmp(after.data(), stored.data(), TD::Size), 0);
    EXPECT_EQ(std::memcmp(virmon::FoundationDesign.Design[0].data(), before.data(), TD::Size), 0);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("100"), std::string::npos) << text.str();
}

// A footing no larger than the column plus 5 cm a side lies wholly inside
// the critical perimeter (d/2 from the faces, d well above 10 cm): no point
// of the section remains, Ac = 0, and the check ends without a status. The
// first column's ".COL" and ".SMX" records are still left in the shared
// buffers, read before the section is built.
TEST_F(DemoFootingPunching, AFootingInsideThePerimeterStillLeavesTheColumnRecordsLoaded) {
    Open({});
    const FirstFooting f = LoadFirstFooting(SingleFootings());
    model::SingleFootingEntry& e = model::Model.SingleFootingTable[f.footing];
    e.V2 = static_cast<std::int16_t>(Width(f.column) + 10);
    e.V3 = static_cast<std::int16_t>(Depth(f.column) + 10);
    e.V4 = e.V5 = 0;
    // A footing 5 cm wider than the column on each side lies inside the perimeter once d/2 exceeds
    // 5, so d above 20 leaves ample margin. For a 40 cm column the footing is 50 cm wide while the
    // perimeter spans more than 60.
    ASSERT_GT(FootingThickness(f.footing) - engineering::SectionDesign.FoundationCover, 20);
    VM& held = model::WorkBuffers.Vertical[0];
    model::VerticalRebarRecord& rebar = model::WorkBuffers.Rebar[0];
    // Both buffers are cleared first, so a match at the end can only come from reads made during
    // the check.
    std::memset(held.data(), 0, VM::Size);
    std::memset(rebar.data(), 0, model::VerticalRebarRecord::Size);
    std::int32_t status = -7;
    virmon::DrawFootingPunchingCheck(f.footing, 1, status, f.record);
    const virmon::FootingPunchingSection& s = virmon::FootingPunching.Section;
    ASSERT_TRUE(s.Found);
    EXPECT_EQ(s.Ac, 0);
    EXPECT_EQ(status, -7);
    VM col;
    model::VerticalRebarRecord bars;
    // Read into locals, so the shared buffers stay as the check left them.
    rt::Get(model::ColumnFileNo, f.column, col);
    rt::Get(model::VerticalRebarFileNo, f.column, bars);
    // Shows that the stored record is not blank; a zero record would also match a buffer that was
    // never filled.
    EXPECT_NE(col.Get(VM::AxialForce, 1), 0.0f);
    EXPECT_EQ(std::memcmp(held.data(), col.data(), VM::Size), 0);
    EXPECT_EQ(std::memcmp(rebar.data(), bars.data(), model::VerticalRebarRecord::Size), 0);
}

}  // namespace
