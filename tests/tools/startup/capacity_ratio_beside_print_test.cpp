// The columns' capacity curves of the viewer's impact/capacity ratio tables
// beside those of the printed capacity ratio tables on the same existing
// demo building (the printing program run headless on its performance
// chapters, which rewrite ".CAP" before the tables print). Both read a
// column's moment capacity off ten points of its section's interaction
// curve, built from the same bars and strengths by the shared curve routine.
//
// What the two do differently on purpose, and is taken out before the
// values are compared:
// - the curve's neutral-axis depths: the viewer's run down from 1.9·h, the
//   printed ones from 1.2·h, so the ten fixed points of a rectangle sit at
//   other forces (the test builds both curves from the viewer's bars and
//   strengths and compares each with its program's points);
// - the capacity factor: the viewer's ratio table takes the knowledge level
//   factor for a member of its own material set; the printed records take it
//   too, and in a retrofit project's report also the lap-length factor.
// Not compared at all, as the two tables differ there on purpose: the demand
// (the viewer's Mg+Mq+R·Me at the face against the printed σ·Mg+Me of the
// governing end), the axial force it is read at (Ng+Nq+R/4·Ne against the
// case's own), the beams' capacities (the viewer's section with the top bars
// in tension against the printed clear-span capacities of both senses) and
// the panels' (capacity terms against the wall capacity rows).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "engineering/design/rect_interaction_curve.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_resistance_table.h"
#include "virmon/performance/eko_column_ratios.h"
#include "virmon/performance/linear_performance_ratios.h"

namespace virmon::test {
namespace {

// The ten points of one direction (1 or 2) of a ".CAP" record, as stored.
struct StoredCurve {
    float N[10]{}, M[10]{};
};
StoredCurve StoredDirection(const std::string& bytes, std::int32_t column, int direction) {
    StoredCurve out;
    const std::size_t at = static_cast<std::size_t>(column - 1) * 244;
    if (at + 244 > bytes.size()) return out;
    for (int c = 0; c < 10; ++c) {
        std::memcpy(&out.N[c], bytes.data() + at + 4 + 4 * static_cast<std::size_t>(10 * direction + c), 4);
        std::memcpy(&out.M[c], bytes.data() + at + 124 + 4 * static_cast<std::size_t>(10 * direction + c), 4);
    }
    return out;
}

// The printed column table ("KOLONLARIN r KAPASİTE ORANI"): per column
// name (without its letter) and case row (-X, +X, -Y, +Y) the axial force
// and the capacity moment.
struct PrintedCase {
    double N = 0, Mr = 0;
};
std::map<std::string, std::map<std::string, PrintedCase>> PrintedColumnCases(const std::vector<std::string>& lines) {
    std::map<std::string, std::map<std::string, PrintedCase>> out;
    for (const auto& [first, cases] : CapacityRatioTableRows(lines, RowCells)) {
        if (first.size() < 2 || first[0] != 'S') continue;
        for (const auto& [dir, c] : cases) out[first.substr(1)][dir] = PrintedCase{rt::Val(c[6]), rt::Val(c[10])};
    }
    return out;
}

// The ten fixed points (1, 5, ..., 33, 41) of the curve that the shared
// routine builds by `rules` from the viewer's bars (left by its layout) and
// strengths of column k, moments times `factor`.
EkoCurve10 FixedPointsOf(std::int32_t k, bool alongX, const engineering::InteractionCurveRules& rules, double factor) {
    const model::ColumnEntry& entry = Model.ColumnTable[k];
    std::vector<engineering::CurveBar> bars;
    for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i)
        bars.push_back({alongX ? ColumnBars.Bars[static_cast<std::size_t>(i)].X : ColumnBars.Bars[static_cast<std::size_t>(i)].Y,
                        ColumnBars.Bars[static_cast<std::size_t>(i)].Diameter});
    const engineering::InteractionCurve c = engineering::RectangularInteractionCurve(
        alongX ? entry.SizeX : entry.SizeY, alongX ? entry.SizeY : entry.SizeX, bars,
        engineering::RectangularCurveMaterials(ColumnCurveMaterialValues(k, true)), rules);
    EkoCurve10 out;
    const int points[10] = {1, 5, 9, 13, 17, 21, 25, 29, 33, 41};
    for (std::size_t i = 0; i < 10; ++i) {
        out.N[i] = c.N[static_cast<std::size_t>(points[i])] / 1000;
        out.M[i] = c.M[static_cast<std::size_t>(points[i])] * factor / 100000;
    }
    return out;
}

class CapacityRatioBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
    // The performance and retrofit chapters (tab 4) of the printing program.
    std::string PrintedPerformance() { return PrintedText(program, settings, dir.File("PERFORMANCE.PRN"), 4); }
    std::string StoredCapacities() { return testing_support::ReadFile(data + "/DEMO.CAP"); }
};

