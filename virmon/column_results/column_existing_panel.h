#pragma once
// The right-hand panel of the column result sheet: the existing bars of a
// column of an existing building or a performance analysis with their
// corrosion, the performance level and damage state, and for every column
// the picture of its supports with its height, the storeys and diaphragms
// at both ends and the lengths of the top rigid zone.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace virmon {

// What the existing-bar text needs besides the existing record.
struct ExistingBarTextInput {
    std::int32_t ShapeKind = 1;     // 1 rectangular, 2 circular, 3 polygonal
    std::int32_t WallMark = 0;
    bool Masonry = false;           // material kind 6: no "not entered" text
    // A polygonal column: its existing bars per standard diameter index
    // 1..13 (diameter 2i + 4 mm).
    std::int32_t BarsPerIndex[14] = {};
};

// "2×4ø16 + 2×2ø12 (web)  +ø8/20/10(tie)" and the like; the text for no
// bars entered (empty for masonry).
std::string ExistingBarText(const model::VerticalRebarRecord& existing, const ExistingBarTextInput& in);

// The support picture of a column: its support type, 4 on an isolator;
// under a performance analysis hinged ends give 4 (top), 5 (foot), 6 (both).
std::int32_t SupportPictureOf(std::int32_t supportType, std::int32_t isolatorMark, bool performance,
                              const model::VerticalMemberRecord& col);

// The panel of column `column` on the sheet's first result picture (its
// ".COL" record in the shared buffer); `masonryTie` for a masonry-wall tie.
void DrawColumnExistingPanel(std::int32_t column, bool masonryTie);

}  // namespace virmon
