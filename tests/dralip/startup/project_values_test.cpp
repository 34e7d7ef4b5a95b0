// The printing program's start-up loads the project's values into the state
// its chapters read: each value of a demo variant that sets it away from its
// default reaches that state, the default demo keeps the default, and the
// printed chapters show the loaded values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../print_fixture.h"
#include "dralip/chapters/capacity/capacity_settings.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/slab_crack_width.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/chapters/general/general_building_data.h"
#include "dralip/chapters/general/material_table.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/chapters/seismic/seismic_chapters.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/fea/stair_pictures.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_chapter.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/engine/headless_job.h"
#include "dralip/startup/project_values.h"
#include "model/settings/named_settings.h"
#include "model/settings/neighbour_bar_option.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

// One loaded value: where the chapters read it, its value in the print-values
// demo and in the default demo.
struct LoadedValue {
    // Starts the failure line that Mismatches writes, so it tells the chapter and the value apart
    // from the other rows.
    const char* name;
    // Called when the values are compared, not when the table is built, so it sees the state the
    // current test's start-up left. Integer and float fields are widened to double, which lets one
    // comparison serve them all.
    std::function<double()> loaded;
    // What the state must hold after the print-values demo is loaded. It has to differ from the
    // default value, or the row would pass even if nothing were loaded.
    double variant;
    double plain;
};

