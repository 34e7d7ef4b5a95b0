#include "dralip/chapters/member_checks/beam_crack_width.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using model::Model;

constexpr double SteelModulus = 2000000, UserBarModulus = 550000;
// The least bar taken for the spacing and the layer test (mm), the least
// effective ratio, and the yield strength below which the strain takes 1.7.
constexpr double SmallBar = 8, TakenBar = 14, LeastRatio = 0.0025, MildSteel = 3500;

struct Group {
    double n = 0, d = 0;
};

Group Bars(const K& r, rt::Field<std::int16_t> count, rt::Field<std::int16_t> diameter) { return {static_cast<double>(r.Get(count)), static_cast<double>(r.Get(diameter))}; }

}  // namespace

CrackWidthResult BeamCrackWidth(std::int32_t beam, std::int16_t supportCase, std::int32_t first, std::int32_t last, double b,
                                std::int32_t method) {
    CrackWidthResult out;
    if (!Model.BeamTable.InRange(beam)) return out;
    K own;
    rt::Get(model::BeamRebarFileNo, beam, own);
    const double cover = model::Options.Value[10][1];
    const double c = cover - 0.5;
    Group g1 = Bars(own, K::BottomStraightCount, K::BottomStraightDiameter);
    Group g2 = Bars(own, K::BentUpCount, K::BentUpDiameter);
    Group g3 = Bars(own, K::SecondBentUpCount, K::SecondBentUpDiameter);
    if (supportCase == LeftFree || supportCase == RightFree) {
        const bool rightHeld = supportCase == LeftFree;
        g1 = Bars(own, K::TopHangerCount, K::TopHangerDiameter);
        g2 = rightHeld ? Bars(own, K::EndExtraTopCount, K::EndExtraTopDiameter) : Bars(own, K::StartExtraTopCount, K::StartExtraTopDiameter);
        B end;
        rt::Get(model::BeamFileNo, rightHeld ? last : first, end);
        const std::int16_t neighbour = end.Get(rightHeld ? B::NextSpan : B::PreviousSpan);
        if (neighbour >= 1) {
            K other;
            rt::Get(model::BeamRebarFileNo, neighbour, other);
            const Group extra = rightHeld ? Bars(other, K::StartExtraTopCount, K::StartExtraTopDiameter)
                                          : Bars(other, K::EndExtraTopCount, K::EndExtraTopDiameter);
            if (extra.n >= 1 && extra.d >= 1) g2 = extra;
            g3 = Bars(other, K::BentUpCount, K::BentUpDiameter);
        }
    }
    double phi = std::max(g1.d, g2.d);
    if (phi < SmallBar) phi = TakenBar;
    const bool slabBeam = beam > Model.BeamCount;
    double As1 = 0, As2 = 0, hef = 0;
    if (slabBeam) {
        As1 = g1.n > 0 ? g1.d * g1.d / 127.3 * 100 / g1.n : 0;
        As2 = g2.n > 0 ? g2.d * g2.d / 127.3 * 100 / g2.n : 0;
        hef = 2 * c + phi / 10;
    } else {
        As1 = g1.d * g1.d * g1.n * 0.00785;
        As2 = g3.d * g3.d * g3.n * 0.00785 + g2.d * g2.d * g2.n * 0.00785;
        const double nb = g1.n + g2.n + g3.n;
        out.Layers = (phi / 10 + 2) * nb <= b ? 1 : 2;
        hef = 2 * c + out.Layers * phi / 10 + out.Layers;
    }
    out.Steel = As1 + As2;
    out.TensionArea = b * hef;
    if (out.TensionArea <= 0) return out;
    const double rho = out.Steel > 0 ? out.Steel / out.TensionArea : LeastRatio;

    common::SetElementMaterial(Model.BeamTable[beam].MaterialNumber);
    const common::MaterialState& m = common::Materials;
    const double fyk = m.SteelClassStrength[std::clamp(m.CurrentSteelClass, 0, 10)];
    const double fyd = m.SteelMaterialFactor != 0 ? fyk / m.SteelMaterialFactor : fyk;
    const double fck = m.ConcreteClassStrength[std::clamp(m.CurrentConcreteClass, 0, 20)];
    const bool userBars = model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0 && m.CurrentSteelClass == 5;
    const double Es = userBars ? UserBarModulus : SteelModulus;
    if (method == 0) {
        const double srm = 2 * c + 0.12 * (phi / 10) / rho;
        if (fyk < MildSteel) out.Width = 1.7 * 10 * srm * 1.2 * fyd / Es;
        else out.Width = 1.7 * 10 * (1 - 0.7 * std::pow(30 * std::sqrt(std::max(fck, 0.0)), 2) / (fyd * fyd)) * srm * fyd / Es;
    } else {
        const double n = std::max(2.0, g1.n + g2.n + g3.n);
        const double w = 0.000013 * std::pow(cover * out.TensionArea / n, 0.333) * 0.7 * fyd;
        out.Width = fyk < MildSteel ? 1.7 * w : w;
        if (1.2 * own.Get(K::AsSpan) < out.Steel) out.Width /= 1.2;
    }
    return out;
}

}  // namespace dralip::member_checks
