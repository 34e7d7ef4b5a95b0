// The impact/capacity ratio control on the demo existing building: stage 0
// golden text in both languages (beam, column and storey control tables and
// the verdict); stage 1 for a building of height class above 1 prints
// nothing; the demand rule of one end by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "material_kind_cases.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/performance/strain/impact_capacity_chapter.h"
#include "dralip/performance/strain/impact_capacity_ratios.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/plan/column_shear_section.h"
#include "model/project/existing_building_values.h"
#include "model/results/records.h"
#include "model/results/existing_rebar_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/eko_column_ratios.h"
#include "virmon/performance/linear_performance_ratios.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/seismic/report_lines.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

class ImpactCapacityOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.polygonColumns = true;  // a circular and a polygon column on the top storey
        return s;
    }
};

TEST_F(ImpactCapacityOnDemo, StageZeroInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintLinearPerformanceRatios"));
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceRatios", 0); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", english ? "impact_capacity_en.PRN" : "impact_capacity_tr.PRN");
    }
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceRatios", 0); });
    EXPECT_NE(text.find("LINEAR PERFORMANCE CALCULATION IMPACT/CAPACITY RATIO CONTROL"), std::string::npos);
    EXPECT_NE(text.find("STORY EKO CONTROL"), std::string::npos);
    EXPECT_NE(text.find("LINEAR CALCULATION METHOD LIMITS"), std::string::npos);
}

TEST_F(ImpactCapacityOnDemo, StoreyLimitsFailWithLargeSeismicMoments) {
    // R = 5000 multiplies the seismic end moments past the storey limits.
    model::Model.BehaviourFactorX = 5000;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { RunChapter("PrintLinearPerformanceRatios", 0); });
    EXPECT_NE(text.find(" ñ  ¡"), std::string::npos);
    EXPECT_NE(text.find("    LINEAR CALCULATION METHOD LIMITS NOT PROVIDED"), std::string::npos);
    // An existing building: no note for new buildings.
    EXPECT_EQ(text.find("NOT MANDATORY IN NEW BUILDINGS."), std::string::npos);
}

// The chapter empties the wall capacity table before its column part; each
// panel's row is worked out again for its ratios, so no panel reads a
// capacity of 0 from the emptied table.
TEST_F(ImpactCapacityOnDemo, PanelCapacitiesAreWorkedOutAgainInTheEmptiedTable) {
    auto& walls = linear::LinearCapacity.WallCapacityTable;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GE(panels, 1);
    walls.assign(static_cast<std::size_t>(panels) + 1, linear::WallCapacityRow{});
    const float r = model::Model.BehaviourFactorX;
    int checked = 0;
    for (std::int32_t p = 1; p <= panels; ++p) {
        const VerticalRatio v = WallPanelRatios(p, r, r / 4);
        if (v.Skip) continue;
        ++checked;
        const auto& row = walls[static_cast<std::size_t>(p)];
        EXPECT_GT(std::max(v.Mrx, v.Mry), 0.0f) << "panel " << p;
        EXPECT_FLOAT_EQ(v.Mrx, row.WallMoment[1]) << "panel " << p;
        EXPECT_FLOAT_EQ(v.Mry, row.WallMoment[3]) << "panel " << p;
        EXPECT_FLOAT_EQ(v.EkoX, v.Mrx > 0 ? v.Mdx / v.Mrx : 0.0f) << "panel " << p;
    }
    EXPECT_GT(checked, 0);
}

