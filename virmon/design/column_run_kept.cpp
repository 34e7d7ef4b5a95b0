#include "virmon/design/column_run_kept.h"

namespace virmon {

KeptColumnAnswers::KeptColumnAnswers(bool pairs) {
    ++run_;
    keeping_ = true;
    keepingPairs_ = pairs;
}

KeptColumnAnswers::~KeptColumnAnswers() {
    keeping_ = false;
    keepingPairs_ = false;
}

}  // namespace virmon
