// The printed masonry report and the viewer's masonry wall assessment work
// out the same piers, stiffnesses, rigidity centres, storey forces, pier
// shears and storey shear sums: both are run here on the demo's masonry
// variants through the printing program's start-up, and their tables are
// compared pier by pier (a pier is named by its wall line and its place in
// the wall, as the two tables may list the walls in another order).
//
// Where their rules differ the comparison says so: in a masonry building
// the printed chapter shares the whole base shear Vt by Wi Hi (Ft printed
// only) where the viewer takes Ft off and puts it on the top row, so the
// storey forces are compared through that rule, and the shears that follow
// from them (the piers' shares, the storey sums of the seismic shears) only
// in a mixed building, whose shears come from the analysis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/storey_shear_capacity.h"
#include "dralip/chapters/masonry/wall_based_analysis.h"
#include "dralip/engine/page_header.h"
#include "dralip/office_export/risk_form_state.h"
#include "masonry_fixture.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "platform/rt/filetable.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/rigidity_centre_report.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/risk/risky_building_report.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;

struct AgreementCase {
    const char* kind;
    int code;
};

std::string Name(const ::testing::TestParamInfo<AgreementCase>& info) {
    std::string n = std::string(info.param.kind) + "_" + std::to_string(info.param.code);
    for (char& c : n)
        if (c == ',') c = '_';
    return n;
}

class ViewerAgreementTest : public MasonryFixture, public ::testing::WithParamInterface<AgreementCase> {
protected:
    std::string Kind() const override { return GetParam().kind; }
    void SetUp() override {
        MasonryFixture::SetUp();
        if (HasFatalFailure()) return;
        ResetViewer();
        common::Materials.SeismicCodeIndex = GetParam().code;
        common::Language.EnglishFlag = 1;
        // The two programs take the live-load factor n of the existing
        // building's walls from two places of the project (the printer the
        // header's participation factor, the viewer the first of the packed
        // assessment factors): the same n in both here.
        Model.LiveLoadFactor = Model.PackedFactor1;
    }
    void TearDown() override {
        ResetViewer();
        MasonryFixture::TearDown();
    }
    static void ResetViewer() {
        virmon::MasonryPiers = virmon::MasonryPierState{};
        virmon::MasonryAssessment = virmon::MasonryAssessmentState{};
        virmon::MasonryReport = virmon::MasonryReportState{};
    }
    // Pier entry of each table by (wall line, place in the wall).
    static std::map<std::pair<int, int>, int> PrinterPiers() {
        std::map<std::pair<int, int>, int> m;
        for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j)
            m[{mr::Masonry.MasonryPiers[j].BeamNo, mr::Masonry.MasonryPiers[j].PierOfWall}] = j;
        return m;
    }
    static std::map<std::pair<int, int>, int> ViewerPiers() {
        std::map<std::pair<int, int>, int> m;
        const auto& t = virmon::MasonryPiers.MasonryWallTable;
        for (std::int32_t w = 1; w <= virmon::MasonryPiers.MasonryWallCount; ++w)
            m[{t[static_cast<std::size_t>(w)].BeamNo, t[static_cast<std::size_t>(w)].SegNoCopy}] = w;
        return m;
    }
};

double Near(double a) { return 1e-4 * std::max(1.0, std::fabs(a)); }

bool MasonryBuilding() { return (mr::BuildingKindFlags() & 2) != 0; }

// The printed storey forces of a masonry building from the viewer's, by the
// rules of the two: the viewer's row r takes (Vt - Ft) Wi Hi / sum Wi Hi and
// the top row Ft besides (Vt the sum of its forces, Ft = 0.0075 N Vt), the
// printed row Vt Wi Hi / sum Wi Hi.
std::vector<double> PrintedFromViewerForces(const std::vector<double>& viewer, std::int32_t rows) {
    double vt = 0;
    for (std::int32_t r = 1; r <= rows; ++r) vt += viewer[static_cast<std::size_t>(r)];
    const double ft = 0.0075 * Model.StoreyCount * vt;
    std::vector<double> printed(viewer.size(), 0.0);
    if (vt - ft == 0) return printed;
    for (std::int32_t r = 1; r <= rows; ++r)
        printed[static_cast<std::size_t>(r)] = vt * (viewer[static_cast<std::size_t>(r)] - (r == rows ? ft : 0)) / (vt - ft);
    return printed;
}

