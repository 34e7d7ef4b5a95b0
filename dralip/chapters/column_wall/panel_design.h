#pragma once
// The chapter "PANEL DESIGN RESULTS": per reinforced-concrete shear-wall
// panel its sizes, the axial force, moment, concrete stress, steel ratio and
// steel area of the design combinations in both directions, the bar texts,
// the height, the horizontal web steel the shear asks for, the soil-pressure
// row of a basement wall and the wall slenderness check.

#include <string>

namespace dralip::column_wall {

// The chapter index entry of the chapter.
inline constexpr int PanelDesignChapter = 21;

void PrintPanelDesign();

// The horizontal web steel (cm² per metre of wall height) for the design
// shear vd (t) of a wall of thickness t and length lw (cm), with the
// concrete share vc (t) and the steel strength fyd (kg/cm²): at least the
// ratio 0.0025 of a 1 m strip.
double WallWebSteel(double vd, double vc, double fyd, double t, double lw);

// The slenderness factor 3 / (1 + Hw/Lw), at most 2.
double WallSlendernessFactor(double ratio);

}  // namespace dralip::column_wall
