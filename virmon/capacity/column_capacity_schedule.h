#pragma once
// The column and wall capacity schedule of the capacity report: one row per
// column, in member-number order, then one per shear-wall panel, with the
// member's size, its reinforcement, its steel area and, for each direction
// −X, +X, −Y, +Y, the axial force it carries there and its moment capacity
// under that force.

#include <cstdint>
#include <string>

namespace virmon {

// mode: 0 the designed bars, 1 the existing bars, 2 a retrofit project.
void ReportColumnCapacitySchedule(std::int32_t mode);

// The reinforcement text and steel area (cm²) of a rectangular (turned:
// false for circular) section with nm main bars of dm mm and nw web bars of
// dw mm per face, the bar areas times f.
std::string RectangularBarText(std::int32_t nm, std::int32_t dm, std::int32_t nw, std::int32_t dw, bool rectangular,
                               double f, double& area);
// The standard-bar class of a bar line's diameter d (mm; 0 counts as 12):
// d / 2 − 2 rounded to the even whole number on a half.
std::int32_t BarClassOf(double d);

}  // namespace virmon
