// The capacity schedules of the linear assessment on the demo's existing
// building: the heading's branches (no assessment, a masonry building, the
// exceedance thresholds, the coring count), and the comparison of the
// existing and retrofitted storey capacities with its verdicts.

#include <string>
#include <vector>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/storey_capacity_comparison.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;

class CapacitySchedulesOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.panelChecks = true;
        s.linearSchedules = true;
        return s;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(CapacityScheduleHeading, ExceedanceThresholds) {
    const struct {
        float p;
        const char* percent;
    } cases[] = {{0.59f, "50"}, {0.6f, "10"}, {1.0f, "10"}, {1.4f, "10"}, {1.41f, "2"}};
    for (const auto& c : cases) EXPECT_EQ(SpectrumExceedance(c.p), c.percent) << c.p;
}

TEST(CapacityScheduleHeading, CoreCounts) {
    const struct {
        double area, k;
        int storeys, cores;
    } cases[] = {
        {1700, 1, 2, 9},    // 8.5 rounds to 8: at least 9
        {1700, 1, 4, 12},   // three a storey
        {1900, 1, 2, 10},   // 9.5 rounds to 10
        {5000, 0.9, 2, 12}, // medium: 400 m² a core, 12.5 to 12
        {5000, 1, 2, 25},
    };
    for (const auto& c : cases) EXPECT_EQ(CoreCount(c.area, c.k, c.storeys), c.cores) << c.area << " " << c.k << " " << c.storeys;
}

// The designed building without the assessment flag: the title, the
// material line, the R = 1 note and the strength note only.
TEST_F(CapacitySchedulesOnDemo, DesignWithoutAssessmentPrintsTheShortHeading) {
    model::Model.OptionBit1 = 0;
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText([] { EXPECT_TRUE(PrintCapacityScheduleHeading(0)); }));
    EXPECT_TRUE(Has(lines, "COLUMNS CAPACITY SCHEDULE  "));
    EXPECT_FALSE(Has(lines, "BUILDING DATA LEVEL FACTOR"));
    EXPECT_FALSE(Has(lines, "DESIGN SPECTRUM MULTIPLIER"));
    EXPECT_TRUE(Has(lines, "EXISTING CONCRETE MATERIAL"));
    EXPECT_TRUE(Has(lines, "E2: C16,S220,E=265000"));
    EXPECT_TRUE(Has(lines, "BUILDING LINEER CAPACITY ANALYSIS CALCULATED R=1"));
    EXPECT_TRUE(Has(lines, "(fck,fyk)"));
}

