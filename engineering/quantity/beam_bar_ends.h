#pragma once
// A beam run's bars in the quantity take-off, one routine for the viewer's
// take-off and the printed one. One end of the run, as both count it: a run that continues laps its second bar line into
// the next run and extends its top bars by the support's outer part; a run
// that ends there takes the depth less three covers and the outer part up
// to 0.7 m, or, at a confined column wider than 1.5 m with its inner part,
// fifty bar diameters from the span's face.

namespace engineering {

struct BeamBarEnd {
    double Lap = 0;        // m, the second bar line
    double Extension = 0;  // m, the top bars
    double WebPart = 0;    // m, the web bars
};

// outer and inner: the support's parts beyond the end crossing and into the
// span (m); lap: the lap into the next run (m); depth (m); cover (cm); d2:
// the second bar line's diameter (mm); confined: the support is a confined
// column.
BeamBarEnd BeamRunBarEnd(bool continues, double outer, double inner, double lap, double depth, double cover, double d2,
                         bool confined);

// What the two take-offs count differently on purpose.
struct BeamBarRules {
    // The bent-up bars run over the top bars' extensions at both ends too
    // (the printed take-off), or over the run and the quarters of the
    // neighbouring runs only (the viewer).
    bool BentBarsOverTheEndExtensions = false;
    // Stirrups and web-bar ties: the nearest whole number of spacings, halves
    // to even (the printed take-off), or whole spacings (the viewer).
    bool CountsToTheNearest = false;
    // A web-bar tie spans the width inside the stirrups in whole centimetres
    // (the viewer), or as it is (the printed take-off).
    bool TieWidthInWholeCentimetres = false;
};
const BeamBarRules& ScreenBeamBarRules();
const BeamBarRules& PrintedBeamBarRules();

// Stirrups of a run of clear length L (m), depth h (cm), end and middle
// spacings se and sm (cm): end zones of 2 x whole(2h / se) + 2 stirrups,
// whole spacings of the rest (one spacing over the whole run when less than
// 0.5 m is left). The clear length is summed from single-precision record
// values, a few millionths of a metre off (4.70 m reads 4.6999998): whole
// numbers of spacings and the end-zone test allow for that.
double BeamStirrupCount(double L, double h, double se, double sm);

// The bars of one continuous beam run, each program gathering its values.
struct BeamBarInput {
    double L = 0, Ln = 0;          // axis and clear length, m
    double bw = 0, H = 0;          // cm
    double Cover = 0;              // cm
    double Anchorage = 0;          // bar diameters
    double HookFactor = 1;
    double TieSpacing = 0;         // cm; below 1 no tie bars
    bool TieSuppressed = false;    // no tie bars in a beam without columns
    double W[2] = {0, 0}, O[2] = {0, 0};   // support parts beyond the end crossing and into the span, m
    bool Neighbour[2] = {false, false};
    double NeighbourLength[2] = {0, 0};    // m, the neighbouring runs as each take-off measures them
    bool ColumnFlag[2] = {false, false};   // a confined column at the end
    bool AnyColumn = false;                // the first span has a column at one end
    double SpanDiameter = 0;               // mm
    bool LineMember = false;               // a further line member: no stirrups
    double StirrupSets = 0, StirrupDiameter = 0, SpacingMiddle = 0, SpacingEnd = 0;
    double WebCount = 0, WebDiameter = 0;
};
struct BeamBarLengths {
    double Montage = 0, Span = 0, Web = 0, Bent = 0, Left = 0, Right = 0;
    double StirrupCount = 0, Stirrup = 0;
    double TieCount = 0, Tie = 0;  // 0 count: no tie bars
};
BeamBarLengths BeamBarLengthsOf(const BeamBarInput& in, const BeamBarRules& rules);

// The number of bars of a bar line whose record value is `value`: the value
// itself, but for a further line member, whose record holds the bars'
// spacing (cm), the member's width over it as it is (bw / value; a value of
// 0 gives no bars).
double BeamBarCount(const BeamBarInput& in, double value);

}  // namespace engineering
