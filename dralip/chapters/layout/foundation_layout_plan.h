#pragma once
// The foundation lay-out plan on the page the building-views chapter has
// started, after FitPlanToPage: the title, the mat panels, the continuous
// footings, the single footings, the tie beams, the beams on the foundation
// walls and the columns at the foundation level with their labels. Drawing
// works on copies of the records; it changes no model table.

namespace dralip::layout {

void PrintFoundationLayoutPlan();

}  // namespace dralip::layout
