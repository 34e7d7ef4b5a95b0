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

// Where the strain report's column section differs from the nonlinear
// report's: the polygon outline and its bars turned by the column's plan
// angle (the hinge rows then bend about the plan axes); a tie spacing of 0
// in both fields taken as 30 cm before the ZUR wrap is added to the hoops;
// the hoop steel of a column of material 0 the strength of the project's
// beam and column steel class.
struct ColumnSectionRules {
    bool TurnPolygon = false;
    bool SpacingFallback = false;
    bool DefaultHoopSteel = false;
};
inline constexpr ColumnSectionRules StrainSectionRules{true, true, true};

// Column `i` (ColumnTable entry) with its ".COL" record and its ".SMX"
// record (the existing bars applied; the face-area marks are set in this
// copy). The material is set (SetElementMaterial) before. `existingBars`:
// the column's existing bars were applied just before (ApplyMedRecord), so a
// polygon column stands on its surveyed bars where its survey holds them and
// a rectangle takes the direction weight its record's arrangement names
// (without, the first).
ColumnHingeSection ColumnHingeSectionValues(std::int32_t i, const model::VerticalMemberRecord& col,
                                            model::VerticalRebarRecord& bars, const ColumnSectionRules& rules = {},
                                            bool existingBars = false);

}  // namespace dralip::nonlinear
