#pragma once
// The wheel zoom of a section picture: a notch away from the user zooms
// out, towards the user zooms in, about the pointer, so that the model
// point under the pointer stays there. A picture point is origin + scale x
// model coordinate; the scale stays within 0.1 to 50 pixels per cm.

namespace virmon {

struct SectionView {
    float OriginX = 0, OriginY = 0, Scale = 0;
};

// Applies one wheel delta at the pointer (pixels). A negative wheel
// direction (the options' value) swaps the directions; the delta is given
// back as used. False, with the view unchanged, when nothing happens: a
// delta of 0, a member that is not a column (kind 3), a rectangular or
// circular section (type below 3), or a view without scale.
bool ZoomSectionView(SectionView& view, int& delta, double pointerX, double pointerY, int wheelDirection,
                     int memberKind, int sectionType);

}  // namespace virmon
