// The support case of a beam run on the demo building's runs, their end
// records changed case by case, and the cracked inertia of a rectangle
// worked by hand.

#include <cmath>
#include <functional>
#include <vector>

#include "../../print_fixture.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
namespace mc = member_checks;

// The tests hold the support case chosen for a run's two ends, and the inertia and neutral axis of
// a cracked rectangle, against expected values. For the support cases, Edit rewrites single beam
// records in the result file while one case changes the column table in memory, so the loop saves
// and restores both around each case. The inertia test needs no beam records: it passes the
// section in directly and takes only the cover from the options.
class SupportCaseTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    static void Edit(std::int32_t beam, const std::function<void(B&)>& f) {
        B r;
        rt::Get(model::BeamFileNo, beam, r);
        f(r);
        rt::Put(model::BeamFileNo, beam, r);
    }
};

// One case: edit runs first, then the run from first to last is classified and compared with
// expected.
struct CaseRow {
    const char* what;
    std::int32_t first, last;
    std::function<void()> edit;
    std::int16_t expected;
};

// The demo's storey 2 back line (records 24 to 26) stands on columns at its
// two ends; storey 3's record 46 starts on beam 36 and ends on a column.
TEST_F(SupportCaseTest, CasesOfTheRunEnds) {
    const std::vector<CaseRow> cases = {
        {"columns at both ends", 24, 26, [] {}, mc::BothContinuous},
        {"start on a beam", 46, 46, [] {}, mc::LeftOnBeam},
        {"end on a beam", 24, 26,
         [] { Edit(26, [](B& r) { r.Set(B::EndColumn, std::int16_t{0}), r.Set(B::EndCrossBeam1, std::int16_t{36}), r.Set(B::EndCrossBeam2, std::int16_t{36}); }); },
         mc::RightOnBeam},
        {"start on two girders, stored free start", 46, 46,
         [] { Edit(46, [](B& r) { r.Set(B::StartCrossBeam2, std::int16_t{37}), r.Set(B::EndCondition, std::int16_t{3}); }); }, mc::LeftFree},
        {"start on two girders, stored other", 46, 46, [] { Edit(46, [](B& r) { r.Set(B::StartCrossBeam2, std::int16_t{37}); }); },
         mc::BothContinuous},
        {"free end", 24, 26,
         [] { Edit(26, [](B& r) { r.Set(B::EndColumn, std::int16_t{0}), r.Set(B::EndCrossBeam1, std::int16_t{0}), r.Set(B::EndCrossBeam2, std::int16_t{0}); }); },
         mc::RightFree},
        {"free start, end on a beam: both simple", 46, 46,
         [] {
             // Three things change together: the start loses its beams, the end rests on beam 36
             // instead of a column, and no span follows. A free start alone would be LeftFree and
             // a beam under the end alone RightOnBeam; the pair gives BothSimple.
             Edit(46, [](B& r) {
                 r.Set(B::StartCrossBeam1, std::int16_t{0}), r.Set(B::StartCrossBeam2, std::int16_t{0});
                 r.Set(B::EndColumn, std::int16_t{0}), r.Set(B::EndCrossBeam1, std::int16_t{36}), r.Set(B::EndCrossBeam2, std::int16_t{36});
                 r.Set(B::NextSpan, std::int16_t{0});
             });
         },
         mc::BothSimple},
        // The beam framing in at that joint still rests the end.
        {"start column of a higher storey", 24, 26,
         [] {
             B r;
             rt::Get(model::BeamFileNo, 24, r);
             // The storey is the column number divided by ColumnDivisor, so this lifts the column
             // five storeys: with a divisor of 100, 203 would become 703. The beam record still
             // names the column, but it no longer counts as the support.
             model::Model.ColumnTable[r.Get(B::StartColumn)].Number += 5 * model::Model.ColumnDivisor;
         },
         mc::LeftOnBeam},
    };
    for (const CaseRow& c : cases) {
        // Only records 24, 26 and 46 are kept, the ones the cases edit; a case that edits another
        // beam must add it here and to the restore below.
        B keep24, keep26, keep46;
        rt::Get(model::BeamFileNo, 24, keep24);
        rt::Get(model::BeamFileNo, 26, keep26);
        rt::Get(model::BeamFileNo, 46, keep46);
        const auto columns = model::Model.ColumnTable;
        c.edit();
        EXPECT_EQ(mc::BeamRunSupportCase(c.first, c.last), c.expected) << c.what;
        rt::Put(model::BeamFileNo, 24, keep24);
        rt::Put(model::BeamFileNo, 26, keep26);
        rt::Put(model::BeamFileNo, 46, keep46);
        model::Model.ColumnTable = columns;
    }
}

