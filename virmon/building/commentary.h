#pragma once
// The building commentary: a plain-language verdict on the building as a
// whole (static, ductility, stability, economy, foundation and soil) from a
// handful of building-wide measures, with a table of column and shear-wall
// section areas per storey row, written to the report list and to the
// commentary file (base path + ".YORUM") that the printing program prints.

#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

class ReportLines;

struct CommentaryMeasures {
    float beamEndCountX = 0, beamEndCountY = 0;
    float beamEndRatioSumX = 0, beamEndRatioSumY = 0;
    float beamCountX = 0, beamCountY = 0;
    float beamSteelRatioSumX = 0, beamSteelRatioSumY = 0;
    float checkedColumnCount = 0, columnSteelRatioSum = 0;
    float wallCount = 0, wallSteelRatioSum = 0;
    float punchingFailures = 0, jointShearFailures = 0, columnShearFailures = 0, strongColumnFailures = 0;
    float maxMagnifierX = 0, maxMagnifierY = 0;
    // Section areas (m²) per storey row; entry 0 takes the totals.
    rt::Table<float, 0, 1111> storeyColumnArea, storeyWallArea, storeyWallAreaX, storeyWallAreaY;
    double buildingArea = 0, baseArea = 0, buildingWeight = 0;
    double minSteelRatio = 0;
    double maxStabilityX = 0, maxStabilityY = 0;
};

// The measures of one pass over the beams, columns and wall panels, the
// diaphragm weights and the storey areas of ".MASS".
CommentaryMeasures GatherCommentaryMeasures();

// The report's lines (and caption); the lines before the closing note are
// also written whole to the commentary file. False when the file could not
// be written (the lines stay).
bool WriteBuildingCommentary(ReportLines& out);
// The same on measures gathered beforehand.
bool WriteBuildingCommentary(ReportLines& out, CommentaryMeasures measures);

// The report in the main window's report list.
void ReportBuildingCommentary();

}  // namespace virmon
