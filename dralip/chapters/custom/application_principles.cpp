// The application principles table of the custom tables (TBDY2018 only).

#include "dralip/chapters/custom/application_principles.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/member_checks/polygon_column_legs.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/outline_points.h"
#include "engineering/walls/panel_length.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"

namespace dralip {

// Shared by the whole table: TakeApplicationClasses fills it, and the row, table and print
// functions read it. PrintApplicationPrinciples does not fill it, so the classes must be taken
// beforehand.
BuildingClasses ApplicationClasses;

namespace {

using VM = model::VerticalMemberRecord;
// Highest storey the tables handle. It caps the storey count and sizes the sums, whose index 0
// stays unused.
constexpr int Storeys = 99;

// Pads short text with blanks and cuts long text, since the table borders line up only if every
// cell has its exact width.
std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Fitting comes after the character conversion, so the width holds for the text as it is printed.
std::string PadPrint(const std::string& text, std::size_t width) {
    int offset = 0;
    return Fit(ConvertTurkishChars(PrintableText(text), offset), width);
}

// Under the default rounding mode halves go to the even neighbour: 30.5 gives 30 and 31.5 gives
// 32.
std::string Whole(double v) { return std::to_string(static_cast<long>(std::nearbyint(v))); }

// Moves the shared LineY down by 3 before printing, so callers never advance for an ordinary row.
// The last text is kept so that a table can tell whether a rule was just drawn and avoid doubling
// it.
struct Writer {
    std::string last;
    void Line(const std::string& text, int bold = 0, double size = 8) {
        Engine.LineY += 3;
        PrintLine(text, Engine.LineX, Engine.LineY, size, bold);
        last = text;
    }
};

// Cell widths exclude the borders: cells {2, 3} give 2 + 3 fill characters plus 3 border
// characters, 8 in all. The widths must match the fixed texts of the rows.
std::string Border(const std::vector<int>& cells, char left, char joint, char right) {
    std::string r(1, left);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        r.append(static_cast<std::size_t>(cells[i]), '\xC4');
        r += i + 1 == cells.size() ? right : joint;
    }
    return r;
}

// The index has two meanings, chosen by the wall flag, so it must not be used before that flag is
// tested.
struct Member {
    bool wall = false;
    long index = 0;  // column index, or the wall's ".SWL" record
    int storey = 0;
};

// ac, awx and awy are in cm² while ap is in m²; RatioTable converts between them. ac includes the
// wall areas, which are held again by direction in awx and awy.
struct Sums {
    double ac = 0, awx = 0, awy = 0, ap = 0;
};

// A missing or negative divisor falls back to 100, which keeps the storey and label arithmetic
// from dividing by zero.
std::int32_t Divisor(std::int32_t d) { return d > 0 ? d : 100; }

// Collects columns and wall records, sorts both by member number and groups them by storey.
// AreasTable walks the result once from front to back and depends on the ascending storeys.
std::vector<Member> MemberList() {
    const model::ProjectModel& m = model::Model;
    std::vector<long> columns, walls;
    for (long i = 1; i <= m.ColumnTotal && i <= decltype(m.ColumnTable)::Upper; ++i) columns.push_back(i);
    std::stable_sort(columns.begin(), columns.end(), [&](long a, long b) { return m.ColumnTable[a].Number < m.ColumnTable[b].Number; });
    std::vector<std::pair<long, long>> panels;  // record, panel
    for (long r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
        VM rec;
        rt::Get(model::PanelFileNo, r, rec);
        // Records whose link falls outside BeamTable are dropped here; MemberRow later indexes
        // BeamTable with the same link without testing it first.
        const long panel = rec.Get(VM::PanelLink);
        if (panel >= 1 && panel <= decltype(m.BeamTable)::Upper) panels.emplace_back(r, panel);
    }
    // The stable sort keeps records with equal panel numbers in file order.
    std::stable_sort(panels.begin(), panels.end(),
                     [&](const auto& a, const auto& b) { return m.BeamTable[a.second].Number < m.BeamTable[b.second].Number; });
    // By storey: the columns, then the walls, each in the order above.
    const int storeys = std::min<int>(m.StoreyCount, Storeys);
    std::vector<std::vector<Member>> byStorey(static_cast<std::size_t>(storeys) + 1);
    const auto add = [&](std::int32_t storey, const Member& e) {
        // A member whose storey lies outside 1..storeys is left out of the list, and so of the
        // rows and the sums too.
        if (storey >= 1 && storey <= storeys) byStorey[static_cast<std::size_t>(storey)].push_back(e);
    };
    for (long c : columns) {
        // The storey is the whole part of number over divisor: 203 with divisor 100 lies on storey
        // 2.
        const std::int32_t p = m.ColumnTable[c].Number / Divisor(m.ColumnDivisor);
        add(p, {false, c, p});
    }
    for (const auto& w : panels) {
        const std::int32_t p = m.BeamTable[w.second].Number / Divisor(m.BeamDivisor);
        add(p, {true, w.first, p});
    }
    std::vector<Member> list;
    for (const auto& storey : byStorey) list.insert(list.end(), storey.begin(), storey.end());
    return list;
}

// Reads the shared current concrete class, so SetElementMaterial must have run for the member
// first. An index outside the table gives 0, which MemberRow treats as no strength.
double Fck() {
    const common::MaterialState& s = common::Materials;
    return s.CurrentConcreteClass >= 0 && s.CurrentConcreteClass <= 20 ? s.ConcreteClassStrength[s.CurrentConcreteClass] : 0;
}

// Ndm: the largest of |N| + Ng + Nq over the four seismic cases, from 0.
double DesignAxialForce(const VM& r) {
    // With Ng = 100, Nq = 40 and seismic forces of -60 and 50, the first gives 60 + 100 + 40 = 200
    // and governs: the sign of the seismic force does not matter.
    const double ng = r.Get(VM::AxialForce, 1), nq = r.Get(VM::AxialForce, 2);
    double n = 0;
    for (int s = 9; s <= 12; ++s) n = std::max(n, std::fabs(r.Get(VM::AxialForce, s)) + ng + nq);
    return n;
}

// The row of a member; false when it has none (a polygon of fewer than 3 points).
// The polygon-column entry of each member number, found once per table.
using PolygonIndex = std::unordered_map<std::int32_t, long>;

// Maps a column number to its table entry, which spares a table search per row. If a number occurs
// twice, the later entry wins.
PolygonIndex PolygonEntries() {
    const model::ProjectModel& m = model::Model;
    PolygonIndex index;
    for (long i = 1; i <= m.PolygonColumnCount && i <= decltype(m.PolygonColumnTable)::Upper; ++i) index[m.PolygonColumnTable[i].Number] = i;
    return index;
}

// Works out the areas, type text and axial ratio of one member, then builds the row and adds the
// areas to the storey's sums. On false neither row nor sums has been changed, so the caller can
// simply skip the member.
bool MemberRow(const Member& e, const PolygonIndex& polygons, std::string& row, Sums& sums) {
    const model::ProjectModel& m = model::Model;
    const BuildingClasses& k = ApplicationClasses;
    double ac = 0, awx = 0, awy = 0;
    bool wallLike = true;
    std::string label, type;
    VM r;
    if (e.wall) {
        rt::Get(model::PanelFileNo, e.index, r);
        const long panel = r.Get(VM::PanelLink);
        const model::BeamEntry& b = m.BeamTable[panel];
        // The panel runs along its line axis; the crossings with its end and start axes give the
        // axis length before the supports are taken into account.
        const double dx = common::AxisCrossX(b.LineAxis, b.EndAxis) - common::AxisCrossX(b.LineAxis, b.StartAxis);
        const double dy = common::AxisCrossY(b.LineAxis, b.EndAxis) - common::AxisCrossY(b.LineAxis, b.StartAxis);
        model::BeamRecord line;
        if (panel >= 1) rt::Get(model::BeamFileNo, panel, line);
        // The factor 100 brings the length from m to cm, the unit of the width: 3 m by 25 cm gives
        // 300 × 25 = 7500 cm².
        const double length = engineering::PanelLength(std::hypot(dx, dy), line.Get(model::BeamRecord::StartSupportOuter),
                                          line.Get(model::BeamRecord::EndSupportOuter)) * 100,
                     t = b.Width;
        // A panel counts whole in one direction: X when its line axis number is above 2000,
        // otherwise Y.
        ac = length * t;
        (b.LineAxis > 2000 ? awx : awy) = ac;
        label = Fit("P" + common::ElementName(b.Number, m.BeamDivisor), 8);
        type = PadPrint(Whole(length) + "/" + Whole(t), 7) + common::LangText(" Perde", " Shear wall");
        common::SetElementMaterial(b.MaterialNumber);
    } else {
        const model::ColumnEntry& c = m.ColumnTable[e.index];
        rt::Get(model::ColumnFileNo, e.index, r);
        wallLike = r.Get(VM::WallDirection) != 0;
        // The remainder is the column's number within its storey, 203 with divisor 100 giving 3,
        // and that selects the node holding the section kind. Outside the node table the shape
        // becomes 0 and the member ends up without a row; n is dereferenced only where it is not
        // null.
        const std::int32_t number = c.Number - (c.Number / Divisor(m.ColumnDivisor)) * Divisor(m.ColumnDivisor);
        const model::NodeEntry* n = number >= 1 && number <= decltype(m.NodeTable)::Upper ? &m.NodeTable[number] : nullptr;
        const int shape = n ? n->Kind : 0;
        if (shape == 1) {
            const double bx = c.SizeX, by = c.SizeY, big = std::max(bx, by), small = std::min(bx, by);
            ac = bx * by;
            // A rectangular wall counts whole in the direction of its longer side: 30 by 200 puts
            // 6000 cm² in Y. A square one goes to Y.
            if (wallLike) (bx > by ? awx : awy) = ac;
            type = PadPrint(Whole(big) + "/" + Whole(small), 7);
            // The side ratio is judged only for columns in use class 3. 60/40 = 1.5 still passes;
            // a zero short side is tested before the division and gets the failing mark.
            if (k.UseClass == 3 && !wallLike) type += small > 0 && big / small <= 1.5 ? "< 1.5 ò" : "> 1.5 ñ";
        } else if (shape == 2) {
            // Uses 3.14 for pi, so a diameter of 50 gives 1962.5 cm².
            ac = c.SizeX * 3.14 * c.SizeX / 4;
            type = wallLike ? "D=" + PadPrint(Whole(c.SizeX), 7) : common::LangText("Daire Kolon", "Cicle Column");
        } else {
            // Polygon sections (and shapes without a rule, which load no outline).
            const auto found = polygons.find(c.Number);
            // A section of another kind, or a polygon column without an entry, gets no row and
            // adds nothing to the sums.
            if (shape != 3 || found == polygons.end()) return false;
            const long entry = found->second;
            // Loads the outline into the shared work polygon and turns it by the node's angle,
            // converted from degrees to radians. The area below is taken from that shared state,
            // so nothing may load another outline in between.
            dralip::LoadElementPolygon(m.PolygonColumnTable[entry].OutlineTag);
            common::RotatePolygon(n->Angle / 57.29578);
            const common::WorkPolygonState& w = common::WorkPolygon;
            if (w.WorkPolygonCount < 3) return false;
            double twice = 0;
            // Neighbouring points add their cross products, which gives twice the signed area; the
            // absolute value makes the result independent of the direction of the outline.
            for (long i = 1; i < w.WorkPolygonCount; ++i)
                twice += double(w.WorkPolygonX[i + 1]) * w.WorkPolygonY[i] - double(w.WorkPolygonY[i + 1]) * w.WorkPolygonX[i];
            ac = std::fabs(twice / 2);
            if (wallLike) {
                // The area goes to X and Y in the shares of the outline's wall legs.
                const member_checks::PolygonLegs legs =
                    member_checks::PolygonColumnLegs(c.SizeX, c.SizeY, model::Options.Value[12][1] - 1.5, 1);
                // A refused leg search is logged but does not drop the row: the leg areas returned
                // are still used.
                if (legs.Status != engineering::WallLegsStatus::Found)
                    model::LogProjectError(engineering::WallLegsRefusalLine(static_cast<std::int32_t>(e.index), w, legs.Status));
                const double sum = double(legs.AreaX) + legs.AreaY;
                // Scales the leg areas so that together they equal the section area: legs of 2000
                // and 3000 in a section of 4500 become 1800 and 2700. A zero sum skips the
                // division and keeps the values as returned.
                awx = sum > 0 ? legs.AreaX * ac / sum : legs.AreaX;
                awy = sum > 0 ? legs.AreaY * ac / sum : legs.AreaY;
            } else {
                type = common::LangText("Poligon Kolon", "Polygon Column");
            }
        }
        if (wallLike) type += common::LangText(" Perde", " Shear wall");
        label = Fit(common::ElementLetter("S") + common::ElementName(c.Number, m.ColumnDivisor), 8);
        common::SetElementMaterial(c.MaterialNumber);
    }
    // The force must be taken from r after the branch above has read it, and the strength after
    // that branch has set the material.
    const double ndm = DesignAxialForce(r), fck = Fck();
    // Without an area or a strength the ratio is not calculated, and the row gets 9 + 18 blanks in
    // its place so that the border stays in line.
    const bool defined = ac > 0 && fck > 0;
    // The factor 1000 turns tonnes into kg to suit cm²: 150 t on 3000 cm² with a strength of 250
    // gives 150000 / 3000 / 250 = 0.2.
    const double ratio = defined ? ndm * 1000 / ac / fck : 0;
    row = "¡" + label + "¡" + Fit(" " + type + std::string(11, ' '), 15) + " ¡" + common::FieldNum(ac, 8, 0) + "¡ " +
          common::FieldNum(awx, 8, 0) + "¡ " + common::FieldNum(awy, 8, 0) + "¡" + common::FieldNum(ndm, 9, 3) + "¡ " +
          (defined ? common::FieldNum(ratio, 9, 3) + AxialRatioCell(ratio, e.wall || wallLike, k.HeightClass, k.UseClass)
                   : std::string(9 + 18, ' ')) +
          "¡";
    sums.ac += ac, sums.awx += awx, sums.awy += awy;
    return true;
}

std::string StoreyLabel(int p) { return Fit(common::LangText("KAT :", "STORY") + rt::Str(p) + std::string(8, ' '), 8); }

// True when less than the reserve is left on the page, measured in LineY units. Text file output
// has no page breaks here, so it always gives false.
bool PageFull(double reserve) { return Engine.LineY > Engine.UsablePageHeight - reserve && Engine.OutputMode != OutputTextFile; }

// Prints the members storey by storey with a sum row after each and fills the area sums on the
// way. RatioTable reads these sums, so this table has to be printed first.
void AreasTable(Writer& w, const std::vector<Member>& members, std::vector<Sums>& sums, int storeys) {
    const BuildingClasses& k = ApplicationClasses;
    const std::vector<int> cells = {8, 16, 8, 9, 9, 9, 28};
    w.Line(PrintableText(common::LangText(" Kolon ve Perdelerin alanları  ", " Cross-sectional areas of columns and walls  ")) + "(cm²)", 1, 10);
    std::string title1 = common::LangText("¡Kolon   ¡  Kolon/Perde   ¡   Ac   ¡   Awx   ¡   Awy   ¡   Ndm   ¡Ndm/(Ac×fck) < 0.35 kolon   ¡",
                                          "¡Column  ¡  Column/Swall  ¡   Ac   ¡   Awx   ¡   Awy   ¡   Ndm   ¡Ndm/(Ac×fck) < 0.35 column  ¡ ");
    std::string title2 = common::LangText("¡        ¡      tipi      ¡   cm²  ¡   cm²   ¡   cm²   ¡   t     ¡Ndm/(Ac×fck) < 0.25 perde   ¡",
                                          "¡        ¡      typ       ¡   cm²  ¡   cm²   ¡   cm²   ¡   t     ¡Ndm/(Ac×fck) < 0.25 Swall   ¡" +
                                              std::string(45, ' '));
    // Overwrites a phrase with as many blanks, so the borders to its right keep their place. The
    // phrase has to match the title's language and spelling exactly; otherwise the title stays as
    // it is.
    const auto blank = [](std::string& line, const std::string& phrase) {
        const std::size_t at = line.find(phrase);
        if (at != std::string::npos) line.replace(at, phrase.size(), std::string(phrase.size(), ' '));
    };
    // The limits disappear from the title in the same cases in which AxialRatioCell leaves its
    // cell blank, so title and cells must change together.
    if (k.HeightClass > 6) blank(title2, common::LangText("< 0.25 perde", "< 0.25 Swall"));
    if (k.UseClass != 3) blank(title1, common::LangText("< 0.35 kolon", "< 0.35 column"));
    // Index 0 is a placeholder: 1 to 4 form the heading and 5 closes the table.
    const std::string head[6] = {"", Border(cells, '\xDA', '\xC2', '\xBF'), PrintableText(title1), PrintableText(title2),
                                 Border(cells, '\xC3', '\xC5', '\xB4'), Border(cells, '\xC0', '\xC1', '\xD9')};
    const auto heads = [&] {
        for (int i = 1; i <= 4; ++i) w.Line(head[i]);
    };
    heads();
    const PolygonIndex polygons = PolygonEntries();
    std::size_t next = 0;  // the list runs storey by storey
    for (int p = 1; p <= storeys; ++p) {
        // Stops at the first member of another storey and resumes there on the next pass; next is
        // never reset, which works because the list ascends by storey.
        for (; next < members.size() && members[next].storey == p; ++next) {
            const Member& e = members[next];
            std::string row;
            if (!MemberRow(e, polygons, row, sums[static_cast<std::size_t>(p)])) continue;
            w.Line(PrintableText(row));
            if (PageFull(15)) {
                w.Line(head[5]);
                PrintPageHeader(1);
                heads();
            }
        }
        // The separating rule is skipped when it was just printed, as happens after a repeated
        // heading or on a storey without rows.
        if (w.last != head[4]) w.Line(head[4]);
        const Sums& s = sums[static_cast<std::size_t>(p)];
        w.Line("¡" + StoreyLabel(p) + "¡         äAc    ¡" + common::FieldNum(s.ac, 8, 0) + "¡ " + common::FieldNum(s.awx, 8, 0) + "¡ " +
                   common::FieldNum(s.awy, 8, 0) + "¡         ¡                            ¡",
               1);
        // The last storey closes the table without starting a new page, which would otherwise
        // carry a heading with no rows.
        if (PageFull(25)) {
            w.Line(head[5]);
            if (p != storeys) {
                PrintPageHeader(1);
                heads();
            }
        } else if (p != storeys) {
            w.Line(head[4]);
            w.Line(head[2]);
            w.Line(head[3]);
            w.Line(head[4]);
        } else {
            w.Line(head[5]);
        }
    }
}

double SlabArea(const model::FloorEntry& f) {
    const std::int32_t a[4] = {f.V9, f.V10, f.V11, f.V12};
    // Pairs the first two axes with the last two in an order that walks round the outline. Another
    // order, such as crossing both first axes with each second one in turn, would make the outline
    // intersect itself and spoil the area.
    const std::int32_t pairs[4][2] = {{a[0], a[2]}, {a[1], a[2]}, {a[1], a[3]}, {a[0], a[3]}};
    double x[5], y[5];
    for (int i = 0; i < 4; ++i) {
        x[i] = common::AxisCrossX(pairs[i][0], pairs[i][1]);
        y[i] = common::AxisCrossY(pairs[i][0], pairs[i][1]);
    }
    // The first corner is repeated so that the loop also takes in the closing edge.
    x[4] = x[0], y[4] = y[0];
    double twice = 0;
    // A rectangle of 4 by 5 m sums to 40 in absolute value, and half of it is 20 m².
    for (int i = 0; i < 4; ++i) twice += x[i] * y[i + 1] - x[i + 1] * y[i];
    return std::fabs(twice) / 2;
}

// Lists the slabs four to a line and adds their areas to the storey's ap, which RatioTable later
// divides by. Without this pass the ratios stay blank.
void SlabTable(Writer& w, std::vector<Sums>& sums, int storeys) {
    const model::ProjectModel& m = model::Model;
    const std::vector<int> cells = {8, 10, 8, 10, 8, 10, 8, 10};
    // A blank row that fills up slab lines with fewer than four entries: 4 × 8 + 4 × 10 cell
    // characters and 9 borders make the 81 to which lines are cut.
    const std::string empty = "¡        ¡          ¡        ¡          ¡        ¡          ¡        ¡          ¡";
    w.Line(PrintableText(common::LangText(" Plak ve kat alanları  ", " Slab and floor areas")) + "(m²)", 1, 10);
    const std::string head[5] = {"", Border(cells, '\xDA', '\xC2', '\xBF'),
                                 PrintableText(common::LangText("¡ Plak   ¡    Apj   ¡ Plak   ¡    Apj   ¡ Plak   ¡    Apj   ¡ Plak   ¡    Apj   ¡",
                                                                "¡ Slab   ¡    Apj   ¡ Slab   ¡    Apj   ¡ Slab   ¡    Apj   ¡ Slab   ¡    Apj   ¡")),
                                 Border(cells, '\xC3', '\xC5', '\xB4'), Border(cells, '\xC0', '\xC1', '\xD9')};
    for (int i = 1; i <= 3; ++i) w.Line(head[i]);
    std::vector<long> slabs;
    // The first entry with number 0 ends the slab list, even if later ones are filled.
    for (long s = 1; s <= decltype(m.FloorTable)::Upper && m.FloorTable[s].Number != 0; ++s) slabs.push_back(s);
    std::stable_sort(slabs.begin(), slabs.end(), [&](long a, long b) { return m.FloorTable[a].Number < m.FloorTable[b].Number; });
    std::size_t next = 0;  // sorted by member number, so storey by storey
    for (int p = 1; p <= storeys; ++p) {
        std::string line;
        int inLine = 0;
        // The test is at most p rather than equal, so a slab below storey 1 cannot block the walk:
        // number 45 with divisor 100 has storey 0, is passed over at p = 1 and adds no area.
        for (; next < slabs.size() && m.FloorTable[slabs[next]].Number / Divisor(m.SlabDivisor) <= p; ++next) {
            const model::FloorEntry& f = m.FloorTable[slabs[next]];
            if (f.Number / Divisor(m.SlabDivisor) != p) continue;
            const double area = SlabArea(f);
            sums[static_cast<std::size_t>(p)].ap += area;
            line += "¡" + Fit(common::ElementLetter("D") + common::ElementName(f.Number, m.SlabDivisor), 8) + "¡" + common::FieldNum(area, 9, 2) + " ";
            if (++inLine == 4) {
                // Four slabs make 80 characters, so the cut takes just the closing border from the
                // blank row.
                w.Line((line + empty).substr(0, 81));
                line.clear();
                inLine = 0;
                if (PageFull(15)) {
                    w.Line(head[4]);
                    PrintPageHeader(1);
                    for (int i = 1; i <= 3; ++i) w.Line(head[i]);
                }
            }
        }
        // Prints the remaining one to three slabs, with the blank row supplying the unused cells.
        if (inLine > 0) w.Line((line + empty).substr(0, 81));
        w.Line(head[3]);
        w.Line("¡" + StoreyLabel(p) + "¡          ¡   äAp  ¡" + common::FieldNum(sums[static_cast<std::size_t>(p)].ap, 9, 2) +
                   " ¡        ¡          ¡        ¡          ¡",
               1);
        if (PageFull(25)) {
            w.Line(head[4]);
            if (p != storeys) {
                PrintPageHeader(1);
                for (int i = 1; i <= 3; ++i) w.Line(head[i]);
            }
        } else if (p != storeys) {
            w.Line(head[3]);
            w.Line(head[2]);
            w.Line(head[3]);
        } else {
            w.Line(head[4]);
        }
    }
}

// A value equal to the requirement passes.
std::string Mark(double value, double required) { return value >= required ? " ò" : " ñ"; }

// Prints the area ratios of storeys 1 to top against one required value. With wallsOnly the column
// area is left out of both the cells and the ratios. It reads the sums of the two tables before it
// and changes none of them.
void RatioTable(Writer& w, const std::vector<Sums>& sums, int top, bool wallsOnly, float required) {
    const std::vector<int> cells = wallsOnly ? std::vector<int>{8, 9, 9, 9, 17, 17} : std::vector<int>{8, 8, 9, 9, 9, 16, 16};
    if (wallsOnly)
        w.Line(PrintableText(common::LangText(" BYS<6 olan yapıların, katlarında perde enkesit alanı oranı",
                                              " Shear wall cross-section area ratio on floors of buildings with BYS<6")),
               1, 10);
    else
        w.Line(PrintableText(common::LangText(" Katlarda kolon, perde enkesit alanı oranı", " Column, Shear wall cross-sectional area ratio on floors")), 1, 10);
    Engine.LineY += 1;
    const std::string head[6] = {
        wallsOnly ? "(äAwi)j/Apj È min(0.002×N,0.02)×Sds=" + common::FieldNum(required, 5, 3)
                  : "(äAci)j/Apj+(äAwi)j/ApjÈmax[0.009,min(0.003×N,0.03)]×Sds=" + common::FieldNum(required, 5, 3),
        Border(cells, '\xDA', '\xC2', '\xBF'),
        wallsOnly ? common::LangText("¡  Kat   ¡   Awx   ¡   Awy   ¡    Ap   ¡(äAwxi)j/Apj È   ¡(äAwyi)j/Apj È   ¡",
                                     "¡ Story  ¡   Awx   ¡   Awy   ¡    Ap   ¡(äAwxi)j/Apj È   ¡(äAwyi)j/Apj È   ¡")
                  : common::LangText("¡  Kat   ¡   Ac   ¡   Awx   ¡   Awy   ¡    Ap   ¡(äAci)j/Apj+(äAwi)j/ApjÈ         ¡",
                                     "¡ Story  ¡   Ac   ¡   Awx   ¡   Awy   ¡    Ap   ¡(äAci)j/Apj+(äAwi)j/ApjÈ         ¡"),
        wallsOnly ? "¡        ¡    m²   ¡    m²   ¡    m²   ¡        X        ¡        Y        ¡"
                  : "¡        ¡   m²   ¡    m²   ¡    m²   ¡    m²   ¡        X       ¡        Y       ¡",
        Border(cells, '\xC3', '\xC5', '\xB4'), Border(cells, '\xC0', '\xC1', '\xD9')};
    const auto heads = [&] {
        for (int i = 0; i <= 4; ++i) w.Line(PrintableText(head[i]));
    };
    heads();
    for (int s = 1; s <= top; ++s) {
        const Sums& v = sums[static_cast<std::size_t>(s)];
        // The wall areas are part of the storey's area sum too: the columns'
        // share is what is left, so that no wall counts twice.
        const double columns = v.ac - v.awx - v.awy;
        std::string row = "¡ " + Fit(std::to_string(s), 6) + " ¡";
        if (!wallsOnly) row += common::FieldNum(columns / 10000, 7, 2) + " ¡";
        row += common::FieldNum(v.awx / 10000, 8, 2) + " ¡" + common::FieldNum(v.awy / 10000, 8, 2) + " ¡" + common::FieldNum(v.ap, 8, 2) + " ¡";
        // A storey without slab area has no ratio; its two cells stay blank instead of dividing by
        // zero.
        if (v.ap > 0) {
            // The areas are divided by 10000 to reach m². With 20000 cm² of columns, 20000 in X,
            // 10000 in Y and 400 m² of slab, X gives 4 / 400 = 0.01 and Y gives 3 / 400 = 0.0075.
            const double x = ((wallsOnly ? 0 : columns) + v.awx) / 10000 / v.ap, y = ((wallsOnly ? 0 : columns) + v.awy) / 10000 / v.ap;
            if (wallsOnly)
                row += "  " + common::FieldNum(x, 8, 3) + Mark(x, required) + "     ¡   " + common::FieldNum(y, 8, 3) + Mark(y, required) + "    ¡";
            else
                row += common::FieldNum(x, 8, 3) + Mark(x, required) + "      ¡ " + common::FieldNum(y, 8, 3) + Mark(y, required) + "     ¡";
        } else {
            row += wallsOnly ? "  " + std::string(15, ' ') + "¡                 ¡" : "                ¡                ¡";
        }
        w.Line(PrintableText(row));
        // No new page is started after the last storey, since its heading would have no rows under
        // it.
        if (PageFull(25) && s != top) {
            w.Line(head[5]);
            PrintPageHeader(1);
            heads();
        }
    }
    // Compares with the converted text because that is what the heading printed and Writer kept.
    if (w.last != PrintableText(head[4])) w.Line(head[5]);
}

}  // namespace

