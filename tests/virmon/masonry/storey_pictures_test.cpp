// The storey pictures of the masonry walls: the plan drawing, its crop and
// the picture files.

#include "virmon/masonry/storey_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels_state.h"
#include "common/picture/picture_bits.h"
#include "common/picture/picture_text.h"
#include "common/picture/storey_picture.h"
#include "model/geometry/beam_faces.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "engineering/masonry/wall_openings.h"
#include "virmon/masonry/piers.h"

namespace virmon {

using namespace engineering::masonry;
namespace {

using gui::RGB;

TEST(StoreyPictureCrop, TwentyPixelsAroundTheContentAsFarAsThePictureReaches) {
    struct Case {
        const char* name;
        common::ContentBox box;
        int left, top, width, height;
    };
    const Case cases[] = {
        {"starting at 15 is cut from 0", {15, 15, 400, 300}, 0, 0, 420, 320},
        {"starting at 30 is cut from 10", {30, 40, 400, 300}, 10, 20, 410, 300},
        {"reaching the right and bottom edges", {100, 100, 790, 590}, 80, 80, 799 - 80, 599 - 80},
        {"nothing drawn", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const PictureCrop crop = StoreyPictureCrop(c.box, 800, 600);
        EXPECT_EQ(crop.Left, c.left) << c.name;
        EXPECT_EQ(crop.Top, c.top) << c.name;
        EXPECT_EQ(crop.Width, c.width) << c.name;
        EXPECT_EQ(crop.Height, c.height) << c.name;
    }
}

TEST(MasonryPlanFrame, FewerThanTwoAxesGiveTheTwentyByTenFrame) {
    model::ResetProjectModel();
    model::Model.XAxisCount = 1;
    model::Model.YAxisCount = 5;
    const MasonryPlanFrame f = MasonryPlanFrameOfBuilding();
    EXPECT_EQ(f.Width, 800);
    EXPECT_EQ(f.Height, 600);
    // (800 - 60) / 20 = 37, and 37 x 10 is within 600 - 60.
    EXPECT_FLOAT_EQ(f.Scale, 37.0f);
    EXPECT_NEAR(f.OffsetX, 30.0 / 37, 1e-6);
    EXPECT_NEAR(f.OffsetY, 30.0 / 37, 1e-6);
    EXPECT_NEAR(f.TextSize, 11, 1e-9);  // 37 / 5 is below 11
}

TEST(MasonryPlanFrame, ATallBuildingGetsATallerPicture) {
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
    model::Model.XAxisCount = 2;
    model::Model.YAxisCount = 2;
    // x = 0 and x = 10, y = 0 and y = 15; one beam along each family.
    common::Axes.XAxisTable[1] = {0, 0, ""};
    common::Axes.XAxisTable[2] = {0, 10, ""};
    common::Axes.YAxisTable[1] = {0, 0, ""};
    common::Axes.YAxisTable[2] = {0, 15, ""};
    model::Model.BeamTotal = 2;
    model::Model.BeamTable[1] = model::BeamEntry{};
    model::Model.BeamTable[1].LineAxis = 2001, model::Model.BeamTable[1].StartAxis = 1001;
    model::Model.BeamTable[1].EndAxis = 1002;
    model::Model.BeamTable[2] = model::BeamEntry{};
    model::Model.BeamTable[2].LineAxis = 1002, model::Model.BeamTable[2].StartAxis = 2001;
    model::Model.BeamTable[2].EndAxis = 2002;
    const MasonryPlanFrame f = MasonryPlanFrameOfBuilding();
    EXPECT_EQ(f.Height, 1000);  // 800 x 15 / 10, at most 1000
    EXPECT_FLOAT_EQ(f.Scale, static_cast<float>(940.0 / 15));
    EXPECT_NEAR(f.OffsetX, 30 / f.Scale, 1e-6);
    EXPECT_NEAR(f.TextSize, f.Scale / 5.0, 1e-5);
    common::Axes = common::AxisState{};
}

class DemoStoreyPictures : public testing::Test {
protected:
    void Open(std::vector<std::string> variant = {}) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    }
    void TearDown() override { rt::CloseAll(); }
    static std::string Path(int n) { return common::StoreyWallPicturePath(model::Paths.ProjectBasePath, std::to_string(n)); }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The picture of a file: its one line decoded.
    static common::PictureBits Decoded(int n) {
        std::string text = Contents(Path(n));
        EXPECT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << n;
        text.resize(text.size() - 2);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "one line " << n;
        return common::PictureCoding.TextToBits(text, 32);
    }
    static gui::Color PixelOf(const common::PictureBits& b, int x, int y) {
        const std::uint8_t* p = b.Bytes.data() + static_cast<std::size_t>(y) * b.BytesPerRow + 4 * x;
        return RGB(p[2], p[1], p[0]);
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoStoreyPictures, OneFileOfOneLinePerStoreyOfTheProject) {
    Open({"--masonry"});
    const int storeys = model::Model.StoreyCount;
    ASSERT_GE(storeys, 2);
    WriteStoreyWallPictures();
    for (int n = 1; n <= storeys; ++n) {
        ASSERT_TRUE(rt::FileExists(Path(n))) << n;
        const common::PictureBits b = Decoded(n);
        // Cropped to the drawing with its margin: smaller than the full plan.
        EXPECT_GT(b.Width, 40) << n;
        EXPECT_GT(b.Height, 40) << n;
        EXPECT_LT(b.Width, 800) << n;
        // The margin is white.
        EXPECT_EQ(PixelOf(b, 3, 3), RGB(255, 255, 255)) << n;
    }
    EXPECT_FALSE(rt::FileExists(Path(storeys + 1)));
}

TEST_F(DemoStoreyPictures, AFirstStoreyFileKeepsTheOthersFromBeingDrawn) {
    Open({"--masonry"});
    {
        std::ofstream out(Path(1), std::ios::binary);
        out << "kept\r\n";
    }
    WriteStoreyWallPictures();
    EXPECT_EQ(Contents(Path(1)), "kept\r\n");
    EXPECT_FALSE(rt::FileExists(Path(2)));
}

TEST_F(DemoStoreyPictures, AStoreyWithNothingToDrawGetsABlankPictureAndTheOthersGoOn) {
    Open({"--masonry"});
    model::ProjectModel& m = model::Model;
    // Every member of storey 1 is moved to storey 0, which has no picture.
    for (int k = 1; k <= m.BeamTotal; ++k)
        if (model::MemberStorey(m.BeamTable[k].Number, m.BeamDivisor) == 1) m.BeamTable[k].Number -= m.BeamDivisor;
    for (int k = 1; k <= m.ColumnTotal; ++k)
        if (model::MemberStorey(m.ColumnTable[k].Number, m.ColumnDivisor) == 1)
            m.ColumnTable[k].Number -= m.ColumnDivisor;
    for (int k = 1; k <= decltype(m.FloorTable)::Upper && m.FloorTable[k].Number != 0; ++k)
        if (m.FloorTable[k].Number > m.SlabDivisor && m.FloorTable[k].Number < 2 * m.SlabDivisor)
            m.FloorTable[k].Number -= m.SlabDivisor;
    WriteStoreyWallPictures();
    const common::PictureBits blank = Decoded(1);
    EXPECT_EQ(blank.Width, 1);
    EXPECT_EQ(blank.Height, 1);
    EXPECT_EQ(PixelOf(blank, 0, 0), RGB(255, 255, 255));
    for (int n = 2; n <= m.StoreyCount; ++n) EXPECT_GT(Decoded(n).Width, 40) << n;
}

// The demo's jacketed masonry panel on the top storey, with an opening of
// 120 cm at 40 cm from its start: the wall, the jacket beside its first face
// and the opening in their colours.
TEST_F(DemoStoreyPictures, AWallItsJacketAndItsOpeningInTheirColours) {
    Open();
    model::ProjectModel& m = model::Model;
    int row = 0;
    for (int k = 1; k <= m.BeamCount && row == 0; ++k)
        if (m.BeamTable[k].V25 != 0 && m.BeamTable[k].V15 != 0) row = k;
    ASSERT_GT(row, 0);
    const model::BeamEntry& e = m.BeamTable[row];
    int free = 1;
    while (m.OpeningTable[free].V1 != 0) ++free;
    m.OpeningTable[free] = {static_cast<std::int16_t>(row), 2, 40, 120, 90, 150, 0};
    const MasonryPlanFrame f = MasonryPlanFrameOfBuilding();
    ASSERT_GT(f.Scale, 0);
    const WallOpeningIndex openings = OpeningsByLineMember();
    ASSERT_EQ(OpeningsOf(openings, row).size(), 1u);
    gui::Picture p;
    const int storey = model::MemberStorey(e.Number, m.BeamDivisor);
    DrawMasonryStoreyPlan(storey, f, openings, p);
    EXPECT_EQ(p.Image().width(), f.Width);

    const double sx = common::AxisCrossX(e.LineAxis, e.StartAxis), sy = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double ex = common::AxisCrossX(e.LineAxis, e.EndAxis), ey = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double length = std::hypot(ex - sx, ey - sy);
    ASSERT_GT(length, 3);
    double a = 0, b = 0;
    model::FaceOffsets(e.Width, e.FaceOffset, a, b);
    int t1 = 0, t2 = 0;
    common::ShotcreteLayers(e.V25, t1, t2);
    ASSERT_GT(t1, 0);
    // A jacket is drawn at least 5 pixels thick.
    const double jacket = std::max<double>(t1, std::round(500 / f.Scale)) / 100;
    // The pixel colour that most of the 3 x 3 pixels about a model point
    // along the wall (at `along` m from its start, `side` m off its axis
    // towards growing x or y) have.
    const common::LineValue axis = common::AxisLine(e.LineAxis);
    auto colourAt = [&](double along, double side) {
        const double t = along / length;
        const double px = sx + (ex - sx) * t, py = sy + (ey - sy) * t;
        const double k = side / std::cos(std::atan(axis.Slope));
        const double x = axis.YFamily ? px : px + k, y = axis.YFamily ? py + k : py;
        const int cx = static_cast<int>(std::lround((x + f.OffsetX) * f.Scale));
        const int cy = static_cast<int>(std::lround((y + f.OffsetY) * f.Scale));
        std::map<gui::Color, int> votes;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) ++votes[p.GetPixel(cx + dx, cy + dy)];
        return std::max_element(votes.begin(), votes.end(), [](auto& l, auto& r) { return l.second < r.second; })->first;
    };
    EXPECT_EQ(colourAt(length - 1, (b - a) / 2), RGB(255, 238, 186)) << "the wall";
    EXPECT_EQ(colourAt(1.0, (b - a) / 2), RGB(251, 251, 251)) << "the opening";
    EXPECT_EQ(colourAt(length - 1, -a - 0.02 - jacket / 2), RGB(192, 192, 192)) << "the first face's jacket";
}

// The strip hatch of a one-way slab: k = N(|340 - 0| / 100 / 0.17) = 20
// lines at i / 20 of the way between two opposite edges, across P1 P4 and
// P2 P3 for a direction code below 3 (or an angle code of 90 degrees),
// across P1 P2 and P4 P3 from 3 up (an angle of 190 or 0 degrees). At a
// spacing of 8 pixels or more the lines are grey 160, from 4 to 8 light grey
// 208. A point a quarter of the way along P1 P4 and 10.5 / 20 along P1 P2
// lies on line 5 of the first family and between lines 10 and 11 of the
// second.
TEST_F(DemoStoreyPictures, AOneWaySlabTakesItsStripHatchAcrossItsDirection) {
    Open({"--masonry"});
    model::ProjectModel& m = model::Model;
    int slab = 0;
    for (int k = 1; k <= decltype(m.FloorTable)::Upper && m.FloorTable[k].Number != 0 && slab == 0; ++k) {
        const model::FloorEntry& e = m.FloorTable[k];
        if (e.Number > m.SlabDivisor && e.Number < 2 * m.SlabDivisor && e.V9 && e.V10 && e.V11 && e.V12) slab = k;
    }
    ASSERT_GT(slab, 0);
    model::FloorEntry& e = m.FloorTable[slab];
    e.V25 = 1, e.V7 = 0, e.V8 = 0, e.V5 = 0, e.V6 = 340, e.V16 = 0;
    const MasonryPlanFrame f = MasonryPlanFrameOfBuilding();
    ASSERT_GT(f.Scale, 0);
    const WallOpeningIndex openings = OpeningsByLineMember();
    struct P {
        double x, y;
    };
    const auto cross = [&](int a, int b) {
        return P{(common::AxisCrossX(a, b) + f.OffsetX) * f.Scale, (common::AxisCrossY(a, b) + f.OffsetY) * f.Scale};
    };
    const P p1 = cross(e.V11, e.V9), p2 = cross(e.V11, e.V10), p4 = cross(e.V12, e.V9);
    // u along P1 P4, v along P1 P2 (the slab is a parallelogram on the demo's axes).
    const auto at = [&](double u, double v) { return P{p1.x + u * (p4.x - p1.x) + v * (p2.x - p1.x), p1.y + u * (p4.y - p1.y) + v * (p2.y - p1.y)}; };
    const auto greyNear = [](const gui::Picture& p, P q, gui::Color c) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (p.GetPixel(static_cast<int>(std::lround(q.x)) + dx, static_cast<int>(std::lround(q.y)) + dy) == c) return true;
        return false;
    };
    const double l14 = std::hypot(p4.x - p1.x, p4.y - p1.y), l12 = std::hypot(p2.x - p1.x, p2.y - p1.y);
    // Spacings of both families at k = 20 (pixels): twice the edge over 20.
    ASSERT_GE(2 * l14 / 20, 8);
    ASSERT_GE(2 * l12 / 20, 8);
    const gui::Color grey = RGB(160, 160, 160);
    const struct {
        int code;
        bool acrossP1P4;  // the lines of the first family (d below 3)
    } cases[] = {{1, true}, {2, true}, {910, true}, {3, false}, {4, false}, {1910, false}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        e.V15 = static_cast<std::int16_t>(c.code);
        gui::Picture p;
        DrawMasonryStoreyPlan(1, f, openings, p);
        EXPECT_EQ(greyNear(p, at(0.25, 10.5 / 20), grey), c.acrossP1P4);
        EXPECT_EQ(greyNear(p, at(10.5 / 20, 0.25), grey), !c.acrossP1P4);
    }
    // No hatch: a slab of class 3, a slab type other than 1, either
    // support flag set, or a direction code of 0; each alone.
    const struct {
        const char* why;
        std::int16_t type, support1, support2, code, kind;
    } none[] = {{"class 3", 1, 0, 0, 1, 3}, {"type 2", 2, 0, 0, 1, 0}, {"first support flag", 1, 1, 0, 1, 0},
                {"second support flag", 1, 0, 1, 1, 0}, {"direction code 0", 1, 0, 0, 0, 0}};
    for (const auto& c : none) {
        SCOPED_TRACE(c.why);
        e.V25 = static_cast<std::uint8_t>(c.type), e.V8 = c.support1, e.V7 = c.support2, e.V15 = c.code, e.V5 = c.kind;
        gui::Picture p;
        DrawMasonryStoreyPlan(1, f, openings, p);
        EXPECT_FALSE(greyNear(p, at(0.25, 10.5 / 20), grey));
        EXPECT_FALSE(greyNear(p, at(10.5 / 20, 0.25), grey));
    }
    e.V25 = 1, e.V7 = 0, e.V8 = 0, e.V15 = 1;
    // Light grey: k lines over P1 P4 at a spacing between 4 and 8 pixels
    // (6 wanted: k = N(2 l14 / 6), the value 17 k cm).
    e.V5 = 0;
    const int k = static_cast<int>(std::lround(2 * l14 / 6));
    e.V6 = static_cast<std::int16_t>(17 * k);
    const double q = 2 * l14 / k;
    ASSERT_GE(q, 4);
    ASSERT_LT(q, 8);
    gui::Picture p;
    DrawMasonryStoreyPlan(1, f, openings, p);
    const double u = std::round(k / 2.0) / k;  // on a line
    EXPECT_TRUE(greyNear(p, at(u, 0.5), RGB(208, 208, 208)));
    EXPECT_FALSE(greyNear(p, at(u, 0.5), grey));
}

// The demo's masonry building through the pier preparation: every storey's
// picture holds walls, jackets, openings and the labels of the piers.
TEST(DemoMasonryWallPictures, ThePreparationLeavesEveryStoreysPicture) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(OpenMasonryDemo(dir, "masonry"));
    PrepareMasonryStoreyWalls();
    ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    const std::string base = model::Paths.ProjectBasePath;
    for (int n = 1; n <= model::Model.StoreyCount; ++n) {
        std::ifstream in(common::StoreyWallPicturePath(base, std::to_string(n)), std::ios::binary);
        std::string text;
        std::getline(in, text);
        ASSERT_FALSE(text.empty()) << n;
        if (text.back() == '\r') text.pop_back();
        const common::PictureBits b = common::PictureCoding.TextToBits(text, 32);
        // The picture text keeps colours to a few steps of each component.
        auto count = [&](int r, int g, int bl) {
            int k = 0;
            for (int y = 0; y < b.Height; ++y)
                for (int x = 0; x < b.Width; ++x) {
                    const std::uint8_t* p = b.Bytes.data() + static_cast<std::size_t>(y) * b.BytesPerRow + 4 * x;
                    if (std::abs(p[2] - r) <= 12 && std::abs(p[1] - g) <= 12 && std::abs(p[0] - bl) <= 12) ++k;
                }
            return k;
        };
        EXPECT_GT(count(255, 238, 186), 100) << "walls " << n;
        EXPECT_GT(count(192, 192, 192), 20) << "jackets " << n;
        EXPECT_GT(count(0, 0, 0), 50) << "labels and outlines " << n;
    }
    // The pier labels: the plan of storey 1 with and without the table.
    const MasonryPlanFrame f = MasonryPlanFrameOfBuilding();
    const WallOpeningIndex openings = OpeningsByLineMember();
    gui::Picture with, without;
    DrawMasonryStoreyPlan(1, f, openings, with);
    const MasonryPierState piers = MasonryPiers;
    MasonryPiers = MasonryPierState{};
    DrawMasonryStoreyPlan(1, f, openings, without);
    MasonryPiers = piers;
    EXPECT_NE(with.Image(), without.Image());
    // The openings in their own near-white, which the picture text does not keep apart from white.
    int openingPixels = 0;
    for (int y = 0; y < with.Image().height(); ++y)
        for (int x = 0; x < with.Image().width(); ++x) openingPixels += with.GetPixel(x, y) == RGB(251, 251, 251);
    EXPECT_GT(openingPixels, 50);
    MasonryPiers = MasonryPierState{};
    rt::Files.CloseAll();
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// A plan built by hand at 62.5 pixels a metre with the model's origin at
// pixel (25, 25) (offsets 0.4 m) and text size 12.5: x axes 1001 (x = 0)
// and 1002 (x = 4), y axes 2001 (y = 0) and 2002 (y = 2). Walls 20 cm
// wide on their axes: a = b = 0.1 m, N(6.25) = 6 pixels a side.
class HandPlan : public testing::Test {
protected:
    void SetUp() override {
        rt::CloseAll();
        model::ResetProjectModel();
        common::Axes = common::AxisState{};
        common::MemberLabels.StoreyName[1].clear();
        MasonryPiers = MasonryPierState{};
        model::ProjectModel& m = model::Model;
        m.XAxisCount = 2, m.YAxisCount = 2;
        common::Axes.XAxisTable[1] = {0, 0, ""};
        common::Axes.XAxisTable[2] = {0, 4, ""};
        common::Axes.YAxisTable[1] = {0, 0, ""};
        common::Axes.YAxisTable[2] = {0, 2, ""};
        m.BeamDivisor = 1000;
        frame.Scale = 62.5f;
        frame.OffsetX = frame.OffsetY = 0.4;
        frame.TextSize = 12.5;
    }
    void TearDown() override { rt::CloseAll(); }
    static void Wall(int row, int line, int start, int end, int mark = 1) {
        model::BeamEntry& e = model::Model.BeamTable[row];
        e = model::BeamEntry{};
        e.Number = 1000 + row;
        e.Width = 20;
        e.LineAxis = static_cast<std::int16_t>(line), e.StartAxis = static_cast<std::int16_t>(start);
        e.EndAxis = static_cast<std::int16_t>(end);
        e.V15 = static_cast<std::uint8_t>(mark);
        model::Model.BeamTotal = std::max(model::Model.BeamTotal, row);
    }
    MasonryPlanFrame frame;
    testing_support::TempFolder dir;
};

// Wall 1 along y = 0 (pixels (25, 25) to (275, 25)) ends at the axis of
// wall 2 along x = 4 (pixel x 275, faces at 269 and 281). The second pass
// fills wall 1 again 1 pixel inside its faces (y 20..30) from x 26 (its
// free start, reduced by 1) to x 275 (its end at a supporting wall, not
// reduced), over wall 2's face line at x = 269; the free start keeps its
// outline at x = 25. With a supporting beam that is no wall the end is
// reduced as a free one: x 274, and the outline at 275 stays.
TEST_F(HandPlan, WallsMeetingAtASupportingWallShowNoLineAcrossTheJoint) {
    const std::string path = dir.File("P.BEA");
    rt::Open(model::BeamFileNo, path, rt::OpenMode::Random, model::BeamRecordLength);
    model::BeamRecord r;
    r.Set(model::BeamRecord::EndCrossBeam1, 2);
    rt::Put(model::BeamFileNo, 1, r);
    rt::Put(model::BeamFileNo, 2, model::BeamRecord{});
    const gui::Color fill = RGB(255, 238, 186), red = RGB(128, 0, 0);
    for (const int mark : {1, 0}) {
        SCOPED_TRACE(mark);
        Wall(1, 2001, 1001, 1002);
        Wall(2, 1002, 2001, 2002, mark);
        gui::Picture p;
        DrawMasonryStoreyPlan(1, frame, {}, p);
        EXPECT_EQ(p.GetPixel(25, 28), red) << "the free start";
        EXPECT_EQ(p.GetPixel(26, 28), fill);
        if (mark == 1) {
            EXPECT_EQ(p.GetPixel(269, 28), fill) << "the supporting wall's face across the joint";
            EXPECT_EQ(p.GetPixel(269, 40), red) << "its face beyond the joint";
        } else {
            EXPECT_EQ(p.GetPixel(274, 28), fill);
            EXPECT_EQ(p.GetPixel(275, 28), red) << "an end at a beam that is no wall";
        }
    }
}

// The labels, in the order they are made, with their places and angles.
// At z = 12.5 a label is printed 0.8 z = 10 pixels back along its angle's
// normal: at (x - 10 sin, y - 10 cos). Wall labels "P1001 B=20cm" are 12
// characters, lambda = 12 * 0.2 * 12.5 = 30.
//  - Wall 1 on y axis 2001 (a second-family axis), direction 0: its
//    second-pass polygon (26, 30) (274, 30) (274, 20) (26, 20); the label
//    at (N((26 + 274) / 2 - 30), N((20 + 20) / 2 - 2.5)) = (120, 18),
//    angle 0, printed at (120, 8).
//  - Its opening at 40 cm, 120 wide and 150 high: e1 = 25, e2 = 100;
//    A = (50, 25), its polygon starts at A + 6 u1 = (50, 31): label
//    "120/150" at (55, 30), angle 0, printed at (55, 20).
//  - Wall 2 on x axis 1001 from (25, 25) down to (25, 150): its polygon
//    (20, 26) (20, 149) (30, 149) (30, 26); the shared direction of the
//    wall (y turned up) is 270, so the label at (N(20 - 2.5), N((26 + 149)
//    / 2 + 30)) = (18, 118) has the angle 270 + 180 = 450 (escapement
//    4500), printed at (18 - 10 sin 450, 118 - 10 cos 450) = (8, 118).
//  - Column 1001 at node 1 (axes 1001 and 2001, pixel (25, 25)), round,
//    40 cm: its outline's first point (r, 0) = (0.2, 0) m from the node,
//    pixel (N(37.5) = 38, 25); "S1001" (the column letter) at (43, 24),
//    angle 0, printed at (43, 14).
//  - The pier 7 at (2, 1) m, pixel (150, N(87.5) = 88), direction 1: "W7",
//    lambda = 2 * 0.2 * 12.5 = 5, at (N(150 - 5), N(4.375 + 88)) = (145, 92),
//    angle 0, printed at (145, 82).
TEST_F(HandPlan, TheLabelsOfWallsOpeningsColumnsAndPiersStandWhereTheirRulesPutThem) {
    Wall(1, 2001, 1001, 1002);
    Wall(2, 1001, 2001, 2002);
    model::Model.OpeningTable[1] = {1, 2, 40, 120, 90, 150, 0};
    model::Model.ColumnDivisor = 1000;
    model::Model.ColumnTotal = 1;
    model::Model.ColumnTable[1].Number = 1001;
    model::Model.ColumnTable[1].SizeX = 40;
    model::Model.NodeTable[1].Kind = 2;
    model::Model.NodeTable[1].XAxisId = 1001, model::Model.NodeTable[1].YAxisId = 2001;
    const std::string column = common::ElementLetter("S") + "1001";
    MasonryWallSegment g;
    g.Storey = 1, g.SegNo = 7, g.X = 2, g.Y = 1, g.Angle = 0, g.Dir = 1;
    MasonryPiers.MasonryWallTable.push_back(g);
    MasonryPiers.MasonryWallCount = 1;
    gui::Picture p;
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    DrawMasonryStoreyPlan(1, frame, OpeningsByLineMember(), p);
    const std::vector<gui::DrawRecord> texts = rec.OfKind(gui::DrawKind::Text);
    struct Want {
        const char* text;
        double x, y;
        int escapement;
    } want[] = {{"P1001 B=20cm", 120, 8, 0}, {"120/150", 55, 20, 0}, {"P1002 B=20cm", 8, 118, 4500}, {column.c_str(), 43, 14, 0},
                  {"W7", 145, 82, 0}};
    ASSERT_EQ(texts.size(), std::size(want)) << rec.Dump();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(texts[i].text, want[i].text);
        ASSERT_EQ(texts[i].coords.size(), 2u);
        EXPECT_EQ(texts[i].coords[0], want[i].x);
        EXPECT_EQ(texts[i].coords[1], want[i].y);
        EXPECT_EQ(texts[i].angle, want[i].escapement);
        EXPECT_EQ(texts[i].font, "ZOV light");
    }

