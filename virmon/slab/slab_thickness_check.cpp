/*
 * Works out the least slab thickness, with a small tolerance and a floor, and compares it with the
 * slab's actual thickness on the sheet. One internal function serves the three entry points; they
 * differ in whether member records may be read and in where the slab's record comes from.
 */
#include "virmon/slab/slab_thickness_check.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/design/slab_minimum_thickness.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "virmon/design/slab_design.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/slab/slab_results_state.h"

namespace virmon {

namespace {

// Design code indices from 2 upwards get a flat 8 cm before the slab or its record is looked at.
// An empty result is possible only with noRecordReads.
std::optional<double> RequiredThickness(std::int32_t slab, const model::SlabResultRecord& r, bool noRecordReads) {
    if (common::Materials.DesignCodeIndex >= 2) return 8;
    engineering::SlabThicknessRules rules;
    rules.BeamlessOption = SlabResults.BeamlessOption;
    rules.NoRecordReads = noRecordReads;
    double h = engineering::SlabMinimumThickness(slab, r, rules);
    if (noRecordReads && h == engineering::NotWorkedOut) return std::nullopt;
    // A slab outside the table or on axes that make no quadrilateral.
    if (h == 5) return 5;
    // 12: tolerance and floor.
    const double t = model::Model.FloorTable[slab].V2;
    // A shortfall below 0.2 cm is forgiven: 12.1 needed against 12 present becomes 11.9 and
    // passes.
    if (h - t < 0.2 && h > t) h -= 0.2;
    // The floor comes after the return of 5, which would otherwise turn into 8 and lose its
    // meaning.
    if (h < 8) h = 8;
    return h;
}

}  // namespace

double SlabRequiredThickness(std::int32_t slab, const model::SlabResultRecord& r) {
    // Dereferencing holds because passing false rules out the empty result.
    return *RequiredThickness(slab, r, false);
}

std::optional<double> SlabRequiredThicknessApart(std::int32_t slab, const model::SlabResultRecord& r) {
    return RequiredThickness(slab, r, true);
}

float CheckSlabThickness(std::int32_t slab, std::int32_t drawFlag) {
    const auto& M = model::Model;
    const double h = SlabRequiredThickness(slab, SlabDesign.Work.Result);
    // Leaves before the table is indexed, since 5 can also mean a slab number outside it.
    if (h == 5 || common::Materials.DesignCodeIndex >= 2) return static_cast<float>(h);
    const model::FloorEntry& e = M.FloorTable[slab];
    const double t = e.V2;
    // 13: the result line.
    if (drawFlag < 1 && e.V25 != 4 && e.Number >= M.SlabDivisor) {
        if (gui::Picture* p = SheetHost.ResultPictures[0]) {
            const bool enough = t >= h;
            p->SetForeColor(gui::QBColor(enough ? 11 : 12));
            // The text goes to the picture with the current index, so the index is switched to 0
            // and then put back for the caller's own drawing.
            const std::int32_t saved = SheetHost.ResultPictureIndex;
            SheetHost.ResultPictureIndex = 0;
            TextOutFont("D=" + common::FormatNum(t, "####") + (enough ? " > " : " < ") + common::FormatNum(h, "###.#") +
                            "cm  (TS500)",
                        50, 19, 0);
            SheetHost.ResultPictureIndex = saved;
        }
    }
    return static_cast<float>(h);
}

}  // namespace virmon