// A frame beam of one row with columns at both ends, its record's end
// forces set. Offsets: ai = (0.2 + 0.4) / 2 = 0.3, aj = (0.1 + 0.3) / 2 =
// 0.2; R = 2.
// End i: Mgq = (-10 - 4·0.3) + (-2 - 1·0.3) = -13.5; case 9: Me = 5 - (-2)·0.3
// = 5.6, candidates |-13.5 + 11.2| = 2.3 and |-13.5 - 11.2| = 24.7; the
// other cases (Me = 0) give 13.5: Mdi = 24.7.
// End j: Mgq = (8 - (-3)·0.2) + (2 - (-1)·0.2) = 10.8; case 11: Me = -6 - 1·0.2
// = -6.2, candidates |10.8 - 12.4| = 1.6 and |10.8 + 12.4| = 23.2: Mdj = 23.2.
// EKO = (Mdi/Mri + Mdj/Mrj) / 2 with both capacities above 0; the beam's own
// axis of the first family (ids below 2001) runs along Y, else along X.
// With no column at its i end the beam gives no row.
TEST_F(ImpactCapacityOnDemo, FrameBeamDemandsFromItsEndsFacesByHand) {
    using B = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= m.BeamCount && beam == 0; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        double a1 = 0, a2 = 0, a3 = 0, a4 = 0, span = 0, bw = 0, h1 = 0, h2 = 0;
        std::int32_t c1 = 0, c2 = 0;
        shear_punching::BeamSpanRebarAreas(b, e.MaterialNumber != 0 ? 1 : 0, a1, a2, a3, a4, span, bw, h1, h2, c1, c2);
        const std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
        if ((last < first || first == last) && !FrameBeamRatios(b, 2, 1).Skip) beam = b;
    }
    ASSERT_GT(beam, 0);
    B rec;
    rt::Get(model::BeamFileNo, beam, rec);
    for (int k = 1; k <= 22; ++k)
        for (const auto field : {B::LeftMoment, B::RightMoment, B::LeftShear, B::RightShear}) rec.Set(field, k, 0.0f);
    rec.Set(B::StartSupportOuter, 0.2f), rec.Set(B::StartSupportInner, 0.4f);
    rec.Set(B::EndSupportInner, 0.1f), rec.Set(B::EndSupportOuter, 0.3f);
    rec.Set(B::LeftMoment, 1, -10.0f), rec.Set(B::LeftShear, 1, 4.0f);
    rec.Set(B::LeftMoment, 2, -2.0f), rec.Set(B::LeftShear, 2, 1.0f);
    rec.Set(B::LeftMoment, 9, 5.0f), rec.Set(B::LeftShear, 9, -2.0f);
    rec.Set(B::RightMoment, 1, 8.0f), rec.Set(B::RightShear, 1, -3.0f);
    rec.Set(B::RightMoment, 2, 2.0f), rec.Set(B::RightShear, 2, -1.0f);
    rec.Set(B::RightMoment, 11, -6.0f), rec.Set(B::RightShear, 11, 1.0f);
    rt::Put(model::BeamFileNo, beam, rec);

    const FrameBeamRatio f = FrameBeamRatios(beam, 2, 1);
    ASSERT_FALSE(f.Skip);
    EXPECT_NEAR(f.Mdi, 24.7f, 1e-4);
    EXPECT_NEAR(f.Mdj, 23.2f, 1e-4);
    ASSERT_GT(f.Mri, 0);
    ASSERT_GT(f.Mrj, 0);
    EXPECT_FLOAT_EQ(f.EkoI, f.Mdi / f.Mri);
    EXPECT_FLOAT_EQ(f.Eko, (f.Mdi / f.Mri + f.Mdj / f.Mrj) / 2);
    const bool alongY = m.BeamTable[beam].LineAxis < 2001;
    EXPECT_DOUBLE_EQ(f.Cx, alongY ? 0.0 : 1.0);
    EXPECT_DOUBLE_EQ(f.Cy, alongY ? 1.0 : 0.0);

    rec.Set(B::StartColumn, static_cast<std::int16_t>(0));
    rt::Put(model::BeamFileNo, beam, rec);
    EXPECT_TRUE(FrameBeamRatios(beam, 2, 1).Skip);
}

// A circular column's second size is its inner diameter only when it is at
// least 1 and more than 10 cm short of the outer one: the demo's circle (its
// diameter in both sizes), a second size of 0 and one 9 cm short are all
// solid and share one capacity; 12 cm short leaves a ring 6 cm thick, less
// deep than the compression zone, whose capacity is another. The shear weights are |Vx| of the first X case
// and |Vy| of the first Y case, whatever the other cases hold.
TEST_F(ImpactCapacityOnDemo, CircleInnerDiameterAndShearWeights) {
    using V = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    std::int32_t circle = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount && circle == 0; ++c)
        if (ColumnSectionKind(c) == 2) circle = c;
    ASSERT_GT(circle, 0);
    model::ColumnEntry& e = m.ColumnTable[circle];
    const std::int16_t d = e.SizeX, keep = e.SizeY;
    ASSERT_EQ(keep, d);
    V rec;
    rt::Get(model::ColumnFileNo, circle, rec);
    rec.Set(V::ShearX, 9, -3.5f), rec.Set(V::ShearX, 10, 100.0f);
    rec.Set(V::ShearY, 11, 2.25f), rec.Set(V::ShearY, 12, -50.0f);
    rt::Put(model::ColumnFileNo, circle, rec);
    const float r = m.BehaviourFactorX;
    const auto ratios = [&](std::int16_t second) {
        e.SizeY = second;
        return ColumnRatios(circle, r, r / 4, 1);
    };
    const VerticalRatio solid = ratios(d);
    ASSERT_GT(solid.Mrx, 0);
    EXPECT_FLOAT_EQ(solid.Vwx, 3.5f);
    EXPECT_FLOAT_EQ(solid.Vwy, 2.25f);
    EXPECT_FLOAT_EQ(ratios(0).Mrx, solid.Mrx);
    EXPECT_FLOAT_EQ(ratios(static_cast<std::int16_t>(d - 9)).Mrx, solid.Mrx);
    EXPECT_NE(ratios(static_cast<std::int16_t>(d - 12)).Mrx, solid.Mrx);
    e.SizeY = keep;
}

