// The panel capacity check (command 76) on the demo's panels, read through
// the viewer's start-up: the drawn lines of panels with and without end
// columns and under ACI 318 against a golden text reviewed by hand, the
// moment capacities summed from the check table, and the concrete strengths
// and shear-area flag written into ".SWX" and nothing else of the record.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/panel_run.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/wall/panel_capacity_check.h"
#include "virmon/wall/panel_reinforcement.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;
using B = model::BeamRecord;

class PanelCapacityCheckTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelChecks = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        PanelCapacitySheet = PanelCapacitySheetState{};
    }
    static std::int32_t BeamOf(std::int32_t n) {
        C r;
        rt::Get(PanelFileNo, n, r);
        return r.Get(C::PanelLink);
    }
    // The first panel of the project's own material with columns at both ends.
    static std::int32_t FramedPanel() {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            const std::int32_t b = BeamOf(n);
            if (b < 1 || Model.BeamTable[b].MaterialNumber != 0) continue;
            B beam;
            rt::Get(BeamFileNo, b, beam);
            if (beam.Get(B::StartColumn) > 0 && beam.Get(B::EndColumn) > 0) return b;
        }
        return 0;
    }
    std::vector<std::string> Run(std::int32_t b) {
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = b;
        gui::DrawRecorder rec;
        window->EKR[2].Surface().AttachRecorder(&rec);
        RunCommand(76);
        window->EKR[2].Surface().AttachRecorder(nullptr);
        if (const char* png = std::getenv("ZOV_SHEET_SNAPSHOT"))
            window->EKR[2].Surface().SavePicture(std::string(png) + "capacity" + std::to_string(b) + ".png");
        return rec.Texts();
    }
};