// Takes the height and use classes from the seismic report; the design class it also returns is
// not kept.
void TakeApplicationClasses() {
    int design = 0, height = 0, use = 0;
    seismic::PerformanceTargetsReport(design, height, use, 0);
    ApplicationClasses.HeightClass = height;
    ApplicationClasses.UseClass = use;
}

float RequiredAreaRatio(int storeys, float sds) {
    // For a factor of 1, 2 storeys give 0.006, raised to 0.009; 8 give 0.024; 12 give 0.036, held
    // at 0.03. The factor is applied after these bounds.
    return std::max(0.009f, std::min(0.003f * static_cast<float>(storeys), 0.03f)) * sds;
}

// Unlike the combined ratio this one has no lower bound: 4 storeys give 0.008, and from 10 storeys
// on it stays at 0.02, before the factor.
float RequiredWallRatio(int storeys, float sds) { return std::min(0.002f * static_cast<float>(storeys), 0.02f) * sds; }

std::string AxialRatioCell(double ratio, bool wallLike, int heightClass, int useClass) {
    // Walls are judged up to height class 6 and columns only in use class 3. Other cells are 18
    // blanks, the same width as a verdict.
    if ((wallLike && heightClass > 6) || (!wallLike && useClass != 3)) return std::string(18, ' ');
    const double limit = wallLike ? 0.25 : 0.35;
    // Reaching the limit already counts as over it: a column at exactly 0.35 is marked as failing.
    const bool over = ratio >= limit;
    return Fit((over ? " > " : " < ") + common::FieldNum(limit, 4, 2) + (over ? " ñ" : " ò"), 18);
}