// A masonry panel has no ratios, told by the kind its material's entry
// names: a material whose V5 is 4 is made current with steel class 9, and
// the panel is still left out. A panel of the project's materials keeps
// its ratios.
TEST_F(ImpactCapacityOnDemo, MasonryPanelLeftOutByItsMaterialsKind) {
    model::ProjectModel& m = model::Model;
    const std::int32_t f = PanelBeamRow(1);
    ASSERT_TRUE(m.BeamTable.InRange(f));
    const std::uint8_t own = m.BeamTable[f].MaterialNumber;
    const float r = m.BehaviourFactorX;
    EXPECT_FALSE(WallPanelRatios(1, r, r / 4).Skip);
    for (const std::int32_t v5 : {0, 4}) {
        const MaterialOfKind masonry(own, 6, v5);
        m.BeamTable[f].MaterialNumber = MaterialOfKind::Set;
        EXPECT_TRUE(WallPanelRatios(1, r, r / 4).Skip) << "V5 " << v5;
    }
    m.BeamTable[f].MaterialNumber = own;
}

TEST_F(ImpactCapacityOnDemo, SecondStageOnlyForTheTallestClass) {
    int stage = 1;
    EXPECT_EQ(PrintText([&] { PrintLinearPerformanceRatios(stage); }), "");
    EXPECT_EQ(stage, 1);
}

// The impact/capacity ratio tables of both programs on the same demo: the
// printed chapter's member values beside the viewer's ratio report (both in
// this process, on the project as the printing program read it). They work the demand and
// the ratios by one routine; what their tables are told to do differently
// is taken out before the values are compared:
// - a frame beam's second end: the viewer takes the run's first beam's
//   record, the printed chapter the last beam's (rows of one-beam runs are
//   whole, the others are compared at their first end);
// - the capacity curves of rectangles and circles: each program's own
//   section table (other neutral-axis steps) gives them, so their capacities
//   are not compared. A polygon's curve is the shared point choice on the
//   same stress block in both, at the design strengths of the project's
//   material factors.


using V = model::VerticalMemberRecord;

// The viewer's demand of one direction (x or y) of a column or panel record,
// the top end's moments taken at a from the joint; R/4 on the axial forces.
virmon::EkoMemberDemand ViewerDemand(const V& rec, bool x, double a, double r) {
    double top[23]{}, bottom[23]{}, shear[23]{}, n[23]{};
    for (int k = 1; k <= 22; ++k) {
        n[k] = rec.Get(V::AxialForce, k);
        top[k] = rec.Get(x ? V::TopMomentX : V::TopMomentY, k);
        bottom[k] = rec.Get(x ? V::BottomMomentX : V::BottomMomentY, k);
        shear[k] = rec.Get(x ? V::ShearX : V::ShearY, k);
    }
    return virmon::EkoVerticalDemand(top, bottom, shear, n, a, r, r / 4);
}

class ImpactCapacityBesideViewer : public ImpactCapacityOnDemo {
protected:
    void SetUp() override {
        ImpactCapacityOnDemo::SetUp();
        // The project values the viewer's start-up loads for its reports.
        virmon::LoadPerformanceInputs();
    }
};

