#include "virmon/sheets/model_supplement.h"

namespace virmon {

ModelSupplement Supplement;

}  // namespace virmon
