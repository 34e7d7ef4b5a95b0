#pragma once
// The mat foundation design results: per mat a framed block of ten lines
// with the resultant edge moments of the analysis, the soil loads, the
// design moments, concrete stresses and steel areas of its edges and spans,
// a warning for an insufficient section and the bars of both directions.

#include <string>

#include "model/results/records.h"

namespace dralip::foundation {

void PrintMatFoundationDesign();

// The bar text of one direction of the mat's design record (x: true).
std::string MatBarText(const model::RaftDesignRecord& record, bool xDirection);

}  // namespace dralip::foundation
