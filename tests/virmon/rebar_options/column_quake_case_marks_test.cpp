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
#include "model/libraries/libraries.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run.h"
#include "virmon/design/slab_design.h"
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

// A panel's welded mesh counts its layer value as it stands. Panel 1 of the
// demo: clear length (5 - 0.15 - 0.15) x 100 = 470 cm, mesh Ø10/150, so
// n = Int(470 / 15) + 1 = 32 wires; R = 4200 / 5000 = 0.84.
//   layer value 2: 10·10·2·32 / 127.3 / 0.84 = 59.851, + 0.01 = 59.861;
//     need 59.90: 0.999·59.90 = 59.840 <= 59.861, sufficient (166.67);
//     need 60.00: 59.940 > 59.861, short (250);
//   layer value 0: A = 0 + 0.01 = 0.01;
//     need 0.005: 0.0050 <= 0.01, sufficient; need 1.00: short.
TEST_F(ColumnQuakeCaseMarksTest, APanelMeshCountsItsLayerValueAsItStands) {
    VM m;
    rt::Get(model::PanelFileNo, 1, m);
    const std::int32_t b = m.Get(VM::PanelLink);
    ASSERT_EQ(Model.BeamTable[b].LineAxis, 2001);
    ASSERT_EQ(Model.BeamTable[b].MaterialNumber, 0);
    auto& mat = common::Materials;
    const common::MaterialState kept = mat;
    const auto keptLibraries = model::BarLibraries;
    ASSERT_EQ(SlabDesign.Options.MeshSteelClass, 4);
    mat.SteelClassStrength[mat.BeamColumnSteelClass] = 4200;
    mat.SteelClassStrength[4] = 5000;
    model::MeshEntry& w = model::BarLibraries.MeshLibrary[5];
    w.MeshSpacing1 = 150;
    w.MeshDiameter1 = 10;
    const struct { int layers; float need, want; } cases[] = {
        {2, 59.90f, Fck / Factor}, {2, 60.00f, Fck}, {0, 0.005f, Fck / Factor}, {0, 1.00f, Fck}};
    for (const auto& c : cases) {
        w.BarsPerPlace1 = static_cast<decltype(w.BarsPerPlace1)>(c.layers);
        VR r;
        rt::Get(model::PanelRebarFileNo, 1, r);
        r.Set(VR::WebBarCount, std::int16_t{0});
        r.Set(VR::WebBarCode, std::int16_t{10005});
        for (int k = 1; k <= 2; ++k) {
            r.Set(VR::CaseSteelAreaX(k), 0.0f);
            r.Set(VR::CaseSteelAreaY(k), 0.0f);
            r.Set(VR::CaseConcreteValueX(k), Fck / Factor);
            r.Set(VR::CaseConcreteValueY(k), Fck / Factor);
        }
        r.Set(VR::CaseSteelAreaY(1), c.need);
        rt::Put(model::PanelRebarFileNo, 1, r);
        BeamDesign.SectionState[b] = 0;
        RecheckPanelBars();
        rt::Get(model::PanelRebarFileNo, 1, r);
        EXPECT_FLOAT_EQ(r.Get(VR::CaseConcreteValueY(1)), c.want) << c.layers << " " << c.need;
        EXPECT_EQ((BeamDesign.SectionState[b] & 8) != 0, c.want == Fck) << c.layers << " " << c.need;
    }
    model::BarLibraries = keptLibraries;
    mat = kept;
}

}  // namespace
}  // namespace virmon
