#include "model/settings/options_file.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/settings/named_settings.h"
#include "platform/rt/errors.h"
#include "model/project_fixture.h"

namespace model {
namespace {

using test::OptionsText;

class OptionsFileTest : public test::ProjectFolders {
protected:
    // Writes the program folder's options file, the one read when the project has none of its own
    // or its base path is not known yet.
    void WriteDefault(const std::string& text) { test::WriteFile(Prog() + "/ZOVCARD.OPS", text); }
    double Opt(int line, int k) const { return Options.Value[line][k]; }
};

// The three corrections have separate limits. Version 13.5 is below 14.02 only, so 8.5 is cleared
// and the others stay. Version 13 is below all three, so 8.5 goes from 7 to 0, 33.6 from 0 to 15
// and 24.8 from 0 to 32. A first line without a version counts as 13.
TEST_F(OptionsFileTest, VersionNumberSelectsTheOldFileCorrections) {
    struct Case {
        const char* line1;
        double version;
        double option8_5;  // cleared below 14.02
        double option33_6; // 15 below 13.101 when 0
        double option24_8; // +32 below 13.1
    };
    for (const Case& c : {Case{"Ver14.02", 14.02, 7, 0, 0}, Case{"Ver13", 13.0, 0, 15, 32},
                          Case{"NO VERSION", 13.0, 0, 15, 32}, Case{"Ver13.5", 13.5, 0, 0, 0}}) {
        SCOPED_TRACE(c.line1);
        // Without this reset a case could pass or fail on what the case before it left in the
        // options.
        Options = OptionsState{};
        WriteDefault(OptionsText({{{8, 5}, "7"}}, 36, c.line1));
        ReadOptionsFile();
        EXPECT_DOUBLE_EQ(Options.Version, c.version);
        EXPECT_EQ(Opt(8, 5), c.option8_5);
        EXPECT_EQ(Opt(33, 6), c.option33_6);
        EXPECT_EQ(Opt(24, 8), c.option24_8);
    }
}

TEST_F(OptionsFileTest, FileEndingAfterLine17KeepsLaterLinesAndCorrectsThem) {
    WriteDefault(OptionsText({{{9, 4}, "12"}, {{9, 8}, "5"}, {{10, 7}, "3"}, {{15, 4}, "4"}, {{12, 10}, "16"}}, 17));
    ReadOptionsFile();
    EXPECT_EQ(Opt(31, 1), 25);
    EXPECT_EQ(Opt(36, 1), 10);
    EXPECT_EQ(Opt(36, 6), 8);
    EXPECT_EQ(Options.KnPerTonne(), 10);
    EXPECT_EQ(Opt(21, 1), 12);  // copies made after lines 9, 10 and 15
    EXPECT_EQ(Opt(29, 8), 12);
    EXPECT_EQ(Opt(21, 4), 3);
    EXPECT_EQ(Opt(29, 1), 3);
    EXPECT_EQ(Opt(29, 2), 4);
    EXPECT_EQ(Opt(29, 3), 16);  // takes option 12.10
    EXPECT_EQ(Opt(28, 1), 1);
    EXPECT_EQ(Opt(35, 1), 1);
}

TEST_F(OptionsFileTest, UnitTextsAndFactors) {
    WriteDefault(OptionsText({{{3, 1}, "1"}, {{3, 3}, "1"}, {{28, 2}, "9.81"}}));
    ReadOptionsFile();
    EXPECT_EQ(Options.MomentUnitText, "(kNm)");
    EXPECT_FLOAT_EQ(common::NumberText.MomentUnitFactor, 9.81f);
    EXPECT_EQ(Options.ForceUnitText, " (t)");
    EXPECT_EQ(Options.StressUnitText, " (N/mm²)");
    EXPECT_FLOAT_EQ(Options.StressUnitFactor, 1 / 9.81f);
}

// 11.12 keeps its sign while its size is raised to at least 0.8, and 0 falls on the negative side.
// 31.1 is held between 10 and 30, and 32.6 is at most 0.001. 7.8 drops 300 to 0, and 24.2 loses
// its fraction, 2.7 giving 2 and not 3.
TEST_F(OptionsFileTest, RangeCorrections) {
    struct Case {
        int line, k;
        const char* read;
        double expected;
    };
    for (const Case& c : {Case{11, 12, "0.5", 0.8}, Case{11, 12, "-0.3", -0.8}, Case{11, 12, "0", -0.8},
                          Case{11, 12, "1.2", 1.2}, Case{31, 1, "45", 30}, Case{31, 1, "5", 10},
                          Case{32, 6, "0.01", 0.001}, Case{32, 6, "0.0005", 0.0005}, Case{7, 8, "300", 0},
                          Case{7, 8, "1", 1}, Case{24, 2, "2.7", 2}, Case{2, 5, "-3", 3}}) {
        SCOPED_TRACE(std::to_string(c.line) + "." + std::to_string(c.k) + " = " + c.read);
        Options = OptionsState{};
        WriteDefault(OptionsText({{{c.line, c.k}, c.read}}));
        ReadOptionsFile();
        EXPECT_NEAR(Opt(c.line, c.k), c.expected, 1e-6);
    }
    // This looks at the last case, 2.5 = -3: the value is stored as 3 and the flag remembers the
    // sign. Since every case resets Options, that case has to stay last.
    EXPECT_EQ(Options.Option2_5NegativeFlag, 1);
}

// One number carries two values. 62.5 splits into 62 and 5 tenths. 25015 splits into 25 thousands
// and a rest of 15, which is read in tenths as 1.5.
TEST_F(OptionsFileTest, PackedOptionsAreSplit) {
    WriteDefault(OptionsText({{{30, 9}, "62.5"}, {{29, 10}, "25015"}, {{29, 9}, "25000"}}));
    ReadOptionsFile();
    EXPECT_EQ(Options.Option30_9Whole, 62);
    EXPECT_DOUBLE_EQ(Options.Option30_9Tenths, 5);
    EXPECT_EQ(Options.Option29_10Thousands, 25);
    EXPECT_DOUBLE_EQ(Options.Option29_10Rest, 1.5);
    EXPECT_DOUBLE_EQ(Options.Option29_9Rest, 1.5);  // 0 becomes 1.5

    // A value without tenths gets 2 for them, and the whole part 40 is raised to 50.
    WriteDefault(OptionsText({{{30, 9}, "40"}}));
    ReadOptionsFile();
    EXPECT_EQ(Options.Option30_9Whole, 50);
    EXPECT_DOUBLE_EQ(Options.Option30_9Tenths, 2);
}

TEST_F(OptionsFileTest, BarDiametersAndTheirIndex) {
    std::map<std::pair<int, int>, std::string> set;
    for (int k = 1; k <= 13; ++k) set[{27, k}] = std::to_string(6 + 2 * k);
    WriteDefault(OptionsText(set));
    ReadOptionsFile();
    EXPECT_EQ(Options.BarDiameters[1], 8);
    EXPECT_EQ(Options.BarDiameters[14], 32);  // pre-filled, kept
    EXPECT_EQ(Options.BarDiameters[15], 34);
    EXPECT_EQ(Options.BarDiameterIndex[8], 1);
    EXPECT_EQ(Options.BarDiameterIndex[34], 15);
}

// The reverse table is indexed by the diameter itself, so a bar above 50 mm has no entry. The
// error names the diameter, which a bare subscript error would not do.
TEST_F(OptionsFileTest, BarDiameterAbove50IsAClearError) {
    WriteDefault(OptionsText({{{27, 13}, "60"}}));
    try {
        ReadOptionsFile();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrSubscript);
        EXPECT_NE(e.description.find("60 mm"), std::string::npos) << e.description;
    }
}

// 1e12 is far above 2147483647, the largest 32-bit whole number, so the conversion overflows; the
// message must say which option caused it.
TEST_F(OptionsFileTest, IntegerOverflowNamesTheOption) {
    WriteDefault(OptionsText({{{22, 3}, "1e12"}}));
    try {
        ReadOptionsFile();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrOverflow);
        EXPECT_NE(e.description.find("option 22.3"), std::string::npos) << e.description;
    }
}