// A masonry building: its own title, the control method 4 mm below it, the
// parameter lines a, d, n and o only, the wall model lines; the schedules end
// after the heading.
TEST_F(CapacitySchedulesOnDemo, MasonryBuildingEndsAfterTheHeading) {
    model::Model.OptionBit1 = 1;
    model::BuildingClass.MasonryClass = 2;
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacitySchedules(2); }));
    EXPECT_TRUE(Has(lines, "MASONRY BUILDING PERFORMANCE REPORT"));
    EXPECT_TRUE(Has(lines, "PERFORMANCE OF BUILDING CONTROL METHOD"));
    EXPECT_TRUE(Has(lines, "BUILDING DATA LEVEL FACTOR"));
    EXPECT_TRUE(Has(lines, "LIVE LOAD REDUCTION FACTOR"));
    EXPECT_TRUE(Has(lines, "DESIGN SPECTRUM MULTIPLIER"));
    EXPECT_TRUE(Has(lines, "(50 years probabilty of exceedance %"));
    EXPECT_FALSE(Has(lines, "MEMBER CRACK SECTION ANALYSIS"));
    EXPECT_FALSE(Has(lines, "BEAM REBAR REALIZATION RATIO"));
    EXPECT_TRUE(Has(lines, "MASONRY WALL ANALYSIS MODEL"));
    EXPECT_TRUE(Has(lines, "TWO HOLE INTER WALL HEIGHT OPTION"));
    EXPECT_TRUE(Has(lines, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=2"));
    EXPECT_FALSE(Has(lines, "\xA1" "COLUMN\xA1"));
    EXPECT_FALSE(Has(lines, "BEAMS CAPACITY SCHEDULE"));
}

// The heading's branches by the building, the code and the regulation:
// the masonry building's control method by the 2018 rules and the risky
// building regulation, its stiffness line before the 2018 rules only (and
// then its R = 2 note, an empty line under them), the mixed building's
// shear shares, the knowledge levels' coring texts and the masonry
// material's line.
TEST_F(CapacitySchedulesOnDemo, HeadingBranches) {
    model::ProjectModel& m = model::Model;
    testing_support::WriteFile(base + ".MASS", "100,1,2,3,4,5\r\n100,1,2,3,4,5\r\n100,1,2,3,4,5\r\n");
    const struct {
        std::int32_t kind, code, risky;
        float share, k;
        const char* present;
        const char* absent;
    } cases[] = {
        {2, 5, 0, 1, 1, "TDY2007 SECTION 7- EVALUATION OF EXISTING BUILDINGS", "TBDY2018 SECTION 11"},
        {2, 5, 0, 1, 1, "MASONRY WALL PIECE STIF RIGIDITY OPTION                : A / Hw", "BUILDING LINEER"},
        {2, 6, 0, 1, 1, "TBDY2018 SECTION 11", "MASONRY WALL PIECE STIF"},
        {2, 6, 0, 1, 1, "(fck,fyk)", "CALCULATED R=2"},
        {2, 6, 1, 1, 1, "REGULATION OF RISKY BUILDING DETECTION", "TBDY2018 SECTION 11"},
        {1, 5, 0, 0.3f, 1, " In construction, Concrete and Masonry shear force distribution: 0.70 RF concrete +0.30 Masonry", "MASONRY BUILDING"},
        {1, 5, 0, 0, 1, "COMPREHENSIVE KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM THREE MORE AND TOTAL MINIMUM 9 MORE.", "Concrete and Masonry"},
        {1, 5, 0, 0, 0.79f, "LIMITED KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM TWO MORE.", "TOTAL MINIMUM"},
        {0, 5, 0, 0, 0.8f, "BUILDING DATA LEVEL FACTOR", "KNOWLEDGE LEVEL"},
    };
    common::Language.EnglishFlag = 1;
    for (const auto& c : cases) {
        m.OptionBit1 = 1;
        m.OptionBit2 = c.risky;
        m.Setting7_7 = c.k;
        model::Options.Value[22][3] = c.code;
        model::BuildingClass.MasonryClass = c.kind;
        model::BuildingClass.MasonryShare = c.share;
        const std::vector<std::string> lines = Lines(PrintText([] { (void)PrintCapacityScheduleHeading(2); }));
        EXPECT_TRUE(Has(lines, c.present)) << c.present;
        EXPECT_FALSE(Has(lines, c.absent)) << c.absent;
    }
    // A masonry material among the existing ones: its own line, under the
    // label's 57 blanks, numbered one above its index.
    m.MaterialCount = 2;
    m.MaterialTable[2] = m.MaterialTable[1];
    m.MaterialTable[2].SteelClass = 6;
    m.MaterialTable[2].MaterialConcreteStrength = 20;
    m.MaterialTable[2].ElasticModulus = 15000;
    m.MaterialTable[2].V4 = 1.8f;
    model::BuildingClass.MasonryClass = 0;
    const std::vector<std::string> lines = Lines(PrintText([] { (void)PrintCapacityScheduleHeading(2); }));
    EXPECT_TRUE(Has(lines, std::string(57, ' ') + "E3: Wall  fem=20(kg/cm\xB2),E=15000(kg/cm\xB2),g=1.8(t/m\xB3)"));
}

// The coring line of a building with concrete members, from the floor
// areas of the storey mass file: 3 × 1700 m² at k = 0.9 (medium) gives
// 5100 / 400 = 12.75, 13 cores.
TEST_F(CapacitySchedulesOnDemo, CoringFromTheStoreyMassFile) {
    model::Model.OptionBit1 = 1;
    model::Model.Setting7_7 = 0.9f;
    model::BuildingClass.MasonryClass = 1;
    testing_support::WriteFile(base + ".MASS", "1700,1,2,3,4,5\r\n1700,1,2,3,4,5\r\n1700,1,2,3,4,5\r\n");
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityScheduleHeading(0); }));
    EXPECT_TRUE(Has(lines, "MEDIUM KNOWLEDGE LEVEL; MUST CORING EVERY STORY MINIMUM THREE MORE AND TOTAL MINIMUM 13 MORE."));
}