TEST_F(CapacityRatioBesidePrint, TheRatioTablesReadTheSameCurvesAndCapacities) {
    const std::vector<std::string> lines = TextLines(PrintedPerformance());
    const std::string stored = StoredCapacities();
    ASSERT_GE(stored.size(), 244u);
    const auto printed = PrintedColumnCases(lines);
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const LinearRatioInputs in = LinearRatioInputsOfProject();
    const double knowledge = model::KnowledgeLevelFactor(Model);
    const double lap = model::RetrofitProject(Model) == 1 ? Model.PackedFactor3 : 1.0;
    int points = 0, capacities = 0;
    for (std::int32_t k = 1; k <= Model.ColumnTotal && k <= in.OrdinaryColumns; ++k) {
        const model::ColumnEntry& entry = Model.ColumnTable[k];
        const std::string label = common::ElementName(entry.Number, Model.ColumnDivisor);
        SCOPED_TRACE(label);
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, k, r);
        EkoCurve10 x, y;
        if (!EkoColumnCurves(k, in, r, x, y)) continue;
        if (Model.NodeTable[entry.Number % Model.ColumnDivisor].Kind > 1) continue;  // circular
        const double viewerFactor = entry.MaterialNumber != 0 ? knowledge : 1.0;
        const double printedFactor = entry.MaterialNumber != 0 ? knowledge * lap : 1.0;
        for (int direction = 1; direction <= 2; ++direction) {
            SCOPED_TRACE(direction);
            const EkoCurve10& shown = direction == 1 ? x : y;
            const EkoCurve10 viewer = FixedPointsOf(k, direction == 1, engineering::InteractionCurveRules{}, viewerFactor);
            const EkoCurve10 print = FixedPointsOf(k, direction == 1, engineering::PrintedInteractionCurveRules, printedFactor);
            const StoredCurve kept = StoredDirection(stored, k, direction);
            for (std::size_t c = 0; c < 10; ++c) {
                EXPECT_NEAR(shown.N[c], viewer.N[c], 1e-9) << "N" << c;
                EXPECT_NEAR(shown.M[c], viewer.M[c], 1e-9) << "M" << c;
                EXPECT_NEAR(kept.N[c], print.N[c], 1e-4 * (1 + std::fabs(print.N[c]))) << "N" << c;
                EXPECT_NEAR(kept.M[c], print.M[c], 1e-4 * (1 + std::fabs(print.M[c]))) << "M" << c;
                ++points;
            }
            // The two curves' ends are the same points.
            EXPECT_NEAR(shown.N[0], kept.N[0], 1e-4 * (1 + std::fabs(kept.N[0])));
            EXPECT_NEAR(shown.N[9], kept.N[9], 1e-4 * (1 + std::fabs(kept.N[9])));
        }
        // The printed capacity of each case row is the stored curve read at
        // the printed axial force (two decimals: the capacity may move by the
        // curve's slope over half a hundredth).
        const auto found = printed.find(label);
        if (found == printed.end()) continue;
        for (const auto& [dir, p] : found->second) {
            const StoredCurve kept = StoredDirection(stored, k, dir[1] == 'X' ? 1 : 2);
            EkoCurve10 curve;
            for (std::size_t c = 0; c < 10; ++c) {
                curve.N[c] = kept.N[c];
                curve.M[c] = kept.M[c];
            }
            EXPECT_NEAR(EkoCurveCapacity(curve, p.N), p.Mr, 0.006 + 0.002 * std::fabs(p.Mr)) << dir << " N=" << p.N;
            ++capacities;
        }
    }
    EXPECT_GE(points, 200);
    EXPECT_GE(capacities, 16);
}