// Neither the project's options file nor "ZOVCARD.OPS": the open fails
// before any correction (31.1 keeps its 0, which the corrections would make
// 25), and the failure names the file.
TEST_F(OptionsFileTest, MissingFileFailsNamingIt) {
    // With a base path set the project's own file is looked for too, and neither file exists.
    Paths.ProjectBasePath = Data() + "/tower";
    try {
        ReadOptionsFile();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrFileNotFound);
    }
    EXPECT_EQ(rt::WithLastFileUsed("File not found"), "File not found: " + Prog() + "/ZOVCARD.OPS");
    EXPECT_EQ(Opt(31, 1), 0);
    EXPECT_TRUE(PendingStartupLog().empty());
}

// The performance checks' member groups are option 35.1: cleared by a
// report under the older seismic codes, they come back with the next reading
// of the options; a file that ends before line 35 gives 1 (columns only).
TEST_F(OptionsFileTest, EachReadingGivesThePerformanceChecksTheirGroupsAgain) {
    WriteDefault(OptionsText({{{35, 1}, "13"}}));
    Options.PerformanceCheckOptions = 0;
    ReadOptionsFile();
    EXPECT_EQ(Options.PerformanceCheckOptions, 13);
    WriteDefault(OptionsText({{{35, 1}, "13"}}, 34));
    // Clears the 13 of the first read, which would otherwise still stand in 35.1.
    Options = OptionsState{};
    ReadOptionsFile();
    EXPECT_EQ(Options.PerformanceCheckOptions, 1);
}