// The table is built on the first call and then shared by the tests of both demos. That works
// because the rows hold functions and expected numbers, never a value read from the program's
// state.
const std::vector<LoadedValue>& LoadedValues() {
    using namespace column_wall;
    using namespace combined;
    using namespace seismic;
    // One project value may feed several readers, and each reader has its own row: the slab cover
    // 9.1 is checked in the crack widths, the detailing options and the stair design, so a reader
    // that was left out is named. Most rows read state that the start-up has filled. The joint and
    // performance rows first call their own loader, since those settings are read after it, and
    // the stair and capacity rows read a structure returned by a function. A new row needs both
    // expected numbers and a variant demo that sets the value.
    static const std::vector<LoadedValue> rows = {
        // The project's code table, not 1.4 and 1.6.
        {"column and wall chapters: dead-load factor", [] { return ColumnWallSettings.DeadLoadFactor; }, 1.35, 1.4},
        {"column and wall chapters: live-load factor", [] { return ColumnWallSettings.LiveLoadFactor; }, 1.5, 1.6},
        // Option 25.1.
        {"column and wall chapters: live-load reduction bits", [] { return ColumnWallSettings.LiveLoadReductionOptions; }, 2, 1},
        {"buckling chapter: live-load reduction switch", [] { return ChapterInputs.LiveLoadReductionSwitch; }, 0, 1},
        // Project text: P-delta analysis, vertical seismic effect, Cz.
        {"column and wall chapters: P-delta analysis", [] { return ColumnWallSettings.PDeltaOption; }, 1, 0},
        {"seismic report: cracked sections of the P-delta analysis", [] { return ReportInputs.CrackedPDeltaFlag; }, 1, 0},
        {"seismic report: cracked-section rigidity multipliers", [] { return ReportInputs.CrackedSectionAnalysis; }, 1, 0},
        {"analysis options: vertical seismic option", [] { return AnalysisInputs.VerticalSeismicOption; }, 2, 0},
        {"seismic report: vertical analysis setting", [] { return ReportInputs.VerticalAnalysisSetting; }, 2, 0},
        {"combined chapters: live-load reduction Cz", [] { return CombinedSettings.LiveLoadReductionCz; }, 0.3, 1},
        {"seismic report: SNIP damping factor", [] { return ReportInputs.SnipDampingFactor; }, 1.3, 0},
        {"seismic report: SNIP soil factor", [] { return ReportInputs.SnipSoilFactor; }, 1.1, 0},
        {"seismic chapters: structure system class", [] { return ChapterInputs.StructureSystemClass; }, 5, 1},
        // Options 12 and 13 of the column section layout.
        {"column sections: wall ratio D", [] { return ColumnSectionSettings.WallAspectRatio; }, 4, 5},
        {"column sections: least end-zone length", [] { return ColumnSectionSettings.EndZoneMinLength; }, 35, 20},
        {"column sections: end-zone factor of B within Hcr", [] { return ColumnSectionSettings.EndZoneCritFactorT; }, 2.5, 2},
        {"column sections: end-zone factor of D within Hcr", [] { return ColumnSectionSettings.EndZoneCritFactorL; }, 0.25, 0.2},
        {"column sections: end-zone factor of B", [] { return ColumnSectionSettings.EndZoneFactorT; }, 1.5, 1},
        {"column sections: end-zone factor of D", [] { return ColumnSectionSettings.EndZoneFactorL; }, 0.15, 0.1},
        {"column sections: least gross ratio", [] { return ColumnSectionSettings.MinColumnRatio; }, 0.012, 0.01},
        {"column sections: least bar", [] { return ColumnSectionSettings.MinColumnBarDiameter; }, 16, 14},
        {"column sections: custom steel strength", [] { return ColumnSectionSettings.CustomSteelStrength; }, 4500, 0},
        {"column sections: custom steel modulus", [] { return ColumnSectionSettings.CustomSteelModulus; }, 2100000, 0},
        {"detailing options: wall ratio D", [] { return DetailingValue("WallColumnRatio"); }, 4, 5},
        // The least diameters and the clear bar spacing the design reads too
        // (options 10.9, 15.4 and 23.8 in mm).
        {"detailing options: least beam web bar", [] { return DetailingValue("BeamMinWebBar"); }, 14, 12},
        {"detailing options: least footing bar", [] { return DetailingValue("FootingMinBar"); }, 16, 12},
        // Options 15.5 and 15.6: the least montage and web bars of continuous footings.
        {"detailing options: least footing montage bar 15.5", [] { return DetailingValue("FootingMinMontageBar"); }, 14, 12},
        {"detailing options: least footing web bar 15.6", [] { return DetailingValue("FootingMinWebBar"); }, 10, 12},
        {"detailing options: least clear spacing of beam bars", [] { return DetailingValue("BeamBarClearDistance"); }, 4, 2.5},
        // Options of the material table.
        {"material table: G / E", [] { return MaterialInputs.ShearModulusRatio; }, 0.35f, 0.4f},
        {"material table: custom steel 1", [] { return MaterialInputs.CustomSteel1; }, 4500, 0},
        {"material table: custom steel 2", [] { return MaterialInputs.CustomSteel2; }, 2100000, 0},
        {"material table: masonry fdc of material 2", [] { return MaterialInputs.MasonryStress[2]; }, 12, 0},
        {"material table: masonry kind of material 4", [] { return MaterialInputs.MasonryKind[4]; }, 4, 0},
        // Option 2.5.
        {"combined chapters: column-on-beam factor", [] { return slab_beam::Services.ColumnOnBeamFactor; }, 1.4, 1},
        // Options 10.1 and 25.7 of the beam design checks.
        {"beam design: longitudinal cover of the crack width", [] { return slab_beam::Services.BeamCover; }, 4, 2.5},
        {"beam design: seismic option bits of the A4 marks", [] { return slab_beam::Services.SeismicOptionFlags; }, 130, 2},
        // Options 25.7, 29.9 and 29.10 of the seismic report.
        {"seismic report: A4 correction bits", [] { return ReportInputs.A4CorrectionOption; }, 130, 2},
        {"seismic report: basement Rb of the equivalent analysis", [] { return ReportInputs.RbEquivalent; }, 2.5, 1.5},
        {"seismic report: basement Rb of the modal analysis", [] { return ReportInputs.RbModal; }, 3.0, 1.5},
        {"seismic report: basement Rb mode", [] { return ReportInputs.RbModalMode; }, 3, 25},
        // The values that have their place in the options file or the
        // project text, read from it (they were named settings once).
        // Options 2.6 and 2.1: the combined beam load pictures.
        {"combined chapters: the beam and column offset option 2.6", [] { return CombinedSettings.OffsetOption; }, 2, 1},
        {"combined chapters: the slab overlap option 2.1", [] { return CombinedSettings.AxisLengthFlag; }, 0, 1},
        {"slab and beam chapters: crack width limit 6.2", [] { return slab_beam::Services.CrackWidthLimit; }, 0.3, -0.4},
        {"joint shear chapter: confined joint factor 8.3", [] { joints::LoadJointShearRun(); return joints::JointShearRun.confinedFactor; }, 0.7, 0.6},
        {"joint shear chapter: unconfined joint factor 8.4", [] { joints::LoadJointShearRun(); return joints::JointShearRun.unconfinedFactor; }, 0.5, 0.45},
        {"joint chapters: the cantilever and beam-yield option 8.6", [] { joints::LoadJointSettings(); return joints::JointSettings.CantileverOption; }, 2, 0},
        {"slab crack widths: slab cover 9.1", [] { return SlabCrackSettings.SlabClearCover; }, 3, 2},
        {"detailing options: slab cover 9.1", [] { return DetailingValue("SlabCover"); }, 3, 2},
        {"detailing options: two-way slab ratio 9.2", [] { return DetailingValue("SlabMinTensionTwoWay"); }, 0.0018, 0.002},
        {"stair slab design: two-way slab ratio 9.2", [] { return fea::StairDesignInputsOfProject().MinRatio; }, 0.0018, 0.002},
        {"stair slab design: slab cover 9.1", [] { return fea::StairDesignInputsOfProject().SlabClearCover; }, 3, 2},
        {"stair slab design: longitudinal bar cover 10.1", [] { return fea::StairDesignInputsOfProject().ConcreteCover; }, 4, 2.5},
        {"stair slab design: the code table's flexure factor", [] { return fea::StairDesignInputsOfProject().FlexureFactor; }, 0.85, 0.9},
        {"detailing options: largest slab bar spacing 9.6", [] { return DetailingValue("SlabMaxBarSpacing"); }, 25, 20},
        {"detailing options: slab spacing factor 9.7", [] { return DetailingValue("SlabSpacingFactor"); }, 2, 1.5},
        {"detailing options: largest beam stirrup spacing 11.1", [] { return DetailingValue("BeamMaxStirrupSpacing"); }, 25, 20},
        {"detailing options: Sk (3) 11.5", [] { return DetailingValue("BeamZoneBarFactor"); }, 10, 8},
        {"column sections: the least ratio option 12.13", [] { return ColumnSectionSettings.HalfMinRatioSwitch; }, 0, 1},
        {"detailing options: foundation cover 14.1", [] { return DetailingValue("FoundationCover"); }, 6, 5},
        {"detailing options: foundation tension ratio 14.2", [] { return DetailingValue("FoundationMinTension"); }, 0.0025, 0.002},
        {"detailing options: foundation bent-bar angle 14.4", [] { return DetailingValue("FoundationBentAngle"); }, 60, 45},
        {"detailing options: least foundation stirrup spacing 14.5", [] { return DetailingValue("FoundationMinStirrupSpacing"); }, 8, 10},
        {"detailing options: largest foundation stirrup spacing 14.6", [] { return DetailingValue("FoundationMaxStirrupSpacing"); }, 25, 20},
        {"detailing options: foundation bar spacing 14.7", [] { return DetailingValue("FoundationMinBarSpacing"); }, 3, 20},
        {"detailing options: largest stirrup width 14.10", [] { return DetailingValue("FoundationMaxStirrupWidth"); }, 80, 60},
        {"detailing options: mill length 17.1", [] { return DetailingValue("MaxBarLength"); }, 1000, 1200},
        {"detailing options: bent-bar span ratio 17.3", [] { return DetailingValue("BentPointDivisor"); }, 6, 4},
        {"detailing options: least Lpu 17.4", [] { return DetailingValue("MinLpu"); }, 30, 50},
        {"detailing options: Lpu divisor of d 17.5", [] { return DetailingValue("LpuDivisor"); }, 3, 2},
        {"detailing options: the bent-bar option 17.9", [] { return DetailingValue("NoBentBars"); }, 0, 1},
        {"detailing options: the odd-bar choice 17.11", [] { return DetailingValue("SingleBarChoice"); }, 0, 1},
        {"detailing options: the dense-stirrup option 17.12", [] { return DetailingValue("CondensedStirrups"); }, 1, 0},
        {"mode-shape graphs: the members' behaviour-factor mode 24.4", [] { return ChapterInputs.PerStoreyFactorsOption; }, 1, 0},
        {"time-history chapter: Newmark gamma 28.5", [] { return ChapterInputs.NewmarkGamma; }, 0.6, 0.5},
        {"time-history chapter: Newmark beta 28.6", [] { return ChapterInputs.NewmarkBeta; }, 0.3, 0.25},
        {"time-history chapter: HHT alpha 28.7", [] { return ChapterInputs.HhtAlpha; }, -0.05, 1},
        {"time-history chapter: time step 28.8", [] { return ChapterInputs.TimeHistoryStep; }, 0.02, 0.01},
        {"capacity schedules: the model option word 29.5", [] { return linear::LoadScheduleParameters().CrackedSectionOption; }, 4, 0},
        {"analysis options: given Igb of option 31.3", [] { return AnalysisInputs.BeamRigidityFactor; }, 0.35f, 0},
        {"analysis options: given Igc of option 31.3", [] { return AnalysisInputs.ColumnRigidityFactor; }, 0.7f, 0},
        {"masonry risk form: shear-crack stress ratio 31.10", [] { return ::office_export::FormInputs.WallCrackStressRatio; }, 0.3f, 0.25f},
        {"capacity schedules: masonry wall model bits 32.7", [] { return linear::LoadScheduleParameters().MasonryWallOptions; }, 5, 1},
        {"performance chapters: the damage-limit groups 35.1",
         [] { strain::LoadPerformanceOptions(); return strain::PerformanceOptions.DamageLimitOptions; }, 5, 1},
        // Header values of the project text.
        {"material table: plate concrete class, value 2 of group 6", [] { return MaterialInputs.PlateConcreteClass; }, 4, 0},
        {"analysis options: unit mesh width, value 5 of group 10", [] { return AnalysisInputs.UnitMeshWidth; }, 0.5f, 0},
        {"structural system checks: bit value 1 of the group 10 flags", [] { return ReportInputs.ProjectFlagsBit0; }, 1, 0},
        {"pushover chapter: the analysis variant", [] { return PushoverInputs.AnalysisType; }, 1, 0},
    };
    return rows;
}

