/*
 * Copies soil, seismic and load combination settings from the global project model, named
 * settings, options and code tables into one value object. Later changes to those globals do not
 * reach an object already returned.
 */
#include "virmon/foundation/foundation_sheet_values.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"

namespace virmon {

FoundationSheetValues FoundationSheetValuesOfProject() {
    const model::ProjectModel& m = model::Model;
    FoundationSheetValues v;
    v.SoilStressFactor = m.SubgradeModulus;
    v.AllowableSoilStress = m.SoilStress;
    v.SeismicStressIncrease = model::NamedSettingValue("SeismicBearingIncrease");
    v.WindStressIncrease = model::Options.Value[15][2];
    v.UseLoadCombinationTable = m.SoilStressKind;
    v.VerticalSeismicMode = m.Setting10_9;
    v.SpectralSds = m.SpectralAccelerationS;
    v.AnalysisCaseMode = m.AnalysisMethod;
    const model::CodeTableState& c = model::CodeTables;
    // At most 30, because Combinations has 31 rows and row 0 stays zero. A negative count gives no
    // combinations. Table columns 1 to 5 become factors 0 to 4.
    v.CombinationCount = std::clamp<std::int32_t>(c.CodeRowCount, 0, 30);
    for (std::int32_t i = 1; i <= v.CombinationCount; ++i)
        for (int r = 0; r < 5; ++r) v.Combinations[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)] = c.LoadFactorTable[i][r + 1];
    return v;
}

}  // namespace virmon
