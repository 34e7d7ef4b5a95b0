/*
 * Prints the chapter of loads on members. PrintMemberLoads reads the load file once, finds out
 * which kinds of load occur and calls the table printers for those alone. The beam and column
 * tables walk the same list and each picks its own records, the member number against
 * ColumnLoadBase telling them apart. Both add loads from the project model that the file does not
 * carry: concrete walls on beams, and external column loads. The tables here set up a ChapterFrame
 * with title, head and bottom rule, print the head, write their rows through it and close it.
 */
#include "dralip/chapters/slab_beam/member_loads.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/load_pictures.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "common/helpers/member_labels.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::slab_beam {

using model::Model;

namespace {

constexpr int BeamLoadsEntry = 7;
constexpr int ColumnLoadsEntry = 9;

const std::string V(1, BoxVertical);

// Read at each call, so a table takes the units set at the time it prints. A factor of 1 keeps the
// tonne units in the table heads.
double LineLoadFactor() { return model::Options.LineLoadUnitFactor; }
double ForceFactor() { return model::Options.ForceUnitFactor; }
double MomentFactor() { return common::NumberText.MomentUnitFactor; }

}  // namespace

namespace {

// The user wall types of the load library: its second list, each a name
// line and a value line of the type code, the thickness (cm), the weight
// per square metre and further values (the load analysis prints the same
// list as the wall loads); the list ends at the first empty name. The first
// list holds the load uses (three name lines and nine values each). The
// wall types' second texts, their thicknesses followed by " cm", are the
// second name list, whose first name stands for a type the program has no
// name of its own for.
void TakeUserWallTypes() {
    // The list lives in Services beyond this chapter run, so without the clearing a second
    // printing would append the same types again.
    Services.UserWallTypes.clear();
    const model::LoadUseState& u = model::LoadUse;
    Services.UnknownWallTypeName = u.SlabTypeRecordCount >= 1 ? u.SlabTypeRecords[1].Caption : std::string();
    for (long i = 1; i <= std::min<long>(u.SlabTypeRecordCount, decltype(u.SlabTypeRecords)::Upper); ++i) {
        const model::SlabTypeRecord& r = u.SlabTypeRecords[i];
        if (r.Text.empty()) break;
        // The thickness is rounded to whole centimetres, not cut: 8.6 becomes 9.
        Services.UserWallTypes.push_back(
            {r.Text, r.Value1, static_cast<int>(std::lround(r.Values[1])), r.Values[2], r.Values[6], r.Values[7]});
    }
}

}  // namespace

void PrintMemberLoads() {
    TakeUserWallTypes();
    const std::vector<MemberLoad> loads = ReadMemberLoads();
    bool beams = false, columns = false, panels = false;
    for (const MemberLoad& l : loads) {
        // The member number is tested before the kind, otherwise a column record of kind 0 would
        // ask for a beam table that then skips it.
        if (l.Member > ColumnLoadBase) columns = true;
        else if (l.Kind == 0) beams = true;
        else if (l.Kind == 1) panels = true;
    }
    // Panel loads can also stand in the project's external load table alone (V8 = 1), so it is
    // searched when the file has shown none; the search stops at the first hit.
    for (long i = 1; i <= Model.ExternalLoadCount && i <= decltype(Model.ExternalLoadTable)::Upper && !panels; ++i)
        panels = Model.ExternalLoadTable[i].V8 == 1;
    PrintPageHeader(2);
    bool soil = false;
    // The same limit of 99 storeys and the same test for a nonzero force as in PrintSoilLoadTable,
    // so that table is printed only when it will have at least one row.
    for (long s = 1; s <= std::min<long>(Model.StoreyCount, 99); ++s)
        if (Model.SoilLoadTable[s].SoilLoadX != 0 || Model.SoilLoadTable[s].SoilLoadY != 0) soil = true;
    if (soil) {
        PrintSoilLoadTable();
        Engine.LineY += 3;
    }
    if (beams) PrintBeamLoadTable(loads);
    if (panels) PrintPanelLoadTable();
    if (columns) PrintColumnLoadTable(loads);
    // One beam with both V17 and V18 positive is enough to print the table; either value alone
    // does not count.
    bool beamWalls = false;
    for (long b = 1; b <= Model.BeamTotal && !beamWalls; ++b)
        beamWalls = Model.BeamTable[b].V17 > 0 && Model.BeamTable[b].V18 > 0;
    if (beamWalls) PrintBeamWallTable();
    if (Model.WallTable[1].V6 != 0) PrintWallTable();
}

