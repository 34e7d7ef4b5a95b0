#include "virmon/report/redistribution_count_beside.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/kept_threads.h"

namespace virmon {

RedistributionCountBeside::RedistributionCountBeside()
    : held_({model::BeamRebarFileNo}),
      records_(rt::HeldRecordBytes(model::BeamRebarFileNo, model::BeamRebarRecord::Size)),
      last_(model::Model.BeamCount) {
    // Only the beams the held copy keeps whole are tallied beside: the others
    // are read through the file table.
    const auto kept = static_cast<std::int32_t>(std::min<std::size_t>(
        records_.size() / model::BeamRebarRecord::Size, static_cast<std::size_t>(std::max(last_, 0))));
    beside_ = kept;
    work_ = [this] { TallyRedistributionBeams(1, beside_, records_, tally_); };
    if (beside_ > 0) round_ = std::make_unique<rt::KeptThreadRound>(1, work_);
}

RedistributionCountBeside::~RedistributionCountBeside() = default;

RedistributionCounts RedistributionCountBeside::Take(const StirrupLimit& limit) {
    if (round_) {
        round_->Finish();
        // A round given no thread leaves the tally to its caller.
        if (round_->Threads() == 0) work_();
        round_.reset();
    }
    TallyRedistributionBeams(beside_ + 1, last_, records_, tally_);
    beside_ = last_;
    return CountsUnder(tally_, limit);
}

}  // namespace virmon
