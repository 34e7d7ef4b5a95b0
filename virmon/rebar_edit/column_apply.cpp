/*
 * Turns one menu pick into changed bars in the editor state and, on apply, compares the provided
 * steel with the required and writes the member's records. A pick changes memory only; files are
 * touched from ApplyColumnEditChecked on. The apply splits three ways, into panel, polygon
 * section, and rectangular or circular column, and just the last of these can be refused. All
 * three go through the shared buffer model::WorkBuffers.Rebar[0] and read the stored record into
 * it first, so that fields the editor does not hold survive the write. ColumnEditor, and for a
 * polygon also ColumnBars and SectionGeometry, must already be loaded for the current member.
 */
#include "virmon/rebar_edit/column_apply.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/columns/wall_base_capacities.h"
#include "virmon/rebar_edit/column_menus.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/rebar_edit/zur_choice.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

// Counts are floats, so wholeness is tested first: 7 is odd, while 7.5 and 8 are not.
bool OddWhole(float v) { return v == std::floor(v) && std::fmod(v, 2.0f) != 0; }

// Mesh values of the web and the area of its horizontal wires over the
// member height (the common start of every apply).
struct MeshApply {
    bool Mesh = false;
    double Am = 0;
};

// A web diameter above 10000 is no diameter but a mesh row (10000 plus the row). When the row or
// its spacings cannot be used, Mesh stays false and the callers go on with ordinary bars. On
// success this also overwrites EditWebCount, so it must run before that count is stored in a
// record.
MeshApply TakeApplyMesh(ColumnEditorState& e) {
    MeshApply m;
    if (e.EditWebDia <= 10000 || !TakeMeshRow(e) || e.MeshSpacing1 <= 0 || e.MeshSpacing2[0] <= 0) return m;
    m.Mesh = true;
    // Wire positions on two faces, both ends included: a height of 300 with wires every 15 gives 2
    // * 20 + 2 = 42.
    const double positions = 2 * std::floor(e.EditHeightCm / e.MeshSpacing2[0]) + 2;
    e.EditWebCount = static_cast<float>((std::floor(e.WebLength / e.MeshSpacing1) + 1) * e.MeshWires1);
    // Dividing d² by 127.3 turns a diameter in mm into a bar area in cm²: 10 mm gives 100 / 127.3
    // = 0.785. The same divisor serves the other area sums here.
    m.Am = e.MeshDia2 * e.MeshDia2 * e.MeshWires2 * positions / 127.3;
    return m;
}

// ZUR wrap fields and the member's performance code: the lists' choice
// while the project offers ZUR, else no wrap; a list without a selection
// counts as no wrap.
void SetZur(VR& r, const ColumnEditorState& e, float& performanceCode) {
    std::int32_t w = 0, p = 0;
    if (ZurOffered()) w = e.ZurWraps, p = e.ZurProduct;
    if (w < 0 || p < 0) w = p = 0;
    r.Set(VR::ZurLayers, static_cast<std::uint8_t>(std::min(w, 255)));
    r.Set(VR::ZurProduct, static_cast<std::uint8_t>(std::min(p, 255)));
    // Two wraps of product 3 give 203. If either part is 0 the code is 0, so the member then
    // counts as having no wrap even though the other part is stored.
    performanceCode = (w != 0 && p != 0) ? static_cast<float>(w * 100 + p) : 0.0f;
}

// Concrete strengths: fd in all six fields, fk where a case failed.
void SetStrengths(VR& r, const bool failed[7]) {
    // Fills the six fields with the reduced strength first, then overwrites the failed cases with
    // the unreduced one. Entry 0 of `failed` is not used. A material factor of 0 leaves fk
    // undivided.
    const float fk = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const float factor = common::MaterialFactor(3);
    const float fd = factor != 0 ? fk / factor : fk;
    for (int k = 1; k <= 3; ++k) {
        r.Set(VR::CaseConcreteValueX(k), fd);
        r.Set(VR::CaseConcreteValueY(k), fd);
    }
    // Cases: 1, 2 the X group's first two, 3, 4 the Y group's, 5 X's third, 6 Y's third.
    if (failed[1]) r.Set(VR::CaseConcreteValueX(1), fk);
    if (failed[2]) r.Set(VR::CaseConcreteValueX(2), fk);
    if (failed[3]) r.Set(VR::CaseConcreteValueY(1), fk);
    if (failed[4]) r.Set(VR::CaseConcreteValueY(2), fk);
    if (failed[5]) r.Set(VR::CaseConcreteValueX(3), fk);
    if (failed[6]) r.Set(VR::CaseConcreteValueY(3), fk);
}

