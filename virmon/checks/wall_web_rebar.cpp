/*
 * Turns the web reinforcement of a wall into steel shares of its shear capacity and looks for
 * stronger reinforcement when the demand is not met. Bar areas and spacings read from the rebar
 * record, together with the tie lengths of the section, feed the share calculation. The bar and
 * mesh searches repeat that calculation for each candidate and return the first that carries the
 * demand, leaving the record alone. Only the conversion from mesh to bars writes to the record.
 * Nothing is kept between calls, but libraries, materials and member options are read from global
 * state.
 */
#include "virmon/checks/wall_web_rebar.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/walls/wall_tie_lengths.h"
#include "engineering/walls/wall_web_bars.h"
#include "model/libraries/libraries.h"
#include "virmon/design/member_bars.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;

// The factor is π/4 divided by 100 to go from mm² to cm²: φ10 gives 0.00785 × 100 = 0.785 cm².
constexpr double BarAreaFactor = 0.00785;  // cm² of one bar is this times φ² (mm)

// Returns null for a row outside the library, so callers must allow for it. The pointer refers
// into the library itself.
const model::MeshEntry* MeshOf(std::int32_t row) {
    const auto& lib = model::BarLibraries.MeshLibrary;
    return lib.InRange(row) ? &lib[row] : nullptr;
}

// A phi of 0 means that no reduction applies, not that the capacity is zero. Shares of 100, 40 and
// 60 give 150 with phi 0.75 and 200 with phi 0.
double Capacity(double Vc, double S, double W, double phi) { return phi != 0 ? (Vc + S + W) * phi : Vc + S + W; }

}  // namespace

// Diameters keep the table's order, which matters because the functions that walk such a list stop
// at the first one that fits.
std::vector<double> WallWebDiameters() {
    const auto& b = model::BarLibraries;
    std::vector<double> d;
    for (std::int32_t k = 1; k <= std::min(b.BarGroupCount[3], 13); ++k) d.push_back(b.BarTable[3][k]);
    return d;
}

WallWebBars ReadWallWebBars(const VR& rec) {
    // Codes above 10000 name a mesh row: 10012 is row 12 of the mesh library.
    const std::int32_t code = rec.Get(VR::WebBarCode);
    const engineering::WallWebBarValues v = engineering::WallWebBarsOf(rec, code > 10000 ? MeshOf(code - 10000) : nullptr);
    WallWebBars w;
    w.d = v.d;
    w.s1 = v.s1;
    w.s2 = v.s2;
    w.WebDiameter = v.WebDiameter;
    w.AshWeb = v.AshWeb;
    w.AshEnd = v.AshEnd;
    w.Mesh = v.Mesh;
    if (w.Mesh) {
        const auto& mat = common::Materials;
        const std::int32_t cls = MemberBars.Options.MeshSteelClass;
        // Mesh has its own steel class, taken from the member options. An unknown class or a zero
        // material factor yields a design strength of 0 instead of a bad read or a division by
        // zero.
        const double fy = mat.SteelClassStrength.InRange(cls) ? mat.SteelClassStrength[cls] : 0.0;
        w.MeshSteelFyd = mat.SteelMaterialFactor != 0 ? fy / mat.SteelMaterialFactor : 0;
    }
    return w;
}

WallWebLengths RectangleWallLengths(double b, double h, double legsB, double legsH, double cover, double e,
                                    double zoneCoefficient) {
    WallWebLengths l;
    l.t = std::min(b, h);
    l.L = std::max(b, h);
    l.e = e;
    engineering::RectangleWallTieInputs in;
    in.SideB = b;
    in.SideH = h;
    // legsB are counted over side h, legsH over side b.
    in.LengthBars = engineering::WallLengthBars(b, h, legsB, legsH);
    in.Cover = cover;
    in.EndZone = e;
    in.ZoneCoefficient = zoneCoefficient;
    const engineering::WallTieLengths t = engineering::RectangleWallTieLengths(in);
    l.EndX = t.EndX;
    l.EndY = t.EndY;
    l.WebX = t.WebX;
    l.WebY = t.WebY;
    return l;
}

// Leaves the end lengths at their defaults. When neither LX nor LY exceeds 140, each direction
// also gets 40% of the other's sum: 100 and 80 become 132 and 120. Both lines use the original
// sums, so their order does not matter.
WallWebLengths PolygonWallLengths(double sumX, double sumY, double LX, double LY) {
    WallWebLengths l;
    l.WebX = sumX;
    l.WebY = sumY;
    if (LX <= 140 && LY <= 140) {
        l.WebX = sumX + 0.4 * sumY;
        l.WebY = sumY + 0.4 * sumX;
    }
    return l;
}

