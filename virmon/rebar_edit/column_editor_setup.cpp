/*
 * Turns one member's section sizes and reinforcement record into the values the editor works on.
 * Both loaders begin with a reset, set what follows from the geometry, and stop there when the
 * record is null; with a record they go on to stirrups, required areas and bars. A web diameter
 * above 10000 is a mesh code, resolved last through TakeMeshRow. The reset clears the base limits
 * too, so SetEditorBaseLimits has to run after a load, and DecodeHoops needs EditDirection set
 * before it.
 */
#include "virmon/rebar_edit/column_editor_setup.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/number_text.h"
#include "virmon/rebar_edit/section_data.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;

// Takes the largest of the three load cases, from the Y areas for the web and the X areas
// otherwise. Starting at 0 means negative stored areas give 0.
float Largest(const VR& r, bool web) {
    float v = 0;
    for (int k = 1; k <= 3; ++k) v = std::max(v, web ? r.Get(VR::CaseSteelAreaY(k)) : r.Get(VR::CaseSteelAreaX(k)));
    return v;
}

}  // namespace

// Starts from a default state and carries four fields over, so a field added to ColumnEditorState
// is cleared here unless it is listed. CurrentPlanPosition and PanelRecordNumber are cleared as
// well.
void ResetEditorValues(ColumnEditorState& e) {
    ColumnEditorState fresh;
    fresh.Options = e.Options;
    fresh.SectionView = e.SectionView;
    fresh.CurrentMemberKind = e.CurrentMemberKind;
    fresh.CurrentMemberNumber = e.CurrentMemberNumber;
    e = fresh;
}

void SetEditorBaseLimits(ColumnEditorState& e, double bottomLevel, double topStoreyLevel, double baseLevel) {
    e.EditAboveBase = static_cast<float>(bottomLevel - baseLevel);
    const float divisor = e.Options.CriticalHeightDivisor;
    // A building 30 m above the base with a divisor of 6 gives 5 m. Without a divisor the limit
    // equals EditAboveBase, so the `>=` test in StirrupRules holds.
    e.EditBaseLimit = divisor > 0 ? static_cast<float>((topStoreyLevel - baseLevel) / divisor) : e.EditAboveBase;
}

// The tens digit goes to the list of the shorter side: code 32 gives hoops 3 and 2 when bx < by,
// and 2 and 3 when by < bx. Equal sides with no direction leave both at 0.
void DecodeHoops(ColumnEditorState& e, double bx, double by, std::int32_t code) {
    e.EditHoops1 = e.EditHoops2 = 0;
    if (bx < by || e.EditDirection == 2) {
        e.EditHoops1 = code / 10;
        e.EditHoops2 = code - 10 * e.EditHoops1;
    } else if (by < bx || e.EditDirection == 1) {
        e.EditHoops2 = code / 10;
        e.EditHoops1 = code - 10 * e.EditHoops2;
    }
}