// Side i runs from point i - 1 to point i. The last point of the work polygon is left out of the
// count, and fewer than one remaining point gives length 0.
double SideLengthOfWork(std::int32_t i) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t n = w.WorkPolygonCount - 1;
    if (n < 1) return 0;
    // Wraps an index into 1..n, also from below: with n = 4, index 0 becomes 4 and 5 becomes 1, so
    // side 1 joins points 4 and 1.
    const auto cyc = [n](std::int32_t j) { return ((j - 1) % n + n) % n + 1; };
    const std::int32_t a = cyc(i), b = cyc(i - 1);
    return std::hypot(w.WorkPolygonX[a] - w.WorkPolygonX[b], w.WorkPolygonY[a] - w.WorkPolygonY[b]);
}

// A polygon pick: the selected line and, in an end zone, its partner lines.
void PickPolygonLine(ColumnEditorState& e, const EditorPick& pick, int c, int d) {
    // Changes the selected bar line, carries the choice to the matching lines of its end zone,
    // spreads the paired sides again and finally rebuilds the single bars. A selection outside the
    // bar lines changes nothing.
    ColumnBarState& s = ColumnBars;
    auto& S = SectionGeometry.SectionSides;
    const std::int32_t sel = e.SelectedLine;
    if (sel < 1 || sel > s.BarLineCount()) return;
    ColumnBarLine& line = s.BarLines[static_cast<std::size_t>(sel)];
    // Cells 2 and 4 change the diameter alone. The bars keep their places, so the new diameter
    // goes straight to the line, its side record and its single bars, and the method ends without
    // rebuilding positions.
    if (pick.Cell == 2 || pick.Cell == 4) {
        line.Diameter = pick.Diameters[d];
        if (sel <= 100) S[sel].BarDiameter = pick.Diameters[d];
        for (std::int32_t i = 1; i <= s.BarCount(); ++i)
            if (s.Bars[static_cast<std::size_t>(i)].LineOfBar == sel) s.Bars[static_cast<std::size_t>(i)].Diameter = line.Diameter;
        return;
    }
    line.Bars = static_cast<std::int32_t>(std::nearbyint(pick.Counts[c]));
    line.Diameter = pick.Diameters[d];
    // The other lines of the same end zone take the diameter; the one facing
    // the selected line takes its bar count too.
    const std::int32_t l = sel <= 100 ? S[sel].SideOfLine : 0;
    const std::int32_t group = l >= 1 ? S[l].ZoneGroup : 0;
    if (l >= 1 && group >= 1 && line.Diameter != 0) {
        // Side record 0 carries values of the whole section; its OppositeSide is added to the side
        // count to get the number of records to search, held to 100.
        const std::int32_t records = std::min<std::int32_t>(S[0].OppositeSide + SectionGeometry.SideCount, 100);
        const std::int32_t b = line.Code % 100;
        for (std::int32_t i = 1; i <= records; ++i) {
            // Partners lie in the same zone group and their ZoneLine values add up to 2, so 0
            // pairs with 2 and 1 with 1.
            if (S[i].ZoneGroup != group || S[i].ZoneLine + S[l].ZoneLine != 2) continue;
            const std::int32_t g = S[i].LineOfSide;
            if (g < 1 || g > s.BarLineCount() || g == sel) continue;
            ColumnBarLine& other = s.BarLines[static_cast<std::size_t>(g)];
            other.Diameter = line.Diameter;
            const std::int32_t t = S[i].SideNumber % 100;
            // The link between opposite sides may be stored on either of the two, so both
            // directions are tried.
            const bool facing = (b >= 1 && b <= 100 && S[b].OppositeSide == t) || (t >= 1 && t <= 100 && S[t].OppositeSide == b);
            if (facing) other.Bars = line.Bars;
        }
    }
    // Paired sides are spread again between their end bars.
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(s.BarLineCount(), 100); ++i) {
        SectionSideRecord& r = S[i];
        if (r.OppositeSide < 1 || r.SideNumber >= 100) continue;
        const ColumnBarLine& li = s.BarLines[static_cast<std::size_t>(i)];
        // Of two opposite sides only the one that is no longer than the other is handled; equal
        // sides both pass. Lines without bars are left out.
        if (li.Bars < 1 || SideLengthOfWork(r.OppositeSide) < SideLengthOfWork(i)) continue;
        double fx = li.X2, fy = li.Y2, lx = li.X1, ly = li.Y1;
        // The spacing needs at least two bars, or the division would be by zero. A skipped end bar
        // puts that end one spacing further out: four bars from 10 to 40 have a step of 10, and
        // skipping the first moves the start to 0. Both steps are taken before either end moves.
        if (li.Bars >= 2) {
            const double dx = (lx - fx) / (li.Bars - 1), dy = (ly - fy) / (li.Bars - 1);
            if (r.SkipFirstBar == 1) fx -= dx, fy -= dy;
            if (r.SkipSecondBar == 1) lx += dx, ly += dy;
        }
        r.FirstX = static_cast<float>(fx), r.FirstY = static_cast<float>(fy);
        r.SecondX = static_cast<float>(lx), r.SecondY = static_cast<float>(ly);
    }
    ExpandBarLines();
}

