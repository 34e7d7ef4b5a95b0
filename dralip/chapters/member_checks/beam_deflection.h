#pragma once
// The deflection and crack computation of a beam run: the run as one member
// from its first segment's start to its last segment's end on 200 stations,
// its loads, end actions and diagrams, its deflections with the gross and the
// effective sections and the long-term deflection, the allowed deflection
// and the crack width of its tension face.

#include <array>
#include <cstdint>

namespace dralip::member_checks {

inline constexpr int RunStations = 200;
// Station tables reach past the 200 stations: loads land up to station 205,
// joint forces up to 250 and segment depths up to 300.
inline constexpr int RunStationSlots = 302;
using RunStationArray = std::array<float, RunStationSlots>;

// The working values the first stage hands to the second.
struct RunLoadWork {
    std::int32_t Beam = 0, First = 0, Last = 0;
    double L = 0;       // from the run's first support axis to its last, m
    float dx = 0;
    RunStationArray x{}, G{}, Q{}, T{}, Arc{}, V{}, M{};
    std::array<bool, RunStationSlots> Concentrated{};
    double x0 = 0, y0 = 0;       // the run's start point in plan, m
    bool HaunchLeft = false, HaunchRight = false;
    std::int16_t SupportCase = 0;
    double oL = 0, oR = 0, eL = 0, eR = 0;
    int iL = 1, iR = RunStations;
    double Gtot = 0, Qtot = 0;
    double zL = 0, zR = 0, Mmax = 0, Mmin = 0;
    int iS = 0;
};

// What the chapter prints of a run.
struct DeflectionCrackResult {
    bool NotFirstSegment = false;  // the beam continues a run: no row (crack width −1000)
    bool Computed = false;         // false when a segment is shorter than 0.1 m between its faces
    double SpanMoment = 0, LeftMoment = 0, RightMoment = 0;  // t·m: sagging span, hogging left, member-end sign right
    double LeftShear = 0, RightShear = 0;                    // t
    double CrackWidth = 0;         // wk, mm
    double AllowedDeflection = 0;  // mm
    // 1 with the gross sections, 2 with the effective sections (immediate),
    // 3 the long-term deflection; m, a sag positive.
    std::array<double, 4> Deflection{};
    // A run without width, depth or concrete modulus has no stiffness and no
    // tension area to divide by: its crack width is not known, nor are its
    // deflections unless the finite-element model gives them.
    bool CrackWidthKnown = true;
    bool DeflectionKnown = true;
};

// The options the computation reads, taken once per chapter.
struct DeflectionOptions {
    double Cover = 0;                  // the beam cover, cm
    double LimitRatio = 360;           // n of L/n, beams without a storey-height wall
    double LimitRatioWall = 240;       // with one
    std::int32_t RigidZoneOption = 0;  // "Beam & column OFF-SET (rigidity)"
    std::int32_t CriticalSectionOption = 0;
    std::int32_t AnalysisOptionBits = 0;      // 4: cracked-section multipliers in the analysis
    std::int32_t RectangularSectionOption = 0;  // bit 1: no slab flanges
    std::int32_t CrackWidthMethod = 0;        // 0 TS500, another value Gergely and Lutz
    double ConcreteUnitWeight = 2.5;          // t/m³
    bool FeaResults = false;                  // the results come from the finite-element model
};
DeflectionOptions LoadDeflectionOptions();

// The whole computation for beam row `beam`. Needs the member load list
// (ListMemberLoads) of the open ".LOA".
DeflectionCrackResult BeamDeflectionCrack(std::int32_t beam, const DeflectionOptions& o);

// The first stage alone: false when the beam is not the first segment of its
// run or a segment is too short (r says which); the end actions in r.
bool RunLoadsAndActions(std::int32_t beam, const DeflectionOptions& o, RunLoadWork& w, DeflectionCrackResult& r);

// The second stage: deflections, the allowed deflection, the crack width.
void RunDeflections(const DeflectionOptions& o, RunLoadWork& w, DeflectionCrackResult& r);

// The finite-element deflection of the run (m) from the member and node
// tables of the model; false when they hold no member of the beam.
bool FeaRunDeflection(const RunLoadWork& w, double& deflection);

}  // namespace dralip::member_checks
