// The beam edit screen's seismic rules option is the seismic code index of
// the options (line 22 value 3): 1, the 1998 code, shows the web-bar note.

#include <gtest/gtest.h>

#include "model/settings/options_file.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

TEST(BeamScreenRulesOption, IsTheSeismicCodeOfTheOptions) {
    const model::OptionsState keptOptions = model::Options;
    const BeamScreenOptions keptScreen = BeamScreen;
    for (const float code : {1.0f, 5.0f, 0.0f}) {
        model::Options.Value[22][3] = code;
        BeamScreen.SeismicRulesOption = -7;
        LoadBeamDesignValues();
        EXPECT_EQ(BeamScreen.SeismicRulesOption, code);
    }
    model::Options = keptOptions;
    BeamScreen = keptScreen;
    LoadBeamDesignValues();
}

}  // namespace
}  // namespace virmon
