#pragma once
// The deflection line of a beam line laid out on 200 stations: the section
// depth per station (gross sections with their haunches, or the depths that
// follow the effective moment of inertia), the shear and moment from the end
// forces, the angle changes M / EI, the conjugate beam and the governing
// deflection of each pass. One routine for the viewer's beam deflection
// sheet and the printed deflection and crack chapter; each gathers its
// line, its loads and its effective sections its own way. The printer keeps
// its stations in single precision, the viewer in double.

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace engineering {

inline constexpr int DeflectionStations = 200;
// Station tables reach past the 200 stations (depths up to 300).
inline constexpr int DeflectionStationSlots = 302;
template <class T>
using DeflectionStationArray = std::array<T, DeflectionStationSlots>;

// A span of a line of several spans: the distances (m) from the line's first
// span start crossing to the span's own start and end crossings, and its
// section (cm).
struct DeflectionLineSpan {
    double Start = 0, End = 0;
    double Depth = 0, Width = 0;
};

struct DeflectionLineInput {
    double L = 0, dx = 0;    // between the end support centres, station spacing (m)
    double cL = 0, cR = 0;   // support centre to support face at the two ends (m)
    double eL = 0, eR = 0;   // start and end corrections of the spans' crossings (m)
    double zL = 0, zR = 0;   // the hogging zones measured from the axes (m)
    int Case = 0;            // end condition 0..5 (3 free at the left, 4 at the right)
    int iL = 1, iR = DeflectionStations;  // the first and last station inside the faces
    double VL = 0, ML = 0, VR = 0, MR = 0;  // end shears and moments
    double Ec = 0;                          // kgf/cm²
    double Depth = 0, Width = 0, HaunchDepth = 0;  // the given beam (cm)
    double FirstDepth = 0, LastDepth = 0;          // the first and last span (cm)
    bool HaunchLeft = false, HaunchRight = false;  // the first span starts, the last span ends, with a haunch
    double HaunchLeftLength = 0, HaunchRightLength = 0;  // their lengths (cm)
    std::vector<DeflectionLineSpan> Spans;  // used for a line of more than one span
};

// The given beam's effective section of the second pass.
struct EffectiveLineSection {
    double Inertia = 0;       // the one inertia the line's depth follows (m⁴)
    double Width = 0;         // cm
    double HaunchHeight = 0;  // cm
};

struct DeflectionLineCallbacks {
    // The second pass's effective section of the given beam.
    std::function<EffectiveLineSection()> Section;
    // The second pass's effective inertia (m⁴) of span k at mid-span.
    std::function<double(std::size_t k)> SpanMiddle;
    // The gross inertia (m⁴) of the flanged section at a web depth (cm): a
    // function of the depth alone, the same in both passes (a second pass
    // with the first's depths is not worked out again).
    std::function<double(double depth)> Flanged;
};

struct DeflectionPassRules {
    // A haunched beam keeps the first pass's haunch lengths in the second
    // pass (else the second pass has none).
    bool EffectivePassKeepsHaunchLengths = false;
    // The second pass's end depths are capped and taken as the inner
    // depths also when the beam has no effective inertia (else they stay
    // the gross depths then).
    bool EffectiveEndDepthsAlways = false;
    // The flanged range is tested at i · dx (else at the station positions
    // as the line's stations hold them, in single precision).
    bool FlangedRangeAtExactStations = false;
};

inline constexpr DeflectionPassRules ViewerDeflectionPassRules{false, false, false};
inline constexpr DeflectionPassRules PrintedDeflectionPassRules{true, true, true};

template <class T>
struct DeflectionLine {
    DeflectionStationArray<T> h{}, V{}, M{}, w{}, theta{}, y{};
    DeflectionStationArray<double> I{};
    double Result[3] = {0, 0, 0};  // 1 gross sections, 2 effective sections (m, a sag positive)
    int Station[3] = {0, 0, 0};    // of each pass's governing deflection
    DeflectionStationArray<T> FirstPass{};  // the deflection line of the first pass
};

// The two passes over stations x (0..201) with the station loads q and the
// arc rise a of a curved line (0 for a straight one). The callbacks are
// called in the order of the passes: the section, then each span.
template <class T>
DeflectionLine<T> DeflectionPasses(const DeflectionLineInput& in, const DeflectionStationArray<T>& x,
                                   const DeflectionStationArray<T>& q, const DeflectionStationArray<T>& a,
                                   const DeflectionLineCallbacks& c, const DeflectionPassRules& rules);

// Depth (cm) of the rectangle of width b (cm) whose inertia is I (m⁴).
double EquivalentRectangleDepth(double I, double b);

}  // namespace engineering
