#pragma once
// The chapter "FOUNDATION ANALYSIS RESULTS": per continuous footing and tie
// beam the end moments, shears and soil stresses of every span in every load
// case with the span's data, and per single footing its node forces and the
// soil stresses at its four edges.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "model/results/single_footing_offsets.h"
#include "model/results/soil_file.h"

namespace dralip::foundation {

// Chapter index entry of the chapter.
inline constexpr int FoundationAnalysisChapter = 31;

void PrintFoundationAnalysis();

// One continuous footing or tie beam (records first .. last of ".THE") and
// one single footing (its record), with the joints' soil records read once
// by the caller.
void PrintContinuousFootingAnalysis(std::int32_t first, std::int32_t last, const model::SoilJointIndex& soil);
void PrintSingleFootingAnalysis(std::int32_t record, const model::SoilJointIndex& soil);

// A row of the foundation tables: its label ("¡" and 9 characters) and the
// load case it shows.
struct FoundationCaseRow {
    std::string Label;
    int Case = 0;
};

// The rows of the project's load cases: the seven vertical cases, the soil
// case when the project has one, the four seismic and the two wind cases,
// the thermal case and the two time-history cases when there are any.
std::vector<FoundationCaseRow> FoundationCaseRows();

using FootingEdges = model::FootingEdgeDistances;
// The columns of a single footing as its titles name them: letter and
// member number of each, joined by "+"; with `wallsAsPanels` a shear wall's
// entry takes the panel letter and its panel's member number.
std::string FootingColumnsText(const model::FoundationRecord& r, bool wallsAsPanels);

// The distances (m) from a single footing's node to its left, right, top and
// bottom edges: sizes in cm, offsets (`FoundationRecord` X1, X2, Y1, Y2: the
// column's extents to the left, right, top and bottom) in hundredths of a cm,
// the offset modes of the footing type (0 centred, 1 flush ahead, any other
// flush behind). A flush column's two distances add up to the footing's size,
// as the viewer's sheet and plan figure place it.
FootingEdges FootingEdgeLevers(int modeX, double sizeX, double x1, double x2, int modeY, double sizeY, double y1, double y2);

}  // namespace dralip::foundation
