/*
 * Holds the single editor state and fills its options from the numbered options table, the named
 * settings and the values of the design run. Those sources have to be loaded before
 * LoadColumnEditorOptions is called, since it copies their present values.
 */
#include "virmon/rebar_edit/column_editor_state.h"

#include <cmath>

#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/wall_end_zone_options.h"
#include "virmon/design/member_bars.h"

namespace virmon {

ColumnEditorState ColumnEditor;

namespace {

// An option, or `fallback` when the options file leaves it 0.
float OptionOr(int group, int item, float fallback) {
    const double v = model::Options.Value[group][item];
    return v != 0 ? static_cast<float>(v) : fallback;
}

// There is no fallback here: a 0 from the settings replaces the default of the field.
float Named(const char* name) { return static_cast<float>(model::NamedSettingValue(name)); }

}  // namespace

void LoadColumnEditorOptions(ColumnEditorOptions& o) {
    // The fields must be back at their defaults first, because each OptionOr call passes the
    // field's own value as its fallback. Otherwise an option left at 0 would keep the previous
    // project's value.
    o = ColumnEditorOptions{};
    o.ColumnCover = OptionOr(12, 1, o.ColumnCover);
    o.MinColumnRatio = OptionOr(12, 3, o.MinColumnRatio);
    o.MaxColumnRatio = OptionOr(12, 4, o.MaxColumnRatio);
    o.TieSpacingFactor = OptionOr(12, 8, o.TieSpacingFactor);
    o.EndZoneRatioCritical = OptionOr(13, 4, o.EndZoneRatioCritical);
    o.EndZoneRatio = OptionOr(13, 5, o.EndZoneRatio);
    o.MinWebRatio = OptionOr(13, 6, o.MinWebRatio);
    o.EndZoneMinLength = OptionOr(13, 7, o.EndZoneMinLength);
    o.EndZoneThicknessFactor = static_cast<float>(model::WallEndZoneCriticalThicknessFactor(model::Options));
    o.EndZoneLengthFactor = static_cast<float>(model::WallEndZoneCriticalLengthFactor(model::Options));
    o.EndZoneThicknessFactorAbove = static_cast<float>(model::WallEndZoneThicknessFactor(model::Options));
    o.EndZoneLengthFactorAbove = static_cast<float>(model::WallEndZoneLengthFactor(model::Options));
    o.WallEndZoneOption = model::Settings.PolyBasOps;
    o.MinEndZoneDiameter = OptionOr(12, 14, o.MinEndZoneDiameter);
    // Copied without a fallback, since 0 has a meaning of its own: SetEditorBaseLimits then uses
    // the member's own height above the base.
    o.CriticalHeightDivisor = static_cast<float>(model::Options.Value[13][3]);
    // The wall limit and the mesh option the design run takes.
    o.WallAspectLimit = static_cast<float>(MemberBars.Options.WallAspectLimit);
    o.WallMeshOption = static_cast<float>(MemberBars.Options.WallMeshOption);
    o.HighDuctility = model::Model.HighDuctility;
    o.SteelRatio = static_cast<float>(MeshStrengthRatio());
    o.WallEdgeCountOption = static_cast<std::int32_t>(Named("EditorWallEdgeCountOption"));
    o.DiameterFactor = Named("EditorDiameterFactor");
    o.MidSpacingDefaultMax = Named("EditorMidSpacingDefaultMax");
    o.DenseSpacingDefaultMax = Named("EditorDenseSpacingDefaultMax");
    o.MidBminDivisor = Named("EditorMidBminDivisor");
    o.DenseBminDivisor = Named("EditorDenseBminDivisor");
    o.WallSpacingMax = Named("EditorWallSpacingMax");
    o.TieRuleMinDimension = Named("EditorTieRuleMinDimension");
    const float clear = model::Options.MinClearSpacing();
    // A stored 25 becomes 2.5 cm; 0 or less keeps the default.
    if (clear > 0) o.MinClearSpacing = clear / 10;  // mm in the options file
}

// 2.5 gives 2 and 3.5 gives 4. The rounded value has to fit 16 bits, which a mesh code such as
// 10012 does; beyond 32767 the conversion is undefined.
std::int16_t EditorField(double v) { return static_cast<std::int16_t>(std::nearbyint(v)); }

}  // namespace virmon
