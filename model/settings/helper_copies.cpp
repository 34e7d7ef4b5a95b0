/*
 * Copies one way, from the viewer's project model, options, code tables, settings and bar
 * libraries into the state objects of common/. Each call writes the same set of fields again, so a
 * value set by hand in one of those copies lasts only until the next call. The sources have to be
 * filled first, since the code copies whatever they hold at that moment.
 */
#include "model/settings/helper_copies.h"

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"

namespace model {

void RefreshHelperCopies() {
    const ProjectModel& m = Model;
    const OptionsState& o = Options;

    common::MaterialState& mat = common::Materials;
    for (long k = 0; k <= 10; ++k) {
        const MaterialEntry& e = m.MaterialTable[k];
        // The six values are matched by position, so their order must follow the field order of
        // the helpers' entry.
        mat.MaterialTable[k] = {e.MaterialConcreteStrength, e.SteelClass, e.ElasticModulus, e.V4, e.V5, e.StirrupClass};
    }
    mat.BeamColumnConcreteClass = m.BeamColumnConcreteClass;
    mat.BeamColumnSteelClass = m.BeamColumnSteelClass;
    mat.BeamColumnStirrupClass = m.BeamColumnStirrupClass;
    mat.FoundationConcreteClass = m.FoundationConcreteClass;
    mat.FoundationSteelClass = m.FoundationSteelClass;
    mat.FoundationStirrupClass = m.FoundationStirrupClass;
    mat.ConcreteMaterialFactor = o.ConcreteMaterialFactor();
    mat.SteelMaterialFactor = o.SteelMaterialFactor();
    mat.DesignMethod = m.DesignMethod;
    mat.DesignCodeIndex = o.DesignCodeIndex();
    mat.SeismicCodeIndex = o.SeismicCodeIndex();
    for (long k = 0; k <= 10; ++k) mat.PhiFactors[k] = CodeTables.PhiFactors[k];
    mat.BehaviourFactorX = m.BehaviourFactorX;
    mat.BehaviourFactorY = m.BehaviourFactorY;
    mat.MemberBehaviourMode = o.MemberBehaviourMode();

    common::NumberText.StoreyCount = m.StoreyCount;
    common::NumberText.Etr5cm = Settings.Etr5cm;
    common::Language.SpectrumCodeFlag = m.SpectrumCodeFlag;

    common::RebarRuleState& rr = common::RebarRules;
    rr.MinClearSpacing = o.MinClearSpacing();
    // Both option values pass through float, so the helpers get them in single precision.
    rr.Option10_1 = float(o.Value[10][1]);
    rr.Option24_8 = float(o.Value[24][8]);
    rr.MinKolFilBoy = Settings.MinKolFilBoy;
    // The bar table and the welded meshes of the project, as the start-up
    // read them.
    const BarLibraryState& bars = BarLibraries;
    // Groups and rows count from 1; entries with index 0 are left as they were.
    for (long g = 1; g <= 4; ++g) {
        for (long k = 1; k <= 13; ++k) rr.BarTable[g][k] = bars.BarTable[g][k];
        rr.BarGroupCount[g] = bars.BarGroupCount[g];
        rr.BarGroupFrom12[g] = bars.BarGroupFrom12[g];
    }
    rr.MeshCount = bars.MeshCount;
    // All 1000 entries are copied, not just the first MeshCount, so that a shorter library leaves
    // no entries of the earlier one behind.
    for (long k = 1; k <= 1000; ++k) {
        const MeshEntry& from = bars.MeshLibrary[k];
        common::MeshEntry& to = rr.MeshLibrary[k];
        // The two entry types are separate, hence the copy field by field: a field added to both
        // reaches the helpers only when it is added here too.
        to.MeshName = from.MeshName;
        to.V1 = from.V1, to.V2 = from.V2;
        to.MeshSpacing1 = from.MeshSpacing1, to.MeshSpacing2 = from.MeshSpacing2;
        to.BarsPerPlace1 = from.BarsPerPlace1, to.MeshDiameter1 = from.MeshDiameter1;
        to.BarsPerPlace2 = from.BarsPerPlace2, to.MeshDiameter2 = from.MeshDiameter2;
        to.V9 = from.V9, to.V10 = from.V10, to.MeshValue11 = from.MeshValue11;
        to.MeshUsable = from.MeshUsable;
    }

    // Runs over all 100 names whatever the storey count is.
    for (long s = 0; s <= 99; ++s) common::MemberLabels.StoreyName[s] = m.StoreyTable[s].Name;
}

}  // namespace model