// The storey shear sums: the capacities (components 1 and 2) always, the
// seismic shears (3 to 6) where both programs take the same storey forces.
void ExpectSameStoreyShearSums() {
    const int last = MasonryBuilding() ? 2 : 6;
    for (int s = 1; s <= std::min<int>(Model.StoreyCount, 99); ++s)
        for (int c = 1; c <= last; ++c)
            EXPECT_NEAR(mr::Masonry.StoreyShearSums[s][c], virmon::MasonryReport.StoreyShearSums[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)],
                        Near(mr::Masonry.StoreyShearSums[s][c]))
                << "storey " << s << " component " << c;
}

// The pier table: the same piers with the same geometry, loads and shares.
TEST_P(ViewerAgreementTest, PierTablesAgree) {
    mr::PrepareMasonryStoreyWalls();
    virmon::PrepareMasonryStoreyWalls();
    ASSERT_GT(mr::Masonry.MasonryPierCount, 0);
    ASSERT_EQ(mr::Masonry.MasonryPierCount, virmon::MasonryPiers.MasonryWallCount);
    const auto printer = PrinterPiers(), viewer = ViewerPiers();
    ASSERT_EQ(printer.size(), static_cast<std::size_t>(mr::Masonry.MasonryPierCount));
    ASSERT_EQ(viewer.size(), printer.size());
    for (const auto& [key, j] : printer) {
        ASSERT_TRUE(viewer.count(key)) << key.first << "/" << key.second;
        const mr::MasonryPierRecord& p = mr::Masonry.MasonryPiers[j];
        const virmon::MasonryWallSegment& v = virmon::MasonryPiers.MasonryWallTable[static_cast<std::size_t>(viewer.at(key))];
        SCOPED_TRACE("line " + std::to_string(key.first) + " pier " + std::to_string(key.second));
        EXPECT_EQ(p.PanelNo, v.SwlRecord);
        EXPECT_EQ(p.PierNo, v.SegNo);
        EXPECT_FLOAT_EQ(p.WallThickness, v.Bw);
        EXPECT_FLOAT_EQ(p.PierLength, v.Lw);
        EXPECT_EQ(p.MaterialNo, v.MatClass);
        EXPECT_EQ(p.PierHeight, v.Hs);
        EXPECT_EQ(p.RightSill, v.RightOpeningB);
        EXPECT_EQ(p.RightOpeningWidth, v.RightOpeningWidth16);
        EXPECT_FLOAT_EQ(p.WallAngle, v.Angle);
        EXPECT_EQ(p.PierDirection, v.Dir);
        EXPECT_EQ(p.PierStorey, v.Storey);
        EXPECT_FLOAT_EQ(p.WallHeight, v.WallHeight);
        EXPECT_NEAR(p.MidX, v.X, 1e-4);
        EXPECT_NEAR(p.MidY, v.Y, 1e-4);
        EXPECT_NEAR(p.StartX, v.X1, 1e-4);
        EXPECT_NEAR(p.StartY, v.Y1, 1e-4);
        EXPECT_NEAR(p.EndX, v.X2, 1e-4);
        EXPECT_NEAR(p.EndY, v.Y2, 1e-4);
        EXPECT_EQ(p.LinkedPier, v.ContinuationLink);
        EXPECT_NEAR(p.PierNg, v.Ng, Near(p.PierNg));
        EXPECT_NEAR(p.PierNq, v.Nq, Near(p.PierNq));
        EXPECT_EQ(p.PierEnds, v.EndFlags);
        EXPECT_FLOAT_EQ(p.LeftGap, static_cast<float>(v.LeftOpeningWidth));
        EXPECT_FLOAT_EQ(p.RightGap, static_cast<float>(v.RightOpeningWidth));
        EXPECT_NEAR(p.PierShearX, v.AnalysisShearX, Near(p.PierShearX));
        EXPECT_NEAR(p.PierShearY, v.AnalysisShearY, Near(p.PierShearY));
        EXPECT_EQ(p.JacketThickness, v.Bc);
    }
}

