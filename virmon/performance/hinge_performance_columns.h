#pragma once
// The column rows of the vertical-member table of the plastic-hinge
// performance report: for every column, per earthquake direction and end
// section (X top, X bottom, Y top, Y bottom), the axial force, the moment
// demand and capacity, the plastic, yield and total curvature, the
// neutral-axis depth, the strains with their damage zones and the section's
// category, with notes on the section, bars, ZUR wrap and worst categories.
// Adds each column's seismic shear to the storey sums, writes its damage mark
// back and keeps the report's brittle, wrapped and worst-column counts
// (HingeReport).

#include <cstdint>

namespace virmon {

class ReportLines;

// The section shape the report's tables give column index c: 2 circle, 3
// polygon (the polygon columns after the plain ones), 1 a rectangle and any
// kind the section table leaves open.
int HingeColumnShape(std::int32_t c);
// A polygon column's outline into the work polygon; an empty outline for a
// column without one, never the outline of the column before.
void LoadHingeColumnOutline(std::int32_t c);
// Polygon column c's section for its rows: its outline and the bars its
// capacity curve stands on (LoadPolygonColumnBarLines: the surveyed ones when
// `existingBars`), both turned about the origin by `angle` radians (the
// linear report's section angle; 0 keeps the column's own frame).
void LoadHingePolygonSection(std::int32_t c, bool existingBars, std::int32_t wallMark, std::int32_t webBarCode,
                             double angle);

// The table's title and heading, then the column rows.
// `linear`: the linear report's rows (plastic rotations from ".DIS", open
// on the scratch file, and the yield moments of the interaction diagram).
void ReportColumnHingeRows(ReportLines& out, bool linear = false);
// The closing line of the vertical-member table.
void ReportVerticalHingeTableEnd(ReportLines& out);

}  // namespace virmon