// Under TBDY2018, IBC2015 and ASCE7 a wall-like column at the foot of its
// stack keeps its base capacities in its reinforcement record: they follow
// the bars just written.
void StoreBaseCapacitiesAfterEdit(std::int32_t member) {
    if (DenseMultiplierRuleOf(model::Options.SeismicCodeIndex()) == 1) StoreWallBaseCapacities(member);
}

}  // namespace

// Cells 1 and 3 step one index to the previous or next entry, cells 2 and 4 step the other, and
// cells 5 to 8 work on the stirrup spacings. The member and section kind then decide whether the
// choice goes to a bar group or to a polygon's bar line.
void ApplyEditorPick(ColumnEditorState& e, EditorPick& pick) {
    int c = 2, d = 2;
    switch (pick.Cell) {
        case 1:
            c = 1, d = 2;
            // With this option a wall keeps an even count: an odd 7 goes down to 6 when fewer bars
            // are picked, and up to 8 when a smaller diameter is picked.
            if (OddWhole(pick.Counts[1]) && e.EditIsWall >= 1 && e.Options.WallEdgeCountOption == 1) pick.Counts[1] -= 1;
            break;
        case 2:
            c = 2, d = 1;
            if (OddWhole(pick.Counts[2]) && e.EditIsWall >= 1 && e.Options.WallEdgeCountOption == 1) pick.Counts[2] += 1;
            break;
        case 3: c = 3, d = 2; break;
        case 4: c = 2, d = 3; break;
        // The dense spacing moves in steps of 1 and is held between 0 and the general spacing.
        case 5: e.EditTieDenseSpacing = std::max(e.EditTieDenseSpacing - 1, 0.0f); break;
        case 6: e.EditTieDenseSpacing = std::min(e.EditTieDenseSpacing + 1, e.EditTieSpacing); break;
        case 7:
            e.EditTieSpacing = pick.Slider1;
            // The stirrup branch below copies Counts[2] into EditTieSpacing. Without this line it
            // would put the old spacing back over the slider's value.
            pick.Counts[2] = pick.Slider1;
            break;
        case 8: e.EditTieDenseSpacing = pick.Slider2; break;
        default: break;
    }
    e.ColumnEditorMessage.clear();
    // A grid item has its values in entry 2 of both arrays, so the indices the cell chose are
    // dropped.
    if (pick.Grid) c = d = 2;
    VR& buffer = model::WorkBuffers.Rebar[0];
    if (e.SectionKindNow != 3 || e.CurrentMemberKind != 3) {
        if (pick.Group == 2) {
            // For stirrups the first index picks the diameter and the second the spacing, the
            // reverse of the bar groups.
            e.EditTieDia = pick.Diameters[c];
            e.EditTieSpacing = pick.Counts[d];
        } else if (pick.Group == 3) {
            e.EditWebCount = pick.Counts[c];
            e.EditWebDia = pick.Diameters[d];
            buffer.Set(VR::WebBarCount, EditorField(e.EditWebCount));
            // Picking bars ends the use of a mesh, so its wire count is cleared.
            e.MeshWires1 = 0;
        } else {
            e.EditMainCount = pick.Counts[c];
            e.EditMainDia = pick.Diameters[d];
            buffer.Set(VR::MainBarCount, EditorField(e.EditMainCount));
        }
    } else {
        PickPolygonLine(e, pick, c, d);
    }
    pick.Counts[2] = pick.Counts[c];
    pick.Diameters[2] = pick.Diameters[d];
}

