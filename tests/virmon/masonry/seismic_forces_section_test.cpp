// The seismic forces section of the masonry rigidity report of a masonry
// building under TBDY2018, in kN: the spectral parameter line and the
// table's kN unit line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/masonry/rigidity_centre_report.h"

namespace virmon {
namespace {

using model::Model;

// The demo's TBDY2018 site: Sds 1.44, Ss 1.2, S1 0.35, I = 1:
// "Sds/Sdı : 1.44/" Sd1 ",   Ss/Sı : 1.2/0.35,  I=1.0,  R=2.5,  D=1.5".
// Option 3.2 = 1 gives forces in kN: the title ends in "(kN)" and the unit
// line of the table is the kN one.
TEST(MasonrySeismicForces, TheSpectralCodesParameterLineAndTheKilonewtonUnitLine) {
    testing_support::TempFolder dir;
    model::SeismicResults = model::SeismicResultsState{};
    ASSERT_TRUE(OpenMasonryDemo(dir, "masonry",
                                {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--code", "TBDY2018", "--option", "3.2=1"}));
    MasonryReport = MasonryReportState{};
    common::Language.EnglishFlag = 1;
    ASSERT_TRUE(model::BuildingClass.MasonryClass & 2);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    ASSERT_FLOAT_EQ(Model.ImportanceFactor, 1.0f);
    ASSERT_NE(model::Options.ForceUnitFactor, 1.0);
    std::vector<std::string> t;
    for (const MasonryReportLine& l : MasonryRigidityCentreLines(0)) t.push_back(l.Text);
    std::size_t title = 0;
    while (title < t.size() && t[title] != "SEISMIC FORCES   (kN)") ++title;
    ASSERT_LT(title + 10, t.size());
    const std::string& parameters = t[title + 1];
    EXPECT_EQ(parameters.rfind("Sds/Sdı : 1.44/", 0), 0u) << parameters;
    const std::string tail = ",   Ss/Sı : 1.2/0.35,  I=1.0,  R=2.5,  D=1.5";
    ASSERT_GE(parameters.size(), tail.size());
    EXPECT_EQ(parameters.substr(parameters.size() - tail.size()), tail) << parameters;
    EXPECT_EQ(t[title + 2].rfind("Vt=W·Sa/Ra=", 0), 0u) << t[title + 2];
    int kn = 0, tonnes = 0;
    for (std::size_t k = title; k < t.size() && k < title + 14; ++k) {
        kn += t[k] == "¡   no ¡   m   ¡    kN   ¡    kN   ¡       ¡     kN   ¡      kNm   ¡   kN    ¡";
        tonnes += t[k] == "¡   no ¡   m   ¡     t   ¡     t   ¡       ¡     t    ¡       tm   ¡    t    ¡";
    }
    EXPECT_EQ(kn, 1);
    EXPECT_EQ(tonnes, 0);
    MasonryReport = MasonryReportState{};
    MasonryPiers = MasonryPierState{};
    rt::Files.CloseAll();
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon
