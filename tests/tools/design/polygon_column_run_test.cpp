// The design run on the demo project with a circular and an L-shaped
// polygon column: the circular column gets its bars, and the polygon column
// is designed from its outline: its bar lines in ".PMX" and its ".SMX"
// record, dumped field by field, match the golden file
// tests/fixtures/design/polygon.PMX.txt (ZOV_UPDATE_GOLDEN=1 rewrites it).

#include <sstream>
#include <string>

#include "common/geometry/work_polygon.h"
#include "golden_dump.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/polygon_column_design.h"
#include "common/helpers/materials.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;
using P = model::PmxRecord;
using model::Model;
using model::VerticalRebarFileNo;

class PolygonColumnRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
};

std::string PmxLines(std::int32_t member) {
    std::ostringstream out;
    for (const std::int32_t r : model::PmxRecordsOf(member)) {
        P p;
        rt::Get(model::PmxFileNo, r, p);
        out << "pmx " << r << " member " << p.Get(P::Member) << " code " << p.Get(P::LineCode) << " bars "
            << p.Get(P::BarCount) << "x" << p.Get(P::Diameter) << " first " << Num(p.Get(P::BX)) << ' '
            << Num(p.Get(P::BY)) << " last " << Num(p.Get(P::AX)) << ' ' << Num(p.Get(P::AY)) << '\n';
    }
    return out.str();
}

// The tie design of the polygon column (as the up-down check runs it): its
// section summary gives the section area of the run and the legs beyond the
// hoop, which go into the record in work.
TEST_F(PolygonColumnRunTest, ThePolygonColumnsTiesComeFromItsSectionSummary) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    rt::Get(model::ColumnFileNo, polygon, MemberBars.Column);
    rt::Get(VerticalRebarFileNo, polygon, MemberBars.Rebar);
    MemberBars.Rebar.Set(R::ExtraLegsX, std::int16_t{77});
    MemberBars.Rebar.Set(R::ExtraLegsY, std::int16_t{77});
    ColumnRunWork.SectionArea = 0;
    engineering::TieDesign t;
    t.Vd = MemberBars.Rebar.Get(R::ShearSteelArea);
    t.H = 3;
    t.dL = 14;
    t.bmin = 25;
    ColumnDesignStep(polygon, t);
    ASSERT_TRUE(t.Written);
    EXPECT_TRUE(t.ExtraLegsWritten);
    EXPECT_GT(ColumnRunWork.SectionArea, 0);
    EXPECT_EQ(MemberBars.Rebar.Get(R::ExtraLegsX), t.ExtraLegsX);
    EXPECT_EQ(MemberBars.Rebar.Get(R::ExtraLegsY), t.ExtraLegsY);
    EXPECT_LT(t.ExtraLegsX, 77);
    EXPECT_GT(t.TieDiameter, 0);
    EXPECT_GT(t.MiddleSpacing, 0);
}

// The shear design of the polygon column works on its outline: its area is
// the outline's, and the tie demand value follows from it.
TEST_F(PolygonColumnRunTest, ThePolygonColumnsShearDesignTakesItsOutline) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal;
    rt::Get(VerticalRebarFileNo, polygon, MemberBars.Rebar);
    ColumnRunWork.SectionArea = 0;
    MemberBars.Rebar.Set(R::ShearSteelArea, 0.0f);
    ColumnShearText(polygon, 1, 1, 0, MemberBars.Rebar);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_GE(w.WorkPolygonCount, 4);
    double area = 0;
    for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i)
        area += (double(w.WorkPolygonX[i]) * w.WorkPolygonY[i + 1] - double(w.WorkPolygonX[i + 1]) * w.WorkPolygonY[i]) / 2;
    EXPECT_NEAR(ColumnRunWork.SectionArea, std::abs(area), 1e-3);
    EXPECT_GT(MemberBars.Rebar.Get(R::ShearSteelArea), 0);
}

