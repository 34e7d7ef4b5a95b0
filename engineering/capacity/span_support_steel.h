#pragma once
// The steel that acts at the two supports of a beam span, for the capacity
// checks of both programs: the bars of the span's first and last piece and
// of the beams beyond its two ends that reach over the supports, summed.
// The span itself (its first and last piece) is found by the caller.
// Reads ".BEA" into WorkBuffers.Beam[0] and ".KMX" (with ".MED" for the
// existing bars) into WorkBuffers.BeamRebar[0] (the span's pieces, the last
// piece left there) and BeamRebar[1] (the neighbours).

#include <array>
#include <cstdint>
#include <span>

#include "model/results/records.h"

namespace engineering {

// n bars of d mm: n·d²/127.3 cm².
inline double BeamBarArea(double count, double diameter) { return count * diameter * diameter / 127.3; }

// Difference (cm) between the top faces of two beams at the joint they
// share; 50 when either is 0. Reads both ".BEA" records.
double BeamDepthOf(std::int32_t beamA, std::int32_t beamB);
// Difference (cm) between the bottom faces (top less depth, less the haunch
// depth at a haunched end) of two beams at their shared joint; 50 when
// either is 0.
double BeamPairJoint(std::int32_t beamA, std::int32_t beamB);
// The two above from the ".BEA" records the caller holds (ra of beamA, rb of
// beamB), for a pass that has every record read already; like the readers
// they leave rb in WorkBuffers.Beam[0].
double BeamDepthOf(std::int32_t beamA, std::int32_t beamB, const model::BeamRecord& ra, const model::BeamRecord& rb);
double BeamPairJoint(std::int32_t beamA, std::int32_t beamB, const model::BeamRecord& ra, const model::BeamRecord& rb);
// Both differences at once, touching no work buffer (for checks made side by
// side): `top` as BeamDepthOf, `bottom` as BeamPairJoint.
struct BeamFaceSteps {
    double top = 50, bottom = 50;
};
BeamFaceSteps BeamFaceStepsOf(std::int32_t beamA, std::int32_t beamB, const model::BeamRecord& ra,
                              const model::BeamRecord& rb);

// Shares (0..1) of a neighbour's support bars that count for `beam` at the
// support they share (side 1 the start of `beam`, 2 its end): 0 when the
// tops (bottoms) of the two beams lie more than 5 cm apart; a wide
// neighbour (over 1.5 times the width) gives only the bars `beam` still
// needs, at least the width ratio. option 0 leaves out the wide-neighbour
// rule and takes the end levels as equal. Reads ".BEA" and ".KMX".
void NeighbourBarShares(std::int32_t beam, std::int32_t neighbour, std::int32_t side, std::int32_t option,
                        double& topShare, double& bottomShare);

struct SpanSupportSteel {
    double BottomAtStart = 0, TopAtStart = 0, BottomAtEnd = 0, TopAtEnd = 0;  // cm²
    // Elements 1..6 (cm²): top at the start, bottom at the start, bottom in
    // the span, top at the end, bottom at the end, top in the span.
    float EndBarAreas[7] = {};
    // Elements 1..4 (mm): largest top and bottom bar at the start, largest
    // top and bottom bar at the end.
    float EndBarDiameters[5] = {};
    std::int32_t StartNeighbour = 0, EndNeighbour = 0;  // the pieces beyond the two ends, 0 none
};

// The support steel of the span first..last that `beam` belongs to (all
// beam-table indices in the table). existing: the bars found in the members
// (".MED") in place of the designed ones, counts read as counts even for a
// slab-section member (whose designed counts are spacings over the width of
// `beam`). model::ExistingRebar.CorrosionPercent is left as the first piece
// has it (0 with the designed bars). neighbourOption: as NeighbourBarShares.
SpanSupportSteel SupportSteelOfSpan(std::int32_t beam, std::int32_t first, std::int32_t last, bool existing,
                                    std::int32_t neighbourOption);
// The same from the ".BEA" records of first (rf) and last (rl) the caller
// has just read and left as the file holds them; WorkBuffers.Beam[0] is left
// as the reading version leaves it only when the caller's last read was rl.
SpanSupportSteel SupportSteelOfSpan(std::int32_t beam, std::int32_t first, std::int32_t last,
                                    const model::BeamRecord& rf, const model::BeamRecord& rl, bool existing,
                                    std::int32_t neighbourOption);

// False when SupportSteelOfSpan can give another result (or leave other
// buffers but for those bytes) with bar record `a` of a beam in place of
// `b`: they differ in more than the stirrups and the design warnings, which
// it never reads.
bool SameSupportSteelBars(const model::BeamRebarRecord& a, const model::BeamRebarRecord& b);

// What the second SupportSteelOfSpan reads: the ".KMX" records it takes
// (each once) and the records it would leave in the work buffers (0 none):
// WorkBuffers.Beam[0], BeamRebar[0] and BeamRebar[1].
struct SpanSteelReads {
    std::array<std::int32_t, 6> BarRecords{};
    std::int32_t BarCount = 0;
    std::int32_t BeamLeft = 0, BarsLeft0 = 0, BarsLeft1 = 0;
};
// The same with the designed bars, from the records in place in the held
// copies of ".BEA" and ".KMX" (as rt::HeldRecordBytes gives them): it
// touches no file, no work buffer and no other state of the program, so
// that threads may work out spans side by side while nothing writes the
// two copies. False (steel then meaning nothing) where a copy lacks a
// record it needs.
bool SupportSteelOfSpanInPlace(std::int32_t beam, std::int32_t first, std::int32_t last, const model::BeamRecord& rf,
                               const model::BeamRecord& rl, std::int32_t neighbourOption,
                               std::span<const std::uint8_t> heldBeams, std::span<const std::uint8_t> heldBars,
                               SpanSupportSteel& steel, SpanSteelReads& reads);

}  // namespace engineering