void LoadColumnEditorValues(ColumnEditorState& e, const model::ColumnEntry& c, std::int32_t sectionKind,
                            std::int32_t wallDirection, const VR* record, double heightM) {
    ResetEditorValues(e);
    e.SectionKindNow = sectionKind;
    // Height.
    double h = heightM;
    // A height below 0.2 m counts as not given and becomes 1 m, so later zone and area sums have a
    // length to work with.
    if (h < 0.2) h = 1.0;
    e.EditHeightCm = static_cast<float>(common::RoundUp(h * 100));
    e.MeshSpacing2[1] = e.EditHeightCm;
    e.RecordRead = record != nullptr;
    // Legs and dimensions by section kind.
    if (sectionKind == 1) {
        const double s = std::min(c.SizeX, c.SizeY), l = std::max(c.SizeX, c.SizeY);
        // Legs grow with the short side, by a coarser step when the section is elongated: 30 x 60
        // gives 30/30 + 2 = 3, while 60 x 60 gives 60/20 + 2 = 5 and 40 x 40 the minimum of 4. The
        // s > 0 test guards the division.
        if (s > 0 && l / s > 1.3) {
            e.EditLegs[0] = static_cast<std::int32_t>(s / 30) + 2;
        } else {
            e.EditLegs[0] = std::max(static_cast<std::int32_t>(s / 20) + 2, 4);
        }
        e.EditShortDim = static_cast<float>(s);
        e.EditLongDim = static_cast<float>(l);
        if (wallDirection > 0) {
            e.EditLegs[0] = 2;
            e.EditIsWall = 1;
        }
        e.EditMinDim = static_cast<std::int32_t>(s);
    } else if (sectionKind == 2) {
        e.EditLegs[0] = 2;
        e.EditMinDim = c.SizeX;
    } else {
        // EditMinDim stays 0 for a polygon, which makes StirrupRules skip its column checks.
        e.EditIsWall = wallDirection > 0 ? 1 : 0;
        e.SelectedLine = 1;
    }
    if (!record) return;
    const VR& r = *record;
    // Stirrups of a rectangular column: edge direction, hoops, tie type.
    if (sectionKind == 1 && wallDirection == 0) {
        // The stored side counts for a square alone; otherwise EditDirection stays 0 and the
        // longer side decides in DecodeHoops.
        if (c.SizeX == c.SizeY) e.EditDirection = r.Get(VR::LayoutSide);
        DecodeHoops(e, c.SizeX, c.SizeY, r.Get(VR::TieLegCode));
        e.EditTieType = r.Get(VR::TiePattern);
        if (e.EditTieType == 3) e.EditHoops1 = e.EditHoops2 = 0;
    }
    e.EditTieBarsX = r.Get(VR::ExtraLegsX);
    e.EditTieBarsY = r.Get(VR::ExtraLegsY);
    e.ZurWraps = r.Get(VR::ZurLayers);
    e.ZurProduct = r.Get(VR::ZurProduct);
    // Stirrups and required areas.
    e.EditMainRequired = Largest(r, false);
    e.EditWebRequired = Largest(r, true);
    e.EditTieDia = r.Get(VR::TieDiameter);
    e.EditTieSpacing = r.Get(VR::TieSpacing);
    e.EditTieRequired = r.Get(VR::ShearSteelArea);
    e.EditTieDenseSpacing = r.Get(VR::TieSpacingConfined);
    // The cap comes before the default of 20, so a stored spacing of 0 with a dense spacing of 10
    // loads as 20 and 0.
    if (e.EditTieDenseSpacing > e.EditTieSpacing) e.EditTieDenseSpacing = e.EditTieSpacing;
    if (e.EditTieSpacing == 0) e.EditTieSpacing = 20;
    e.EditMinBarDia = r.Get(VR::MainBarDiameter);
    // Bars.
    if (sectionKind == 1) {
        e.EditMainCount = r.Get(VR::MainBarCount);
        e.EditMainDia = r.Get(VR::MainBarDiameter);
        e.EditWebCount = r.Get(VR::WebBarCount);
        e.EditWebDia = r.Get(VR::WebBarCode);
        // The areas were read as X for the edges and Y for the web; they change places when X is
        // the shorter side, or on a square laid out along side 2.
        if (c.SizeX < c.SizeY || (c.SizeX == c.SizeY && r.Get(VR::LayoutSide) == 2))
            std::swap(e.EditMainRequired, e.EditWebRequired);
    } else if (sectionKind == 2) {
        e.EditMainCount = r.Get(VR::MainBarCount);
        e.EditMainDia = r.Get(VR::MainBarDiameter);
    } else {
        e.EditWebDia = r.Get(VR::WebBarCode);
        if (e.EditTieDenseSpacing == 0) e.EditTieDenseSpacing = e.EditTieSpacing;
    }
    // The order of the tests matters: the mesh row is taken before its spacing is read, and a
    // spacing of 0 must not reach the division. A web of 200 cm at 15 cm gives 13 wires.
    if (e.EditWebDia > 10000 && TakeMeshRow(e) && e.MeshSpacing1 > 0)
        e.EditWebCount = static_cast<float>(std::floor(e.WebLength / e.MeshSpacing1));
}

