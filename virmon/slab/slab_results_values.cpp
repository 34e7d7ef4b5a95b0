// The slab results' project values: the named settings no file holds.
#include "model/settings/named_settings.h"
#include "virmon/slab/slab_results_state.h"
#include "virmon/startup/project_values.h"

namespace virmon {

SlabResultsState SlabResults;

void LoadSlabResultsValues() {
    SlabResults.BeamlessOption = model::NamedSettingWhole("SlabBeamlessOption");
    SlabResults.RibStirrupShape = model::NamedSettingWhole("SlabRibStirrupShape");
    SlabResults.EditorAutoOpen = model::NamedSettingWhole("SlabEditorAutoOpen") != 0 ? 1 : 0;
}

}  // namespace virmon
