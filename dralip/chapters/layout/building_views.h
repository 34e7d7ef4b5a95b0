#pragma once
// The building-views tab: the page with the building's 3D view and one
// lay-out plan page for each storey chosen in the tab's list (entry 0 the
// foundation). Only on the printer and in the graphic page file.

namespace dralip::layout {

void PrintBuildingViews();

}  // namespace dralip::layout
