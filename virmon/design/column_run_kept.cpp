#include "virmon/design/column_run_kept.h"

#include "virmon/design/column_run_kept_ahead.h"

namespace virmon {

KeptColumnAnswers::KeptColumnAnswers(bool pairs) {
    ++run_;
    keeping_ = true;
    keepingPairs_ = pairs;
}

void PrefetchKeptAnswers(std::int32_t member) {
    if (!KeptColumnAnswers::Keeping()) return;
    PrefetchKeptTieRequirements(member);
    PrefetchKeptShearDemands(member);
    if (KeptColumnAnswers::KeepingPairs()) PrefetchKeptPairs(member);
}

KeptColumnAnswers::~KeptColumnAnswers() {
    // The answers worked out ahead for this run go with it.
    if (keeping_) EndAnswersAhead();
    keeping_ = false;
    keepingPairs_ = false;
}

}  // namespace virmon
