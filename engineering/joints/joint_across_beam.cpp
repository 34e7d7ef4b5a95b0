/*
 * Joins a beam's table row with its passed record and bars, which must all belong to the same
 * beam, into the input JointBeamBarsOf reads.
 */
#include "engineering/joints/joint_across_beam.h"

#include "model/project/project_model.h"

namespace engineering {

JointAcrossBeam JointAcrossBeamOf(std::int32_t row, const model::BeamRecord& record, const model::BeamRebarRecord& bars) {
    using BR = model::BeamRecord;
    const model::BeamEntry& e = model::Model.BeamTable[row];
    JointAcrossBeam a;
    a.Present = true;
    // With a BeamCount of 40, row 40 is still a beam and row 41 a strip.
    a.Strip = row > model::Model.BeamCount;
    a.Width = e.Width;
    a.StartLevel = e.StartLevel;
    a.EndLevel = e.EndLevel;
    a.EndCondition = record.Get(BR::EndCondition);
    a.StartColumn = record.Get(BR::StartColumn);
    a.EndColumn = record.Get(BR::EndColumn);
    // A strip's bars stay spacings here; JointBeamBarsOf divides Width by them.
    a.Bars = bars;
    return a;
}

}  // namespace engineering