struct CrackedRow {
    const char* what;
    double As, b, h;
    double x;  // the neutral axis depth
};

// fcd 170, fyd 3650, Ec 300000, cover 3 (set below): ρb = 0.7225·170/3650·
// 6000/9650 = 0.020922; balanced x = 50·6000/9650 = 31.088.
TEST_F(SupportCaseTest, CrackedInertiaWorkedByHand) {
    // The cover is not an argument of CrackedSectionInertia, so it has to be set before the calls;
    // it gives the effective depth of 47 used below.
    model::Options.Value[10][1] = 3;
    const double fcd = 170, fyd = 3650, Ec = 300000, n = 2000000 / Ec;
    const double rhoB = 0.7225 * fcd / fyd * 6000 / (6000 + fyd);
    // The balanced steel is 0.020922·30·50 = 31.4 cm², so 10 lies below it and 60 above. The
    // depths are 10·3650/(0.85·170·30·0.85) = 9.91 and, by the over-reinforced formula, 36.4, on
    // either side of the balanced 31.09. That formula levels off at about 50.003 as the steel
    // grows, so only an enormous area such as 1e9 passes h = 50 and reaches the cut.
    const std::vector<CrackedRow> cases = {
        {"no steel", 0, 30, 50, 0},
        {"under-reinforced", 10, 30, 50, 10 * fyd / 0.85 / fcd / 30 / 0.85},
        {"balanced", rhoB * 30 * 50, 30, 50, 50 * 6000 / (6000 + fyd)},
        {"over-reinforced", 60, 30, 50, (std::sqrt(1 + 50 * 30 * fcd / (2076 * 60)) - 1) * 60 * 6000 / (30 * 1.7 * fcd) / 0.85},
        {"deeper than h: cut", 1e9, 30, 50, 50},
    };
    for (const CrackedRow& c : cases) {
        const mc::CrackedSection s = mc::CrackedSectionInertia(c.As, c.b, c.h, fcd, fyd, Ec);
        EXPECT_NEAR(s.BelowNeutral, c.h - c.x, 1e-9) << c.what;
        const double d = c.h - 3;
        // Concrete above the neutral axis plus steel times the modular ratio n = 6.67, with 1e8
        // turning cm⁴ into m⁴. For 10 cm² of steel: 9.91³·30/3 + 37.09²·10·6.67 ≈ 101450 cm⁴, or
        // 0.00101 m⁴.
        EXPECT_NEAR(s.Inertia, (c.x * c.x * c.x * c.b / 3 + (d - c.x) * (d - c.x) * c.As * n) / 1e8, 1e-12) << c.what;
    }
    EXPECT_EQ(mc::CrackedSectionInertia(0, 30, 50, fcd, fyd, Ec).Inertia, 0);
    // A zero width would be a divisor in the neutral axis depth; the result has to be 0 and not
    // infinity.
    EXPECT_EQ(mc::CrackedSectionInertia(10, 0, 50, fcd, fyd, Ec).Inertia, 0);
}

}  // namespace
}  // namespace dralip::test