    // A 25 cm wall with jacket code 1510 (15 cm on the first face, 10 on
    // the second) on storey "10": "P" + "10" + "001" + " B=25+25cm" is 16
    // characters, cut to 15, lambda = 15 * 2.5 = 37.5. Faces N(7.8125) = 8,
    // 7 in the second pass: y 18 on the far side. g1 = N(0.02 * 62.5) +
    // N(0.15 * 62.5) = 1 + 9 = 10. The label at (N(150 - 37.5),
    // N(18 - 2.5 - 10)) = (112, 6), printed at (112, -4).
    common::MemberLabels.StoreyName[1] = "10";
    model::Model.BeamTable[1].Width = 25;
    model::Model.BeamTable[1].V25 = 1510;
    rec.Clear();
    gui::Picture q;
    q.AttachRecorder(&rec);
    DrawMasonryStoreyPlan(1, frame, {}, q);
    const std::vector<gui::DrawRecord> jacketed = rec.OfKind(gui::DrawKind::Text);
    ASSERT_FALSE(jacketed.empty());
    EXPECT_EQ(jacketed[0].text, "P10001 B=25+25c");
    ASSERT_EQ(jacketed[0].coords.size(), 2u);
    EXPECT_EQ(jacketed[0].coords[0], 112);
    EXPECT_EQ(jacketed[0].coords[1], -4);
    common::MemberLabels.StoreyName[1].clear();
}

