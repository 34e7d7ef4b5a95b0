#pragma once
// The program's kept threads for work done side by side: started once, at
// the first use that needs them, asleep between uses, ended when the program
// ends. A use is a round: `work` runs once on each thread the round is given,
// beside the caller. A round asked for while others are running (from another
// thread, or from inside a round's work) gets threads of its own: the set
// starts more when all its threads are busy, and a round that cannot be given
// a thread gets none (its caller does the work alone), so a round never waits
// for another one. A round asked for once the set has ended, as the program
// ends, gets no thread. A thread given the round that has not begun its work
// when the caller comes to wait (woken, but not yet running on a busy
// machine) is taken back, and the caller runs `work` in its place: `work`
// runs once for each thread the round was given, on whichever thread.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>

namespace rt {

class KeptThreadRound {
public:
    // Hands `work` to up to `threads` kept threads; `work` lives until Finish
    // or the destructor returns.
    KeptThreadRound(std::size_t threads, const std::function<void()>& work);
    // Waits for the round's threads (an exception their work raised is lost:
    // call Finish to have it).
    ~KeptThreadRound();
    KeptThreadRound(const KeptThreadRound&) = delete;
    KeptThreadRound& operator=(const KeptThreadRound&) = delete;

    // How many threads were given the work (those taken back at the wait
    // included).
    std::size_t Threads() const { return given_; }
    // Waits until every thread of the round is done with its work, then
    // raises the first exception one of them let out.
    void Finish();

private:
    friend class KeptThreadSet;
    const std::function<void()>* work_;
    std::size_t given_ = 0;
    std::size_t running_ = 0;  // guarded by the set's mutex
    std::exception_ptr error_;
    std::condition_variable done_;
    bool finished_ = false;
};

// Threads the set has started so far (for tests).
std::size_t KeptThreadsStarted();

}  // namespace rt