// The tests on this class read the loaded state straight away, so they rely on the base fixture
// having built the demo described by Spec() and run the start-up before the test body.
class PrintValuesTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        // Switches the demo to the values in the table's variant column. Changing what the demo
        // writes for this flag means changing the rows and the printed lines below with it.
        spec.printValues = true;
        spec.crackedSections = true;  // the seismic report's cracked-section analysis
        return spec;
    }
};

// Keeps the base fixture's own building, so the plain column of the tables describes the demo
// without any switches set here.
class PlainValuesTest : public PrintFixture {};

// The rows whose loaded value is not the expected one, one line each.
std::string Mismatches(bool variant) {
    // Collects the differences instead of stopping at the first, so one run shows each value that
    // failed to arrive.
    std::string out;
    for (const LoadedValue& v : LoadedValues()) {
        const double want = variant ? v.variant : v.plain, got = v.loaded();
        // The tolerance is relative for large numbers and 1e-6 for those below 1. A steel modulus
        // of 2100000 may be off by 2.1, while a ratio of 0.0018 may be off by 0.000001, far less
        // than its distance of 0.0002 from the default 0.002. Values held as float pass, since
        // their rounding error is smaller than this.
        if (std::fabs(got - want) > 1e-6 * std::max(1.0, std::fabs(want)))
            out += std::string(v.name) + ": " + std::to_string(got) + " instead of " + std::to_string(want) + "\n";
    }
    return out;
}

