// The quantity take-off's reader of the extra mat bars ".MATBQF": every whole
// or partial 8-byte record recorded, never more items or rows than records,
// whatever the counts, diameters and lengths hold.

#include <cstdlib>

#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_state.h"
#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(mat_bars) {
    fuzz::ResetReaderStates();
    using dralip::quantity::Quantity;
    Quantity = dralip::quantity::QuantityChapterState{};
    Quantity.RebarItemList.assign(50001, dralip::quantity::RebarItem{});
    const std::string path = model::Paths.ProjectBasePath + ".MATBQF";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    dralip::quantity::RecordExtraMatBars();
    const std::size_t records = (size + 4) / 8 + 1;
    if (static_cast<std::size_t>(Quantity.RebarItemCount) > records) std::abort();
    if (Quantity.FoundationRebarRows.size() > records) std::abort();
    for (const auto& row : Quantity.FoundationRebarRows)
        if (row.Member != 4001) std::abort();
    rt::Files.CloseAll();
}
