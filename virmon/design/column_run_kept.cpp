#include "virmon/design/column_run_kept.h"

namespace virmon {

KeptColumnAnswers::KeptColumnAnswers() {
    ++run_;
    keeping_ = true;
}

KeptColumnAnswers::~KeptColumnAnswers() { keeping_ = false; }

}  // namespace virmon