TEST_F(OptionsFileTest, ProjectFileIsPreferredOnceTheBasePathIsKnown) {
    WriteDefault(OptionsText({{{22, 3}, "1"}}));
    test::WriteFile(Data() + "/tower.OPS", OptionsText({{{22, 3}, "6"}, {{11, 11}, "0.7"}}));
    // The project file already exists, but without a base path the reader cannot find it and takes
    // the default file, whose 22.3 is 1.
    ReadOptionsFile();
    EXPECT_EQ(Options.OptionsFromProject, 0);
    EXPECT_EQ(Options.SeismicCodeIndex(), 1);
    Paths.ProjectBasePath = Data() + "/tower";
    // A zone coefficient of 0 means no seismic load, so 11.11 reads as 0 while the file's 0.7 is
    // kept in Option11_11Saved.
    Model.ZoneCoefficient = 0;
    ReadOptionsFile();
    EXPECT_EQ(Options.OptionsFromProject, 1);
    EXPECT_EQ(Options.SeismicCodeIndex(), 6);
    EXPECT_EQ(Opt(11, 11), 0);  // no seismic load: cleared in memory
    EXPECT_NEAR(Options.Option11_11Saved, 0.7, 1e-6);
}

TEST_F(OptionsFileTest, ReadOptionsReadsTheCurrentProject) {
    WriteDefault(OptionsText({}));
    // Both files must exist for ReadOptions to get as far as the current project; a table of no
    // rows and an empty price list are enough.
    test::WriteFile(Prog() + "/ZOV4.COD", "0\r\n");
    test::WriteFile(Prog() + "/FIYAT.BIL", "");
    EXPECT_FALSE(ReadOptions());
    EXPECT_TRUE(Options.CurrentProjectMissing);
    // The project name is the first field, without its quotes; what follows the comma is not part
    // of it.
    test::WriteFile(Data() + "/WORKING", "\"tower.ZO4\",x\r\n");
    EXPECT_TRUE(ReadOptions());
    EXPECT_EQ(Paths.ProjectName, "tower.ZO4");
    EXPECT_NO_THROW(FailWhenProjectNotRead());
}

