#pragma once
// Steel areas of bar descriptions: the one rule of engineering/design/bar_area.h.

#include "engineering/design/bar_area.h"

namespace virmon {

using engineering::BarArea;
using engineering::BarAreaPerMetre;
using engineering::BarAreaPerWidth;
using engineering::BarOrMeshArea;

}  // namespace virmon
