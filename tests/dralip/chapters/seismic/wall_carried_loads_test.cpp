// The printed check of buildings whose seismic loads the structural walls
// carry alone: the storey shears worked by hand with the member shears of
// each storey's linked row, the stress unit of the limit line, and the
// section reached by a demo with walls on its beam lines.

#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/storey_member_shears.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/chapter_registry.h"
#include "tools/demo/demo_seismic_variants.h"

namespace dralip::test {
namespace {

class WallCarriedLoadsTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        keptMaterials = common::Materials;
    }
    void TearDown() override {
        common::Materials = keptMaterials;
        SeismicFixture::TearDown();
    }
    static bool Has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }
    common::MaterialState keptMaterials;
};

// Three storeys at 3, 6 and 9 m over a base at 0 m, one row each, each row
// linking to the row above (1 → 2, 2 → 3, the top row to none); design
// forces 10, 20, 30 t in X, half of them in Y; the members standing on the
// foundation carry 4 t (row 2) and 6 t (row 3) in X, 2 and 3 t in Y. Walls
// 2 m² in X and 1 m² in Y with 0.5 m² end zones; 100 m² of floor a row;
// C25 with γ = 1.5: fctd = 11·√250/1.5 = 115.95 t/m², 0.5·fctd = 57.98.
//
// Storey 3 (no linked row): Vtx = 30, Vty = 15, the top storey.
// Storey 2 (row 3): Vtx = 30 + 20 − 6 = 44, Vty = 15 + 10 − 3 = 22;
//   44/2.5 = 17.60, 22/1.5 = 14.67.
// Storey 1 (row 2): Vtx = 44 + 10 − 4 = 50, Vty = 22 + 5 − 2 = 25;
//   50/2.5 = 20.00, 25/1.5 = 16.67.
// ΣAp = 300, Mx = 2.5, My = 1.5 (storeys below the top): q = 1.5/300 = 0.005.
TEST_F(WallCarriedLoadsTest, StoreyShearsTakeTheLinkedRowsMemberShearsByHand) {
    seismic::ReportValues v = seismic::ReportValuesOfProject();
    v.Rows = v.StoreyCount = 3;
    v.TopStoreyForHeight = 3;
    v.BaseLevelX = v.BaseLevelY = 0;
    v.Code = 5;
    v.ForceUnit = 1;
    v.SpectrumCodeFlag = 0;
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmCount = 3;
    seismic::SystemTables = seismic::StructuralSystemTables{};
    seismic::StructuralSystemTables& t = seismic::SystemTables;
    std::string mass;
    for (int r = 1; r <= 3; ++r) {
        v.StoreyLevel[static_cast<std::size_t>(r)] = 3.0f * static_cast<float>(r);
        s.DiaphragmLevel[r] = 3.0 * r;
        s.DiaphragmStorey[r] = r;
        s.DiaphragmLinkB[r] = r < 3 ? r + 1 : 0;
        s.DesignForceX[r] = 10.0 * r;
        s.DesignForceY[r] = 5.0 * r;
        const auto i = static_cast<std::size_t>(r);
        t.WallAreaX[i] = 2, t.WallAreaY[i] = 1, t.EndZoneAreaX[i] = t.EndZoneAreaY[i] = 0.5;
        mass += "100,0,0,0,0,0\r\n";
    }
    t.MemberShearX[2] = 4, t.MemberShearX[3] = 6;
    t.MemberShearY[2] = 2, t.MemberShearY[3] = 3;
    testing_support::WriteFile(model::Paths.ProjectBasePath + ".MASS", mass);
    common::Materials = common::MaterialState{};
    common::Materials.ConcreteClassStrength[4] = 250;
    common::Materials.CurrentConcreteFactor = 1.5f;
    model::Model.BeamColumnConcreteClass = 4;
    model::Options.PressureUnitFactor = 1;
    model::Options.PressureUnitText = " (t/m²)";
    seismic::SeismicReportRun run;
    run.MdevOverMo = 0.5;
    bool printed = false;
    std::string text = PrintText([&] { printed = seismic::PrintWallCarriedLoadsCheck(v, run); });
    ASSERT_TRUE(printed);
    EXPECT_TRUE(Has(text, "    Shearwall rate control in building    Vt/Ag< 0.5·fctd=57.98 (t/m²)")) << text;
    EXPECT_TRUE(Has(text, "   ¡     3¡   100.00¡    2.00¡    0.50¡    1.00¡    0.50¡     30.00¡     15.00¡          ¡ TOP STORY¡")) << text;
    EXPECT_TRUE(Has(text, "   ¡     2¡   100.00¡    2.00¡    0.50¡    1.00¡    0.50¡     44.00¡     22.00¡   17.60 ò¡   14.67 ò¡")) << text;
    EXPECT_TRUE(Has(text, "   ¡     1¡   100.00¡    2.00¡    0.50¡    1.00¡    0.50¡     50.00¡     25.00¡   20.00 ò¡   16.67 ò¡")) << text;
    EXPECT_TRUE(Has(text, "              300.00        2.50              1.50    äAg/äAp=1.5/300.0=0.0050>0.002 ò")) << text;
    // In kN the same limit is 57.975 × 9.81 = 568.74 kN/m².
    model::Options.PressureUnitFactor = 9.81f;
    model::Options.PressureUnitText = "(kN/m²)";
    text = PrintText([&] { seismic::PrintWallCarriedLoadsCheck(v, run); });
    EXPECT_TRUE(Has(text, "    Shearwall rate control in building    Vt/Ag< 0.5·fctd=568.74(kN/m²)")) << text;
    // Below the gate nothing is printed.
    run.MdevOverMo = 0.39;
    EXPECT_FALSE(seismic::PrintWallCarriedLoadsCheck(v, run));
}

