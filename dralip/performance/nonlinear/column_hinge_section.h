#pragma once
// The section of a column for its plastic-hinge rows: the section laid out
// in the section in work (rectangle, circle or polygon outline with the
// column's own bars), its area, steel and hoop areas, spacing, hinge lengths
// and the confinement of a ZUR wrap. Counts the wrapped columns in
// NonlinearReport.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::nonlinear {

struct ColumnHingeSection {
    std::int32_t Kind = 0;  // 1 rectangle, 2 circle, 3 polygon; another kind has no values
    bool Valid = false;
    double B = 0, H = 0, Ac = 0;
    float Fc = 0;
    double SumAs = 0, Asx = 0, Asy = 0;
    std::int32_t Legs1 = 0, Legs2 = 0;
    double Aswx = 0, Aswy = 0, S = 0;
    double Lp1 = 0, Lp2 = 0;
    double Fcc = 0, FcMax = 0;
    std::int32_t ZurProduct = 0, ZurLayers = 0;
};

// Column `i` (ColumnTable entry) with its ".COL" record and its ".SMX"
// record (the existing bars applied; the face-area marks are set in this
// copy). The material is set (SetElementMaterial) before.
ColumnHingeSection ColumnHingeSectionValues(std::int32_t i, const model::VerticalMemberRecord& col,
                                            model::VerticalRebarRecord& bars);

}  // namespace dralip::nonlinear