// The jackets of wall 1 (20 cm, on axis 2001 along y = 0, a = b = 0.1 m)
// at 62.5 pixels a metre, offsets 0.4 m: pixel = T((m + 0.4) * 62.5). The
// first face is the -a side (the axis moved by a negative distance, y < 0),
// taken at the outline's corners 1 and 3 (start and end of that face); the
// second face the +b side at corners 2 and 4. Corners: C1 (0, -0.1),
// C3 (4, -0.1) give x 25 and 275; C2 (0.8, 0.1), C4 (3.2, 0.1) give
// x 75 and 225, so that a face drawn at the other face's corners shows.
//  - 1510: 15 cm on the first face, 10 on the second. First face between
//    -0.1 - 0.02 = -0.12 (row T(17.5) = 17) and -0.12 - 0.15 = -0.27
//    (T(8.125) = 8); second between 0.1 + 0.03 = 0.13 (T(33.125) = 33) and
//    0.13 + 0.10 = 0.23 (T(39.375) = 39).
//  - -1510: the faces exchanged, 10 cm first, 15 second: -0.22 (T(11.25)
//    = 11) and 0.28 (T(42.5) = 42).
//  - 101: 1 cm each, raised to N(500 / 62.5) = 8 cm: -0.20 (T(12.5) = 12)
//    and 0.21 (T(38.125) = 38).
TEST_F(HandPlan, JacketsStandOffEachFaceByItsGapAtLeastFivePixelsThick) {
    const std::string path = dir.File("P.BEA");
    rt::Open(model::BeamFileNo, path, rt::OpenMode::Random, model::BeamRecordLength);
    using B = model::BeamRecord;
    B r;
    r.Set(B::OutlineStoredX1, 0.0f), r.Set(B::OutlineStoredY1, -0.1f);
    r.Set(B::OutlineStoredX2, 0.8f), r.Set(B::OutlineStoredY2, 0.1f);
    r.Set(B::OutlineStoredX3, 4.0f), r.Set(B::OutlineStoredY3, -0.1f);
    r.Set(B::OutlineStoredX4, 3.2f), r.Set(B::OutlineStoredY4, 0.1f);
    rt::Put(model::BeamFileNo, 1, r);
    struct Case {
        std::int32_t code;
        double firstOuter, secondOuter;  // pixel rows of the jackets' far edges
    } cases[] = {{1510, 8, 39}, {-1510, 11, 42}, {101, 12, 38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Wall(1, 2001, 1001, 1002);
        model::Model.BeamTable[1].V25 = c.code;
        gui::Picture p;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        DrawMasonryStoreyPlan(1, frame, {}, p);
        std::vector<std::vector<double>> jackets;
        for (const gui::DrawRecord& d : rec.OfKind(gui::DrawKind::Polygon))
            if (d.colour == RGB(0, 0, 0)) jackets.push_back(d.coords);
        ASSERT_EQ(jackets.size(), 2u) << rec.Dump();
        EXPECT_EQ(jackets[0], (std::vector<double>{25, 17, 275, 17, 275, c.firstOuter, 25, c.firstOuter}));
        EXPECT_EQ(jackets[1], (std::vector<double>{75, 33, 225, 33, 225, c.secondOuter, 75, c.secondOuter}));
        // Left of the label: grey inside each jacket, white in the first
        // face's gap (row 18, between 17.5 and 18.75) and past the far edges.
        const gui::Color grey = RGB(192, 192, 192), white = RGB(255, 255, 255);
        EXPECT_EQ(p.GetPixel(50, 16), grey);
        EXPECT_EQ(p.GetPixel(50, 18), white);
        EXPECT_EQ(p.GetPixel(50, static_cast<int>(c.firstOuter) - 2), white);
        EXPECT_EQ(p.GetPixel(100, 35), grey);
        EXPECT_EQ(p.GetPixel(50, 35), white) << "the second face ends at its own corners";
        EXPECT_EQ(p.GetPixel(100, static_cast<int>(c.secondOuter) + 2), white);
    }
}

}  // namespace
}  // namespace virmon
