// Bar layout of a vertical member: counts and diameters for the per-face
// areas, a welded-mesh web where walls may have one, and the bar positions
// of the edges (or wall end zones) and of the long faces.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/mesh_choice.h"
#include "engineering/design/section_design_state.h"
#include "platform/rt/convert.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/member_bars_work.h"
#include "virmon/design/rebar_edit_services.h"

namespace virmon::member_bars {

namespace {

using R = model::VerticalRebarRecord;
using C = model::VerticalMemberRecord;

// Diameter (mm) of row `row` of the column bar group; 0 outside the table.
double ColumnBar(std::int32_t row) {
    return row >= 1 && row <= 13 ? model::BarLibraries.BarTable[3][row] : 0;
}

// Appends one bar to the 1-based section list; once MaxSectionBars is reached further bars are
// dropped without a signal. SavedX and SavedY keep the unturned position from which TurnSection
// works out X and Y. Group 1 marks bars set out from the -bx and bx faces, group 2 those from the
// -hy and hy faces.
void PlaceBar(CaseWork& cw, double x, double y, double diameter, std::uint8_t group) {
    auto& s = *cw.Section;
    if (s.SectionBarCount >= engineering::MaxSectionBars) return;
    engineering::SectionBar& bar = s.SectionBars[++s.SectionBarCount];
    // A high-water mark: it stays up when a later layout sets SectionBarCount back to 0, so it
    // still covers every slot written.
    cw.BarsWritten = std::max(cw.BarsWritten, s.SectionBarCount);
    // The slot may hold a bar of an earlier layout, because a new layout resets the count and not
    // the entries.
    bar = engineering::SectionBar{};
    bar.SavedX = x;
    bar.SavedY = y;
    bar.X = static_cast<float>(x);
    bar.Y = static_cast<float>(y);
    bar.Diameter = static_cast<float>(diameter);
    bar.Group = group;
}

// Rows of the edge group and the bar count k + 2 of the first row.
void EdgeRows(const CaseWork& cw, std::int32_t& nE, std::int32_t& rows, std::int32_t& k) {
    // The first row gets k + 2 bars and each further row 2. nE is raised to at least 2 and k never
    // ends below 0, so a row has two bars or more and the placing loop can divide by m - 1.
    const VerticalDesignOptions& o = cw.Options;
    const Work& W = cw.W;
    nE = std::max(nE, 2);
    rows = static_cast<std::int32_t>(rt::Int(nE / 2.0));
    k = nE - 2 * rows;
    // Without end zones all edge bars stand in one row: nE 5 gives k 3, and the first row takes 3
    // + 2 = 5.
    if (W.Lez == 0) {
        rows = 1;
        k = nE - 2;
        return;
    }
    if (nE <= 4) return;
    const double t = std::min(W.b, W.h);
    const double lambda =
        std::clamp(rt::RoundEven(o.BarSpacingFactor * cw.Rebar.Get(R::TieDiameter) / 10.0), 20.0, 30.0);
    // Narrow ends, whose clear width is within lambda (20 to 30 cm), need no minimum number of
    // intermediate bars.
    const std::int32_t extra = t - 2 * o.BarCover > lambda ? o.MinEndRowBars : 0;
    if (extra == 0) {
        // s is the mean spacing along both zone sides and the end face. For nE 10, Lez 30 and t 30
        // it is 90 / 10 = 9, so q is 3, evened up to 4, less the two corners 2. That makes k 2 and
        // rows 4: one row of 4 and three of 2, which is 10 bars.
        const double s = (2 * W.Lez + t) / nE;
        std::int32_t q = static_cast<std::int32_t>(rt::Int(t / s));
        if (q % 2 != 0) q = k > 0 ? q - 1 : q + 1;
        q = q + nE % 2 - 2;
        if (nE - q > 2 && k < q) k = q;
        k = std::max(k, 0);
        rows = static_cast<std::int32_t>(rt::RoundEven(rt::Int((nE - k) / 2.0)));
        return;
    }
    // Wide ends work with an even count, so 5 bars become 6 here.
    if (nE % 2 != 0) ++nE;
    const double s = (2 * W.Lez + t) / nE;
    const std::int32_t p = static_cast<std::int32_t>(rt::Int(W.Lez / s));
    k = static_cast<std::int32_t>(rt::Int(t / s));
    std::int32_t e = 2;
    if (k % 2 == 0) {
        k = static_cast<std::int32_t>(rt::RoundEven(nE - 2.0 * p - 1));
        if (k > p && k > 2) k -= 2;
    } else {
        k = k + nE % 2 - 2;
    }
    k = std::max(k, 0);
    if (nE > 5 && k < o.MinEndRowBars) k = o.MinEndRowBars;
    // Six bars are placed as plain pairs: with e and k at 0, rows is 6 / 2 = 3.
    if (nE < 7) {
        e = 0;
        k = 0;
    }
    rows = static_cast<std::int32_t>(rt::RoundEven(rt::Int((nE - k - e / 2.0)) / 2.0));
}

}  // namespace

// Turns the outline and the bars by W.theta. It starts from the saved coordinates each time, so
// repeated calls with different angles do not add up and no rounding builds up.
void TurnSection(CaseWork& cw) {
    const Work& W = cw.W;
    auto& poly = *cw.Polygon;
    const double c = std::cos(W.theta), s = std::sin(W.theta);
    // The fifth point repeats the first and closes the outline.
    poly.WorkPolygonCount = 5;
    for (int i = 1; i <= 5; ++i) {
        poly.WorkPolygonX[i] = static_cast<float>(W.savedX[i] * c - W.savedY[i] * s);
        poly.WorkPolygonY[i] = static_cast<float>(W.savedX[i] * s + W.savedY[i] * c);
    }
    auto& sec = *cw.Section;
    for (std::int32_t j = 1; j <= sec.SectionBarCount; ++j) {
        engineering::SectionBar& bar = sec.SectionBars[j];
        bar.X = static_cast<float>(bar.SavedX * c - bar.SavedY * s);
        bar.Y = static_cast<float>(bar.SavedX * s + bar.SavedY * c);
    }
}

// Chooses the bars for W.AsX and W.AsY, stores them in the record copy and places them in the
// section. The mesh choice comes after the bar choice because it overwrites the web bars just
// stored, and the placing comes last because it uses whichever web was chosen.
void LayoutMemberBars(CaseWork& cw) {
    const VerticalDesignOptions& o = cw.Options;
    model::VerticalRebarRecord& rec = cw.Rebar;
    Work& W = cw.W;
    // 1-4: sides and areas of the choice.
    double bc = W.b, hc = W.h;
    if (W.b == W.h) {
        // A square gets one side longer by 0.1 cm, so that the choice sees a long side: B for
        // direction 1, H otherwise.
        if (W.d != 1) hc = W.h + 0.1; else bc = W.b + 0.1;
    }
    double ax = std::min(W.AsX, W.AsMax), ay = std::min(W.AsY, W.AsMax);
    std::int32_t uniform = W.table.UniformBarsFlag != 0 ? 1 : 0;
    // Areas of a square within a tenth of their sum count as equal: 10 and 11 differ by 1, below
    // 2.1, and give uniform bars.
    if (W.d > 0 && std::abs(W.AsX - W.AsY) < (W.AsX + W.AsY) / 10) uniform = 1;
    if (W.kind == 0 && ax - o.ColumnEdgeRatio * bc * hc < 0.001 && ay - o.ColumnEdgeRatio * bc * hc < 0.001) uniform = 1;
    // ax and ay each stand for one of two opposite faces, so the total is 2 (ax + ay). With AsT 40
    // and 8 on each, 32 is below 44; f is 44 / 16 / 2 = 1.375 and both become 11.
    if (2 * (ax + ay) < 1.1 * W.AsT) {
        if (ax + ay > 0) {
            const double f = 1.1 * W.AsT / (ax + ay) / 2;
            ax *= f;
            ay *= f;
        } else {
            ax = ay = 1.1 * W.AsT / 4;
        }
    }
    // 5-7: the bar choice.
    // The spacing input: the factor times the columns' default bar (the
    // first column bar the options allow), the first bar of the column
    // group where there is none.
    const auto& lib = model::BarLibraries;
    const double defaultBar = lib.ColumnDefaultBars[1] > 0 ? lib.ColumnDefaultBars[1] : lib.BarTable[3][1];
    engineering::BarLayoutMember member = cw.Layout;
    // Without a positive required area the gross section, including the 0.1 cm added to a square,
    // is used.
    if (!(member.RequiredSectionArea > 0)) member.RequiredSectionArea = bc * hc;
    member.WallFlag = cw.Column.Get(C::WallDirection);
    member.TieAreaDemand = cw.Column.Get(C::TieAreaDemand);
    member.TieDiameter = rec.Get(R::TieDiameter);
    const std::int32_t spacing = static_cast<std::int32_t>(rt::RoundEven(o.BarSpacingFactor * defaultBar));
    const engineering::BarLayout layout = engineering::LayOutSectionBars(
        bc, hc, ax, ay, spacing, W.table.WallTypeFlag != 0 ? 1 : -1, uniform, 1, member, cw.LayoutOptions);
    std::int32_t nE = layout.n1, nW = layout.n2, rowE = layout.k1, rowW = layout.k2;
    // The bound keeps the counts within the 16-bit record fields they are cast to below.
    nE = std::clamp(nE, 0, 30000);
    nW = std::clamp(nW, 0, 30000);
    rec.Set(R::MainBarCount, static_cast<std::int16_t>(nE));
    rec.Set(R::WebBarCount, static_cast<std::int16_t>(nW));
    rec.Set(R::MainBarDiameter, static_cast<std::int16_t>(rt::RoundEven(ColumnBar(rowE))));
    // WebBarCode holds a diameter in mm here; a value above 10000 means a mesh, 10000 plus its
    // library row.
    rec.Set(R::WebBarCode, static_cast<std::int16_t>(rt::RoundEven(ColumnBar(rowW))));
    double dE = rec.Get(R::MainBarDiameter);
    double dW = rec.Get(R::WebBarCode);
    W.rho = 2 * (BarArea(nE, dE) + BarArea(nW, dW)) / W.A;
    cw.LayoutRatio = W.rho;

    // 8: a welded-mesh web.
    double& ratioFactor = cw.SteelRatioFactor;
    if (o.WallMeshOption > 0 && W.kind >= 1 && W.rho < o.ColumnMaxSteelRatio) {
        ratioFactor = cw.MeshRatio;
        // Tells DesignMemberBars to pass the factor on to the shared section state; without a mesh
        // attempt that state keeps its value.
        cw.SteelRatioFactorSet = true;
        const double Ah = rec.Get(R::ShearSteelArea) / 2 / W.H;
        const double Av = (W.AsY - 2 * rt::Int(nE / 2.0) * dE * dE / 127.3) / W.Lw;
        // The least web steel per metre is worked on the wall's thickness
        // whichever side is its long one, as every other web minimum is.
        ChooseWebMesh(rec, Ah, Av, ratioFactor, o.WebSteelRatio * 50 * W.t, W.Lw);
    }
    // 9: mesh wires placed as web bars of the equivalent diameter.
    if (rec.Get(R::WebBarCode) > 10000) {
        const model::MeshEntry& m = model::BarLibraries.MeshLibrary[rec.Get(R::WebBarCode) - 10000];
        const double sw = m.MeshSpacing1 / 10.0;
        // Area goes with the square of the diameter, so the root changes the wire's area by
        // ratioFactor: 0.81 takes 10 mm to 9 mm.
        dW = m.MeshDiameter1 * std::sqrt(ratioFactor);
        nW = sw > 0 ? static_cast<std::int32_t>(rt::Int((W.L - 2 * W.Lez) / sw)) * m.BarsPerPlace1 : 0;
    }
    cw.Section->WebLength = W.L - 2 * W.Lez;

    // 11-13: placing.
    std::int32_t rows = 0, k = 0;
    EdgeRows(cw, nE, rows, k);
    auto& sec = *cw.Section;
    sec.SectionBarCount = 0;
    // True where the long side runs along B. Edge rows then step inwards from the two B ends and
    // web bars run along the H faces; otherwise the roles are exchanged.
    const bool orientationB = W.b > W.h || (W.b == W.h && W.d == 1);
    for (std::int32_t r = 0; r < rows && sec.SectionBarCount <= 2000; ++r) {
        const std::int32_t m = r == 0 ? k + 2 : 2;
        // Spreads the rows over the whole end zone: 4 rows in 30 cm stand 10 cm apart. A single
        // row has no step, which also avoids dividing by 0.
        const double step = W.Lez > 0 && rows > 1 ? W.Lez / (rows - 1) : 0;
        for (std::int32_t j = 0; j < m && sec.SectionBarCount <= 2000; ++j) {
            if (orientationB) {
                const double dy = (W.h - 2 * o.BarCover) / (m - 1);
                PlaceBar(cw, -W.bx + step * r, -W.hy + dy * j, dE, 1);
                PlaceBar(cw, W.bx - step * r, -W.hy + dy * j, dE, 1);
            } else {
                const double dx = (W.b - 2 * o.BarCover) / (m - 1);
                PlaceBar(cw, -W.bx + dx * j, -W.hy + step * r, dE, 2);
                PlaceBar(cw, -W.bx + dx * j, W.hy - step * r, dE, 2);
            }
        }
    }
    const std::int32_t webBars = static_cast<std::int32_t>(rt::RoundEven(nW));
    for (std::int32_t i = 1; i <= webBars && sec.SectionBarCount <= 10000; ++i) {
        if (orientationB) {
            // Dividing by nW + 1 leaves a gap at both ends, so no web bar falls on the last edge
            // row. For b 300, cover 5, Lez 45 and 9 bars the step is 200 / 10 = 20.
            const double dx = (W.b - 2 * o.BarCover - 2 * W.Lez) / (nW + 1);
            PlaceBar(cw, -W.bx + W.Lez + dx * i, -W.hy, dW, 2);
            PlaceBar(cw, -W.bx + W.Lez + dx * i, W.hy, dW, 2);
        } else {
            const double dy = (W.h - 2 * o.BarCover - 2 * W.Lez) / (nW + 1);
            PlaceBar(cw, -W.bx, -W.hy + W.Lez + dy * i, dW, 1);
            PlaceBar(cw, W.bx, -W.hy + W.Lez + dy * i, dW, 1);
        }
    }
    TurnSection(cw);
}

}  // namespace virmon::member_bars

