#include "model/settings/option_flags.h"

#include "model/settings/whole_option.h"

namespace model {

bool LiveLoadReductionOfVerticalMembers() { return (WholeOption(25, 1) & 1) != 0; }

bool CrackedSectionRigidityTable() { return (WholeOption(29, 5) & 4) != 0; }

bool OrthogonalEffectOnBeam(double skewDegrees) {
    const int word = WholeOption(25, 7);
    return (word & 128) != 0 || ((word & 1) != 0 && skewDegrees > 5);
}

}  // namespace model
