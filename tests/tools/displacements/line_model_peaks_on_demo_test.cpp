// The drawn displacement peaks and the view extents of the displaced-shape
// line model on the demo project, started as the program starts, with a
// vertical displacement file written by the test: the vertical value of
// joint J under case c is record 3·J + (c - 1)·S of ".DIS", case 16 takes
// the dead-load block, and a column connected by its bottom joint only
// (connection code 2) raises the peaks with that joint.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/displacements/line_model.h"
#include "virmon/displacements/view_projection.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class LinePeaksOnDemo : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
    }

    // No plan motion of any diaphragm under the gravity cases 1 to 3.
    static void StillUnderGravity() {
        model::SeismicResultsState& s = model::SeismicResults;
        for (std::size_t c = 1; c <= 3; ++c)
            for (int d = 0; d <= s.DiaphragmCount; ++d) s.CaseDispX[c][d] = s.CaseDispY[c][d] = s.CaseRot[c][d] = 0;
    }

    // ".DIS" all zeros but the given (record, value) pairs.
    static void WriteVertical(const std::vector<std::pair<long long, float>>& values) {
        const model::SeismicResultsState& s = model::SeismicResults;
        const long long count = 25LL * s.CaseStride + 3LL * (static_cast<long long>(s.JointCount) + 10);
        std::vector<float> v(static_cast<std::size_t>(count), 0.0f);
        for (const auto& [record, value] : values) v[static_cast<std::size_t>(record - 1)] = value;
        std::ofstream out(model::Paths.ProjectBasePath + ".DIS", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(float)));
    }

    static std::array<double, 2> Peak(int c) { return LineModel.CaseDisplacementPeaks[static_cast<std::size_t>(c)]; }
};

// The drawn |X| and |Y| of a displacement (0, 0, -v), by the view's three
// turns (A -114.3, B 18.19, C -8.4 degrees) and the eye at 1000 m:
//   y1 = v·sin A, z1 = -v·cos A, x2 = z1·sin B, z2 = z1·cos B,
//   x3 = x2·cos C - y1·sin C, y3 = x2·sin C + y1·cos C, f = 1000/(1000 + z2)
//   v = 0.02: |f·x3| = 0.000121130596508, |f·y3| = 0.0184076995561
//   v = 0.04: 0.000242259298807, 0.0368151112574
//   v = 0.03: 0.000181695184431, 0.0276114413882
// (0.5, in the case-16 block and beside joint J's own records, must not show.)
TEST_F(LinePeaksOnDemo, ThePeaksTakeTheVerticalRecordOfTheirCase) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    StillUnderGravity();
    const long long S = model::SeismicResults.CaseStride;
    ASSERT_GT(S, 0);
    // J: the top joint of the first column in the list.
    std::int32_t column = 0;
    VM r;
    for (std::int32_t c = 1; c <= Model.ColumnCount && column == 0; ++c) {
        rt::Get(ColumnFileNo, c, r);
        if (r.Get(VM::DiaphragmRow) >= 1 && r.Get(VM::TopJoint) >= 1) column = c;
    }
    ASSERT_GT(column, 0);
    const long long J = r.Get(VM::TopJoint);
    WriteVertical({{3 * J, 0.02f},
                   {3 * J - 1, 0.5f},
                   {3 * J + 1, 0.5f},      // beside J's vertical record
                   {3 * J + S, 0.04f},     // case 2
                   {3 * J + 15 * S, 0.5f}, // the block of case 16
                   {3 * J + 16 * S, 0.5f}});
    LoadJointDisplacements();
    const struct {
        int c;
        double x, y;
    } cases[] = {
        {1, 0.000121130596508, 0.0184076995561},
        {2, 0.000242259298807, 0.0368151112574},
        {3, 0, 0},
        {16, 0.000121130596508, 0.0184076995561},  // the dead-load block, no plan motion
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c);
        EXPECT_NEAR(Peak(k.c)[0], k.x, 1e-9);
        EXPECT_NEAR(Peak(k.c)[1], k.y, 1e-8);
    }
}

