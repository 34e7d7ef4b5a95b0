#pragma once
// The continuous beam line through a beam: beams that meet end to end on
// one joint without a column, in one line, are designed as one line. The
// walk reads the beam records (".BEA", file 2) and the beam reinforcement
// records (".KMX", file 12).

#include <cstdint>

namespace virmon {

struct BeamLineState {
    std::int32_t ChainFirst = 0;   // first beam of the last line found
    std::int32_t ChainLast = 0;    // last beam of the last line found
    std::int32_t SpanMaxBeam = 0;  // beam whose span moment is the line's largest
};

extern BeamLineState BeamLine;

// The line state the line walk leaves on this thread: BeamLine, or the copy
// of a thread that designs beams ahead of the beam run's walk (set there for
// the time of its work).
extern thread_local BeamLineState* BeamLineOfThread;
inline BeamLineState& BeamLineInWork() { return BeamLineOfThread ? *BeamLineOfThread : BeamLine; }

// The line values the flexural and shear design need (moments t·m, shears
// t, lengths m).
struct BeamLineValues {
    double Mmax = 0;  // largest span or support bottom moment of the line
    double L = 0;     // Lc + a1 + a2; 0.1 when that is 0
    double Lc = 0;    // axis length less the outer support offsets
    double x0 = 0;    // position of the largest span moment from the line's start, less a1
    double Vg1 = 0, Vg2 = 0;  // dead-load end shears of the first and last beam
    double Vq1 = 0, Vq2 = 0;  // live-load end shears
    double M1 = 0, M2 = 0;    // sums of the two end moments
    double VE1 = 0, VE2 = 0;  // largest earthquake end shears
    double Ms1 = 0, Ms2 = 0;  // top support moments less their deductions
    double a1 = 0, a2 = 0;    // half support widths
};

// mode 0: every beam of the line shares the beam's line number; 1: any
// number; other values: the beam alone. Leaves the line in BeamLine.
void BeamSpanDesign(BeamLineValues& v, std::int32_t beam, std::int32_t mode);

// A walk of BeamSpanDesign in mode 0 kept for a later step of the same run
// that walks the same beam: its values and the line it left in BeamLine.
// The walk reads the analysis fields of the beam records and the analysis
// moments of the beam reinforcement records, which the design passes do not
// write, so the kept walk is the one the later step would make.
struct BeamLineWalk {
    bool Walked = false;
    BeamLineValues Values;
    BeamLineState Line;
};

// The span chain of `beam` as the member diagram walks it without drawing:
// the beams the line walk of mode 0 joins to it, at most 100 on each side;
// its axis length (the sum of its beams' axis lengths, m) and its clear span
// (that less the inner face distances at the chain's two ends, m). Leaves
// the chain in BeamLine.
struct BeamChainSpan {
    std::int32_t First = 0, Last = 0;
    double AxisLength = 0, ClearSpan = 0;
};
BeamChainSpan BeamChainSpanOf(std::int32_t beam);

// Slope of the axis `axis` (id 1001..3000) against its family's direction,
// in degrees (0 for other ids).
double AxisSkew(std::int32_t axis);

// 1 when the last line's first and last beams differ in slope by more than
// 10, or either is off its axis; else 0.
std::int32_t ChainDiscontinuity();

}  // namespace virmon
