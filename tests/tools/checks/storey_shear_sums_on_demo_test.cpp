// The storey shear table of the vertical members on the default demo (which
// has wall panels), every member's shears cleared but those of one turned
// column and of one wall on each axis family: the rows take the mean of
// the two shear sets of each member turned to the plan axes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

// The eight shears of a member: X earthquake sets 9, 10 along both local
// axes, Y earthquake sets 11, 12 likewise.
struct Shears {
    float x9, x10, y9, y10, x11, x12, y11, y12;
};

void Write(int file, std::int32_t record, const Shears& s) {
    VM r;
    rt::Get(file, record, r);
    r.Set(VM::ShearX, 9, s.x9);
    r.Set(VM::ShearX, 10, s.x10);
    r.Set(VM::ShearY, 9, s.y9);
    r.Set(VM::ShearY, 10, s.y10);
    r.Set(VM::ShearX, 11, s.x11);
    r.Set(VM::ShearX, 12, s.x12);
    r.Set(VM::ShearY, 11, s.y11);
    r.Set(VM::ShearY, 12, s.y12);
    rt::Put(file, record, r);
}

class StoreyShearSumsOnDemo : public StartupFixture {};

TEST_F(StoreyShearSumsOnDemo, TurnedColumnsAndSlopedWallsAddTheirMeanShears) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(walls, 0);
    const Shears zero{};
    for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) Write(model::ColumnFileNo, i, zero);
    for (std::int32_t w = 1; w <= walls; ++w) Write(model::PanelFileNo, w, zero);
    VM r;
    // One rectangular column turned by 30 degrees (cos 0.8660254, sin 0.5):
    // Vx = ((6 sin + 2 cos) + (8 sin + 4 cos)) / 2 = (4.7320508 + 7.4641016) / 2 = 6.0980762;
    // Vy = ((-1 sin + 5 cos) + (-3 sin + 7 cos)) / 2 = (3.8301270 + 4.5621778) / 2 = 4.1961524.
    std::int32_t column = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && column == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (ColumnSectionKindOf(i) == 1 && r.Get(VM::WallDirection) == 0 && r.Get(VM::DiaphragmRow) >= 1) column = i;
    }
    ASSERT_GT(column, 0);
    const std::int32_t position = ColumnPositionOf(column);
    ASSERT_GE(position, 1);
    Model.NodeTable[position].Angle = 30;
    Write(model::ColumnFileNo, column, {2, 4, 6, 8, 1, 3, 5, 7});
    rt::Get(model::ColumnFileNo, column, r);
    const std::int32_t dc = r.Get(VM::DiaphragmRow);
    // A wall on an X-family axis of slope 0.75 (theta = atan 0.75: cos 0.8,
    // sin 0.6): Vx = ((5 sin + 10 cos) + (15 sin + 20 cos)) / 2 = (11 + 25) / 2 = 18,
    // Vy = ((-2 sin + 10 cos) + (-4 sin + 30 cos)) / 2 = (6.8 + 21.6) / 2 = 14.2.
    // One on a Y-family axis of slope 0.75 turns the other way (sin -0.6):
    // Vx = ((-3 + 8) + (-9 + 16)) / 2 = 6, Vy = ((1.2 + 8) + (2.4 + 24)) / 2 = 17.8.
    struct Wall {
        bool yFamily;
        double vx, vy;
    };
    std::vector<double> ex(static_cast<std::size_t>(model::SeismicResults.DiaphragmCount) + 1, 0.0), ey = ex;
    ex[static_cast<std::size_t>(dc)] += 6.0980762;
    ey[static_cast<std::size_t>(dc)] += 4.1961524;
    int taken = 0;
    for (const Wall k : {Wall{false, 18, 14.2}, Wall{true, 6, 17.8}}) {
        for (std::int32_t w = 1; w <= walls; ++w) {
            rt::Get(model::PanelFileNo, w, r);
            const std::int32_t a = Model.BeamTable[r.Get(VM::PanelLink)].LineAxis;
            if ((a > 2000) != k.yFamily || r.Get(VM::DiaphragmRow) < 1) continue;
            if (k.yFamily) common::Axes.YAxisTable[a - 2000].Coefficient1 = 0.75f;
            else common::Axes.XAxisTable[a - 1000].Coefficient1 = 0.75f;
            Write(model::PanelFileNo, w, {10, 20, 5, 15, 2, 4, 10, 30});
            ex[static_cast<std::size_t>(r.Get(VM::DiaphragmRow))] += k.vx;
            ey[static_cast<std::size_t>(r.Get(VM::DiaphragmRow))] += k.vy;
            ++taken;
            break;
        }
    }
    ASSERT_EQ(taken, 2);
    std::int32_t unused = 0;
    StoreyColumnSums(unused);
    const auto& T = CheckRuns.StoreyShearTable;
    EXPECT_EQ(T[0][0], 1.0f);
    for (std::int32_t d = 1; d <= model::SeismicResults.DiaphragmCount; ++d) {
        EXPECT_NEAR(T[d][1], ex[static_cast<std::size_t>(d)], 2e-5) << d;
        EXPECT_NEAR(T[d][2], ey[static_cast<std::size_t>(d)], 2e-5) << d;
    }
}

}  // namespace
}  // namespace virmon::test