// Without a code table file ReadOptions returns right after looking for it:
// the current project is not read (the name stays empty although "WORKING"
// names one) nor the prices (entry 1 keeps its 5), and the start-up's check
// that follows fails, naming the code table file.
TEST_F(OptionsFileTest, WithoutACodeTableNothingAfterItIsRead) {
    WriteDefault(OptionsText({}));
    test::WriteFile(Data() + "/WORKING", "\"tower.ZO4\"\r\n");
    CodeTables.UnitPrices[1] = 5;
    // The result is true even though reading stopped early, so it does not show that a project was
    // read. CodeTableMissing and FailWhenProjectNotRead tell that.
    EXPECT_TRUE(ReadOptions());
    EXPECT_EQ(Paths.ProjectName, "");
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[1], 5);
    EXPECT_TRUE(CodeTables.CodeTableMissing);
    try {
        FailWhenProjectNotRead();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrFileNotFound);
        EXPECT_NE(e.description.find(Prog() + "/ZOV4.COD"), std::string::npos) << e.description;
    }
}

TEST_F(OptionsFileTest, PlanColoursGoToTheWindowLayer) {
    // -1 is neither expected colour, so a callback that never ran would fail the checks.
    int32_t back = -1, fore = -1;
    OptionsCallbacks.ApplyPlanColours = [&](int32_t b, int32_t f, bool) {
        back = b;
        fore = f;
    };
    WriteDefault(OptionsText({}));
    ReadOptionsFile();
    EXPECT_EQ(back, 0);
    EXPECT_EQ(fore, 0xFFFFFF);  // both 0: white on black
}


// The beams' largest steel ratio rule (option 2.4) is 1, 2 or 3; any other
// value would leave the largest ratio 0 and every beam insufficient, so it
// takes rule 1 and the engineer is told which value stood in the file.
TEST_F(OptionsFileTest, ALargestRatioRuleOutsideOneToThreeTakesRuleOne) {
    struct Case {
        const char* read;
        double taken;
        bool told;
    };
    for (const Case& c : {Case{"1", 1, false}, Case{"2", 2, false}, Case{"3", 3, false}, Case{"0", 1, true},
                          Case{"4", 1, true}, Case{"-2", 1, true}, Case{"7", 1, true}}) {
        SCOPED_TRACE(c.read);
        Options = OptionsState{};
        WriteDefault(OptionsText({{{2, 4}, c.read}}));
        ReadOptionsFile();
        EXPECT_EQ(Opt(2, 4), c.taken);
        // The assertion also guards the access to OutOfRange[0] below. The entry keeps the number
        // read from the file, while option 2.4 itself already holds 1.
        ASSERT_EQ(Options.OutOfRange.size(), c.told ? 1u : 0u);
        // The text is made in the language set at the time of the call, so the flag goes back to 0
        // for the Turkish text checked last.
        common::Language.EnglishFlag = 1;
        const std::string text = OutOfRangeOptionsText();
        common::Language.EnglishFlag = 0;
        if (!c.told) {
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_EQ(Options.OutOfRange[0].Read, std::stod(c.read));
        EXPECT_EQ(text, std::string("Option 2.4 (beams' largest steel ratio rule, 1 - 3) is out of range: ") + c.read +
                            "; 1 is used in its place.\n");
        EXPECT_EQ(OutOfRangeOptionsText(), std::string("Seçenek 2.4 (kirişlerin en büyük donatı oranı kuralı, 1 - 3) aralık dışında: ") +
                                               c.read + "; yerine 1 kullanılıyor.\n");
    }
    // A later read of a file in range forgets the value.
    WriteDefault(OptionsText({{{2, 4}, "2"}}));
    // Options is not reset here and still holds the entry for 7 from the last case, so an empty
    // list shows that the read itself clears it.
    ReadOptionsFile();
    EXPECT_TRUE(Options.OutOfRange.empty());
    EXPECT_EQ(OutOfRangeOptionsText(), "");
}

}  // namespace
}  // namespace model