TEST_F(PanelCapacityCheckTest, SheetLinesCapacitiesAndWriteBack) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = FramedPanel();
    ASSERT_GT(b, 0);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    std::int32_t w = beam.Get(B::PanelRecord);
    std::string text;
    const auto record = [&](const std::string& what, std::int32_t member) {
        text += "== " + what + "\r\n";
        for (const std::string& t : Run(member)) text += t + "\r\n";
    };
    record("panel with both end columns", b);
    const PanelCapacitySheetState& s = PanelCapacitySheet;
    EXPECT_EQ(s.Writes, 1);
    EXPECT_GE(s.Case, 9);
    EXPECT_LE(s.Case, 12);
    // +Mr: the panel's own capacity, the end-I columns in tension and the
    // end-J columns in compression, from the check table.
    const auto& T = PanelCheck.Table;
    const int a = Model.BeamTable[b].LineAxis > 2000 ? 4 : 5;
    double plus = PanelCheck.MomentResult[1][1];
    plus += std::fabs(T[1][3] * T[1][1] / 1000 * T[1][a]) + std::fabs(T[3][3] * T[3][1] / 1000 * T[3][a]);
    plus += std::fabs((0.85 * T[2][6] * T[2][2] + T[2][3] * T[2][1]) / 1000 * T[2][a]) +
            std::fabs((0.85 * T[4][6] * T[4][2] + T[4][3] * T[4][1]) / 1000 * T[4][a]);
    EXPECT_NEAR(s.PlusMr, plus, 1e-3 * std::fabs(plus));
    EXPECT_GT(s.PlusMr, PanelCheck.MomentResult[1][1]);
    // -Mr: the mirror, the end-J columns in tension and the end-I columns in
    // compression.
    double minus = PanelCheck.MomentResult[1][1];
    minus += std::fabs(T[2][3] * T[2][1] / 1000 * T[2][a]) + std::fabs(T[4][3] * T[4][1] / 1000 * T[4][a]);
    minus += std::fabs((0.85 * T[1][6] * T[1][2] + T[1][3] * T[1][1]) / 1000 * T[1][a]) +
             std::fabs((0.85 * T[3][6] * T[3][2] + T[3][3] * T[3][1]) / 1000 * T[3][a]);
    EXPECT_NEAR(s.MinusMr, minus, 1e-3 * std::fabs(minus));
    // The strengths the checks used and the shear-area flag, by the flags.
    R r;
    rt::Get(PanelRebarFileNo, w, r);
    common::SetElementMaterial(Model.BeamTable[b].MaterialNumber);
    const double fck = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    if (s.Flags <= 0) {
        EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(2)), static_cast<float>(fck / common::Materials.CurrentConcreteFactor));
        EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueY(2)), static_cast<float>(fck / common::Materials.CurrentConcreteFactor));
    }
    EXPECT_EQ((r.Get(R::CheckFlags) & 8) != 0, s.Flags > 0 && (s.Flags & 4) != 0);

    // Without a column at end I: only the end-J arrows, and neither the
    // tension nor the compression terms of end I in the capacities.
    B free = beam;
    free.Set(B::StartColumn, std::int16_t{0});
    rt::Put(BeamFileNo, b, free);
    record("panel without a column at end I", b);
    EXPECT_LT(PanelCapacitySheet.PlusMr, plus);
    rt::Put(BeamFileNo, b, beam);

    // ACI 318: the reduction factors and the formula texts of that code.
    auto& mat = common::Materials;
    const std::int32_t code = mat.DesignCodeIndex;
    mat.DesignCodeIndex = 3;
    record("panel under ACI 318", b);
    mat.DesignCodeIndex = code;
    // A panel of its own material is checked, not redesigned: under seismic
    // forces far above what its bars carry both moment verdicts and the
    // shear verdict say so.
    std::int32_t own = 0;
    for (std::int32_t n = 1; n <= PanelRecords() && own == 0; ++n)
        if (BeamOf(n) >= 1 && Model.BeamTable[BeamOf(n)].MaterialNumber != 0) own = n;
    ASSERT_GT(own, 0);
    const std::int32_t ownBeam = BeamOf(own);
    rt::Get(PanelRebarFileNo, own, r);
    const R ownBefore = r;
    w = own;
    C wall;
    rt::Get(PanelFileNo, w, wall);
    C strong = wall;
    for (const rt::LoadCaseField f : {C::BottomMomentX, C::BottomMomentY, C::TopMomentX, C::TopMomentY, C::ShearX, C::ShearY})
        for (int k = 9; k <= 12; ++k) strong.Set(f, k, strong.Get(f, k) * 2000);
    rt::Put(PanelFileNo, w, strong);
    record("panel of its own material under forces it cannot carry", ownBeam);
    EXPECT_GT(std::fabs(PanelCapacitySheet.Md), PanelCapacitySheet.PlusMr);
    EXPECT_GE(PanelCapacitySheet.Vd, PanelCapacitySheet.Vr);
    EXPECT_NE(PanelCapacitySheet.Flags & 4, 0);
    rt::Get(PanelRebarFileNo, w, r);
    common::SetElementMaterial(Model.BeamTable[ownBeam].MaterialNumber);
    const float ownFck = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    EXPECT_NE(r.Get(R::CheckFlags) & 8, 0) << "the shear-area flag";
    EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(2)), ownFck);
    EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueY(2)), ownFck);
    // Only the two strengths and the flags field changed.
    for (std::size_t i = 0; i < R::Size; ++i) {
        if (r.data()[i] == ownBefore.data()[i]) continue;
        const bool strength = (i >= R::CaseConcreteValueX(2).offset && i < R::CaseConcreteValueX(2).offset + 4) ||
                              (i >= R::CaseConcreteValueY(2).offset && i < R::CaseConcreteValueY(2).offset + 4);
        const bool flag = i >= R::CheckFlags.offset && i < R::CheckFlags.offset + 2;
        EXPECT_TRUE(strength || flag) << "byte " << i;
    }
    // Under working-stress design the stored strength is still the class's
    // fck, not the allowable stress the design routines work with.
    const std::int16_t method = mat.DesignMethod;
    mat.DesignMethod = 2;
    rt::Put(PanelRebarFileNo, w, ownBefore);
    Run(ownBeam);
    const float allowable = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    mat.DesignMethod = method;
    rt::Get(PanelRebarFileNo, w, r);
    ASSERT_NE(allowable, ownFck);
    EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(2)), ownFck);
    EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueY(2)), ownFck);
    rt::Put(PanelFileNo, w, wall);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/tools/panel_capacity_check.txt", text);
}

// A panel that passes writes fck over the concrete material factor in
// force into both used strengths, whatever the code's design divisor: under
// working-stress design (divisor 1) with fck = 300 and factor 1.5 both
// become 300 / 1.5 = 200, not 300.
TEST_F(PanelCapacityCheckTest, APassingPanelWritesFckOverTheConcreteFactor) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = FramedPanel();
    ASSERT_GT(b, 0);
    auto& mat = common::Materials;
    mat.ConcreteClassStrength[mat.BeamColumnConcreteClass] = 300;
    mat.ConcreteMaterialFactor = 1.5f;
    mat.DesignMethod = 0;
    mat.DesignCodeIndex = 0;
    Run(b);
    ASSERT_LE(PanelCapacitySheet.Flags, 0);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    R r;
    rt::Get(PanelRebarFileNo, beam.Get(B::PanelRecord), r);
    EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(2)), 200.0f);
    EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueY(2)), 200.0f);
}

