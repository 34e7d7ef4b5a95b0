#pragma once
// The explanatory figures of the panel soil load chapter: a basement wall
// panel between two floors with its static and seismic earth pressure, its
// section, moment line and storey stack, and the formulas of the method.
//
//  - Mononobe: the Mononobe-Okabe pressure with Ch = 0.3 (I + 1) A0
//    (the codes before 2018), about 149 x 117 mm;
//  - MononobeSds: the same with Kh = 0.24 SDS, about 149 x 117 mm;
//  - UniformSeismic: a uniform seismic block 0.4 SDS Y Hb beside the static
//    triangle Ka Y Hb, about 148 x 78 mm;
//  - UniformBoth: the uniform seismic block beside a uniform static block
//    whose coefficient (0.2 or 0.3) is written into it, about 148 x 78 mm.

#include <QImage>

namespace dralip::combined {

enum class SoilFigure { Mononobe, MononobeSds, UniformSeismic, UniformBoth };

// The figure at 10 pixels a millimetre; `coefficient` is the static
// coefficient text of UniformBoth.
QImage MakeSoilFigure(SoilFigure kind, const char* coefficient = "0.3");

// The figure of the chapter at (17, LineY): on the printer by the seismic
// code and bit 0 of the soil options, in the graphic page file also by
// bit 1 (the uniform static pressure), with the pressure mode's coefficient;
// LineY then moves 120 mm below the large figures and 80 mm below the small
// ones. The text file gets nothing.
void PlacePanelSoilFigure(int seismicCode, int soilOptionBits, int soilPressureMode);

}  // namespace dralip::combined
