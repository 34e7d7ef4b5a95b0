#include "platform/rt/cores.h"

#include <thread>

namespace rt {

// Keeps the count in a function static, whose first initialisation is thread-safe.
unsigned Cores() {
    static const unsigned cores = std::thread::hardware_concurrency();
    return cores;
}

}  // namespace rt