// The demo with walls on every beam line reaching the section through the
// real readers: each storey's design forces summed from the top (the demo's
// members all stand on members below, so no member shear is taken out).
class WallCarriedLoadsDemo : public WallCarriedLoadsTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.seismicCode = demo::SeismicCodeByName("TDY2007");
        s.analysisMethod = 1;
        s.shearWallsPerStorey = 8;
        return s;
    }
};

TEST_F(WallCarriedLoadsDemo, StoreyShearsOfTheDemo) {
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    seismic::SeismicReportRun run;
    bool printed = false;
    const std::string text = PrintText([&] {
        run.MdevOverMo = seismic::StructuralSystemChecks(0).MdevOverMo;
        seismic::StoreyMemberShearSums();
        printed = seismic::PrintWallCarriedLoadsCheck(v, run);
    });
    ASSERT_GE(run.MdevOverMo, 0.4);
    ASSERT_TRUE(printed) << text;
    const model::SeismicResultsState& s = model::SeismicResults;
    const double v3 = s.DesignForceX[3], v2 = s.DesignForceX[3] + s.DesignForceX[2];
    EXPECT_TRUE(Has(text, "¡" + common::FieldNum(v3, 10, 2) + "¡") && Has(text, "¡" + common::FieldNum(v2, 10, 2) + "¡")) << text;
}

// A tall building (height class 1) under TBDY2018 (code 6) follows the
// printed check with the linear performance ratio chapter, argument 1; not
// another code, not a building of another class, not when the check is not
// printed (Mdev/Mo below 0.4).
TEST_F(WallCarriedLoadsDemo, TallBuildingRatiosFollowThePrintedCheck) {
    seismic::ReportValues v = seismic::ReportValuesOfProject();
    seismic::SeismicReportRun run;
    double ratio = 0;
    PrintText([&] {
        ratio = seismic::StructuralSystemChecks(0).MdevOverMo;
        seismic::StoreyMemberShearSums();
    });
    ASSERT_GE(ratio, 0.4);
    std::vector<double> calls;
    ChapterCallObserver = [&](std::string_view name, double argument) {
        if (name == "PrintLinearPerformanceRatios") calls.push_back(argument);
    };
    const struct {
        int code, heightClass;
        double mdevOverMo;
        bool called;
    } cases[] = {{6, 1, ratio, true}, {6, 0, ratio, false}, {6, 2, ratio, false}, {5, 1, ratio, false}, {6, 1, 0.39, false}};
    for (const auto& c : cases) {
        v.Code = c.code;
        run.BuildingHeightClass = c.heightClass;
        run.MdevOverMo = c.mdevOverMo;
        calls.clear();
        bool printed = false;
        PrintText([&] { printed = seismic::PrintWallCarriedLoadsCheck(v, run); });
        EXPECT_EQ(printed, c.mdevOverMo >= 0.4) << c.code << "/" << c.heightClass << "/" << c.mdevOverMo;
        EXPECT_EQ(calls, c.called ? std::vector<double>{1} : std::vector<double>{}) << c.code << "/" << c.heightClass << "/" << c.mdevOverMo;
    }
    ChapterCallObserver = nullptr;
}

}  // namespace
}  // namespace dralip::test
