// The raft panels of the raft files in the foundation collection: the bar
// groups of both directions (straight, bent, the two additional groups and,
// with "RotreDon", the bottom straight bars), the panel's concrete on its net
// outline, its formwork on the free edges and its mat slab row.

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "dralip/engine/number_fields.h"
#include "dralip/quantity/foundation_quantities.h"
#include "engineering/quantity/raft_panel_measure.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "model/libraries/libraries.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::quantity {

namespace ff = model::foundationfields;
using model::Model;

namespace {

// The printed names of the groups (Turkish in both languages).
const char* GroupName(engineering::RaftGroup g) {
    using G = engineering::RaftGroup;
    switch (g) {
        case G::XStraight: return "X Düz    ¡";
        case G::XBent: return "X Pilye  ¡";
        case G::XLeft: return "X Sol ila¡";
        case G::XRight: return "X Sag ila¡";
        case G::XBottom: return "X Alt duz¡";
        case G::YStraight: return "Y Düz    ¡";
        case G::YBent: return "Y Pilye  ¡";
        case G::YLeft: return "Y Sol ila¡";
        case G::YRight: return "Y Sag ila¡";
        case G::YBottom: return "Y Alt duz¡";
    }
    return "";
}

}  // namespace

void CollectRaftBars(double& concrete, double& formwork) {
    const bool bottomBars = model::RaftShrinkageBars();
    const std::int32_t panels = std::min<std::int32_t>(model::ResultFiles.RaftRecordCount, 1001);
    for (std::int32_t p = 1; p <= panels; ++p) {
        const model::SlabFoundationEntry& e = ff::Mat(p);
        if (ff::MatMaterial(e) != 0 && model::RetrofitProject(Model) != 0) continue;
        Quantity.CurrentFoundationMember = 4000 + p;
        const engineering::RaftPanelInput in = engineering::RaftPanelInputOf(p, bottomBars, {});
        const engineering::RaftPanelMeasure m = engineering::MeasureRaftPanel(in);
        for (const engineering::RaftBarGroup& g : m.Groups) AddFoundationBarLine(g.Count, g.Diameter, g.Length, GroupName(g.Group));
        formwork += m.Formwork;
        concrete += m.Concrete;
        // The row shows the record's clear spans.
        Quantity.FoundationFormworkRows.push_back(
            {Quantity.CurrentFoundationMember,
             "¡" + PadNumber(e.Label, 18) + "¡" + FieldNum(in.Lx - in.O[0] - in.O[1], 6, 2) + "¡" +
                 FieldNum(in.Ly - in.O[2] - in.O[3], 5, 2) + " ¡" + FieldNum(ff::MatThickness(e), 5, 0) +
                 " ¡      ¡      ¡" + FieldNum(m.FreeEdgeFormwork, 7, 1) + "¡" + FieldNum(m.Concrete, 7, 1) + "¡"});
    }
}

}  // namespace dralip::quantity