// The cells of a table row between its "¡" rules, trimmed.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> out;
    std::string cell;
    for (char ch : row) {
        if (ch == '\xA1') {
            const std::size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            out.push_back(a == std::string::npos ? std::string() : cell.substr(a, b - a + 1));
            cell.clear();
        } else {
            cell += ch;
        }
    }
    return out;
}

// The member rows of the beam tables (label "K...") of a report's lines.
std::map<std::string, std::vector<std::string>> BeamRows(const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<std::string>> out;
    for (const std::string& l : lines) {
        const std::vector<std::string> c = Cells(l);
        if (c.size() >= 5 && c[1].size() > 1 && c[1][0] == 'K' && c[2].find('/') != std::string::npos) out[c[1]] = c;
    }
    return out;
}

TEST_F(ImpactCapacityBesideViewer, ColumnsAndPanelsTakeTheSameDemandsAndPolygonsTheSameCapacities) {
    const model::ProjectModel& m = model::Model;
    const virmon::LinearRatioInputs in = virmon::LinearRatioInputsOfProject();
    const float r = m.BehaviourFactorX;
    ASSERT_DOUBLE_EQ(in.Rx, r);
    int columns = 0, polygons = 0;
    for (std::int32_t j = 1; j <= m.ColumnTotal; ++j) {
        const model::ColumnEntry& entry = m.ColumnTable[j];
        SCOPED_TRACE(entry.Number);
        common::SetElementMaterial(entry.MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) continue;
        const double kc = entry.MaterialNumber != 0 ? model::KnowledgeLevelFactor(m) : 1.0;
        const strain::VerticalRatio printed = strain::ColumnRatios(j, r, r / 4, kc);

        V rec;
        rt::Get(model::ColumnFileNo, j, rec);
        const virmon::EkoMemberDemand dx = ViewerDemand(rec, true, rec.Get(V::RigidZoneX) / 100.0, in.Rx);
        const virmon::EkoMemberDemand dy = ViewerDemand(rec, false, rec.Get(V::RigidZoneY) / 100.0, in.Rx);
        EXPECT_NEAR(printed.Mdx, dx.Md, 1e-5 * (1 + dx.Md));
        EXPECT_NEAR(printed.Mdy, dy.Md, 1e-5 * (1 + dy.Md));
        ++columns;
        if (j <= m.ColumnCount) continue;
        // A polygon column: the capacities off the two programs' curves at
        // the same axial force.
        virmon::EkoCurve10 x, y;
        ASSERT_TRUE(virmon::EkoColumnCurves(j, in, rec, x, y));
        const double mrx = virmon::EkoCurveCapacity(x, dx.Nd), mry = virmon::EkoCurveCapacity(y, dy.Nd);
        EXPECT_GT(mrx, 0);
        EXPECT_GT(mry, 0);
        EXPECT_NEAR(printed.Mrx, mrx, 1e-3 * (1 + mrx));
        EXPECT_NEAR(printed.Mry, mry, 1e-3 * (1 + mry));
        EXPECT_NEAR(printed.EkoX, virmon::EkoRatio(dx.Md, mrx), 1e-3);
        EXPECT_NEAR(printed.EkoY, virmon::EkoRatio(dy.Md, mry), 1e-3);
        ++polygons;
    }
    EXPECT_GE(columns, 8);
    EXPECT_GE(polygons, 1);
    // The panels' demands: both ends at the joint.
    int panels = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        SCOPED_TRACE(p);
        const strain::VerticalRatio printed = strain::WallPanelRatios(p, r, r / 4);
        if (printed.Skip) continue;
        V rec;
        rt::Get(model::PanelFileNo, p, rec);
        const virmon::EkoMemberDemand dx = ViewerDemand(rec, true, 0, in.Rx), dy = ViewerDemand(rec, false, 0, in.Rx);
        EXPECT_NEAR(printed.Mdx, dx.Md, 1e-5 * (1 + dx.Md));
        EXPECT_NEAR(printed.Mdy, dy.Md, 1e-5 * (1 + dy.Md));
        if (dx.Md > 0 || dy.Md > 0) ++panels;
    }
    EXPECT_GE(panels, 1);
}

// The beam rows of the viewer's stage 0 ratio report on the open project.
std::map<std::string, std::vector<std::string>> ViewerBeamRows() {
    virmon::ReportLineList list;
    std::int32_t stage = 0;
    virmon::WriteLinearPerformanceRatios(list, virmon::LinearRatioInputsOfProject(), stage);
    std::vector<std::string> lines;
    for (const auto& l : list.lines) lines.push_back(l.first);
    return BeamRows(lines);
}

