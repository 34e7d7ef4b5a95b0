#include "virmon/sheets/fill_brushes.h"

#include "virmon/column_results/section_brushes.h"

namespace virmon {

FillBrushState FillBrushes;

void MakeFillBrushes() {
    // The patterns of the section drawings: light concrete for the plain
    // pattern, concrete, structural steel for heavy columns, masonry.
    // Slot 2: the concrete of a column cut in a beam elevation.
    FillBrushes.Brushes = {SectionBrush(4), SectionBrush(0), SectionBrush(0), SectionBrush(3), SectionBrush(2)};
}

void ForgetFillBrushes() { FillBrushes = FillBrushState{}; }

bool HaveFillBrushes() { return FillBrushes.Brushes[1].has_value(); }

gui::Brush FillBrush(int index) {
    const auto& b = FillBrushes.Brushes;
    if (index >= 0 && index <= 4 && b[static_cast<std::size_t>(index)]) return *b[static_cast<std::size_t>(index)];
    if (b[0]) return *b[0];
    return gui::Brush::MakeNull();
}

}  // namespace virmon
