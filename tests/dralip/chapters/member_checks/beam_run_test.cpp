// The runs of beam segments on the demo building with its continuous
// haunched line (segments 24 to 26 of one member on axis 2003, columns only
// at the two ends).

#include <cmath>
#include <functional>
#include <vector>

#include "../../print_fixture.h"
#include "dralip/chapters/member_checks/beam_run.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using member_checks::BeamRun;
using member_checks::BeamRunEnds;
using member_checks::BeamRunSpan;

// Each test changes the stored beam or rebar records of the demo building, calls BeamRunEnds or
// BeamRunSpan, and compares the answer with the fields of the run's first and last records. Beam
// and EditBeam work on copies read from the result file, so an edit reaches the tested code only
// once it is put back. BeamRunSpan returns the span's values and also leaves the run's first and
// last segment in the shared BeamRun, which must be read before the next call.
class BeamRunTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    static B Beam(int j) {
        B r;
        rt::Get(model::BeamFileNo, j, r);
        return r;
    }
    // The whole record is read again before the edit, so fields the callback leaves alone keep
    // their stored values and successive edits of one beam add up.
    static void EditBeam(int j, const std::function<void(B&)>& edit) {
        B r = Beam(j);
        edit(r);
        rt::Put(model::BeamFileNo, j, r);
    }
};

TEST_F(BeamRunTest, EndsOfALineWithoutColumnsBetweenItsSegments) {
    // Starting at 24 the walk has to go forward, at 26 backward and at 25 both ways; all three
    // must find the same run.
    for (int beam : {24, 25, 26}) {
        std::int32_t first = 0, last = 0;
        double s = 0, e = 0;
        BeamRunEnds(beam, first, last, s, e);
        EXPECT_EQ(first, 24) << beam;
        EXPECT_EQ(last, 26) << beam;
        // The two distances belong to the run's outer ends, so they come from segments 24 and 26
        // even when the call names 25.
        EXPECT_NEAR(s, Beam(24).Get(B::StartSupportInner), 1e-9);
        EXPECT_NEAR(e, Beam(26).Get(B::EndSupportInner), 1e-9);
        // The beam's own record is left in the current buffer.
        EXPECT_EQ(model::WorkBuffers.Beam[0].Get(B::StartNode), Beam(beam).Get(B::StartNode));
    }
    std::int32_t first = 0, last = 0;
    double s = 0, e = 0;
    BeamRunEnds(5, first, last, s, e);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 5);
}

// Segments pointing back at each other end the walk.
TEST_F(BeamRunTest, ALoopOfLinksEnds) {
    // With this, 25 names 26 as its previous span and 26 names 25, so a walk backwards would go
    // 25, 26, 25 and so on without a stop of its own.
    EditBeam(25, [](B& r) { r.Set(B::PreviousSpan, std::int16_t{26}); });
    EditBeam(26, [&](B& r) {
        // The joints must match as well, otherwise the walk would end at the mismatch and the loop
        // would go untested.
        r.Set(B::EndNode, Beam(25).Get(B::StartNode));
        r.Set(B::PreviousSpan, std::int16_t{25});
    });
    std::int32_t first = 0, last = 0;
    double s = 0, e = 0;
    BeamRunEnds(25, first, last, s, e);
    // Returning at all is the main check; which segments the run keeps is left open, only their
    // order is held.
    EXPECT_LE(first, last);
}

TEST_F(BeamRunTest, SpanOfTheLine) {
    const B F = Beam(24), E = Beam(26);
    const engineering::BeamRunSpan v = BeamRunSpan(25, 0);
    EXPECT_EQ(BeamRun.RunFirstBeam, 24);
    EXPECT_EQ(BeamRun.RunLastBeam, 26);
    // The half support is the mean of the outer and inner offsets: 0.2 and 0.4 would give 0.3. The
    // cast makes the sum a double, as float rounding could exceed the 1e-9 tolerance.
    const double t = (static_cast<double>(F.Get(B::StartSupportOuter)) + F.Get(B::StartSupportInner)) / 2;
    const double u = (static_cast<double>(E.Get(B::EndSupportInner)) + E.Get(B::EndSupportOuter)) / 2;
    EXPECT_NEAR(v.StartHalfSupport, t, 1e-9);
    EXPECT_NEAR(v.EndHalfSupport, u, 1e-9);
    // The run is 15 m between its end crossings, three segments of 5 m, and the clear span drops
    // the inner support offset at each end.
    EXPECT_NEAR(v.ClearSpan, 15 - F.Get(B::StartSupportInner) - E.Get(B::EndSupportInner), 1e-5);
    EXPECT_NEAR(v.Span, v.ClearSpan + t + u, 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(v.StartDeadShear), F.Get(B::LeftShear, 1));
    EXPECT_FLOAT_EQ(static_cast<float>(v.EndLiveShear), E.Get(B::RightShear, 2));
    EXPECT_NEAR(v.StartMoment, static_cast<double>(F.Get(B::LeftMoment, 1)) + F.Get(B::LeftMoment, 2), 1e-9);
    double seismic = 0;
    // The seismic shear is the largest magnitude over load cases 9 to 16, with the sign dropped:
    // −3 and 2 give 3.
    for (int c = 9; c <= 16; ++c) seismic = std::max(seismic, std::fabs(static_cast<double>(E.Get(B::RightShear, c))));
    EXPECT_NEAR(v.EndSeismicShear, seismic, 1e-9);
    K bars;
    rt::Get(model::BeamRebarFileNo, 24, bars);
    EXPECT_NEAR(v.StartFaceMoment, std::fabs(static_cast<double>(bars.Get(K::MaxMomentTopLeft))) - bars.Get(K::CorrectedMomentTopLeft), 1e-9);
}

