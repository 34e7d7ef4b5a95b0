#pragma once
// What the soil checks of both programs take from the foundation plan alike:
// the passive earth pressure coefficient, the area counted twice where
// continuous foundations cross, and the plan extent of a group of points.
// The viewer's foundation totals and the printed passive soil pressure
// table form their layers from these their own way.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace engineering {

// The passive earth pressure coefficient for the soil friction angle
// (degrees, taken to radians with 57.297): sin²(π/2 + φ) / (1 − sin φ) = 1 +
// sin φ below seismic code 6, sin²(π/2 + φ) / (1 − sin φ)² = (1 + sin φ) /
// (1 − sin φ), a vertical wall without wall friction, from code 6 on.
double PassiveEarthCoefficient(double frictionAngle, int seismicCode);

// One end of a continuous-foundation segment at a joint: the joint, the
// foundation's axis family (true for the second family, ids above 2000), the
// segment's length and the foundation's base width (m).
struct FootingSpanAtJoint {
    std::int32_t Joint = 0;
    bool SecondFamily = false;
    double Length = 0;
    double Width = 0;
};

// The area counted twice where continuous foundations cross: per joint the
// largest width of each family, each at most the summed segment length of
// the other family, multiplied, and summed over the joints. Every entry
// takes part (no cap on their number); entries of joint 0 or less none.
double CrossingFootingsOverlap(const std::vector<FootingSpanAtJoint>& ends);

// The plan extent of a group of points (m): minimum from 1000 down, maximum
// from −1000 up; an empty group is 0 long both ways.
struct PlanExtent {
    double MinX = 1000, MinY = 1000, MaxX = -1000, MaxY = -1000;
    void Take(double x, double y) {
        MinX = std::min(MinX, x), MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x), MaxY = std::max(MaxY, y);
    }
    double Lx() const { return std::max(0.0, MaxX - MinX); }
    double Ly() const { return std::max(0.0, MaxY - MinY); }
};

// Widens the foundations' plan extent by single footing `footing` (its
// entry in the single footing table): the footing's rectangle as the plan
// lays it out, along its own turned axes, placed by its offset modes on the
// group of columns standing on it (flush with the group's face, or centred
// on it). The footing's ".THE" record holds the column section's extents in
// its end-point fields, not plan points, so the footing reaches the extent
// through its table entry. A footing that carries no column, or whose node
// has no axes, is left out.
void TakeSingleFooting(PlanExtent& extent, std::int32_t footing);

// The plan of mat `mat` (its entry in the slab foundation table), as both
// programs' soil totals take it: the corners where its edge axes cross, P1 =
// a1 x a3, P2 = a2 x a3, P3 = a2 x a4, P4 = a1 x a4 (m; parallel axes give
// (0, 0)), each edge first moved out by its cantilever where the mat
// results (".RHE", when open and holding the mat's record) switch that edge
// on: edge 3 and edge 1 by +, edge 4 and edge 2 by -; and the area of that
// quadrilateral (m²).
struct MatPlan {
    std::array<double, 4> X{}, Y{};
    double Area = 0;
};
MatPlan MatPlanOf(std::int32_t mat);

// One soil layer against the building: its height, its face widths across X
// (Lx, resisting movement in Y) and across Y (Ly, resisting movement in X),
// and the depth of its middle below the ground (m).
struct PassiveLayer {
    double Height = 0, Lx = 0, Ly = 0, Depth = 0;
};

// How a program forms the passive resistance from its layers.
// - PressureAtDepth: the layer term is a force, the passive pressure K·γ·z at
//   the layer's mean depth z (never below 0) times its height and face width,
//   for a check against the base shear; otherwise the term is K·height·width,
//   as the printed passive soil table's columns Hi·Kpd·Ly and Hi·Kpd·Lx read.
// - SoilUnitWeight: γ of the pressure (t/m³), used only with PressureAtDepth.
// - Whole: the sums are the resistances (a masonry building, a retrofit);
//   otherwise they are divided by 1.4.
struct PassiveRules {
    bool PressureAtDepth = false;
    double SoilUnitWeight = 0;
    bool Whole = false;
};

// One layer's term for face width `width`.
double PassiveLayerTerm(double k, const PassiveLayer& layer, double width, const PassiveRules& rules);

// The layers' sums against movement in X (from Ly) and in Y (from Lx) and
// the resistances after the 1.4 rule.
struct PassiveSums {
    double SumX = 0, SumY = 0, ResistanceX = 0, ResistanceY = 0;
};
PassiveSums PassiveResistance(const std::vector<PassiveLayer>& layers, double k, const PassiveRules& rules);

// The sliding resistance of the building in one direction (t): half the
// weight Wgq (friction) and 0.3 of the passive resistance Rp.
double SlidingResistance(double weightWgq, double passiveResistance);

}  // namespace engineering