namespace virmon {

// Bar steel strength over mesh steel strength, for example 420 / 500 = 0.84, and 1 where the mesh
// class has no strength. The clamps keep both classes inside the strength table.
double MeshStrengthRatio() {
    const VerticalDesignOptions& o = MemberBars.Options;
    const auto& strengths = common::Materials.SteelClassStrength;
    const double meshStrength = strengths[std::clamp(o.MeshSteelClass, 0, 10)];
    return meshStrength > 0 ? strengths[std::clamp(o.BarSteelClass, 0, 10)] / meshStrength : 1;
}

// Raises both demands until ratio times the demand reaches the least steel, then asks for a mesh.
// With least 2.5 and ratio 0.5 a smaller demand becomes 5. The ratio is a divisor here and has to
// be above 0.
void ChooseWebMesh(model::VerticalRebarRecord& rec, double Ah, double Av, double ratio, double least, double length) {
    using R = model::VerticalRebarRecord;
    if (ratio * Ah < least) Ah = least / ratio;
    if (ratio * Av < least) Av = least / ratio;
    std::int32_t c1 = 0, c2 = 0, row = 0;
    double d1 = 0, s1 = 0, d2 = 0, s2 = 0;
    engineering::ChooseMesh(Av, Ah, c1, d1, s1, c2, d2, s2, row, 1, 1);
    // Without a usable mesh the record keeps the web bars it came with.
    if (row >= 1 && s1 > 0) {
        rec.Set(R::WebBarCode, static_cast<std::int16_t>(10000 + row));
        // Places are the whole spacings in the length plus one: length 2 and spacing 15 give 13 +
        // 1 = 14, times the wires per place.
        rec.Set(R::WebBarCount, rt::CInt((rt::Int(100 * length / s1) + 1) * c1));
    }
}

}  // namespace virmon
