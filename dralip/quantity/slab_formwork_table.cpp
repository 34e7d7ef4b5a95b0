// The slab formwork and concrete table of one storey, with the shell
// surfaces and the ribbed, waffle and void slab quantities.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/slab_quantity_tables.h"
#include "engineering/quantity/pan_rib_formwork.h"
#include "engineering/quantity/shell_surface.h"
#include "dralip/quantity/storey_member_order.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::Model;
using model::SlabResultRecord;

namespace {

constexpr const char* Top = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿";
constexpr const char* Units = "¡  no  ¡ cm  ¡   m  ¡   m  ¡   m  ¡   m  ¡    m²   ¡    m³   ¡     m³   ¡";
constexpr const char* Separator = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´";
constexpr const char* Bottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ";

// The filler column's head: the building's dominant fill kind names it.
std::string FillHead() {
    switch (Quantity.DominantSlabFillKind) {
        case 0:
        case 3: return common::LangText("Plak Dolgu", "Slab Fill ");
        case 2: return common::LangText("Gaz beton ", "Gas conc. ");
        case 4: return "Void Slab ";
        default: return common::LangText("  Asmolen ", "  Ribbed  ");
    }
}

void PrintHead(std::int32_t storey) {
    QuantityConvertedLine(StoreySectionTitle(storey, " DÖŞEME KALIP VE BETON KEŞİF METRAJI",
                                             " SLAB FORMWORK AND CONCRETE ESTIMATED QUANTITY"),
                          10, 1);
    QuantityConvertedLine(Top);
    QuantityLine(PrintableText(common::LangText("¡Döşeme¡  d  ¡  Lx1 ¡  Lx2 ¡  Ly1 ¡  Ly2 ¡  Kalıp  ¡  Beton  ¡",
                                                "¡ Slab ¡  d  ¡  Lx1 ¡  Lx2 ¡  Ly1 ¡  Ly2 ¡Formwork ¡ Concrete¡") +
                               FillHead() + "¡"));
    QuantityLine(PrintableText(Units));
    QuantityLine(Separator);
}

double Distance(double x1, double y1, double x2, double y2) { return common::Hypot(x2 - x1, y2 - y1); }

// The corners V1..V4 of the outline of slab e with the edges moved in by
// their allowances, and its area (single precision, as printed).
struct Outline {
    double X[4] = {0, 0, 0, 0}, Y[4] = {0, 0, 0, 0};
    double Area = 0;
};
Outline OutlineOf(const model::FloorEntry& f, const double a[4]) {
    const common::LineValue e1 = common::ParallelLine(common::AxisLine(f.V9), a[0]);
    const common::LineValue e2 = common::ParallelLine(common::AxisLine(f.V10), -a[1]);
    const common::LineValue e3 = common::ParallelLine(common::AxisLine(f.V11), a[2]);
    const common::LineValue e4 = common::ParallelLine(common::AxisLine(f.V12), -a[3]);
    Outline o;
    const common::LineValue* pairs[4][2] = {{&e3, &e2}, {&e2, &e4}, {&e4, &e1}, {&e1, &e3}};
    for (int j = 0; j < 4; ++j) {
        double x = 0, y = 0;
        if (common::CrossLines(*pairs[j][0], *pairs[j][1], x, y)) o.X[j] = static_cast<float>(x), o.Y[j] = static_cast<float>(y);
    }
    double sum = 0;
    for (int j = 0; j < 4; ++j) sum += o.X[j] * o.Y[(j + 1) % 4] - o.X[(j + 1) % 4] * o.Y[j];
    o.Area = static_cast<float>(std::fabs(sum) / 2);
    return o;
}

bool SlabBeam(std::int32_t n) { return n > Model.BeamCount && n < 100000; }

}  // namespace

double VoidFormerBottomPlate(const model::FloorEntry& f) {
    if (f.V25 != 2) return 0;
    const std::int32_t P = f.V30 / 100, item = f.V30 - 100 * P;
    const auto& catalogues = model::LoadUse.SlabSystemLibraries;
    if (P <= 3 || !decltype(model::LoadUse.SlabSystemLibraries)::InRange(P)) return 0;
    const model::SlabSystemLibrary& c = catalogues[P];
    if (c.Kind != 2 || !decltype(c.Items)::InRange(item)) return 0;
    return c.Items[item].Int40;
}

