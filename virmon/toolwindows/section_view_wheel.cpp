// The wheel zoom of a section picture.

#include "virmon/toolwindows/section_view_wheel.h"

namespace virmon {

bool ZoomSectionView(SectionView& view, int& delta, double pointerX, double pointerY, int wheelDirection,
                     int memberKind, int sectionType) {
    if (delta == 0 || memberKind != 3 || sectionType < 3) return false;
    if (wheelDirection < 0) delta = -delta;
    if (view.Scale == 0) return false;
    const double dx = (pointerX - view.OriginX) / view.Scale;
    const double dy = (pointerY - view.OriginY) / view.Scale;
    float scale = delta >= 0 ? view.Scale / 1.5f : view.Scale * 1.5f;
    if (scale > 50) scale = 50;
    else if (scale < 0.1f) scale = 0.1f;
    view.Scale = scale;
    view.OriginX = static_cast<float>(pointerX - scale * dx);
    view.OriginY = static_cast<float>(pointerY - scale * dy);
    return true;
}

}  // namespace virmon
