// The column rebar table of one storey: the shear-wall panels held on beam
// lines first ("P" rows), then the members of the column table ("S" rows),
// each with its bar cells three to a line.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/capacity/polygon_tie_layout.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "dralip/quantity/column_quantity_tables.h"
#include "dralip/quantity/column_rebar_bars.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "dralip/quantity/storey_member_order.h"
#include "engineering/quantity/column_foundation_extension.h"
#include "engineering/quantity/column_top_beam.h"
#include "engineering/seismic/seismic_classes.h"
#include "model/libraries/libraries.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/wall_end_zone_options.h"
#include "model/project/member_flags.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::BeamRecord;
using model::Model;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;

namespace {

// The frame holds a label of 6 characters, then three cells of 9, 4, 4 and 5. EmptyCell and the
// row texts follow the same widths and must change along with it.
constexpr const char* Top =
    "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄ¿";
constexpr const char* Separator =
    "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";
constexpr const char* Bottom =
    "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÙ";
constexpr const char* EmptyCell = "         ¡    ¡    ¡     ¡";

// The head ends without a separator line. The member loops print one ahead of each member, and
// PrintCells prints it itself when it reopens the table in the middle of a member.
void OpenTable(std::int32_t storey) {
    QuantityConvertedLine(StoreySectionTitle(storey, " KOLON DONATI KEŞİF METRAJI", " COLUMN REBAR ESTIMATED QUANTITY"),
                          10, 1);
    QuantityConvertedLine(Top);
    QuantityLine(common::LangText(
        "¡Kolon ¡  donatı ¡adet¡ çap¡ boy ¡  donatı ¡adet¡ çap¡ boy ¡  donatı ¡adet¡ çap¡ boy ¡",
        "¡Column¡  Rebar  ¡item¡dia.¡ len.¡  Rebar  ¡item¡dia.¡ len.¡  Rebar  ¡item¡dia.¡ len.¡"));
}

// The cells of one member, three to a line after its label cell.
void PrintCells(std::int32_t storey, const std::string& labelCell) {
    std::string line = labelCell;
    int inLine = 0;
    // Cells are held from index 1, and the count is capped so that the walk ends at entry 5000.
    const std::int32_t count = std::min<std::int32_t>(Quantity.RebarCellCount, 5000);
    for (std::int32_t i = 1; i <= count; ++i) {
        line += Quantity.RebarCellList[i];
        if (++inLine < 3) continue;
        QuantityLine(line);
        // Further lines of the same member leave the label cell blank: a member with 5 cells
        // prints its label beside the first 3 and a blank label beside the other 2.
        line = "¡      ¡";
        inLine = 0;
        if (PastPageLimit(15)) {
            CloseTable(Bottom);
            PrintPageHeader(1);
            OpenTable(storey);
            // The separator is needed only if cells of this member still follow. After its last
            // cell the next member brings its own, and a second one would double the line.
            if (i < count) QuantityLine(Separator);
        }
    }
    if (inLine > 0) {
        // Two empty cells are enough for the worst case of a single filled one. When two are
        // filled, the surplus is cut off at the frame's width. The cut counts chars, so each frame
        // character must take as many in the cells as in the separator.
        line += EmptyCell;
        line += EmptyCell;
        QuantityLine(line.substr(0, std::string(Separator).size()));
    }
}

std::string RowText(ColumnBarRow row) {
    switch (row) {
        // Each text fills 9 characters and carries its own closing border, because the caller adds
        // none.
        case ColumnBarRow::Web: return common::LangText("Gövde    ¡", "Web bar  ¡");
        case ColumnBarRow::Stirrup: return common::LangText("Etriye   ¡", "Stirrup  ¡");
        case ColumnBarRow::SecondStirrup: return common::LangText("2.Etriye ¡", "2.Stirrup¡");
        case ColumnBarRow::Tie: return common::LangText("Çiroz    ¡", "Tie bar  ¡");
        case ColumnBarRow::Horizontal: return common::LangText("Yatay    ¡", "Horizon. ¡");
    }
    return {};
}

void Record(std::int32_t storey, const std::vector<ColumnBarGroup>& groups) {
    // The groups are handed on in the order the bar rules give them. The item kind, the member and
    // an emptied cell list must be set in Quantity beforehand, and the cells are printed from
    // there afterwards.
    for (const ColumnBarGroup& g : groups)
        AddRebarItem(storey, g.Count, g.Diameter, g.Length, KindColumn, g.BarCode, RowText(g.Row), g.BarType);
}

MeshBars MeshOf(double code) {
    MeshBars m;
    // Only codes above 10000 are looked up. For a plain bar code, or a mesh that is not found, the
    // default entry is returned and Valid is not set, which the bar rules test before they use the
    // mesh.
    const model::MeshEntry* mesh = code > 10000 ? model::MeshOfWebCode(static_cast<int>(code)) : nullptr;
    if (!mesh) return m;
    const model::MeshEntry& e = *mesh;
    m.Valid = true;
    m.BarCount = e.BarsPerPlace1;
    m.Diameter = e.MeshDiameter1;
    m.Spacing = e.MeshSpacing1;
    return m;
}

// Whether the storey is ticked in the storey list of the print selection:
// the bars of a storey left out are neither printed nor counted.
bool StoreySelected(std::int32_t st) { return Engine.StoreyPrintFlags[std::clamp<std::int32_t>(st, 0, 1111)] != 0; }

// A storey number outside 0 to 99 takes the level at the nearer end of the table instead of
// reading past it.
double StoreyLevel(std::int32_t st) { return Model.StoreyTable[std::clamp<std::int32_t>(st, 0, 99)].Level; }

// The bottom level of a column-table member: the level of the storey it
// stands on, else the level held for its position.
double BottomLevelOf(const VerticalMemberRecord& r, std::int32_t position) {
    const std::int32_t below = r.Get(VerticalMemberRecord::BottomStorey);
    // Storey 0 does not count as a storey to stand on; such a member takes its node's level, or
    // 0.0 if its position lies outside the node table.
    if (below >= 1) return StoreyLevel(below);
    return position >= 0 && position <= 10001 ? Model.NodeTable[position].V6 : 0.0;
}


// Both values hold for the whole building and do not depend on the storey being printed. They are
// worked out once before the member loop: the level up to which walls count as critical, and the
// lap in metres per millimetre of bar diameter.
struct StoreyValues {
    double HcrTop = 0;
    double Anchorage = 0;
};

StoreyValues StoreyValuesOf() {
    StoreyValues v;
    const double B = model::LowerBasementLevel();
    const double n = model::Options.Value[13][3];
    // The building's top is the level of its last storey.
    const double top = StoreyLevel(Model.StoreyCount);
    v.HcrTop = engineering::WallCriticalLevel(B, top, n, StoreyLevel(1), false);
    const auto& mat = common::Materials;
    // The class numbers are clamped so that a bad setting still reads inside the strength tables.
    const double fck = mat.ConcreteClassStrength[std::clamp<std::int32_t>(mat.BeamColumnConcreteClass, 0, 20)];
    const double fyk = mat.SteelClassStrength[std::clamp<std::int32_t>(mat.BeamColumnSteelClass, 0, 10)];
    v.Anchorage = engineering::UnitLapLength(fck, fyk, common::MaterialFactor(5), mat.SteelMaterialFactor);
    return v;
}

// The polygon of a polygon column loaded into the work outline, its bars
// read: the bars by diameter and half the outline's perimeter (cm).
void PolygonSection(std::int32_t column, ColumnMemberBars& m) {
    const std::int32_t entry = column - Model.ColumnCount;
    // A column without a polygon entry keeps empty bar and segment lists, so the bar rules add no
    // longitudinal bars for it.
    if (!decltype(Model.PolygonColumnTable)::InRange(entry)) return;
    dralip::LoadElementPolygon(Model.PolygonColumnTable[entry].OutlineTag);
    std::string text;
    // This call fills the shared MemberBars for the column, and the loop below reads its lines
    // from there. The text it also returns is not used.
    ReadMemberRecords35(column, text);
    // Its bar lines by the shared routine under the printed rules: every
    // line weighed as plain bars.
    std::vector<engineering::PolygonBarLine> lines;
    bool webLine = false;
    for (std::int32_t k = 1; k <= MemberBars.BarLineCount; ++k) {
        const BarLine& l = MemberBars.BarLines[k];
        // A line carries its code, diameter, count and the straight distance between its two ends.
        lines.push_back({l.Code, static_cast<double>(l.Diameter), static_cast<double>(l.Count),
                         std::hypot(l.AX - l.BX, l.AY - l.BY)});
        // A single line with a code above 100 is enough to mark the whole section as having a web
        // line.
        webLine = webLine || l.Code > 100;
    }
    // Slot 0 stays empty so that diameters 1 to 14 keep the same numbers as in the options.
    engineering::StandardDiameters diameters(15, 0.0);
    for (std::size_t k = 1; k <= 14; ++k) diameters[k] = model::Options.BarDiameters[static_cast<long>(k)];
    // The member's web code and mesh are used here, so the caller has to set both before calling
    // this function.
    m.PolygonBars = engineering::PolygonColumnBarGroups(lines, webLine, m.WebCode, m.Mesh, diameters,
                                                        engineering::PrintedColumnBarRules());
    const auto& w = common::WorkPolygon;
    double perimeter = 0;
    for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i)
        perimeter += std::hypot(w.WorkPolygonX[i + 1] - w.WorkPolygonX[i], w.WorkPolygonY[i + 1] - w.WorkPolygonY[i]);
    // A closed outline of 40 x 60 cm has a perimeter of 200 and gives 100.
    m.HalfPerimeter = perimeter / 2;
    // The hoop and tie segments of the section.
    capacity::PolygonTieLayout(column, 0);
    const capacity::PolygonTieState& hoops = capacity::PolygonTies;
    for (std::int32_t k = 1; k <= hoops.TieSegmentCount; ++k) {
        // A segment holds the numbers of its two end points; they are turned into integers to look
        // up the coordinates.
        const auto a = static_cast<std::int32_t>(hoops.TieSegmentStart[k]);
        const auto b = static_cast<std::int32_t>(hoops.TieSegmentEnd[k]);
        m.PolygonSegments.push_back({hoops.TiePointX[a], hoops.TiePointY[a], hoops.TiePointX[b], hoops.TiePointY[b],
                                     hoops.TieSegmentInner[k] != 0});
    }
}