namespace {

// The concrete of the slab beam n beside a slab edge of allowance a (m).
double SlabBeamConcrete(std::int32_t n, double a, bool neighbour) {
    if (!decltype(Model.BeamTable)::InRange(n)) return 0;
    const model::BeamEntry& e = Model.BeamTable[n];
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, n, r);
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double L = Distance(x1, y1, x2, y2) - r.Get(model::BeamRecord::StartSupportInner) -
                     r.Get(model::BeamRecord::EndSupportInner);
    const double w = neighbour ? a : e.Width / 100.0;
    return L * w * e.Depth / 100.0;
}

}  // namespace

SlabRowQuantities SlabRowQuantitiesOf(const SlabRowInput& in) {
    SlabRowQuantities q;
    const double* x = in.X;
    const double* y = in.Y;
    q.Lx1 = Distance(x[3], y[3], x[0], y[0]);
    q.Lx2 = Distance(x[1], y[1], x[2], y[2]);
    q.Ly1 = Distance(x[2], y[2], x[3], y[3]);
    q.Ly2 = Distance(x[0], y[0], x[1], y[1]);
    q.Area = in.NetArea;
    double s = in.RibSpacing;
    if (in.Kind >= 3 && in.Kind <= 6) {
        q.Lx1 = (std::fabs(x[0] - x[3]) + std::fabs(x[2] - x[1])) / 2;
        q.Ly1 = (std::fabs(y[2] - y[3]) + std::fabs(y[1] - y[0])) / 2;
        s = engineering::ShellRisePercent(in.Kind, in.RibSpacing);
        // V4, V1, V2, V3 are the corners A×C, B×C, B×D and A×D.
        const double cx[4] = {x[3], x[0], x[1], x[2]}, cy[4] = {y[3], y[0], y[1], y[2]};
        q.Area = engineering::ShellSurfaceArea(in.Kind, in.RibSpacing, cx, cy).value_or(q.Area);
    }
    const double d = in.d, b = in.RibWidth;
    q.Concrete = q.Area * d / 100;
    q.EdgeHeight = d;
    q.Ribbed = b > 0 && s >= 1;
    if (q.Ribbed) {
        const std::int32_t K = in.FillCode / 100;
        double t = in.FillCode - 100 * K;
        if (t < 5) t = 5;
        q.EdgeHeight = t;
        const double phi = in.Kind == 0 ? ((s - b) / s) * ((s - b) / s) : (s - b) / s;
        double N = 0, L = 0;
        const auto along = [&](int from, int to, int from2, int to2, double j, double n) {
            const double px = x[from] + (x[to] - x[from]) * j / (n + 1), py = y[from] + (y[to] - y[from]) * j / (n + 1);
            const double qx = x[from2] + (x[to2] - x[from2]) * j / (n + 1), qy = y[from2] + (y[to2] - y[from2]) * j / (n + 1);
            return Distance(px, py, qx, qy);
        };
        // One rib for each full 4 m (a span of 4.1 m less 0.1 m is full, whatever the rounding of the corners).
        const auto ribs = [](double span) { return std::floor((span - 0.1) / 4 + 1e-6); };
        const auto free = [&](int edge) { return in.Support[edge] == 0 && in.Neighbour[edge] == 0; };
        if (in.Kind == 1) {
            N = ribs((q.Lx1 + q.Lx2) / 2);
            for (int j = 1; j <= N; ++j) L += along(3, 0, 2, 1, j, N) - in.Allowance[2] - in.Allowance[3] + 0.4;
            if (free(0)) N = 1, L = q.Ly1;
            if (free(1)) N = 1, L = q.Ly2;
        } else if (in.Kind == 2) {
            N = ribs((q.Ly1 + q.Ly2) / 2);
            for (int j = 1; j <= N; ++j) L += along(3, 2, 0, 1, j, N) - in.Allowance[0] - in.Allowance[1] + 0.4;
        }
        const double rib = L > 0 && N > 0 ? (d - t) / 100 * L * b / 100 : 0;
        const double v = in.BottomPlate;
        q.Filler = in.GrossArea * phi * (d - t - v) / 100;
        q.Concrete = in.GrossArea * d / 100 + rib - q.Filler + (q.Area - in.GrossArea) * d / 100;
        if (K == 3 && in.RemovablePans) {
            q.PanFormwork = engineering::PanRibFormwork(in.Kind == 0, b, s, (d - t - v) / 100, q.Area);
            q.Filler = 0;
        }
    }
    const double lengths[4] = {q.Ly1, q.Ly2, q.Lx1, q.Lx2};
    double edges = 0;
    for (int k = 0; k < 4; ++k)
        if (in.Support[k] == 0 && in.Neighbour[k] == 0) edges += lengths[k] * q.EdgeHeight / 100;
    q.Formwork = q.Area + edges;
    return q;
}