// The assessment: each pier's stiffness, centre, shear and slenderness
// factor, each storey row's rigidity centre and seismic forces, and the
// storey shear sums the storey shear capacity tables judge.
TEST_P(ViewerAgreementTest, AssessmentValuesAgree) {
    PrintText([] {
        PrintPageHeader(0);
        mr::RunMasonryReport(2, 10);
    });
    virmon::PrepareMasonryStoreyWalls();
    virmon::MasonryWallAssessmentLines(2);
    ASSERT_EQ(mr::Masonry.MasonryPierCount, virmon::MasonryPiers.MasonryWallCount);
    const auto printer = PrinterPiers(), viewer = ViewerPiers();
    int sheared = 0;
    for (const auto& [key, j] : printer) {
        ASSERT_TRUE(viewer.count(key));
        const int w = viewer.at(key);
        const mr::MasonryPierRecord& p = mr::Masonry.MasonryPiers[j];
        const virmon::MasonryWallSegment& v = virmon::MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
        SCOPED_TRACE("line " + std::to_string(key.first) + " pier " + std::to_string(key.second));
        EXPECT_EQ(p.PierExcluded, v.TooShort);
        EXPECT_NEAR(p.SlendernessFactor, v.SlenderFactor, 1e-6);
        EXPECT_EQ(p.JacketThickness, v.Bc);
        const auto& k = mr::Masonry.PierStiffnessTable[j];
        const auto& kv = virmon::MasonryAssessment.WallK[static_cast<std::size_t>(w)];
        for (int c = 1; c <= (MasonryBuilding() ? 4 : 6); ++c) EXPECT_NEAR(k[c], kv[static_cast<std::size_t>(c)], Near(k[c])) << "component " << c;
        if (k[5] != 0 || k[6] != 0) ++sheared;
    }
    EXPECT_GT(sheared, 0);
    const std::int32_t rows = std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, 99);
    std::vector<double> forceX(static_cast<std::size_t>(rows) + 1), forceY(forceX.size());
    for (std::int32_t r = 1; r <= rows; ++r) {
        forceX[static_cast<std::size_t>(r)] = virmon::MasonryAssessment.StoreyForceX[static_cast<std::size_t>(r)];
        forceY[static_cast<std::size_t>(r)] = virmon::MasonryAssessment.StoreyForceY[static_cast<std::size_t>(r)];
    }
    if (MasonryBuilding()) forceX = PrintedFromViewerForces(forceX, rows), forceY = PrintedFromViewerForces(forceY, rows);
    for (std::int32_t r = 1; r <= rows; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        if (mr::Masonry.StoreyMasonryWallCount[r] != 0) {
            EXPECT_NEAR(mr::Masonry.StoreyRigidityCentreX[r], virmon::MasonryReport.RigidityCentreX[static_cast<std::size_t>(r)], 1e-4);
            EXPECT_NEAR(mr::Masonry.StoreyRigidityCentreY[r], virmon::MasonryReport.RigidityCentreY[static_cast<std::size_t>(r)], 1e-4);
        }
        EXPECT_NEAR(mr::Masonry.StoreyForceX[r], forceX[static_cast<std::size_t>(r)], Near(mr::Masonry.StoreyForceX[r]));
        EXPECT_NEAR(mr::Masonry.StoreyForceY[r], forceY[static_cast<std::size_t>(r)], Near(mr::Masonry.StoreyForceY[r]));
    }
    ExpectSameStoreyShearSums();
}

// The risk checks of an existing building: with every storey's diaphragm
// reduced (limits 25, 20, 16 times 0.55: 13.75, 11, 8.8) both programs mark
// the same piers failed by the slenderness limit or the three shear
// capacities, and take the same governing capacities into the sums.
TEST_P(ViewerAgreementTest, RiskChecksAgreeUnderAReducedDiaphragm) {
    if (std::string(GetParam().kind).find("risky") == std::string::npos || GetParam().code != 6) GTEST_SKIP();
    // Every storey's bit of the project's diaphragm reduction mask.
    const std::int32_t kept = Model.Setting12_8;
    Model.Setting12_8 = 127;
    PrintText([] {
        PrintPageHeader(0);
        mr::RunMasonryReport(2, 10);
    });
    virmon::PrepareMasonryStoreyWalls();
    virmon::MasonryWallAssessmentLines(2);
    Model.Setting12_8 = kept;
    const auto printer = PrinterPiers(), viewer = ViewerPiers();
    ASSERT_EQ(printer.size(), viewer.size());
    int failed = 0;
    for (const auto& [key, j] : printer) {
        ASSERT_TRUE(viewer.count(key));
        const virmon::MasonryWallSegment& v = virmon::MasonryPiers.MasonryWallTable[static_cast<std::size_t>(viewer.at(key))];
        EXPECT_EQ(mr::Masonry.MasonryPiers[j].PierMark, v.CheckFailed) << "line " << key.first << " pier " << key.second;
        failed += v.CheckFailed;
    }
    EXPECT_GT(failed, 0);
    ExpectSameStoreyShearSums();
}

