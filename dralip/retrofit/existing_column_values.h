#pragma once
// The values of an existing column that the retrofit capacity tables share:
// its section area and section text, its existing and designed bar areas
// and bar text, the axial limit factor, the corrosion factor and the page
// rule of the tables.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace dralip::retrofit {

// 0.5 ("0,5") under TDY97, else 0.6 ("0,6").
double AxialLimitFactor();
std::string AxialLimitText();
// 1 - p / 100 for a corrosion percentage p above 0, else 1.
float CorrosionFactor(double percent);
// A page starts (outside the text output) when LineY lies beyond the page
// height less `reserve` mm.
bool PageFull(double reserve);

// Existing and designed bars of one column, as the tables print them.
struct ExistingColumnBars {
    int Kind = 1;          // 1 rectangle, 2 circle, 3 polygon
    bool HasBars = false;  // existing main bars (bar groups of a polygon) found
    double Area = 0;       // Ac, cm2
    double ExistingArea = 0, DesignedArea = 0;  // As,m and As,g, cm2
    std::string SectionText, BarText;
};

// Reads column `c`'s existing bars (never another column's: the set is
// cleared first) and, with its designed bars of `designed`, works out the
// values. Loads the polygon outline of a polygon column.
ExistingColumnBars ReadExistingColumnBars(std::int32_t c, const model::VerticalRebarRecord& designed, float corrosion);

// The web bars of a web entry: a welded-mesh code (above 10000) gives the
// mesh row's diameter and its bar count over `length` cm; a row outside the
// library gives none.
void WebBars(int count, int code, double length, int& barCount, double& diameter);

// The area of the loaded work polygon (the absolute shoelace sum).
double WorkOutlineArea();

// The storey of a column's member number and whether the order list ends.
std::int32_t ColumnStorey(std::int32_t c);

}  // namespace dralip::retrofit
