// The seismic report's project values after the viewer's start-up on demo
// variants: one row per loaded value, each from a project that sets it to a
// value other than its default, showing that the report or the computation
// that reads it took it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/results/fea_model_file.h"
#include "model/results/seismic_results.h"
#include "common/ui/viewer_port.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "platform/gui/dialogs.h"
#include "model/project/project_flags.h"
#include "model/results/ductility.h"
#include "model/settings/named_settings.h"
#include "startup_fixture.h"
#include "virmon/report/pushover_plot.h"
#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/infill_wall_weights.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/pushover_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/report_summary_view.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/view3d/member_list_frame.h"

namespace virmon::test {
namespace {

using namespace ::model;

struct ValueCase {
    const char* name;
    std::function<void(demo::BuildingSpec&)> spec;   // the demo variant
    std::function<void(ProjectModel&)> project;      // a further project-text value, or none
    std::function<void(const SeismicReportInputs&, const std::string& report)> check;
};

std::string Report(const SeismicReportInputs& in) {
    ReportLineList lines;
    WriteSeismicReport(lines, in, 0);
    return lines.Text();
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SeismicValuesOnDemo : public StartupFixture, public ::testing::WithParamInterface<ValueCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        if (GetParam().spec) GetParam().spec(s);
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        if (!GetParam().project) return;
        const std::string project = data + "/DEMO.ZO4";
        ResetProjectModel();
        ReadProjectTextFile(project);
        GetParam().project(Model);
        WriteProjectText(project);
        ResetProjectModel();
    }
};

TEST_P(SeismicValuesOnDemo, TheReportTakesTheProjectsValue) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    GetParam().check(in, Report(in));
}

// Every seismic storey row's shears against the sum of the design storey
// forces of the rows it carries: those at its level or above, of its group,
// of the common rows (group 0), or all of them for a common row.
void ExpectStoreyRowShears() {
    ReadSeismicResults();
    DiaphragmBlockPass();
    const SeismicResultsState& s = SeismicResults;
    const int n = common::NumberText.SeismicStoreyCount;
    ASSERT_GT(n, 1);
    for (int d = 1; d <= n; ++d) {
        double x = 0, y = 0;
        for (int k = 1; k <= n; ++k) {
            if (s.SeismicRowLevel[k] < s.SeismicRowLevel[d]) continue;
            const int g = s.SeismicRowGroup[d], h = s.SeismicRowGroup[k];
            if (g != 0 && h != 0 && g != h) continue;
            x += s.DesignForceX[k];
            y += s.DesignForceY[k];
        }
        EXPECT_NEAR(s.SeismicRowShearX[d], x, 1e-9) << d;
        EXPECT_NEAR(s.SeismicRowShearY[d], y, 1e-9) << d;
    }
}

