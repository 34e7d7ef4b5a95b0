/*
 * Checks and, where needed, changes the shear steel in a beam's rebar record; nothing is written
 * to file here. CheckBeamStirrups works with the material already current and compares the
 * capacity of the chosen stirrups with the demand, then searches the bar table for a bar and
 * spacing. DesignCouplingBeamDiagonals sets the material itself, takes its shear from the two ends
 * of the beam's run and sizes crossing diagonal bars. Both work in cm, kgf/cm² and t, hence the
 * factors of 1000.
 */
#include "virmon/beam/beam_stirrup_check.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr std::int32_t CouplingBeamBit = 2;

// The clamps keep the 1-based loops over the bar table within 13 bars; a group without bars gives
// a count of 0, and its loops do not run.
std::int32_t GroupCount(std::int32_t g) { return std::clamp(model::BarLibraries.BarGroupCount[g], 0, 13); }
std::int32_t GroupDefault(std::int32_t g) {
    return std::clamp(static_cast<std::int32_t>(model::BarLibraries.BarGroupFrom12[g]), 1, 13);
}

bool IsAci() { return common::Materials.DesignCodeIndex == 3; }

// The largest |combination| of the six load kinds of one end's shears.
double CombinedShear(const B& r, model::CaseArray shears) {
    // Signs are dropped before the cases are combined, so a kind can lower a combination only
    // through a negative factor. Kinds that cover several cases give their largest one.
    auto at = [&](int k) { return static_cast<double>(std::abs(r.Get(shears, k))); };
    auto largest = [&](int a, int b) {
        double v = 0;
        for (int k = a; k <= b; ++k) v = std::max(v, at(k));
        return v;
    };
    const double kinds[7] = {0, at(1), largest(2, 7), at(8), largest(9, 12), largest(13, 14), at(15)};
    const model::CodeTableState& c = model::CodeTables;
    double V = 0;
    // Each code row is one combination. Kinds of 10 and 4 with factors 1.4 and 1.6 give 14 + 6.4 =
    // 20.4; the largest row is returned, and 0 when the table has no rows.
    for (std::int32_t k = 1; k <= std::min(c.CodeRowCount, 30); ++k) {
        double Vk = 0;
        for (int j = 1; j <= 6; ++j) Vk += kinds[j] * c.LoadFactorTable[k][j];
        V = std::max(V, std::abs(Vk));
    }
    return V;
}

}  // namespace

void CheckBeamStirrups(std::int32_t beam, const B& record, K& rebar) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const common::MaterialState& mat = common::MaterialsInWork();
    const double bw = e.Width, h = e.Depth;
    const double d = h - engineering::SectionDesign.BeamCover;
    const double fck = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    const BeamDesignOptions& o = BeamDesign.Options;
    double Vc = 0, fywd = common::SteelStrength(mat.CurrentStirrupClass);
    if (IsAci()) {
        Vc = 0.5376 * std::sqrt(fck) * bw * d / 1000;
    } else {
        // The concrete share the run's options took from the project values.
        Vc = o.ConcreteShearFactor * 0.65 * std::sqrt(fck) * bw * d / 1000;
        // Only this branch divides the steel strength by a material factor; the other one reduces
        // the whole capacity further down.
        fywd /= mat.SteelMaterialFactor;
    }
    // The second spacing goes first, then the general one, then 15 cm, so the division by s below
    // never meets a zero spacing.
    double s = rebar.Get(K::StirrupSpacing2);
    if (s == 0) s = rebar.Get(K::StirrupSpacing);
    if (s == 0) s = 15;
    const double phiW = rebar.Get(K::StirrupDiameter);
    const double legs = 2.0 * rebar.Get(K::StirrupSets);
    // Dividing by 127.3 turns mm² of diameter squared into cm² of bar area: two legs of 8 mm give
    // 64 x 2 / 127.3 = 1.005 cm².
    const double Asw = phiW * phiW * legs / 127.3;
    double Vr = Vc + Asw / s * fywd * d / 1000;
    if (IsAci()) Vr *= model::CodeTables.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
    const double Vd = record.Get(B::StirrupCheckValue) / 2.0;
    // Stored before the comparison, so this spacing stands when the check passes and also when the
    // search below finds no bar.
    rebar.Set(K::CheckedStirrupSpacing, rt::CInt(s));
    if (Vd < Vr) return;

    const double J = rt::RoundEven(o.ZoneSpacingCap);
    double I = rt::RoundEven(o.ZoneSpacingLimit);
    if (o.ZoneDepthDivisor != 0 && h / o.ZoneDepthDivisor < I) I = rt::RoundEven(h / o.ZoneDepthDivisor);
    if (I > J) I = J;
    const double phiMin = std::min(rebar.Get(K::TopHangerDiameter), rebar.Get(K::BottomStraightDiameter));
    if (rt::Int(o.ZoneBarFactor * phiMin / 10) < I) I = rt::RoundEven(o.ZoneBarFactor * phiMin / 10);
    if (I < 7) I = 7;
    // The widest spacing is tried first and the first fit ends the search, so the next bar in the
    // table is reached only after all spacings of the present one fail.
    for (std::int32_t i = 1; i <= GroupCount(2); ++i) {
        const double phi = model::BarLibraries.BarTable[2][i];
        if (phi < phiW) continue;
        const double a = phi * phi * legs * 0.00785;
        const double lowest = i < GroupDefault(2) ? I : rt::RoundEven(I / 2);
        for (double sp = J; sp >= lowest; sp -= 1) {
            // The stirrups alone must carry Vd here, without the concrete share. Two legs of 10 mm
            // have a = 1.57 cm²; with d = 45, fywd = 3650 and Vd = 20 t, 13 cm carries 19.8 t and
            // 12 cm carries 21.5 t, so 12 is taken.
            if (Vd <= a * d * fywd / sp / 1000) {
                rebar.Set(K::StirrupDiameter, rt::CInt(phi));
                rebar.Set(K::CheckedStirrupSpacing, rt::CInt(sp));
                return;
            }
        }
    }
}

