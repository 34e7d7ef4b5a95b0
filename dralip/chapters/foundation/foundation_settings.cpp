/*
 * Copies the building's masonry class from record 1 of the wall reinforcement file into the shared
 * FoundationSettings; code that reads the table before this has run sees the default 0.
 */
#include "dralip/chapters/foundation/foundation_settings.h"

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::foundation {

FoundationSettingValues FoundationSettings;

void ReadFoundationSettings() {
    // Cleared first, so the early return leaves no class from an earlier call.
    FoundationSettings.MasonryBuildingClass = 0;
    if (model::ResultFiles.PanelRecordCount < 1 || !rt::Files.IsOpen(model::PanelRebarFileNo) ||
        rt::LOF(model::PanelRebarFileNo) < model::VerticalRebarRecordLength)
        return;
    model::VerticalRebarRecord r;
    rt::Get(model::PanelRebarFileNo, 1, r);
    const std::int32_t masonry = r.Get(model::VerticalRebarRecord::MasonryClassCopy);
    // The viewer stores 0 to 3; anything else is not a class.
    FoundationSettings.MasonryBuildingClass = masonry >= 0 && masonry <= 3 ? masonry : 0;
}

}  // namespace dralip::foundation