// The storey risk verdict of an existing building under TBDY2018: with the
// reduced diaphragm of the test above some piers fail, and each storey's
// ratios along X and Y (the failing shear, cut to the storey shear, over
// that shear) are the same in the printed table's form row and the viewer's
// storey risk table; in a masonry building the verdict line is the same too
// (a mixed building's verdict lines follow each program's own rules).
TEST_P(ViewerAgreementTest, StoreyRiskRatiosAgree) {
    if (std::string(GetParam().kind).find("risky") == std::string::npos || GetParam().code != 6) GTEST_SKIP();
    const std::int32_t kept = Model.Setting12_8;
    Model.Setting12_8 = 127;
    const std::string printed = PrintText([] {
        PrintPageHeader(0);
        mr::RunMasonryReport(2, 10);
    });
    virmon::PrepareMasonryStoreyWalls();
    std::string viewed;
    for (const virmon::MasonryReportLine& line : virmon::MasonryWallAssessmentLines(2)) viewed += line.Text + "\n";
    Model.Setting12_8 = kept;
    const auto& form = office_export::FormInputs.MasonryAssessment;
    const auto& table = virmon::RiskyResults.StoreyRiskTable;
    int failing = 0;
    for (int st = 1; st <= std::min<int>(Model.StoreyCount, 99); ++st) {
        if (mr::Masonry.StoreyMasonryWallCount[common::NumberText.SeismicRowStorey[st]] == 0) continue;
        EXPECT_EQ(form[st][9], table[7][st]) << "storey " << st;
        EXPECT_EQ(form[st][10], table[8][st]) << "storey " << st;
        if (form[st][9] != 0 || form[st][10] != 0) ++failing;
    }
    EXPECT_GT(failing, 0);
    const auto verdict = [](const std::string& text) {
        const std::size_t at = text.find("Masonry building performance:");
        return at == std::string::npos ? std::string() : text.substr(at, text.find_first_of("\r\n", at) - at);
    };
    EXPECT_FALSE(verdict(printed).empty());
    if (MasonryBuilding()) {
        EXPECT_EQ(verdict(printed), verdict(viewed));
    }
}

