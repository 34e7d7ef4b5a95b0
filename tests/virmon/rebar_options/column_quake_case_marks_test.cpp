// The column recheck after a restore marks the two earthquake cases of a
// column in their own fields: the X (G-E) case at 80 and the Y (G-E) case
// at 140. These cases take their forces from the earthquake pairs of the
// column's ".COL" record, not from the ".SMX" design-case moments.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "common/helpers/materials_state.h"
#include "demo_results.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/design/column_run.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/sufficiency_passes.h"

namespace virmon {
namespace {

using model::Model;
using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

constexpr float Fck = 250, Factor = 1.5f, BigMoment = 500;

float FieldAt(const VR& r, int offset) {
    float v;
    std::memcpy(&v, r.data() + offset, sizeof v);
    return v;
}

class ColumnQuakeCaseMarksTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir);
        if (HasFatalFailure()) return;
        RebarBackups = RebarBackupState{};
        auto& m = common::Materials;
        m.DesignMethod = 1;
        m.DesignCodeIndex = 0;
        for (int c = 0; c <= 20; ++c) m.ConcreteClassStrength[c] = Fck;
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = Factor;
    }
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
};

// Column 1 with 4Ø20, every design-case moment of its ".SMX" record 0 and
// every end moment of its ".COL" record 0, but a very large bottom moment in
// the X earthquake cases (9, 10, 13, 21) or in the Y ones (11, 12, 14, 22).
// Only the X (G-E) case fails (bit 32) or only the Y (G-E) case (bit 64):
//   bit 32 -> the value at 80 is fck = 250, the others fc / 1.5 = 166.67;
//   bit 64 -> the value at 140 is fck = 250, the others 166.67.
TEST_F(ColumnQuakeCaseMarksTest, TheEarthquakeCasesMarkTheirOwnFields) {
    const std::int32_t column = 1;
    RebarBackups.BackupKindMask = model::BackupColumns;
    const struct { model::CaseArray moment; int cases[4]; int bit; int offset; } rows[] = {
        {VM::BottomMomentX, {9, 10, 13, 21}, 32, 80}, {VM::BottomMomentY, {11, 12, 14, 22}, 64, 140}};
    const int offsets[6] = {72, 76, 132, 136, 80, 140};
    VM keptMember;
    rt::Get(model::ColumnFileNo, column, keptMember);
    for (const auto& row : rows) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, column, r);
        r.Set(VR::MainBarCount, std::int16_t{4});
        r.Set(VR::MainBarDiameter, std::int16_t{20});
        r.Set(VR::WebBarCount, std::int16_t{0});
        r.Set(VR::WebBarCode, std::int16_t{0});
        for (int k = 1; k <= 3; ++k)
            for (model::R32 f : {VR::CaseMajorMomentX(k), VR::CaseMinorMomentX(k), VR::CaseMajorMomentY(k), VR::CaseMinorMomentY(k)})
                r.Set(f, 0.0f);
        for (int o : offsets) std::memset(r.data() + o, 0, 4);
        rt::Put(model::VerticalRebarFileNo, column, r);
        VM m = keptMember;
        for (int k = 1; k <= 22; ++k)
            for (model::CaseArray f : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY, VM::ShearX, VM::ShearY})
                m.Set(f, k, 0.0f);
        for (int k : row.cases) m.Set(row.moment, k, BigMoment);
        rt::Put(model::ColumnFileNo, column, m);

        std::int32_t f = 0;
        ColumnBiaxialCheck(column, f, 0);
        ASSERT_EQ(f & 126, row.bit);
        RecheckColumnBars(column);
        rt::Get(model::VerticalRebarFileNo, column, r);
        for (int o : offsets) {
            const float want = o == row.offset ? Fck : Fck / Factor;
            EXPECT_FLOAT_EQ(FieldAt(r, o), want) << "case bit " << row.bit << " offset " << o;
        }
        EXPECT_EQ(ColumnRunWork.Insufficient[column], 1);
    }
    rt::Put(model::ColumnFileNo, column, keptMember);
}

}  // namespace
}  // namespace virmon
