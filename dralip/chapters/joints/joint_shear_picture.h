#pragma once
// The two figures of the joint shear chapter (the joint sketch of the
// heading line and the bar-force figure of the beam yield rule) and the
// joint sketch on the strong column chapter's heading line.

#include <QImage>

namespace dralip::joints {

QImage JointShearHeadingPicture();
QImage JointBarForcePicture();
QImage StrongColumnHeadingPicture();

}  // namespace dralip::joints
