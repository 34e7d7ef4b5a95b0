#pragma once
// The frame and rows of the column plastic-hinge table that the wall panel
// blocks share: heading, rules, one hinge row, the zone of a row and the
// storey shear of a push.

#include <cstdint>
#include <string>

#include "dralip/performance/nonlinear/hinge_forces.h"

namespace dralip::nonlinear {

// One hinge section of one push (rows 1 X top, 2 X bottom, 3 Y top, 4 Y bottom).
struct HingeRowValues {
    double Theta = 0, PhiY = 0, PhiT = 0, X = 0, SteelStrain = 0, ConcreteStrain = 0;
    std::string SteelCode, ConcreteCode;
    float Q = 1;
    int Zone = 0;
    // False when a zero hinge length or an unknown section leaves the
    // curvature undefined: its cells print "-".
    bool CurvatureValid = true;
};

extern const char* const MemberSeparator;
extern const char* const PushSeparator;
extern const char* const TableBottom;

void HingeTableLine(const std::string& text);
void ColumnTableHead();
std::string ZoneCodeText(int zone);
std::string HingeRowText(int push, int row, const HingeCombinationTable& f, const HingeRowValues& v);
// The first cell (cut or padded to 15) and the row, closed by "¡".
void PrintHingeLine(const std::string& cell, const std::string& row);
// The row's zone from its strains (its codes set), with confinement ke and
// the shear factor q.
std::int32_t ZoneOf(HingeRowValues& v, float ke, float q);
// The push's shear added to the storey row: its zone slot (1 when the
// shear is 0), the storey total and the both-ends slot.
void AddStoreyShear(std::int32_t row, int push, double shear, const HingeRowValues* rows);

}  // namespace dralip::nonlinear
