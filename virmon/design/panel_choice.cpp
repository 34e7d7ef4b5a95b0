// The panel choice list of a prestressed precast panel slab.

#include "virmon/design/panel_choice.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "platform/rt/numtext.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/command_state.h"
#include "virmon/design/panel_report.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/slab/slab_optimisation.h"

namespace virmon {

PanelChoiceState PanelChoice;

namespace {

// Returns null for a number outside the floor table, so callers can test one pointer instead of
// checking the range themselves.
model::FloorEntry* Slab(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    return Floors::InRange(slab) ? &model::Model.FloorTable[slab] : nullptr;
}

// A slab of a slab-system catalogue (slab type 2) gets the catalogue's panel
// list, whatever kind of catalogue it is; every other slab the thickness
// optimisation.
bool CatalogueSlab(std::int32_t slab) {
    const model::FloorEntry* e = Slab(slab);
    return e != nullptr && e->V25 == 2;
}

}  // namespace

void SlabOptimisationCommand(std::int32_t slab) {
    model::FloorEntry* e = Slab(slab);
    if (e == nullptr) return;
    // The state is cleared and the slab's values are kept before any trial changes them. Setting
    // Slab here also stops SlabOptimisationReport from resetting the state again.
    PanelChoice = PanelChoiceState{};
    PanelChoice.Slab = slab;
    PanelChoice.KeptThickness = e->V2;
    PanelChoice.KeptDeadLoad = e->V3;
    if (CatalogueSlab(slab))
        SlabOptimisationReport(slab);
    else
        ShowSlabOptimisation(slab);
}

void SlabOptimisationReport(std::int32_t slab) {
    model::FloorEntry* e = Slab(slab);
    if (e == nullptr) return;
    // The report list stays through the next command.
    Commands.ReportListHold = 1;
    auto& m = common::Materials;
    m.CurrentConcreteFactor = m.ConcreteMaterialFactor;
    m.CurrentSteelFactor = m.SteelMaterialFactor;

    // Reached when the report is called directly for another slab. Listing the same slab again
    // leaves the first kept thickness in place, even if a panel has been applied since.
    if (PanelChoice.Slab != slab) {
        PanelChoice = PanelChoiceState{};
        PanelChoice.KeptThickness = e->V2;
        PanelChoice.KeptDeadLoad = e->V3;
    }
    PanelChoice.Slab = slab;
    PanelChoice.Lines.clear();
    PanelChoice.Selected = -1;
    const std::int32_t code = e->V30;
    // The system code is 100 times the catalogue plus the entry: 307 means catalogue 3, entry 7.
    const std::int32_t c = code / 100, own = code - 100 * c;
    PanelChoice.Catalogue = c;
    const model::LoadUseState& u = model::LoadUse;
    // A catalogue number out of range gives a count of 0; the window then opens with an empty
    // list.
    const std::int32_t count = c >= 1 && c <= u.SlabSystemCount && c <= 20 ? u.SlabSystemLibraries[c].ItemCount : 0;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(count, 20); ++i) {
        // The slab's own code is overwritten for each trial so that the design runs on entry i. It
        // must be put back after the loop, or the slab would keep the last entry of the list.
        e->V30 = 100 * c + i;
        PaneltonPrestressReport(slab, 2);
        // Names are padded or cut to 15 characters so that the summaries line up.
        const std::string name = (u.SlabSystemLibraries[c].Items[i].Name + std::string(15, ' ')).substr(0, 15);
        PanelChoice.Lines.push_back(name + PanelReport.Summary);
    }
    // Entries count from 1 and lines from 0. An own entry beyond the list leaves nothing selected.
    if (own > 0 && static_cast<std::int32_t>(PanelChoice.Lines.size()) >= own) PanelChoice.Selected = own - 1;
    e->V30 = 100 * c + own;

    const std::string caption = common::ElementLetter("D") + std::to_string(e->Number) +
                                common::LangText("  DOSEME BOYUT OPTIMIZASYONU", "  SLAB DIMENSIONAL OPTIMIZATION");
    ShowPanelChoiceWindow(caption, PanelChoice.Lines, PanelChoice.Selected);
}

void ApplyPanelChoice() {
    // An open window has the last word on the selection; without one the stored line is used.
    if (SizeToolWindow* w = OpenSizeToolWindow()) PanelChoice.Selected = w->List1.ListIndex();
    const std::int32_t slab = PanelChoice.Slab;
    if (!CatalogueSlab(slab)) {
        ApplySlabOptimisation(slab);
        return;
    }
    model::FloorEntry* e = Slab(slab);
    const model::LoadUseState& u = model::LoadUse;
    // With no line selected, type is 0 and the check below returns with the slab unchanged.
    const std::int32_t c = PanelChoice.Catalogue, type = PanelChoice.Selected + 1;
    if (e == nullptr || c < 1 || c > u.SlabSystemCount || c > 20 || type < 1 || type > u.SlabSystemLibraries[c].ItemCount)
        return;
    const model::SlabSystemItem& item = u.SlabSystemLibraries[c].Items[type];
    e->V30 = type + 100 * c;
    e->V2 = item.Int42;
    // The last two digits of V13 are the topping in cm. V13 1204 gives 4, and a panel weight of
    // 300 then makes 0.3 + 4 * 2.05 / 100 = 0.382 as the dead load.
    const double topping = e->V13 - 100 * (e->V13 / 100);
    e->V3 = static_cast<float>(rt::Val(common::FormatNum(item.Weight / 1000.0 + topping * 2.05 / 100, "####.###")));
    // Runs after the code, thickness and load have been set, so that the design sees the chosen
    // panel, and before the sheet that shows its results.
    PaneltonPrestressReport(slab, 1);
    ShowSlabResults(slab, 0);
}

// Acts on the slab listed last and puts back the thickness only; the system code and dead load
// stay as they are.
void RestorePanelChoice() {
    model::FloorEntry* e = Slab(PanelChoice.Slab);
    if (e != nullptr) e->V2 = PanelChoice.KeptThickness;
}

}  // namespace virmon
