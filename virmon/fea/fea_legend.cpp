/*
 * Draws the contour legend in overlay pixels and picks its unit, value factor and number format.
 * DrawFeaUnitsAndLegend reads the component, band colours and levels from FeaDisplay, so they must
 * be set before it runs. Components from 8 up get a unit text only; lower ones get ten boxes,
 * labelled when a font list exists.
 */
#include "virmon/fea/fea_legend.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ogl/ogl.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "platform/rt/convert.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/masonry_building.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

std::string FeaLegendUnit(int component, float& factor) {
    const model::OptionsState& o = model::Options;
    const bool knMoment = o.MomentUnitSwitch() != 0, knForce = o.ForceUnitSwitch() != 0;
    const float kn = static_cast<float>(o.KnPerTonne());
    factor = 1;
    // Components 8 and 9 are moments, higher ones forces. They return with factor still 1, which
    // the legend does not use because it prints no values for them.
    if (component >= 8) return component > 9 ? (knForce ? "kN" : "t") : (knMoment ? "kNm" : "tm");
    const bool wholeModel = model::ResultFiles.FeaResultsFlag != 0;
    // Without whole-building results the component belongs to the stair model, whose three
    // components are all moments, so any number takes the moment unit.
    const bool moment = !wholeModel || component == 1 || component == 2 || component == 6;
    const bool kn2 = moment ? knMoment : knForce;
    std::string unit = moment ? (knMoment ? "kNm/m" : "tm/m") : (knForce ? "kN/m" : "t/m");
    if (kn2) factor = kn;
    const FeaDisplayState& d = FeaDisplay;
    if (FeaMasonryBuildingFlags() > 0 && d.FeaToolViewState > 0 && d.FeaMainViewKind == 3 && (component == 4 || component == 5))
        unit = "kg/cm²";
    return unit;
}

const char* FeaLegendNumberFormat(int a) { return a < 601 ? "####0.0#" : "####0.0##"; }

void DrawFeaUnitsAndLegend(gui::PictureBox& picture, common::Ogl& viewport) {
    const FeaDisplayState& d = FeaDisplay;
    const int q = d.FeaLegendComponent;
    if (q == 0) return;
    viewport.MakeCurrent();
    // The 40 pixels kept free on the right hold the unit text, written at a + 5.
    const int a = rt::CLng(picture.ScaleWidth() - 40), b = rt::CLng(picture.ScaleHeight() - 15);
    const bool text = d.FeaMainFontList >= 1;
    float factor = 1;
    const std::string unit = FeaLegendUnit(q, factor);
    const auto write = [&](const std::string& s, double x, double y) {
        Gl().Color3f(0, 0, 0);
        viewport.glPrint2D(s, d.FeaMainFontList, 0, static_cast<float>(x), static_cast<float>(y), 0, 0);
    };
    if (q >= 8) {
        if (text) write(unit, a + 15, b);
        return;
    }
    const char* format = FeaLegendNumberFormat(a);
    for (int i = 1; i <= 10; ++i) {
        // Each box takes a tenth of the width less a gap of 5: for a = 600 the first runs from 5
        // to 60 and the second from 65 to 120.
        const int g = rt::CLng(a * (i - 1) / 10.0 + 5), m = rt::CLng(a / 10.0 + g - 5);
        // Component 5 takes its colours one band higher, 1..10 instead of 0..9; the labels use
        // levels 1..10 either way.
        const auto& c = d.FeaBandColour[q == 5 ? i : i - 1];
        Gl().Color3f(c[0] / 256.0f, c[1] / 256.0f, c[2] / 256.0f);
        Gl().Begin(glc::Quads);
        Gl().Vertex3f(static_cast<float>(g), 1, 0);
        Gl().Vertex3f(static_cast<float>(m), 1, 0);
        Gl().Vertex3f(static_cast<float>(m), 19, 0);
        Gl().Vertex3f(static_cast<float>(g), 19, 0);
        Gl().End();
        Gl().Color3f(0.5f, 0.5f, 0.5f);
        Gl().Begin(glc::LineLoop);
        Gl().Vertex3f(static_cast<float>(g), 1, 0);
        Gl().Vertex3f(static_cast<float>(m), 1, 0);
        Gl().Vertex3f(static_cast<float>(m), 19, 0);
        Gl().Vertex3f(static_cast<float>(g), 19, 0);
        Gl().End();
        if (text) write(common::FormatNum(factor * d.FeaLevels[i], format), g + a / 20.0 - 15, 6);
    }
    if (!text) return;
    write(unit, a + 5, 6);
    // The caption shows only while the view is being built and goes once the state reaches 100.
    if (MainState.CurrentMemberKind == 2 && model::Settings.FeaSlabMovieOps > 0 && d.FeaMainViewState >= 1 &&
        d.FeaMainViewState <= 99)
        write(common::LangText("Mantar kiris momentlerinin, sayisal integrasyonla bulunmasi",
                               "Finding fictitious beam moment by numerical integration"),
              200, b);
}

}  // namespace virmon