TEST_F(PolygonColumnRunTest, ThePolygonColumnIsDesignedFromItsOutline) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.PolygonColumnCount, 1);
    const std::int32_t polygon = Model.ColumnTotal, circle = Model.ColumnCount;
    ASSERT_EQ(model::PmxRecordsOf(polygon).size(), 6u);
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_GT(ColumnRunWork.DesignedColumns, 0);
    R r;
    rt::Get(VerticalRebarFileNo, circle, r);
    EXPECT_GT(r.Get(R::MainBarCount), 0);
    EXPECT_GT(r.Get(R::MainBarDiameter), 0);

    // The polygon column's lines are the run's: consecutive from record 1
    // (no plain column writes lines), and nothing else is left in the file.
    const std::vector<std::int32_t> lines = model::PmxRecordsOf(polygon);
    ASSERT_FALSE(lines.empty());
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], static_cast<std::int32_t>(k + 1));
    EXPECT_EQ(rt::LOF(model::PmxFileNo) / P::Size, static_cast<long long>(lines.size()));
    // The sheets' reader finds the same lines.
    EXPECT_EQ(model::ReadStoredBarLines(polygon).size(), lines.size());
    rt::Get(VerticalRebarFileNo, polygon, r);
    std::ostringstream out;
    out << PmxLines(polygon) << ColumnRecordLine(polygon, r) << '\n';
    Compare("polygon.PMX.txt", out.str());

    // A second run writes the same lines again.
    DesignBuilding(0);
    EXPECT_EQ(PmxLines(polygon), out.str().substr(0, PmxLines(polygon).size()));
}

// A re-design of chosen members keeps every other member's lines: the
// polygon column's old lines are freed and its new ones put after the
// file's last record.
TEST_F(PolygonColumnRunTest, ARedesignOfChosenMembersKeepsTheOthersLines) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal, circle = Model.ColumnCount;
    const std::vector<std::int32_t> old = model::PmxRecordsOf(polygon);
    const std::vector<std::int32_t> ring = model::PmxRecordsOf(circle);
    ASSERT_FALSE(old.empty());
    ASSERT_FALSE(ring.empty());
    const long long before = rt::LOF(model::PmxFileNo) / P::Size;
    const std::string ringText = PmxLines(circle);
    DesignRuns.ReportRedesignMarker = 1;
    DesignRuns.ColumnRedesignMark[polygon] = 1;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    DesignRuns.ReportRedesignMarker = 0;
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    for (const std::int32_t r : old) {
        P p;
        rt::Get(model::PmxFileNo, r, p);
        EXPECT_EQ(p.Get(P::Member), 0) << r;
    }
    const std::vector<std::int32_t> lines = model::PmxRecordsOf(polygon);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), before + 1);
    EXPECT_EQ(model::PmxRecordsOf(circle), ring);
    EXPECT_EQ(PmxLines(circle), ringText);
}

class PolygonWallRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        spec.polygonWall = true;
        return spec;
    }
};

// The L as a shear wall: its legs along the cover polygon and the end-zone
// lines of its ends, zone lines after the sides with their zone's thousands.
TEST_F(PolygonWallRunTest, TheWallGetsSidesAndEndZoneLines) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnTotal;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    const std::vector<std::int32_t> lines = model::PmxRecordsOf(wall);
    ASSERT_FALSE(lines.empty());
    bool zone = false, side = false;
    for (const std::int32_t k : lines) {
        P p;
        rt::Get(model::PmxFileNo, k, p);
        const int code = p.Get(P::LineCode) % 1000;
        if (code > 100) {
            zone = true;
            EXPECT_GE(p.Get(P::LineCode), 1000);
        } else {
            EXPECT_FALSE(zone) << "a side after a zone line";
            side = true;
        }
    }
    EXPECT_TRUE(side);
    R r;
    rt::Get(VerticalRebarFileNo, wall, r);
    std::ostringstream out;
    out << PmxLines(wall) << ColumnRecordLine(wall, r) << '\n';
    Compare("polygon_wall.PMX.txt", out.str());
}

