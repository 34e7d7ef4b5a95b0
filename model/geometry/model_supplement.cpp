/*
 * Defines the one shared store behind the footing-top accessors of model_fields.h.
 */
#include "model/geometry/model_supplement.h"

namespace model {

ModelSupplement Supplement;

}  // namespace model
