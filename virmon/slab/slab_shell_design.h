#pragma once
// The membrane design of a shell slab (span kind 3 dome, 4 cone, 5 and
// above cylinder) into the span fields of the slab design buffer.

#include <cstdint>

namespace virmon {

// The edge forces (t/m) of a shell of span kind `kind` under the factored
// load p: plan radius a (m), rise ratio f, and for the cylinders the edge
// length sums across (the radius side) and along it.
struct ShellEdgeForces {
    double Meridional = 0;
    double Hoop = 0;
};
ShellEdgeForces ShellSlabForces(std::int32_t kind, double p, double a, double f, double across, double along);

// Works on SlabDesign.Work (the slab's records read); keeps the rise value
// it settles (0 taken as 60, capped at 100) in the slab table.
void DesignShellSlab(std::int32_t slab);

}  // namespace virmon
