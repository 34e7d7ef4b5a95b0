#pragma once
// The foundation plan (CurrentStorey -1): its drawing, the member search
// under the mouse and the pile levels worked out when a project is read.

#include <cstdint>
#include <string>

#include "common/helpers/plan_outlines.h"
#include "virmon/sheets/footing_outline.h"

namespace virmon {

// Sets FoundationPlan.Draw and FoundationPlan.Pick (plan_services.h).
void InstallFoundationPlan();

// Draws mats, strips, single footings, tie beams, the walls, shear-wall
// panels and columns standing on the foundation, and the piles.
void DrawFoundationPlan();

// The foundation member under plan point (x, y) (metres): kind 15 pile, 14
// wall, 8 single footing, 7 strip, 9 tie beam (number: the member's ".THE"
// record), 10 mat element (number: its table index). False when none.
bool PickFoundationMember(double x, double y, std::int32_t& kind, std::int32_t& number, std::string& text);

// Drops the copies of the footing layouts
// (when a project is read, and in tests).
void ForgetFoundationRecords();
void ForgetFootingLayouts();

// The layout of single footing i (BuildFootingOutline), worked out once and
// kept: the layout scans the nodes and columns around the footing, which the
// search and the pile assignment would otherwise repeat for every pile and
// mouse move. Each drawing of the foundation plan lays the footings out
// anew (FootingLayoutsHeld), from the column sizes, node offsets and footing
// entries as they stand then (the column sheets and the size optimisation
// change them while the viewer runs); the search between two drawings finds
// the footings as they are drawn.
const FootingOutline& FoundationFootingOutline(std::int32_t footing);

// A drawing that lays the footings out: the outermost one drops the layouts
// known before it, and holds the footing layouts' table index while it lives.
// The layouts it works out stay known after it.
class FootingLayoutsHeld {
public:
    FootingLayoutsHeld();
    ~FootingLayoutsHeld();
    FootingLayoutsHeld(const FootingLayoutsHeld&) = delete;
    FootingLayoutsHeld& operator=(const FootingLayoutsHeld&) = delete;

private:
    engineering::FootingOutlineIndexScope index_;
};

// Side extents (cm) of an element of width w placed by its side offset (mm)
// across its axis; the base extents of a strip from its web and base kind.
void FoundationSides(double width, double offsetMm, double& side1, double& side2);
void StripBaseSides(double webWidth, double webOffsetMm, double baseWidth, std::int32_t kind, double& side1,
                    double& side2);

// Negative and positive extents (cm) of a footing about a column by its
// placement code.
using common::FootingExtents;

// The mat zones: fill and edge colours of zone k of m.
void MatZoneColours(std::int32_t k, std::int32_t m, std::int32_t& fill, std::int32_t& edge);

// For every pile, the levels of the foundation member that carries it
// (head and top level; 100 when none); sets the pile count.
void AssignPilesToFoundations();
// Number of piles found by the last assignment.
extern std::int32_t PileCount;

// True when the project has at least one pile.
bool ProjectHasPiles();

}  // namespace virmon
