#include "virmon/rebar_edit/column_editor_state.h"

#include <cmath>

#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"

namespace virmon {

ColumnEditorState ColumnEditor;

namespace {

// An option, or `fallback` when the options file leaves it 0.
float OptionOr(int group, int item, float fallback) {
    const double v = model::Options.Value[group][item];
    return v != 0 ? static_cast<float>(v) : fallback;
}

}  // namespace

void LoadColumnEditorOptions(ColumnEditorOptions& o) {
    o = ColumnEditorOptions{};
    o.ColumnCover = OptionOr(12, 1, o.ColumnCover);
    o.MinColumnRatio = OptionOr(12, 3, o.MinColumnRatio);
    o.MaxColumnRatio = OptionOr(12, 4, o.MaxColumnRatio);
    o.TieSpacingFactor = OptionOr(12, 8, o.TieSpacingFactor);
    o.WallAspectLimit = OptionOr(12, 11, o.WallAspectLimit);
    o.EndZoneRatioCritical = OptionOr(13, 4, o.EndZoneRatioCritical);
    o.EndZoneRatio = OptionOr(13, 5, o.EndZoneRatio);
    o.MinWebRatio = OptionOr(13, 6, o.MinWebRatio);
    o.EndZoneMinLength = OptionOr(13, 7, o.EndZoneMinLength);
    o.EndZoneThicknessFactor = OptionOr(13, 8, o.EndZoneThicknessFactor);
    o.EndZoneLengthFactor = OptionOr(13, 9, o.EndZoneLengthFactor);
    o.EndZoneThicknessFactorAbove = OptionOr(13, 10, o.EndZoneThicknessFactorAbove);
    o.EndZoneLengthFactorAbove = OptionOr(13, 11, o.EndZoneLengthFactorAbove);
    o.WallEndZoneOption = model::Settings.PolyBasOps;
    const float clear = model::Options.MinClearSpacing();
    if (clear > 0) o.MinClearSpacing = clear / 10;  // mm in the options file
}

std::int16_t EditorField(double v) { return static_cast<std::int16_t>(std::nearbyint(v)); }

}  // namespace virmon
