// The finite-beam name check on a run of five segments: the joint judgement
// reads the run's far ends (its first and last segment, the supports there,
// the end moments of every segment on it) however far they lie from the
// joint, and the runs of later joints are the same as the first joint's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "virmon/beam/beam_check_fixture.h"
#include "virmon/beam/fea_name_dialog.h"
#include "virmon/building/finite_beam_names.h"

namespace {

using B = model::BeamRecord;

// Rows 1 to 5 of beam 301 follow each other along axis 2001 over joints
// 11 to 14, from X axis 1001 to 1006 (`spacing` m apart); row 6 (306) is a
// deep beam framing into the start of row 3.
class FiniteBeamRunTest : public beam_test::BeamCheckFixture {
protected:
    void Build(float spacing) {
        for (int i = 1; i <= 6; ++i) common::Axes.XAxisTable[i].Coefficient2 = spacing * static_cast<float>(i - 1);
        for (int j = 1; j <= 6; ++j) Put(j, B{});
        for (int j = 1; j <= 5; ++j) AddBeam(j, 301, 30, 60, j, j + 1);
        AddBeam(6, 306, 30, 200, 3, 3);
        B first = Beam(1);
        first.Set(B::StartNode, std::int16_t{10});
        Put(1, first);
        for (int j = 1; j <= 4; ++j) Join(j, static_cast<std::int16_t>(10 + j));
        B last = Beam(5);
        last.Set(B::EndNode, std::int16_t{15});
        Put(5, last);
        B third = Beam(3);
        third.Set(B::StartCrossBeam1, std::int16_t{6});
        Put(3, third);
    }
    static std::vector<std::string> Texts(const std::vector<virmon::FeaRenameRow>& rows) {
        std::vector<std::string> texts;
        for (const auto& r : rows) texts.push_back(r.Text);
        return texts;
    }
};

TEST_F(FiniteBeamRunTest, TheJudgementReadsTheWholeRunAroundItsJoint) {
    // The deep beam at the start of row 3 splits the beam there (W 2: its
    // stiffness 30 x 200^3 is over 6/5 of twice row 3's 30 x 60^3); rows 4
    // and 5 then join row 3's new number (W 1 at plain joints).
    const std::vector<std::string> split = {"K301-K301 >> K301-K302", "K302-K301 >> K302", "K302-K301 >> K302"};
    const struct Case {
        const char* what;
        float spacing;
        int deepRow;             // a row 70 cm deep (0 none)
        std::int16_t startColumn, endColumn;  // under row 1's start, row 5's end
        float shear3;            // row 3's start shear (case 1)
        int momentRow;           // the row with a start moment (case 1)
        float moment;
        std::vector<std::string> expected;
    } cases[] = {
        {"a 30 m run", 6, 0, 0, 0, 0, 0, 0, split},
        // A run whose first or last segment, two joints away, is deeper is
        // not straight: no joint of it is judged.
        {"first segment deeper", 6, 1, 0, 0, 0, 0, 0, {}},
        {"last segment deeper", 6, 5, 0, 0, 0, 0, 0, {}},
        // A run under 10 m between two supports is one beam (W 1).
        {"7.5 m between columns", 1.5f, 0, 7, 8, 0, 0, 0, {}},
        {"7.5 m, a column at its start only", 1.5f, 0, 7, 0, 0, 0, 0, split},
        {"7.5 m, a column at its end only", 1.5f, 0, 0, 8, 0, 0, 0, split},
        {"30 m between columns", 6, 0, 7, 8, 0, 0, 0, split},
        // With the shear jumping at row 3's start (d1 = 1 > 0) and no
        // support at the run's ends, a sagging start moment on the run and
        // no hogging one keeps it one beam: far back or far ahead.
        {"sagging at row 1", 6, 0, 0, 0, 1, 1, -5, {}},
        {"sagging at row 5", 6, 0, 0, 0, 1, 5, -5, {}},
        {"hogging at row 1", 6, 0, 0, 0, 1, 1, 5, split},
        {"hogging at row 5", 6, 0, 0, 0, 1, 5, 5, split},
        {"sagging at row 1, a column at row 5's end", 6, 0, 0, 8, 1, 1, -5, split},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.spacing);
        if (c.deepRow != 0) model::Model.BeamTable[c.deepRow].Depth = 70;
        B first = Beam(1), last = Beam(5);
        first.Set(B::StartColumn, c.startColumn);
        last.Set(B::EndColumn, c.endColumn);
        Put(1, first);
        Put(5, last);
        if (c.shear3 != 0) {
            B third = Beam(3);
            third.Set(B::LeftShear, 1, c.shear3);
            Put(3, third);
        }
        if (c.momentRow != 0) {
            B r = Beam(c.momentRow);
            r.Set(B::LeftMoment, 1, c.moment);
            Put(c.momentRow, r);
        }
        const auto rows = virmon::FiniteBeamRenamings();
        EXPECT_EQ(Texts(rows), c.expected);
        if (rows.size() == 3) {
            EXPECT_EQ(rows[0].Beam, 3);
            EXPECT_EQ(rows[1].Beam, 4);
            EXPECT_EQ(rows[2].Beam, 5);
        }
    }
}