// An empty text means no row differed. Comparing with it makes the failure message print the list
// of mismatches itself.
TEST_F(PrintValuesTest, EveryValueOfTheVariantReachesTheChapters) { EXPECT_EQ(Mismatches(true), ""); }

TEST_F(PlainValuesTest, TheDefaultDemoKeepsItsOwnValues) {
    EXPECT_EQ(Mismatches(false), "");
    // Guards the table rather than the program: with equal numbers in both columns, a row could
    // not tell a loaded value from an untouched default.
    for (const LoadedValue& v : LoadedValues()) EXPECT_NE(v.variant, v.plain) << v.name << ": the variant must set it away from the default";
}

// The joint chapters and the beam capacities take the one neighbour-bar
// option of the project.
TEST_F(PlainValuesTest, TheJointAndCapacityChaptersTakeOneNeighbourBarOption) {
    // Both loaders have to run before the comparison, because the settings compared below are the
    // ones they fill.
    joints::LoadJointSettings();
    capacity::LoadCapacitySettings();
    // The expected side is the project's option itself, not a number, so the test holds whatever
    // the demo's option is and fails as soon as one of the two chapters takes its value from
    // elsewhere.
    EXPECT_EQ(joints::JointSettings.NeighbourBarOption, model::NeighbourBarOption());
    EXPECT_EQ(capacity::CapacitySettings.NeighbourBarOption, model::NeighbourBarOption());
}

