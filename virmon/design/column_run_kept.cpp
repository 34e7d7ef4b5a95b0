#include "virmon/design/column_run_kept.h"

#include "model/passes/member_preparation.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/prefetch.h"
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
    // Its start-up values (the wall direction, the wall-panel ends), which
    // its design reads next: a batch's other lines have put them out of
    // the caches by its turn.
    using Prepared = decltype(model::PreparedMembers.Columns);
    if (Prepared::InRange(member))
        rt::PrefetchLines(&model::PreparedMembers.Columns[member], sizeof(model::ColumnDerived));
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
