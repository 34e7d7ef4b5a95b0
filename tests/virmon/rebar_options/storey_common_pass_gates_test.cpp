// The frame of the storey common pass on the demo (four storeys): the
// backup's kinds, the ductility checks after it, and the slabs that never
// match (another thickness or slab type).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/materials_state.h"
#include "common/ui/ductility_run.h"
#include "demo_results.h"
#include "model/project/project_model.h"
#include "model/results/rebar_backup_file.h"
#include "model/results/records.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/rebar_options/storey_common_pass.h"
#include "virmon/rebar_options/storey_common_work.h"

namespace virmon {
namespace {

using model::Model;
using D = model::SlabDesignRecord;

// Counts the runs of the ductility checks (each run clears the recheck flag).
class CountingPort : public common::DuctilityPort {
public:
    int runs = 0;
    float HighDuctility() const override { return 0; }
    float ZoneCoefficient() const override { return 0; }
    double Option8_8() const override { return 0; }
    std::int32_t SeismicCodeFactor() const override { return 0; }
    std::uint8_t DuctilityRecheckFlag() const override { return 1; }
    void SetDuctilityRecheckFlag(std::uint8_t) override { ++runs; }
    std::int32_t CurrentStorey() const override { return 1; }
    bool Redraw3DWanted() const override { return false; }
    std::int32_t FloorCount() const override { return 0; }
    std::int32_t BeamTotal() const override { return 0; }
    std::int32_t ColumnTotal() const override { return 0; }
    std::int32_t PanelRecordCount() const override { return 0; }
    std::int32_t BeamNumber(std::int32_t) const override { return 0; }
    std::int32_t ColumnNumber(std::int32_t) const override { return 0; }
    std::int32_t PanelBeam(std::int32_t) override { return 0; }
    void ShowCheckProgress(bool, const std::string&) override {}
    void CheckBeamShear(std::int16_t) override {}
    void CheckJointShear() override {}
    void CheckColumnShear(std::int16_t) override {}
    void CheckPanelShear(std::int16_t) override {}
    void CheckAllMemberSections(std::int16_t) override {}
    void DrawStoreyPlan(std::int32_t) override {}
    void Redraw3DView() override {}
};

class StoreyCommonPassGates : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir, {"--storeys", "4"});
        if (HasFatalFailure()) return;
        RebarBackups = RebarBackupState{};
        RebarOptions.BackupKindMask = 0;
        saved_ = common::CurrentDuctilityPort();
        common::SetDuctilityPort(&port);
    }
    void TearDown() override {
        common::SetDuctilityPort(saved_);
        common::Materials = common::MaterialState{};
        rt::Files.CloseAll();
    }
    static StoreyCommonInputs Inputs(bool slabs, bool beams, bool columns, bool backup) {
        StoreyCommonInputs in;
        in.Groups = {0, 1, 1, 1, 1};
        in.CopyRule = 1;
        in.Slabs = slabs, in.Beams = beams, in.ColumnsAndPanels = columns, in.Backup = backup;
        return in;
    }
    std::int32_t SlabAbove(std::int32_t first, int s) {
        const std::int32_t local = model::MemberInStorey(Model.FloorTable[first].Number, Model.SlabDivisor);
        for (std::int32_t i = 1; Model.FloorTable[i].Number != 0; ++i)
            if (Model.FloorTable[i].Number == s * Model.SlabDivisor + local) return i;
        return 0;
    }
    D Slab(std::int32_t i) {
        D r;
        rt::Get(model::SlabDesignFileNo, i, r);
        return r;
    }
    testing_support::TempFolder dir;
    CountingPort port;
    common::DuctilityPort* saved_ = nullptr;
};

// Backup box ticked with only the beam box: kind mask 2 (slab 1, beam 2,
// column and panel 4), in memory and on line 1 of the backup. Backup box
// clear with the slab box: no backup file.
TEST_F(StoreyCommonPassGates, TheBackupTakesTheTickedKindsOnly) {
    const std::string old = model::Paths.ProjectBasePath + ".OLD";
    ArrangeStoreyCommonRebar(Inputs(true, false, false, false));
    EXPECT_FALSE(rt::FileExists(old));
    ArrangeStoreyCommonRebar(Inputs(false, true, false, true));
    ASSERT_TRUE(rt::FileExists(old));
    EXPECT_EQ(model::ReadBackupKindMask(old), 2);
    EXPECT_EQ(RebarOptions.BackupKindMask, 2);
}