TEST_F(ImpactCapacityBesideViewer, TheBeamRowsAreThePrintedOnes) {
    common::Language.EnglishFlag = 0;
    int stage = 0;
    const std::string printedText = PrintText([&] { strain::PrintLinearPerformanceRatios(stage); });
    const auto printed = BeamRows(Lines(printedText));
    ASSERT_FALSE(printed.empty());

    const auto shown = ViewerBeamRows();
    ASSERT_EQ(shown.size(), printed.size());

    // The beams whose run is the beam alone: their second end is the same
    // record in both.
    std::map<std::string, bool> alone;
    for (std::int32_t b = 1; b <= model::Model.BeamCount; ++b) {
        const model::BeamEntry& e = model::Model.BeamTable[b];
        double a1 = 0, a2 = 0, a3 = 0, a4 = 0, span = 0, bw = 0, h1 = 0, h2 = 0;
        std::int32_t c1 = 0, c2 = 0;
        shear_punching::BeamSpanRebarAreas(b, e.MaterialNumber != 0 ? 1 : 0, a1, a2, a3, a4, span, bw, h1, h2, c1, c2);
        const std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
        alone["K" + common::ElementName(e.Number, model::Model.BeamDivisor)] = last < first || first == last;
    }
    int whole = 0;
    for (const auto& [label, cells] : printed) {
        SCOPED_TRACE(label);
        const auto found = shown.find(label);
        ASSERT_NE(found, shown.end());
        EXPECT_EQ(found->second[2], cells[2]);
        if (!alone[label]) continue;
        EXPECT_EQ(found->second, cells);
        ++whole;
    }
    EXPECT_GE(whole, 1);
}

// Beam 19 (K202) of the demo, its existing bars (set 1, fc = 160, fy =
// 2200, knowledge factor 0.9), one beam between two columns: bw = 30,
// section height 50 at both ends, cover 2.5; top bars 5.6559 at i and 9.0495
// at j, bottom bars 3.3936. Both programs work the end at d = 47.5 with the
// compression bars at d' = 2.5 (no cap: 0.05·30·47.5 = 71.25), top bars in
// tension, k1 = 0.85, Es = 2,000,000.
// End i: a = 2.2623·2200/(0.85·160·30) = 1.2199, c = 1.4351, es' < 0 < ey:
// elastic compression bars. 3468 c² + (20361.6 − 12442.98) c − 50904 = 0
// gives c = 2.8560, a = 2.4276, fs' = 6000·0.3560/2.8560 = 747.96;
// Cc = 4080·2.4276 = 9904.7, Cs = 2538.3, T = 12443.0; M = [9904.7·1.6422 +
// 2538.3·0.3560 + 12443.0·44.644]/1e5 = 5.7267, Mri = 0.9·5.7267 = 5.1541.
// End j: 3468 c² + 452.7 c − 50904 = 0 gives c = 3.7665, a = 3.2015,
// fs' = 2017.5; Cc = 13062.2, Cs = 6846.6, T = 19908.9; M = [13062.2·2.1657
// + 6846.6·1.2665 + 19908.9·43.7335]/1e5 = 9.0765, Mrj = 8.1688.
// (At the whole height 50 end i would give 0.9·6.0378 = 5.4340.)
TEST_F(ImpactCapacityBesideViewer, ABeamEndWorksAtItsDepthLessTheCoverInBoth) {
    const model::ProjectModel& m = model::Model;
    constexpr std::int32_t beam = 19;
    ASSERT_GE(m.BeamCount, beam);
    const model::BeamEntry& e = m.BeamTable[beam];
    ASSERT_EQ(e.MaterialNumber, 1);
    double bottomI = 0, topI = 0, bottomJ = 0, topJ = 0, span = 0, bw = 0, hI = 0, hJ = 0;
    std::int32_t ci = 0, cj = 0;
    shear_punching::BeamSpanRebarAreas(beam, 1, bottomI, topI, bottomJ, topJ, span, bw, hI, hJ, ci, cj);
    ASSERT_EQ(shear_punching::BeamSpan.SpanFirstBeam, beam);
    ASSERT_EQ(shear_punching::BeamSpan.SpanLastBeam, beam);
    ASSERT_EQ(bw, 30);
    ASSERT_EQ(hI, 50);
    ASSERT_EQ(hJ, 50);
    ASSERT_NEAR(topI, 5.6559, 1e-4);
    ASSERT_NEAR(bottomI, 3.3936, 1e-4);
    ASSERT_NEAR(topJ, 9.0495, 1e-4);
    ASSERT_NEAR(bottomJ, 3.3936, 1e-4);
    ASSERT_DOUBLE_EQ(model::Options.Value[10][1], 2.5);
    ASSERT_DOUBLE_EQ(model::BeamRebarLossPercent(m), 0);
    common::SetElementMaterial(1);
    const common::MaterialState& mat = common::Materials;
    ASSERT_EQ(mat.ConcreteClassStrength[mat.CurrentConcreteClass], 160);
    ASSERT_EQ(mat.SteelClassStrength[mat.CurrentSteelClass], 2200);
    const double kc = model::KnowledgeLevelFactor(m);
    ASSERT_NEAR(kc, 0.9, 1e-6);

    const strain::FrameBeamRatio printed = strain::FrameBeamRatios(beam, m.BehaviourFactorX, kc);
    ASSERT_FALSE(printed.Skip);
    EXPECT_NEAR(printed.Mri, 5.1541, 5e-4);
    EXPECT_NEAR(printed.Mrj, 8.1688, 5e-4);

    // The viewer's row of the same beam shows the same two capacities.
    common::Language.EnglishFlag = 0;
    const auto shown = ViewerBeamRows();
    const auto row = shown.find("K" + common::ElementName(e.Number, m.BeamDivisor));
    ASSERT_NE(row, shown.end());
    // Its demand 2.0744 at both ends: EKOi = 2.0744/5.1541 = 0.402,
    // EKOj = 2.0744/8.1688 = 0.254.
    EXPECT_NEAR(printed.Mdi, 2.0744, 5e-4);
    EXPECT_NEAR(printed.Mdj, 2.0744, 5e-4);
    EXPECT_EQ(row->second[2], "2.07/5.15      =0.402");
    EXPECT_EQ(row->second[3], "2.07/8.17      =0.254");
}