void PrintSoilLoadTable() {
    ChapterFrame f;
    f.Title = common::LangText("  YAPI ZEMİN İTKİSİ YÜK BİLGİLERİ", "  BUILDING HORIZONTAL SOIL LOADS ");
    // Cell widths without the borders, which the rows must fill exactly: the storey cell is 1
    // blank + 5 + 1 blank = 7, a force cell 1 + 9 + 1 = 11.
    const auto widths = {7, 11, 10, 11, 10};
    f.HeadLines = {TopRule(" ", widths),
                   common::LangText(" ¡ Kat   ¡     Px    ¡     Yo   ¡     Py    ¡     Xo   ¡",
                                    " ¡ Story ¡     Px    ¡     Yo   ¡     Py    ¡     Xo   ¡"),
                   ForceFactor() == 1 ? " ¡  no   ¡      t    ¡     m    ¡      t    ¡     m    ¡"
                                      : " ¡  no   ¡      kN   ¡     m    ¡      kN   ¡     m    ¡",
                   SeparatorRule(" ", widths)};
    f.Bottom = BottomRule(" ", widths);
    f.PrintHead();
    for (long s = 1; s <= std::min<long>(Model.StoreyCount, 99); ++s) {
        const model::SoilLoadEntry& e = Model.SoilLoadTable[s];
        if (e.SoilLoadX == 0 && e.SoilLoadY == 0) continue;
        // Only the forces take the unit factor; V2 and V4 stand under the metre heads and are
        // printed as stored.
        f.Line(" ¡ " + FieldNum(s, 5, 0) + " ¡ " + FieldNum(e.SoilLoadX * ForceFactor(), 9, 2) + " ¡ " +
               FieldNum(e.V2, 8, 2) + " ¡ " + FieldNum(e.SoilLoadY * ForceFactor(), 9, 2) + " ¡ " +
               FieldNum(e.V4, 8, 2) + " ¡");
    }
    f.Close();
}

