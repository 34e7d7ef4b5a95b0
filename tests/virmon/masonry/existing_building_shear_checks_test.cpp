// The masonry wall shear stress and shear capacity checks of an existing
// building: the knowledge level factor on the allowable stresses and the
// live-load share of the assessment on the axial forces, on the demo's
// masonry building read through the viewer's readers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "tools/demo/demo_masonry_walls.h"
#include "virmon/masonry/rigidity_centre_report.h"

namespace virmon {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;

// The cells of the rows of the table that follows `title`, by the row's
// member name (first cell, blanks dropped).
std::map<std::string, std::vector<std::string>> Rows(const std::vector<MasonryReportLine>& lines, const std::string& title) {
    std::map<std::string, std::vector<std::string>> rows;
    bool in = false;
    for (const MasonryReportLine& l : lines) {
        if (l.Text.find(title) != std::string::npos) in = true, rows.clear();
        else if (l.Colour == 12) in = false;
        if (!in || l.Text.size() < 2 || l.Text[0] != '\xA1') continue;
        std::vector<std::string> cells;
        std::string cell;
        for (const char ch : l.Text.substr(1)) {
            if (ch == '\xA1') cells.push_back(cell), cell.clear();
            else cell += ch;
        }
        if (cells.empty() || cells[0].find_first_of("0123456789") == std::string::npos) continue;
        std::string name;
        for (const char ch : cells[0])
            if (ch != ' ') name += ch;
        rows[name] = cells;
    }
    return rows;
}

double Number(const std::string& cell) { return std::atof(cell.c_str()); }

struct Wall {
    double ng = 0, nq = 0;  // t
};

// The dead and live axial forces of the wall numbered `number` (".SWL").
Wall WallForces(std::int32_t number) {
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
        VM w;
        rt::Get(model::PanelFileNo, r, w);
        if (Model.BeamTable[w.Get(VM::PanelLink)].Number == number) return {w.Get(VM::AxialForce, 1), w.Get(VM::AxialForce, 2)};
    }
    ADD_FAILURE() << "no wall " << number;
    return {};
}

const std::string StressTitle = "MASONRY WALL SHEAR STRESS CHECK";
const std::string CapacityTitle = "MASONRY WALLS SHEAR CAPACITY CHECK";

class ExistingMasonryChecks : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    // The two-storey brick building as an existing building (`assessment`
    // "existing" or "risky"), knowledge level factor 0.9, friction 0.1;
    // the demo packs the assessment's live-load share 0.50 (50100100).
    void Open(const std::string& assessment) {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, "masonry",
                                    {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry," + assessment,
                                     "--option", "32.1=0.1", "--header", "7.7=0.9"}));
        MasonryReport = MasonryReportState{};
        common::Language.EnglishFlag = 1;
        ASSERT_FLOAT_EQ(model::KnowledgeLevelFactor(Model), 0.9f);
        ASSERT_DOUBLE_EQ(model::AssessmentLiveLoadFactor(Model), 0.5);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
};

// Wall P101: brick (class 3, kind 6, fem 12, its cracking stress 1.2 from
// the class table), 25 cm by 470 cm, no opening, no jacket, Hw 300 cm:
//   Aw = 25·470 = 11750 cm²; H/t = 12, Ca = 1 − (12 − 6)·0.245/9 = 0.83667;
//   fm = Ca·κ'·fem = 0.83667·0.9·12 = 9.036 (10.040 in a new building);
//   σ = (Ng + 0.5·Nq)·1000 / 11750; τo = 1.2 (tabulated, no κ');
//   τem = 0.1·σ + 1.2.
// Wall P105: stone (class 4, kind 8, no tabulated stress), 19 cm by 370 cm,
// no opening: Aw = Ab = 7030 cm², τo = 0.25·0.9·fem.
// The allowable stress line carries "0.90 · " before each kind-6 value:
//   "fem=0.90 · 20.00 (E2),  fem=0.90 · 12.00 (E4)".
// The stress check takes the live-load share whenever the building is an
// existing one (risky rules or not); the capacity check only without the
// risky rules, and its knowledge factor is 1 in mode 0:
//   Vr(P105) = (0.25·κ'·fem + 0.1·σ)·Ab/1000 = 0.25·κ'·fem·7.030 + 0.1·(Ng + n·Nq).
TEST_F(ExistingMasonryChecks, TheKnowledgeFactorAndTheLiveLoadShareOfAnExistingBuilding) {
    const struct {
        const char* assessment;
        double capacityShare;  // n of the capacity check
    } cases[] = {{"existing", 0.5}, {"risky", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assessment);
        rt::Files.CloseAll();
        Open(c.assessment);
        const Wall p101 = WallForces(101), p105 = WallForces(105);
        const double stone = common::ConcreteStrength(demo::MasonryStoneClass + 5);
        for (const std::int32_t mode : {0, 2}) {
            SCOPED_TRACE(mode);
            const std::vector<MasonryReportLine> lines = MasonryRigidityCentreLines(mode);
            bool allowed = false;
            for (const MasonryReportLine& l : lines)
                if (l.Text.find("Wall allowable stress") != std::string::npos)
                    allowed = l.Text.find("fem=0.90 \xB7 20.00 (E2),  fem=0.90 \xB7 12.00 (E4)") != std::string::npos;
            EXPECT_TRUE(allowed);
            const auto stress = Rows(lines, StressTitle);
            ASSERT_EQ(stress.count("P101X"), 1u);
            ASSERT_EQ(stress.count("P105Y"), 1u);
            const std::vector<std::string>& a = stress.at("P101X");
            ASSERT_GE(a.size(), 11u);
            ASSERT_NE(a[1].find("25\xD7" "470"), std::string::npos) << a[1];
            ASSERT_EQ(Number(a[3]), 0.0);
            const double sigma = (p101.ng + 0.5 * p101.nq) * 1000 / 11750;
            EXPECT_NEAR(Number(a[7]), 0.83667 * 0.9 * 12, 0.0006);
            EXPECT_NEAR(Number(a[8]), sigma, 0.0006);
            EXPECT_NEAR(Number(a[9]), 1.2, 0.0006);
            EXPECT_NEAR(Number(a[10]), 0.1 * sigma + 1.2, 0.0006);
            const std::vector<std::string>& b = stress.at("P105Y");
            ASSERT_GE(b.size(), 11u);
            ASSERT_NE(b[1].find("19\xD7" "370"), std::string::npos) << b[1];
            ASSERT_EQ(Number(b[3]), 0.0);
            EXPECT_NEAR(Number(b[9]), 0.25 * 0.9 * stone, 0.0006);
            const auto capacity = Rows(lines, CapacityTitle);
            ASSERT_EQ(capacity.count("P105Y"), 1u);
            const std::vector<std::string>& v = capacity.at("P105Y");
            ASSERT_GE(v.size(), 6u);
            const double kappa = mode == 0 ? 1.0 : 0.9;
            const double vr = 0.25 * kappa * stone * 7.030 + 0.1 * (p105.ng + c.capacityShare * p105.nq);
            EXPECT_NEAR(Number(v[5]), vr, 0.006) << v[5];
        }
    }
}

}  // namespace
}  // namespace virmon
