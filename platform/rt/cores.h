#pragma once
// The machine's cores, as the standard library tells them (0 when it cannot
// tell), asked once: the library reads a system file at each asking, which
// the design runs would otherwise do at every pass they share out.

namespace rt {

unsigned Cores();

}  // namespace rt
