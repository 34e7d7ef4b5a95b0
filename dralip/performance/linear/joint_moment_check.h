#pragma once
// The table of the column-beam joint moment capacity check of the linear
// performance assessment: the joint lines that the balanced-capacity chapter
// left, under the figure of the balancing rule, the title and the head,
// with the building totals below the table.

#include <QImage>

namespace dralip::linear {

// The figure of the balancing rule (727 × 126 pixels).
QImage JointRuleFigure();

void PrintJointMomentCapacity();

}  // namespace dralip::linear