// The face moments at the run's two ends take the deduction with its sign,
// as on screen: at the first segment |−12| − (−1.5) = 13.5 and |−12| − 1.5
// = 10.5; at the last |8| − (−0.5) = 8.5 and |−8| − 2 = 6 (a magnitude
// would give 10.5 and 7.5 for the negative deductions).
TEST_F(BeamRunTest, FaceMomentsTakeTheDeductionWithItsSign) {
    struct Case {
        float top, deduction;
        double expected;
    };
    const Case starts[] = {{-12, -1.5f, 13.5}, {-12, 1.5f, 10.5}};
    const Case ends[] = {{8, -0.5f, 8.5}, {-8, 2, 6}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        K bars;
        rt::Get(model::BeamRebarFileNo, 24, bars);
        bars.Set(K::MaxMomentTopLeft, starts[k].top);
        bars.Set(K::CorrectedMomentTopLeft, starts[k].deduction);
        rt::Put(model::BeamRebarFileNo, 24, bars);
        // Reading record 26 overwrites the whole buffer, so the values just set for record 24 do
        // not leak into it.
        rt::Get(model::BeamRebarFileNo, 26, bars);
        bars.Set(K::MaxMomentTopRight, ends[k].top);
        bars.Set(K::CorrectedMomentTopRight, ends[k].deduction);
        rt::Put(model::BeamRebarFileNo, 26, bars);
        // The call names the middle segment, yet the start moment must come from record 24 and the
        // end moment from record 26.
        const engineering::BeamRunSpan v = BeamRunSpan(25, 0);
        EXPECT_DOUBLE_EQ(v.StartFaceMoment, starts[k].expected);
        EXPECT_DOUBLE_EQ(v.EndFaceMoment, ends[k].expected);
    }
}

// The largest value along the run and where it lies: 2 m into the middle
// segment is 7 m from the run's start crossing.
TEST_F(BeamRunTest, LargestValueAndItsPlace) {
    // Every segment is lowered first, so that the 500 set next is the largest span moment of the
    // run.
    for (int j : {24, 25, 26}) EditBeam(j, [](B& r) { r.Set(B::SpanMoment, -200.0f); });
    EditBeam(25, [](B& r) {
        r.Set(B::SpanMoment, 500.0f);
        r.Set(B::SpanMomentPosition, 2.0f);
    });
    const engineering::BeamRunSpan v = BeamRunSpan(24, 0);
    EXPECT_GE(v.Largest, 500);
    // The place is counted from the half support and not from the crossing: with a half support of
    // 0.25 m it would be 5 + 2 − 0.25 = 6.75.
    EXPECT_NEAR(v.LargestAt, 7 - v.StartHalfSupport, 1e-5);
}

struct ModeCase {
    const char* what;
    std::function<void()> edit;
    int mode, first, last;
};

TEST_F(BeamRunTest, WhereTheSpanWalkStops) {
    // A reference to the live table, indexed by beam number: the edits below change the model
    // itself, and assigning to it restores the model.
    auto& table = model::Model.BeamTable;
    const std::vector<ModeCase> cases = {
        {"mode 2 keeps the segment alone", [] {}, 2, 25, 25},
        {"another member ends the run in mode 0", [&] { table[24].Number = 208; }, 0, 25, 26},
        {"... and not in mode 1 when the dead-load shear runs on",
         [&] {
             table[24].Number = 208;
             // The shears differ by 0.05 here and by 0.2 in the next case, so the two cases
             // enclose the tolerance within which mode 1 takes the shear as running on.
             EditBeam(25, [&](B& r) { r.Set(B::LeftShear, 1, Beam(24).Get(B::RightShear, 1) + 0.05f); });
         },
         1, 24, 26},
        {"a shear jump at another member ends it even in mode 1",
         [&] {
             table[24].Number = 208;
             EditBeam(25, [&](B& r) { r.Set(B::LeftShear, 1, Beam(24).Get(B::RightShear, 1) + 0.2f); });
         },
         1, 25, 26},
        {"a shear jump within one member does not",
         [&] { EditBeam(25, [&](B& r) { r.Set(B::LeftShear, 1, Beam(24).Get(B::RightShear, 1) + 5.0f); }); }, 0, 24, 26},
        {"a wall-panel line", [&] { table[26].V15 = 1; }, 0, 24, 25},
        {"joints that do not match", [&] { EditBeam(26, [](B& r) { r.Set(B::StartNode, std::int16_t{99}); }); }, 0, 24, 25},
    };
    // This is a copy, since auto drops the reference; a reference would follow the edits and
    // restore nothing.
    const auto saved = table;
    std::vector<B> records;
    // Beam numbers start at 1 and the vector at 0, so record j is kept at j − 1.
    for (int j = 1; j <= model::Model.BeamTotal; ++j) records.push_back(Beam(j));
    for (const ModeCase& c : cases) {
        c.edit();
        BeamRunSpan(25, c.mode);
        EXPECT_EQ(BeamRun.RunFirstBeam, c.first) << c.what;
        EXPECT_EQ(BeamRun.RunLastBeam, c.last) << c.what;
        // Table and records are both put back before the next case, or the edits would pile up.
        // The checks above are EXPECT and not ASSERT, so a failed case still gets here.
        table = saved;
        for (int j = 1; j <= model::Model.BeamTotal; ++j) rt::Put(model::BeamFileNo, j, records[j - 1]);
    }
}

}  // namespace
}  // namespace dralip::test
