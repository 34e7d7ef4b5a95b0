/*
 * Turns the stored rebar records into report tables of display text and counts the members that
 * carry change marks. Each report walks a model table or the panel records in step with a record
 * file, skips records without a source member, and builds its cells from the bar text functions,
 * with Marked flagging changed positions. The record files are only read, and one that is not open
 * simply contributes no rows or counts. The column report also fills the shared WorkPolygon before
 * it asks for the bars of a polygon column. CommonReportText flattens any finished report.
 */
#include "virmon/rebar_options/storey_common_lists.h"

#include <functional>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "common/helpers/work_polygon.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"

namespace virmon {

namespace {

using model::Model;
using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;
using model::BeamBarGroup;
namespace BeamBars = model::BeamBars;
using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using common::LangText;
using common::StrDot;

const char* const Mark = "ò";
const char* const Dia = "ø";

// Marks is a set of bits, one per bar position: 5 holds bits 1 and 4, so position 4 gets the sign
// and position 8 does not. An empty cell stays empty even when its bit is set.
std::string Marked(std::string text, int marks, int bit) {
    if (!text.empty() && (marks & bit) != 0) text += Mark;
    return text;
}

std::string Label(const char* letter, std::int32_t number) { return common::ElementLetter(letter) + StrDot(number); }

// Joins the straight pair, ending in "d", and the bent pair, ending in "p", in one cell. One sign
// covers both, because the slab pass compares and copies the two pairs together under a single
// bit.
std::string SlabMiddle(std::int32_t slab, const D& r, model::I16 code, model::I16 spacing, model::I16 bent, model::I16 bentSpacing,
                       int marks, int bit) {
    std::string t;
    if (r.Get(code) >= 1 && r.Get(spacing) >= 1) t = SlabBarText(slab, r.Get(code), r.Get(spacing)) + "d";
    if (r.Get(bent) > 0) t += "+" + SlabBarText(slab, r.Get(bent), r.Get(bentSpacing)) + "p";
    return Marked(t, marks, bit);
}

// The leg code appears only above 1, so code 2, diameter 8 and spacings 20 and 10 read 2ø8/20/10,
// and code 1 reads ø8/20/10. With spacingAlways, which the panel rows use, the first spacing is
// written even when it is 0.
std::string StirrupText(const VR& r, bool spacingAlways) {
    std::string t;
    if (r.Get(VR::TieLegCode) > 1) t += StrDot(r.Get(VR::TieLegCode));
    t += Dia + StrDot(r.Get(VR::TieDiameter));
    if (spacingAlways || r.Get(VR::TieSpacing) > 0) t += "/" + StrDot(r.Get(VR::TieSpacing));
    if (r.Get(VR::TieSpacingConfined) > 0) t += "/" + StrDot(r.Get(VR::TieSpacingConfined));
    return t;
}

// Counts the entries before the first one numbered 0: numbers 101, 102, 0, 104 give 2. The limit
// is tested before the lookup, so the highest index read is the limit itself.
std::int32_t TableEnd(std::int32_t limit, const std::function<std::int32_t(std::int32_t)>& number) {
    std::int32_t n = 0;
    while (n < limit && number(n + 1) != 0) ++n;
    return n;
}

}  // namespace

std::string SlabBarText(std::int32_t slab, double first, double second) {
    if (first == 0 || second == 0) return {};
    // With V8 set, the values are a diameter and a count, so 12 and 2 read 2ø12. Otherwise the
    // first value is a bar code that DecodeBarCode splits into diameter and count, and the second
    // follows the slash; only a count of 2 is written in front.
    if (Model.FloorTable[slab].V8 != 0) return StrDot(second) + Dia + StrDot(first);
    std::int32_t count = 0;
    const float d = common::DecodeBarCode(first, count);
    return (count == 2 ? "2" : "") + std::string(Dia) + StrDot(d) + "/" + StrDot(second);
}

std::string BeamBarText(double first, double second, std::int32_t beam) {
    if (first == 0 || second == 0) return {};
    // The same two fields read differently by table position. Up to BeamCount, 3 and 16 are count
    // and diameter and give 3ø16; beyond it, 20 and 10 are spacing and diameter and give ø10/20.
    if (first > 0 && beam > Model.BeamCount) return Dia + StrDot(second) + "/" + StrDot(first);
    return StrDot(first) + Dia + StrDot(second);
}

std::string VerticalBarText(double first, double second) {
    if (first == 0 || second == 0) return {};
    // A second value above 10000 is a mesh reference, not a diameter: 10012 means row 12 of the
    // mesh library. The text then comes from that row, and the first value matters only in not
    // being 0. A row outside the library gives an empty text.
    if (second > 10000) {
        const std::int32_t row = static_cast<std::int32_t>(second) - 10000;
        using Meshes = decltype(model::BarLibraries.MeshLibrary);
        if (!Meshes::InRange(row)) return {};
        const model::MeshEntry& m = model::BarLibraries.MeshLibrary[row];
        return (m.BarsPerPlace1 == 2 ? "2" : "") + std::string(Dia) + StrDot(m.MeshDiameter1) + "/" + StrDot(m.MeshSpacing1 / 10);
    }
    return StrDot(first) + Dia + StrDot(second);
}

CommonReport SlabCommonReport() {
    CommonReport out;
    out.Columns = {{"No", 1000},
                   {LangText("Benzer", "Similar"), 1000},
                   {LangText("X sol", "X left"), 1290},
                   {LangText("X orta", "X mid "), 2100},
                   {LangText("X sag", "X right"), 1290},
                   {LangText("Y ust", "Y top"), 1290},
                   {LangText("Y orta", "Y mid "), 2100},
                   {LangText("Y alt", "Y bottom"), 1290}};
    // The columns are set before this test, so a caller still gets the headings.
    if (!rt::Files.IsOpen(model::SlabDesignFileNo)) return out;
    const std::int32_t slabs = TableEnd(15001, [](std::int32_t k) { return Model.FloorTable[k].Number; });
    D r;
    for (std::int32_t i = 1; i <= slabs; ++i) {
        rt::Get(model::SlabDesignFileNo, i, r);
        const std::int32_t source = r.Get(D::CommonSourceMember);
        // The slab pass stores a source in every similar member it visits, even when no bar
        // changed, so a listed row may carry no sign at all.
        if (source <= 0) continue;
        const int marks = r.Get(D::CommonChangeMarks);
        const std::string sourceLabel = source <= slabs ? Label("D", Model.FloorTable[source].Number) : "";
        auto pair = [&](model::I16 a, model::I16 b, int bit) { return Marked(SlabBarText(i, r.Get(a), r.Get(b)), marks, bit); };
        // The bits are those of SlabPositions in the pass. Bits 2 and 32, the mounting bars, have
        // no column, so a slab changed only there is listed without a sign. The Y left and right
        // additions stand under the top and bottom headings.
        out.Rows.push_back({Label("D", Model.FloorTable[i].Number), sourceLabel, pair(D::XLeftAddCode, D::XLeftAddSpacing, 4),
                            SlabMiddle(i, r, D::XStraightCode, D::XStraightSpacing, D::XBentDiameter, D::XBentSpacing, marks, 1),
                            pair(D::XRightAddCode, D::XRightAddSpacing, 8), pair(D::YLeftAddCode, D::YLeftAddSpacing, 64),
                            SlabMiddle(i, r, D::YStraightCode, D::YStraightSpacing, D::YBentDiameter, D::YBentSpacing, marks, 16),
                            pair(D::YRightAddCode, D::YRightAddSpacing, 128)});
    }
    return out;
}

CommonReport BeamCommonReport() {
    CommonReport out;
    out.Columns = {{"No", 1000},
                   {LangText("Benzer", "Similar"), 1000},
                   {LangText("Sol Ust", "Left Top"), 1200},
                   {LangText("Sol Alt", "Left bot."), 1200},
                   {LangText("Aciklik", "Span   "), 2500},
                   {LangText("Sag Ust", "Right Top"), 1200},
                   {LangText("Sag Alt", "Right bot."), 1200},
                   {LangText("Etriye", "Stirrup"), 1800}};
    if (!rt::Files.IsOpen(model::BeamRebarFileNo)) return out;
    const std::int32_t beams = TableEnd(30001, [](std::int32_t k) { return Model.BeamTable[k].Number; });
    auto label = [&](std::int32_t b) {
        // The letter follows the table position, K up to BeamCount and M beyond it. A source
        // outside the table gives an empty label instead of reading past the entries in use.
        return b >= 1 && b <= beams ? Label(b <= Model.BeamCount ? "K" : "M", Model.BeamTable[b].Number) : std::string();
    };
    K r;
    for (std::int32_t i = 1; i <= beams; ++i) {
        if (Model.BeamTable[i].V15 != 0) continue;  // shear-wall panel lines
        rt::Get(model::BeamRebarFileNo, i, r);
        const std::int32_t source = r.Get(K::CommonSourceMember);
        if (source <= 0) continue;
        const int marks = r.Get(K::CommonChangeMarks);
        auto pair = [&](const BeamBarGroup& g, int bit) { return Marked(BeamBarText(r.Get(g.Count), r.Get(g.Diameter), i), marks, bit); };
        std::string span = BeamBarText(r.Get(K::BottomStraightCount), r.Get(K::BottomStraightDiameter), i) + "d";
        if (r.Get(K::BentUpCount) >= 1 && r.Get(K::BentUpDiameter) >= 1)
            span += "+" + BeamBarText(r.Get(K::BentUpCount), r.Get(K::BentUpDiameter), i) + "p";
        span = Marked(span, marks, 1);
        std::string stirrup;
        // Entries beyond BeamCount keep an empty stirrup cell. For the others, a set count of 1 is
        // left out and the second spacing is written only when it is above 0.
        if (i <= Model.BeamCount) {
            if (r.Get(K::StirrupSets) != 1) stirrup += StrDot(r.Get(K::StirrupSets));
            stirrup += Dia + StrDot(r.Get(K::StirrupDiameter)) + "/" + StrDot(r.Get(K::StirrupSpacing));
            if (r.Get(K::StirrupSpacing2) > 0) stirrup += "/" + StrDot(r.Get(K::StirrupSpacing2));
            stirrup = Marked(stirrup, marks, 2);
        }
        out.Rows.push_back({label(i), label(source), pair(BeamBars::LeftTop, 4), pair(BeamBars::LeftBottom, 16), span,
                            pair(BeamBars::RightTop, 8), pair(BeamBars::RightBottom, 32), stirrup});
    }
    return out;
}

CommonReport ColumnPanelCommonReport() {
    CommonReport out;
    out.Columns = {{"No", 1200},
                   {LangText("Benzer", "Similar"), 1200},
                   {LangText("Etriye", "Stirrup"), 2000},
                   {LangText("Donati", "Rebar "), 5000}};
    if (!rt::Files.IsOpen(model::VerticalRebarFileNo)) return out;
    const std::int32_t columns = TableEnd(15001, [](std::int32_t k) { return Model.ColumnTable[k].Number; });
    VR r;
    for (std::int32_t i = 1; i <= columns; ++i) {
        rt::Get(model::VerticalRebarFileNo, i, r);
        const std::int32_t source = r.Get(VR::CommonSourceMember);
        if (source <= 0) continue;
        const int marks = r.Get(VR::CommonChangeMarks);
        const std::int32_t number = Model.ColumnTable[i].Number;
        const std::int32_t node = model::MemberInStorey(number, Model.ColumnDivisor);
        using Nodes = decltype(Model.NodeTable);
        // The node is the part of the column number left within its storey. One outside the node
        // table counts as kind 0, which leads to the polygon or the plain branch below.
        const int kind = Nodes::InRange(node) ? Model.NodeTable[node].Kind : 0;
        const std::string first = Marked(VerticalBarText(r.Get(VR::MainBarCount), r.Get(VR::MainBarDiameter)), marks, 2);
        std::string rebar;
        if (kind == 1) {
            rebar = "2×" + first;
            if (r.Get(VR::WebBarCount) > 0 && r.Get(VR::WebBarCode) > 0)
                rebar += " + 2×" + Marked(VerticalBarText(r.Get(VR::WebBarCount), r.Get(VR::WebBarCode)), marks, 4);
        } else if (kind != 2 && i > Model.ColumnCount) {
            // A polygon column: the polygon of its section, and the bar
            // groups of its stored lines.
            const std::int32_t k = i - Model.ColumnCount;
            using Polygons = decltype(Model.PolygonColumnTable);
            // Polygon columns follow the plain ones in the table, so with a ColumnCount of 40
            // entry 43 is polygon 3. The count is reset first so that the previous column's
            // outline does not remain when k is out of range.
            common::WorkPolygon.WorkPolygonCount = 0;
            if (Polygons::InRange(k)) common::LoadElementPolygon(Model.PolygonColumnTable[k].OutlineTag);
            std::string text;
            LoadColumnBars(i, text, ColumnWallMark(i), r.Get(VR::WebBarCode));
            rebar = Marked(text, marks, 2);
        } else {
            // A circular section (and a plain column of another node kind).
            rebar = first;
        }
        out.Rows.push_back({Label("S", number), source <= columns ? Label("S", Model.ColumnTable[source].Number) : "",
                            Marked(StirrupText(r, false), marks, 1), rebar});
    }
    // Panels need both files, the member file for the beam link and the rebar file for the bars.
    // If one is closed, the column rows already gathered are still returned.
    if (!rt::Files.IsOpen(model::PanelRebarFileNo) || !rt::Files.IsOpen(model::PanelFileNo)) return out;
    using Beams = decltype(Model.BeamTable);
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        VM m;
        rt::Get(model::PanelFileNo, p, m);
        const std::int32_t beam = m.Get(VM::PanelLink);
        rt::Get(model::PanelRebarFileNo, p, r);
        const std::int32_t source = r.Get(VR::CommonSourceMember);
        if (source <= 0) continue;
        const int marks = r.Get(VR::CommonChangeMarks);
        std::string rebar;
        if (r.Get(VR::MainBarCount) >= 1 && r.Get(VR::MainBarDiameter) >= 1)
            rebar = "2×" + Marked(VerticalBarText(r.Get(VR::MainBarCount), r.Get(VR::MainBarDiameter)), marks, 2) + " + ";
        if (r.Get(VR::WebBarCount) > 0 && r.Get(VR::WebBarCode) > 0)
            rebar += " 2×" + Marked(VerticalBarText(r.Get(VR::WebBarCount), r.Get(VR::WebBarCode)), marks, 4);
        // For a panel, the source is looked up as a beam table index, like its own link, and not
        // as a panel record number. Either label stays empty when its index is out of range.
        out.Rows.push_back({Beams::InRange(beam) ? Label("P", Model.BeamTable[beam].Number) : "",
                            Beams::InRange(source) ? Label("P", Model.BeamTable[source].Number) : "",
                            Marked(StirrupText(r, true), marks, 1), rebar});
    }
    return out;
}

