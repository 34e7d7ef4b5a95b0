#pragma once
// The chapter "LOADS ON MEMBERS": the storey soil loads, the vertical loads
// on beams, the loads on columns and the wall loads on beams, panels and
// walls, read from the member load file and the project model.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "dralip/chapters/slab_beam/member_load_file.h"

namespace dralip::slab_beam {

void PrintMemberLoads();

// The sections, in the order the chapter prints them.
void PrintSoilLoadTable();
void PrintBeamLoadTable(const std::vector<MemberLoad>& loads);
void PrintColumnLoadTable(const std::vector<MemberLoad>& loads);
void PrintBeamWallTable();
void PrintWallTable();

}  // namespace dralip::slab_beam

namespace dralip::slab_beam {

// The horizontal soil and water loads on panels.
void PrintPanelLoadTable();

// Earth-pressure coefficients for a friction angle (degrees) and a seismic
// coefficient Ch: at rest, active, active with the seismic part, its dynamic
// part, and the angle theta = arctan Ch.
struct EarthPressure {
    double K0 = 0, Ka = 0, Kae = 0, Kad = 0, Theta = 0;
};
EarthPressure EarthPressureCoefficients(double frictionDeg, double ch);

// The panel beam of a panel's member number: the first panel entry of the
// beam table with that number, looked up once per chapter.
class PanelBeamIndex {
public:
    PanelBeamIndex();
    std::int32_t Find(std::int32_t number) const;

private:
    std::unordered_map<std::int32_t, std::int32_t> First;
};

// The name of a wall type after the corrections by thickness (cm): below 3
// a light panel, plate glass above 8 counts as brick.
std::string WallTypeText(int typeCode, int thickness);

// With printing by symmetry, whether both end points lie beyond a symmetry
// axis of the building.
bool BeyondSymmetry(double x1, double y1, double x2, double y2);

}  // namespace dralip::slab_beam