std::string RefusedApplyNote(std::int16_t result) {
    std::string why;
    if (result & 1) why += common::LangText(" ana donati", " main bars");
    if (result & 2) why += common::LangText(" govde donatisi", " web bars");
    if (result & 4) why += common::LangText(" etriye", " stirrups");
    // A result of 0 reaches this note when the areas suffice but the stirrup rule failed. A result
    // of 3 names both main and web bars.
    if (why.empty()) why = common::LangText(" etriye kurali", " stirrup rule");
    return common::LangText("Yetersiz:", "Short:") + why + common::LangText(" - hicbir sey yazilmadi", " - nothing was written");
}

// Writes no file, but with a mesh web it does update EditWebCount and EditWebMainBars in the
// state. Main and web bars may fall short by half a percent, so 20 cm² required passes at 19.9;
// stirrups get no such margin.
ApplyOutcome ColumnApplyChecks(ColumnEditorState& e, bool ownMaterial, std::int32_t wallDirection) {
    ApplyOutcome out;
    if (static_cast<float>(e.EditMainRequired * 0.995f) > e.EditMainProvided) out.Result |= 1;
    const MeshApply mesh = TakeApplyMesh(e);
    double P = e.EditWebProvided, f = 1;
    if (mesh.Mesh) {
        // With a wall direction the main bars are counted in pairs, so 7 bars count as 6;
        // otherwise just two bars count.
        e.EditWebMainBars = wallDirection < 1 ? 2 : 2 * static_cast<std::int32_t>(std::floor(e.EditMainCount / 2));
        const double ratio = e.Options.SteelRatio != 0 ? e.Options.SteelRatio : 1;
        P = e.EditMainDia * e.EditMainDia * e.EditWebMainBars / 127.3 / ratio + mesh.Am;
        f = e.Options.SteelRatio;
    }
    if (f * 0.995 * e.EditWebRequired > P) out.Result |= 2;
    if (static_cast<float>(e.EditTieRequired * f) > e.EditTieProvided) out.Result |= 4;
    // A member with its own material is written whatever the checks find. Others need no result
    // bit and no failed stirrup rule.
    out.Refused = !(ownMaterial || (out.Result == 0 && e.EditTieRuleFailed <= 0));
    return out;
}

