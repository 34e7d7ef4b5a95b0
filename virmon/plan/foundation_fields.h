#pragma once
// The foundation tables as the foundation plan, its member search and the
// pile assignment read them: the fields by their names of the one mapping
// (model/project/foundation_fields.h), and what the plan adds to them.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"

namespace virmon::foundationfields {

using namespace model::foundationfields;
using model::Model;

// ---- Columns: the code of a steel section (its hundreds: 8 or 9 widen
// the pedestal of the footing under it), the field after the profile number.
inline std::int16_t ColumnProfileCode(std::int32_t c) { return Model.ColumnTable[c].V14; }

// ---- Piles: the levels of the foundation under a pile, set by the assignment.
inline float& PileHeadLevel(std::int32_t i) { return Model.PileTable[i].HeadLevel; }  // m
inline float& PileTopLevel(std::int32_t i) { return Model.PileTable[i].TopLevel; }    // m

// Axis ids a member may name: 1..3000 (both families). A damaged entry that
// names others is left out of the plan, the search and the pile assignment.
inline bool AxisIdsValid(std::initializer_list<std::int32_t> ids) {
    for (const std::int32_t id : ids)
        if (id < 1 || id > 3000) return false;
    return true;
}
inline bool StripAxesValid(std::int32_t i) { return AxisIdsValid({StripAxis(i), StripStartAxis(i), StripEndAxis(i)}); }
inline bool TieAxesValid(std::int32_t i) { return AxisIdsValid({TieAxis(i), TieStartAxis(i), TieEndAxis(i)}); }
inline bool MatAxesValid(std::int32_t i) { return AxisIdsValid({MatAxis1(i), MatAxis2(i), MatAxis3(i), MatAxis4(i)}); }

// A name without its trailing blanks.
inline std::string TrimmedName(const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return s.substr(0, n);
}

}  // namespace virmon::foundationfields
