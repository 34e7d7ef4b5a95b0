#include "virmon/design/column_run_kept.h"

#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run_kept_ahead.h"

namespace virmon {

KeptColumnAnswers::KeptColumnAnswers(bool pairs) {
    ++run_;
    keeping_ = true;
    keepingPairs_ = pairs;
}

void PrefetchKeptAnswers(std::int32_t member) {
    // The column's two records first: its design reads them before all else.
    rt::Files.PrefetchRecord(model::ColumnFileNo, member);
    rt::Files.PrefetchRecord(model::VerticalRebarFileNo, member);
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
