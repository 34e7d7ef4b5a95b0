/*
 * Computes a slab's area, concrete, fill and formwork in two stages. SlabQuantityInputOf gathers
 * the floor entry, the record and the axis lines into a SlabQuantityInput, with SetSlabOutlines
 * adding the areas and corners. SlabQuantitiesOf then works from that input and the rules alone,
 * so both take-offs share its arithmetic and differ only in the flags. Thicknesses and rib sizes
 * are in cm and are divided by 100 where they meet lengths in m.
 */
#include "engineering/quantity/slab_quantities.h"

#include <cmath>

#include "engineering/quantity/joist_slab_bars.h"
#include "engineering/quantity/pan_rib_formwork.h"
#include "engineering/quantity/shell_surface.h"
#include "model/project/member_codes.h"
#include "model/project/project_model.h"
#include "model/results/records.h"

namespace engineering {

const SlabQuantityRules& ScreenSlabQuantityRules() {
    // The values are matched to the fields by position, and swapped flags would still compile, so
    // a new or moved field in SlabQuantityRules means revising both this list and the printed one.
    static const SlabQuantityRules rules{true,  true,  false, false, ViewerSlabGroupRules,
                                         false, false, false, false, false, false, false, false, false, false};
    return rules;
}

const SlabQuantityRules& PrintedSlabQuantityRules() {
    static const SlabQuantityRules rules{false, false, true, true, PrinterSlabGroupRules,
                                         true,  true,  true, true, true, true, true, true, true, true};
    return rules;
}

void KeepShellRisePercent(model::FloorEntry& slab) {
    // For these kinds V8 holds the rise, so the percent used for measuring is stored back: 0
    // becomes 60. Other kinds keep V8, which is their rib spacing.
    if (slab.V5 >= 3 && slab.V5 <= 6) slab.V8 = static_cast<std::int16_t>(ShellRisePercent(slab.V5, slab.V8));
}

namespace {

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool ListBeam(std::int32_t n, std::int32_t beamCount) { return n >= 1 && n <= beamCount; }

}  // namespace

SlabOutline SlabOutlineOf(const common::LineValue (&edges)[4], const double (&a)[4]) {
    // The two edges of a pair are shifted with opposite signs, so equal allowances move them in
    // opposite directions.
    const common::LineValue e1 = common::ParallelLine(edges[0], a[0]);
    const common::LineValue e2 = common::ParallelLine(edges[1], -a[1]);
    const common::LineValue e3 = common::ParallelLine(edges[2], a[2]);
    const common::LineValue e4 = common::ParallelLine(edges[3], -a[3]);
    SlabOutline o;
    // The corners run B×C, B×D, A×D, A×C. The area sum needs them in order round the outline, and
    // SlabQuantitiesOf relies on the same indices.
    const common::LineValue* pairs[4][2] = {{&e3, &e2}, {&e2, &e4}, {&e4, &e1}, {&e1, &e3}};
    for (int j = 0; j < 4; ++j) {
        double x = 0, y = 0;
        // Lines that do not cross leave this corner at its initial value.
        if (common::CrossLines(*pairs[j][0], *pairs[j][1], x, y)) o.X[j] = static_cast<float>(x), o.Y[j] = static_cast<float>(y);
    }
    double sum = 0;
    for (int j = 0; j < 4; ++j) sum += o.X[j] * o.Y[(j + 1) % 4] - o.X[(j + 1) % 4] * o.Y[j];
    // The absolute value makes the direction of travel irrelevant. Corners (5, 0), (5, 4), (0, 4),
    // (0, 0) sum to 40 and give 20 m².
    o.Area = static_cast<float>(std::fabs(sum) / 2);
    return o;
}

void SetSlabOutlines(SlabQuantityInput& in, const common::LineValue (&edges)[4], std::int32_t beamCount,
                     const SlabQuantityRules& rules) {
    double net[4], none[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const bool setIn = rules.SetInOnlyBeamListEdges ? ListBeam(in.Support[k], beamCount)
                                                        : !model::SpecialSlabSupport(in.Support[k], beamCount);
        net[k] = setIn ? in.Allowance[k] : 0;
    }
    // The gross area sets in all four edges by their allowances, while the net outline leaves the
    // edges excluded by the rule on their axes.
    in.GrossArea = SlabOutlineOf(edges, in.Allowance).Area;
    const SlabOutline o = SlabOutlineOf(edges, net);
    in.NetArea = o.Area;
    const SlabOutline axes = SlabOutlineOf(edges, none);
    for (int j = 0; j < 4; ++j) {
        in.X[j] = o.X[j], in.Y[j] = o.Y[j];
        in.AxisX[j] = axes.X[j], in.AxisY[j] = axes.Y[j];
    }
}

SlabQuantityInput SlabQuantityInputOf(const model::FloorEntry& f, const model::SlabResultRecord& r,
                                      const decltype(model::LoadUseState::SlabSystemLibraries)& catalogues,
                                      bool removablePans, std::int32_t beamCount, const SlabQuantityRules& rules) {
    using R = model::SlabResultRecord;
    SlabQuantityInput in;
    in.Kind = f.V5;
    in.d = f.V2;
    in.RibWidth = f.V7;
    in.RibSpacing = f.V8;
    in.FillCode = f.V13;
    in.BottomPlate = VoidFormerBottomPlate(f, catalogues);
    in.RemovablePans = removablePans;
    in.VoidSlab = f.V25 == 2;
    for (int k = 0; k < 4; ++k) {
        in.Support[k] = r.Get(R::EdgeSupportMember(k + 1));
        in.Neighbour[k] = r.Get(R::EdgeNeighbourSlab(k + 1));
        in.Allowance[k] = r.Get(R::EdgeValue(k + 1));
    }
    const common::LineValue edges[4] = {common::AxisLine(f.V9), common::AxisLine(f.V10), common::AxisLine(f.V11),
                                        common::AxisLine(f.V12)};
    // This must follow the loop above, because the outlines read the supports and allowances it
    // fills in.
    SetSlabOutlines(in, edges, beamCount, rules);
    return in;
}

SlabQuantities SlabQuantitiesOf(const SlabQuantityInput& in, const SlabQuantityRules& rules) {
    SlabQuantities q;
    const double* x = in.X;
    const double* y = in.Y;
    // By corner order Lx1 is edge C, Lx2 edge D, Ly1 edge A and Ly2 edge B.
    q.Lx1 = Distance(x[3], y[3], x[0], y[0]);
    q.Lx2 = Distance(x[1], y[1], x[2], y[2]);
    q.Ly1 = Distance(x[2], y[2], x[3], y[3]);
    q.Ly2 = Distance(x[0], y[0], x[1], y[1]);
    q.Area = in.NetArea;
    double s = in.RibSpacing;
    if (in.Kind >= 3 && in.Kind <= 6) {
        q.Lx1 = (std::fabs(x[0] - x[3]) + std::fabs(x[2] - x[1])) / 2;
        q.Ly1 = (std::fabs(y[2] - y[3]) + std::fabs(y[1] - y[0])) / 2;
        // A shell carries its rise in RibSpacing, so s becomes a percent here and not a spacing.
        s = ShellRisePercent(in.Kind, in.RibSpacing);
        // V4, V1, V2, V3 are the corners A×C, B×C, B×D and A×D.
        const double* ux = rules.ShellOverAxisCorners ? in.AxisX : x;
        const double* uy = rules.ShellOverAxisCorners ? in.AxisY : y;
        const double cx[4] = {ux[3], ux[0], ux[1], ux[2]}, cy[4] = {uy[3], uy[0], uy[1], uy[2]};
        // If no surface can be computed, the flat net area stays in place.
        q.Area = ShellSurfaceArea(in.Kind, in.RibSpacing, cx, cy, rules.ShellCentreOnBCAndAD).value_or(q.Area);
    }
    const double d = in.d, b = in.RibWidth;
    q.Concrete = q.Area * d / 100;
    q.EdgeHeight = d;
    // Requiring s of at least 1 also keeps the divisions by s below away from 0.
    q.Ribbed = b > 0 && s >= 1;
    if (q.Ribbed) {
        // The hundreds give K and the rest the topping t in cm: 307 splits into 3 and 7, while 303
        // has its 3 raised to 5.
        const std::int32_t K = in.FillCode / 100;
        double t = in.FillCode - 100 * K;
        if (t < 5) t = 5;
        q.EdgeHeight = t;
        // The share of the plan between ribs: with s = 50 and b = 10 it is 0.8 for ribs one way,
        // and 0.8 × 0.8 = 0.64 for kind 0 with ribs both ways.
        const double phi = in.Kind == 0 ? ((s - b) / s) * ((s - b) / s) : (s - b) / s;
        double N = 0, L = 0;
        // Rib j of n joins the points j / (n + 1) along two opposite edges, so two ribs lie at the
        // thirds and their lengths follow a skewed outline.
        const auto along = [&](int from, int to, int from2, int to2, double j, double n) {
            const double px = x[from] + (x[to] - x[from]) * j / (n + 1), py = y[from] + (y[to] - y[from]) * j / (n + 1);
            const double qx = x[from2] + (x[to2] - x[from2]) * j / (n + 1), qy = y[from2] + (y[to2] - y[from2]) * j / (n + 1);
            return Distance(px, py, qx, qy);
        };
        // One rib for each full 4 m (a span of 4.1 m less 0.1 m is full, whatever
        // the rounding of the corners) in print; on screen the ribs the rib bars
        // count over the same run.
        const auto ribs = [&](double span) {
            if (rules.TransverseRibsEveryFourMetresUpToSeven) return std::floor((span - 0.1) / 4 + 1e-6);
            return TransverseRibCount(span - 0.1 + 1e-6, rules);
        };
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
        // The ribs count only below the topping, whose concrete is already in the slab's full
        // depth.
        const double rib = rules.TransverseRibConcrete && L > 0 && N > 0 ? (d - t) / 100 * L * b / 100 : 0;
        const double v = in.BottomPlate;
        q.Filler = in.GrossArea * phi * (d - t - v) / 100;
        // The ribbed part covers the gross area and the difference to the net area is solid. With
        // gross 20 m², net 22 m², d = 30, t = 5, phi 0.8 and no plate or transverse ribs, the fill
        // is 4 m³ and the concrete 6 − 4 + 0.6 = 2.6 m³.
        q.Concrete = in.GrossArea * d / 100 + rib - q.Filler + (q.Area - in.GrossArea) * d / 100;
        const bool pans = rules.PansByFillCodeLessBottomPlate ? K == 3 : K == 3 && !in.VoidSlab;
        if (pans && in.RemovablePans) {
            // Leaving out v in the second case changes nothing for inputs from
            // SlabQuantityInputOf, as the plate is 0 unless the slab is a void slab, which that
            // rule excludes.
            const double depth = rules.PansByFillCodeLessBottomPlate ? d - t - v : d - t;
            q.PanFormwork = PanRibFormwork(in.Kind == 0, b, s, depth / 100, q.Area);
            // The concrete has already had the void deducted, so clearing the fill here leaves it
            // unchanged.
            if (rules.NoFillUnderRemovablePans) q.Filler = 0;
        }
    }
    // The lengths are put in edge order A, B, C, D to match the indices of Support and Neighbour.
    const double lengths[4] = {q.Ly1, q.Ly2, q.Lx1, q.Lx2};
    double edges = 0;
    for (int k = 0; k < 4; ++k)
        if (rules.FreeEdgeFormwork && in.Support[k] == 0 && in.Neighbour[k] == 0)
            edges += lengths[k] * q.EdgeHeight / 100;
    q.Formwork = q.Area + edges;
    return q;
}

double VoidFormerBottomPlate(const model::FloorEntry& f,
                             const decltype(model::LoadUseState::SlabSystemLibraries)& catalogues) {
    if (f.V25 != 2) return 0;
    // V30 packs library and item: 512 gives P = 5 and item 12. Both are range-checked before
    // indexing, and a failed check returns a plate of 0.
    const std::int32_t P = f.V30 / 100, item = f.V30 - 100 * P;
    using Catalogues = std::remove_cvref_t<decltype(catalogues)>;
    if (P <= 3 || !Catalogues::InRange(P)) return 0;
    const model::SlabSystemLibrary& c = catalogues[P];
    if (c.Kind != 2 || !decltype(c.Items)::InRange(item)) return 0;
    return c.Items[item].Int40;
}

}  // namespace engineering
