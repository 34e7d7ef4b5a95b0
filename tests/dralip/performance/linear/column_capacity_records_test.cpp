// The column records of ".CAP" on the demo's column variety, worked by hand:
// a circular column's hole taken only when the second size is more than
// 10 cm below the diameter, the existing columns' moments times the
// project's knowledge level factor, and a polygonal jacket confining the
// column it surrounds.

#include <cmath>
#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;
using CAP = model::ColumnCapacityRecord;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ColumnCapacityRecordsOnDemo : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.columnVariety = true;
        return s;
    }
    std::int32_t Hollow() const {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t c = 1; c <= m.ColumnCount; ++c)
            if (m.ColumnTable[c].SizeX == 60 && m.ColumnTable[c].SizeY == 30) return c;
        return 0;
    }
    static CAP Record(std::int32_t c) {
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, c, r);
        return r;
    }
};

// The hollow circle's curve ends in the design results run (mode 0: the
// column is new, f = 1, its design bars of ".SMX": 12 ø20). Concrete 160 and
// steel 2200 (the column's material set, asserted) at their characteristic
// strengths. Bars: 12 · 20²/127.38 = 37.68252 cm², steel 2200 · 37.68252 =
// 82901.6 kg. Squash load 0.85 · 160 · 3.14 (R² − r²) + 82901.6 kg, with r =
// h/2 only when h + 10 < D and h ≥ 1:
//   60/30: r 15,   Ac = 3.14 (900 − 225)    = 2119.5 cm²  → 371.1536 t
//   60/49: r 24.5, Ac = 3.14 (900 − 600.25) = 941.215 cm² → 210.9068 t
//   60/50: 60 is not below 60, solid, Ac = 2826 cm²        → 467.2376 t
//   60/0:  no hole (h < 1), solid                          → 467.2376 t
//   50/45: 55 is not below 50, solid, Ac = 3.14 · 625 = 1962.5 cm² → 349.8016 t
//   50/30: r 15,   Ac = 3.14 (625 − 225)    = 1256 cm²    → 253.7176 t
// The tension end is −82.9016 t in every case; both directions take the
// same curve, and the moments at the two ends are 0. (The 50/45 column's
// stiffness terms do take the hole: tests/engineering/capacity/
// column_stiffness_shares_test.cpp.)
TEST_F(ColumnCapacityRecordsOnDemo, TheCircularHoleRule) {
    model::ProjectModel& m = model::Model;
    const std::int32_t c = Hollow();
    ASSERT_GT(c, 0);
    ASSERT_EQ(m.NodeTable[model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor)].Kind, 2);
    common::SetElementMaterial(m.ColumnTable[c].MaterialNumber);
    ASSERT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 160);
    ASSERT_EQ(common::SteelStrength(common::Materials.CurrentSteelClass), 2200);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, c, bars);
    ASSERT_EQ(bars.Get(VR::MainBarCount), 12);
    ASSERT_EQ(bars.Get(VR::MainBarDiameter), 20);
    const struct {
        int D, h;
        double squash;
    } cases[] = {{60, 30, 371.1536}, {60, 49, 210.9068}, {60, 50, 467.2376},
                 {60, 0, 467.2376},  {50, 45, 349.8016}, {50, 30, 253.7176}};
    for (const auto& k : cases) {
        m.ColumnTable[c].SizeX = k.D;
        m.ColumnTable[c].SizeY = k.h;
        ASSERT_TRUE(RunChapter("ComputeMemberCapacities", 0));
        const CAP r = Record(c);
        for (const int first : {10, 20}) {
            EXPECT_NEAR(r.Get(CAP::CurveAxialForce(first)), k.squash, 2e-3) << k.D << "/" << k.h << " " << first;
            EXPECT_NEAR(r.Get(CAP::CurveAxialForce(first + 9)), -82.9016, 2e-3) << k.D << "/" << k.h;
            EXPECT_EQ(r.Get(CAP::CurveMoment(first)), 0) << k.D << "/" << k.h;
            EXPECT_EQ(r.Get(CAP::CurveMoment(first + 9)), 0) << k.D << "/" << k.h;
            for (int p = 1; p <= 8; ++p)
                EXPECT_EQ(r.Get(CAP::CurveMoment(first + p)), r.Get(CAP::CurveMoment(10 + p))) << k.D << "/" << k.h << " " << p;
        }
    }
}

// Every curve moment of ".CAP", column by column.
std::vector<float> CurveMoments(std::int32_t mode) {
    EXPECT_TRUE(RunChapter("ComputeMemberCapacities", mode));
    std::vector<float> moments;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, c, r);
        for (int i = 10; i <= 29; ++i) moments.push_back(r.Get(CAP::CurveMoment(i)));
    }
    return moments;
}