// The spacings pair crosswise with the arguments: end steel goes with s2, web steel with s1.
WallSteelShares WallShares(double AshEnd, double AshWeb, double endLength, double webLength, double s1, double s2,
                           double fyd) {
    WallSteelShares s;
    s.S = engineering::WallSteelShare(AshEnd, endLength, s2, fyd);
    s.W = engineering::WallSteelShare(AshWeb, webLength, s1, fyd);
    return s;
}

// Tries every spacing of one diameter, widest first and down to 8, before moving to the next
// diameter, so the first hit has the widest spacing that works for that bar. Found stays false if
// nothing fits.
WallRedesignChoice WallBarStage(const WallRedesignInput& in) {
    WallRedesignChoice c;
    for (const double D : in.Diameters) {
        if (D < in.CurrentDiameter) continue;
        const double a = BarAreaFactor * D * D;
        for (std::int32_t s = in.MaxSpacing; s >= 8; --s) {
            // The end zones never become wider spaced than they are: with s2 = 10 a web spacing of
            // 20 is tested with 10 at the ends.
            const double sE = std::min(in.s2, static_cast<double>(s));
            const WallSteelShares sh = WallShares(a, a, in.EndLength, in.WebLength, s, sE, in.fyd);
            if (in.Demand <= Capacity(in.ConcreteShare, sh.S, sh.W, in.Phi)) {
                c.Found = true;
                c.WebDiameter = D;
                c.s1 = s;
                c.s2 = sE;
                c.S = sh.S;
                c.W = sh.W;
                return c;
            }
        }
    }
    return c;
}

WallRedesignChoice WallMeshStage(const WallRedesignInput& in, std::int32_t currentMesh) {
    WallRedesignChoice c;
    const model::MeshEntry* now = MeshOf(currentMesh);
    // Without a valid current mesh both minimums are 0; otherwise a candidate may not be below the
    // current mesh in either value.
    const double a0 = now ? now->V9 : 0, b0 = now ? now->V10 : 0;
    const auto& lib = model::BarLibraries;
    for (std::int32_t m = 1; m <= std::min<std::int32_t>(lib.MeshCount, 1000); ++m) {
        const model::MeshEntry& e = lib.MeshLibrary[m];
        if (e.V9 < a0 || e.V10 < b0 || e.MeshUsable < 1) continue;
        const double sE = std::min(in.s2, e.MeshSpacing2 / 10.0);
        const double A = e.BarsPerPlace2 * BarAreaFactor * e.MeshDiameter2 * e.MeshDiameter2;
        // Only the web spacing is rounded to a whole number; the end spacing above keeps its
        // fraction.
        const double sm = std::nearbyint(e.MeshSpacing2 / 10.0);
        const WallSteelShares sh = WallShares(A, A, in.EndLength, in.WebLength, sm, sE, in.fyd);
        if (in.Demand <= Capacity(in.ConcreteShare, sh.S, sh.W, in.Phi)) {
            c.Found = true;
            c.Mesh = m;
            c.WebDiameter = e.MeshDiameter2;
            // The check used the area of all bars per place at spacing sm. The stored spacing is
            // per single bar, so two bars at 15 become 7.5 with the same steel per length.
            c.s1 = e.BarsPerPlace2 != 0 ? sm / e.BarsPerPlace2 : sm;
            c.s2 = sE;
            c.S = sh.S;
            c.W = sh.W;
            return c;
        }
    }
    return c;
}

// Replaces a mesh by single bars of about the same area. For Av = 10, Lweb = 200 and φ10, n is 13,
// the spacing floor(15.4) + 1 = 16, and the record gets 12 bars with code 10. On false the record
// is unchanged.
bool MeshWebToBars(VR& rec, double Av, double Lweb, const std::vector<double>& diameters, double minDiameter) {
    for (std::size_t k = 0; k < diameters.size(); ++k) {
        const double D = diameters[k];
        if (D < minDiameter) continue;
        const double n = std::nearbyint(Av / (BarAreaFactor * D * D));
        if (n < 1) continue;  // no whole bar of this size: the next one
        // Capped at 25, so a small steel area still gives closely enough spaced bars: n = 4 over
        // 200 would give 51, but 25 is used and 8 bars are stored.
        const double sp = std::min(std::floor(Lweb / n) + 1, 25.0);
        if (sp < 1) continue;
        const bool last = k + 1 == diameters.size();
        if (last && sp < 15) continue;
        rec.Set(VR::WebBarCount, static_cast<std::int16_t>(std::floor(Lweb / sp)));
        rec.Set(VR::WebBarCode, static_cast<std::int16_t>(std::nearbyint(D)));
        return true;
    }
    return false;
}

}  // namespace virmon
