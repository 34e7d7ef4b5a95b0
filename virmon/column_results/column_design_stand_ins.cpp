/*
 * Answers the redesign's calls from the wall mark and the column's record without computing a
 * design: a missing tie diameter becomes 8 mm, and a bar count or diameter that is not positive
 * leaves the caller's value as it was.
 */
#include "virmon/column_results/column_design_stand_ins.h"

namespace virmon::column_stand_ins {

using VR = model::VerticalRebarRecord;

ColumnCheckValues ColumnCheck(std::int32_t, std::int32_t, std::int32_t wallMark) {
    ColumnCheckValues v;
    v.WallLike = wallMark >= 1 ? 1 : 0;
    return v;
}

TieDesign ColumnDesignStep(const VR& r) {
    TieDesign t;
    t.Diameter = r.Get(VR::TieDiameter) > 0 ? r.Get(VR::TieDiameter) : 8;
    t.Middle = r.Get(VR::TieSpacing);
    t.Confined = r.Get(VR::TieSpacingConfined);
    return t;
}

void ColumnBarCheck(std::int32_t) {}

void ColumnResistanceSums(double& count, double& diameter, const VR& r) {
    if (r.Get(VR::MainBarCount) > 0) count = r.Get(VR::MainBarCount);
    if (r.Get(VR::MainBarDiameter) > 0) diameter = r.Get(VR::MainBarDiameter);
}

}  // namespace virmon::column_stand_ins
