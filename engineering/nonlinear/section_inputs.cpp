/*
 * Gathers project flags and options into one shared struct for the hinge calculations, so it must
 * be loaded before them and again after a change.
 */
#include "engineering/nonlinear/section_inputs.h"

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"

namespace engineering {

HingeSectionInputState HingeSectionInputs;

void LoadHingeSectionInputs() {
    const model::ProjectModel& m = model::Model;
    HingeSectionInputState s;
    s.BeamCover = model::Options.Value[10][1];
    s.ColumnCover = model::Options.Value[12][1];
    s.StirrupHooks90 = model::StirrupHooks90(m);
    // Both option values must be above 0.
    s.FibreBarsDefined = model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0 ? 1 : 0;
    s.NewCodeFlag = m.SpectrumCodeFlag;
    s.PlainBarStrainIncrease = model::NamedSettingWhole("PlainBarOption");
    // Replaces the whole state at once, with no field left from an earlier load.
    HingeSectionInputs = s;
}

}  // namespace engineering