// The wall-based analysis (whole walls): each storey row's rigidity centre,
// the shears the distribution writes into the walls' records, and the storey
// shear sums of the capacity check.
TEST_P(ViewerAgreementTest, WallBasedValuesAgree) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(panels, 0);
    const auto shears = [panels] {
        std::vector<std::pair<float, float>> v(static_cast<std::size_t>(panels) + 1);
        for (std::int32_t p = 1; p <= panels; ++p) {
            VM r;
            rt::Get(model::PanelFileNo, p, r);
            v[static_cast<std::size_t>(p)] = {r.Get(VM::ShearX, 20), r.Get(VM::ShearY, 20)};
        }
        return v;
    };
    // The two analyses take the walls by their own rules: the printed one
    // those of the first masonry kind only, the viewer's both kinds; the
    // printed capacity check takes n as the stress check leaves it, the
    // viewer's not under the risk rules. They are compared on what both take
    // alike: every wall of the first kind (the demo's second-kind walls, along
    // Y or on its even storeys, made of it) and n = 1. Both count a jacket as
    // 5 Bc times the wall's length in cm, so the jacketed walls stay.
    for (std::int32_t m = 0; m <= decltype(Model.MaterialTable)::UBound(); ++m)
        if (Model.MaterialTable[m].SteelClass == 8.0f) Model.MaterialTable[m].SteelClass = 6.0f;
    Model.LiveLoadFactor = Model.PackedFactor1 = 1.0f;
    PrintText([] {
        PrintPageHeader(0);
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    });
    const auto printed = shears();
    virmon::MasonryRigidityCentreLines(2);
    const auto viewed = shears();
    int walls = 0;
    for (std::int32_t p = 1; p <= panels; ++p) {
        EXPECT_NEAR(printed[static_cast<std::size_t>(p)].first, viewed[static_cast<std::size_t>(p)].first, 1e-3) << "panel " << p;
        EXPECT_NEAR(printed[static_cast<std::size_t>(p)].second, viewed[static_cast<std::size_t>(p)].second, 1e-3) << "panel " << p;
        if (printed[static_cast<std::size_t>(p)].first != 0 || printed[static_cast<std::size_t>(p)].second != 0) ++walls;
    }
    if (mr::BuildingKindFlags() & 2) {
        EXPECT_GT(walls, 0);
    }
    const std::int32_t rows = std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, 99);
    int centres = 0;
    for (std::int32_t r = 1; r <= rows; ++r) {
        if (mr::Masonry.StoreyMasonryWallCount[r] == 0) continue;
        ++centres;
        EXPECT_NEAR(mr::Masonry.StoreyRigidityCentreX[r], virmon::MasonryReport.RigidityCentreX[static_cast<std::size_t>(r)], 1e-4) << "row " << r;
        EXPECT_NEAR(mr::Masonry.StoreyRigidityCentreY[r], virmon::MasonryReport.RigidityCentreY[static_cast<std::size_t>(r)], 1e-4) << "row " << r;
    }
    EXPECT_GT(centres, 0);
    for (int s = 1; s <= std::min<int>(Model.StoreyCount, 99); ++s)
        for (int c = 1; c <= 6; ++c)
            EXPECT_NEAR(mr::Masonry.StoreyShearSums[s][c], virmon::MasonryReport.StoreyShearSums[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)],
                        Near(mr::Masonry.StoreyShearSums[s][c]))
                << "storey " << s << " component " << c;
}

// One wall, one routine: the demo's jacketed brick wall P104 of the first
// storey (Ab = 11750 - 3750 + 5 x 15 x 470 = 43250 cm2, a hair under it
// with the single-precision column widths; Ng = 28.125 t, Nq = 7.03125 t,
// n = 1 in a new building; the brick's row value 1.2) gets the same stress,
// allowable shear stress and capacity in both programs' stress and
// capacity tables: sigma = 35156.25 / 43250 = 0.813, tau_em = 1.2 + 0.5 x
// 0.81286 = 1.606, Vr = 1.60643 x 43.25 = 69.48 t.
class OneWallAgreementTest : public MasonryFixture {
protected:
    void SetUp() override {
        MasonryFixture::SetUp();
        if (HasFatalFailure()) return;
        virmon::MasonryPiers = virmon::MasonryPierState{};
        virmon::MasonryReport = virmon::MasonryReportState{};
        common::Materials.SeismicCodeIndex = 5;
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        virmon::MasonryPiers = virmon::MasonryPierState{};
        virmon::MasonryReport = virmon::MasonryReportState{};
        MasonryFixture::TearDown();
    }
};

TEST_F(OneWallAgreementTest, AWallsStressAndCapacityAreTheSameInBoth) {
    const std::string printed = PrintText([] {
        PrintPageHeader(0);
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    });
    std::string viewed;
    for (const virmon::MasonryReportLine& line : virmon::MasonryRigidityCentreLines(2)) viewed += line.Text + "\n";
    const char* const stress = "MASONRY WALL SHEAR STRESS CHECK";
    const char* const capacity = "MASONRY WALLS SHEAR CAPACITY CHECK";
    for (const std::string* text : std::initializer_list<const std::string*>{&printed, &viewed}) {
        const std::string program = text == &printed ? "printer" : "viewer";
        const std::string stressRow = LineAfter(*text, stress, "P104");
        EXPECT_NE(stressRow.find("  0.813 "), std::string::npos) << program << ": " << stressRow;
        EXPECT_NE(stressRow.find("  1.200"), std::string::npos) << program << ": " << stressRow;
        EXPECT_NE(stressRow.find("  1.606"), std::string::npos) << program << ": " << stressRow;
        const std::string capacityRow = LineAfter(*text, capacity, "P104");
        EXPECT_NE(capacityRow.find("    4.32"), std::string::npos) << program << ": " << capacityRow;
        EXPECT_NE(capacityRow.find("    69.48  "), std::string::npos) << program << ": " << capacityRow;
    }
}

