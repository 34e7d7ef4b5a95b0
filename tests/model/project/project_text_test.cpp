#include "model/project/project_text.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/work_polygon.h"
#include "platform/rt/errors.h"
#include "model/project_fixture.h"

namespace model {
namespace {

using test::Counting;
using test::MakeSampleProject;
using test::ProjectFolders;
using test::SampleProject;
using test::Zeros;

class ProjectTextTest : public ProjectFolders {
protected:
    std::string ProjectPath() const { return Data() + "/tower.ZO4"; }
    void Write(const std::string& text) { test::WriteFile(ProjectPath(), text); }
    void ReadText(const std::string& text) {
        Write(text);
        ReadProjectTextFile(ProjectPath());
    }
};

TEST_F(ProjectTextTest, ReadsEverySectionOfTheSample) {
    ReadText(MakeSampleProject().Text());
    const ProjectModel& m = Model;
    EXPECT_TRUE(m.ProjectTextComplete);

    // Header and its rules.
    EXPECT_EQ(m.ProjectRemark, "remark, with, commas");
    EXPECT_EQ(m.ProjectTitle, "THE TITLE");
    EXPECT_EQ(m.StoreyCount, 2);
    EXPECT_FLOAT_EQ(m.ZoneCoefficient, 0.4f);
    EXPECT_EQ(m.BeamDivisor, 1000);
    EXPECT_FLOAT_EQ(m.Setting2_7, 1.5f);
    EXPECT_EQ(m.OptionBit1, 1);
    EXPECT_DOUBLE_EQ(m.Setting6_7, 7);            // kept: bit 1 of OptionBits set
    EXPECT_FLOAT_EQ(m.BehaviourFactorY, 4);       // 0 replaced by BehaviourFactorX
    EXPECT_EQ(m.Setting8_8, 1);                   // 9 is outside 1..5
    EXPECT_EQ(m.Setting8_9, 1);
    EXPECT_EQ(m.Setting11_6Tens, 2);
    EXPECT_EQ(m.Setting11_6Units, 3);
    EXPECT_EQ(m.Setting10_6, 6);
    EXPECT_EQ(m.Setting10_10, 10);                // version 14.1 has groups 12 and 13
    EXPECT_EQ(m.Setting12_10, 10);
    EXPECT_EQ(m.Setting13_4High, 15);
    EXPECT_EQ(m.Setting13_4Low, 30);

    // General data.
    EXPECT_FLOAT_EQ(m.MaterialTable[0].StirrupClass, 3);  // 0 replaced by SteelClass
    EXPECT_EQ(m.MaterialTable[1].V5, 4);
    EXPECT_FLOAT_EQ(m.MasonryTable[5][3], 53);
    EXPECT_FLOAT_EQ(m.FactorTable2[2][1], 201);
    EXPECT_FLOAT_EQ(m.MasonryTable[1][4], 4);
    EXPECT_FLOAT_EQ(m.MasonryTable[2][5], 15);
    EXPECT_EQ(m.SpectrumFileName, "SPEC FILE.TXT");
    EXPECT_FLOAT_EQ(m.WindY[5], 10);
    EXPECT_EQ(m.StoreyTable[1].Name, "K1");
    EXPECT_FLOAT_EQ(m.StoreyTable[2].Level, 6);
    EXPECT_FLOAT_EQ(m.StoreyTable[1].V4, 0.25f);
    EXPECT_EQ(m.AxisRemark, "axis remark");
    EXPECT_FLOAT_EQ(common::Axes.YAxisTable[2].Coefficient2, 6);
    EXPECT_FLOAT_EQ(m.CircleAxisTable[1].V3, 3.5f);
    EXPECT_EQ(m.ColumnAxisRemark, "node remark");
    EXPECT_EQ(m.NodeTable[1].XAxisId, 1001);  // ids below 1000 moved into their ranges
    EXPECT_EQ(m.NodeTable[1].YAxisId, 2001);
    EXPECT_FLOAT_EQ(m.NodeTable[2].Angle, 45);

    // Members: every value lands in its field.
    EXPECT_EQ(m.FloorCount, 1);
    EXPECT_EQ(m.FloorTable[1].DiaphragmNumber, 26);
    EXPECT_EQ(m.FloorTable[1].DiaphragmCopy, 26);
    EXPECT_FLOAT_EQ(m.FloorTable[1].V40, 40);
    EXPECT_EQ(m.ContinuousFloorTable[1].Text, std::string("D1 STRIP").append(42, ' '));
    EXPECT_EQ(m.ContinuousFloorTable[2].V1, 6);
    EXPECT_EQ(m.BeamCount, 2);
    const BeamEntry& b = m.BeamTable[2];
    EXPECT_EQ(b.Number, 2001);
    EXPECT_EQ(b.Width, 2);
    EXPECT_EQ(b.FaceOffset, 8);
    EXPECT_FLOAT_EQ(b.EndLevel, 13);
    EXPECT_EQ(b.MaterialNumber, 14);
    EXPECT_EQ(b.DiaphragmNumber, 19);
    EXPECT_EQ(b.DiaphragmCopy, 19);
    EXPECT_EQ(b.ProfileNumber, 23);
    EXPECT_EQ(b.V38, 38);
    EXPECT_FLOAT_EQ(b.PerformanceCode, 48);
    EXPECT_FLOAT_EQ(b.V51, 51);
    EXPECT_EQ(m.SlabBeamCount, 1);
    EXPECT_EQ(m.SlabBeamTable[1].DiaphragmNumber, 12);
    EXPECT_EQ(m.SlabBeamTable[1].V17, 17);
    EXPECT_EQ(m.ColumnCount, 2);
    EXPECT_EQ(m.ColumnTable[1].MaterialNumber, 4);
    EXPECT_EQ(m.ColumnTable[1].ProfileNumber, 13);
    EXPECT_FLOAT_EQ(m.ColumnTable[1].PerformanceCode, 33);
    EXPECT_FLOAT_EQ(m.ColumnTable[1].V36, 36);
    EXPECT_EQ(m.ExternalLoadCount, 1);
    EXPECT_EQ(m.ExternalLoadRemark, " load remark");

    // Polygon column appended to the column table.
    EXPECT_EQ(m.PolygonColumnCount, 1);
    EXPECT_EQ(m.ColumnTotal, 3);
    const ColumnEntry& pc = m.ColumnTable[3];
    EXPECT_EQ(pc.Number, 103);
    EXPECT_EQ(pc.MaterialNumber, 3);
    EXPECT_EQ(pc.V12, 4);
    EXPECT_EQ(pc.V10, 5);
    EXPECT_EQ(pc.DiaphragmNumber, 6);
    EXPECT_EQ(pc.DiaphragmCopy, 6);
    EXPECT_FLOAT_EQ(pc.BehaviourFactor, 7);
    EXPECT_EQ(pc.V15, 8);
    EXPECT_EQ(pc.V20, 9);
    EXPECT_EQ(pc.V21, 10);
    EXPECT_EQ(pc.V32, 20);
    EXPECT_FLOAT_EQ(pc.PerformanceCode, 0);  // not copied

    // Polygon points land in the list the element outlines are loaded from.
    const auto& points = common::PolygonSections.PolygonPointList;
    EXPECT_FLOAT_EQ(points[4].Y, 1);
    EXPECT_EQ(points[4].Tag, 103);
    EXPECT_EQ(points[5].Tag, 0);
    common::LoadElementPolygon(103);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_EQ(w.WorkPolygonCount, 5);  // four points, closed
    const float outline[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(w.WorkPolygonX[i + 1], outline[i][0]) << i + 1;
        EXPECT_FLOAT_EQ(w.WorkPolygonY[i + 1], outline[i][1]) << i + 1;
    }

    // Foundations and the rest.
    EXPECT_FLOAT_EQ(m.SoilLoadTable[1].SoilLoadY, 3);
    EXPECT_EQ(m.ContinuousFootingTable[1].Label, "CF1  ");  // leading blanks lost
    EXPECT_EQ(m.ContinuousFootingTable[1].V20, 20);
    EXPECT_EQ(m.ContinuousFootingTable[2].Label, "     ");
    EXPECT_FLOAT_EQ(m.SingleFootingTable[1].V15, 15);
    EXPECT_EQ(m.TieBeamTable[1].V8, 8);
    EXPECT_EQ(m.SlabFoundationTable[1].V16, 16);
    EXPECT_FLOAT_EQ(m.WallTable[1].V18, 18);
    EXPECT_EQ(m.OpeningTable[1].V7, 7);
    EXPECT_EQ(m.PileEntryCount, 1);
    EXPECT_EQ(m.PileTable[1].V9, 9);
    EXPECT_EQ(m.GroundPointTable[2].X, 30);
    EXPECT_EQ(m.GroundPointTable[3].Used, 0);

    // Steel construction.
    EXPECT_EQ(m.SteelMemberTable[1].Name, "HEA200         ");
    EXPECT_FLOAT_EQ(m.SteelMemberTable[1].V20, 20);
    EXPECT_EQ(m.SteelItemTable[1].V9, 9);
    EXPECT_FLOAT_EQ(m.SteelItemTable[1].V11, 11.5f);
    EXPECT_EQ(m.SteelGroupTable[1].Parts[2].C, 6);
    const SteelFrameEntry& f = m.SteelFrameTable[1];
    EXPECT_EQ(f.Name2, "FRAME1B        ");
    EXPECT_FLOAT_EQ(f.V7, 7);
    EXPECT_EQ(f.V13, 13);
    EXPECT_EQ(f.StoreyIndex, 1);  // from LevelValue 3.2
    EXPECT_EQ(f.Sections[1].TextA, "SEC       ");
    EXPECT_EQ(f.Sections[1].V19, 19);
    EXPECT_EQ(f.Joints[1].RowsA[1].V4, 4);
    EXPECT_EQ(f.Joints[1].RowsB[1].V2, 2);
    const SteelShellEntry& s = m.SteelShellTable[1];
    EXPECT_EQ(s.StoreyIndex, 2);  // from LevelValue 6.1
    EXPECT_FLOAT_EQ(s.V54, 54);
    EXPECT_FLOAT_EQ(s.Values[2], 2.25f);
    EXPECT_FLOAT_EQ(s.RowsC[1].V12, 12);
    EXPECT_FLOAT_EQ(s.RowsD[1].Points[2].B, 4);
    const SteelDetailEntry& d = m.SteelDetailTable[1];
    EXPECT_EQ(d.V33, 33);
    EXPECT_FLOAT_EQ(d.Reals[20], 20);
    EXPECT_FLOAT_EQ(d.RowsE[1].Points[1].B, 6);

    // Time history, linked projects, notes.
    EXPECT_EQ(m.TimeHistoryRecords[1].Name, "EQ1");
    EXPECT_FLOAT_EQ(m.TimeHistoryRecords[1].Samples[3], 0.3f);
    EXPECT_DOUBLE_EQ(m.TimeHistoryCases[1].V4, 4.5);
    EXPECT_EQ(m.LinkedProjectTable[1].Name, "OTHER.ZO4");
    EXPECT_FALSE(m.LinkedProjectTable[1].Link1.IsText);
    EXPECT_TRUE(m.LinkedProjectTable[1].Link2.IsText);
    EXPECT_EQ(m.LinkedProjectTable[1].Link2.Text, "abc");
    EXPECT_EQ(m.ProjectNotes, "note one\r\nnote two");
}

TEST_F(ProjectTextTest, WriteThenReadGivesTheSameText) {
    ReadText(MakeSampleProject().Text());
    const std::string first = ProjectTextImage();
    ResetProjectModel();
    ReadText(first);
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(ProjectTextImage(), first);
}

TEST_F(ProjectTextTest, WriterDifferencesAreThoseOfTheFormat) {
    ReadText(MakeSampleProject().Text());
    const std::string image = ProjectTextImage();
    // The model takes the writer's changes.
    EXPECT_EQ(Model.NodeTable[4].XAxisId, 1002);  // exchanged ids
    EXPECT_EQ(Model.NodeTable[4].YAxisId, 2002);
    EXPECT_FLOAT_EQ(common::Axes.XAxisTable[1].Coefficient1, 0);  // tiny slope cleared
    EXPECT_EQ(Model.BeamTable[1].V15, 1);                          // capped at 1
    // The version line and the remark without commas.
    EXPECT_EQ(image.substr(0, 18), "MELVORA VER.14.1\r\n");
    EXPECT_NE(image.find("remark  with  commas\r\n"), std::string::npos);
    // The empty storey name is written as its index; the foundation label as 5 characters.
    EXPECT_NE(image.find("/Continuous foundations/\r\nCF1  \r\n"), std::string::npos);
    // The polygon column is not written among the columns (its node has kind 3).
    ResetProjectModel();
    ReadText(image);
    EXPECT_EQ(Model.ColumnCount, 2);
    EXPECT_EQ(Model.PolygonColumnCount, 1);
}

TEST_F(ProjectTextTest, TransferProgramNameGoesOnTheVersionLine) {
    ReadText(MakeSampleProject().Text());
    Model.TransferProgramName = "SAP";
    EXPECT_EQ(ProjectTextImage().substr(0, 43), "MELVORA VER.14.1      TRANSFER PROGRAM: SAP");
}

TEST_F(ProjectTextTest, EmptyBeamListIsWrittenAsTheZeroEntry) {
    SampleProject p = MakeSampleProject();
    p.Section("/Beams Data/") = {Zeros(28), Zeros(12), Zeros(11)};
    ReadText(p.Text());
    EXPECT_EQ(Model.BeamCount, 0);
    const std::string image = ProjectTextImage();
    EXPECT_NE(image.find("/Beams Data/\r\n" + Zeros(28) + "\r\n" + Zeros(12) + "\r\n" + Zeros(11) + "\r\n/Slabs"),
              std::string::npos);
    ResetProjectModel();
    ReadText(image);
    EXPECT_EQ(Model.BeamCount, 0);
    EXPECT_EQ(Model.SlabBeamCount, 1);
}

TEST_F(ProjectTextTest, VersionDecidesGroups12And13) {
    struct Case {
        const char* versionLine;
        bool hasGroups;
    };
    for (const Case& c : {Case{"MELVORA VER.14.1", true}, Case{"MELVORA VER.14", false},
                          Case{"MELVORA VER. 14.0", false}, Case{"NO VERSION HERE", false},
                          Case{"XX VER.15.2 more", true}}) {
        SCOPED_TRACE(c.versionLine);
        ResetProjectModel();
        SampleProject p = MakeSampleProject();
        p.head[0] = c.versionLine;
        if (!c.hasGroups) p.head.resize(14);  // no groups 12 and 13
        ReadText(p.Text());
        EXPECT_TRUE(Model.ProjectTextComplete);
        EXPECT_EQ(Model.Setting10_10, c.hasGroups ? 10 : 1);
        EXPECT_EQ(Model.BeamCount, 2);
    }
}

TEST_F(ProjectTextTest, ZeroCountInTheHeaderStopsAfterGroup2) {
    SampleProject p = MakeSampleProject();
    p.head[4] = "2,2,100,0,100,1,1.5";  // BeamDivisor 0
    ReadText(p.Text());
    EXPECT_FALSE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.BeamColumnConcreteClass, 0);  // the model's zero start: group 3 not read
    EXPECT_EQ(Model.BeamCount, 0);
}

TEST_F(ProjectTextTest, FileEndingAtAnOptionalSectionIsComplete) {
    ReadText(MakeSampleProject().Text("/Polygon columns/"));
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.ExternalLoadCount, 1);
    EXPECT_EQ(Model.ColumnTotal, Model.ColumnCount);
    EXPECT_EQ(Model.PileEntryCount, 0);
}

