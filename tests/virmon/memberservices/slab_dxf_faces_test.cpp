// The slab faces of the 3D DXF export: the central face and the strips of
// the curved sides, and a file of them that ezdxf reads without complaint.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "support/temp_folder.h"
#include "virmon/memberservices/slab_dxf_faces.h"
#include "virmon/view3d/dxf_export.h"

namespace virmon {
namespace {

// A 4 by 3 slab at height 3; side k bulges outwards by a half circle-ish
// arc of 15 inner points when curved.
std::vector<SlabOutlinePoint> Outline(const std::array<std::int16_t, 4>& sides) {
    const SlabOutlinePoint c[5] = {{0, 0, 3}, {4, 0, 3}, {4, 3, 3}, {0, 3, 3}, {0, 0, 3}};
    std::vector<SlabOutlinePoint> out;
    for (int k = 0; k < 4; ++k) {
        const SlabOutlinePoint &a = c[k], &b = c[k + 1];
        out.push_back(a);
        if (sides[static_cast<std::size_t>(k)] == 0) continue;
        // Outward normal of the anticlockwise-in-view side.
        const double dx = b.X - a.X, dz = b.Depth - a.Depth, l = std::hypot(dx, dz), nx = dz / l, nz = -dx / l;
        for (int j = 1; j <= 15; ++j) {
            const double t = j / 16.0, bulge = 0.5 * std::sin(std::numbers::pi * t);
            out.push_back({a.X + t * dx + bulge * nx, a.Depth + t * dz + bulge * nz, 3});
        }
    }
    out.push_back(c[4]);
    return out;
}

TEST(SlabDxfFaces, FourSharpCornersGiveOneFace) {
    const auto f = SlabDxfFaces({0, 0, 0, 0}, Outline({0, 0, 0, 0}));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][1].X, 4);
    EXPECT_EQ(f[0][2].Depth, 3);
    EXPECT_EQ(f[0][3].X, 0);
}

TEST(SlabDxfFaces, FourCurvedSidesGiveSixtyFiveFacesWithTriangularEnds) {
    const std::array<std::int16_t, 4> sides = {120, 80, 50, 30};
    const auto outline = Outline(sides);
    ASSERT_EQ(outline.size(), 65u);
    const auto f = SlabDxfFaces(sides, outline);
    ASSERT_EQ(f.size(), 65u);
    // The central face through the four corners.
    EXPECT_EQ(f[0][0].X, 0);
    EXPECT_EQ(f[0][1].X, 4);
    EXPECT_EQ(f[0][2].Depth, 3);
    for (int k = 0; k < 4; ++k) {
        const SlabDxfFace& first = f[1 + 16 * static_cast<std::size_t>(k)];
        const SlabDxfFace& last = f[16 + 16 * static_cast<std::size_t>(k)];
        // The run start is its own foot; the next run start too.
        EXPECT_NEAR(first[3].X, first[0].X, 1e-12) << k;
        EXPECT_NEAR(first[3].Depth, first[0].Depth, 1e-12) << k;
        EXPECT_NEAR(last[2].X, last[1].X, 1e-12) << k;
        EXPECT_NEAR(last[2].Depth, last[1].Depth, 1e-12) << k;
        EXPECT_EQ(first[3].Height, 3);
    }
    // The feet of side 1-2 lie on it (depth 0), between its corners.
    for (int j = 1; j <= 16; ++j) {
        EXPECT_NEAR(f[static_cast<std::size_t>(j)][2].Depth, 0, 1e-12);
        EXPECT_GE(f[static_cast<std::size_t>(j)][2].X, 0);
        EXPECT_LE(f[static_cast<std::size_t>(j)][2].X, 4);
    }
}

TEST(SlabDxfFaces, SidesCurvedInwardsAddNoStripsButKeepTheirRuns) {
    const std::array<std::int16_t, 4> sides = {-40, 0, 60, 0};
    const auto f = SlabDxfFaces(sides, Outline(sides));
    ASSERT_EQ(f.size(), 17u);
    EXPECT_EQ(f[0][1].X, 4);  // the second run starts 16 points on
    EXPECT_TRUE(SlabDxfFaces(sides, std::vector<SlabOutlinePoint>(10)).empty());
}

std::string EzdxfReport(const std::string& path) {
    testing_support::TempFolder t;
    const std::string py = t.File("check.py");
    testing_support::WriteFile(py,
                               "import sys, ezdxf\n"
                               "doc = ezdxf.readfile(sys.argv[1])\n"
                               "a = doc.audit()\n"
                               "faces = doc.modelspace().query('3DFACE')\n"
                               "print('errors', len(a.errors), 'faces', len(faces), 'layers', ','.join(sorted(set(f.dxf.layer for f in faces))))\n");
    std::string out;
    if (FILE* p = popen(("/usr/bin/python3 " + py + " '" + path + "' 2>&1").c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

TEST(SlabDxfFaces, AFileOfTheFacesReadsCleanInEzdxf) {
    testing_support::TempFolder dir;
    model::ResetProjectModel();
    model::Options = model::OptionsState{};
    model::Options.Value[16][1] = 100;
    model::Options.Value[16][2] = 80;
    model::Options.DxfTextStyle = "STANDARD";
    model::FloorEntry& e = model::Model.FloorTable[7];
    e.V17 = 120;
    e.V18 = 0;
    e.V19 = 50;
    e.V20 = 0;
    const std::string path = dir.File("SLAB.DXF");
    ASSERT_TRUE(AUTOCAD(path));
    WriteSlabDxfFaces(7, Outline({120, 0, 50, 0}));
    ASSERT_TRUE(EndDxfExport());
    const std::string report = EzdxfReport(path);
    EXPECT_NE(report.find("errors 0 faces 33 layers SLAB"), std::string::npos) << report;
    model::ResetProjectModel();
}

}  // namespace
}  // namespace virmon