void PrintApplicationPrinciples() {
    // Under any other seismic code nothing is printed, not even a page heading.
    if (model::Options.SeismicCodeIndex() != 6) return;
    const model::ProjectModel& m = model::Model;
    const BuildingClasses& k = ApplicationClasses;
    const int storeys = std::min<int>(m.StoreyCount, Storeys);
    const std::vector<Member> members = MemberList();
    Writer w;
    PrintPageHeader(0);
    w.Line(PrintableText(common::LangText(
               " Türkiye Bina Deprem Yönetmeliği Kapsamında yapılacak Binalarla İlgili Uygulama Esasları",
               " Application Principles Regarding Buildings to be Built Within the Scope of Türkiye Building Earthquake Regulation")),
           1, 10);
    Engine.LineY += 2;
    // The setting names the top storey only when it lies between 1 and storeys - 1; otherwise the
    // highest storey is used.
    const int top = m.Setting4_7 > 0 && m.Setting4_7 < storeys ? m.Setting4_7 : storeys;
    // Hn is measured from the upper basement level; the clamp keeps the index within the storey
    // table.
    const double hn = m.StoreyTable[std::clamp(top, 0, Storeys)].Level - model::UpperBasementLevel();
    w.Line(PrintableText(common::LangText("    BİNA YÜKSEKLİK SINIFI                   BYS   : ", "    BUILDING HEIGHT CLASS                   BHC   : ")) +
           std::to_string(k.HeightClass) + "   Hn=" + common::FormatNum(hn, "###0.0##") + "m");
    // The importance factor of the reports (the start-up may have set it back to 1).
    const float importance = seismic::ReportValuesOfProject().I;
    w.Line(PrintableText(common::LangText("    BİNA KULLANIM  SINIFI                   BKS   : ", "    BUILDING USE CLASS                      BUC   : ")) +
           std::to_string(k.UseClass) + "   I = " + common::FormatNum(importance, "#0.0#"));
    Engine.LineY += 3;
    static const struct {
        const char* text;
        int bold;
    } Rules[7] = {
        {"Tüm yapılarda,  (äAci)j/Apj+(äAwi)j/ApjÈmax[0.009,min(0.003×N,0.03)]×Sds  şartını sağlayacaktır.", 1},
        {"Bina Yukseklik Sınıfı BYS Ë 6 olan betonarme binalarda;", 1},
        {"   a - Perdeler Awi > Ndm / ( 0.25 fck) şartını sağlayacaktır.", 0},
        {"   b - Perdeler her iki doğrultuda, ¡(äAwi)j/Apj È min(0.002×N,0.02)×Sds  şartını sağlayacaktır.", 0},
        {"BKS =3 olan betonarme çerçevelerin tüm kolonlarında;", 1},
        {"   a - Uzun kenarın kısa kenara oran D/B < 1.5'den büyük olmayacaktır.", 0},
        {"   b - Kolonlarda Aci > Ndm / ( 0.35 fck) şartını sağlayacaktır.", 0},
    };
    for (int i = 0; i < 7; ++i) {
        int offset = 0;
        // The rules exist in Turkish only. In English empty lines are printed instead, so the
        // tables below start at the same height.
        w.Line(common::Language.EnglishFlag != 0 ? std::string() : ConvertTurkishChars(PrintableText(Rules[i].text), offset), Rules[i].bold);
        if (i == 0 || i == 6) Engine.LineY += 3;
    }
    // One entry per storey, with 0 unused. The two tables that follow fill it, and the ratio
    // tables afterwards depend on both.
    std::vector<Sums> sums(Storeys + 1);
    AreasTable(w, members, sums, storeys);
    if (PageFull(100)) PrintPageHeader(1);
    else Engine.LineY += 5;
    SlabTable(w, sums, storeys);
    // The storey count behind the limits leaves out the basements, taking the smaller count of the
    // two directions: top 8 with basements 2 and 3 gives n = 6.
    const int basement = static_cast<int>(std::min(model::BuildingClass.BasementStoreysX, model::BuildingClass.BasementStoreysY));
    const int n = top - basement;
    const float sds = m.SpectralAccelerationS;
    const auto pageTest = [&] {
        // The reserve grows by 3 per storey, the step of one printed row, so a ratio table starts
        // on a new page when its rows would not fit below.
        if (PageFull(35 + 3.0 * storeys)) PrintPageHeader(1);
        else Engine.LineY += 5;
    };
    pageTest();
    RatioTable(w, sums, top, false, RequiredAreaRatio(n, sds));
    // The walls-only table applies to height classes up to 5, as its title says.
    if (k.HeightClass > 5) return;
    pageTest();
    RatioTable(w, sums, top, true, RequiredWallRatio(n, sds));
}

}  // namespace dralip