// Column 13 (storey 2) stands on joint 1, the top of column 1 (diaphragm
// 1). Under case 3 diaphragm 2 moves 0.05 m in X (diaphragm 1 not at all)
// and joint 1 sinks 0.03 m. Drawn peaks of the joints as they are:
//   a joint of diaphragm 2, (0.05, 0, 0):  |X| 0.0469924825441, |Y| 0.00693924609126
//   joint 1 on diaphragm 1, (0, 0, -0.03): |X| 0.000181695184431, |Y| 0.0276114413882
// so the peaks are 0.0469924825441 and 0.0276114413882. Connected by its
// bottom joint alone (connection value 200), column 13 takes joint 1 with
// its record's top diaphragm 2: (0.05, 0, -0.03) draws at |X| 0.0468102333708,
// |Y| 0.0345510370659, which raises the Y peak only.
TEST_F(LinePeaksOnDemo, AColumnHeldByItsBottomJointTakesItsPeaksThere) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    StillUnderGravity();
    const long long S = model::SeismicResults.CaseStride;
    const std::int32_t column = 13;
    VM r;
    rt::Get(ColumnFileNo, column, r);
    ASSERT_EQ(r.Get(VM::BottomJoint), 1);
    ASSERT_EQ(r.Get(VM::DiaphragmRow), 2);
    model::SeismicResults.CaseDispX[3][2] = 0.05;
    WriteVertical({{3 * 1 + 2 * S, 0.03f}});
    LoadJointDisplacements();
    EXPECT_NEAR(Peak(3)[0], 0.0469924825441, 1e-9);
    EXPECT_NEAR(Peak(3)[1], 0.0276114413882, 1e-8);

    Model.ColumnTable[column].V20 = 200;
    LineModel = DisplacedLineModel{};
    LoadJointDisplacements();
    EXPECT_NEAR(Peak(3)[0], 0.0469924825441, 1e-9);
    EXPECT_NEAR(Peak(3)[1], 0.0345510370659, 1e-8);
}

// A beam whose two crossing axes meet its axis at one point is shorter
// than 0.1 m: it adds no line in either of its passes, its neighbours keep theirs.
TEST_F(LinePeaksOnDemo, ABeamOfNoLengthAddsNoLine) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const auto beamLines = [](std::int32_t b) {
        return std::count_if(LineModel.Lines.begin(), LineModel.Lines.end(),
                             [&](const FrameLine& l) { return l.Kind == LineBeam && l.MemberId == b; });
    };
    LoadJointDisplacements();
    ASSERT_GE(beamLines(1), 1);
    ASSERT_GE(beamLines(2), 1);
    Model.BeamTable[1].EndAxis = Model.BeamTable[1].StartAxis;
    LineModel = DisplacedLineModel{};
    LoadJointDisplacements();
    EXPECT_EQ(beamLines(1), 0);
    EXPECT_GE(beamLines(2), 1);
}

// The extents of the undeformed model: every end of every line lies within
// them, and each is reached by an end; with no line at all they keep their
// starting values, -1000 for the largest and 1000 for the smallest.
TEST_F(LinePeaksOnDemo, TheExtentsAreThoseOfTheProjectedLineEnds) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    LoadJointDisplacements();
    ASSERT_FALSE(LineModel.Lines.empty());
    double maxX = -1e9, minX = 1e9, maxY = -1e9, minY = 1e9;
    for (const FrameLine& l : LineModel.Lines)
        for (std::size_t e = 0; e < 2; ++e) {
            double sx = 0, sy = 0;
            ProjectPoint(l.X[e], l.Y[e], l.Z[e], sx, sy);
            maxX = std::max(maxX, sx), minX = std::min(minX, sx);
            maxY = std::max(maxY, sy), minY = std::min(minY, sy);
        }
    EXPECT_DOUBLE_EQ(LineModel.MaxX, maxX);
    EXPECT_DOUBLE_EQ(LineModel.MinX, minX);
    EXPECT_DOUBLE_EQ(LineModel.MaxY, maxY);
    EXPECT_DOUBLE_EQ(LineModel.MinY, minY);
    EXPECT_GT(maxX - minX, 5.0);  // the building is metres wide in the view

    model::SeismicResults.DiaphragmCount = 0;
    LineModel = DisplacedLineModel{};
    LoadJointDisplacements();
    EXPECT_TRUE(LineModel.Lines.empty());
    EXPECT_EQ(LineModel.MaxX, -1000);
    EXPECT_EQ(LineModel.MaxY, -1000);
    EXPECT_EQ(LineModel.MinX, 1000);
    EXPECT_EQ(LineModel.MinY, 1000);
}

}  // namespace
}  // namespace virmon::test
