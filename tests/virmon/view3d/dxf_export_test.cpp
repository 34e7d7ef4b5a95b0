// The 3D DXF file: its fixed header and tables, the faces, and a real DXF
// reader (ezdxf) that takes it without complaint.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "support/temp_folder.h"
#include "tests/virmon/view3d/box_scene.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using model::Model;

// Splits on CRLF and keeps blank lines as empty strings. Text after the last CRLF is dropped, so
// "0\r\nEOF\r\n" gives "0" and "EOF", while an unterminated last line would be missing from the
// result.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Runs python3 with ezdxf on the file: prints the audit's error count and the
// number of 3DFACE entities per layer.
std::string EzdxfReport(const std::string& path) {
    const std::string script =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "a = doc.audit()\n"
        "faces = doc.modelspace().query('3DFACE')\n"
        "layers = sorted(set(f.dxf.layer for f in faces))\n"
        "print('errors', len(a.errors), 'faces', len(faces), 'layers', ','.join(layers))\n";
    testing_support::TempFolder t;
    const std::string py = t.Write("check.py", script);
    // The system's own Python, where the Debian package puts ezdxf.
    const std::string command = "/usr/bin/python3 " + py + " '" + path + "' 2>&1";
    std::string out;
    // If the shell cannot be started the report stays empty, and the callers' searches for "errors
    // 0 ..." then fail.
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

class DxfExportTest : public ::testing::Test {
protected:
    // The scene, the view and the model are globals shared by every test in the program, so each
    // test starts by clearing what an earlier one may have left.
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        Scene = Scene3DState{};
        View3D = View3DState{};
        model::ResetProjectModel();
        model::Options.DxfTextStyle = "STANDARD";
        model::Options.DxfFontFile = "";
        model::Paths.ProjectBasePath = folder.File("TEST");
        LoadGlColours();
    }
    testing_support::TempFolder folder;
};

TEST_F(DxfExportTest, AnEmptyViewGivesHeaderTablesAndAnEmptyEntitiesSection) {
    model::Options.Value[16][1] = 420;
    model::Options.Value[16][2] = 297;
    ASSERT_TRUE(ExportDxf3D());
    EXPECT_EQ(Scene.DxfExportOn, 0);
    const std::string text = folder.Read("TEST.DXF");
    const auto lines = LinesOf(text);
    // Must stop the test when it fails: the iterator ranges below reach 16 lines from the start
    // and 6 from the end.
    ASSERT_GT(lines.size(), 40u);
    // DXF is written as pairs of lines, a group code and then its value, so these 16 lines are
    // eight pairs. The sheet size set above, 420 by 297, comes back as the $LIMMAX corner.
    const std::vector<std::string> head = {"0", "SECTION", "2", "HEADER", "9", "$LIMMIN", "10", "0.0", "20", "0.0",
                                           "9", "$LIMMAX", "10", "420", "20", "297"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 16), head);
    EXPECT_NE(text.find("\r\n 72\r\n65\r\n73\r\n2\r\n"), std::string::npos);   // the blank before 72
    EXPECT_NE(text.find("0\r\nTABLE\r\n2\r\nSTYLE\r\n70\r\n 1\r\n"), std::string::npos);
    const std::vector<std::string> tail = {"2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"};
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()), tail);
    const std::string report = EzdxfReport(folder.File("TEST.DXF"));
    EXPECT_NE(report.find("errors 0 faces 0"), std::string::npos) << report;
}

TEST_F(DxfExportTest, AnotherTextStyleAddsItsEntry) {
    // Differs from the fixture's "STANDARD" only in case, and that is enough to count as another
    // style: the table's count becomes 2 and a second entry follows.
    model::Options.DxfTextStyle = "standard";
    model::Options.DxfFontFile = "romans.shx";
    ASSERT_TRUE(ExportDxf3D());
    const std::string text = folder.Read("TEST.DXF");
    EXPECT_NE(text.find("STYLE\r\n70\r\n 2\r\n"), std::string::npos);
    EXPECT_NE(text.find(" 0\r\nSTYLE\r\n2\r\nstandard\r\n 70\r\n  0\r\n"), std::string::npos);
    EXPECT_NE(text.find("3\r\nromans.shx\r\n  4\r\n\r\n"), std::string::npos);
}

