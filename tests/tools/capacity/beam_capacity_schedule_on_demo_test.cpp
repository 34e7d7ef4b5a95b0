// The viewer's beam capacity schedule on the demo's existing building, read
// by the viewer's own start-up: one chain's two rows against values worked
// by hand from the chain's capacity terms, forces and stirrups, which are
// those of the printed schedule's worked rows, so that both programs show
// the same shear capacity for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_report_heading.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"

namespace virmon::test {
namespace {

using model::CapacityValue;
using B = model::BeamRecord;
using BR = model::BeamEndCapacityRecord;
using K = model::BeamRebarRecord;

class BeamCapacityScheduleOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.seismicCode = 5;  // TDY2007: Vlim = 0.22 Aw fcd
        return spec;
    }
};

// A single-beam chain between two columns, 30 x 60 cm, on the project's own
// materials (fc 250, fy 4200 kgf/cm²), schedule of the designed bars (mode
// 0: knowledge factor 1, gravity loads without their factors), cover 3 cm,
// concrete factor 0.8 (the table's default), capacity load factors 1:
//   Ln = 4.6, a = b = 0.2: L' = 4.2; face capacities T1 = 10, T2 = 6,
//   T3 = 14, T4 = 8 t·m: V1 = (8 + 10) / 4.2 = 4.286, V2 = (14 + 6) / 4.2
//   = 4.762; Mru1 = 10 + 0.2 · 4.286 = 10.86, Mra1 = 6 + 0.2 · 4.762 =
//   6.95, Mru2 = 14 + 0.952 = 14.95, Mra2 = 8 + 0.857 = 8.86.
//   Mg+Mq = -8 - 2 = -10 at the first end: |-10| >= T1 = 10 gives "ñ" (the
//   test is greater or equal); -16 - 4 = -20 against T3 = 14: "ñ".
//   Vd: gravity shears 5 + 2 = 7 and -5 - 2 = -7; Ve = |12 + 8| / 4.6 =
//   4.348 in X, 0 in Y; seismic shears 3, -4 (X: |E| = 4) and 1, 1 (Y);
//   first end: case 1 min(11.35, |7 + 4|) = 11, case 2 min(11.35, |7 - 4|)
//   = 3, case 3 min(7, 8) = 7, case 4 min(7, 6) = 6: Vd1 = 11; second end:
//   3, min(11.35, |-7 - 4|) = 11, 6, 7: Vd2 = 11.
//   Vr: ø8 at 20 cm with 10 cm in the end zones, s = 10: Vc = 0.8 · 0.65 ·
//   1.106 √250 · 30 · 57 / 1000 = 15.55, Vw = 57 · 0.0157 · 64 · 4200 / 10
//   / 1000 = 24.05, Vr = 39.60 at both ends (the printed schedule's worked
//   rows give 39.60 for the same beam); Vd 11 < 39.60: "ò".
//   A ø10 whose spacing is missing is taken as ø8 at 25 cm, both values:
//   Vw = 57 · 1.0048 · 4200 / 25 / 1000 = 9.62, Vr = 25.17 (not ø10 at
//   25 cm: 15.55 + 15.03 = 30.58).
//   Vlim = 0.22 · 250 · 30 · 57 / 1000 = 94.05.
TEST_F(BeamCapacityScheduleOnDemo, AChainsRowsWorkedByHand) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ShowCapacityReport(1);
    model::ProjectModel& m = model::Model;
    CapacityInputs& in = CapacityRun.In;
    ASSERT_NE(JointReport.FramedBeamCount, 0);
    std::int32_t beam = 0, reach = 0;
    for (std::int32_t b = 1; b <= in.BeamCount && beam == 0; ++b) {
        const B& r = CapacityRun.Beams[static_cast<std::size_t>(b)];
        const std::int32_t last = Capacity.BeamEndCapacities[static_cast<std::size_t>(b)].Get(BR::ChainLastBeam);
        if (r.Get(B::PanelRecord) == 0 && r.Get(B::StartColumn) > 0 && r.Get(B::EndColumn) > 0 && last == b && reach < b) beam = b;
        if (r.Get(B::PanelRecord) == 0) reach = std::max(reach, last);
    }
    ASSERT_GT(beam, 0);
    model::BeamEntry& e = m.BeamTable[beam];
    e.MaterialNumber = 0;
    e.Width = 30;
    e.Depth = 60;
    in.ExistingBuildingOption = 0;
    in.NewSeismicCode = 0;
    in.ConcreteCover = 3;
    Capacity.CapacityLoadFactorX = Capacity.CapacityLoadFactorY = 1;
    common::NumberText.MomentUnitFactor = 1;
    model::Options.ForceUnitFactor = 1;
    common::SetElementMaterial(0);
    common::MaterialState& mat = common::Materials;
    mat.DesignMethod = 1;
    mat.ConcreteClassStrength[mat.CurrentConcreteClass] = 250;
    mat.SteelClassStrength[mat.CurrentSteelClass] = 4200;
    BR& t = Capacity.BeamEndCapacities[static_cast<std::size_t>(beam)];
    t.Set(BR::SpanLength, 4.6f);
    t.Set(BR::EndLength1, 0.2f);
    t.Set(BR::EndLength2, 0.2f);
    t.Set(BR::MomentTerm1, 10.0f);
    t.Set(BR::MomentTerm2, 6.0f);
    t.Set(BR::MomentTerm3, 14.0f);
    t.Set(BR::MomentTerm4, 8.0f);
    const float left[5] = {0, 12, -12, 0, 0}, right[5] = {0, 8, -8, 0, 0};
    for (int c = 1; c <= 4; ++c) {
        t.Set(CapacityValue(BR::CapacityMomentLeft, c), left[c]);
        t.Set(CapacityValue(BR::CapacityMomentRight, c), right[c]);
    }
    B& r = CapacityRun.Beams[static_cast<std::size_t>(beam)];
    const float shear1[13] = {0, 5, 2, 0, 0, 0, 0, 0, 0, 3, -4, 1, 1}, shear2[13] = {0, -5, -2, 0, 0, 0, 0, 0, 0, 3, -4, 1, 1};
    for (int c = 1; c <= 12; ++c) {
        r.Set(B::LeftShear, c, shear1[c]);
        r.Set(B::RightShear, c, shear2[c]);
        r.Set(B::LeftMoment, c, c == 1 ? -8.0f : c == 2 ? -2.0f : 0.0f);
        r.Set(B::RightMoment, c, c == 1 ? -16.0f : c == 2 ? -4.0f : 0.0f);
    }
    const std::string label = (common::ElementLetter("K") + common::ElementName(e.Number, in.BeamDivisor) + "      ").substr(0, 6);
    const struct {
        std::int16_t diameter, spacing, spacing2;
        const char* Vr;
    } cases[] = {{8, 20, 10, "39.60"}, {10, 0, 0, "25.17"}};
    for (const auto& c : cases) {
        K bars;
        rt::Get(model::BeamRebarFileNo, beam, bars);
        bars.Set(K::StirrupDiameter, c.diameter);
        bars.Set(K::StirrupSpacing, c.spacing);
        bars.Set(K::StirrupSpacing2, c.spacing2);
        rt::Put(model::BeamRebarFileNo, beam, bars);
        window->ZovList1.Clear();
        ReportBeamCapacitySchedule(0);
        std::int32_t at = -1;
        for (std::int32_t i = 0; i < window->ZovList1.ListCount(); ++i)
            if (window->ZovList1.LineAt(i).Text.rfind("\xA1" + label + " \xA1", 0) == 0) at = i;
        ASSERT_GE(at, 0) << label;
        const std::string row1 = window->ZovList1.LineAt(at).Text, row2 = window->ZovList1.LineAt(at + 1).Text;
        const std::string shear = std::string("   11.00 <   ") + c.Vr + " \xF2\xA1   94.05\xA1";
        EXPECT_EQ(row1.rfind("\xA1" + label + " \xA1  30\xA1 4.600\xA1" "0.200\xA1Lft\xA1", 0), 0u) << row1;
        EXPECT_NE(row1.find("\xA1    6.00\xA1   10.00 <  -10.00 \xF1\xA1    6.95\xA1   10.86\xA1" + shear), std::string::npos) << row1;
        EXPECT_EQ(row2.rfind("\xA1       \xA1  60\xA1      \xA1" "0.200\xA1Rgt\xA1", 0), 0u) << row2;
        EXPECT_NE(row2.find("\xA1    8.00\xA1   14.00 <  -20.00 \xF1\xA1    8.86\xA1   14.95\xA1" + shear), std::string::npos) << row2;
    }
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon::test