// The second result set in both programs' capacity tables (mode 1): the
// mixed building with the brick column C101, the second block of ".COL" and
// ".SW2" holding the demo's 1.25 times the first set's cases 9 to 12. Both
// take the column's Ve from its second-block record, VeY = 0.0115102 x 1.25
// x 8 / 2 = 0.06 t beside Vr = 1.08 + 0.5 x 16.44375 = 9.30 t, and the wall
// P101's from ".SW2", Ve = 10.1133223 x 1.25 x 8 / 2 = 50.57 t beside Vr =
// 31.68 t (the first set gives 0.05 t and 40.45 t). (The viewer's stress
// table shows its own distribution's shares, whatever the set.)
class SecondSetAgreementTest : public OneWallAgreementTest {
protected:
    std::string Kind() const override { return "mixed,brickcolumn"; }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = OneWallAgreementTest::Spec();
        s.secondVerticalRecords = true;
        return s;
    }
};

TEST_F(SecondSetAgreementTest, TheCapacityTablesTakeTheSecondSetInBoth) {
    const std::string printed = PrintText([] {
        PrintPageHeader(0);
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(1);
    });
    std::string viewed;
    for (const virmon::MasonryReportLine& line : virmon::MasonryRigidityCentreLines(1)) viewed += line.Text + "\n";
    const struct {
        const char *label, *cell;
    } cells[] = {{"C101 ", "¡     0.06  ¡     9.30  ¡  ò  ¡"}, {"P101 ", "¡    50.57  ¡    31.68  ¡  ñ"}};
    for (const std::string* text : std::initializer_list<const std::string*>{&printed, &viewed})
        for (const auto& c : cells) {
            const std::string row = LineAfter(*text, "MASONRY WALLS SHEAR CAPACITY CHECK", c.label);
            EXPECT_NE(row.find(c.cell), std::string::npos) << (text == &printed ? "printer" : "viewer") << ": " << row;
        }
}

// The second result set of the columns where the project has no wall
// panels (no ".SWL", so no ".SW2"): the mixed building whose one masonry
// member is the brick column C101, an existing building with the
// assessment's live-load share n = 0.5 in both programs. With V(12) = -2.0 t
// in the column's record and -2.5 t in its second record, Vr = 1.2 x 900 /
// 1000 + 0.5 x (13.44375 + 0.5 x 3) = 1.08 + 7.471875 = 8.55 t; Ve = 2.0 x
// 8 / 2 = 8.00 t with the first set (mode 2), "ò", and 2.5 x 8 / 2 = 10.00 t
// with the second (mode 1), "ñ", in both.
class ColumnsOnlySecondSetAgreementTest : public ColumnsOnlyMixed<OneWallAgreementTest> {
protected:
    void SetUp() override {
        ColumnsOnlyMixed<OneWallAgreementTest>::SetUp();
        if (HasFatalFailure()) return;
        common::Materials.SeismicCodeIndex = 5;
        common::Language.EnglishFlag = 1;
        ASSERT_DOUBLE_EQ(model::AssessmentLiveLoadFactor(Model), 0.5);
        Model.LiveLoadFactor = 0.5f;
    }
};

