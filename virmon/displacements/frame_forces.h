#pragma once
// The force values of the members of an axis frame for the case the frame
// drawing shows: the end and span moments of beams and foundation beams,
// the capacity line of a beam of several segments, the live-load patterns
// and the choices (case, combination, factors, analysis set) they depend
// on. The frame passes read the records; these routines only compute.

#include <array>
#include <cstdint>
#include <string>

#include "model/results/member_force_record.h"
#include "model/results/records.h"

namespace virmon {

// A span without a value (a live-load pattern that leaves it unloaded).
inline constexpr double NoSpanValue = -1000;

// The case of the drawing and what changes its values.
struct FrameCaseChoice {
    std::int32_t Case = 0;          // 0 frame only, 1..24, 50 a time-history step
    std::int32_t Direction = 1;     // 1 first axis family, 2 second
    std::int32_t TopStorey = 0;     // N
    double DeadFactor = 1;          // g: the design dead factor when the span is factored, else 1
    double LiveFactor = 1;          // q
    // The multiple combination of the picker (case 1 only): entries 1..ComboCount.
    std::int32_t ComboCount = 0;
    std::array<std::int32_t, 5> ComboCase{};
    std::array<double, 5> ComboFactor{};
    std::string ComboTitle;         // the picker's line of the combination
    bool PerformanceMode = false;
    std::int32_t AnalysisSet = 1;   // 1 linear, 2 nonlinear, 3 both (two passes)
    std::int32_t Pass = 1;
    bool RemainingCapacity = false; // "Mr-Mg-Mq" chosen
    // Factors of the seismic behaviour in X and Y (the case-50 estimate).
    double BehaviourX = 1, BehaviourY = 1;

    bool Combined() const { return Case == 1 && ComboCount >= 1; }
    // The records come from the second (nonlinear) set.
    bool SecondSet() const { return PerformanceMode && (AnalysisSet == 2 || (AnalysisSet == 3 && Pass == 2)); }
    std::int32_t PassCount() const { return PerformanceMode && AnalysisSet == 3 ? 2 : 1; }
    // After a nonlinear analysis the seismic cases 9 to 12 are the signed
    // directions -X, +X, -Y, +Y: the drawings of the linear results (the
    // linear set alone, or the first of the two passes) show cases 9 and 11
    // with their sign reversed.
    bool SeismicSignReversed() const {
        return PerformanceMode && (Case == 9 || Case == 11) && (AnalysisSet == 1 || (AnalysisSet == 3 && Pass == 1));
    }
    // The capacity direction 1..4 of cases 21..24 when it belongs to this
    // frame (-X, +X on second-family frames, -Y, +Y on first-family ones), else 0.
    std::int32_t CapacityDirection() const;
};

struct EndPair {
    double I = 0, J = 0;
};

// The value of a case array for the case: slot = case, or the factored sum
// over the combination's entries.
double CaseValue(const model::BeamRecord& r, model::CaseArray field, const FrameCaseChoice& c);
double CaseValue(const model::VerticalMemberRecord& r, model::CaseArray field, const FrameCaseChoice& c);
double CaseValue(const model::FoundationRecord& r, model::CaseArray field, const FrameCaseChoice& c);

// End moments Mi, Mj of a beam for cases 1..20 (not 16): the case's slot or
// the combination; cases 9 and 11 change sign on the linear pass of the
// performance mode.
EndPair BeamCaseMoments(const model::BeamRecord& r, const FrameCaseChoice& c);

// Whether live pattern p (2..7) loads the span of the storey with the
// record's parity index.
bool PatternLoadsSpan(std::int32_t pattern, std::int32_t storey, std::int32_t parity, std::int32_t topStorey);

// The span moment of a beam that is not joined, from its free-span moment M0
// (cases 1..7 and 16; 0 otherwise or when M0 is 0). The draw pass takes the
// live case of the design span from the record and gives an unloaded
// pattern span NoSpanValue; the measure pass takes the larger of live cases
// 3 and 4 by their end shears, the dead part without the combination's
// factors, and counts an unloaded span 0.
double DesignSpanMoment(const model::BeamRecord& r, std::int32_t storey, const FrameCaseChoice& c, bool measure);

// The span moment of one segment from its end shears and moments and its
// length: the largest moment between two shears of one sign, or at the zero
// of the shear.
double ShearRuleSpanMoment(double Vi, double Vj, double Mi, double Mj, double length);

// The capacity line of cases 21..24 over a beam of several segments: the
// capacities at the first segment's start and the last one's end, the
// lengths before (a) and after (b) this segment and its own (L), direction k.
EndPair CapacityLineMoments(double startCapacity, double endCapacity, double before, double length, double after,
                            std::int32_t k);

// Cases 21..24 on a beam: the capacity line of direction k between the
// capacities at the first segment's start and the last one's end, or 0 on a
// frame the direction does not belong to; in the remaining-capacity mode the
// gravity end moments (cases 1 and 2) of the record come off.
EndPair BeamCapacityMoments(double startCapacity, double endCapacity, double before, double length, double after,
                            const model::BeamRecord& r, const FrameCaseChoice& c);

// Cases 21..24 on a column: the upper (I) and lower (J) end values of its
// capacity record for direction k, or 0 on a frame the direction does not
// belong to; in the remaining-capacity mode the gravity end moments of the
// frame's plane are taken off for k = 1, 3 and added for k = 2, 4.
EndPair ColumnCapacityEnds(const model::MemberCapacityRecord& cap, const model::VerticalMemberRecord& r,
                           const FrameCaseChoice& c);

// Case 50: the upper (I) and lower (J) end moments of a column or panel at
// the time-history step, in the frame's plane.
EndPair StepEnds(const model::MemberForceRecord& f, std::int32_t direction);

// Case 50's share of the moment ratio: R times the largest absolute end
// value of cases 21 and 22 over h7, R the behaviour factor of the frame's
// direction (Y for frames of the first family, X for the second).
double TimeHistoryRatio(double largestEnd, double h7, const FrameCaseChoice& c);

// The case's title on the frame drawing (empty for cases without one); a
// multiple combination takes the picker's line of it.
std::string FrameCaseTitle(const FrameCaseChoice& c, double time);

// A foundation beam's span moment and its distance from end I (cases 1..7
// when the dead shears point inwards); Has false: none.
struct FoundationSpan {
    bool Has = false;
    double Moment = 0, Position = 0;
};
FoundationSpan FoundationSpanMoment(const model::FoundationRecord& r, const FrameCaseChoice& c);

// Text size of the frame labels for a scale in pixels per metre.
double FrameTextSize(double scale);

}  // namespace virmon