// The "Vd=" line shows the design shear with its sign; the verdict compares
// its magnitude. With every shear 0 but a dead-load shear of -10 t in both
// directions, Vd is the combination with the largest dead-load factor k:
// Vd = k x (-10), shown negative.
TEST_F(PanelCapacityCheckTest, TheDesignShearLineKeepsItsSign) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = FramedPanel();
    ASSERT_GT(b, 0);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    const std::int32_t w = beam.Get(B::PanelRecord);
    C wall;
    rt::Get(PanelFileNo, w, wall);
    C dead = wall;
    for (const rt::LoadCaseField f : {C::ShearX, C::ShearY})
        for (int k = 1; k <= 22; ++k) dead.Set(f, k, k == 1 ? -10.0f : 0.0f);
    rt::Put(PanelFileNo, w, dead);
    const auto& c = model::CodeTables;
    double k = 0;
    for (int i = 1; i <= std::min(c.CodeRowCount, 30); ++i)
        if (std::fabs(c.LoadFactorTable[i][1]) > std::fabs(k)) k = c.LoadFactorTable[i][1];
    ASSERT_GT(k, 0);
    const double uF = model::Options.ForceUnitFactor;
    const std::vector<std::string> texts = Run(b);
    rt::Put(PanelFileNo, w, wall);
    const std::string line = "Vd=" + common::FieldNum(uF * k * -10, 10, 3) + model::Options.ForceUnitText;
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    EXPECT_DOUBLE_EQ(PanelCapacitySheet.Vd, k * 10);
}

// Under nonlinear results the seismic cases 9 and 11 turn the axial-force
// arrows round: the green (up) arrow of end I shows Nz = -(NI + NIl) and the
// yellow one +(NI + NIl), the end-J pair likewise, so each arrow's text is
// the other's of the linear sheet. The case is made 9 by loading its slot
// far above the others.
TEST_F(PanelCapacityCheckTest, NonlinearResultsTurnTheArrowsOfCasesNineAndEleven) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = FramedPanel();
    ASSERT_GT(b, 0);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    const std::int32_t w = beam.Get(B::PanelRecord);
    C wall;
    rt::Get(PanelFileNo, w, wall);
    C strong = wall;
    for (const rt::LoadCaseField f : {C::BottomMomentX, C::BottomMomentY, C::TopMomentX, C::TopMomentY})
        for (int k = 9; k <= 12; ++k) strong.Set(f, k, k == 9 ? 500.0f : 0.0f);
    rt::Put(PanelFileNo, w, strong);
    const auto arrows = [&]() {
        std::vector<std::string> out;
        for (const std::string& t : Run(b))
            if (t.rfind("Nz=", 0) == 0) out.push_back(t);
        return out;
    };
    const std::int32_t kept = Model.Nonlinear;
    Model.Nonlinear = 0;
    const std::vector<std::string> linear = arrows();
    ASSERT_EQ(PanelCapacitySheet.Case, 9);
    Model.Nonlinear = 1;
    const std::vector<std::string> turned = arrows();
    Model.Nonlinear = kept;
    rt::Put(PanelFileNo, w, wall);
    ASSERT_EQ(linear.size(), 4u);
    ASSERT_EQ(turned.size(), 4u);
    EXPECT_NE(linear[0], linear[1]);
    EXPECT_EQ(turned[0], linear[1]);
    EXPECT_EQ(turned[1], linear[0]);
    EXPECT_EQ(turned[2], linear[3]);
    EXPECT_EQ(turned[3], linear[2]);
}

// A masonry panel (its material's steel class 6) is not written by the
// sheet: its ".SWX" record is what the panel computation alone leaves, and
// the sheet counts no write. A concrete panel's record takes the strengths
// the sheet writes over what the computation left.
TEST_F(PanelCapacityCheckTest, AMasonryPanelKeepsWhatTheComputationLeft) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t own = 0;
    for (std::int32_t n = 1; n <= PanelRecords() && own == 0; ++n)
        if (BeamOf(n) >= 1 && Model.BeamTable[BeamOf(n)].MaterialNumber != 0) own = n;
    ASSERT_GT(own, 0);
    const std::int32_t b = BeamOf(own);
    const std::int32_t mi = Model.BeamTable[b].MaterialNumber;
    auto& mat = common::Materials;
    const auto keptSteel = mat.MaterialTable[mi].SteelClass;
    mat.MaterialTable[mi].SteelClass = 6;
    const auto bytes = [&]() {
        R r;
        rt::Get(PanelRebarFileNo, own, r);
        return std::vector<std::uint8_t>(r.data(), r.data() + R::Size);
    };
    R before;
    rt::Get(PanelRebarFileNo, own, before);
    ComputePanelReinforcement(own, model::RetrofitProject(Model) == 1 ? 2 : 1);
    const std::vector<std::uint8_t> computed = bytes();
    rt::Put(PanelRebarFileNo, own, before);
    Run(b);
    mat.MaterialTable[mi].SteelClass = keptSteel;
    EXPECT_EQ(PanelCapacitySheet.Writes, 0);
    EXPECT_EQ(bytes(), computed);
}

