#pragma once
// The printer set-up of the chapters that paint pictures on their pages
// (building views, finite-element pictures, stairs): portrait, millimetres,
// draw mode 1, bold size 8, a transparent fill in colour 14, solid lines,
// colour output.

namespace dralip {

void SetUpPicturePagePrinter();

}  // namespace dralip