// The storey comparison: the demo's existing members give the rows the
// balanced chapter's capacities; lowered existing sums make the existing
// building fall short below the storey, lowered retrofitted capacities the
// retrofitted one too; Ve equal to Vr is marked but not counted.
TEST_F(CapacitySchedulesOnDemo, StoreyComparisonVerdicts) {
    ComputeMemberCapacities(2);
    (void)PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    ASSERT_GT(BalancedMoments.ConnectedBeamChainCount, 0);
    common::Language.EnglishFlag = 1;
    std::vector<std::string> lines = Lines(PrintText([] { PrintStoreyCapacityComparison(2); }));
    EXPECT_TRUE(Has(lines, "   Exist building is sufficient. \xF2"));
    const std::int32_t rows = model::SeismicResults.DiaphragmCount;
    ASSERT_GE(rows, 2);
    EXPECT_GT(StoreyComparison.StoreyForceAboveX[static_cast<std::size_t>(rows)], 0);
    // The existing members' capacity sums a hundredth: short everywhere above the basement.
    for (auto& row : BalancedMoments.StoreyOwnMaterialCapacitySum)
        for (float& v : row) v *= 0.01f;
    lines = Lines(PrintText([] { PrintStoreyCapacityComparison(2); }));
    const std::int32_t top = model::SeismicResults.DiaphragmStorey[rows];
    EXPECT_TRUE(Has(lines, "   Exist. Building, " + std::to_string(top) + ". story (not sufficient below this story) But, sufficient after retrofit. \xF2"));
    for (double& v : BalancedMoments.StoreyShearResultX) v *= 0.01;
    lines = Lines(PrintText([] { PrintStoreyCapacityComparison(2); }));
    EXPECT_TRUE(Has(lines, " But, not sufficient after retrofit. \xF1"));
    // Two blocks: each table opens with its block line, the block number
    // after a blank; one block has no block line.
    ASSERT_EQ(model::DiaphragmBlocks.BlockCount, 1);
    EXPECT_FALSE(Has(lines, "Building Block Story Capacity Check"));
    model::DiaphragmBlocks.BlockCount = 2;
    lines = Lines(PrintText([] { PrintStoreyCapacityComparison(2); }));
    EXPECT_TRUE(Has(lines, "    1. Building Block Story Capacity Check"));
    EXPECT_TRUE(Has(lines, "    2. Building Block Story Capacity Check"));
    model::DiaphragmBlocks.BlockCount = 1;
    // No beam line with columns at both ends: nothing.
    BalancedMoments.ConnectedBeamChainCount = 0;
    EXPECT_TRUE(PrintText([] { PrintStoreyCapacityComparison(2); }).empty());
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// The beam scan goes on after each line's last record and never moves back:
// with every line's last record left at 0 (below the record itself) each
// record counts as its own line, and the scan still ends; the last printed
// line is the last ordinary beam's.
TEST_F(CapacitySchedulesOnDemo, BeamScanNeverMovesBack) {
    ComputeMemberCapacities(0);
    (void)PrintText([] { PrintBalancedMomentPerformance(0, 0); });
    const std::string normal = PrintText([] { PrintBeamCapacitySchedule(0); });
    const std::int32_t last = LastListedBeam;
    EXPECT_GT(last, 0);
    for (BeamCapacityRow& r : LinearCapacity.BeamCapacityTable) r.ChainEnd = 0;
    const std::string text = PrintText([] { PrintBeamCapacitySchedule(0); });
    EXPECT_EQ(LastListedBeam, last);
    EXPECT_EQ(text, normal);  // the demo's lines are single records
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// Hand-worked column rows of the designed building: a 30 × 60 column with
// 4 ø16 a face prints 2×4ø16 and As = 4 · 256 · 0.00785 · 2 = 16.08; with
// 2 ø14 web bars a face 2×4ø16+2×2ø14 g. and (4 · 256 + 2 · 196) · 0.00785 · 2
// = 22.23.
TEST_F(CapacitySchedulesOnDemo, RectangularColumnBarTextsAndAreas) {
    using VR = model::VerticalRebarRecord;
    model::ProjectModel& m = model::Model;
    ComputeMemberCapacities(0);
    (void)PrintText([] { PrintBalancedMomentPerformance(0, 0); });
    m.ColumnTable[1].SizeX = 30;
    m.ColumnTable[1].SizeY = 60;
    common::Language.EnglishFlag = 1;
    const std::string label = "\xA1" "C" + seismic::MemberLabel(m.ColumnTable[1].Number, m.ColumnDivisor);
    const struct {
        std::int16_t webs, webDiameter;
        std::string text;
    } cases[] = {
        {0, 0, "30\xD7" "60  \xA1" "2\xD7" "4\xF8" "16           \xA1 16.08\xA1"},
        {2, 14, "30\xD7" "60  \xA1" "2\xD7" "4\xF8" "16+2\xD7" "2\xF8" "14 g. \xA1 22.23\xA1"},
    };
    for (const auto& c : cases) {
        VR bars;
        rt::Get(model::VerticalRebarFileNo, 1, bars);
        bars.Set(VR::MainBarCount, std::int16_t{4});
        bars.Set(VR::MainBarDiameter, std::int16_t{16});
        bars.Set(VR::WebBarCount, c.webs);
        bars.Set(VR::WebBarCode, c.webDiameter);
        rt::Put(model::VerticalRebarFileNo, 1, bars);
        const std::vector<std::string> lines = Lines(PrintText([] { PrintColumnCapacitySchedule(0); }));
        std::string row;
        for (const std::string& l : lines)
            if (l.rfind(label, 0) == 0) row = l;
        EXPECT_NE(row.find(c.text), std::string::npos) << row;
    }
}

}  // namespace
}  // namespace dralip::test
namespace dralip::test {
namespace {

using namespace dralip::linear;

// The demo's existing building with flat-slab strips on the top storey: its
// further line members, after the project's beams in the beam table.
class StripCapacitySchedulesOnDemo : public CapacitySchedulesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = CapacitySchedulesOnDemo::Spec();
        s.flatSlabStrips = true;
        return s;
    }
};