TEST_F(ProjectTextTest, MissingMarkerStopsTheReadingAsIncomplete) {
    struct Case {
        const char* marker;
        const char* replacement;
    };
    for (const Case& c : {Case{"/Beams Data/", "/Beams/"}, Case{"/Walls/", "/Wall list/"},
                          Case{"/Time History/", "something else"}}) {
        SCOPED_TRACE(c.marker);
        ResetProjectModel();
        SampleProject p = MakeSampleProject();
        for (auto& s : p.sections)
            if (s.first == c.marker) s.first = c.replacement;
        ReadText(p.Text());
        EXPECT_FALSE(Model.ProjectTextComplete);
        EXPECT_EQ(Model.FloorCount, 1);  // what was read before stays
        EXPECT_TRUE(Model.ProjectNotes.empty());
    }
}

TEST_F(ProjectTextTest, EarlyEndInsideASectionIsIncomplete) {
    SampleProject p = MakeSampleProject();
    std::string text = p.Text("/Slabs Data/");
    // Cut after the first beam: the end of the file before a batch.
    const std::size_t cut = text.find("\r\n2001,") + 2;
    ReadText(text.substr(0, cut));
    EXPECT_FALSE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.BeamTable[1].Number, 1001);
    EXPECT_EQ(Model.BeamCount, 0);  // the list was not finished
    EXPECT_EQ(Model.ColumnCount, 0);
}

