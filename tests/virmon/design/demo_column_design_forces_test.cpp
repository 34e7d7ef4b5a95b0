// The design forces of the demo's columns read from its project and result
// files: the section values of a rectangular, a circular and a polygon
// column, the orthogonal seismic shares by mask and shape, and the
// live-load reduction of the member's own record.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/startup/project_values.h"

namespace {

using R = model::VerticalRebarRecord;

class DemoColumnDesignForces : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& variant) {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::OpenWallCriticalHeightFile(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
    }
    void TearDown() override { rt::Files.CloseAll(); }

    static std::int32_t Shape(std::int32_t column) {
        const auto& m = model::Model;
        const std::int32_t d = virmon::ColumnStoreyDivisor();
        const std::int32_t n = m.ColumnTable[column].Number;
        return m.NodeTable[n - n / d * d].Kind;
    }
    static std::int32_t FirstOfShape(std::int32_t shape) {
        for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i)
            if (model::Model.ColumnTable[i].Number != 0 && Shape(i) == shape) return i;
        return 0;
    }
    static R Written(std::int32_t column) {
        R r;
        rt::Get(model::VerticalRebarFileNo, column, r);
        return r;
    }
};

TEST_F(DemoColumnDesignForces, SectionValuesFollowTheShapeOfThePosition) {
    Open({"--polygon-columns"});
    constexpr double pi = 3.14159265358979;
    const std::int32_t rect = FirstOfShape(1), circle = FirstOfShape(2), polygon = FirstOfShape(3);
    ASSERT_GT(rect, 0);
    ASSERT_GT(circle, 0);
    ASSERT_EQ(polygon, model::Model.ColumnTotal);

    const auto& e = model::Model.ColumnTable[rect];
    const virmon::ColumnSectionValues r = virmon::ColumnSectionValuesOf(rect);
    EXPECT_DOUBLE_EQ(r.Moduli.W1, e.SizeY / 100.0 * std::pow(e.SizeX / 100.0, 2) / 6);
    EXPECT_DOUBLE_EQ(r.GrossArea, static_cast<double>(e.SizeX) * e.SizeY);

    const double D = model::Model.ColumnTable[circle].SizeX;
    const virmon::ColumnSectionValues c = virmon::ColumnSectionValuesOf(circle);
    EXPECT_NEAR(c.Moduli.W1, pi * std::pow(D / 100, 3) / 32, 1e-12);
    EXPECT_DOUBLE_EQ(c.B, D / 100);
    EXPECT_NEAR(c.GrossArea, pi * D * D / 4, 1e-9);

    // The L's modulus is its inertia over the nearer extreme fibre, below
    // the bounding box's h b² / 6; its area is the outline's.
    const virmon::ColumnSectionValues p = virmon::ColumnSectionValuesOf(polygon);
    EXPECT_EQ(p.Shape, 3);
    EXPECT_GT(p.GrossArea, 0);
    EXPECT_LT(p.GrossArea, p.B * p.H * 10000);
    EXPECT_NEAR(p.Moduli.Area, p.GrossArea / 10000, 1e-9);
    EXPECT_GT(p.Moduli.W1, 0);
    EXPECT_NE(p.Moduli.W1, p.H * p.B * p.B / 6);

    // The run writes the circle's gross area and its eccentricity on D.
    virmon::RecomputeColumnDesignForces(circle);
    EXPECT_NEAR(virmon::ColumnRunWork.SectionArea, pi * D * D / 4, 1e-9);
    const R w = Written(circle);
    EXPECT_GE(std::fabs(w.Get(R::CaseMajorMomentX(1))) + 1e-4,
              std::fabs(w.Get(R::CaseAxialForceX(1))) * std::max(0.1 * D / 100, 0.025));
}

