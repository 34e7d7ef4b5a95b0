// The set-up of the masonry wall assessment on the demo's buildings: the
// storey whose flagged walls carry more than a fifth of its dead load, the
// illustration each seismic code and option shows, and the wall height of
// the slenderness check lengthened by the linked wall member of a wall that
// no slab holds; the report modes whose verdicts reach the capacity file;
// the base shear of each code's path; the shear a wall on nothing below
// passes to the storey under it; the options' factor on the area of a pier
// at a junction; the risky-building rules under an older code; the
// periods of the spectrum path; a mixed building's masonry share; the
// masonry row that belongs to its class; the slenderness limit by storey.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/assessment_report_run.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/piers_walls.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;

class AssessmentSetUpTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void Open(std::vector<std::string> extra) {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, "masonry", extra));
        MasonryReport = MasonryReportState{};
        MasonryAssessment = MasonryAssessmentState{};
        RiskyResults = RiskyResultState{};
        PrepareMasonryStoreyWalls();
        ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    // The ".SWL" records of masonry walls, by project storey.
    std::vector<std::vector<std::int32_t>> MasonryWallsByStorey() {
        std::vector<std::vector<std::int32_t>> walls(static_cast<std::size_t>(Model.StoreyCount) + 1);
        for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
            VM rec;
            rt::Get(model::PanelFileNo, r, rec);
            const std::int32_t m = WallLineMember(rec);
            const std::int32_t s = rec.Get(VM::BottomStorey);
            if (m > 0 && MasonryMaterial(Model.BeamTable[m].MaterialNumber) && s >= 0 && s <= Model.StoreyCount)
                walls[static_cast<std::size_t>(s)].push_back(r);
        }
        return walls;
    }
};

