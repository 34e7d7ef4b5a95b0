/*
 * Compares the two levels in Model anew on each call, so a changed setting takes effect at once.
 */
#include "model/passes/basement_levels.h"

#include "model/project/project_model.h"

namespace model {

float LowerBasementLevel() {
    const float x = Model.SeismicLoadLevel, y = Model.Setting7_6;
    return x < y ? x : y;
}

float UpperBasementLevel() {
    const float x = Model.SeismicLoadLevel, y = Model.Setting7_6;
    return x <= y ? y : x;
}

}  // namespace model