TEST(ImpactCapacityDemand, CandidatesOfOneEnd) {
    // Mgq = (10 - 2·0.5) + (4 - 1·0.5) = 12.5; Me = 10 - 2·0.5 = 9; R = 8:
    // |12.5 + 72| = 84.5 and |12.5 - 72| = 59.5.
    float md = 0, nd = 0;
    DemandCandidates(10, 2, 4, 1, 10, 2, 0.5f, 8, 123, md, nd);
    EXPECT_FLOAT_EQ(md, 84.5f);
    EXPECT_FLOAT_EQ(nd, 123);
    // A smaller case leaves the demand and its axial force.
    DemandCandidates(1, 0, 1, 0, 1, 0, 0, 8, 7, md, nd);
    EXPECT_FLOAT_EQ(md, 84.5f);
    EXPECT_FLOAT_EQ(nd, 123);
    // At stage 1 the seismic part is not amplified.
    float md1 = 0, nd1 = 0;
    DemandCandidates(10, 0, 0, 0, 10, 0, 0, 1, 5, md1, nd1);
    EXPECT_FLOAT_EQ(md1, 20);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A tower of height class 1 (26 storeys of 3.5 m, Hn above 70 m): stage 0
// turns into the second stage.
class ImpactCapacityOnTower : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 26;
        s.baysX = 2;
        s.baysY = 1;
        s.storeyHeight = 3.5;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        return s;
    }
};

TEST_F(ImpactCapacityOnTower, TallBuildingGetsTheSecondStage) {
    common::Language.EnglishFlag = 1;
    int stage = 0;
    const std::string text = PrintText([&] { strain::PrintLinearPerformanceRatios(stage); });
    EXPECT_EQ(stage, 1);
    const std::string path = dir.File("tower.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "strain_performance", "impact_capacity_tower_en.PRN");
    EXPECT_NE(text.find("2. STAGE IMPACT/CAPACITY RATIO CONTROL IN TALL BUILDING   (BYS=1)"), std::string::npos);
    EXPECT_EQ(text.find("STORY EKO CONTROL"), std::string::npos);
    EXPECT_EQ(text.find("Average  EKO="), std::string::npos);
    EXPECT_NE(text.find("Max. EKO ="), std::string::npos);
    EXPECT_NE(text.find("TBDY 2018-13.5.5.2a"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
