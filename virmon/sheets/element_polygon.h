#pragma once
// Loading an element's outline into the work polygon is common to both
// programs: common::LoadElementPolygon (common/helpers/work_polygon.h).

#include "common/helpers/work_polygon.h"
