// The wall tables of the member loads chapter: the walls standing on beams
// and panels (two beams a line) and the project's wall list with the members
// that carry each wall.

#include <map>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/member_checks/wall_weight_per_area.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/continuous_footing_outline.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::slab_beam {

using model::Model;

namespace {

// The column border as a string rather than a single character, so the row expressions below can
// join cells to it with +.
const std::string V(1, BoxVertical);

std::string Converted(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}

// Splits packed codes into their leading and trailing digits: for 2019 / 1000.0 it gives 2, and
// the caller subtracts 2000 to get the remaining 19.
long WholePart(double v) { return static_cast<long>(rt::Int(v)); }

}  // namespace

// The wall type text of a type code after the thickness corrections.
std::string WallTypeText(int typeCode, int thickness) {
    // The correction changes only the name. The weight lookups in PrintBeamWallTable keep using
    // the uncorrected type code.
    int t = typeCode;
    // Anything thinner than 3 reads as a light panel whatever its code. Glass thicker than 8 reads
    // as brick: code 2 at 10 becomes 0, while code 2 at 8 stays glass.
    if (thickness < 3) t = 3;
    else if (thickness > 8 && t == 2) t = 0;
    switch (t) {
        case 0: return common::LangText("Tuğla", "Brick");
        case 1: return common::LangText("GazBeton", "GasConc.");
        case 2: return common::LangText("Cam Bölme", "Plate Glass");
        case 3: return common::LangText("Panel Duvar", "Light Panel");
        case 4: return common::LangText("Fabrikasyon Panel", "Fabricated Panel");
        case 5: return common::LangText("Taş duvar", "Stone wall");
        case 6: return common::LangText("Bims duvar", "Bims wall");
        case 7: return common::LangText("BA parapet", "RFC parapet");
        default: return Services.UnknownWallTypeName;
    }
}

// True only when both ends lie strictly past the same symmetry axis. With the axis at 10, a member
// from 10 to 12 is kept because 10 > 10 fails, and so is one that crosses the axis. X and Y are
// tested separately, so an end past X and the other past Y does not count.
bool BeyondSymmetry(double x1, double y1, double x2, double y2) {
    if (Engine.SymmetryOption <= 0) return false;
    // An axis id outside 1..1000 means no symmetry in that direction; the check also keeps the
    // table index in range.
    const std::int32_t ax = Model.Symmetry1, ay = Model.Symmetry2;
    if (ax > 0 && ax <= 1000) {
        const double p = common::Axes.XAxisTable[ax].Coefficient2;
        if (x1 > p && x2 > p) return true;
    }
    if (ay > 0 && ay <= 1000) {
        const double p = common::Axes.YAxisTable[ay].Coefficient2;
        if (y1 > p && y2 > p) return true;
    }
    return false;
}

