#pragma once
// The confinement of a column section wrapped with ZUR (fibre sheet) layers:
// with n layers of thickness tf over a section of area A and perimeter p
// (cm), ρf = n·tf·p/A; the effective strain εf = min(εfu/2, 0.004); the
// confining pressure fl = 0.5·ke·ρf·Ef·10·εf (kg/cm²); the confined strength
// fcc = fc·(1 + 2.4·n·fl/fc), at most twice the project's concrete strength,
// and its strain εcc = 0.002·n·(1 + 15·(fl/fc)^0.75). When εcc exceeds 0.018
// the ties of the section are taken as equivalent ties at 10 cm. The
// viewer's member sheets and hinge table and the printed hinge tables and
// ZUR table all wrap by it, on the shape terms of ZurColumnShape or
// ZurPanelShape.

#include "common/geometry/work_polygon.h"
#include "model/libraries/libraries.h"

namespace engineering {

struct ZurWrapRules {
    // The viewer's hinge table takes the laws with one layer's factor (the
    // layer count still in ρf).
    bool LayerCountInLaws = true;
    // The printed ZUR table holds ρf and fl in single precision, as it
    // prints them.
    bool SingleRatios = false;
};

struct ZurWrap {
    double RhoF = 0, Fl = 0, Fcc = 0, Ecc = 0;
};

// ρf and fl alone (the ZUR tables show them whatever the concrete); a
// section without area gives 0.
struct ZurRatios {
    double RhoF = 0, Fl = 0;
};
ZurRatios ZurWrapRatios(const model::ZurEntry& z, double layers, double ke, double area, double perimeter,
                        const ZurWrapRules& rules);

// The wrap's shear share over a depth d (cm), t: 2·nf·tf·wf·10·Ef·εf·d/sf/10⁴
// with wf = sf = 1 and εf the effective strain.
double ZurShearShare(const model::ZurEntry& z, double layers, double strain, double depth);

// A section without area or a concrete without strength gives all 0.
ZurWrap ZurWrappedConcrete(const model::ZurEntry& z, double layers, double ke, double area, double perimeter, double fc,
                           double projectFc, const ZurWrapRules& rules);

// The shape terms of a wrapped section: the efficiency Ka, the area term A
// and the perimeter u of the wrap ratio (cm², cm), and the two shear depths
// of the wrap's shear share (cm). Defined is false for a section the wrap
// has no rule for; Elongated marks a rectangle with one side more than three
// times the other, whose wrap confines nothing.
struct ZurShape {
    bool Defined = false;
    bool Elongated = false;
    double Ka = 0, Area = 0, Perimeter = 0, DepthX = 0, DepthY = 0;
};

// Section kind 1 a rectangle b × h (Ka = 1 − ((b − 2)² + (h − 2)²)/(3·b·h),
// at least 0.1, for the corner radius of 1 cm; depths b and h), 2 a circle
// of diameter b (Ka 1, A = π·b²/4, u = π·b, both depths b), 3 a polygon on
// the closed outline `outline` (points 1..count, the last the first again:
// Ka 0.15, A the shoelace area, u the edge lengths, the depths the summed
// edge projections on X and on Y). Any other kind, or a rectangle without
// area, is not defined.
ZurShape ZurColumnShape(int kind, double b, double h, const common::WorkPolygonState& outline);

// A wall panel of clear length `length` and thickness `thickness` (cm): the
// rectangle of the sides less twice the corner radius, the shear depth the
// whole length; not defined when either reduced side is not positive.
ZurShape ZurPanelShape(double length, double thickness);

// What a wrap does to a column's hinge section: its confined strength, and
// the ties turned into equivalent ties at 10 cm when the confined strain
// passes 0.018 (where the tie steel and the spacing are known).
struct ZurConfinement {
    bool Confines = false;
    double Fcc = 0;
    double TieAreaX = 0, TieAreaY = 0, Spacing = 0;
};

// `shape` of ZurColumnShape; an elongated or undefined shape, a section
// without area or a concrete without strength leave the ties as they are.
ZurConfinement ZurColumnConfinement(const model::ZurEntry& z, double layers, const ZurShape& shape, double fc,
                                    double projectFc, double tieAreaX, double tieAreaY, double spacing, double fyw,
                                    const ZurWrapRules& rules);

// The equivalent tie area (cm² per leg at 10 cm) of ties of area `tieArea`
// at `spacing` and the wrap's tensile strength over the tie steel's fyw.
double ZurEquivalentTieArea(const model::ZurEntry& z, double layers, double tieArea, double spacing, double fyw);

}  // namespace engineering