// The up-down check on a polygon pair: the demo's polygon column with a
// copy of it as the column below (same node and outline) that has two of its
// six bar lines, at 12 mm: the lower column takes the six lines of the upper
// one, its two own records rewritten and four appended; then with the lower
// one holding more steel nothing moves.
TEST_F(PolygonColumnRunTest, UpDownCheckGivesAPolygonColumnTheLinesAbove) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using C = model::VerticalMemberRecord;
    const std::int32_t upper = Model.ColumnTotal, lower = upper + 1;
    ASSERT_EQ(ColumnShapeKindOf(upper), 3);
    // The copy below: one storey lower on the same plan node.
    Model.ColumnTable[lower] = Model.ColumnTable[upper];
    Model.ColumnTable[lower].Number -= Model.ColumnDivisor;
    Model.PolygonColumnTable[lower - Model.ColumnCount] = Model.PolygonColumnTable[upper - Model.ColumnCount];
    Model.ColumnTotal = lower;
    C top, bottom;
    rt::Get(model::ColumnFileNo, upper, top);
    bottom = top;
    bottom.Set(C::MemberAbove, static_cast<std::int16_t>(upper));
    top.Set(C::MemberAbove, std::int16_t{0});
    rt::Put(model::ColumnFileNo, upper, top);
    rt::Put(model::ColumnFileNo, lower, bottom);
    R bars;
    rt::Get(VerticalRebarFileNo, upper, bars);
    rt::Put(VerticalRebarFileNo, lower, bars);
    const std::vector<std::int32_t> lines = model::PmxRecordsOf(upper);
    ASSERT_EQ(lines.size(), 6u);
    long long n = rt::LOF(model::PmxFileNo) / P::Size;
    const long long before = n;
    std::vector<std::int32_t> own;
    for (int k = 0; k < 2; ++k) {
        P p;
        rt::Get(model::PmxFileNo, lines[static_cast<std::size_t>(k)], p);
        p.Set(P::Member, static_cast<std::int16_t>(lower));
        p.Set(P::Diameter, std::int16_t{12});
        rt::Put(model::PmxFileNo, ++n, p);
        own.push_back(static_cast<std::int32_t>(n));
    }
    model::InvalidatePmxIndex();
    ASSERT_EQ(model::PmxRecordsOf(lower), own);
    ColumnRun.UpDownCheckOption = 1;
    CheckColumnUpDownBars();
    const std::vector<std::int32_t> taken = model::PmxRecordsOf(lower);
    ASSERT_EQ(taken.size(), 6u);
    EXPECT_EQ(taken[0], own[0]);
    EXPECT_EQ(taken[1], own[1]);
    EXPECT_EQ(taken[2], before + 3);  // appended after the lower column's own
    EXPECT_EQ(rt::LOF(model::PmxFileNo) / P::Size, before + 6);
    for (std::size_t k = 0; k < taken.size(); ++k) {
        P a, b;
        rt::Get(model::PmxFileNo, taken[k], a);
        rt::Get(model::PmxFileNo, lines[k], b);
        EXPECT_EQ(a.Get(P::Diameter), b.Get(P::Diameter)) << k;
        EXPECT_EQ(a.Get(P::BarCount), b.Get(P::BarCount)) << k;
        EXPECT_EQ(a.Get(P::LineCode), b.Get(P::LineCode)) << k;
    }
    EXPECT_EQ(model::PmxRecordsOf(upper), lines);  // the upper column keeps its own
    // Now the upper one has less: two lines at 8 mm; the lower keeps its six.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        P p;
        rt::Get(model::PmxFileNo, lines[k], p);
        if (k >= 2) p.Set(P::Member, std::int16_t{0});
        p.Set(P::Diameter, std::int16_t{8});
        rt::Put(model::PmxFileNo, lines[k], p);
    }
    model::InvalidatePmxIndex();
    CheckColumnUpDownBars();
    EXPECT_EQ(model::PmxRecordsOf(lower), taken);
}

TEST_F(PolygonWallRunTest, AWallKeepsItsTotalBarAreaOnItsRecord) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnTotal;
    common::SetElementMaterial(Model.ColumnTable[wall].MaterialNumber);
    ColumnRunWork.ColumnInWork = wall;
    RecomputeColumnDesignForces(wall);  // leaves the member's records in work
    const PolygonDesign d = DesignPolygonColumn(wall);
    ASSERT_EQ(d.Wall, 1);
    ASSERT_TRUE(d.Reinforced);
    // The bars counted by size: the total in standard sizes, d²/127.38.
    std::int32_t bars = 0;
    for (std::int32_t k = 1; k <= 13; ++k) bars += d.BarCountBySize[static_cast<std::size_t>(k)];
    EXPECT_GT(bars, 0);
    EXPECT_GT(d.SizedSteelArea, 0);
    R r;
    rt::Get(VerticalRebarFileNo, wall, r);
    EXPECT_FLOAT_EQ(r.Get(R::CaseSteelAreaX(1)), static_cast<float>(d.SizedSteelArea));
}

}  // namespace
}  // namespace virmon::test