void PrintSlabFormworkConcrete(std::int32_t s) {
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 1;
    const std::int32_t records = std::min<std::int32_t>(Model.FloorCount, decltype(Model.FloorTable)::Upper);
    std::int32_t slabs = 0;
    for (std::int32_t e = 1; e <= records; ++e) {
        const model::FloorEntry& f = Model.FloorTable[e];
        if (f.Number != 0 && f.Number / divisor == s && !FilteredOut(f.V24)) ++slabs;
    }
    if (slabs == 0) return;
    BreakPageBefore(50);
    float storeyConcrete = 0;
    BuildStoreyMemberOrder(1);
    if (MemberOrder.StoreyHasMembers[s] == 0) return;
    PrintHead(s);
    SlabResultRecord r;
    std::size_t position = 0;
    for (const std::int32_t e : MemberOrder.MemberPrintOrder) {
        if (e == 0 || ++position > 30000 || !decltype(Model.FloorTable)::InRange(e)) break;
        const model::FloorEntry& f = Model.FloorTable[e];
        if (f.Number == 0) break;
        const std::int32_t storey = std::max(1, f.Number / divisor);
        if (storey != s || FilteredOut(f.V24)) continue;
        rt::Get(model::SlabResultFileNo, e, r);
        SlabRowInput in;
        in.Kind = f.V5;
        in.d = f.V2;
        in.RibWidth = f.V7;
        in.RibSpacing = f.V8;
        in.FillCode = f.V13;
        in.BottomPlate = VoidFormerBottomPlate(f);
        in.RemovablePans = model::LoadUse.LoadUseMode == 0;
        double gross[4], net[4];
        for (int k = 0; k < 4; ++k) {
            in.Support[k] = r.Get(SlabResultRecord::EdgeSupportMember(k + 1));
            in.Neighbour[k] = r.Get(SlabResultRecord::EdgeNeighbourSlab(k + 1));
            in.Allowance[k] = gross[k] = r.Get(SlabResultRecord::EdgeValue(k + 1));
            net[k] = SlabBeam(in.Support[k]) ? 0 : gross[k];
        }
        in.GrossArea = OutlineOf(f, gross).Area;
        const Outline o = OutlineOf(f, net);
        in.NetArea = o.Area;
        std::copy(o.X, o.X + 4, in.X);
        std::copy(o.Y, o.Y + 4, in.Y);
        const SlabRowQuantities q = SlabRowQuantitiesOf(in);
        Quantity.StoreyRibbedFillVolume[s] += q.Filler;
        Quantity.StoreyConcreteVolume[KindSlab][s] += q.Concrete;
        Quantity.StoreyFormworkArea[KindSlab][s] += q.Formwork + q.PanFormwork;
        Quantity.StoreyWallQuantity[11][s] += static_cast<float>(q.Formwork);
        double V = q.Concrete;
        if (q.Ribbed)
            for (const int k : {2, 3, 0, 1})
                if (SlabBeam(in.Support[k])) V += SlabBeamConcrete(in.Support[k], in.Allowance[k], in.Neighbour[k] != 0);
        storeyConcrete = static_cast<float>(storeyConcrete + V);
        const std::string label = PadCut(column_wall::MemberLabel(f.Number, divisor) + "      ", 5);
        QuantityLine("¡" + common::ElementLetter("D") + label + "¡" + FieldNum(in.d, 5, 0) + "¡" + FieldNum(q.Lx1, 6, 2) +
                     "¡" + FieldNum(q.Lx2, 6, 2) + "¡" + FieldNum(q.Ly1, 6, 2) + "¡" + FieldNum(q.Ly2, 6, 2) + "¡" +
                     FieldNum(q.Formwork, 9, 2) + "¡" + FieldNum(V, 9, 2) + "¡" + FieldNum(q.Filler, 10, 2) + "¡");
        if (PastPageLimit(10)) {
            CloseTable(Bottom);
            PrintPageHeader(1);
            PrintHead(s);
        }
    }
    CloseTable(Bottom);
    QuantityLine(std::string(41, ' ') + FieldNum(Quantity.StoreyFormworkArea[KindSlab][s], 10, 2) +
                 FieldNum(storeyConcrete, 10, 2) + FieldNum(Quantity.StoreyRibbedFillVolume[s], 11, 2));
    Engine.LineY += 5;
}

}  // namespace dralip::quantity