// A storey row with a beam of the project's own material leaves out the
// balanced beam sums of the coded columns' joints; a further line member
// (a slab strip) of that material counts as a beam of the project does.
TEST_F(StripCapacitySchedulesOnDemo, FurtherLineMembersCountAsBeamsOfTheRow) {
    using B = model::BeamRecord;
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    ComputeMemberCapacities(2);
    (void)PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    ASSERT_GT(BalancedMoments.ConnectedBeamChainCount, 0);
    const std::int32_t top = model::SeismicResults.DiaphragmCount;
    std::int32_t beam = 0, strip = 0;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        B r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(B::DiaphragmRowA) != top || r.Get(B::PanelRecord) > 0) continue;
        if (b <= m.BeamCount && beam == 0) beam = b;
        if (b > m.BeamCount && strip == 0) strip = b;
    }
    ASSERT_GT(beam, 0);
    ASSERT_GT(strip, 0);
    // Every column's top joint coded, with the beam sums the chapter left;
    // no upper limit on the existing capacity.
    JointSums& joints = *LinearCapacity.Joints;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        const std::int32_t j = r.Get(VM::TopJoint);
        if (j >= 1 && j <= MaxJoints) joints.Beam[j][0] = 100;
    }
    for (auto* limits : {&BalancedMoments.StoreyShearCapacityX, &BalancedMoments.StoreyShearCapacityY})
        for (float& v : *limits) v = 1e9f;
    const auto topRow = [&](std::int32_t defaultMember) {
        for (std::int32_t b = 1; b <= m.BeamTotal; ++b) m.BeamTable[b].MaterialNumber = b == defaultMember ? 0 : 1;
        common::Language.EnglishFlag = 1;
        const std::string label = "   \xA1" + common::StoreyRowLabel(top, 6) + "\xA1";
        for (const std::string& l : Lines(PrintText([] { PrintStoreyCapacityComparison(2); })))
            if (l.rfind(label, 0) == 0) return l;
        return std::string();
    };
    const std::string none = topRow(0), ofBeam = topRow(beam), ofStrip = topRow(strip);
    ASSERT_FALSE(none.empty());
    EXPECT_NE(ofBeam, none);
    EXPECT_EQ(ofStrip, ofBeam);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A beam line's rows worked by hand in the designed building (knowledge