// The storey whose flagged walls carry more than 0.2 of its masonry dead
// load, by the project storey index of the walls' records (the storey at
// their foot, 0 on the foundation); the highest such storey wins, a share of
// exactly 0.2 does not count.
TEST_F(AssessmentSetUpTest, TheFlaggedShareStoreyIsTheHighestAboveAFifthOfItsDeadLoad) {
    Open({"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    const std::vector<std::vector<std::int32_t>> walls = MasonryWallsByStorey();
    for (std::int32_t s = 0; s <= 2; ++s) ASSERT_GE(walls[static_cast<std::size_t>(s)].size(), 2u) << s;
    // Per storey index 0..2 the dead load of one flagged wall and of one
    // other wall; the storey's remaining walls carry none.
    struct Storey {
        float flagged, other;
    };
    const struct {
        const char* name;
        Storey storeys[3];
        std::int32_t expected;
    } cases[] = {
        {"1 of 5 is exactly a fifth", {{0, 5}, {1, 4}, {0, 5}}, 0},
        {"1 of 4 on storey 1", {{0, 5}, {1, 3}, {0, 5}}, 1},
        {"1 of 4 on storeys 1 and 2: the higher", {{0, 5}, {1, 3}, {1, 3}}, 2},
        {"only flagged walls on the top storey", {{0, 5}, {0, 5}, {2, 0}}, 2},
        {"a storey above the flagged one below a fifth", {{0, 5}, {2, 0}, {1, 4}}, 1},
        {"none flagged", {{0, 5}, {0, 5}, {0, 5}}, 0},
    };
    for (const auto& c : cases) {
        for (std::int32_t s = 0; s <= 2; ++s) {
            const std::vector<std::int32_t>& on = walls[static_cast<std::size_t>(s)];
            const Storey& d = c.storeys[s];
            for (std::size_t k = 0; k < on.size(); ++k) {
                VM rec;
                rt::Get(model::PanelFileNo, on[k], rec);
                rec.Set(VM::AxialForce, 1, k == 0 ? d.flagged : k == 1 ? d.other : 0.0f);
                rec.Set(model::masonry_fields::BasementWallMark, static_cast<std::uint8_t>(k == 0 && d.flagged > 0 ? 1 : 0));
                rt::Put(model::PanelFileNo, on[k], rec);
            }
        }
        MasonryReport.MasonryShareStorey = -1;
        PrepareMasonryStoreyWalls();
        MasonryWallAssessmentLines(0);
        EXPECT_EQ(MasonryReport.MasonryShareStorey, c.expected) << c.name;
    }
}

// The illustration after the set-up: the pier stiffness figures under
// TBDY2018 and IBC2015 (the risky-building one with its eta row under the
// rules), under the other codes the figure of the 1 m rule on a masonry
// building whose options take the pier heights from the openings with the
// 1 m rule, else none.
TEST_F(AssessmentSetUpTest, EachCodeAndOptionShowsItsIllustration) {
    Open({"--storeys", "1", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    ASSERT_TRUE(kind & 2);
    const struct {
        int code;
        bool risk;
        int options;
        bool masonryBuilding;
        int illustration;  // 0 none
    } cases[] = {
        {6, false, 0, true, 28},  {6, true, 0, true, 30},   {8, false, 10, true, 28}, {8, true, 10, false, 30},
        {5, false, 10, true, 27}, {0, true, 10, true, 27},  {7, true, 10, true, 27},  {9, false, 10, true, 27},
        {7, false, 0, true, 0},   {9, true, 8, true, 0},    {5, false, 2, true, 0},   {5, false, 10, false, 0},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.code) + (c.risk ? " risk " : " design ") + std::to_string(c.options) +
                                 (c.masonryBuilding ? " masonry" : " mixed");
        common::Materials.SeismicCodeIndex = c.code;
        Model.OptionBit2 = c.risk ? 1 : 0;
        model::Options.Value[32][7] = c.options;
        model::BuildingClass.MasonryClass = c.masonryBuilding ? kind : 1;
        PrepareMasonryStoreyWalls();
        int shown = 0, count = 0;
        for (const MasonryReportLine& l : MasonryWallAssessmentLines(0))
            if (l.Illustration > 0) shown = l.Illustration, ++count;
        EXPECT_EQ(shown, c.illustration) << name;
        EXPECT_LE(count, 1) << name;
        EXPECT_EQ(MasonryAssessment.RiskRulesTbdy, c.illustration == 30) << name;
    }
}

// The wall height of the slenderness check: a wall held by a slab keeps its
// height; one without takes the height of its first linked wall member when
// its line carries no concrete beam, else of its second linked member when
// that member's line is neither beamed nor held by a slab.
TEST_F(AssessmentSetUpTest, AWallNoSlabHoldsTakesTheHeightOfItsLinkedWallMember) {
    Open({"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    const MasonryWallRecords walls0 = ReadMasonryWallRecords();
    // Three masonry walls of different line members: the wall in work and
    // the two it may be linked with.
    std::vector<std::int32_t> picked;
    for (std::int32_t r = 1; r <= walls0.Count() && picked.size() < 3; ++r) {
        const std::int32_t m = WallLineMember(walls0.Records[static_cast<std::size_t>(r)]);
        if (m > 0 && MasonryMaterial(Model.BeamTable[m].MaterialNumber)) picked.push_back(r);
    }
    ASSERT_EQ(picked.size(), 3u);
    std::int32_t slab = 0;
    for (std::int32_t k = 1; k <= decltype(Model.FloorTable)::UBound() && slab == 0; ++k)
        if (Model.FloorTable[k].Number != 0) slab = k;
    ASSERT_GT(slab, 0);
    const std::int32_t slabClass = Model.FloorTable[slab].V24;
    ASSERT_NE(Model.MaterialTable[slabClass].V5, 5);
    const model::MaterialEntry slabMaterial = Model.MaterialTable[slabClass];
    const std::int32_t self = picked[0], first = picked[1], second = picked[2];
    const auto line = [&](std::int32_t r) { return WallLineMember(walls0.Records[static_cast<std::size_t>(r)]); };
    const auto slabs = [](std::int32_t member, std::int32_t left, std::int32_t right) {
        model::BeamRecord bea;
        rt::Get(model::BeamFileNo, member, bea);
        bea.Set(model::BeamRecord::LeftSlab, static_cast<std::int16_t>(left));
        bea.Set(model::BeamRecord::RightSlab, static_cast<std::int16_t>(right));
        rt::Put(model::BeamFileNo, member, bea);
    };
    const struct {
        const char* name;
        int selfLeft, selfRight, selfDepth, links;  // links: 1 the first, 2 the second, 3 both
        int secondDepth, secondSlab;
        double expected;  // cm, from 250
        int slabMaterial = 0;  // 1 the slab of timber (material kind 5), 2 of steel class 5
    } cases[] = {
        {"a slab on the first side holds it", 1, 0, 0, 3, 0, 0, 250},
        {"a slab on the second side holds it", 0, 1, 0, 3, 0, 0, 250},
        {"no link", 0, 0, 0, 0, 0, 0, 250},
        {"the first link of an unbeamed line", 0, 0, 0, 3, 0, 0, 250 + 280},
        {"a beamed line without a second link", 0, 0, 30, 1, 0, 0, 250},
        {"a beamed line takes the second link", 0, 0, 30, 3, 0, 0, 250 + 300},
        {"the second link alone", 0, 0, 0, 2, 0, 0, 250 + 300},
        {"the second link's line is beamed", 0, 0, 30, 3, 20, 0, 250},
        {"a slab holds the second link's line", 0, 0, 30, 3, 0, 1, 250},
        {"a timber slab holds nothing", 1, 0, 0, 3, 0, 0, 250 + 280, 1},
        {"a slab of steel class 5 holds it", 1, 0, 0, 3, 0, 0, 250, 2},
    };
    for (const auto& c : cases) {
        MasonryWallRecords walls = ReadMasonryWallRecords();
        VM& wall = walls.Records[static_cast<std::size_t>(self)];
        wall.Set(VM::MemberAbove, static_cast<std::int16_t>(c.links & 1 ? first : 0));
        wall.Set(VM::MemberBelow, static_cast<std::int16_t>(c.links & 2 ? second : 0));
        walls.Records[static_cast<std::size_t>(first)].Set(VM::Height, 2.8f);
        walls.Records[static_cast<std::size_t>(second)].Set(VM::Height, 3.0f);
        slabs(line(self), c.selfLeft ? slab : 0, c.selfRight ? slab : 0);
        slabs(line(second), c.secondSlab ? slab : 0, 0);
        Model.BeamTable[line(self)].V9 = static_cast<std::int16_t>(c.selfDepth);
        Model.BeamTable[line(second)].V9 = static_cast<std::int16_t>(c.secondDepth);
        Model.MaterialTable[slabClass] = slabMaterial;
        if (c.slabMaterial == 1) Model.MaterialTable[slabClass].V5 = 5;
        if (c.slabMaterial == 2) Model.MaterialTable[slabClass].SteelClass = 5;
        masonry_assessment::Run run;
        run.Walls = &walls;
        double height = 250;
        masonry_assessment::AddUnbracedWallHeight(run, line(self), wall, height);
        EXPECT_NEAR(height, c.expected, 1e-4) << c.name;
    }
}

// The verdicts of the design path reach the capacity file ".GKI" in the
// risky-building report's mode 2, and in mode 1 only for a project prepared
// for the performance analysis (a pushover run); the beam table and ".BEA"
// take them in every mode.
TEST_F(AssessmentSetUpTest, TheCapacityFileTakesTheVerdictsInModeTwoAndInModeOneOfAPerformanceRun) {
    for (const bool pushover : {false, true}) {
        rt::Files.CloseAll();
        std::vector<std::string> extra = {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"};
        if (pushover) extra.push_back("--nonlinear");
        Open(extra);
        ASSERT_EQ(Model.Nonlinear, pushover ? 1 : 0);
        const std::string gki = model::Paths.ProjectBasePath + ".GKI";
        const struct {
            int mode;
            bool written;
        } cases[] = {{0, false}, {1, pushover}, {2, true}, {10, false}};
        for (const auto& c : cases) {
            const std::string name = std::to_string(c.mode) + (pushover ? " pushover" : "");
            rt::Close(model::CapacityBeamFileNo);
            testing_support::WriteFile(gki, std::string(static_cast<std::size_t>(97) * static_cast<std::size_t>(Model.BeamTotal), '\0'));
            rt::Open(model::CapacityBeamFileNo, gki, rt::OpenMode::Random, 97);
            PrepareMasonryStoreyWalls();
            MasonryWallAssessmentLines(c.mode);
            int written = 0, states = 0;
            for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
                const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
                if (!MasonryMaterial(Model.BeamTable[p.BeamNo].MaterialNumber)) continue;
                const float code = Model.BeamTable[p.BeamNo].PerformanceCode;
                states += code > 0;
                model::BeamRecord bea;
                rt::Get(model::BeamFileNo, p.BeamNo, bea);
                EXPECT_EQ(bea.Get(model::BeamRecord::MemberPerformance), code) << name;
                model::BeamEndCapacityRecord g;
                rt::Get(model::CapacityBeamFileNo, p.BeamNo, g);
                written += g.Get(model::masonry_fields::CapacityPerformanceCode) != 0;
                if (c.written) {
                    EXPECT_EQ(g.Get(model::masonry_fields::CapacityPerformanceCode), code) << name;
                }
            }
            EXPECT_GT(states, 0) << name;
            if (c.written) EXPECT_GT(written, 0) << name;
            else EXPECT_EQ(written, 0) << name;
        }
    }
}

// The base shear of the equivalent seismic load by the code: the zone
// path W Ao I 2.5 / 2 for every code but TBDY2018 and IBC2015 (also for
// IRAN2018 and ASCE7, whose Ra of 2.5 the later sections name), the
// spectrum path W Sa I / Ra for those two, unreduced under the rules.
TEST_F(AssessmentSetUpTest, TheBaseShearFollowsTheZonePathOrTheSpectrumReducedByRa) {
    Open({"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    common::Language.EnglishFlag = 1;
    const double I = Model.ImportanceFactor, ao = Model.ZoneCoefficient;
    ASSERT_GT(ao, 0);
    double W = 0;
    for (std::int32_t r = 1; r <= 3; ++r)
        W += model::SeismicResults.WeightG[r] + Model.StoreyTable[r].LiveLoadFactor * model::SeismicResults.WeightQ[r];
    const auto baseShear = [] {
        double v = 0;
        for (std::int32_t r = 1; r <= 3; ++r) v += MasonryAssessment.StoreyForceX[static_cast<std::size_t>(r)];
        return v;
    };
    const auto text = [](const std::vector<MasonryReportLine>& lines) {
        std::string t;
        for (const MasonryReportLine& l : lines) t += l.Text + "\n";
        return t;
    };
    // The zone path under TDY2007, IRAN2018 and ASCE7.
    for (const int code : {5, 7, 9}) {
        common::Materials.SeismicCodeIndex = code;
        Model.OptionBit2 = 0;
        PrepareMasonryStoreyWalls();
        const std::string t = text(MasonryWallAssessmentLines(0));
        EXPECT_NEAR(baseShear(), W * ao * I * 2.5 / 2, 1e-4 * W) << code;
        EXPECT_NE(t.find(",  R=2,  S=2.5\n"), std::string::npos) << code;
        EXPECT_NE(t.find(code == 5 ? "Calculated as per Ra=2 Seismic force" : "Calculated as per Ra=2.5 Seismic force"),
                  std::string::npos) << code;
    }
    // The spectrum path of TBDY2018: Ra = Rx by design, 1 under the rules.
    ASSERT_GT(Model.BehaviourFactorX, 1.5f);
    common::Materials.SeismicCodeIndex = 6;
    Model.OptionBit2 = 0;
    PrepareMasonryStoreyWalls();
    MasonryWallAssessmentLines(0);
    const double reduced = baseShear();
    ASSERT_GT(reduced, 0);
    Model.OptionBit2 = 1;
    PrepareMasonryStoreyWalls();
    const std::string t = text(MasonryWallAssessmentLines(2));
    EXPECT_NEAR(baseShear(), reduced * Model.BehaviourFactorX, 1e-4 * reduced * Model.BehaviourFactorX);
    EXPECT_NE(t.find(",   Rax(t)=1.0,   "), std::string::npos);
    EXPECT_NE(t.find(",  R=1.0\n"), std::string::npos);
}

// A wall that stands on no wall below (its record names no member below and
// the foundation storey) passes its share of its storey's shear to the
// storey under it: that storey distributes its shear less the share. The
// piers of a storey row take the row's shear in all: their torsion shares,
// Kx (Y - Yr) summed about the rigidity centre, cancel.
TEST_F(AssessmentSetUpTest, AWallOnNothingBelowTakesItsShareOffTheStoreyUnderIt) {
    Open({"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    const std::vector<std::vector<std::int32_t>> walls = MasonryWallsByStorey();
    ASSERT_FALSE(walls[1].empty());
    const std::int32_t carried = walls[1].front();  // a wall of storey 2
    VM rec;
    rt::Get(model::PanelFileNo, carried, rec);
    const std::int16_t below = rec.Get(VM::MemberBelow);
    ASSERT_NE(below, 0);
    const auto rowShears = [](std::int32_t row, int column) {
        double v = 0;
        for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w)
            if (MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)].Storey == row)
                v += MasonryAssessment.WallK[static_cast<std::size_t>(w)][static_cast<std::size_t>(column)];
        return v;
    };
    const auto storeyShear = [](std::int32_t row, const std::vector<double>& forces) {
        double v = 0;
        for (std::int32_t j = row; j <= 3; ++j) v += forces[static_cast<std::size_t>(j)];
        return v;
    };
    for (const bool onNothing : {false, true}) {
        rec.Set(VM::BottomStorey, static_cast<std::int16_t>(onNothing ? 0 : 1));
        rec.Set(VM::MemberBelow, onNothing ? static_cast<std::int16_t>(0) : below);
        rt::Put(model::PanelFileNo, carried, rec);
        PrepareMasonryStoreyWalls();
        MasonryWallAssessmentLines(0);
        double shareX = 0, shareY = 0;
        for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
            const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
            if (p.SwlRecord != carried) continue;
            ASSERT_EQ(p.Storey, 2);
            shareX += MasonryAssessment.WallK[static_cast<std::size_t>(w)][5];
            shareY += MasonryAssessment.WallK[static_cast<std::size_t>(w)][6];
        }
        ASSERT_NE(shareX + shareY, 0);
        const std::vector<double>& fx = MasonryAssessment.StoreyForceX;
        const std::vector<double>& fy = MasonryAssessment.StoreyForceY;
        const double tx = onNothing ? shareX : 0, ty = onNothing ? shareY : 0;
        EXPECT_NEAR(rowShears(1, 5), storeyShear(1, fx) - tx, 1e-6 * storeyShear(1, fx)) << onNothing;
        EXPECT_NEAR(rowShears(1, 6), storeyShear(1, fy) - ty, 1e-6 * storeyShear(1, fy)) << onNothing;
        // The storeys above keep their whole shear.
        for (std::int32_t r = 2; r <= 3; ++r) {
            EXPECT_NEAR(rowShears(r, 5), storeyShear(r, fx), 1e-6 * storeyShear(r, fx)) << r;
            EXPECT_NEAR(rowShears(r, 6), storeyShear(r, fy), 1e-6 * storeyShear(r, fy)) << r;
        }
    }
}

// The options' bit value 4: a pier at a wall end that meets another member
// takes 1.2 times its area, (Bw + 5 Bc) Lw, the legend's k and the rows'
// k column say so; without it every pier takes its plain area and k 1.0.
TEST_F(AssessmentSetUpTest, TheEndAreaFactorOfTheOptionsRaisesTheAreaOfThePiersAtAJunction) {
    for (const int options : {1, 5}) {
        rt::Files.CloseAll();
        Open({"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing", "--option",
              "32.7=" + std::to_string(options)});
        ASSERT_EQ(rt::CLng(model::Options.Value[32][7]), options);
        common::Language.EnglishFlag = 1;
        const std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(0);
        int legends = 0, rows12 = 0, rows10 = 0;
        for (const MasonryReportLine& l : lines) {
            if (l.Text.find("Wall rigidity") != std::string::npos) {
                ++legends;
                const std::string end = options & 4 ? "k=1.2" : ": k=";
                EXPECT_EQ(l.Text.substr(l.Text.size() - end.size()), end) << options;
            }
            // The k column of the rigidity table's rows.
            rows12 += l.Text.find("1.2¡") != std::string::npos;
            rows10 += l.Text.find("1.0¡") != std::string::npos;
        }
        EXPECT_EQ(legends, 2) << options;
        // By hand from the piers: the area along X of each storey row.
        int atEnds = 0;
        for (std::int32_t n = 1; n <= 2; ++n) {
            double atx = 0;
            for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
                const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
                if (p.Storey != n) continue;
                double c = std::cos(p.Angle);
                if (std::fabs(c) < 1e-7) c = 0;
                const double k = (options & 4) && p.EndFlags != 0 ? 1.2 : 1.0;
                atx += c * k * (p.Bw + 5.0 * p.Bc) * p.Lw / 10000;
                atEnds += p.EndFlags != 0;
            }
            EXPECT_NEAR(MasonryAssessment.SumAtx[static_cast<std::size_t>(n)], atx, 1e-6) << options << " " << n;
        }
        EXPECT_GT(atEnds, 0);
        EXPECT_EQ(rows12 > 0, (options & 4) != 0) << options;
        EXPECT_GT(rows10, 0) << options;
    }
}

// The risky-building rules under a code up to TDY2007 keep the design
// path's tables but strengthen nothing: no edge concrete on any pier, no
// required thickness in the rows or the heads, no concrete lines in the
// legends; without the rules the same building shows them.
TEST_F(AssessmentSetUpTest, TheRulesUnderAnOlderCodeLeaveTheEdgeConcreteOutOfTheDesignPath) {
    for (const bool rules : {false, true}) {
        rt::Files.CloseAll();
        Open({"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls",
              rules ? "masonry,risky" : "masonry,existing"});
        ASSERT_LE(common::Materials.SeismicCodeIndex, 5);
        ASSERT_EQ(model::RiskyBuildingAssessment(Model), rules ? 1 : 0);
        common::Language.EnglishFlag = 1;
        std::string t;
        for (const MasonryReportLine& l : MasonryWallAssessmentLines(0)) t += l.Text + "\n";
        EXPECT_NE(t.find("MASONRY WALL SHEAR STRESS CHECK"), std::string::npos) << rules;
        EXPECT_NE(t.find("MASONRY WALLS SHEAR CAPACITY CHECK"), std::string::npos) << rules;
        const bool shown = !rules;
        EXPECT_EQ(t.find("minBc") != std::string::npos, shown) << rules;
        EXPECT_EQ(t.find("BcÈ") != std::string::npos, shown) << rules;
        EXPECT_EQ(t.find("Shear strength of concrete") != std::string::npos, shown) << rules;
        EXPECT_EQ(t.find("Concrete thickness in the walls edge") != std::string::npos, shown) << rules;
        int edge = 0, required = 0;
        for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
            const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
            edge += p.Bc > 0;
            required += p.MinBc > 0;
        }
        EXPECT_EQ(edge > 0, shown) << rules;
        EXPECT_EQ(required > 0, shown) << rules;
    }
}

// The periods of the spectrum path: the first two numbers of ".TP1", or,
// for a project analysed by finite-element blocks (any finite-element value
// above 0), the first block's.
TEST_F(AssessmentSetUpTest, TheSpectrumPathTakesThePeriodFileOrTheFirstBlocksPeriods) {
    for (const int fea : {0, 1, 2}) {
        const bool blocks = fea > 0;
        rt::Files.CloseAll();
        std::vector<std::string> extra = {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls",
                                          "masonry,existing", "--code", "TBDY2018"};
        if (blocks) extra.push_back("--fea-model");
        Open(extra);
        ASSERT_EQ(Model.Setting10_4, blocks ? 1 : 0);
        Model.Setting10_4 = fea;
        model::FeaBlocks = model::FeaBlockState{};
        if (blocks) {
            ASSERT_TRUE(model::ReportBlockSeismicLoads(model::BlockReportInputsOfProject()));
        }
        model::PeriodFileData file;
        ASSERT_TRUE(model::ReadPeriodFile(model::Paths.ProjectBasePath + ".TP1", file));
        if (blocks) {
            ASSERT_GT(model::FeaBlocks.FeaBlockPeriod[1][1], 0);
        }
        // First block periods apart from the file's, in both runs.
        model::FeaBlocks.FeaBlockPeriod[1][1] = 0.77f;
        model::FeaBlocks.FeaBlockPeriod[1][2] = 0.66f;
        ASSERT_NE(common::FormatNum(file.Tx, "#0.0#"), "0.77");
        const double tx = blocks ? 0.77f : file.Tx, ty = blocks ? 0.66f : file.Ty;
        PrepareMasonryStoreyWalls();
        std::string t;
        for (const MasonryReportLine& l : MasonryWallAssessmentLines(0)) t += l.Text + "\n";
        const std::string periods = "Tx=" + common::FormatNum(tx, "#0.0#") + "s,  Ty=" + common::FormatNum(ty, "#0.0#") + "s,";
        EXPECT_NE(t.find(periods), std::string::npos) << blocks << " " << periods;
    }
}

// A mixed building distributes the masonry members' storey shear of the
// analysis, brought to the masonry behaviour factor by Rx / Ra: under the
// rules of TBDY2018 Ra is 1 and a row's piers take Rx times the analysis's
// masonry shear in all (their torsion shares cancel about the rigidity
// centre; a row without masonry shear gives its piers none). The design
// path then takes each pier's own analysis shear times Rx / 2 instead.
TEST_F(AssessmentSetUpTest, AMixedBuildingsPiersTakeTheMasonryShareBroughtToRa) {
    model::SeismicResults = model::SeismicResultsState{};
    ASSERT_TRUE(OpenMasonryDemo(dir, "mixed", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--code", "TBDY2018"}));
    ASSERT_FALSE(model::BuildingClass.MasonryClass & 2);
    const float rx = Model.BehaviourFactorX, ry = Model.BehaviourFactorY != 0 ? Model.BehaviourFactorY : rx;
    ASSERT_GT(rx, 1.5f);
    for (const bool rules : {false, true}) {
        Model.OptionBit1 = 1;
        Model.OptionBit2 = rules ? 1 : 0;
        MasonryReport = MasonryReportState{};
        MasonryAssessment = MasonryAssessmentState{};
        PrepareMasonryStoreyWalls();
        ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
        MasonryWallAssessmentLines(0);
        EXPECT_EQ(MasonryAssessment.Ra, rules ? 1.0f : rx) << rules;
        int rows = 0, sheared = 0, analysed = 0;
        for (std::int32_t r = 1; r <= 2; ++r) {
            double vx = 0;
            bool any = false;
            for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
                const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
                if (p.Storey != r || !MasonryMaterial(Model.BeamTable[p.BeamNo].MaterialNumber)) continue;
                const auto& k = MasonryAssessment.WallK[static_cast<std::size_t>(w)];
                vx += k[5];
                any = true;
                if (!rules) {
                    analysed += p.AnalysisShearX != 0;
                    EXPECT_NEAR(k[5], rx * p.AnalysisShearX / 2, 1e-6) << w;
                    EXPECT_NEAR(k[6], ry * p.AnalysisShearY / 2, 1e-6) << w;
                }
            }
            if (!any || !rules) continue;
            ++rows;
            const double shear = rx * model::BuildingClass.StoreyShearSums[3][r];
            sheared += shear != 0;
            EXPECT_NEAR(vx, shear, 1e-4 * std::fabs(shear) + 1e-9) << r;
        }
        if (rules) {
            EXPECT_GT(rows, 0);
            EXPECT_GT(sheared, 0);
        } else {
            EXPECT_GT(analysed, 0);
        }
    }
}

// The masonry table's row of a material class gives the class's cracking
// stress only while its modulus and strength are the class's own; else the
// legend falls back to the ratio of the options.
TEST_F(AssessmentSetUpTest, AMasonryRowOfAnotherModulusGivesWayToTheRatio) {
    Open({"--storeys", "1", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing"});
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(Model.MasonryTable[3][3], 1.2f);
    const auto legend = [] {
        std::string t;
        for (const MasonryReportLine& l : MasonryWallAssessmentLines(0)) t += l.Text + "\n";
        return t;
    };
    EXPECT_NE(legend().find("Masonry wall crack allowable stress  : Ôo=1.20 (E4)\n"), std::string::npos);
    Model.MasonryTable[3][1] += 1;  // the row's modulus no longer the class's
    PrepareMasonryStoreyWalls();
    const double ratio = model::Options.Value[31][10] == 0 ? 0.25 : model::Options.Value[31][10];
    EXPECT_NE(legend().find("Masonry wall crack allowable stress  : Ôo=" + common::FormatNum(ratio, "0.00#") + "·fem\n"),
              std::string::npos);
}

// The slenderness limit of the axial check by storey: the lower limits
// (25, 20, 16 by Sd1) below the top storey, or on every storey of a building
// with fewer than 3 storeys above ground; the higher ones (21, 15, 11) on
// the top storey of a building of 3 or more. The storeys below ground are
// those whose level less 0.5 lies below the ground level.
TEST_F(AssessmentSetUpTest, TheSlendernessLimitFollowsTheStoreyAndTheStoreysAboveGround) {
    Open({"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky", "--code", "TBDY2018"});
    ASSERT_EQ(model::RiskyBuildingAssessment(Model), 1);
    common::Language.EnglishFlag = 1;
    const float sd1 = model::GroundMotionSpectraOf(Model).Sd1[2];
    const int band = sd1 <= 0.25f ? 0 : sd1 < 0.4f ? 1 : 2;
    const int low[3] = {25, 20, 16}, high[3] = {21, 15, 11};
    const double level1 = Model.StoreyTable[1].Level;
    const struct {
        const char* name;
        float ground;
        std::int32_t top;
        bool highOnTop;
    } cases[] = {
        {"three storeys above ground", static_cast<float>(level1 - 0.6), 3, true},
        {"storey 1 below ground: two above it", static_cast<float>(level1 - 0.4), 3, false},
        {"the top named at storey 2: two storeys above ground", static_cast<float>(level1 - 0.6), 2, false},
    };
    for (const auto& c : cases) {
        Model.SeismicLoadLevel = c.ground;
        Model.Setting4_7 = c.top;
        PrepareMasonryStoreyWalls();
        const std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(2);
        std::size_t from = 0;
        while (from < lines.size() && lines[from].Text.rfind("Hd/t < N", 0) != 0) ++from;
        ASSERT_LT(from, lines.size()) << c.name;
        int rows = 0, highRows = 0;
        for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
            const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)];
            if (!masonry_assessment::IsMasonryWall(p)) continue;
            const std::int32_t storey = Model.BeamTable[p.BeamNo].Number / Model.BeamDivisor;
            const bool higher = c.highOnTop && storey >= c.top;
            const std::string head = "¡" + masonry_assessment::WallLabelText(p) + "¡";
            for (std::size_t k = from + 4; k < lines.size() && lines[k].Text.rfind("¡", 0) == 0; ++k) {
                if (lines[k].Text.rfind(head, 0) != 0) continue;
                const std::string limit = common::FieldNum(higher ? high[band] : low[band], 3, 0);
                EXPECT_TRUE(lines[k].Text.find(" <" + limit + " ") != std::string::npos ||
                            lines[k].Text.find(" >" + limit + " ") != std::string::npos)
                    << c.name << ": " << lines[k].Text;
                ++rows;
                highRows += higher;
                break;
            }
        }
        EXPECT_GT(rows, 0) << c.name;
        EXPECT_EQ(highRows > 0, c.highOnTop) << c.name;
    }
}

}  // namespace
}  // namespace virmon