TEST_F(ProjectTextTest, EndInTheMiddleOfABatchIsAReadError) {
    std::string text = MakeSampleProject().Text();
    const std::size_t cut = text.find("\r\n2001,") + 12;
    try {
        ReadText(text.substr(0, cut));
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrInputPastEnd);
        EXPECT_NE(e.description.find("/Beams Data/ entry 2"), std::string::npos) << e.description;
    }
}

TEST_F(ProjectTextTest, ValueOutOfItsFieldIsAClearError) {
    struct Case {
        const char* section;
        std::size_t line;
        std::string text;
        int error;
    };
    for (const Case& c : {Case{"/Beams Data/", 0, "1001,2,3,4,5,6,7,8,9,10,11,12,13,300,15,16,17,18", 6},
                          Case{"/Columns Data/", 0, "101,40000,3,4,5,6,7,8", 6},
                          Case{"/Walls/", 0, Counting(18, 1).replace(0, 1, "-1"), 6}}) {
        SCOPED_TRACE(c.section);
        ResetProjectModel();
        SampleProject p = MakeSampleProject();
        p.Section(c.section)[c.line] = c.text;
        try {
            ReadText(p.Text());
            FAIL() << "no error";
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number, c.error);
            EXPECT_NE(e.description.find(c.section), std::string::npos) << e.description;
            EXPECT_NE(e.description.find("tower.ZO4"), std::string::npos) << e.description;
        }
    }
}