// The general chapters as the headless print writes them, in English.
std::string GeneralChapters(const testing_support::TempFolder& dir) {
    // The job prints registered chapters, so both groups are registered before it runs. The
    // seismic group is needed as well: the basement Rb lines are looked for in this text, and the
    // displacement factor is read after this print in a later test.
    RegisterGeneralChapters();
    seismic::RegisterSeismicChapters();
    // Has to be set before the job runs, since the lines searched for are the English ones.
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("GENERAL.PRN");
    std::string message;
    // An ASSERT cannot be used in a function that returns a string. After a failed job the
    // function therefore goes on, and the caller searches whatever the file holds.
    EXPECT_TRUE(RunHeadlessJob(path, 0, message)) << message;
    return testing_support::ReadFile(path);
}

// Lines of the general chapters that show a loaded value: the variant's
// text, and the default demo's.
struct PrintedValue {
    // Names the row in a failure; it is not searched for in the print.
    const char* what;
    // The search is byte by byte, so dots, blanks and decimals must match the print exactly. Bytes
    // outside ASCII are written as hex escapes to stay independent of the source file's encoding.
    // Such an escape runs on through any hex digit behind it, so it must be followed by something
    // else, as the blank in "\xA1   1.35" or the dot in "\xF8.= 14".
    const char* variant;
    const char* plain;
};
// Each row carries enough of its label to find the right line, since a bare "4.0" or "80" could
// turn up anywhere. The plain text of the modal Rb ends at the colon and would also be found in
// the variant's line, so for that row it is the absence of "3.0" that tells the default demo
// apart.
const PrintedValue PrintedValues[] = {
    {"the project's combination code", "CODE:PROJECT CODE 2026", "CODE:TS500 / TDY2007"},
    {"the project's first combination", "\xA1   1.35  \xA1   1.50  \xA1", "\xA1   1.40  \xA1   1.60  \xA1"},
    {"the wall ratio of the detailing options", "D >= 4", "D >= 5"},
    {"the least beam web bar of the detailing options", "Minimum web reinforcement diameter................\xF8.= 14",
     "Minimum web reinforcement diameter................\xF8.= 12"},
    {"the least clear spacing of beam bars", "Minimum two rebar spacing in beams...............cm.= 4.0",
     "Minimum two rebar spacing in beams...............cm.= 2.5"},
    {"the basement Rb of the equivalent analysis", "Seismic analysis behavior factor          Rb  : 2.5", "Seismic analysis behavior factor          Rb  : 1.5"},
    {"the basement Rb of the modal analysis", "Modal analysis behavior factor            Rb  : 3.0", "Modal analysis behavior factor            Rb  :"},
    // The detailing options of the options file's lines 14 and 17.
    {"the mill length of the detailing options", "Mill length for reinforcing bars.................cm.= 1000",
     "Mill length for reinforcing bars.................cm.= 1200"},
    {"the dense-stirrup option of the detailing options", "Beam condensed stirrup option.......................= necessary",
     "Beam condensed stirrup option.......................= required"},
    {"the largest foundation stirrup width", "Maximum stirrups spacing..........................cm.= 80",
     "Maximum stirrups spacing..........................cm.= 60"},
};

// Follows the values one step further than the table above: they must not only reach the state but
// also come out in the printed text.
TEST_F(PrintValuesTest, TheGeneralChaptersPrintTheVariantsValues) {
    const std::string text = GeneralChapters(dir);
    for (const PrintedValue& v : PrintedValues) EXPECT_NE(text.find(v.variant), std::string::npos) << v.what;
}

TEST_F(PlainValuesTest, TheGeneralChaptersPrintTheDefaultDemosValues) {
    const std::string text = GeneralChapters(dir);
    for (const PrintedValue& v : PrintedValues) {
        EXPECT_NE(text.find(v.plain), std::string::npos) << v.what;
        // Finding the default text alone would not show that the variant's is gone, so the two are
        // checked together: "D >= 5" must be there and "D >= 4" must not.
        EXPECT_EQ(text.find(v.variant), std::string::npos) << v.what;
    }
}

}  // namespace
}  // namespace dralip::test

