#pragma once
// The reinforcement check of one shear-wall panel under the four seismic
// cases: the moment capacity of the panel section with the axial capacities
// of its end columns against the design moment, and the shear capacity of
// the web against the design shear. In design mode the bars are redesigned
// and written back at once (horizontal web bars, end-column bars, web bars,
// end-zone bars). Tests reset the state with `PanelCheck = PanelCheckState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct PanelCheckState {
    // Rows 1..4: the end columns (1 start, 2 end, 3 and 4 their linked
    // columns): As, Ac, fyd, lever arms dx and dy (m), fcd. Row 8: Dx, Dy,
    // shear area Aw, the concrete strength of the moment capacities, fyd of
    // the horizontal bars, the tension term ft. Row 9: Vc, dh, sh, Vs, Vd,
    // Vmax (t). Row 10: the governing design moments MdX, MdY (t·m).
    rt::Table<rt::Table<double, 1, 6>, 1, 10> Table;
    // (1, 1) the panel's own moment capacity at the governing case, (1, 2)
    // that case (1..4), (1, 3) its row (1 earthquake added, 2 subtracted,
    // 0 none); (2, 0) the panel's own design moment there.
    rt::Table<rt::Table<double, 0, 3>, 1, 2> MomentResult;
    // Steel strength of the panel's class over that of the welded meshes.
    float MeshSteelRatio = 1;
    // Calls made (tests and the benchmark).
    std::int32_t Runs = 0;
};

extern PanelCheckState PanelCheck;

// Panel `panel` is its ".SWL"/".SWX" record number. mode 1 new building, 2
// existing building; negative for design mode, which may rewrite the
// panel's ".SWX" and its end columns' ".SMX" records. Returns the flags:
// 0 met; 1 moment short for a panel along X; 2 along Y; 4 shear short or the
// design shear above the section limit.
std::int32_t ComputePanelReinforcement(std::int32_t panel, std::int32_t mode);

}  // namespace virmon