TEST_F(ProjectTextTest, FullFloorListHasNoRoomForItsEndEntry) {
    SampleProject p = MakeSampleProject();
    std::vector<std::string>& floors = p.Section("/Floors Data/");
    floors.clear();
    for (int k = 1; k <= 15001; ++k) floors.push_back(std::to_string(100 + k) + "," + Zeros(39));
    floors.push_back(Zeros(40));
    try {
        ReadText(p.Text());
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrSubscript);
    }
}

TEST_F(ProjectTextTest, ContinuousFloorListEndsAtATextWithoutCapitalD) {
    SampleProject p = MakeSampleProject();
    p.Section("/Floors Continuous/") = {"1", "D first", "2", "Dd second", "3", "d third"};
    ReadText(p.Text());
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.ContinuousFloorTable[3].V1, 3);
    EXPECT_EQ(Model.BeamCount, 2);
}

TEST_F(ProjectTextTest, TwentyLinkedProjectsAndTheNotes) {
    SampleProject p = MakeSampleProject();
    std::vector<std::string>& links = p.Section("/Multi Project/");
    links.clear();
    for (int k = 1; k <= 20; ++k) {
        links.push_back("P" + std::to_string(k) + ".ZO4");
        links.push_back(std::to_string(k) + ",0");
    }
    ReadText(p.Text());
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.LinkedProjectTable[20].Name, "P20.ZO4");
    EXPECT_DOUBLE_EQ(Model.LinkedProjectTable[20].Link1.Number, 20);
    EXPECT_EQ(Model.ProjectNotes, "note one\r\nnote two");
}