// Writes the records of the load file first, then the concrete walls of the openings list, whose
// rows use the same columns but show the wall's thickness and height in place of live loads.
void PrintBeamLoadTable(const std::vector<MemberLoad>& loads) {
    ChapterFrame::StoreStartPage(BeamLoadsEntry);
    ChapterFrame f;
    f.Title = common::LangText("  KİRİŞ DÜŞEY YÜK BİLGİLERİ", "  VERTICAL LOADS ON BEAMS  ");
    f.AfterTitle = [] {
        Engine.LineY += 1;
        // Placing the sketch does not move LineY, so the table is printed beside it and not below
        // it.
        PlaceLoadPicture(LoadPicture::BeamLoads, 150, Engine.LineY);
    };
    const auto widths = {7, 7, 7, 8, 8, 9, 9, 12};
    f.HeadLines = {TopRule(" ", widths),
                   common::LangText(" ¡Kiriş  ¡   A1  ¡   A2  ¡   G1   ¡   G2   ¡    Q1   ¡    Q2   ¡ Yük elemani¡",
                                    " ¡Beam   ¡   A1  ¡   A2  ¡   G1   ¡   G2   ¡    Q1   ¡    Q2   ¡ Load member¡"),
                   LineLoadFactor() == 1
                       ? " ¡ no    ¡    m  ¡    m  ¡   t/m  ¡   t/m  ¡    t/m  ¡    t/m  ¡    no      ¡"
                       : " ¡ no    ¡    m  ¡    m  ¡  kN/m  ¡  kN/m  ¡   kN/m  ¡   kN/m  ¡    no      ¡",
                   SeparatorRule(" ", widths)};
    f.Bottom = BottomRule(" ", widths);
    f.PrintHead();
    const double k = LineLoadFactor();
    for (const MemberLoad& l : loads) {
        // Loads on panels and columns have tables of their own.
        if (l.Kind == 1 || l.Member > ColumnLoadBase) continue;
        f.BreakTest(10);
        const std::string source = LoadMemberText(l.SourceCode, l.Q1, l.Q2);
        // A load on no beam gets an empty beam cell and no storey filter.
        std::string beam;
        if (l.Member > 0) {
            // The member number comes straight from the file, so it is held against the end of the
            // beam table before it is used as an index.
            if (l.Member > decltype(Model.BeamTable)::Upper) continue;
            if (!StoreySelected(Model.BeamTable[l.Member].Number, Model.BeamDivisor)) continue;
            beam = BeamText(l.Member);
        }
        std::string g2, q2;
        // A load without length is a point load: it has no end value, and its Q2 is a code (1 left
        // end, 2 right end, otherwise an external load). The text is as wide as the 9-character
        // number it replaces, which keeps the borders in line.
        if (l.A2 != 0) {
            g2 = FieldNum(l.G2 * k, 8, 2);
            q2 = FieldNum(l.Q2 * k, 9, 2);
        } else {
            g2 = std::string(8, ' ');
            if (l.Q2 == 1) q2 = common::LangText("  sol uc ", " lft end ");
            else if (l.Q2 == 2) q2 = common::LangText("  sag uc ", " rgt end ");
            else q2 = common::LangText(" Dış yük ", "Ext. load");
        }
        f.Line(" ¡" + PadText(beam, 7) + V + FieldNum(l.A1, 7, 2) + V + FieldNum(l.A2, 7, 2) + V +
               FieldNum(l.G1 * k, 8, 2) + V + g2 + V + FieldNum(l.Q1 * k, 9, 2) + V + q2 + "¡ " + source + V);
    }
    // Concrete walls standing on beams, from the openings list.
    for (long i = 1; i <= decltype(Model.OpeningTable)::Upper; ++i) {
        const model::OpeningEntry& w = Model.OpeningTable[i];
        if (w.V1 == 0) break;
        if (w.V2 != 1 || w.V7 != 2) continue;
        // The beam index is stored either plainly or with 27000 added: 27005 means beam 5.
        const std::int32_t index = w.V1 < 27001 ? w.V1 : w.V1 - 27000;
        if (index < 1 || index > decltype(Model.BeamTable)::Upper) continue;
        const model::BeamEntry& b = Model.BeamTable[index];
        // The thickness is what remains of V17 below the thousands: 2025 gives 2025 - 2 * 1000 =
        // 25 cm.
        const long thickness = b.V17 - 1000 * static_cast<long>(rt::Int(b.V17 / 1000.0));
        const double a1 = w.V3 / 100.0, a2 = w.V4 / 100.0, h = w.V6 / 100.0;
        // Height in metres times thickness in centimetres, hence the division by 100: 3 m, 20 cm
        // and a unit weight of 2.5 give 3 * 20 * 2.5 / 100 = 1.5 per metre. The weight is uniform,
        // so it fills both G1 and G2.
        const double g = h * (thickness * model::Options.ConcreteUnitWeight() / 100);
        f.Line(" ¡" + PadText(BeamText(index), 7) + V + FieldNum(a1, 7, 2) + V + FieldNum(a2, 7, 2) + V +
               FieldNum(g * k, 8, 2) + V + FieldNum(g * k, 8, 2) + V + PadText("  B=" + std::to_string(thickness), 9) + V +
               PadText("  H=" + std::to_string(w.V6), 9) + V + PadText(common::LangText("Beton Duvar", "Concrete Wall"), 12) + V);
    }
    f.Close();
}

