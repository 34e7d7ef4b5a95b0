#pragma once
// The run of a beam (the spans of one named beam that continue each other
// joint to joint without a column between them) and the longest bar lengths
// over its two supports, for the beam design run.

#include <cstdint>
#include <span>

#include "model/results/records.h"

namespace virmon {

struct BeamRunLengthValues {
    double Total = 0;      // Clear + StartHalf + EndHalf, m; 0.1 when that is 0
    double Clear = 0;      // clear span of the run between its support faces, m
    double StartHalf = 0;  // half the support width at the run's start, m
    double EndHalf = 0;    // and at its end
};

// Lengths of the run of `beam` (all 0 for beam 0); leaves the run's first and
// last span in BeamLine.ChainFirst / ChainLast. Reads ".BEA".
BeamRunLengthValues BeamRunLengths(std::int32_t beam);

// The same from the beam records in place in the held copy of ".BEA" (as
// rt::HeldRecordBytes gives it), the run's first and last span given in
// chainFirst and chainLast: touches no file and nothing the program keeps,
// so that threads may work runs out side by side while nothing writes the
// copy. False for a beam outside the table or a record the copy lacks.
bool BeamRunLengthsInPlace(std::int32_t beam, std::span<const std::uint8_t> heldBeams, BeamRunLengthValues& values,
                           std::int32_t& chainFirst, std::int32_t& chainLast);

// While it lives, BeamRunLengths on the thread that made it works out the
// run of each beam once and gives it again (with the same first and last
// span left in BeamLine) at the beam's next call: for a pass that writes no
// ".BEA" record and changes no beam or axis table, and asks for each run
// several times (a beam's own and its neighbours'). A scope inside another
// keeps the outer one's runs. Given the held copy of ".BEA" (as
// rt::HeldRecordBytes gives it), the runs take the beam records in place
// from it where it holds them whole.
class KeptBeamRunLengths {
public:
    explicit KeptBeamRunLengths(std::span<const std::uint8_t> heldBeams = {});
    ~KeptBeamRunLengths();
    KeptBeamRunLengths(const KeptBeamRunLengths&) = delete;
    KeptBeamRunLengths& operator=(const KeptBeamRunLengths&) = delete;

private:
    bool owns_ = false;
};

// The longest bar length (cm) through the left and the right support of
// `beam`, from its run and the runs of its neighbours.
void SupportBarLengths(std::int32_t beam, double& leftLength, double& rightLength);
// The same from the beam's record `own` and, where not null, the records of
// the spans its record names before and after it, as reading them now gives them.
void SupportBarLengths(std::int32_t beam, const model::BeamRecord& own, const model::BeamRecord* previous,
                       const model::BeamRecord* next, double& leftLength, double& rightLength);
// The same from the beam records in place in the held copy of ".BEA" (as
// rt::HeldRecordBytes gives it), touching no file and nothing the program
// keeps, so that threads may work beams out side by side while nothing
// writes the copy; previousSpan and nextSpan are left the spans before and
// after the beam whose records the lengths take (0 none). False for a beam
// outside the table or where the copy lacks a record the lengths read.
bool SupportBarLengthsInPlace(std::int32_t beam, std::span<const std::uint8_t> heldBeams, double& leftLength,
                              double& rightLength, std::int32_t& previousSpan, std::int32_t& nextSpan);

}  // namespace virmon