TEST_F(ProjectTextTest, EmptyLinkedProjectNameEndsTheReading) {
    SampleProject p = MakeSampleProject();
    p.Section("/Multi Project/") = {"OTHER.ZO4", "1,2", "", "THIRD.ZO4", "3,4"};
    ReadText(p.Text());
    EXPECT_FALSE(Model.ProjectTextComplete);
    EXPECT_TRUE(Model.ProjectNotes.empty());
}

TEST_F(ProjectTextTest, NotesMayFollowTheTimeHistoryDirectly) {
    SampleProject p = MakeSampleProject();
    p.sections.erase(p.sections.end() - 2);  // no "/Multi Project/"
    ReadText(p.Text());
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.ProjectNotes, "note one\r\nnote two");
}

TEST_F(ProjectTextTest, ProfileNumbersFollowTheListLength) {
    // The file's list had 150 profiles; profiles above it are the user's own.
    SampleProject p = MakeSampleProject();
    p.head[9] = "1,2.5,150,4,0,6,0.9,35070040";
    p.Section("/Beams Data/")[0] = "1001,2,3,4,5,6,7,8,9,10,11,12,13,14,1,16,17,18";
    p.Section("/Beams Data/")[1] = "19,20,21,22,160,24,25,26,27,28";
    ReadText(p.Text());
    // No list is installed now (length 0): 160 - 150 + 0.
    EXPECT_EQ(Model.BeamTable[1].ProfileNumber, 10);
    EXPECT_EQ(Model.BeamTable[2].ProfileNumber, 23);  // within the old list: kept
}