namespace {

// One row of the column table: load case, Px, Py, Pz, Mx, My.
struct ColumnRow {
    std::string Case;
    double Px = 0, Py = 0, Pz = 0, Mx = 0, My = 0;
    // Tested on the values before the unit factors; a row whose five values are all smaller than
    // 0.01 in size is not printed.
    bool HasValue() const {
        const auto big = [](double v) { return v >= 0.01 || v <= -0.01; };
        return big(Px) || big(Py) || big(Pz) || big(Mx) || big(My);
    }
};

// The stored order is not the printed one: My (V2) comes before the case code (V3), and Pz (V5)
// before Py (V6).
ColumnRow ExternalColumnRow(const model::ExternalLoadEntry& e) {
    ColumnRow r;
    r.My = e.V2;
    r.Case = LoadCaseText(static_cast<std::int32_t>(rt::CInt(e.V3)));
    r.Px = e.V4;
    r.Pz = e.V5;
    r.Py = e.V6;
    r.Mx = e.V7;
    return r;
}

}  // namespace

// Joins two sources: the column records of the load file, in file order, and the external column
// loads of the project model. The latter are printed with their column's record where it has one
// of kind 3, the rest at the end; the printed flags keep a load from appearing twice.
void PrintColumnLoadTable(const std::vector<MemberLoad>& loads) {
    // The table starts on a new page when less than 100 mm are left on this one.
    if (Engine.LineY <= Engine.UsablePageHeight - 100) Engine.LineY += 3;
    else PrintPageHeader(1);
    ChapterFrame::StoreStartPage(ColumnLoadsEntry);
    ChapterFrame f;
    f.Title = common::LangText("  KOLON YÜK BİLGİLERİ", "  LOADS ON COLUMNS   ");
    f.AfterTitle = [] { PlaceLoadPicture(LoadPicture::ColumnLoads, 160, Engine.LineY); };
    const auto widths = {7, 14, 8, 8, 8, 8, 8, 12};
    int offset = 0;
    const std::string units = model::Options.PressureUnitFactor == 1
        ? " ¡ no    ¡              ¡    t   ¡    t   ¡    t   ¡   tm   ¡   tm   ¡   no       ¡"
        : " ¡ no    ¡              ¡    kN  ¡    kN  ¡    kN  ¡   kNm  ¡   kNm  ¡   no       ¡";
    f.HeadLines = {TopRule(" ", widths),
                   common::LangText(" ¡Kolon  ¡ Kombinasyon  ¡   Px   ¡   Py   ¡   Pz   ¡   Mx   ¡   My   ¡  Eleman    ¡",
                                    " ¡Column ¡ Combination  ¡   Px   ¡   Py   ¡   Pz   ¡   Mx   ¡   My   ¡ Load member¡"),
                   ConvertTurkishChars(units, offset), SeparatorRule(" ", widths)};
    f.Bottom = BottomRule(" ", widths);
    f.PrintHead();

    const double kf = ForceFactor(), km = MomentFactor();
    // The row lambda reads both texts by reference, so they must be set for the current load
    // before it is called.
    std::string column, source;
    const auto row = [&](const ColumnRow& r) {
        f.Line(" ¡" + PadText(column, 7) + V + PadText(r.Case, 14) + V + FieldNum(r.Px * kf, 8, 2) + V +
               FieldNum(r.Py * kf, 8, 2) + V + FieldNum(r.Pz * kf, 8, 2) + V + FieldNum(r.Mx * km, 8, 2) + V +
               FieldNum(r.My * km, 8, 2) + "¡ " + PadText(source, 11) + V);
    };

    // External column loads by column number, each printed once.
    constexpr long lastExternal = decltype(Model.ExternalLoadTable)::Upper;
    // The external list ends at the first entry with number 0 or at the end of the table.
    long externalEnd = 0;
    while (externalEnd < lastExternal && Model.ExternalLoadTable[externalEnd + 1].Number != 0) ++externalEnd;
    // One flag more than there are loads, since the flags are indexed by the table's own numbers,
    // which start at 1.
    std::vector<char> printed(static_cast<std::size_t>(externalEnd) + 1, 0);
    // A column can have several external loads; entries with the same key keep their table order,
    // so they print in that order.
    std::multimap<std::int32_t, long> externalByColumn;
    for (long i = 1; i <= externalEnd; ++i)
        if (Model.ExternalLoadTable[i].V8 == 3) externalByColumn.emplace(Model.ExternalLoadTable[i].Number, i);

    for (const MemberLoad& l : loads) {
        if (l.Member < ColumnLoadBase) continue;
        f.BreakTest(10);
        // Column records use the beam fields differently: G1, G2 and A1 are the dead Pz, Mx and
        // My, and Q1, Q2 and A2 the live ones. Px and Py are 0 here and can come only from
        // external loads.
        ColumnRow dead{LoadCaseText(0), 0, 0, l.G1, l.G2, l.A1};
        ColumnRow live{LoadCaseText(1), 0, 0, l.Q1, l.Q2, l.A2};
        if (l.SourceCode < 0) {
            const std::int32_t index = -l.SourceCode;
            std::string letter = "K";
            if (index > Model.BeamCount) letter = "M";
            else if (index <= decltype(Model.BeamTable)::Upper && Model.BeamTable[index].V15 != 0) letter = "P";
            source = index <= decltype(Model.BeamTable)::Upper
                ? common::ElementLetter(letter) + PadText(common::ElementName(Model.BeamTable[index].Number, Model.BeamDivisor), 10)
                : std::string(11, ' ');
        } else if (l.SourceCode > 0) {
            source = LoadMemberText(l.SourceCode, l.Q1, l.Q2);
        }
        // Member 100012 is column 12.
        const std::int32_t c = l.Member - ColumnLoadBase;
        if (c < 1 || c > decltype(Model.ColumnTable)::Upper) continue;
        const std::int32_t number = Model.ColumnTable[c].Number;
        column = common::ElementLetter("S") + PadText(common::ElementName(number, Model.ColumnDivisor), 10);
        if (!StoreySelected(number, Model.ColumnDivisor)) continue;
        if (l.SourceCode == 0) source = common::LangText("Dış Yük  ", "Ex.load  ");
        // A record of kind 3 only points to the column's external loads; the values come from the
        // project model. The first such record prints them all, and a further one for the same
        // column finds them marked.
        if (l.Kind == 3) {
            const auto [first, last] = externalByColumn.equal_range(number);
            for (auto it = first; it != last; ++it) {
                if (printed[static_cast<std::size_t>(it->second)]) continue;
                const ColumnRow r = ExternalColumnRow(Model.ExternalLoadTable[it->second]);
                if (!r.HasValue()) continue;
                f.BreakTest(10);
                row(r);
                printed[static_cast<std::size_t>(it->second)] = 1;
            }
            continue;
        }
        // Dead and live loads are separate rows, and either is left out when it has no value.
        if (dead.HasValue()) row(dead);
        if (live.HasValue()) {
            f.BreakTest(10);
            row(live);
        }
    }
    // The external column loads of columns with no load record.
    for (long i = 1; i <= externalEnd; ++i) {
        const model::ExternalLoadEntry& e = Model.ExternalLoadTable[i];
        if (printed[static_cast<std::size_t>(i)] || e.V8 != 3) continue;
        column = common::ElementLetter("S") + PadText(common::ElementName(e.Number, Model.ColumnDivisor), 6);
        // These loads have no load member; without the clearing the cell would repeat the text of
        // the last record above.
        source.clear();
        const ColumnRow r = ExternalColumnRow(e);
        if (!r.HasValue()) continue;
        f.BreakTest(10);
        row(r);
        printed[static_cast<std::size_t>(i)] = 1;
    }
    f.Close();
}

}  // namespace dralip::slab_beam