TEST_F(DemoColumnDesignForces, OrthogonalSharesByMarkMaskAndShape) {
    struct Row {
        const char* name;
        std::vector<std::string> variant;
        std::int32_t mask;
        bool applies;
    };
    const Row rows[] = {
        {"a marked rectangular column under bit 2", {"--orthogonal-column"}, 2, true},
        {"a marked rectangular column without bit 2", {"--orthogonal-column"}, 0x80 | 4 | 8, false},
        {"an unmarked column under bit 0x80 and bit 2", {}, 0x82, true},
        {"an unmarked column with bit 2 alone", {}, 2, false},
    };
    for (const Row& row : rows) {
        Open(row.variant);
        ASSERT_TRUE(rt::Files.IsOpen(model::WallCriticalHeightFileNo)) << row.name;
        EXPECT_EQ(virmon::OrthogonalAddOnsApply(1, row.mask, true), row.applies) << row.name;
        EXPECT_FALSE(virmon::OrthogonalAddOnsApply(1, row.mask, false)) << row.name;
        EXPECT_FALSE(virmon::OrthogonalAddOnsApply(0, 0xff, true)) << row.name;
    }
    // A circle and a polygon need their own bits.
    Open({"--polygon-columns"});
    const std::int32_t circle = FirstOfShape(2), polygon = FirstOfShape(3);
    EXPECT_FALSE(virmon::OrthogonalAddOnsApply(circle, 0x80 | 2 | 8, true));
    EXPECT_TRUE(virmon::OrthogonalAddOnsApply(circle, 0x80 | 4, true));
    EXPECT_FALSE(virmon::OrthogonalAddOnsApply(polygon, 0x80 | 2 | 4, true));
    EXPECT_TRUE(virmon::OrthogonalAddOnsApply(polygon, 0x80 | 8, true));

    // The shares raise the seismic moments of the marked column, given
    // moments about its first axis under the cases of the second direction.
    double moment[2] = {};
    for (int bit = 0; bit <= 1; ++bit) {
        Open({"--orthogonal-column", "--option", "25.7=2"});
        ASSERT_EQ(virmon::ColumnRun.Seismic.OrthogonalEffectMask, 2);
        if (bit == 0) virmon::ColumnRun.Seismic.OrthogonalEffectMask = 0;
        using VM = model::VerticalMemberRecord;
        VM col;
        rt::Get(model::ColumnFileNo, 1, col);
        for (int k = 9; k <= 12; ++k) {
            const float m = k <= 10 ? 4.0f : 3.0f;
            col.Set(VM::TopMomentX, k, m);
            col.Set(VM::BottomMomentX, k, -m);
        }
        rt::Put(model::ColumnFileNo, 1, col);
        virmon::RecomputeColumnDesignForces(1);
        moment[bit] = std::fabs(Written(1).Get(R::CaseMajorMomentX(2)));
    }
    // 4 t·m of the first direction's own case, and 0.3 x 3 t·m more with the shares.
    EXPECT_NEAR(moment[0], 4, 0.1);
    EXPECT_NEAR(moment[1] - moment[0], 0.9, 1e-3);
}

TEST_F(DemoColumnDesignForces, TheMembersOwnLiveLoadReductionEntersTheGravityForce) {
    // A first-storey column given a live-load participation of one half in
    // its ".COL" record: the envelope takes it under the reduction switch
    // (options 25.1, bit value 1) and ignores it without.
    Open({});
    const std::int32_t column = 1;
    using VM = model::VerticalMemberRecord;
    VM col;
    rt::Get(model::ColumnFileNo, column, col);
    ASSERT_GT(col.Get(VM::AxialForce, 2), 0);
    col.Set(VM::LiveLoadPermille, std::int16_t{500});
    rt::Put(model::ColumnFileNo, column, col);
    double gravity[2] = {};
    for (int on = 0; on <= 1; ++on) {
        model::Options.Value[25][1] = on;
        virmon::RecomputeColumnDesignForces(column);
        gravity[on] = Written(column).Get(R::CaseAxialForceX(1));
    }
    EXPECT_LT(gravity[1], gravity[0]);
}

TEST_F(DemoColumnDesignForces, TheWallMomentOfTheCriticalHeightRaisesTheSeismicMoment) {
    // The demo's corner column of the front line acts as a wall over the
    // lower half of the building (".HCR" record 1): its first-storey column
    // lies within the critical height and takes the base moments.
    Open({});
    model::WallCriticalHeightRecord hcr;
    rt::Get(model::WallCriticalHeightFileNo, 1, hcr);
    using H = model::WallCriticalHeightRecord;
    ASSERT_GT(hcr.Get(H::CriticalHeight), 0);
    const double Mx = hcr.Get(H::BaseMomentX), My = hcr.Get(H::BaseMomentY);
    ASSERT_GT(Mx, 1);
    double moment[2][2] = {};
    for (int on = 0; on <= 1; ++on) {
        virmon::ColumnRun.CriticalHeightRuleOption = on;
        virmon::RecomputeColumnDesignForces(1);
        const R w = Written(1);
        moment[on][0] = w.Get(R::CaseMajorMomentX(2));
        moment[on][1] = w.Get(R::CaseMajorMomentY(2));
    }
    EXPECT_LT(std::fabs(moment[0][0]), Mx);
    EXPECT_NEAR(moment[1][0], Mx, 1e-3 * Mx);
    EXPECT_NEAR(moment[1][1], My, 1e-3 * My);
    // With the option off again the envelope's moments come back.
    virmon::ColumnRun.CriticalHeightRuleOption = 0;
    virmon::RecomputeColumnDesignForces(1);
    EXPECT_FLOAT_EQ(Written(1).Get(R::CaseMajorMomentX(2)), static_cast<float>(moment[0][0]));
}

}  // namespace