// The knowledge level factor f on the stored moments of the existing bars
// run (mode 1: every column is existing): "moment · f / 100000". The
// project's factor (header value 7.7) counts when it is 0.75 or more, else
// 1. Against a project at the comprehensive level (1.0), every stored
// moment of every column is that factor times as large:
//   0.9 (the demo's) → 0.9;  0.75 → 0.75;  0.6 (below 0.75) → 1.0.
// The design results run (mode 0, every column new) keeps f = 1 whatever
// the level.
TEST_F(ColumnCapacityRecordsOnDemo, TheKnowledgeLevelFactorOnTheStoredMoments) {
    model::ProjectModel& m = model::Model;
    ASSERT_FLOAT_EQ(m.Setting7_7, 0.9f);
    const auto at = [&](float level) {
        m.Setting7_7 = level;
        return std::make_pair(CurveMoments(1), CurveMoments(0));
    };
    const auto [whole, whole0] = at(1.0f);
    const struct {
        float level, f;
    } cases[] = {{0.9f, 0.9f}, {0.75f, 0.75f}, {0.6f, 1.0f}};
    for (const auto& k : cases) {
        const auto [existing, design] = at(k.level);
        ASSERT_EQ(existing.size(), whole.size());
        int compared = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_NEAR(existing[i], whole[i] * k.f, 1e-5f * std::fabs(whole[i]) + 1e-6f) << k.level << " " << i;
            EXPECT_EQ(design[i], whole0[i]) << k.level << " " << i;
            compared += whole[i] != 0 ? 1 : 0;
        }
        EXPECT_GT(compared, 0) << k.level;
    }
}

// The polygonal jacket (kind 3) linked to the column it surrounds: after
// the column pass, the jacketed column's confinement flag is the larger of
// its own and the jacket's; the jacket's own flag is left as it is. Each
// flag by its two tie spacings (cm; ".SMX" offsets 165 and 163), neither
// member wall-like: 1 when the first is 1..12, else 1 when the second is at
// most 12, else 0. The design results run (mode 0) takes the ties of ".SMX"
// as they are.
//   jacket 10/10 (1), column 15/15 (0): the column 1, the jacket 1;
//   jacket 15/15 (0), column 15/15 (0): both 0;
//   jacket 15/15 (0), column 10/15 (1): the column 1, the jacket 0;
//   jacket 20/8  (1), column 20/20 (0): the column 1, the jacket 1.
TEST_F(ColumnCapacityRecordsOnDemo, TheJacketConfinesItsColumn) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t jacket = m.ColumnTotal;
    V rec;
    rt::Get(model::ColumnFileNo, jacket, rec);
    const std::int32_t column = rec.Get(V::LinkedMember);
    ASSERT_GT(jacket, m.ColumnCount);  // the polygon copy after the plain columns
    ASSERT_GT(column, 0);
    V own;
    rt::Get(model::ColumnFileNo, column, own);
    ASSERT_EQ(own.Get(V::LinkedMember), jacket);
    ASSERT_EQ(own.Get(V::WallDirection), 0);
    ASSERT_EQ(own.Get(V::PanelLink), 0);
    const auto ties = [](std::int32_t c, std::int16_t end, std::int16_t middle) {
        VR bars;
        rt::Get(model::VerticalRebarFileNo, c, bars);
        bars.Set(VR::TieSpacingConfined, end);
        bars.Set(VR::TieSpacing, middle);
        rt::Put(model::VerticalRebarFileNo, c, bars);
    };
    const struct {
        std::int16_t jacketEnd, jacketMiddle, columnEnd, columnMiddle;
        int jacketFlag, columnFlag;
    } cases[] = {{10, 10, 15, 15, 1, 1}, {15, 15, 15, 15, 0, 0}, {15, 15, 10, 15, 0, 1}, {20, 8, 20, 20, 1, 1}};
    for (const auto& k : cases) {
        ties(jacket, k.jacketEnd, k.jacketMiddle);
        ties(column, k.columnEnd, k.columnMiddle);
        ASSERT_TRUE(RunChapter("ComputeMemberCapacities", 0));
        EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(jacket)).ConfinementFlag, k.jacketFlag)
            << k.jacketEnd << "/" << k.jacketMiddle << " " << k.columnEnd << "/" << k.columnMiddle;
        EXPECT_EQ(LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(column)).ConfinementFlag, k.columnFlag)
            << k.jacketEnd << "/" << k.jacketMiddle << " " << k.columnEnd << "/" << k.columnMiddle;
    }
}

}  // namespace
}  // namespace dralip::test