// The ductility checks run again after the pass, except under seismic code
// index 0 (TDY75) and 4 (SNIP).
TEST_F(StoreyCommonPassGates, TheDuctilityChecksRunAgainButForCodes0And4) {
    for (const auto& [code, runs] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{1, 1}, std::pair{6, 1}}) {
        SCOPED_TRACE(code);
        port.runs = 0;
        common::Materials.SeismicCodeIndex = code;
        ArrangeStoreyCommonRebar(Inputs(false, false, false, false));
        EXPECT_EQ(port.runs, runs);
    }
}

// Storey 2's slab over the first with another thickness (1 cm more) or
// another slab type: no match, so its bars stay and it gets no source.
TEST_F(StoreyCommonPassGates, ASlabOfAnotherThicknessOrTypeNeverMatches) {
    const std::int32_t ref = 1, a = SlabAbove(1, 2);
    ASSERT_GT(a, 0);
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change);
        model::FloorEntry& f = Model.FloorTable[a];
        const model::FloorEntry kept = f;
        if (change == 0) f.V2 += 1;
        else f.V5 = static_cast<decltype(f.V5)>(f.V5 == 1 ? 2 : 1);
        D r = Slab(a);
        r.Set(D::CommonSourceMember, std::int16_t{0});
        rt::Put(model::SlabDesignFileNo, a, r);
        StoreyCommonInputs in = Inputs(true, false, false, false);
        in.Groups = {0, 1, 1, 3, 4};  // storey 2 alone in the group of 1
        ArrangeStoreyCommonRebar(in);
        EXPECT_EQ(Slab(a).Get(D::CommonSourceMember), 0);
        f = kept;
        // The same slab as it stands matches and takes the reference as its source.
        ArrangeStoreyCommonRebar(in);
        EXPECT_EQ(Slab(a).Get(D::CommonSourceMember), ref);
    }
}

// The reference slab between axes at 3.0 and 5.0 of its first family; the
// slab of storey 2 between axes 3.1 and 5.1 (every corner 0.1 m off; in
// single precision 3.1f - 3.0f and 5.1f - 5.0f are 0.0999999) matches,
// between 3.11 and 5.11 (0.11 m off) it does not.
TEST_F(StoreyCommonPassGates, CornersWithinATenthOfAMetreMatch) {
    const std::int32_t ref = 1, a = SlabAbove(1, 2);
    ASSERT_GT(a, 0);
    model::FloorEntry& fr = Model.FloorTable[ref];
    model::FloorEntry& fa = Model.FloorTable[a];
    ASSERT_EQ(fr.V9, fa.V9);
    const bool second = fr.V9 > 2000;
    const int base = second ? 2000 : 1000;
    auto& table = second ? common::Axes.YAxisTable : common::Axes.XAxisTable;
    const float at[] = {3.0f, 5.0f, 3.1f, 5.1f, 3.11f, 5.11f};
    for (int k = 0; k < 6; ++k) table[990 + k] = {0.0f, at[k], ""};
    fr.V9 = base + 990, fr.V10 = base + 991;
    for (const auto& [first, matches] : {std::pair{992, true}, std::pair{994, false}}) {
        SCOPED_TRACE(first);
        fa.V9 = base + first, fa.V10 = base + first + 1;
        D r = Slab(a);
        r.Set(D::CommonSourceMember, std::int16_t{0});
        rt::Put(model::SlabDesignFileNo, a, r);
        StoreyCommonInputs in = Inputs(true, false, false, false);
        in.Groups = {0, 1, 1, 3, 4};
        ArrangeStoreyCommonRebar(in);
        EXPECT_EQ(Slab(a).Get(D::CommonSourceMember), matches ? ref : 0);
    }
}

}  // namespace
}  // namespace virmon