void ColumnPart(std::int32_t s) {
    // Numbers are split into storey and position as in the formwork table, with 1 in place of a
    // divisor that is not positive.
    const std::int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 1;
    const std::int32_t total = std::min<std::int32_t>(Model.ColumnTotal, 15001);
    std::int32_t count = 0;
    for (std::int32_t c = 1; c <= total; ++c) {
        const model::ColumnEntry& e = Model.ColumnTable[c];
        if (e.Number / divisor == s && !FilteredOut(e.MaterialNumber)) ++count;
    }
    // A storey without columns leaves before the member order is built or a page is turned.
    if (count == 0) return;
    BuildStoreyMemberOrder(3);
    if (!StoreySelected(s)) return;
    BreakPageBefore(100);
    OpenTable(s);
    // The settings and building values read from here to the loop are the same for every member,
    // so they are fetched only once.
    const StoreyValues sv = StoreyValuesOf();
    const auto& o = model::Options;
    const std::int32_t code = o.SeismicCodeIndex();
    const bool codeFlag = code == 6 || code == 8 || code == 9;
    const double cover = o.Value[12][1];
    const double hookFactor = model::NamedSettingValue("HookLength");
    const model::ViewerSettings& stored = model::Settings;
    const double minColumnLap = stored.MinKolFilBoy, minWallLap = stored.MinPerFilBoy;
    const bool bagKir = stored.BagKirOps == 1;
    const bool lapZone = model::LapZoneTies(code);
    const engineering::WallEndZoneOptions zone{o.Value[13][7], model::WallEndZoneThicknessFactor(o), model::WallEndZoneLengthFactor(o),
                              model::WallEndZoneCriticalThicknessFactor(o), model::WallEndZoneCriticalLengthFactor(o)};
    const double level0 = StoreyLevel(0);
    VerticalMemberRecord r, above;
    VerticalRebarRecord x;
    model::WallCriticalHeightRecord hcr;
    std::size_t walked = 0;
    for (const std::int32_t c : MemberOrder.MemberPrintOrder) {
        // A zero entry ends the list, as does an entry without a number; the step limit guards
        // against a list with no end mark.
        if (c == 0 || ++walked > 30000) break;
        const model::ColumnEntry& e = Model.ColumnTable[c];
        if (e.Number == 0) break;
        // Only the storey's own members are read.
        if (e.Number / divisor != s || FilteredOut(e.MaterialNumber)) continue;
        rt::Get(model::ColumnFileNo, c, r);
        rt::Get(model::VerticalRebarFileNo, c, x);
        // These three lines must come before the groups are recorded: the items are booked under
        // this kind and member, and a count that was not reset would print the previous member's
        // cells again.
        Quantity.RebarItemKind = KindColumn;
        Quantity.RebarItemMember = c;
        Quantity.RebarCellCount = 0;
        const std::int32_t lU = e.Number - s * divisor;
        ColumnMemberBars m;
        // The section type follows the same rule as in the formwork table: kind 0 or a position
        // out of range means rectangular.
        m.SectionType = lU >= 0 && lU <= 10001 ? (Model.NodeTable[lU].Kind == 0 ? 1 : Model.NodeTable[lU].Kind) : 1;
        m.WallType = e.V14;
        m.b = e.SizeX;
        m.h = e.SizeY;
        const double zb0 = BottomLevelOf(r, lU);
        const bool foundationMarker = r.Get(VerticalMemberRecord::MemberBelow) != 0;
        // A column standing below the lowest level is measured from it; the
        // part below is its foundation extension.
        m.E = engineering::ColumnFoundationExtension(zb0, level0, bagKir, foundationMarker);
        // With a foundation extension the height starts at level 0, so the part below is not
        // counted twice. With that level at 0.00, a foot at -1.20 and a top at 3.00, H is 3.00 and
        // not 4.20.
        const double zb = m.E > 0 ? level0 : zb0;
        m.H = ColumnTopLevel(r.Get(VerticalMemberRecord::BaseValue), s) - zb;
        m.hb = engineering::ColumnTopBeamDepth(r);
        // One marker is enough to switch the rule off; ColumnBarInputOf passes on the inverse.
        m.ThirdRuleOff =
            r.Get(VerticalMemberRecord::ReachesWallHeight) != 0 || r.Get(VerticalMemberRecord::PanelLink) != 0;
        const std::int32_t up = r.Get(VerticalMemberRecord::MemberAbove);
        // A link below 1 means that nothing stands above, and UpperClear then keeps its 0.
        m.TopOfStack = up < 1;
        if (up >= 1) {
            rt::Get(model::ColumnFileNo, up, above);
            const model::ColumnEntry& ea = Model.ColumnTable[std::min<std::int32_t>(up, 15001)];
            // The member above belongs to another part of the numbering, so its storey and
            // position are worked out from its own number. Its clear height is its top less its
            // foot and its top beam.
            const std::int32_t sa = ea.Number / divisor;
            m.UpperClear = ColumnTopLevel(above.Get(VerticalMemberRecord::BaseValue), sa) -
                           BottomLevelOf(above, ea.Number - sa * divisor) - engineering::ColumnTopBeamDepth(above);
        }
        // The comparison is strict: a member whose level equals the critical level does not count
        // as below it.
        m.BelowCriticalHeight = e.V23 < sv.HcrTop;
        m.Cover = cover;
        m.SeismicCode = code;
        m.CodeFlag = codeFlag;
        m.Anchorage = sv.Anchorage;
        m.MinColumnLap = minColumnLap;
        m.MinWallLap = minWallLap;
        m.LapZone = lapZone;
        m.TieFactor = o.Value[12][8];
        m.SquareCode = x.Get(VerticalRebarRecord::LayoutSide);
        m.StirrupDiameter = x.Get(VerticalRebarRecord::TieDiameter);
        m.SpacingMiddle = x.Get(VerticalRebarRecord::TieSpacing);
        m.SpacingConfined = x.Get(VerticalRebarRecord::TieSpacingConfined);
        m.LegCode = x.Get(VerticalRebarRecord::TieLegCode);
        m.SecondKind = x.Get(VerticalRebarRecord::TiePattern);
        m.MainCount = x.Get(VerticalRebarRecord::MainBarCount);
        m.MainDiameter = x.Get(VerticalRebarRecord::MainBarDiameter);
        m.WebCount = x.Get(VerticalRebarRecord::WebBarCount);
        m.WebCode = x.Get(VerticalRebarRecord::WebBarCode);
        m.TiesB = x.Get(VerticalRebarRecord::ExtraLegsX);
        m.TiesH = x.Get(VerticalRebarRecord::ExtraLegsY);
        // The web code has to be set first; the mesh is then used by the web bars and by the
        // polygon section.
        m.Mesh = MeshOf(m.WebCode);
        // The hook is the rounded product of stirrup diameter and factor, but at least 8 cm: with
        // a factor of 1, a diameter of 12 gives 12 and a diameter of 6 gives 8.
        m.Hook = std::max(8.0, std::nearbyint(m.StirrupDiameter * hookFactor));
        // The diameter is passed in centimetres, so a 16 mm bar goes in as 1.6.
        m.TopLap = LapSpliceLength(m.MainDiameter / 10, e.MaterialNumber, 1, 0);
        // The basis is worked out from the values ColumnBarInputOf copies, so heights, beam depth,
        // laps, cover and wall type must all be set above this line. A value set later would not
        // reach it.
        m.L0 = engineering::ColumnBarBasis(ColumnBarInputOf(m), engineering::PrintedColumnBarRules());
        // This differs from the top lap only in the last argument, which follows the column's
        // second lap marker.
        m.ZoneLap = LapSpliceLength(m.MainDiameter / 10, e.MaterialNumber, 1, model::ColumnLapSecondMarker(e) ? 1 : 0);
        // Only walls have an end zone; for other members it stays 0.
        if (m.WallType == 1 || m.WallType == 2) {
            bool inside = false;
            // Without the critical height results, or without a valid position, the wall is
            // treated as outside the critical height.
            if (model::ResultFiles.HcrPresent != 0 && lU >= 1) {
                rt::Get(model::WallCriticalHeightFileNo, lU, hcr);
                const int direction = m.WallType == 1 ? 1 : 2;
                const double base = engineering::MemberBasementLevel(direction, Model.SeismicLoadLevel, Model.Setting7_6);
                // The true foot level is used here, not the one raised to level 0. A foot at 6.00
                // over a base of 0.00 lies inside a critical height of 7.50.
                inside = zb0 - base < hcr.Get(model::WallCriticalHeightRecord::CriticalHeight);
            }
            m.EndZone = engineering::WallEndZoneLength(m.b, m.h, zone, inside);
        }
        // The polygon data must be complete before the groups are formed, and it needs the web
        // code and mesh set above.
        if (m.SectionType == 3) PolygonSection(c, m);
        Record(s, ColumnMemberGroups(m));
        QuantityLine(Separator);
        if (Quantity.RebarCellCount < 1) continue;
        PrintCells(s, "¡" + common::ElementLetter("S") + PadCut(column_wall::MemberLabel(e.Number, divisor) + "      ", 5) +
                          "¡");
    }
    CloseTable(Bottom);
    Engine.LineY += 5;
}

