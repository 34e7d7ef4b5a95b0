#pragma once
// The parts of the slab result sheet that the frame calls in turn; the
// working values are SlabSheet's (slab_sheet.h).

#include <cstdint>
#include <string>

#include "model/project/project_model.h"

namespace virmon {

// Foreground colour `n` of the sheet colour codes on the current result picture.
void SheetColour(std::int32_t n);
// Str of the value (its leading blank kept) and the same left-trimmed.
std::string VbStr(double v);
std::string TrimStr(double v);
// The slab's material set is of timber.
bool TimberSlab(const model::FloorEntry& e);

// The two direction lines of the slab's bars (and the position scales of
// the area rows), built before the area rows are written.
struct SlabBarLines {
    std::string X, Y;
    bool Ribbed = false;
};
SlabBarLines BuildSlabBarLines(std::int32_t slab, const model::FloorEntry& e);
// The bar lines, the stirrups and the distribution steel.
void WriteSlabBarLines(std::int32_t slab, const model::FloorEntry& e, const SlabBarLines& lines);

// The usage name and the section sketch; sets SlabSheet.SketchSystem.
void DrawSlabSectionSketch(std::int32_t slab, const model::FloorEntry& e);

// Mode 0: the slab editor below the sheet, and the second picture.
void SlabSheetEditor(std::int32_t slab, const model::FloorEntry& e);
void SlabSheetSecondPicture(std::int32_t slab, const model::FloorEntry& e);

}  // namespace virmon
