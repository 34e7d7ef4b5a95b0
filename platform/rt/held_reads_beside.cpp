/*
 * Reads several held files ahead on one kept thread: the constructor picks the pending ones and
 * starts the round, and Adopt and the destructor wait for it before reads_ is changed or
 * destroyed.
 */
#include "platform/rt/held_reads.h"

#include "platform/rt/kept_threads.h"

namespace rt {

HeldReadsBeside::HeldReadsBeside(std::initializer_list<int> numbers) {
    reads_.reserve(numbers.size());
    for (const int n : numbers) {
        HeldReadAhead ahead(n);
        if (ahead.Pending()) reads_.push_back(std::move(ahead));
    }
    if (reads_.empty()) return;
    // The reads touch nothing of the table (reads_ is not changed meanwhile).
    work_ = [this] {
        for (HeldReadAhead& r : reads_) r.Read();
    };
    round_ = std::make_unique<KeptThreadRound>(1, work_);
}

HeldReadsBeside::~HeldReadsBeside() { round_.reset(); }

int HeldReadsBeside::Adopt() {
    if (!round_) return 0;
    // Asked before the reset, which waits for the thread and destroys the round.
    const bool read = round_->Threads() > 0;
    round_.reset();
    int adopted = 0;
    if (read)
        for (HeldReadAhead& r : reads_) adopted += r.Adopt() ? 1 : 0;
    reads_.clear();
    return adopted;
}

}  // namespace rt
