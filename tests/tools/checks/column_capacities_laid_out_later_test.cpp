// The strong-column run lays a rectangle's bars out on the thread that
// computes its capacity tables: every column's job prepared so and
// computed side by side is the job prepared in full and computed one after
// another, field for field; the preparation leaves the work polygon and the
// column bars of the walk as they were, and so does a computation on the
// walk's own thread.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/side_by_side_ahead.h"

namespace virmon::test {
namespace {

using Variant = testing_support::DemoVariant;

// Every value of a job the tables and the joints read, in one list.
std::vector<double> JobValues(const JointCapacityJob& j) {
    const CapacitySection& s = j.Section;
    std::vector<double> v{double(s.X.size()), double(s.Y.size()), double(s.BarX.size()), double(s.BarY.size()),
                          double(s.BarDiameter.size()), s.MaxX, s.MinX, s.MaxY, s.MinY, s.CentroidX, s.CentroidY,
                          s.Area, s.InertiaX, s.InertiaY, double(j.Asks.size()), j.RatioX, j.RatioY, j.ExtentX,
                          j.ExtentY};
    for (const auto* p : {&s.X, &s.Y, &s.BarX, &s.BarY, &s.BarDiameter}) v.insert(v.end(), p->begin(), p->end());
    for (const JointCapacityJob::Ask& a : j.Asks)
        v.insert(v.end(), {double(a.Direction), a.Axial, a.Material.fcd, a.Material.fyd, double(a.Material.Ultimate),
                           double(a.Material.Reinforced), a.Material.BarFactor});
    for (int k = 0; k < 4; ++k) v.insert(v.end(), {double(j.Slot[k]), j.Values[k]});
    return v;
}

// The walk's outline and bars as bytes that a layout changes.
std::vector<float> OutlineAndBars() {
    const common::WorkPolygonState& w = common::WorkPolygon;
    std::vector<float> v{float(w.WorkPolygonCount), w.PolygonMaxX, w.PolygonMinX, w.PolygonMaxY, w.PolygonMinY};
    for (long i = 1; i <= 8; ++i) v.insert(v.end(), {w.WorkPolygonX[i], w.WorkPolygonY[i]});
    v.push_back(float(ColumnBars.BarCount()));
    for (const ColumnBar& b : ColumnBars.Bars) v.insert(v.end(), {b.X, b.Y, float(b.Diameter)});
    return v;
}

class CapacitiesLaidOutLaterTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
};

TEST_P(CapacitiesLaidOutLaterTest, JobsLaidOutOnTheThreadsEqualThoseLaidOutOneAfterAnother) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    ASSERT_GT(columns, 2);
    for (const std::int32_t basis : {0, 1}) {
        std::vector<JointCapacityJob> full(static_cast<std::size_t>(columns) + 1);
        // One after another, from the last member to the first (the order
        // the joints ask for them in, the member above first).
        for (std::int32_t m = columns; m >= 1; --m) {
            JointCapacityJob& j = full[static_cast<std::size_t>(m)];
            PrepareJointColumnCapacities(m, basis, j);
            ComputeJointCapacityJob(j);
        }
        const std::vector<float> left = OutlineAndBars();
        std::vector<JointCapacityJob> later(full.size());
        std::int32_t rectangles = 0;
        {
            SideBySideAhead threads(later.size(), [&later](std::size_t m) { ComputeJointCapacityJob(later[m]); },
                                    false);
            std::vector<std::int32_t> members;
            for (std::int32_t m = columns; m >= 1; --m) members.push_back(m);
            std::vector<float> walk = OutlineAndBars();
            PrepareJointCapacityJobs(members, basis, later, [&](std::int32_t m) {
                if (later[static_cast<std::size_t>(m)].LaidOutLater) {
                    ++rectangles;
                    EXPECT_EQ(OutlineAndBars(), walk) << m << ": laid out in the walk's work";
                }
                walk = OutlineAndBars();
                threads.HandOut(static_cast<std::size_t>(m));
            });
            threads.Close();
            for (std::int32_t m = 1; m <= columns; ++m) {
                const std::size_t k = static_cast<std::size_t>(m);
                if (threads.Taken(k)) continue;
                // Left to the walk: computed here, from what was prepared.
                JointCapacityJob own = PreparedPartOf(later[k]);
                const std::vector<float> walk = OutlineAndBars();
                ComputeJointCapacityJob(own);
                EXPECT_EQ(OutlineAndBars(), walk) << m;
                EXPECT_EQ(JobValues(own), JobValues(full[k])) << m << " on the walk's thread";
                later[k] = own;
            }
        }
        EXPECT_EQ(OutlineAndBars(), left) << "the work the preparations one after another leave";
        EXPECT_GT(rectangles, columns / 3);
        for (std::int32_t m = 1; m <= columns; ++m) {
            const std::size_t k = static_cast<std::size_t>(m);
            EXPECT_EQ(JobValues(later[k]), JobValues(full[k])) << m << " basis " << basis;
        }
        // A computation on the walk's own thread leaves its work alone too.
        for (std::int32_t m = 1; m <= columns; ++m) {
            JointCapacityJob own;
            PrepareJointColumnCapacitiesLaidOutLater(m, basis, own);
            if (!own.LaidOutLater) continue;
            const std::vector<float> walk = OutlineAndBars();
            ComputeJointCapacityJob(own);
            EXPECT_EQ(OutlineAndBars(), walk) << m;
            EXPECT_EQ(JobValues(own), JobValues(full[static_cast<std::size_t>(m)])) << m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, CapacitiesLaidOutLaterTest,
                         ::testing::Values(testing_support::ColumnVarietyDemo(), testing_support::PolygonColumnsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