void PanelPart(std::int32_t s) {
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1;
    // The walk over the beam table stops at its upper bound even if the recorded total is larger.
    const std::int32_t records = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    std::int32_t panels = 0;
    for (std::int32_t e = 1; e <= records; ++e) {
        const model::BeamEntry& b = Model.BeamTable[e];
        // Only beam entries with the panel marker count, and the count serves just to decide
        // whether the storey needs a table.
        if (b.Number / divisor == s && b.V15 != 0 && !FilteredOut(b.MaterialNumber)) ++panels;
    }
    if (panels == 0) return;
    BreakPageBefore(50);
    // This builds the order of the beams in the same shared list that ColumnPart later fills with
    // columns, so each part has to finish its walk before the other builds its own.
    BuildStoreyMemberOrder(2);
    if (!StoreySelected(s)) return;
    OpenTable(s);
    const double cover = model::Options.Value[12][1];
    const std::int32_t code = model::Options.SeismicCodeIndex();
    std::int32_t previous = 0;
    BeamRecord r;
    VerticalMemberRecord w;
    VerticalRebarRecord x;
    for (const std::int32_t b : MemberOrder.MemberPrintOrder) {
        if (b == 0) break;
        const model::BeamEntry& e = Model.BeamTable[b];
        // Neighbouring entries with the same number are taken once: 205, 205, 206 gives two rows.
        // The number is remembered before the storey test, so skipped entries count as seen too.
        const bool same = e.Number == previous;
        previous = e.Number;
        if (same || e.Number / divisor != s) continue;
        // Marked panels whose material set has kind code 6 are passed over before any record is
        // read.
        if (e.V15 != 0 && MaterialSetKindCode(e.MaterialNumber) == 6) continue;
        rt::Get(model::BeamFileNo, b, r);
        const std::int32_t wall = r.Get(BeamRecord::PanelRecord);
        // A beam without a link to an existing panel record drops out here, which also keeps the
        // two panel files from being read at a bad index.
        if (wall <= 0 || wall > model::ResultFiles.PanelRecordCount || FilteredOut(e.MaterialNumber)) continue;
        rt::Get(model::PanelFileNo, wall, w);
        rt::Get(model::PanelRebarFileNo, wall, x);
        // Panels are booked under their own kind and by beam entry, not by panel record. The cell
        // count is reset for the same reason as for columns.
        Quantity.RebarItemKind = KindPanel;
        Quantity.RebarItemMember = b;
        Quantity.RebarCellCount = 0;
        shear_punching::BeamSpanExtent span;
        // This call fills the span with the clear length and support sizes that the horizontal
        // bars are built from.
        shear_punching::BeamSpanChain(b, span, 0);
        PanelBars p;
        p.bw = e.Width;
        p.hp = e.Depth;
        p.Clear = span.Clear;
        p.StartSupport = span.StartSupportSize;
        p.EndSupport = span.EndSupportSize;
        // The two extents of a support are added because PanelGroups compares their sum with the
        // support size.
        p.StartExtents = r.Get(BeamRecord::StartSupportOuter) + r.Get(BeamRecord::StartSupportInner);
        p.EndExtents = r.Get(BeamRecord::EndSupportInner) + r.Get(BeamRecord::EndSupportOuter);
        // A zero link means that no span follows on that side; PanelGroups then adds a return leg
        // and may use the extents at that end.
        p.FirstSpan = r.Get(BeamRecord::PreviousSpan) == 0;
        p.LastSpan = r.Get(BeamRecord::NextSpan) == 0;
        p.WallAbove = w.Get(VerticalMemberRecord::MemberAbove) != 0;
        // Kind code 9 has bars on one face and the others on two, so a web count of 20 gives 20 or
        // 40 bars.
        p.Faces = MaterialSetKindCode(e.MaterialNumber) == 9 ? 1 : 2;
        p.Cover = cover;
        p.SeismicCode = code;
        p.HorizontalDiameter = x.Get(VerticalRebarRecord::TieDiameter);
        p.HorizontalSpacing = x.Get(VerticalRebarRecord::TieSpacing);
        p.WebCount = x.Get(VerticalRebarRecord::WebBarCount);
        p.WebCode = x.Get(VerticalRebarRecord::WebBarCode);
        p.Mesh = MeshOf(p.WebCode);
        // A mesh code is no diameter, so the mesh's own wire diameter is taken. The mesh must
        // therefore be read first.
        const double d = p.WebCode > 10000 ? p.Mesh.Diameter : p.WebCode;
        // The lap is worked out for each panel, but PanelGroups uses it only when a wall stands
        // above.
        p.WebLap = LapSpliceLength(d / 10, 0, 0, 0);
        QuantityLine(Separator);
        Record(s, PanelGroups(p));
        if (Quantity.RebarCellCount < 1) continue;
        PrintCells(s, "¡" + common::ElementLetter("P") + PadCut(column_wall::MemberLabel(e.Number, divisor) + "      ", 5) +
                          "¡");
    }
    CloseTable(Bottom);
}

}  // namespace

void PrintColumnRebarTable(std::int32_t storey) {
    // Panels come before columns, and each part opens and closes its own table. Either part prints
    // nothing for a storey that has no members of its kind or is not selected.
    PanelPart(storey);
    ColumnPart(storey);
}

}  // namespace dralip::quantity
