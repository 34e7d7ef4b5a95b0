#pragma once
// The finite-beam name check: the segments of one beam carry one member
// number; a segment named after the shear-wall panel that follows it is
// given the first free number of its storey. The proposed renamings are
// listed in the finite-beam dialog for the engineer to confirm. The joint
// judgement of two beam segments from the analysis results and the
// renumbering of a confirmed list (which needs a new analysis run) are not
// built yet: a confirmed list says that the analysis program is not
// available and changes nothing.

#include <vector>

#include "virmon/beam/fea_name_dialog.h"

namespace virmon {

// The renamings of the panel rule over all beam rows, in row order, each
// proposed ticked, with the new numbers they would give.
std::vector<FeaRenameRow> PanelNamedBeamRenamings();

}  // namespace virmon