// With the shear jumping at row 3's start (V 2: a1 = 1, a2 = 1, d1 = 2) and
// a sagging moment on row 1 (W 1 so far), a span moment whose position lies
// inside Lx, the length of the run's last segment carrying row 3's number,
// splits the beam at row 3.
TEST_F(FiniteBeamRunTest, TheSpanTestMeasuresTheLastSegmentOfTheBeam) {
    const struct Case {
        const char* what;
        float lastAxis;  // X axis 1006, where row 5 ends (m)
        std::vector<std::string> expected;
    } cases[] = {
        // Row 5 is 6 m long: x = 3 m lies inside it.
        {"a 6 m last segment", 30, {"K301-K301 >> K301-K302", "K302-K301 >> K302", "K302-K301 >> K302"}},
        // Row 5 is 1 m long: x = 3 m lies beyond it (row 3 itself is 6 m).
        {"a 1 m last segment", 25, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(6);
        common::Axes.XAxisTable[6].Coefficient2 = c.lastAxis;
        B first = Beam(1), second = Beam(2), third = Beam(3);
        first.Set(B::LeftMoment, 1, -5.0f);
        second.Set(B::RightShear, 1, -1.0f);
        third.Set(B::StartCrossBeam1, std::int16_t{0});
        third.Set(B::LeftShear, 1, 1.0f);
        third.Set(B::SpanMomentPosition, 3.0f);
        third.Set(B::SpanMoment, 10.0f);
        Put(1, first);
        Put(2, second);
        Put(3, third);
        const auto rows = virmon::FiniteBeamRenamings();
        EXPECT_EQ(Texts(rows), c.expected);
        if (!rows.empty()) {
            EXPECT_TRUE(rows[0].Proposed);
        }
    }
}

// Two runs on one line from one axis, between columns, each with a deep
// beam at its joint: the 3 m run is one beam, the 12 m run is split. Each
// run's length is its own, though both start at the same crossing.
TEST_F(FiniteBeamRunTest, RunsFromOneCrossingToOthersHaveTheirOwnLengths) {
    const float at[] = {0, 0, 1.5f, 3, 12};  // X axes 1001..1004 (m)
    for (int i = 1; i <= 4; ++i) common::Axes.XAxisTable[i].Coefficient2 = at[i];
    for (int j = 1; j <= 6; ++j) Put(j, B{});
    AddBeam(1, 301, 30, 60, 1, 2);
    AddBeam(2, 301, 30, 60, 2, 3);
    AddBeam(3, 303, 30, 60, 1, 2);
    AddBeam(4, 303, 30, 60, 2, 4);
    AddBeam(5, 305, 30, 200, 2, 2);
    AddBeam(6, 306, 30, 200, 2, 2);
    Join(1, 11);
    Join(3, 21);
    const struct {
        std::int32_t first;
        std::int16_t startNode, endNode, startColumn, endColumn, cross;
    } runs[] = {{1, 10, 12, 7, 8, 5}, {3, 20, 22, 9, 10, 6}};
    for (const auto& r : runs) {
        B first = Beam(r.first), second = Beam(r.first + 1);
        first.Set(B::StartNode, r.startNode);
        first.Set(B::StartColumn, r.startColumn);
        second.Set(B::EndNode, r.endNode);
        second.Set(B::EndColumn, r.endColumn);
        second.Set(B::StartCrossBeam1, r.cross);
        Put(r.first, first);
        Put(r.first + 1, second);
    }
    EXPECT_EQ(Texts(virmon::FiniteBeamRenamings()), std::vector<std::string>{"K303-K303 >> K303-K302"});
}

// A walk stands on at most 100 segments each way: on a run of 120, a joint
// more than 100 segments from the run's first one does not see it.
TEST_F(FiniteBeamRunTest, AWalkGoesAHundredSegmentsEachWay) {
    const int rows = 120;
    for (int i = 1; i <= rows + 1; ++i) common::Axes.XAxisTable[i].Coefficient2 = 2.0f * static_cast<float>(i - 1);
    for (int j = 1; j <= rows + 1; ++j) Put(j, B{});
    for (int j = 1; j <= rows; ++j) AddBeam(j, 301, 30, 60, j, j + 1);
    AddBeam(rows + 1, 306, 30, 200, 115, 115);
    B first = Beam(1);
    first.Set(B::StartNode, std::int16_t{1000});
    Put(1, first);
    for (int j = 1; j < rows; ++j) Join(j, static_cast<std::int16_t>(1000 + j));
    B last = Beam(rows);
    last.Set(B::EndNode, std::int16_t{2000});
    Put(rows, last);
    B deep = Beam(115);
    deep.Set(B::StartCrossBeam1, static_cast<std::int16_t>(rows + 1));
    Put(115, deep);
    // Row 1 deeper: the joints up to row 101 reach it (not judged), those
    // of rows 102 on do not; row 115 is split off at its deep cross beam.
    model::Model.BeamTable[1].Depth = 70;
    const auto renamed = virmon::FiniteBeamRenamings();
    ASSERT_EQ(renamed.size(), 6u);
    EXPECT_EQ(renamed[0].Text, "K301-K301 >> K301-K302");
    EXPECT_EQ(renamed[0].Beam, 115);
    for (std::size_t k = 1; k < renamed.size(); ++k) {
        EXPECT_EQ(renamed[k].Text, "K302-K301 >> K302") << k;
        EXPECT_EQ(renamed[k].Beam, 115 + static_cast<std::int32_t>(k)) << k;
    }
}

}  // namespace