TEST_F(ProjectTextTest, WriterKeepsSectionsAfterListsTheReaderEndsLater) {
    SampleProject p = MakeSampleProject();
    // A slab foundation with V1 0 but V2 not 0 does not end the reader's list.
    p.Section("/Slab foundations/") = {"RF1", "0,2,3,4,5,6,7,8,9,10,11", Counting(9, 12), "RF2",
                                       Counting(11, 1),  Counting(9, 12),   "",  Zeros(11), Zeros(9)};
    // A wall with V6 below 0 ends the reader's list.
    p.Section("/Walls/") = {Counting(18, 1), "1,2,3,4,5,-1,7,8,9,10,11,12,13,14,15,16,17,18"};
    ReadText(p.Text());
    ASSERT_TRUE(Model.ProjectTextComplete);
    const std::string image = ProjectTextImage();
    ResetProjectModel();
    ReadText(image);
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.SlabFoundationTable[2].Label, "RF2  ");
    EXPECT_EQ(Model.OpeningTable[1].V7, 7);
    EXPECT_EQ(Model.ProjectNotes, "note one\r\nnote two");
}

TEST_F(ProjectTextTest, TextWithACommaSurvivesTheRoundTrip) {
    SampleProject p = MakeSampleProject();
    p.Section("/Floors Continuous/") = {"1", "\"D1,X\"", "2", "end"};
    p.Section("/Tie beams/")[0] = "\"T,1\"";
    ReadText(p.Text());
    const std::string image = ProjectTextImage();
    ResetProjectModel();
    ReadText(image);
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.ContinuousFloorTable[1].Text.substr(0, 5), "D1,X ");
    EXPECT_EQ(Model.TieBeamTable[1].Label, "T,1  ");
    EXPECT_EQ(Model.PileEntryCount, 1);
}

TEST_F(ProjectTextTest, WriteReplacesTheFileWhole) {
    ReadText(MakeSampleProject().Text());
    WriteProjectText(ProjectPath());
    EXPECT_EQ(test::ReadFile(ProjectPath()), ProjectTextImage());
    EXPECT_FALSE(std::filesystem::exists(ProjectPath() + ".new"));
}

TEST_F(ProjectTextTest, MissingProjectFileIsError53) {
    try {
        ReadProjectTextFile(Data() + "/none.ZO4");
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrFileNotFound);
    }
}

TEST_F(ProjectTextTest, AxisLabelsComeFromTheLabelFile) {
    test::WriteFile(Data() + "/tower.AKS", "A\r\nB\r\n1\r\n");
    test::WriteFile(Prog() + "/ZOVCARD.OPS", test::OptionsText({}));  // the completion reads the options
    Write(MakeSampleProject().Text());
    ReadProjectText(ProjectPath());
    EXPECT_EQ(Paths.ProjectBasePath, Data() + "/tower");
    EXPECT_EQ(common::Axes.XAxisTable[2].AxisLabel, "B");
    EXPECT_EQ(common::Axes.YAxisTable[1].AxisLabel, "1");
    EXPECT_EQ(common::Axes.YAxisTable[2].AxisLabel, "");  // the file ended
}