// Prints two walls per line. Finished halves gather in `line`, and `pairs` says how many are
// waiting; the close hook shares both, so a row left half full is still written. The member order
// has to be built first, since the loop reads its result from Engine.MemberOrderList.
void PrintBeamWallTable() {
    BuildMemberOrder(OrderBeams);
    Engine.LineY += 3;
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(1);
    // These widths make the rules, while the head texts, the empty half and the cells of the
    // record repeat them by hand. All have to change together or the borders no longer line up.
    const auto widths = {8, 5, 5, 14, 5, 7};
    const auto twice = [](const std::string& s) { return s + "     " + s; };
    const std::string empty = "¡        ¡     ¡     ¡              ¡     ¡       ¡";
    const double k = model::Options.LineLoadUnitFactor;
    ChapterFrame f;
    f.Title = common::LangText(" KİRİŞ/PANEL DUVAR YÜK BİLGİLERİ", " BEAM/PANEL WALL LOADS DATA     ");
    f.HeadLines = {Converted(twice(TopRule("", widths))),
                   twice(common::LangText("¡Kiriş   ¡  H  ¡  B  ¡  Duvar tipi  ¡  g  ¡   G   ¡",
                                          "¡Beam    ¡  H  ¡  B  ¡  Wall  type  ¡  g  ¡   G   ¡")),
                   twice(k == 1 ? "¡  no    ¡  cm ¡  cm ¡              ¡ t/m²¡ (t/m) ¡"
                                : "¡  no    ¡  cm ¡  cm ¡              ¡kN/m²¡ (kN/m)¡"),
                   Converted(twice(SeparatorRule("", widths)))};
    std::string line;
    int pairs = 0;
    // Captures by reference, so it sees the row as it stands when the frame is closed. A single
    // waiting record is completed with the empty half, and resetting `pairs` makes the next record
    // start a new row instead of repeating this one.
    f.CloseHook = [&] {
        if (pairs == 1) f.Line(line + "     " + empty);
        pairs = 0;
        f.Line(Converted(twice(BottomRule("", widths))));
    };
    f.PrintHead();
    for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t index = Engine.MemberOrderList[i];
        // The first index outside the table ends the list; zero is the normal terminator.
        if (index <= 0 || index > decltype(Model.BeamTable)::Upper) break;
        const model::BeamEntry& b = Model.BeamTable[index];
        if (b.Number == 0) break;
        // A beam carries a wall only when both the type and thickness code and the height code are
        // positive.
        if (b.V17 <= 0 || b.V18 <= 0) continue;
        if (!StoreySelected(b.Number, Model.BeamDivisor)) continue;
        const double x1 = common::AxisCrossX(b.LineAxis, b.StartAxis), y1 = common::AxisCrossY(b.LineAxis, b.StartAxis);
        const double x2 = common::AxisCrossX(b.LineAxis, b.EndAxis), y2 = common::AxisCrossY(b.LineAxis, b.EndAxis);
        if (BeyondSymmetry(x1, y1, x2, y2)) continue;
        f.BreakTest(10);
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, index, r);
        // Entries stored after the first BeamCount ones take M instead of K; a positive panel
        // field in the result record overrides either with P.
        std::string letter = index > Model.BeamCount ? "M" : "K";
        if (r.Get(model::BeamRecord::PanelRecord) > 0) letter = "P";
        const std::string cell = V + PadText(common::ElementLetter(letter) + PadText(common::ElementName(b.Number, Model.BeamDivisor), 7), 8);
        // V17 holds 1000 x type + thickness: 5020 gives type 5 and thickness 20.
        const int type = static_cast<int>(WholePart(b.V17 / 1000.0));
        const int thickness = b.V17 - 1000 * type;
        // Only the last four digits of V18 are the height in cm: 10280 gives 280. A value such as
        // 20000 leaves 0, and the beam is then skipped although V18 itself is positive.
        const int height = b.V18 - 10000 * static_cast<int>(WholePart(b.V18 / 10000.0));
        if (height == 0) continue;
        // Negative marks that no user wall type matched, so a user type with weight 0 is still
        // honoured. The first match on type and thickness wins.
        double g = -1;
        for (const UserWallType& u : Services.UserWallTypes)
            if (u.TypeCode == type && u.Thickness == thickness) {
                g = u.Weight;
                break;
            }
        // The added 0.0005 is half a unit of the third decimal, the last one printed. It also
        // enters G: for a height of 280 cm it adds 0.14 here, which is 0.0014 t/m.
        if (g < 0) g = member_checks::WallWeightPerArea(thickness, type) + 0.0005;
        // t/m² times cm, so 0.25 x 280 = 70 stands for 0.70 t/m; the division by 100 comes when
        // the cell is printed.
        double load = g * height;  // 0.01 t/m
        // For stone walls the load is what remains of the beam's V4 after its own weight, not g x
        // height. A 25 x 50 section at 2.5 t/m³ takes off 31.25, in the same 0.01 t/m unit.
        if (type == 5) load = b.V4 - b.Width * b.Depth * model::Options.ConcreteUnitWeight() / 100;
        std::string typeText = WallTypeText(type, thickness);
        // A parapet may show the name of its user type, without the part up to the first blank: "7
        // Parapet A" prints as "Parapet A". The search stops at the first type with this thickness
        // and both values positive, even if its name has no blank and the standard text stays.
        if (type == 7) {
            for (const UserWallType& u : Services.UserWallTypes) {
                if (u.TypeCode != 7 || u.Thickness != thickness || !(u.Value7 > 0 && u.Value8 > 0)) continue;
                const std::size_t blank = u.Name.find(' ');
                if (blank != std::string::npos && blank + 1 < u.Name.size()) typeText = u.Name.substr(blank + 1);
                break;
            }
        }
        const std::string record = cell + V + FieldNum(height, 5, 0) + V + FieldNum(thickness, 5, 0) + V + PadText(typeText, 14) + V +
                                   FieldNum(g * k, 5, 3) + V + FieldNum(load * k / 100, 7, 3) + V;
        // The first record waits in `line`; the second is appended and the full row printed.
        line = pairs == 0 ? record : line + "     " + record;
        if (++pairs == 2) {
            f.Line(line);
            pairs = 0;
        }
    }
    f.Close();
}