// A web entry of 10012 is welded mesh 12: the detail gets its wire diameter
// (5.5 mm, rounded half to even to 6) and its wires over the clear length
// between the end columns' faces, Int(clear / 15) a layer for 150 mm
// spacing, times the two layers. On the demo's 5 m bay between 30 x 30
// columns the clear length is 500 - 15 - 15 = 470 cm: Int(31.33) x 2 = 62.
TEST_F(PanelCapacityCheckTest, AMeshWebGivesTheDetailItsWires) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t b = FramedPanel();
    ASSERT_GT(b, 0);
    B beam;
    rt::Get(BeamFileNo, b, beam);
    ASSERT_FLOAT_EQ(beam.Get(B::StartSupportInner), 0.15f);
    ASSERT_FLOAT_EQ(beam.Get(B::EndSupportInner), 0.15f);
    const std::int32_t w = beam.Get(B::PanelRecord);
    auto& mesh = model::BarLibraries.MeshLibrary[12];
    mesh.MeshSpacing1 = 150, mesh.MeshDiameter1 = 5.5f, mesh.BarsPerPlace1 = 2;
    R r;
    rt::Get(PanelRebarFileNo, w, r);
    r.Set(R::WebBarCode, std::int16_t{10012});
    rt::Put(PanelRebarFileNo, w, r);
    Run(b);
    EXPECT_EQ(PanelCapacitySheet.DetailWebDiameter, 6);
    EXPECT_EQ(PanelCapacitySheet.DetailWebCount, 62);
}

// The verdicts at and about equality, and the shear limit's formula texts.
// A moment demand equal to the capacity passes ("  > Md   "); a shear demand
// equal to the capacity or to the limit counts as reaching it ("Vd > Vr",
// "Vd > Vrh") and fails in colour 12; only a demand below both passes in
// colour 10.
TEST(PanelCapacityVerdicts, EqualValuesAndTheShearLimitTexts) {
    const std::string ok = common::LangText("kesit yeterli", "size Ok.     ");
    const std::string short_ = common::LangText("kesit yetersiz", "INCREASE SIZE ");
    EXPECT_EQ(PanelMomentVerdict(120, 120), "  > Md   " + ok);
    EXPECT_EQ(PanelMomentVerdict(120.5f, 120), "  < Md   " + short_);
    EXPECT_EQ(PanelMomentVerdict(100, 120), "  > Md   " + ok);
    const struct {
        double Vd, Vr, Vrh;
        const char* compared;
        bool passes;
    } shears[] = {
        {50, 50, 80, "Vd > Vr ,  Vd < Vrh    ", false},
        {80, 90, 80, "Vd < Vr ,  Vd > Vrh    ", false},
        {40, 50, 80, "Vd < Vr ,  Vd < Vrh    ", true},
        {95, 90, 80, "Vd > Vr ,  Vd > Vrh    ", false},
    };
    for (const auto& c : shears) {
        const PanelShearVerdict v = PanelShearVerdictLine(c.Vd, c.Vr, c.Vrh);
        EXPECT_EQ(v.Text, std::string(c.compared) + (c.passes ? ok : short_)) << c.Vd;
        EXPECT_EQ(v.Colour, c.passes ? 10 : 12) << c.Vd;
    }
    EXPECT_EQ(PanelShearLimitText(true, 1, 0), "Vrh=2.2×ûfc×Ac = ");
    EXPECT_EQ(PanelShearLimitText(true, 9.81, 0), "Vrh=0.66×ûfc×Ac = ");
    EXPECT_EQ(PanelShearLimitText(false, 1, 6), "Vrh = 0.85×Ac×(fck)½ = ");
    EXPECT_EQ(PanelShearLimitText(false, 9.81, 5), "Vrh = 0.22 fcd Ach = ");
}

}  // namespace
}  // namespace virmon::test
