#pragma once
// The shear check of retrofitted shear walls: new walls cast into bays of
// the existing frame, whose shear passes into the edge columns through ribs,
// anchor rods and the columns' bars, and into the beam through ribs, rods,
// the edge column and friction.

#include <cstdint>

#include "model/settings/panel_rod_settings.h"

namespace dralip::retrofit {

// The anchor rods of the panels: the diameter (mm) and spacing (cm) the
// start-up loads (model::ProjectPanelRods); the chapter turns a 0 into 20
// and 30 for the rest of the run.
extern model::PanelRodSettings PanelRods;

void PrintRetrofitWallShearCheck();

// The governing bars of an edge column for a panel: (diameter mm, count),
// the existing bars on the face the panel meets (direction 1 or 2, panel
// thickness t cm); (0, 0) without a column or without existing bars.
void EdgeColumnBars(std::int32_t column, int direction, double thickness, double& diameter, double& count);

// Whole part towards minus infinity.
double IntPart(double v);

// A connection's rod count: one more than the rods the rest of the demand
// needs; without a rod capacity no rod of its own (the rib count raises it).
double RodsFor(double remaining, double rodCapacity);

}  // namespace dralip::retrofit