#include "model/results/block_seismic_loads.h"

namespace dralip::test {
namespace {

// The demo with a finite-element model is needed here because the expected periods come from the
// block results of that analysis.
class FeaValuesTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.feaModel = true;
        return spec;
    }
};

// The basement period check starts from the finite-element seismic results:
// the demo's ".WrkRep" gives the whole building 1.05 and 1.15 times the
// periods above the basement (block 1's), so X passes and Y does not.
TEST_F(FeaValuesTest, BasementPeriodCheckStartsFromTheBlockReport) {
    // Points into the chapter's own array and copies nothing. The entries are read in pairs, X
    // then Y: the whole building's period first, then the period above the basement.
    const float* check = seismic::ChapterInputs.BasementPeriodCheck;
    // The first index is block 1, the second the direction, 1 for X and 2 for Y.
    const float tx = model::FeaBlocks.FeaBlockPeriod[1][1], ty = model::FeaBlocks.FeaBlockPeriod[1][2];
    // With periods of zero the products below would be zero too, and the comparisons would hold
    // even if no results had been read.
    ASSERT_GT(tx, 0);
    ASSERT_GT(ty, 0);
    // The whole building's period is a product rounded in float, so it gets a wider tolerance than
    // the period above the basement, which is expected unchanged. A period of 0.4 s, for example,
    // has to appear as 0.42 in X and 0.46 in Y.
    EXPECT_NEAR(check[0], 1.05f * tx, 1e-5);
    EXPECT_NEAR(check[1], tx, 1e-6);
    EXPECT_NEAR(check[2], 1.15f * ty, 1e-5);
    EXPECT_NEAR(check[3], ty, 1e-6);
    // The value 1 stands for X passing and Y failing. The demo's factors 1.05 and 1.15 therefore
    // have to stay on opposite sides of the check's limit; moving either across it changes this
    // expectation.
    EXPECT_EQ(seismic::ChapterInputs.BasementCheckFlags, 1);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The seismic report's cracked-section analysis is value 4 of the project's
// existing-building option word, not value 4 of option 29.5: an existing
// building analysed on cracked sections has its storey displacements taken
// at 0.4 of the analysis' in the drift checks; the option alone, or the
// existing building alone, keeps the factor 1.
struct CrackedCase {
    // Becomes the ending of the generated test's name, where only letters, digits and underscores
    // are allowed, and no two cases may share it.
    const char* name;
    bool crackedSections;
    // Option settings written as number=value, as "29.5=4", handed to the demo unchanged.
    const char* options;
    int cracked;
    // The factor the drift checks must end up with: at 0.4, a storey displacement of 10 mm from
    // the analysis counts as 4 mm.
    double factor;
};

// Googletest sets the parameter before it creates the fixture, so Spec() can already read
// GetParam() while the demo is being built.
class CrackedSectionsTest : public PrintFixture, public ::testing::WithParamInterface<CrackedCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        // Fixed for all the cases here, so what differs between them is only the cracked-section
        // switch and the option text.
        spec.existing = true;
        spec.crackedSections = GetParam().crackedSections;
        spec.optionValues = GetParam().options;
        return spec;
    }
};

TEST_P(CrackedSectionsTest, TheFlagAndTheDisplacementFactor) {
    // A precondition of the demo: on a building not marked as existing, a factor of 1 would be
    // expected anyway and would say nothing about the cracked-section switch. The test stops here
    // if it fails.
    ASSERT_EQ(model::Model.OptionBit1, 1);
    EXPECT_EQ(seismic::ReportInputs.CrackedSectionAnalysis, GetParam().cracked);
    // Run for its effect, and the returned text is dropped: the flag above is already there after
    // the start-up, while the displacement factor is checked once the seismic chapters have been
    // printed.
    GeneralChapters(dir);
    // Compared almost to the last bit of a double, so a factor carried as a float 0.4 would not
    // match the expected 0.4.
    EXPECT_DOUBLE_EQ(seismic::DisplacementFactor, GetParam().factor);
}