namespace {

struct Outline {
    double X[4], Y[4];
};

// a1 and a2 bound one direction, a3 and a4 the other. The corners run (a1,a3), (a2,a3), (a2,a4),
// (a1,a4), so the outline goes round without crossing itself; each is a real axis intersection, so
// skewed axes work too.
Outline AxisOutline(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4) {
    Outline o{};
    const std::int32_t xs[4] = {a1, a2, a2, a1}, ys[4] = {a3, a3, a4, a4};
    for (int i = 0; i < 4; ++i) {
        o.X[i] = common::AxisCrossX(xs[i], ys[i]);
        o.Y[i] = common::AxisCrossY(xs[i], ys[i]);
    }
    return o;
}

// The first of the three test points inside the outline.
bool Carries(const Outline& o, const double* px, const double* py) {
    // One hit is enough, so a wall that runs over two slabs can be listed under both.
    for (int p = 0; p < 3; ++p)
        if (PointInOutline(o.X, o.Y, 4, px[p], py[p])) return true;
    return false;
}

void AddName(std::string& list, const std::string& name) {
    if (!list.empty()) list += ",";
    list += name;
}

}  // namespace

// Finds the carrying members by geometry: test points on each wall are checked against outlines
// collected beforehand, slabs for the upper storeys, rafts and footings for storey 0.
void PrintWallTable() {
    if (Engine.LineY <= Engine.UsablePageHeight - 100) Engine.LineY += 3;
    else PrintPageHeader(1);
    const auto widths = {5, 5, 5, 5, 5, 5, 5, 14, 7, 7, 21};
    const bool t = model::Options.LineLoadUnitFactor == 1;
    ChapterFrame f;
    f.Title = common::LangText(" DUVAR YÜK BİLGİLERİ", " WALL LOADS         ");
    f.HeadLines = {
        Converted(TopRule("", widths)),
        common::LangText("¡Duvar¡ kat ¡ aks ¡ sol ¡ sağ ¡  H  ¡  B  ¡  Duvar tipi  ¡   G   ¡   L   ¡  Yüklenen eleman    ¡",
                         "¡Wall ¡Story¡axis ¡ lft.¡ rgt.¡  H  ¡  B  ¡  Wall type   ¡   G   ¡   L   ¡  Loading member     ¡"),
        t ? common::LangText("¡ no  ¡     ¡     ¡ aks ¡ aks ¡  cm ¡  cm ¡              ¡ (t/m) ¡   m   ¡                     ¡",
                             "¡ no  ¡     ¡     ¡ axis¡ axis¡  cm ¡  cm ¡              ¡ (t/m) ¡   m   ¡                     ¡")
          : common::LangText("¡ no  ¡     ¡     ¡ aks ¡ aks ¡  cm ¡  cm ¡              ¡ (kN/m)¡   m   ¡                     ¡",
                             "¡ no  ¡     ¡     ¡ axis¡ axis¡  cm ¡  cm ¡              ¡ (kN/m)¡   m   ¡                     ¡"),
        Converted(SeparatorRule("", widths))};
    // One wall fills a whole line, so a fixed bottom rule is enough and no close hook is needed.
    f.Bottom = Converted(BottomRule("", widths));
    f.PrintHead();

    // Outlines built once: the slabs of each storey, the rafts, the footings.
    std::map<std::int32_t, std::vector<std::pair<std::int32_t, Outline>>> slabsByStorey;
    for (long s = 1; s <= Model.FloorCount && s <= decltype(Model.FloorTable)::Upper; ++s) {
        const model::FloorEntry& e = Model.FloorTable[s];
        // Without a divisor the storey cannot be derived; the map stays empty and walls above the
        // base get no carrier names.
        if (Model.SlabDivisor <= 0) break;
        // The storey is the whole part of number over divisor: slab 203 with divisor 100 belongs
        // to storey 2.
        const auto storey = static_cast<std::int32_t>(WholePart(static_cast<double>(e.Number) / Model.SlabDivisor));
        slabsByStorey[storey].emplace_back(e.Number, AxisOutline(e.V9, e.V10, e.V11, e.V12));
    }
    std::vector<std::pair<std::string, Outline>> baseOutlines;
    for (long r = 1; r <= 1000; ++r) {
        const model::SlabFoundationEntry& e = Model.SlabFoundationTable[r];
        // V1 is the mat's thickness; its four bounding axes follow (the first 0 ends the table).
        if (e.V2 == 0) break;
        baseOutlines.emplace_back(rt::RTrim(e.Label), AxisOutline(e.V2, e.V3, e.V4, e.V5));
    }
    for (long c = 1; c <= decltype(Model.ContinuousFootingTable)::Upper; ++c) {
        // The footing's axis (its first axis id) ends the table.
        if (Model.ContinuousFootingTable[c].V5 == 0) break;
        // Leaves the corners in the shared WorkPolygon, which has to be copied before the next
        // footing is handled.
        AxisCornerPoints(static_cast<std::int32_t>(c));
        if (common::WorkPolygon.WorkPolygonCount < 4) continue;
        Outline o{};
        for (int k = 0; k < 4; ++k) {
            // The work polygon counts from 1, the outline from 0; only the first four corners are
            // taken.
            o.X[k] = common::WorkPolygon.WorkPolygonX[k + 1];
            o.Y[k] = common::WorkPolygon.WorkPolygonY[k + 1];
        }
        baseOutlines.emplace_back(rt::RTrim(Model.ContinuousFootingTable[c].Label), o);
    }

    const double k = model::Options.LineLoadUnitFactor;
    for (long i = 1; i <= decltype(Model.WallTable)::Upper; ++i) {
        const model::WallEntry& w = Model.WallTable[i];
        if (w.V6 == 0) break;
        f.BreakTest(10);
        const double x1 = common::AxisCrossX(w.V6, w.V7), y1 = common::AxisCrossY(w.V6, w.V7);
        const double x2 = common::AxisCrossX(w.V6, w.V8), y2 = common::AxisCrossY(w.V6, w.V8);
        const double length = common::Hypot(std::abs(x1 - x2), std::abs(y1 - y2));
        // Points at a third, the half and two thirds of the wall: 2, 3 and 4 m on a 6 m wall. The
        // ends are left out, so a slab that reaches only 1.5 m under the wall is not named.
        const double px[3] = {x1 + (x2 - x1) / 3, x1 + (x2 - x1) / 2, x1 + 2 * (x2 - x1) / 3};
        const double py[3] = {y1 + (y2 - y1) / 3, y1 + (y2 - y1) / 2, y1 + 2 * (y2 - y1) / 3};
        std::string carriers;
        if (w.V1 == 0) {
            for (const auto& [name, o] : baseOutlines)
                if (Carries(o, px, py)) AddName(carriers, name);
        } else if (const auto it = slabsByStorey.find(w.V1); it != slabsByStorey.end()) {
            for (const auto& [number, o] : it->second)
                if (Carries(o, px, py)) AddName(carriers, common::ElementLetter("D") + std::to_string(number));
        }
        const int height = w.V5 - 10000 * static_cast<int>(WholePart(w.V5 / 10000.0));
        const std::string storey = w.V1 == 0 ? PadText(common::LangText("Zemin", "Base"), 5) : FieldNum(w.V1, 5, 0);
        // G comes from the stored V3 in 0.01 t/m, not from type and thickness: 70 prints as 0.700
        // when the unit factor is 1.
        f.Line(V + FieldNum(static_cast<double>(i), 5, 0) + V + storey + V + AxisCell(w.V6) + V + AxisCell(w.V7) + V + AxisCell(w.V8) + V +
               FieldNum(height, 5, 0) + V + FieldNum(w.V4, 5, 0) + V + PadText(WallTypeText(w.V2, w.V4), 14) + V +
               FieldNum(w.V3 * k / 100, 7, 3) + V + FieldNum(length, 6, 2) + " ¡" + PadText(carriers, 21) + V);
    }
    f.Close();
}

}  // namespace dralip::slab_beam
