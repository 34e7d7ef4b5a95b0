// The 3D DXF export of a small frame built by the real member builders,
// read back by ezdxf: a column, a polygon column, a beam with a wall and a
// window, a panel with a door.

#include <gtest/gtest.h>

#include <cstdio>

#include "common/helpers/polygon_section_state.h"
#include "model/project/working_folder.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"

namespace {

using namespace virmon;

// ezdxf's audit of the file: its error count, the 3DFACE count and layers.
std::string EzdxfAudit(const testing_support::TempFolder& t, const std::string& path) {
    const std::string py = t.Write("audit.py",
                                   "import sys, ezdxf\n"
                                   "doc = ezdxf.readfile(sys.argv[1])\n"
                                   "a = doc.audit()\n"
                                   "faces = doc.modelspace().query('3DFACE')\n"
                                   "layers = sorted(set(f.dxf.layer for f in faces))\n"
                                   "print('errors', len(a.errors), 'faces', len(faces), 'layers', ','.join(layers))\n");
    std::string out;
    if (FILE* p = popen(("/usr/bin/python3 " + py + " '" + path + "' 2>&1").c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

using FrameDxf = FrameSolidsTest;

TEST_F(FrameDxf, TheFrameIsReadBackWithoutErrors) {
    auto& m = model::Model;
    model::Paths.ProjectBasePath = folder.File("FRAME");
    model::Options.DxfTextStyle = "STANDARD";
    model::Options.DxfFontFile = "";
    Scene.View3DOptions = OptBrickDrawing | OptPaneDrawing;
    AddColumn(1, 1, 1);
    common::PolygonSections.PolygonPointList[1] = {-20, -20, 101};
    common::PolygonSections.PolygonPointList[2] = {20, -20, 101};
    common::PolygonSections.PolygonPointList[3] = {20, 20, 101};
    common::PolygonSections.PolygonPointList[4] = {-20, 20, 101};
    m.PolygonColumnTable[1].Number = 102;
    m.PolygonColumnTable[1].OutlineTag = 101;
    for (int r = 1; r <= 2; ++r) {
        auto& e = m.BeamTable[r];
        e.Number = 100 + r;
        e.Width = 25;
        e.Depth = r == 1 ? 50 : 300;
        e.LineAxis = 2001;
        e.StartAxis = 1001;
        e.EndAxis = 1002;
    }
    m.BeamTable[1].V17 = 20;
    m.BeamTable[1].V18 = 250;
    m.BeamTable[2].V15 = 1;  // a panel
    m.BeamCount = 2;
    m.OpeningTable[1] = {1, 1, 100, 120, 90, 120, 0};
    m.OpeningTable[2] = {2, 2, 300, 100, 0, 210, 0};
    {
        ScopedGlRecorder rec;
        ASSERT_TRUE(ExportDxf3D());
    }
    const std::string report = EzdxfAudit(folder, folder.File("FRAME.DXF"));
    EXPECT_NE(report.find("errors 0"), std::string::npos) << report;
    EXPECT_NE(report.find("layers BEAM,COLUMN,GLASS,WALL"), std::string::npos) << report;
}

}  // namespace