TEST_F(DxfExportTest, FacesGoOnTheirLayersWithYTurnedByTheLimit) {
    // The file's y is this limit minus the view's y: 100 - 100 = 0 for the first corner and 100 -
    // 101 = -1 for the second.
    model::Options.Value[16][2] = 100;
    ASSERT_TRUE(AUTOCAD(folder.File("FACES.DXF")));
    // Each corner is passed as x, level, y, but the file holds x, y, z. The first corner (1.5, 3,
    // 100) therefore becomes 10 = 1.5, 20 = 0, 30 = 3.
    WriteDxf3dFace(3, 1.5f, 3.0f, 100.0f, 2.0f, 3.0f, 101.0f, 2.0f, 0.0f, 101.0f, 1.5f, 0.0f, 100.0f);
    WriteDxf3dFace(7, 0.1, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2);
    ASSERT_TRUE(EndDxfExport());
    const std::string text = folder.Read("FACES.DXF");
    EXPECT_NE(text.find("  0\r\n3DFACE\r\n100\r\nAcDbEntity\r\n  8\r\nCOLUMN\r\n  6\r\nCONTINUOUS\r\n 100\r\nAcDbFace\r\n"
                        " 10\r\n1.5\r\n 20\r\n0\r\n 30\r\n3\r\n 11\r\n2\r\n 21\r\n-1\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("FND-BEAM\r\n"), std::string::npos);
    // From the second face's first corner: 100 - 0.3, written without binary rounding digits.
    EXPECT_NE(text.find(" 20\r\n99.7\r\n"), std::string::npos);
    const std::string report = EzdxfReport(folder.File("FACES.DXF"));
    // The layers are read from the face entities and sorted by name, so the order does not depend
    // on which face was written first.
    EXPECT_NE(report.find("errors 0 faces 2 layers COLUMN,FND-BEAM"), std::string::npos) << report;
}

TEST_F(DxfExportTest, NumbersArePlainDecimals) {
    EXPECT_EQ(DxfNumber(0.00001234f, 7), "0.00001234");
    EXPECT_EQ(DxfNumber(-2.5, 15), "-2.5");
    // Seven significant digits: 12345678 rounds to 1234568 tens, and the last place is filled with
    // a zero instead of switching to an exponent.
    EXPECT_EQ(DxfNumber(12345678.0, 7), "12345680");
    EXPECT_EQ(DxfNumber(0, 7), "0");
}

TEST_F(DxfExportTest, AFileThatCannotBeWrittenIsReportedAndLeavesTheFlagOff) {
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    // The folder "missing" is never created, so the file cannot be opened.
    model::Paths.ProjectBasePath = folder.File("missing/TEST");
    EXPECT_FALSE(ExportDxf3D());
    EXPECT_EQ(Scene.DxfExportOn, 0);
}

TEST_F(DxfExportTest, AFrameOfBoxesReadsCleanInEzdxf) {
    Model.StoreyCount = 2;
    Model.ColumnDivisor = Model.BeamDivisor = Model.SlabDivisor = 100;
    for (int s = 0; s <= 2; ++s) Model.StoreyTable[s].Level = 3.0f * s;
    // Axis ids count from 1001 for x and 2001 for y, so 1001 lies at x = 0 and 1002 at x = 5.
    for (int i = 0; i < 2; ++i) common::Axes.XAxisTable[i + 1].Coefficient2 = 5.0f * i;
    common::Axes.YAxisTable[1].Coefficient2 = 0;
    Model.NodeTable[1] = {};
    Model.NodeTable[1].XAxisId = 1001;
    Model.NodeTable[1].YAxisId = 2001;
    Model.NodeTable[2].XAxisId = 1002;
    Model.NodeTable[2].YAxisId = 2001;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[2].Number = 102;
    Model.BeamTable[1].Number = 101;
    Model.BeamTable[1].LineAxis = 2001;
    Model.BeamTable[1].StartAxis = 1001;
    Model.BeamTable[1].EndAxis = 1002;
    ASSERT_TRUE(AUTOCAD(folder.File("FRAME.DXF")));
    // Switched on by hand because the boxes are built directly and not through ExportDxf3D; the
    // builder then sends its faces to the file AUTOCAD has opened.
    Scene.DxfExportOn = 1;
    {
        // Takes the GL calls in place of a real context while the lists are built.
        ScopedGlRecorder rec;
        std::int32_t counter = 1;
        box_scene::BuildBoxes(counter);
        // One list per member: two columns and a beam take the counter from 1 to 4.
        EXPECT_EQ(counter, 4);
    }
    ASSERT_TRUE(EndDxfExport());
    const std::string report = EzdxfReport(folder.File("FRAME.DXF"));
    // Three boxes of six faces each make 18.
    EXPECT_NE(report.find("errors 0 faces 18 layers BEAM,COLUMN"), std::string::npos) << report;
}

}  // namespace
