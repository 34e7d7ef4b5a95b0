#pragma once
// The diaphragm stress report of the current storey: the floor diaphragm
// checked for tension and compression from the normal force N and for shear
// from the shear force V of the finite-element analysis, each section with a
// picture of the finite-element view, appended to the graphic report file.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/picture.h"

namespace virmon {

// The materials of the checks, kg/cm².
struct DiaphragmMaterials {
    double Fctd = 0;    // design tensile strength of concrete
    double Fyd = 0;     // design yield strength of steel
    double MinRatio = 0;  // 0.8 fctd / fyd
    double Fcd = 0;     // design compressive strength of concrete
};

// From the concrete and steel classes of the project.
DiaphragmMaterials DiaphragmMaterialsOf(std::int32_t concreteClass, std::int32_t steelClass);

// The extreme diaphragm forces (t/m) with the thicknesses (cm) of the slabs
// their elements lie in; a thickness of 0 counts as 10 cm.
struct DiaphragmForces {
    float Gmin = 10000, Gmax = -10000;
    double GminThickness = 0, GmaxThickness = 0;
};

// The text lines of the two sections under their titles and pictures: the
// tension and compression check (N) and the shear check (V).
std::vector<std::string> DiaphragmNormalLines(const DiaphragmForces& f, const DiaphragmMaterials& m);
std::vector<std::string> DiaphragmShearLines(const DiaphragmForces& f, const DiaphragmMaterials& m);
// "3. KAT DUZENSIZLIK KONTROLU-N"
std::string DiaphragmSectionTitle(std::int32_t storey, const std::string& component);

// The picture of the finite-element view cropped to what it shows: the
// background taken for white, the box of the other pixels widened by 10
// pixels (and 35 more below for a legend) where the picture allows. False
// when that box is less than 10 pixels wide or high (`out` is left as it was).
bool CropFeaPicture(const gui::Picture& view, bool legend, gui::Picture& out);

// Renders the finite-element view and leaves its cropped picture in the
// main window's hidden picture SCRimg.
void CaptureFeaPicture();

// The whole report for the current storey (command 90).
void DiaphragmStressReport();

}  // namespace virmon