// The first two cases differ only in the cracked-section switch, and the factor moves from 1 to
// 0.4 with it. The third sets option 29.5 to 4 with the switch off and must behave like the
// second, which shows that the two settings are kept apart.
INSTANTIATE_TEST_SUITE_P(Demo, CrackedSectionsTest,
                         ::testing::Values(CrackedCase{"cracked", true, "", 1, 0.4}, CrackedCase{"uncracked", false, "", 0, 1.0},
                                           CrackedCase{"option_only", false, "29.5=4", 0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The existing-bar reductions of the column curves are on where the
// project's surveyed bars are in force (its ".MED" file), and the linked
// member's concrete floor is left out under the risky-building rules: the
// two inputs the viewer's column curves take.
struct ReductionCase {
    const char* name;
    bool existing, risky;
    // Expected results: mode is 1 where the surveyed bars are in force, kind is 1 where the
    // risky-building rules apply.
    int mode, kind;
};

// Both switches of the building come from the case, so each case builds and loads its own demo.
class RebarReductionTest : public PrintFixture, public ::testing::WithParamInterface<ReductionCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = GetParam().existing;
        spec.riskyBuilding = GetParam().risky;
        return spec;
    }
};

// Checks each input at its source and again where the column sections read it. A failure in the
// first pair points to the project data, one in the second pair alone to the loading between them.
TEST_P(RebarReductionTest, TheSurveyAndTheRiskyBuildingRulesSetTheReductions) {
    const ReductionCase& c = GetParam();
    EXPECT_EQ(model::ResultFiles.ExistingRebarMode, c.mode);
    EXPECT_EQ(model::RiskyBuildingRules(model::Model), c.kind);
    // Must equal the mode of the result files above. The column curves read this copy, so a change
    // of the survey state after loading would not by itself show here.
    EXPECT_EQ(combined::ColumnSectionSettings.RebarReductionMode, c.mode);
    EXPECT_EQ(combined::ColumnSectionSettings.ReductionKind, c.kind);
}

// The cases add one switch at a time: the survey turns the mode from 0 to 1 and leaves the kind at
// 0, then the risky-building rules turn the kind to 1 and leave the mode at 1. This shows that the
// two inputs do not depend on the same switch.
INSTANTIATE_TEST_SUITE_P(Demo, RebarReductionTest,
                         ::testing::Values(ReductionCase{"new_building", false, false, 0, 0},
                                           ReductionCase{"existing", true, false, 1, 0},
                                           ReductionCase{"risky_building", true, true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The four horizontal seismic cases come signed (-X, +X, -Y, +Y) from a
// nonlinear analysis, whether or not the building is an existing one; an
// existing building analysed linearly keeps the eccentric cases.
struct SignedCasesCase {
    const char* name;
    bool existing, nonlinear;
    // Expected value of the setting: 1 for the signed cases -X, +X, -Y, +Y, and 0 for the
    // eccentric ones.
    int signedCases;
};

// Sets the analysis kind and the building kind separately, so that the test can tell which of them
// decides the signs.
class SignedSeismicCasesTest : public PrintFixture, public ::testing::WithParamInterface<SignedCasesCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = GetParam().existing;
        spec.nonlinear = GetParam().nonlinear;
        return spec;
    }
};

TEST_P(SignedSeismicCasesTest, TheNonlinearAnalysisSignsTheSeismicCases) {
    const SignedCasesCase& c = GetParam();
    // These two preconditions confirm that the demo really has the analysis and the building kind
    // the case names. Without them, a demo that ignored a switch could still give the expected 0.
    ASSERT_EQ(model::Model.Nonlinear, c.nonlinear ? 1 : 0);
    ASSERT_EQ(model::RetrofitProject(model::Model), c.existing ? 1 : 0);
    // Read as the start-up left it; no chapter has to be printed or loaded first.
    EXPECT_EQ(combined::CombinedSettings.SignedSeismicCases, c.signedCases);
}

// The two existing buildings differ only in the analysis, and the setting goes from 0 to 1 between
// them. The two linear cases differ only in the building and both stay at 0, so being an existing
// building is not enough to sign the cases.
INSTANTIATE_TEST_SUITE_P(Demo, SignedSeismicCasesTest,
                         ::testing::Values(SignedCasesCase{"new_linear", false, false, 0},
                                           SignedCasesCase{"existing_linear", true, false, 0},
                                           SignedCasesCase{"existing_nonlinear", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dralip::test