const ValueCase Cases[] = {
    {"ExistingBuilding", [](demo::BuildingSpec& s) { s.existing = true; }, nullptr,
     [](const SeismicReportInputs& in, const std::string& report) {
         EXPECT_EQ(in.ExistingBuilding, 1);
         EXPECT_EQ(in.RiskyBuildingCheck, 0);
         // An existing building keeps the analysis' R and D on every row.
         EXPECT_TRUE(Has(report, "R=4 may be in retrofiting project for new members design.")) << report;
     }},
    {"RiskyBuildingCheck", [](demo::BuildingSpec& s) { s.existing = true; }, [](ProjectModel& m) { m.OptionBits = 3; },
     [](const SeismicReportInputs& in, const std::string&) {
         EXPECT_EQ(in.ExistingBuilding, 1);
         EXPECT_EQ(in.RiskyBuildingCheck, 1);
         EXPECT_EQ(SummaryViewInputsOfProject().RiskyBuildingCheck, 1);
     }},
    {"NewBuilding", nullptr, nullptr,
     [](const SeismicReportInputs& in, const std::string& report) {
         EXPECT_EQ(in.ExistingBuilding, 0);
         EXPECT_FALSE(Has(report, "R=4 may be in retrofiting project")) << report;
         EXPECT_EQ(in.VerticalSeismicOption, 0);
         EXPECT_FALSE(Has(report, "VERTICAL MODAL ANALYSIS PERIODS"));
         // A low building: height class 8, as its targets take it.
         EXPECT_EQ(in.HeightClass, 8);
         EXPECT_EQ(in.HeightClass, PerformanceTargets.Classes.Height);
     }},
    // A taller building takes a lower height class.
    {"HeightClass", [](demo::BuildingSpec& s) { s.storeys = 12; }, nullptr,
     [](const SeismicReportInputs& in, const std::string&) {
         EXPECT_LT(in.HeightClass, 8);
         EXPECT_EQ(in.HeightClass, PerformanceTargets.Classes.Height);
     }},
    {"IsolatorCount", [](demo::BuildingSpec& s) { s.isolatedColumns = true; }, nullptr,
     [](const SeismicReportInputs& in, const std::string& report) {
         EXPECT_EQ(in.IsolatorCount, 2);
         // The ground storey above the basement.
         EXPECT_EQ(in.IsolatorStorey, 2);
         EXPECT_TRUE(Has(report, "BUILDING SEISMIC ISOLATORS")) << report;
     }},
    // The polygon column the reader appends after the plain columns stands on
    // an isolator too: three isolated columns, the most of them still on the
    // ground storey, counted alike by the model, the report and the 3D view.
    {"IsolatorCountWithThePolygonColumn",
     [](demo::BuildingSpec& s) {
         s.isolatedColumns = true;
         s.polygonColumns = true;
     },
     nullptr,
     [](const SeismicReportInputs& in, const std::string&) {
         EXPECT_EQ(Model.ColumnTotal, Model.ColumnCount + 1);
         EXPECT_EQ(in.IsolatorCount, 3);
         EXPECT_EQ(in.IsolatorStorey, 2);
         EXPECT_EQ(Model.FlaggedColumnCount, 3);
         EXPECT_EQ(Model.FlaggedColumnStorey, 2);
         EXPECT_EQ(IsolationStorey(), 2);
     }},
    {"MasonryKind", [](demo::BuildingSpec& s) { s.masonry = true; }, nullptr,
     [](const SeismicReportInputs& in, const std::string&) {
         EXPECT_EQ(in.MasonryKind & 2, 2);
         EXPECT_EQ(in.MasonryKind, BuildingClass.MasonryClass);
     }},
    // Masonry walls beside the frame of an existing building: the report
    // gives the two shares of the shear.
    {"MasonryShareOfAnExistingBuilding", [](demo::BuildingSpec& s) {
         s.existing = true;
         s.masonry = true;
     },
     nullptr,
     [](const SeismicReportInputs& in, const std::string& report) {
         ASSERT_GT(in.MasonryShare, 0);
         ASSERT_LT(in.MasonryShare, 1);
         EXPECT_TRUE(Has(report, "In construction, Concrete and Masonry shear force distribution:")) << report;
     }},
    {"FloorSystemFlags", nullptr, nullptr,
     [](const SeismicReportInputs& in, const std::string&) {
         // The demo's shear walls stand above the basement in both directions.
         EXPECT_EQ(in.FloorSystemFlags & 3, 3);
         EXPECT_EQ(in.FloorSystemFlags, static_cast<int>(BuildingClass.SystemBits));
         EXPECT_EQ(in.SystemDirectionFlags, BuildingClass.WallDirections);
         EXPECT_NE(in.SystemDirectionFlags, 0);
     }},
    {"SystemVariantFlag", nullptr, [](ProjectModel& m) { m.Setting10_7 = 2; },
     [](const SeismicReportInputs& in, const std::string&) {
         EXPECT_EQ(in.StructuralSystem, 2);
         EXPECT_EQ(in.SystemVariantFlag, 1);
     }},
    {"SystemVariantFlagOfAnExistingBuilding", [](demo::BuildingSpec& s) { s.existing = true; },
     [](ProjectModel& m) { m.Setting10_7 = 2; },
     [](const SeismicReportInputs& in, const std::string&) { EXPECT_EQ(in.SystemVariantFlag, 0); }},
    {"VerticalSeismicOption", nullptr, [](ProjectModel& m) { m.Setting10_9 = 2; },
     [](const SeismicReportInputs& in, const std::string& report) {
         EXPECT_EQ(in.VerticalSeismicOption, 2);
         EXPECT_TRUE(Has(report, "VERTICAL MODAL ANALYSIS PERIODS")) << report;
     }},
    {"PerformanceMode", nullptr, [](ProjectModel& m) { m.AnalysisMethod = 2; },
     [](const SeismicReportInputs& in, const std::string&) {
         EXPECT_GT(in.A, 0);
         EXPECT_EQ(in.PerformanceMode, 1);
         EXPECT_EQ(SummaryViewInputsOfProject().PerformanceMode, 1);
     }},
    // The finite-element model of an analysis whose finite-element option
    // (value 1 of the analysis option word) is on; without the option the
    // same model is no workshop model.
    {"WorkshopModel", [](demo::BuildingSpec& s) { s.feaBlocks = s.feaOption = true; }, nullptr,
     [](const SeismicReportInputs& in, const std::string&) { EXPECT_EQ(BaseCheckInputsOfProject(in).WorkshopModel, 1); }},
    {"NoWorkshopModelWithoutTheOption", [](demo::BuildingSpec& s) { s.feaBlocks = true; }, nullptr,
     [](const SeismicReportInputs& in, const std::string&) { EXPECT_EQ(BaseCheckInputsOfProject(in).WorkshopModel, 0); }},
    // The finite-element block flag is the finite-element option: with it a
    // block analysis has no diaphragm lines in the header; without it the
    // same results keep them.
    {"FiniteElementBlocksFromTheOption", [](demo::BuildingSpec& s) { s.feaBlocks = s.feaOption = true; }, nullptr,
     [](const SeismicReportInputs& in, const std::string& report) {
         EXPECT_EQ(in.FiniteElementMode, 1);
         EXPECT_EQ(in.FiniteElementBlocks, 1);
         EXPECT_FALSE(Has(report, "DIAPHRAGM NUMBER")) << report;
     }},
    {"NoFiniteElementBlocksWithoutTheOption", [](demo::BuildingSpec& s) { s.feaBlocks = true; }, nullptr,
     [](const SeismicReportInputs& in, const std::string& report) {
         EXPECT_EQ(in.FiniteElementMode, 1);
         EXPECT_EQ(in.FiniteElementBlocks, 0);
         EXPECT_TRUE(Has(report, "DIAPHRAGM NUMBER")) << report;
     }},
    // The assessment method and level kept in the existing building's
    // design records reach the pushover plot.
    {"AssessmentMethod", [](demo::BuildingSpec& s) { s.existing = true; }, nullptr,
     [](const SeismicReportInputs&, const std::string&) {
         const PushoverPlotInputs p = PushoverInputsOf(1);
         EXPECT_EQ(p.EvaluationMethod, Ductility.AssessmentMethod);
         EXPECT_EQ(p.PerformanceLevel, Ductility.PerformanceLevel);
     }},
    {"StoreyRowShears", nullptr, nullptr,
     [](const SeismicReportInputs&, const std::string&) { ExpectStoreyRowShears(); }},
    // Two blocks above the common storeys: a block's row carries its own
    // block's rows above it and the common ones.
    {"StoreyRowShearsOfTwoBlocks", [](demo::BuildingSpec& s) { s.twoBlocks = true; }, nullptr,
     [](const SeismicReportInputs&, const std::string&) { ExpectStoreyRowShears(); }},
    // The block mode of the storey forces' base rows from the block
    // structure: 1 on the two-block demo, 0 on the one-block demo (the
    // same rows then give the one base row of a single block).
    {"BlockModeOfTwoBlocks", [](demo::BuildingSpec& s) { s.twoBlocks = true; }, nullptr,
     [](const SeismicReportInputs& in, const std::string&) { EXPECT_FLOAT_EQ(in.BlockMode, 1.0f); }},
    {"BlockModeOfOneBlock", nullptr, nullptr,
     [](const SeismicReportInputs& in, const std::string&) { EXPECT_FLOAT_EQ(in.BlockMode, 0.0f); }},
    {"StoreyRowShearsOfOneBlock", nullptr, nullptr,
     [](const SeismicReportInputs&, const std::string&) {
         // The storey shear of the lowest row carries every design storey
         // force above it; the top row its own. (The report read the results
         // anew after the model passes: the passes' state as they had it.)
         ReadSeismicResults();
         DiaphragmBlockPass();
         const SeismicResultsState& s = SeismicResults;
         ASSERT_GT(common::NumberText.SeismicStoreyCount, 1);
         double sumX = 0, sumY = 0;
         int top = 1;
         for (int d = 1; d <= common::NumberText.SeismicStoreyCount; ++d) {
             sumX += s.DesignForceX[d];
             sumY += s.DesignForceY[d];
             if (s.SeismicRowLevel[d] > s.SeismicRowLevel[top]) top = d;
         }
         int bottom = 1;
         for (int d = 1; d <= common::NumberText.SeismicStoreyCount; ++d)
             if (s.SeismicRowLevel[d] < s.SeismicRowLevel[bottom]) bottom = d;
         EXPECT_GT(sumX, 0);
         // The wall height limits of the passes take them per group.
         EXPECT_GE(s.DiaphragmGroupCount, 1);
         EXPECT_EQ(s.SeismicRowGroup[bottom], 1);
         EXPECT_NEAR(s.SeismicRowShearX[bottom], sumX, 1e-9);
         EXPECT_NEAR(s.SeismicRowShearY[bottom], sumY, 1e-9);
         EXPECT_NEAR(s.SeismicRowShearX[top], s.DesignForceX[top], 1e-9);
     }},
};