void DesignCouplingBeamDiagonals(std::int32_t beam, K& rebar) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    if ((e.V25 & CouplingBeamBit) == 0) return;
    const BeamRunLengthValues run = BeamRunLengths(beam);
    B first, last;
    rt::Get(model::BeamFileNo, BeamLine.ChainFirst, first);
    rt::Get(model::BeamFileNo, BeamLine.ChainLast, last);
    const double VdI = CombinedShear(first, B::LeftShear);
    const double VdJ = CombinedShear(last, B::RightShear);
    const double Vd = VdI > VdJ ? VdI : VdJ;
    // Kept even when no diagonals turn out to be needed.
    rebar.Set(K::DiagonalShear, static_cast<float>(Vd));

    // The strengths and factors below come from the shared material state, so the beam's material
    // must be made current first.
    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& mat = common::Materials;
    const double fctd = 1.106 * std::sqrt(common::ConcreteStrength(mat.CurrentConcreteClass)) / common::MaterialFactor(5);
    const double fyd = common::SteelStrength(mat.CurrentSteelClass) / mat.SteelMaterialFactor;
    const double cover = engineering::SectionDesign.BeamCover;
    const double h = e.Depth, bw = e.Width;
    const double d = h - cover;
    const double lnc = 100 * run.Clear;
    const bool deep = 2 * h >= lnc;
    // Diagonals need both a clear span of at most twice the depth and a shear that reaches 1.5 bw
    // d fctd.
    if (deep && 1.5 * bw * d * fctd <= 1000 * Vd) {
        const double sinA = h / std::sqrt(lnc * lnc + h * h);
        // Two crossing diagonals share the shear. For h = 100, a clear span of 150, Vd = 40 t and
        // fyd = 3650, sinA is 0.555 and each diagonal needs 9.88 cm².
        const double Asd = 1000 * Vd / (2 * fyd * sinA);
        // Despite its name this field holds the steel area of one diagonal in cm²; 0 means no
        // diagonals.
        rebar.Set(K::DiagonalMarker, static_cast<float>(Asd));
        double phi = 0;
        std::int32_t n = 0;
        // Goes on until the bar count is no more than a third of the diameter, both rounded up.
        // For 9.88 cm², 14 mm needs 7 bars against 5 allowed, while 16 mm needs 5 against 6 and is
        // taken. If no bar passes, the last one tried stays.
        for (std::int32_t i = GroupDefault(3); i <= GroupCount(3); ++i) {
            phi = rt::RoundEven(model::BarLibraries.BarTable[3][i]);
            n = phi > 0 ? common::RoundUp(Asd / (phi * phi / 127.3)) : 0;
            if (common::RoundUp(phi / 3) >= n) break;
        }
        rebar.Set(K::DiagonalDiameter, rt::CInt(phi));
        rebar.Set(K::DiagonalCount, rt::CInt(n));
        const std::int16_t flags = rebar.Get(K::DesignWarnings);
        // Clears the lowest warning bit alone; the other warnings stay.
        if ((flags & 1) != 0) rebar.Set(K::DesignWarnings, static_cast<std::int16_t>(flags & ~1));
        // The web bar count is only ever raised: d = 95 and cover 5 give 90 / 20, rounded up to 5,
        // plus 1 = 6.
        const std::int32_t web = common::RoundUp((d - cover) / 20) + 1;
        if (rebar.Get(K::WebBarCount) < web) rebar.Set(K::WebBarCount, rt::CInt(web));
    } else {
        // Zeroes the results of an earlier run, which would otherwise stay in the record.
        rebar.Set(K::DiagonalMarker, 0.0f);
        rebar.Set(K::DiagonalCount, std::int16_t{0});
        rebar.Set(K::DiagonalDiameter, std::int16_t{0});
    }
}

}  // namespace virmon