std::array<int, 3> CountCommonMembers() {
    std::array<int, 3> n{0, 0, 0};
    // Stricter than the reports, which ask for a source alone: a member that was visited but kept
    // its bars has marks 0 and is not counted.
    auto counted = [](std::int32_t source, std::int32_t marks) { return source > 0 && marks > 0; };
    if (rt::Files.IsOpen(model::SlabDesignFileNo)) {
        D r;
        const std::int32_t slabs = TableEnd(15001, [](std::int32_t k) { return Model.FloorTable[k].Number; });
        for (std::int32_t i = 1; i <= slabs; ++i) {
            rt::Get(model::SlabDesignFileNo, i, r);
            if (counted(r.Get(D::CommonSourceMember), r.Get(D::CommonChangeMarks))) ++n[0];
        }
    }
    if (rt::Files.IsOpen(model::BeamRebarFileNo)) {
        K r;
        const std::int32_t beams = TableEnd(30001, [](std::int32_t k) { return Model.BeamTable[k].Number; });
        for (std::int32_t i = 1; i <= beams; ++i) {
            rt::Get(model::BeamRebarFileNo, i, r);
            if (counted(r.Get(K::CommonSourceMember), r.Get(K::CommonChangeMarks))) ++n[1];
        }
    }
    VR r;
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) {
        const std::int32_t columns = TableEnd(15001, [](std::int32_t k) { return Model.ColumnTable[k].Number; });
        for (std::int32_t i = 1; i <= columns; ++i) {
            rt::Get(model::VerticalRebarFileNo, i, r);
            if (counted(r.Get(VR::CommonSourceMember), r.Get(VR::CommonChangeMarks))) ++n[2];
        }
    }
    // Panels add to the same total as columns. Only the rebar file is needed here, as no label has
    // to be found through the beam.
    if (rt::Files.IsOpen(model::PanelRebarFileNo))
        for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
            rt::Get(model::PanelRebarFileNo, p, r);
            if (counted(r.Get(VR::CommonSourceMember), r.Get(VR::CommonChangeMarks))) ++n[2];
        }
    return n;
}

std::string CommonReportText(const CommonReport& report) {
    std::string out;
    auto line = [&](const std::vector<std::string>& cells) {
        // Tabs stand between cells only, and every line, the last included, ends with a carriage
        // return and line feed. A report without rows still gives its title line.
        for (std::size_t k = 0; k < cells.size(); ++k) out += (k > 0 ? "\t" : "") + cells[k];
        out += "\r\n";
    };
    std::vector<std::string> titles;
    for (const CommonReportColumn& c : report.Columns) titles.push_back(c.Title);
    line(titles);
    for (const auto& row : report.Rows) line(row);
    return out;
}

}  // namespace virmon