// The polygon-columns variant: its circular and polygon columns. The
// polygon's section curves come from the capacity routine's stress block
// (0.85·c) in both, its ten points chosen by the same shared rules. The
// printed records take the strengths without the material factors; the
// viewer's ratio table takes the design strengths of the project's factors,
// so the test puts the project's factors at 1 for the viewer's curves, and
// then they are the same points (the lap-length factor taken out as above).
// The circular column's curve is that of its given bars from pure
// compression to the pure-tension end in both, at the class strengths; its
// inner points sit at other forces (each program's own curve steps), so
// only its ends are compared.
class PolygonCapacityRatioBesidePrint : public CapacityRatioBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = CapacityRatioBesidePrint::Spec();
        s.polygonColumns = true;
        return s;
    }
};

TEST_F(PolygonCapacityRatioBesidePrint, TheCircularAndPolygonColumnsCurvesAreThePrintedOnes) {
    PrintedPerformance();
    const std::string stored = StoredCapacities();
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const LinearRatioInputs in = LinearRatioInputsOfProject();
    const double lap = model::RetrofitProject(Model) == 1 ? Model.PackedFactor3 : 1.0;
    int polygons = 0;
    for (std::int32_t k = 1; k <= Model.ColumnTotal; ++k) {
        if (k <= in.OrdinaryColumns && Model.NodeTable[Model.ColumnTable[k].Number % Model.ColumnDivisor].Kind != 2) continue;
        const model::ColumnEntry& entry = Model.ColumnTable[k];
        SCOPED_TRACE(common::ElementName(entry.Number, Model.ColumnDivisor));
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, k, r);
        EkoCurve10 x, y;
        common::MaterialState& materials = common::Materials;
        const float concrete = materials.ConcreteMaterialFactor, steel = materials.SteelMaterialFactor;
        materials.ConcreteMaterialFactor = materials.SteelMaterialFactor = 1;
        const bool taken = EkoColumnCurves(k, in, r, x, y);
        materials.ConcreteMaterialFactor = concrete;
        materials.SteelMaterialFactor = steel;
        if (!taken) continue;
        // The knowledge level factor is in both; the lap-length factor only in print.
        const double ratio = entry.MaterialNumber != 0 ? lap : 1.0;
        const bool circular = k <= in.OrdinaryColumns;
        for (int direction = 1; direction <= 2; ++direction) {
            SCOPED_TRACE(direction);
            const EkoCurve10& shown = direction == 1 ? x : y;
            const StoredCurve kept = StoredDirection(stored, k, direction);
            for (std::size_t c = 0; c < 10; ++c) {
                if (circular && c != 0 && c != 9) continue;
                EXPECT_NEAR(shown.N[c], kept.N[c], 1e-4 * (1 + std::fabs(kept.N[c]))) << "N" << c;
                EXPECT_NEAR(shown.M[c] * ratio, kept.M[c], 1e-4 * (1 + std::fabs(kept.M[c]))) << "M" << c;
            }
        }
        ++polygons;
    }
    EXPECT_GE(polygons, 2);
}

}  // namespace
}  // namespace virmon::test