INSTANTIATE_TEST_SUITE_P(Values, SeismicValuesOnDemo, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ValueCase>& i) { return std::string(i.param.name); });

// The values no project file holds come from the named settings.
class NamedSeismicValuesOnDemo : public StartupFixture {};

TEST_F(NamedSeismicValuesOnDemo, TheLoaderTakesTheNamedSettings) {
    // Values left from an earlier project do not stay.
    SeismicValues.JointFactor = 7;
    SeismicValues.IsolatorCount = 9;
    RebarOptions.AssessmentPurpose = 4;
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    using model::NamedSettingValue;
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    EXPECT_EQ(in.IsolatorCount, 0);
    // The joint factor is the printing program's: one value, so screen and
    // report give the same least joint gaps.
    EXPECT_FLOAT_EQ(in.JointFactor, 0.5f);
    EXPECT_FLOAT_EQ(in.RequiredMassRatio, static_cast<float>(NamedSettingValue("RequiredModalMassRatio")));
    EXPECT_DOUBLE_EQ(in.TL, NamedSettingValue("SpectrumLongPeriodTL"));
    EXPECT_FLOAT_EQ(in.Hmax, static_cast<float>(NamedSettingValue("TopForceHeightLimit")));
    EXPECT_EQ(RebarOptions.AssessmentPurpose, static_cast<int>(NamedSettingValue("AssessmentPurpose")));
    EXPECT_DOUBLE_EQ(InfillWallInputsOfProject().LibraryUnitWeight, NamedSettingValue("LibraryUnitWeight"));
    EXPECT_EQ(PushoverReportInputsOfProject().PerformanceMethod,
              static_cast<int>(NamedSettingValue("PushoverPerformanceMethod")));
}

// Under finite-element results the spectrum picture marks the first period
// of the finite-element modal table the start-up read from ".FeaMod".
class FeaSeismicValuesOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.feaModel = true;
        return s;
    }
};

TEST_F(FeaSeismicValuesOnDemo, SpectrumPictureTakesTheFiniteElementPeriod) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(model::FeaModel.FeaModeCount, 1);
    common::SpectrumPlotInputs p;
    FundamentalPeriodInputs(p);
    EXPECT_EQ(p.FeaResultsFlag, 1.0f);
    EXPECT_EQ(p.FeaPeriodCount, model::FeaModel.FeaModeCount);
    EXPECT_GT(p.FeaFirstPeriod, 0);
    EXPECT_DOUBLE_EQ(p.FeaFirstPeriod, model::FeaModel.FeaModePeriod[1]);
}

}  // namespace
}  // namespace virmon::test