TEST_F(ProjectTextTest, BlankLinesAtSectionBoundariesAreNoEnd) {
    ReadText(MakeSampleProject().Text());
    const std::string plain = ProjectTextImage();
    ResetProjectModel();
    ReadText(test::WithBlankLines(MakeSampleProject()));
    EXPECT_TRUE(Model.ProjectTextComplete);
    EXPECT_EQ(ProjectTextImage(), plain);

    // One extra line end where an optional section may begin is no stop either.
    for (const char* stopAt : {"/Polygon columns/", "/Steel Construction/", "/Multi Project/"}) {
        SCOPED_TRACE(stopAt);
        ResetProjectModel();
        ReadText(MakeSampleProject().Text(stopAt) + "\r\n");
        EXPECT_TRUE(Model.ProjectTextComplete);
    }
}

TEST_F(ProjectTextTest, APartlyReadFileIsWrittenBackWithItsUnreadRest) {
    ReadText(MakeSampleProject().Text());
    const std::string whole = ProjectTextImage();
    struct Case {
        const char* marker;  // the section whose marker is misspelt
        int section;
    };
    for (const Case c : {Case{"/Columns Data/", 14}, Case{"/Soil story loads/", 18}, Case{"/Time History/", 28}}) {
        SCOPED_TRACE(c.marker);
        SampleProject p = MakeSampleProject();
        const std::string misspelt = std::string(c.marker).insert(2, "x");
        for (auto& section : p.sections)
            if (section.first == c.marker) section.first = misspelt;
        const std::string text = p.Text();
        ResetProjectModel();
        ReadText(text);
        EXPECT_FALSE(Model.ProjectTextComplete);
        EXPECT_EQ(Model.ProjectTextStopSection, c.section);

        // The sections read come from the model, the rest is the file's text.
        const std::string image = ProjectTextImage();
        const std::string rest = text.substr(text.find(misspelt));
        ASSERT_GE(image.size(), rest.size());
        EXPECT_EQ(image.substr(image.size() - rest.size()), rest);
        const std::string read = image.substr(0, image.size() - rest.size());
        EXPECT_EQ(read, whole.substr(0, whole.find(c.marker)));

        // Reading that back stops at the same place and writes the same text.
        ResetProjectModel();
        ReadText(image);
        EXPECT_EQ(ProjectTextImage(), image);
    }

    // A file that ends inside a list keeps that list's section as it was.
    SampleProject p = MakeSampleProject();
    p.Section("/Beams Data/").resize(5);  // the first beam and a line of the second
    const std::string cut = p.Text("/Slabs Data/");
    ResetProjectModel();
    ReadText(cut);
    EXPECT_FALSE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.ProjectTextStopSection, 12);
    const std::string image = ProjectTextImage();
    const std::string rest = cut.substr(cut.find("/Beams Data/"));
    EXPECT_EQ(image.substr(image.size() - rest.size()), rest);
}

TEST_F(ProjectTextTest, ALinkedProjectValueIsWrittenAsItWasRead) {
    SampleProject p = MakeSampleProject();
    p.Section("/Multi Project/") = {"OTHER.ZO4", "\"12\",7", "SECOND.ZO4", "\"x y\",\"3\""};
    ReadText(p.Text());
    ASSERT_TRUE(Model.ProjectTextComplete);
    const LinkedProjectEntry& e = Model.LinkedProjectTable[1];
    EXPECT_TRUE(e.Link1.IsText);
    EXPECT_EQ(e.Link1.Text, "12");
    EXPECT_FALSE(e.Link2.IsText);
    EXPECT_DOUBLE_EQ(e.Link2.Number, 7);
    const std::string image = ProjectTextImage();
    EXPECT_NE(image.find("\r\nOTHER.ZO4\r\n\"12\",7\r\nSECOND.ZO4\r\n\"x y\",\"3\"\r\n"), std::string::npos);
}

