#pragma once
// The chapter "LOADS ON MEMBERS": the storey soil loads, the vertical loads
// on beams, the loads on columns and the wall loads on beams, panels and
// walls, read from the member load file and the project model.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace dralip::slab_beam {

// One record of the member load file.
struct MemberLoad {
    float A1 = 0, A2 = 0, G1 = 0, G2 = 0, Q1 = 0, Q2 = 0;
    std::int32_t Member = 0;     // loaded member; above 100000 a column load
    std::int32_t SourceCode = 0; // the member the load comes from
    std::int32_t Kind = 0;       // 0 vertical on a beam, 1 horizontal on a panel, 3 external column loads
};

inline constexpr std::int32_t ColumnLoadBase = 100000;

// The records of the open member load file up to the end of its list (the
// first record whose member and source are both 0).
std::vector<MemberLoad> ReadMemberLoads();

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