TEST_F(ColumnsOnlySecondSetAgreementTest, TheColumnTakesTheSecondBlockInBoth) {
    ASSERT_EQ(model::ResultFiles.PanelRecordCount, 0);
    ASSERT_EQ(Model.Nonlinear, 1);
    ASSERT_EQ(mr::BuildingKindFlags(), 1);
    const std::int32_t second = model::SecondSetColumnRecord(Model, 1);
    model::VerticalMemberRecord own, raised;
    rt::Get(model::ColumnFileNo, 1, own);
    rt::Get(model::ColumnFileNo, second, raised);
    own.Set(model::VerticalMemberRecord::ShearY, 12, -2.0f);
    raised.Set(model::VerticalMemberRecord::ShearY, 12, -2.5f);
    rt::Put(model::ColumnFileNo, 1, own);
    rt::Put(model::ColumnFileNo, second, raised);
    const struct {
        int mode;
        const char* cell;
    } cases[] = {{2, "¡     8.00  ¡     8.55  ¡  ò  ¡"}, {1, "¡    10.00  ¡     8.55  ¡  ñ  ¡"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string printed = PrintText([&c] {
            PrintPageHeader(0);
            mr::ReadRowFloorAreas();
            mr::PrintMasonryRigidityCentre(c.mode);
        });
        std::string viewed;
        for (const virmon::MasonryReportLine& line : virmon::MasonryRigidityCentreLines(c.mode)) viewed += line.Text + "\n";
        for (const std::string* text : std::initializer_list<const std::string*>{&printed, &viewed}) {
            const std::string row = LineAfter(*text, "MASONRY WALLS SHEAR CAPACITY CHECK", "C101 ");
            EXPECT_NE(row.find(c.cell), std::string::npos) << (text == &printed ? "printer" : "viewer") << ": " << row;
        }
    }
}

// One storey ratio, one routine: the storey shear capacity table of a new
// building under TBDY2018 (limit 40 %) in both programs, with the same sums
// in each. Storey 1: 60 of 100 t failing along X, r = 0.6, Collapse
// Prevention; storey 2: 130 of 100 t, cut to 100 t, r = 1; storey 3: 10 of
// 100 t along X and 35 of 100 t along Y, r = 0.35, Controlled damage (each
// cell cut or padded to 29 places). The rows are the same line in both, and
// both cut storey 2's failing shear.
TEST_F(OneWallAgreementTest, StoreyShearCapacityRowsAreTheSameInBoth) {
    common::Materials.SeismicCodeIndex = 6;
    PrintText([] {
        PrintPageHeader(0);
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    });
    virmon::MasonryRigidityCentreLines(2);
    const double sums[4][7] = {{}, {0, 150, 150, 100, 100, 60, 0}, {0, 150, 150, 100, 100, 130, 0}, {0, 150, 150, 100, 100, 10, 35}};
    for (int st = 1; st <= 3; ++st)
        for (int k = 1; k <= 6; ++k) {
            mr::Masonry.StoreyShearSums[st][k] = sums[st][k];
            virmon::MasonryReport.StoreyShearSums[static_cast<std::size_t>(st)][static_cast<std::size_t>(k)] = sums[st][k];
        }
    const std::string printed = PrintText([] { mr::PrintMasonryStoreyShearCapacity(0); });
    std::string viewed;
    for (const virmon::MasonryReportLine& line : virmon::MasonryStoreyShearCapacity(0).Lines) viewed += line.Text + "\n";
    const char* const heading = "MASONRY WALL STORY SHEAR CAPACITY CHECK";
    const struct {
        const char* lead;
        const char* cell;
    } rows[] = {{"¡   1 ¡", "¡ñ Collapse Prevention %60>%40¡"}, {"¡   2 ¡", "¡ñ Collapse Prevention %100>%4¡"},
                {"¡   3 ¡", "¡ò Controlled damage %35<%40  ¡"}};
    for (const auto& row : rows) {
        std::string p = LineAfter(printed, heading, row.lead);
        const std::string v = LineAfter(viewed, heading, row.lead);
        if (!p.empty() && p.back() == '\r') p.pop_back();
        EXPECT_NE(p.find(row.cell), std::string::npos) << p;
        EXPECT_EQ(p, v);
    }
    EXPECT_EQ(mr::Masonry.StoreyShearSums[2][5], 100);
    EXPECT_EQ(virmon::MasonryReport.StoreyShearSums[2][5], 100);
}

INSTANTIATE_TEST_SUITE_P(Variants, ViewerAgreementTest,
                         ::testing::Values(AgreementCase{"masonry", 6}, AgreementCase{"masonry", 5}, AgreementCase{"mixed", 6},
                                           AgreementCase{"mixed", 5}, AgreementCase{"masonry,existing", 6},
                                           AgreementCase{"masonry,risky", 6}, AgreementCase{"masonry,risky", 5},
                                           AgreementCase{"mixed,risky", 6}, AgreementCase{"masonry,piers,kn", 5},
                                           AgreementCase{"masonry,piers", 6}),
                         Name);

}  // namespace
}  // namespace dralip::test