// factor 1): 30 × 60 cm, cover 3 cm, C25 (250 kg/cm²) and S420 (4200),
// stirrups ø8 at 20 and 10 cm at the ends; rigid ends 0.2 m on an axis span
// of 5 m (clear span 4.6 m); capacities Mru' 10 and Mra' 6 at the left end,
// Mru' 14 and Mra' 8 at the right; n = 0.5, moment reduction 0.9.
//   V1 = (10 + 8) / 4.6 = 3.913, V2 = (6 + 14) / 4.6 = 4.348;
//   Mru = 10 + 0.2 V1 = 10.78, Mra = 6 + 0.2 V2 = 6.87 at the left axis,
//   Mra = 8 + 0.2 V1 = 8.78, Mru = 14 + 0.2 V2 = 14.87 at the right one.
//   Mg = 0.9 (G + 0.5 Q): left 0.9 (-8 - 1) = -8.10 (10 > 8.10: met),
//   right 0.9 (-16 - 2) = -16.20 (14 < 16.20: short).
//   Vr = 0.65 · 0.8 · 1.106 √250 · 30 · 57 / 1000 + 2 · 0.00785 · 64 · 57
//        · 4200 / 10 / 1000 = 15.55 + 24.05 = 39.60 at both ends.
//   Vd, left: gravity |5 + 0.5 · 2| = 6, end moments |12 + 8| / 5 = 4 in X;
//   case 1 min(6 + 4, |6 + 4|) = 10, case 2 min(10, |6 - 4|) = 2, case 3
//   min(6, |6 + 1|) = 6, case 4 min(6, |6 - 1|) = 5: Vd = 10 (< 39.60);
//   right: gravity |-5 - 1| = 6; case 2 min(10, |-6 - 4|) = 10: Vd = 10.
//
// A pinned left end: the capacity pass puts no rigid zone there (a = 0), so
// the row shows L = 4.6 + 0 + 0.2 = 4.800 and a = 0.000; the left axis
// keeps the face's capacities (Mra 6.00, Mru 10.00) and the right one is
// as above. With the X earthquake shears 8 and -8 at both ends the capacity
// shear governs: left, case 1 min(6 + |12 + 8| / 4.8, |6 + 8|) = min(10.167,
// 14) = 10.17; right, case 2 min(6 + 20 / 4.8, |-6 - 8|) = 10.17 (with the
// clear span 4.6 it would be 6 + 20 / 4.6 = 10.35).
TEST_F(CapacitySchedulesOnDemo, BeamLineRowsWorkedByHand) {
    using B = model::BeamRecord;
    using K = model::BeamRebarRecord;
    struct Case {
        bool pinnedLeft;
        float eq9, eq10;  // both ends' X earthquake shears
        const char *left1, *left2, *right1, *right2;
    };
    const Case cases[] = {
        {false, 3, -4, "\xA1  30\xA1 5.000\xA1" "0.200\xA1Lft\xA1",
         "   6.00\xA1  10.00 >  -8.10 \xF2 \xA1   6.87\xA1  10.78\xA1  10.00 <  39.60 \xF2\xA1",
         "\xA1  60\xA1      \xA1" "0.200\xA1Rgt\xA1",
         "   8.00\xA1  14.00 < -16.20 \xF1 \xA1   8.78\xA1  14.87\xA1  10.00 <  39.60 \xF2\xA1"},
        {true, 8, -8, "\xA1  30\xA1 4.800\xA1" "0.000\xA1Lft\xA1",
         "   6.00\xA1  10.00 >  -8.10 \xF2 \xA1   6.00\xA1  10.00\xA1  10.17 <  39.60 \xF2\xA1",
         "\xA1  60\xA1      \xA1" "0.200\xA1Rgt\xA1",
         "   8.00\xA1  14.00 < -16.20 \xF1 \xA1   8.78\xA1  14.87\xA1  10.17 <  39.60 \xF2\xA1"},
    };
    model::ProjectModel& m = model::Model;
    m.OptionBit1 = 1;
    m.OptionBit2 = 0;
    m.PackedFactor1 = 0.5f;
    m.PackedFactor2 = 0.9f;
    ComputeMemberCapacities(0);
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= m.BeamCount && beam == 0; ++b) {
        B r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(B::PanelRecord) == 0 && r.Get(B::StartColumn) > 0 && r.Get(B::EndColumn) > 0 &&
            LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)].ChainEnd == b)
            beam = b;
    }
    ASSERT_GT(beam, 0);
    model::BeamEntry& e = m.BeamTable[beam];
    for (const Case& c : cases) {
        // The capacity pass, with the line's left end pinned or not.
        e.V10 = c.pinnedLeft ? -1 : 0;
        e.V11 = 0;
        ComputeMemberCapacities(0);
        (void)PrintText([] { PrintBalancedMomentPerformance(0, 0); });
        BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
        if (c.pinnedLeft) {
            EXPECT_EQ(row.EndZoneI, 0.0f);
        }
        EXPECT_GT(row.EndZoneJ, 0.0f);
        CapacityRunValues.SeismicFactorX = CapacityRunValues.SeismicFactorY = 1;
        common::NumberText.MomentUnitFactor = 1;
        model::Options.ForceUnitFactor = 1;
        model::Options.Value[10][1] = 3;
        common::MaterialState& mat = common::Materials;
        mat.DesignMethod = 1;
        mat.ConcreteClassStrength[mat.BeamColumnConcreteClass] = 250;
        mat.SteelClassStrength[mat.BeamColumnSteelClass] = 4200;
        e.MaterialNumber = 0;  // the project's classes, set above
        e.Width = 30;
        e.Depth = 60;
        e.V10 = e.V11 = 0;
        row.ClearSpan = 4.6f;
        if (!c.pinnedLeft) row.EndZoneI = 0.2f;
        row.EndZoneJ = 0.2f;
        row.NegativeCapacityI = 10, row.PositiveCapacityI = 6, row.NegativeCapacityJ = 14, row.PositiveCapacityJ = 8;
        row.EndMomentI = {0, 12, -12, 0, 0};
        row.EndMomentJ = {0, 8, -8, 0, 0};
        B r;
        rt::Get(model::BeamFileNo, beam, r);
        const float left[13] = {0, 5, 2, 0, 0, 0, 0, 0, 0, c.eq9, c.eq10, 1, 1};
        const float right[13] = {0, -5, -2, 0, 0, 0, 0, 0, 0, c.eq9, c.eq10, 1, 1};
        for (int k = 1; k <= 12; ++k) {
            r.Set(B::LeftShear, k, left[k]);
            r.Set(B::RightShear, k, right[k]);
            r.Set(B::LeftMoment, k, k == 1 ? -8.0f : k == 2 ? -2.0f : 0.0f);
            r.Set(B::RightMoment, k, k == 1 ? -16.0f : k == 2 ? -4.0f : 0.0f);
        }
        rt::Put(model::BeamFileNo, beam, r);
        K bars;
        rt::Get(model::BeamRebarFileNo, beam, bars);
        bars.Set(K::StirrupDiameter, std::int16_t{8});
        bars.Set(K::StirrupSpacing, std::int16_t{20});
        bars.Set(K::StirrupSpacing2, std::int16_t{10});
        rt::Put(model::BeamRebarFileNo, beam, bars);
        common::Language.EnglishFlag = 1;
        const std::vector<std::string> lines = Lines(PrintText([] { PrintBeamCapacitySchedule(0); }));
        const std::string label = ("B" + seismic::MemberLabel(e.Number, m.BeamDivisor) + "      ").substr(0, 6);
        std::size_t at = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find("\xA1" + label + " \xA1") != std::string::npos) at = i;
        ASSERT_LT(at + 1, lines.size()) << c.pinnedLeft;
        EXPECT_NE(lines[at].find(c.left1), std::string::npos) << lines[at];
        EXPECT_NE(lines[at].find(c.left2), std::string::npos) << lines[at];
        EXPECT_NE(lines[at + 1].find(c.right1), std::string::npos) << lines[at + 1];
        EXPECT_NE(lines[at + 1].find(c.right2), std::string::npos) << lines[at + 1];
    }
}

}  // namespace
}  // namespace dralip::test
