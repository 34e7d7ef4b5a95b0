// The strong-column run lays a rectangle followed by a rectangle out on the
// thread that computes its capacity tables, on an outline and bars of that
// thread's own: every job prepared so and computed side by side is the job
// prepared in full and computed one after another, field for field; and the
// run leaves the work polygon, the column bars, the section bars and the
// section in work as the preparations in full one after another leave them.

#include <gtest/gtest.h>

#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/checks/capacity_job_values.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/side_by_side_ahead.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using Variant = testing_support::DemoVariant;

// The work the preparations leave: outline, column bars, the first 200
// section bars (past the count too) and the section in work.
std::vector<double> Work() {
    const common::WorkPolygonState& w = common::WorkPolygon;
    std::vector<double> v{double(w.WorkPolygonCount), w.PolygonMaxX, w.PolygonMinX, w.PolygonMaxY, w.PolygonMinY,
                          w.PolygonMeanX, w.PolygonMeanY};
    for (long i = 1; i <= 40; ++i) v.insert(v.end(), {w.WorkPolygonX[i], w.WorkPolygonY[i]});
    const ColumnBarState& b = ColumnBars;
    v.insert(v.end(), {double(b.BarCount()), double(b.MainBarTotal), b.MeshWebLength, b.EndZoneBarLength,
                       double(b.TieBarFirst), double(b.TieBarSecond), b.Layout.B, b.Layout.H});
    for (const ColumnBar& bar : b.Bars) v.insert(v.end(), {bar.X, bar.Y, bar.Diameter, double(bar.SideCode)});
    const engineering::MemberSectionState& s = engineering::MemberSection;
    v.push_back(s.SectionBarCount);
    for (long i = 1; i <= 200; ++i) {
        const engineering::SectionBar& e = s.SectionBars[i];
        v.insert(v.end(), {e.X, e.Y, e.SavedX, e.SavedY, e.Diameter});
    }
    const common::PolygonSectionState& p = common::PolygonSections;
    v.insert(v.end(), {p.SectionCentroidX, p.SectionCentroidY, p.SectionAreaHundredths, double(p.PolygonOrientation),
                       CapacityWork.SectionArea, CapacityWork.SectionInertiaX, CapacityWork.SectionInertiaY});
    return v;
}

// Section bars no preparation writes, to show any left from before the run.
void MarkSectionBars() {
    for (long i = 1; i <= 200; ++i) {
        engineering::SectionBar& e = engineering::MemberSection.SectionBars[i];
        e.X = e.Y = -7.0f - static_cast<float>(i);
        e.SavedX = e.SavedY = 0.5;
        e.Diameter = 99;
    }
}

class CapacitiesLaidOutLaterTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
};

TEST_P(CapacitiesLaidOutLaterTest, JobsLaidOutOnTheThreadsEqualThoseLaidOutInFull) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    ASSERT_GT(columns, 2);
    for (const std::int32_t basis : {0, 1}) {
        std::vector<JointCapacityJob> full(static_cast<std::size_t>(columns) + 1), later(full.size());
        std::int32_t rectangles = 0;
        for (std::int32_t m = 1; m <= columns; ++m) {
            JointCapacityJob& j = full[static_cast<std::size_t>(m)];
            PrepareJointColumnCapacities(m, basis, j);
            ComputeJointCapacityJob(j);
        }
        {
            SideBySideAhead threads(later.size(), [&later](std::size_t m) { ComputeJointCapacityJob(later[m]); },
                                    false);
            for (std::int32_t m = 1; m <= columns; ++m) {
                const std::size_t k = static_cast<std::size_t>(m);
                const std::vector<double> before = Work();
                PrepareJointColumnCapacitiesLaidOutLater(m, basis, later[k]);
                if (later[k].LaidOutLater) {
                    ++rectangles;
                    std::vector<double> after = Work(), expected = before;
                    // The section area alone is set, as the layout sets it.
                    expected[expected.size() - 3] = after[after.size() - 3];
                    EXPECT_EQ(after, expected) << m << ": laid out in work";
                }
                threads.HandOut(k);
            }
            threads.Close();
            for (std::int32_t m = 1; m <= columns; ++m) {
                const std::size_t k = static_cast<std::size_t>(m);
                if (threads.Taken(k)) continue;
                JointCapacityJob own = PreparedPartOf(later[k]);
                ComputeJointCapacityJob(own);
                later[k] = own;
            }
        }
        EXPECT_GT(rectangles, columns / 3);
        // A circle's extents are those of the outline before it, which
        // differs here; every other job is compared.
        for (std::int32_t m = 1; m <= columns; ++m) {
            const std::size_t k = static_cast<std::size_t>(m);
            if (ColumnSectionKindOf(m) == 2) continue;
            EXPECT_EQ(JobValues(later[k]), JobValues(full[k])) << m << " basis " << basis;
        }
    }
}

// The run's preparations, some rectangles laid out on the threads, leave
// the work as the same preparations in full one after another (in the
// order the joints ask for them) from the same work before.
TEST_P(CapacitiesLaidOutLaterTest, TheRunLeavesTheWorkThePreparationsInFullLeave) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    ASSERT_GT(columns, 2);
    for (const std::int32_t basis : {0, 1}) {
        MarkSectionBars();
        std::vector<std::uint8_t> asked(static_cast<std::size_t>(columns) + 1, 0);
        const auto prepare = [&](std::int32_t m) {
            if (m < 1 || m > columns || asked[static_cast<std::size_t>(m)]) return;
            asked[static_cast<std::size_t>(m)] = 1;
            JointCapacityJob j;
            PrepareJointColumnCapacities(m, basis, j);
        };
        for (std::int32_t i = 1; i <= columns; ++i) {
            VM col;
            rt::Get(model::ColumnFileNo, i, col);
            prepare(col.Get(VM::MemberAbove));
            prepare(i);
        }
        const std::vector<double> serial = Work();
        MarkSectionBars();
        {
            const KeptJointIndex index;
            KeepColumnCapacities(basis);
        }
        EXPECT_EQ(Work(), serial) << "basis " << basis;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, CapacitiesLaidOutLaterTest,
                         ::testing::Values(testing_support::ColumnVarietyDemo(), testing_support::PolygonColumnsDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
