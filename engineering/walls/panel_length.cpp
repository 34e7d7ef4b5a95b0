/*
 * Sums the three lengths unchecked, so a negative extension shortens the panel.
 */
#include "engineering/walls/panel_length.h"

namespace engineering {

double PanelLength(double axisLength, double startExtension, double endExtension) {
    return startExtension + axisLength + endExtension;
}

}  // namespace engineering