TEST_F(ProjectTextTest, ColumnsOffTheNodeTableAreReadErrors) {
    struct Case {
        const char* marker;
        std::size_t line;
        std::string text;
        const char* where;
    };
    const Case cases[] = {
        {"/Columns Data/", 0, "200," + Counting(7, 2), "/Columns Data/ entry 1"},        // node index 0
        {"/Polygon columns/", 0, "300,103,3,4,5,6,7,8", "/Polygon columns/ entry 1"},  // node index 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ResetProjectModel();
        SampleProject p = MakeSampleProject();
        p.Section(c.marker)[c.line] = c.text;
        try {
            ReadText(p.Text());
            ADD_FAILURE() << "no read error";
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number, rt::ErrSubscript);
            EXPECT_NE(e.description.find(ProjectPath()), std::string::npos) << e.description;
            EXPECT_NE(e.description.find(c.where), std::string::npos) << e.description;
        }
    }
}

TEST_F(ProjectTextTest, PolygonPointsOfNoColumnAreDroppedAndTheNextPointTakesTheirSlot) {
    // The sample has 2 storeys and column divisor 100: the last column number
    // is (2 + 1) * 100 = 300. Its outline 103 is the points (0,0) (1,0) (1,1)
    // (0,1), then the end point of tag 0.
    struct Case {
        const char* name;
        std::vector<std::string> points;
        std::vector<std::array<float, 3>> slots;  // X, Y, tag of slots 1.. after reading
    };
    const Case cases[] = {
        {"tag 301 dropped before the fourth point",
         {"0,0,103", "1,0,103", "1,1,103", "5,5,301", "0,1,103", "0,0,0"},
         {{0, 0, 103}, {1, 0, 103}, {1, 1, 103}, {0, 1, 103}, {0, 0, 0}, {0, 0, 0}}},
        {"tag 300 is a column number and is kept",
         {"0,0,103", "1,0,103", "1,1,103", "5,5,300", "0,1,103", "0,0,0"},
         {{0, 0, 103}, {1, 0, 103}, {1, 1, 103}, {5, 5, 300}, {0, 1, 103}, {0, 0, 0}}},
        {"two dropped points in a row, the first one first",
         {"7,7,99999", "8,8,5000", "0,0,103", "1,0,103", "1,1,103", "0,1,103", "0,0,0"},
         {{0, 0, 103}, {1, 0, 103}, {1, 1, 103}, {0, 1, 103}, {0, 0, 0}, {0, 0, 0}}},
        {"a dropped point before the end point",
         {"0,0,103", "1,0,103", "1,1,103", "0,1,103", "5,5,301", "0,0,0"},
         {{0, 0, 103}, {1, 0, 103}, {1, 1, 103}, {0, 1, 103}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProjectModel();
        SampleProject p = MakeSampleProject();
        p.Section("/Polygon section/") = c.points;
        ReadText(p.Text());
        EXPECT_TRUE(Model.ProjectTextComplete);  // the sections after the points are read too
        EXPECT_EQ(Model.SoilLoadTable[1].SoilLoadX, 1);
        const auto& list = common::PolygonSections.PolygonPointList;
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            SCOPED_TRACE("slot " + std::to_string(i + 1));
            const common::PolygonPoint& pt = list[static_cast<long>(i + 1)];
            EXPECT_FLOAT_EQ(pt.X, c.slots[i][0]);
            EXPECT_FLOAT_EQ(pt.Y, c.slots[i][1]);
            EXPECT_EQ(pt.Tag, static_cast<int32_t>(c.slots[i][2]));
        }
    }
}

TEST_F(ProjectTextTest, TheModelStartsAtZeroSoTheCompletionFillsWhatWasNotRead) {
    SampleProject p = MakeSampleProject();
    p.head[4] = "2,2,100,0,100,1,1.5";  // BeamDivisor 0: the reading stops after group 2
    test::WriteFile(Prog() + "/ZOVCARD.OPS", test::OptionsText({}));  // the completion reads the options
    Write(p.Text());
    ReadProjectText(ProjectPath());
    EXPECT_FALSE(Model.ProjectTextComplete);
    EXPECT_EQ(Model.BeamColumnSteelClass, 3);  // steel class 0 completed
    EXPECT_EQ(Model.FoundationSteelClass, 3);
    EXPECT_EQ(Model.BeamColumnConcreteClass, 0);
    EXPECT_EQ(Model.DesignMethod, 0);
    EXPECT_EQ(Model.AnalysisMethod, 0);
    EXPECT_EQ(Model.ConcreteStressLabel, "Gb ");  // DesignMethod 0
}

}  // namespace
}  // namespace model
