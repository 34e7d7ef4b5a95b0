/*
 * Works out how the two ends of a beam run are held and passes cracked-section calculations on to
 * the engineering routine. For the support case, the start data come from the run's first record
 * and the end data from its last; each end is reduced to held, on a beam or free, and the pair is
 * mapped to one RunSupportCase. Both records pass through the same shared buffer, so values must
 * be copied out before the next read.
 */
#include "dralip/chapters/member_checks/beam_support_case.h"

#include "engineering/design/cracked_section.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using model::Model;

// End states of a run end.
constexpr int Held = 2, OnBeam = 1, Free = 0;

// Numbers carry the storey in front of the divisor: with divisor 100, number 305 is in storey 3. A
// divisor of 0 gives storey 0 instead of a division by zero.
std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

// A column at an end holds it when it stands in the run's storey or below.
bool ColumnHolds(std::int16_t column, std::int32_t storey) {
    // Zero or a negative index means no column, and an index outside the table is treated the same
    // way.
    if (column <= 0 || !Model.ColumnTable.InRange(column)) return false;
    return StoreyOf(Model.ColumnTable[column].Number, Model.ColumnDivisor) <= storey;
}

std::int32_t MemberOf(std::int16_t beam) { return Model.BeamTable.InRange(beam) ? Model.BeamTable[beam].Number : 0; }

// The order of the tests sets the priority: a holding column or a beam in line outweighs crossing
// beams. Two crossing beams of different members hold the end, unless the stored condition equals
// freeCase. A single crossing beam, or two records of one member, only rests it.
int EndState(bool column, std::int16_t inLine, std::int16_t beamA, std::int16_t beamB, std::int16_t stored, std::int16_t freeCase) {
    if (column || inLine > 0) return Held;
    if (beamA > 0 || beamB > 0) {
        if (beamA != beamB && beamA > 0 && beamB > 0 && MemberOf(beamA) != MemberOf(beamB)) return stored == freeCase ? Free : Held;
        return OnBeam;
    }
    return Free;
}

}  // namespace

std::int16_t BeamRunSupportCase(std::int32_t first, std::int32_t last) {
    B& r = model::WorkBuffers.Beam[0];
    rt::Get(model::BeamFileNo, first, r);
    const std::int16_t startColumn = r.Get(B::StartColumn), startA = r.Get(B::StartCrossBeam1), startB = r.Get(B::StartCrossBeam2),
                       previous = r.Get(B::PreviousSpan);
    // Overwrites the first record in the shared buffer, which is why the start values were copied
    // above.
    rt::Get(model::BeamFileNo, last, r);
    const std::int16_t endColumn = r.Get(B::EndColumn), endA = r.Get(B::EndCrossBeam1), endB = r.Get(B::EndCrossBeam2),
                       next = r.Get(B::NextSpan);
    const std::int16_t stored = r.Get(B::EndCondition);
    // Tested after both reads, so the buffer holds the last record on this path as well.
    if (model::ResultFiles.FeaResultsFlag == 1.0f && first > Model.BeamCount) return stored;
    const std::int32_t storey = Model.BeamTable.InRange(first) ? StoreyOf(Model.BeamTable[first].Number, Model.BeamDivisor) : 0;
    const int left = EndState(ColumnHolds(startColumn, storey), previous, startA, startB, stored, LeftFree);
    const int right = EndState(ColumnHolds(endColumn, storey), next, endA, endB, stored, RightFree);
    if (left == Held && right == Held) return BothContinuous;
    if (left == OnBeam && right == Held) return LeftOnBeam;
    if (left == Held && right == OnBeam) return RightOnBeam;
    if (left == Free && right == Held) return LeftFree;
    if (left == Held && right == Free) return RightFree;
    // Left over are the pairs with no held end: both on beams, both free, or one of each.
    return BothSimple;
}

CrackedSection CrackedSectionInertia(double As, double b, double h, double fcd, double fyd, double Ec) {
    engineering::CrackedSectionRules rules;
    rules.DistanceToSteel = false;
    const engineering::CrackedSection c = engineering::CrackedSectionOf(As, b, h, fcd, fyd, Ec, model::Options.Value[10][1], rules);
    CrackedSection s;
    s.Inertia = c.Inertia;
    s.BelowNeutral = c.Below;
    return s;
}

}  // namespace dralip::member_checks
