/*
 * Builds and prints the table of infill wall areas by thickness and level, with a plaster column.
 * Collect walks the beam records and then the wall list, and AddWall adds each wall to
 * Quantity.StoreyWallQuantity, where the first index is the kind slot (11 for plaster) and the
 * second the row. Row 0 of a slot holds its thickness, and 0 there marks the slot as free. AddWall
 * accumulates, so the totals must start from zero. Opening areas are cached in Openings until
 * ResetWallOpenings clears them.
 */
#include "dralip/quantity/wall_quantity_table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::quantity {

using model::BeamRecord;
using model::Model;

namespace {

double AxisLength(std::int32_t axis, std::int32_t a1, std::int32_t a2) {
    const double x1 = common::AxisCrossX(axis, a1), y1 = common::AxisCrossY(axis, a1);
    const double x2 = common::AxisCrossX(axis, a2), y2 = common::AxisCrossY(axis, a2);
    return std::hypot(x2 - x1, y2 - y1);
}

// The opening areas (m²) by member, of kind 1 (walls on beams and panels,
// index by beam record) and of kind 0 (walls of the wall list), in one pass
// over the window list, made once per chapter run.
struct OpeningAreas {
    bool Built = false;
    std::vector<double> OnBeams, OnWalls;
};
OpeningAreas Openings;

const OpeningAreas& CollectOpenings() {
    OpeningAreas& o = Openings;
    if (o.Built) return o;
    const std::int32_t beamRecords = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    // One extra element lets record numbers from 1 index directly; the max keeps a negative total
    // from turning into a huge size.
    o.OnBeams.assign(static_cast<std::size_t>(std::max(0, beamRecords)) + 1, 0.0);
    o.OnWalls.assign(static_cast<std::size_t>(decltype(Model.WallTable)::Upper) + 1, 0.0);
    for (long k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& e = Model.OpeningTable[k];
        // The first entry without a member ends the list. A window of 90 x 220 cm gives 1.98 m².
        if (e.V1 == 0) break;
        // Width and height (cm): the second and fourth values after the kind.
        const double area = e.V4 * static_cast<double>(e.V6) / 10000;
        std::int32_t member = e.V1;
        if (e.V2 == 1) {
            // A panel record beyond the beam list is keyed 27000 + its place after it.
            if (member >= 27000) member = member - 27000 + Model.BeamCount;
            if (member >= 1 && member <= beamRecords) o.OnBeams[static_cast<std::size_t>(member)] += area;
        } else if (e.V2 == 0 && member >= 1 && member < static_cast<std::int32_t>(o.OnWalls.size())) {
            o.OnWalls[static_cast<std::size_t>(member)] += area;
        }
    }
    o.Built = true;
    return o;
}

// L is in metres and h in cm, so 0.01 gives one face in m² and 0.02 gives two. With L 5, h 270 and
// a deduction of 2, the wall gains 11.5 and the plaster 25.
void AddWall(std::int32_t row, int slot, double L, double h, double deduction) {
    if (slot < 1 || row < 0 || row > QuantityStoreyLimit + 1) return;
    auto& q = Quantity.StoreyWallQuantity;
    q[slot][row] = static_cast<float>(q[slot][row] + (L * 0.01 * h - deduction));
    q[11][row] = static_cast<float>(q[11][row] + (L * 0.02 * h - deduction));
}

void Collect() {
    const std::int32_t records = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    BeamRecord r;
    for (std::int32_t i = 1; i <= records; ++i) {
        const model::BeamEntry& e = Model.BeamTable[i];
        rt::Get(model::BeamFileNo, i, r);
        double L = AxisLength(e.LineAxis, e.StartAxis, e.EndAxis);
        // Only an end that stands on a column shortens the wall, by the inner part of that
        // support.
        if (r.Get(BeamRecord::StartColumn) != 0) L -= r.Get(BeamRecord::StartSupportInner);
        if (r.Get(BeamRecord::EndColumn) != 0) L -= r.Get(BeamRecord::EndSupportInner);
        BookWallOnBeam(i, r, L);
    }
    const OpeningAreas& openings = CollectOpenings();
    for (long w = 1; w <= decltype(Model.WallTable)::Upper; ++w) {
        const model::WallEntry& e = Model.WallTable[w];
        if (e.V6 == 0) break;
        const double L = AxisLength(e.V6, e.V7, e.V8);
        // Thickness and height are the remainders below 1000 and 10000: 2019 gives 19 cm and 20270
        // gives 270 cm.
        const double t = e.V4 - 1000 * std::floor(e.V4 / 1000.0);
        const double h = e.V5 - 10000 * std::floor(e.V5 / 10000.0);
        double D = openings.OnWalls[static_cast<std::size_t>(w)];
        const int slot = WallKindSlot(t);
        // A wall without height has no area, so its openings must not push the totals below zero.
        if (h == 0) D = 0;
        AddWall(e.V1 + 1, slot, L, h, D);
    }
}

std::string KindCell(float t) {
    std::string cell;
    // 6 cm and up prints the thickness, above 3 the light panel label, and the rest plate glass.
    // Twelve characters match one column of the frame with its bar.
    if (t >= 6) cell = "¡    " + rt::Trim(rt::Str(t)) + " cm         ";
    else if (t > 3) cell = common::LangText("¡ Hafif panel      ", "¡ Light panel      ");
    else cell = common::LangText("¡ Cam bölme        ", "¡Plate glass       ");
    return PadCut(cell, 12);
}

std::string Repeat(std::string_view piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

}  // namespace

int WallKindSlot(double t) {
    const auto& q = Quantity.StoreyWallQuantity;
    double best = 100;
    int found = 0, k = 1;
    // The loop stops at the first free slot, or at 11 when all ten are taken; slots are filled
    // without gaps.
    for (; k <= 10 && q[k][0] != 0; ++k) {
        const double d = std::fabs(t - q[k][0]);
        if (d < best) {
            best = d;
            found = k;
        }
    }
    // While a slot is free, any difference opens a new kind: 19 beside a stored 20 gets its own
    // slot. With all ten taken, 19 joins the nearest, or gets 0 if none is within 100 cm.
    if (k <= 10 && (found == 0 || best > 0)) {
        Quantity.StoreyWallQuantity[k][0] = static_cast<float>(t);
        return k;
    }
    return found;
}

// Replacing the whole object also drops Built, so the next CollectOpenings reads
// Model.OpeningTable again. Until then changes to that table go unseen.
void ResetWallOpenings() { Openings = OpeningAreas{}; }

void BookWallOnBeam(std::int32_t i, const BeamRecord& r, double L) {
    if (!decltype(Model.BeamTable)::InRange(i)) return;
    const model::BeamEntry& e = Model.BeamTable[i];
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1;
    // Integer division takes the storey from the beam number: with divisor 100, beam 215 is on
    // storey 2 and its wall goes to row 3.
    const std::int32_t s = e.Number / divisor;
    const OpeningAreas& openings = CollectOpenings();
    const double t = e.V17 - 1000 * std::floor(e.V17 / 1000.0);
    const double h = e.V18 - 10000 * std::floor(e.V18 / 10000.0);
    // The part of V18 above 10000 is a separate mark: 10270 means height 270 with u = 1.
    const double u = std::floor(e.V18 / 10000.0);
    double D = static_cast<std::size_t>(i) < openings.OnBeams.size() ? openings.OnBeams[static_cast<std::size_t>(i)] : 0.0;
    const int slot = WallKindSlot(t);
    if (h >= 1 && t > 8) {
        // Each positive mark takes off one end face of the wall: 270 x 19 cm is 0.513 m². Walls up
        // to 8 cm thick skip this.
        D += (e.V33 > 0 ? 1 : 0) * h / 100 * t / 100 + (e.V34 > 0 ? 1 : 0) * h / 100 * t / 100;
        if (u > 0 && r.Get(BeamRecord::LinkedBeam) > 0) D += L * t / 100;
    }
    if (h == 0) D = 0;
    AddWall(s + 1, slot, L, h, D);
    const double end = e.Width / 100.0 * (e.Depth / 100.0);
    const double E = (e.V33 > 0 ? end : 0.0) + (e.V34 > 0 ? end : 0.0);
    // This goes to row s, not s + 1, and bypasses AddWall, so it needs its own range check. A 25 x
    // 50 cm beam takes off 0.125 m² per marked end.
    if (s >= 0 && s <= QuantityStoreyLimit + 1)
        Quantity.StoreyWallQuantity[11][s] = static_cast<float>(Quantity.StoreyWallQuantity[11][s] - E);
}

void PrintBuildingWallQuantity() {
    // For a retrofit project nothing is collected here; the table prints what the array already
    // holds.
    if (model::RetrofitProject(Model) == 0) Collect();
    auto& q = Quantity.StoreyWallQuantity;
    std::vector<int> kinds;
    for (int k = 1; k <= 10 && q[k][0] != 0; ++k) kinds.push_back(k);
    if (kinds.empty()) return;
    Engine.LineY += 6;
    BreakPageBefore(100);
    PrintLine(" " + Engine.ProjectName + common::LangText(" YAPISI DUVAR METRAJI (m²)", " BUILDING WALL QUANTITY (m²)"),
              Engine.LineX, Engine.LineY, 10, 1);
    // Only the slot numbers are sorted, thickest first; the quantities stay in place.
    for (std::size_t j = 0; j < kinds.size(); ++j)
        for (std::size_t i = j + 1; i < kinds.size(); ++i)
            if (q[kinds[i]][0] < q[kinds[j]][0]) std::swap(kinds[i], kinds[j]);
    const std::int32_t rows = std::min<std::int32_t>(Model.StoreyCount, QuantityStoreyLimit) + 1;
    const int n = static_cast<int>(kinds.size());
    const int blocks = n <= 7 ? 1 : 2;
    for (int b = 0; b < blocks; ++b) {
        const bool last = b == blocks - 1;
        // Up to seven kinds fit one block with the plaster column. Nine kinds print as seven, then
        // two plus plaster.
        const int from = b == 0 ? 0 : 7, to = b == 0 && blocks == 2 ? 7 : n;
        const int cells = to - from + (last ? 1 : 0);
        const std::string top = "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ" + Repeat("ÂÄÄÄÄÄÄÄÄÄÄÄ", cells - 1) + "ÂÄÄÄÄÄÄÄÄÄÄÄ¿";
        const std::string sep = "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ" + Repeat("ÅÄÄÄÄÄÄÄÄÄÄÄ", cells - 1) + "ÅÄÄÄÄÄÄÄÄÄÄÄ´";
        const std::string bottom = "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ" + Repeat("ÁÄÄÄÄÄÄÄÄÄÄÄ", cells - 1) + "ÁÄÄÄÄÄÄÄÄÄÄÄÙ";
        std::string head = common::LangText("¡ Kat  no       ", "¡Story no       ");
        for (int i = from; i < to; ++i) head += KindCell(q[kinds[static_cast<std::size_t>(i)]][0]);
        head += last ? common::LangText("¡ Sıva alanı¡", "¡Mortar Area¡") : "¡";
        const auto open = [&] {
            QuantityLine(top);
            QuantityLine(head);
            QuantityLine(sep);
        };
        open();
        for (std::int32_t r = 1; r <= rows; ++r) {
            // The extra last row is the roof, since walls are booked one row above their storey:
            // three storeys give four rows.
            const std::string name = r < rows ? StoreyNameOf(r) : common::LangText("ÇATI", "ROOF");
            std::string line = "¡" + FieldNum(r, 2, 0) + "> " + PadNumber(name, 11) + "¡";
            for (int i = from; i < to; ++i) line += FieldNum(q[kinds[static_cast<std::size_t>(i)]][r], 9, 2) + "  ¡";
            if (last) line += FieldNum(q[11][r], 9, 2) + "  ¡";
            QuantityLine(line);
            // The frame is closed before the page turns and its heading repeated after, so each
            // page carries a complete table.
            if (PastPageLimit(10)) {
                QuantityLine(bottom);
                PrintPageHeader(1);
                open();
            }
        }
        QuantityLine(bottom);
        Engine.LineY += 3;
    }
}

}  // namespace dralip::quantity