ApplyOutcome ApplyColumnEditChecked() {
    ColumnEditorState& e = ColumnEditor;
    ApplyOutcome out;
    e.ApplyNote.clear();
    VR& r = model::WorkBuffers.Rebar[0];
    if (e.CurrentMemberKind == 2) {
        // Panel: written whatever the checks say.
        const MeshApply mesh = TakeApplyMesh(e);
        // In a panel with mesh the horizontal wires stand in for the stirrup area, and the
        // requirement is scaled by the steel ratio.
        const double A = mesh.Mesh ? mesh.Am : e.EditTieProvided;
        const double f = mesh.Mesh ? e.Options.SteelRatio : 1;
        if (static_cast<float>(e.EditWebRequired * f) > e.EditWebProvided || static_cast<float>(e.EditTieRequired * f) > A)
            out.Result = 1;
        if (!ReadEditorRecord(model::PanelRebarFileNo, e.PanelRecordNumber, r)) return out;
        r.Set(VR::MainBarCount, EditorField(e.EditMainCount));
        r.Set(VR::MainBarDiameter, EditorField(e.EditMainDia));
        r.Set(VR::WebBarCount, EditorField(e.EditWebCount));
        r.Set(VR::WebBarCode, EditorField(e.EditWebDia));
        r.Set(VR::TieDiameter, EditorField(e.EditTieDia));
        r.Set(VR::TieSpacing, EditorField(e.EditTieSpacing));
        float code = 0;
        SetZur(r, e, code);
        if (model::Model.BeamTable.InRange(e.CurrentMemberNumber)) model::Model.BeamTable[e.CurrentMemberNumber].PerformanceCode = code;
        out.Written = WriteEditorRecord(model::PanelRebarFileNo, e.PanelRecordNumber, r);
        return out;
    }
    const std::int32_t member = e.CurrentMemberNumber;
    if (!model::Model.ColumnTable.InRange(member)) return out;
    model::ColumnEntry& entry = model::Model.ColumnTable[member];
    VM col;
    ReadEditorRecord(model::ColumnFileNo, member, col);

    if (e.SectionKindNow == 3) {
        // Polygon: one ".PMX" record per bar line, then the ".SMX" record.
        long n = EditorRecordCount(model::PmxFileNo, model::PmxRecord::Size);
        double total = 0;
        bool appended = false;
        for (std::int32_t i = 1; i <= ColumnBars.BarLineCount(); ++i) {
            ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(i)];
            model::PmxRecord p;
            long rec = l.Record;
            if (rec != 0) {
                // The stored record is read first so that fields not set below keep their values.
                // A line with Record 0 has none yet.
                ReadEditorRecord(model::PmxFileNo, rec, p);
            } else {
                rec = ++n;
                appended = true;
            }
            p.Set(model::PmxRecord::Member, static_cast<std::int16_t>(member));
            // Tag and code share one 16-bit number: tag 2 with code 105 gives 2105.
            p.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(1000 * l.Tag + l.Code));
            p.Set(model::PmxRecord::Diameter, EditorField(l.Diameter));
            p.Set(model::PmxRecord::BarCount, static_cast<std::int16_t>(l.Bars));
            p.Set(model::PmxRecord::AX, static_cast<float>(l.X1));
            p.Set(model::PmxRecord::AY, static_cast<float>(l.Y1));
            p.Set(model::PmxRecord::BX, static_cast<float>(l.X2));
            p.Set(model::PmxRecord::BY, static_cast<float>(l.Y2));
            // The record number is kept on the line, so the next apply rewrites this record and
            // does not append another.
            if (WriteEditorRecord(model::PmxFileNo, rec, p)) l.Record = static_cast<std::int32_t>(rec);
            total += l.Diameter * l.Diameter * l.Bars / 127.3;
        }
        // Only appended records make the index out of date. It is dropped before the biaxial
        // check, which runs on the bars as just written.
        if (appended) model::InvalidatePmxIndex();
        std::int32_t failures = 0;
        ColumnBiaxialCheck(member, failures, 0);
        if (!ReadEditorRecord(model::VerticalRebarFileNo, member, r)) return out;
        bool failed[7] = {};
        // Bits 1 to 6 of the check give cases 1 to 6: a value of 6 has bits 1 and 2 set, so the
        // first two X cases failed.
        for (int k = 1; k <= 6; ++k) failed[k] = (failures & (1 << k)) != 0;
        SetStrengths(r, failed);
        for (int k = 1; k <= 3; ++k) {
            r.Set(VR::CaseSteelAreaX(k), static_cast<float>(total));
            r.Set(VR::CaseSteelAreaY(k), static_cast<float>(total));
        }
        out.Result = e.EditTieRequired > e.EditTieProvided ? 1 : 0;
        r.Set(VR::TieDiameter, EditorField(e.EditTieDia));
        r.Set(VR::TieSpacing, EditorField(e.EditTieSpacing));
        // A dense spacing that is not tighter than the general one is stored as 0, which means no
        // separate dense zone.
        r.Set(VR::TieSpacingConfined, e.EditTieSpacing > e.EditTieDenseSpacing ? EditorField(e.EditTieDenseSpacing) : std::int16_t{0});
        r.Set(VR::ExtraLegsX, static_cast<std::int16_t>(e.EditTieBarsX));
        r.Set(VR::ExtraLegsY, static_cast<std::int16_t>(e.EditTieBarsY));
        SetZur(r, e, entry.PerformanceCode);
        // Written whatever the result; the checks follow (the column is not
        // read again for its base capacities).
        out.Written = WriteEditorRecord(model::VerticalRebarFileNo, member, r);
        RefreshMemberChecks();
        return out;
    }

    // Rectangular or circular column.
    const ApplyOutcome checks = ColumnApplyChecks(e, entry.MaterialNumber != 0, WallDirectionCode(col));
    out.Result = checks.Result;
    if (checks.Refused) {
        out.Refused = true;
        e.ApplyNote = RefusedApplyNote(out.Result);
        return out;
    }
    if (!ReadEditorRecord(model::VerticalRebarFileNo, member, r)) return out;
    std::int32_t legsB = 0, legsH = 0;
    // Runs on the record as it was read. The stirrup and leg values the editor holds are written
    // over its results further down.
    SetColumnTies(member, legsB, legsH, col, r, 0);
    bool failed[7] = {};
    // A main bar shortage marks the X cases and takes precedence; the Y cases are marked just when
    // the web alone, or web and stirrups, fall short.
    if (out.Result & 1) failed[1] = failed[2] = failed[5] = true;
    else if (out.Result & 2) failed[3] = failed[4] = failed[6] = true;
    SetStrengths(r, failed);
    r.Set(VR::MainBarCount, EditorField(e.EditMainCount));
    r.Set(VR::MainBarDiameter, EditorField(e.EditMainDia));
    r.Set(VR::WebBarCount, EditorField(e.EditWebCount));
    r.Set(VR::WebBarCode, EditorField(e.EditWebDia));
    // Equal spacings mean there is no denser zone, except in a wall, which keeps both values.
    if (e.EditTieSpacing == e.EditTieDenseSpacing && e.EditIsWall == 0) e.EditTieDenseSpacing = 0;
    const auto setStirrups = [&] {
        r.Set(VR::TieDiameter, EditorField(e.EditTieDia));
        r.Set(VR::TieSpacing, EditorField(e.EditTieSpacing));
        r.Set(VR::TieSpacingConfined, EditorField(e.EditTieDenseSpacing));
    };
    setStirrups();
    SetEditorTieFields(e, entry, r);
    ColumnTieCheck(member, col, r, 0);
    // The tie check fills an unset dense spacing by its own rule: the
    // engineer's stirrups stand.
    setStirrups();
    // Set after the tie check so that the engineer's leg counts are the ones written.
    r.Set(VR::ExtraLegsX, static_cast<std::int16_t>(e.EditTieBarsX));
    r.Set(VR::ExtraLegsY, static_cast<std::int16_t>(e.EditTieBarsY));
    SetZur(r, e, entry.PerformanceCode);
    r.Set(VR::LayoutSide, static_cast<std::uint8_t>(e.EditDirection));
    out.Written = WriteEditorRecord(model::VerticalRebarFileNo, member, r);
    RefreshMemberChecks();
    // Comes after the write, since the capacities are worked out for the stored bars.
    StoreBaseCapacitiesAfterEdit(member);
    return out;
}

