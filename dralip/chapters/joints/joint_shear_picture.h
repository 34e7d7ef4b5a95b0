#pragma once
// The two figures of the joint shear chapter: the joint sketch of the
// heading line and the bar-force figure of the beam yield rule.

#include <QImage>

namespace dralip::joints {

QImage JointShearHeadingPicture();
QImage JointBarForcePicture();

}  // namespace dralip::joints