void LoadPanelEditorValues(ColumnEditorState& e, const VR* record, double thickness, double heightCm,
                           double webLength, bool firstAxisFamily, float aswRequired) {
    ResetEditorValues(e);
    // BuildAssignmentMenu recognises a panel by this 2; the reset has kept the kind of the member
    // opened before.
    e.CurrentMemberKind = 2;
    // A panel is a wall outline of its own: no section kind, dense zone or
    // shear demand of the column opened before.
    e.SectionKindNow = 1;
    e.EditIsWall = 1;
    e.EditLegs[0] = 2;
    e.EditHeightCm = static_cast<float>(heightCm);
    e.MeshSpacing2[1] = e.EditHeightCm;
    e.WebLength = webLength;
    e.EditMinDim = static_cast<std::int32_t>(thickness);
    e.EditShortDim = static_cast<float>(thickness);
    e.EditLongDim = static_cast<float>(webLength);
    e.EditTieDenseSpacing = 0;
    e.AswRequired = aswRequired;
    e.RecordRead = record != nullptr;
    if (!record) return;
    const VR& r = *record;
    // Two load cases count for a panel, not the three that Largest compares.
    e.EditMainRequired = std::max(r.Get(VR::CaseSteelAreaX(1)), r.Get(VR::CaseSteelAreaX(2)));
    e.EditWebRequired = std::max(r.Get(VR::CaseSteelAreaY(1)), r.Get(VR::CaseSteelAreaY(2)));
    if (firstAxisFamily) std::swap(e.EditMainRequired, e.EditWebRequired);
    e.EditTieDia = r.Get(VR::TieDiameter);
    e.EditTieSpacing = r.Get(VR::TieSpacing);
    if (e.EditTieSpacing == 0) e.EditTieSpacing = 20;
    e.EditTieRequired = r.Get(VR::ShearSteelArea);
    e.EditMainCount = r.Get(VR::MainBarCount);
    e.EditMainDia = r.Get(VR::MainBarDiameter);
    e.EditWebCount = r.Get(VR::WebBarCount);
    e.EditWebDia = r.Get(VR::WebBarCode);
    e.ZurWraps = r.Get(VR::ZurLayers);
    e.ZurProduct = r.Get(VR::ZurProduct);
    e.EditWebMainBars = 0;
    // With no edge bars, by count or by diameter, there is no edge area to ask for.
    if (e.EditMainCount * e.EditMainDia == 0) e.EditMainRequired = 0;
    double dw = e.EditWebDia;
    if (e.EditWebDia > 10000 && TakeMeshRow(e)) dw = e.MeshDia1;
    // Despite its name this holds the larger of the web and edge diameters, using the wire
    // diameter when the web is a mesh.
    e.EditMinBarDia = static_cast<std::int32_t>(std::nearbyint(std::max(dw, static_cast<double>(e.EditMainDia))));
}

}  // namespace virmon

namespace virmon {

// The branches follow the order of DecodeHoops, so First belongs to EditHoops1. A 25 x 60 section
// disables First because 50 < 60; 30 x 60 does not, as 60 is not below 60.
HoopListsEnabled HoopListsOf(const ColumnEditorState& e, double bx, double by) {
    HoopListsEnabled l;
    if (bx < by || e.EditDirection == 2) {
        if (2 * bx < by && e.EditDirection == 0 && bx <= 39) l.First = false;
    } else if (by < bx || e.EditDirection == 1) {
        if (2 * by < bx && e.EditDirection == 0 && by <= 39) l.Second = false;
    }
    if (e.EditHoops1 > 0) l.First = true;
    if (e.EditHoops2 > 0) l.Second = true;
    return l;
}

}  // namespace virmon
