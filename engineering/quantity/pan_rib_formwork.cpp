/*
 * Divides the slab area into rib spacings, or squares of them, and multiplies by the side area
 * each forms.
 */
#include "engineering/quantity/pan_rib_formwork.h"

namespace engineering {

double PanRibFormwork(bool twoWay, double b, double s, double h, double A) {
    if (s <= 0) return 0;
    const double sm = s / 100, bm = b / 100;
    return twoWay ? 4 * (sm - bm) * h * A / (sm * sm) : 2 * h * A / sm;
}

}  // namespace engineering
