/*
 * Runs the completion step over a project model held in globals and checks the fields it derives.
 * Each test writes the options file into the program folder first, then fills Model by hand or
 * from a sample text, and reads the results back from Model, Options, Settings and the common
 * tables. The completion takes the options from the file, so a value put there reaches the result
 * without a separate read. As that state outlives a test, loops over several cases reset the model
 * before each one.
 */
#include "model/project/model_completion.h"

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_text.h"
#include "platform/rt/filesys.h"
#include "model/project_fixture.h"

namespace model {
namespace {

using test::OptionsText;

class ModelCompletionTest : public test::ProjectFolders {
protected:
    void SetUp() override {
        ProjectFolders::SetUp();
        // The seismic code lives in memory as well as in the file, so both are put back to a
        // neutral start here.
        Options.Value[22][3] = 0;
        test::WriteFile(Prog() + "/ZOVCARD.OPS", OptionsText({}));
    }
    // Only the file is written; Options sees the code when the completion reads the file. Each
    // call replaces the whole file, so options of an earlier call are gone, and an entry for 22, 3
    // in the map is overwritten by the code.
    void SeismicCode(int code, std::map<std::pair<int, int>, std::string> more = {}) {
        more[{22, 3}] = std::to_string(code);
        test::WriteFile(Prog() + "/ZOVCARD.OPS", OptionsText(more));
    }
    // A model as the reader leaves it: two storeys of members.
    void SmallModel() {
        ProjectModel& m = Model;
        m.StoreyCount = 5;
        m.BeamDivisor = 1000;
        m.ColumnDivisor = 100;
        m.BehaviourFactorX = 4;
        // With the divisor 1000, beam 1001 lies on storey 1 and beam 3002 on storey 3; column 201
        // with its divisor 100 lies on storey 2. The highest storey in use is therefore 3, below
        // the StoreyCount of 5.
        m.BeamTable[1].Number = 1001;
        m.BeamTable[2].Number = 3002;
        m.BeamCount = 2;
        m.ColumnTable[1].Number = 201;
        m.ColumnCount = 1;
        m.ColumnTotal = 1;
        m.Setting4_7 = 4;
    }
};

TEST_F(ModelCompletionTest, StoreyCountFollowsTheMembers) {
    SmallModel();
    CompleteProjectModel();
    EXPECT_EQ(Model.StoreyCount, 3);
    // Setting4_7 started at 4 and comes down with the storey count.
    EXPECT_EQ(Model.Setting4_7, 3);
    EXPECT_EQ(common::NumberText.StoreyCount, 3);
}

TEST_F(ModelCompletionTest, PackedStiffnessFactors) {
    struct Case {
        int32_t packed;
        float f1, f2, f3;
    };
    // 120090080 reads as the groups 120, 090 and 080 in hundredths: 1.2, 0.9 and 0.8. Zero gives 1
    // three times. 35070040 does not follow the plain split: its groups 70 and 40 come out as 0.85
    // and 0.7.
    for (const Case& c : {Case{35070040, 0.35f, 0.85f, 0.7f}, Case{0, 1, 1, 1}, Case{120090080, 1.2f, 0.9f, 0.8f}}) {
        SCOPED_TRACE(c.packed);
        ResetProjectModel();
        Model.StiffnessFactorsPacked = c.packed;
        CompleteProjectModel();
        EXPECT_FLOAT_EQ(Model.PackedFactor1, c.f1);
        EXPECT_FLOAT_EQ(Model.PackedFactor2, c.f2);
        EXPECT_FLOAT_EQ(Model.PackedFactor3, c.f3);
    }
}

TEST_F(ModelCompletionTest, MaterialDefaultsAndUserClasses) {
    // Option 4, 3 is the strength of concrete class 3, the class chosen below, so 250 is what an
    // empty strength gets.
    test::WriteFile(Prog() + "/ZOVCARD.OPS", OptionsText({{{4, 3}, "250"}}));
    ProjectModel& m = Model;
    m.MaterialCount = 2;
    m.BeamColumnConcreteClass = 3;
    m.BeamColumnSteelClass = 0;  // becomes 3
    m.MaterialTable[0] = {200, 2, 300000, 0, 0, 2};
    m.MaterialTable[1] = {0, 4, 0, 0, 0, 4};
    m.MaterialTable[2] = {350, 0, 320000, 0, 0, 0};
    CompleteProjectModel();
    EXPECT_EQ(m.BeamColumnSteelClass, 3);
    EXPECT_FLOAT_EQ(m.MaterialTable[1].MaterialConcreteStrength, 250);  // 0 filled from class 3
    // The missing modulus comes from entry 0, whose own strength of 200 is not used for the fill.
    EXPECT_FLOAT_EQ(m.MaterialTable[1].ElasticModulus, 300000);
    EXPECT_FLOAT_EQ(m.MaterialTable[2].SteelClass, 3);
    // Entries past MaterialCount, which is 2 here, are filled with the defaults too.
    for (long k = 3; k <= 10; ++k) {
        EXPECT_FLOAT_EQ(m.MaterialTable[k].MaterialConcreteStrength, 250);
        EXPECT_FLOAT_EQ(m.MaterialTable[k].StirrupClass, 3);
    }
    EXPECT_FLOAT_EQ(common::Materials.ConcreteClassStrength[7], 350);  // material 2 is class 7
    EXPECT_FLOAT_EQ(common::Materials.MaterialTable[2].MaterialConcreteStrength, 350);
}

TEST_F(ModelCompletionTest, SpectrumCodeZoneCoefficient) {
    struct Case {
        float sds, sd1, zone, ss;
        float expected;
    };
    // SDS 0 clears the coefficient; the last pass then takes it from Ss.
    for (const Case& c : {Case{0, 0.4f, 0.3f, 0, 0}, Case{0, 0.4f, 0.3f, 0.6f, 0.2f}, Case{1, 0.4f, 0, 0, 0.1f},
                          Case{1, 0.4f, 0.35f, 0, 0.35f}}) {
        ResetProjectModel();
        SeismicCode(6);
        Model.Setting11_1 = 1;
        Model.SpectralAccelerationS = c.sds;
        Model.SpectralAcceleration1 = c.sd1;
        Model.ZoneCoefficient = c.zone;
        Model.Setting11_4 = c.ss;
        CompleteProjectModel();
        EXPECT_EQ(Model.SpectrumCodeFlag, 1);
        EXPECT_FLOAT_EQ(Model.ZoneCoefficient, c.expected);
    }
}

TEST_F(ModelCompletionTest, OptionBitsAndTheEffectiveD) {
    SeismicCode(6, {{{12, 11}, "6"}});
    Model.OptionBits = 3;
    // OptionBits is a packed word; setting it changes none of the decoded flags until this call.
    DecodeOptionBits();
    Model.Setting9_9 = 0;
    CompleteProjectModel();
    // The file asks for 6 in option 12, 11, yet 5 is expected with the word 3 and Setting9_9 at 0.
    EXPECT_DOUBLE_EQ(Options.EffectiveD, 5.0);
}

TEST_F(ModelCompletionTest, AssessmentResetsTheDuctilityOptions) {
    // The base path decides where the reset options are written: P.OPS in the data folder, not the
    // shared file of the program folder.
    Paths.ProjectBasePath = Data() + "/P";
    SeismicCode(5, {{{12, 11}, "6"}, {{13, 10}, "1.25"}, {{13, 5}, "3"}, {{33, 6}, "15"}});
    Settings.KolOrtaEtrOps = 1;
    Settings.Kol2EtrOps = 1;
    Model.OptionBits = 1;
    DecodeOptionBits();
    Model.Setting9_9 = 1;
    CompleteProjectModel();
    EXPECT_DOUBLE_EQ(Options.EffectiveD, 5.0);
    EXPECT_DOUBLE_EQ(Options.Value[12][11], 5.0);
    // 1.25 was given in 13, 10 and arrives in 13, 8; likewise the 3 of 13, 5 arrives in 13, 4.
    EXPECT_DOUBLE_EQ(Options.Value[13][8], 1.25);
    EXPECT_DOUBLE_EQ(Options.Value[13][4], 3);
    EXPECT_DOUBLE_EQ(Options.Value[33][6], 0);
    EXPECT_DOUBLE_EQ(Options.Value[12][8], 40);
    EXPECT_EQ(Settings.KolOrtaEtrOps, 0);
    EXPECT_EQ(Settings.Kol2EtrOps, 0);
    // The options file of the project is rewritten with the reset values.
    ASSERT_TRUE(rt::FileExists(Data() + "/P.OPS"));
    // Clearing the state first makes sure that the values checked next come from the file.
    Options = OptionsState{};
    ReadOptionsFile();
    EXPECT_EQ(Options.OptionsFromProject, 1);
    EXPECT_DOUBLE_EQ(Options.Value[12][8], 40);
    EXPECT_DOUBLE_EQ(Options.Value[12][11], 5.0);
}

TEST_F(ModelCompletionTest, DiaphragmMenuEntryIsAskedForOnce) {
    test::WriteFile(Prog() + "/ZOVCARD.OPS", OptionsText({{{24, 4}, "1"}}));
    SmallModel();
    Model.BeamTable[1].DiaphragmNumber = 1;
    Model.BeamTable[2].DiaphragmNumber = 0;
    Model.ColumnTable[1].DiaphragmNumber = 0;
    CompleteProjectModel();
    EXPECT_TRUE(Model.DiaphragmMoveMenuWanted);

    // The second half has neither the option nor a diaphragm number set on a beam.
    ResetProjectModel();
    test::WriteFile(Prog() + "/ZOVCARD.OPS", OptionsText({}));
    SmallModel();
    CompleteProjectModel();
    EXPECT_FALSE(Model.DiaphragmMoveMenuWanted);
}

TEST_F(ModelCompletionTest, SampleProjectIsCompleted) {
    test::SampleProject p = test::MakeSampleProject();
    p.head[9] = "1,0,0,4,0,6,0.9,35070040";  // Setting7_2 0: the load of kind 5 / 3 sets it
    test::WriteFile(Data() + "/tower.ZO4", p.Text());
    SeismicCode(1);
    // Reading the text also completes the model, so the options file with the code has to be there
    // before this call.
    ReadProjectText(Data() + "/tower.ZO4");
    const ProjectModel& m = Model;
    // Slab beam appended as beam 3.
    EXPECT_EQ(m.BeamTotal, 3);
    const BeamEntry& b = m.BeamTable[3];
    EXPECT_EQ(b.Number, 1005);
    EXPECT_EQ(b.FaceOffset, 8);
    EXPECT_FLOAT_EQ(b.StartLevel, 9);
    // The values 11 to 17 each stand in one field of the beam, so two fields copied crosswise
    // would fail.
    EXPECT_EQ(b.MaterialNumber, 11);
    EXPECT_EQ(b.V17, 15);
    EXPECT_EQ(b.V18, 16);
    EXPECT_EQ(b.DiaphragmCopy, 12);
    EXPECT_EQ(b.V20, 13);
    EXPECT_FLOAT_EQ(b.BehaviourFactor, 14);
    EXPECT_EQ(b.V25, 17);
    EXPECT_EQ(m.ColumnTotal, 3);
    // Statistics and flags.
    EXPECT_EQ(m.FlaggedColumnCount, 2);  // column 1 and the polygon column
    EXPECT_EQ(m.FlaggedColumnStorey, 1);
    EXPECT_EQ(m.SoilLoadsPresent, 1);
    EXPECT_FLOAT_EQ(m.Setting7_2, 1);
    EXPECT_EQ(m.StageCaseCount, 1);
    EXPECT_EQ(m.OptionBit6_8, 0);
    EXPECT_EQ(m.Setting9_1Step, 1);
    EXPECT_EQ(m.ConcreteStressLabel, "fcd");
    EXPECT_FLOAT_EQ(m.HighDuctility, 0);  // R 4 under code 1
    EXPECT_EQ(m.CurrentStorey, 1);
    EXPECT_EQ(common::Materials.CurrentSteelClass, 3);
}

TEST_F(ModelCompletionTest, HighDuctilityByCodeAndFactor) {
    struct Case {
        int code;
        float r;
        float high;
    };
    // Under code 1 the factor 7 counts as high and 6 does not; under code 2 the limit lies at 5,
    // with 4.9 just below it. Code 6 gives 0 even for 8.
    for (const Case& c : {Case{1, 7, 1}, Case{1, 6, 0}, Case{2, 5, 1}, Case{2, 4.9f, 0}, Case{6, 8, 0}}) {
        SCOPED_TRACE(c.code);
        ResetProjectModel();
        SeismicCode(c.code);
        Model.BehaviourFactorX = c.r;
        CompleteProjectModel();
        EXPECT_FLOAT_EQ(Model.HighDuctility, c.high);
    }
}

TEST_F(ModelCompletionTest, PartlyReadModelIsCompletedFromZeros) {
    Model.BehaviourFactorX = 0;
    CompleteProjectModel();
    // A zero behaviour factor is replaced by 1 in both directions.
    EXPECT_FLOAT_EQ(Model.BehaviourFactorX, 1);
    EXPECT_FLOAT_EQ(Model.BehaviourFactorY, 1);
    EXPECT_EQ(Model.BeamTotal, 0);
    EXPECT_EQ(Model.ColumnTotal, 0);
    EXPECT_DOUBLE_EQ(Model.Setting9_3, 1.8);
    EXPECT_DOUBLE_EQ(Model.Setting9_4, 30);
}

}  // namespace
}  // namespace model