// Hoop counts 1 and 2 give 12 when X is the shorter side or the direction is 2, and 21 in the
// opposite case. The first test wins if both could hold. A square section with neither direction,
// and tie types other than 2 and 3, leave the leg code as it was.
void SetEditorTieFields(const ColumnEditorState& e, const model::ColumnEntry& entry, model::VerticalRebarRecord& r) {
    r.Set(VR::TiePattern, static_cast<std::int16_t>(e.EditTieType));
    if (e.EditTieType == 2) {
        const std::int32_t h1 = e.EditHoops1, h2 = e.EditHoops2;
        if (entry.SizeX < entry.SizeY || e.EditDirection == 2) {
            r.Set(VR::TieLegCode, static_cast<std::int16_t>(10 * h1 + h2));
        } else if (entry.SizeY < entry.SizeX || e.EditDirection == 1) {
            r.Set(VR::TieLegCode, static_cast<std::int16_t>(10 * h2 + h1));
        }
    } else if (e.EditTieType == 3) {
        r.Set(VR::TieLegCode, std::int16_t{1});
    }
}

// Works on a copy of the buffer, so the drawing can show unsaved bars and ties without changing
// the record in work.
model::VerticalRebarRecord EditorTieRecord(const ColumnEditorState& e) {
    VR r = model::WorkBuffers.Rebar[0];
    r.Set(VR::MainBarCount, EditorField(e.EditMainCount));
    r.Set(VR::MainBarDiameter, EditorField(e.EditMainDia));
    r.Set(VR::WebBarCount, EditorField(e.EditWebCount));
    if (model::Model.ColumnTable.InRange(e.CurrentMemberNumber))
        SetEditorTieFields(e, model::Model.ColumnTable[e.CurrentMemberNumber], r);
    r.Set(VR::LayoutSide, static_cast<std::uint8_t>(e.EditDirection));
    return r;
}

}  // namespace virmon
