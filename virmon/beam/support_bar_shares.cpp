#include "virmon/beam/support_bar_shares.h"

#include <cmath>

#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/design/rebar_edit_services.h"

namespace virmon {

BeamCheckOptions BeamChecks;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

double GroupArea(const K& r, model::BeamBarGroup g) { return BarArea(r.Get(g.Count), r.Get(g.Diameter)); }

}  // namespace

void WideNeighbourBarShares(std::int32_t beam, std::int32_t neighbour, std::int32_t side, double& topShare,
                            double& bottomShare) {
    topShare = 1;
    bottomShare = 1;
    double e = 0, f = 0;
    const model::BeamEntry& Bt = model::Model.BeamTable[beam];
    const model::BeamEntry& Nt = model::Model.BeamTable[neighbour];
    if (BeamChecks.WideNeighbourOption != 0) {
        B bRec, nRec;
        rt::Get(model::BeamFileNo, beam, bRec);
        rt::Get(model::BeamFileNo, neighbour, nRec);
        if (side == 1) {
            e = Bt.StartLevel;
            f = bRec.Get(B::StartNode) == nRec.Get(B::StartNode) ? Nt.StartLevel : Nt.EndLevel;
        } else {
            e = Bt.EndLevel;
            f = bRec.Get(B::EndNode) == nRec.Get(B::EndNode) ? Nt.EndLevel : Nt.StartLevel;
        }
        [&] {
            if (1.5 * Bt.Width >= Nt.Width) return;
            const double w = static_cast<double>(Bt.Width) / Nt.Width;
            K bBars, nBars;
            rt::Get(model::BeamRebarFileNo, beam, bBars);
            rt::Get(model::BeamRebarFileNo, neighbour, nBars);
            double S = GroupArea(bBars, Bars::Montage) + GroupArea(bBars, Bars::Bent) + GroupArea(bBars, Bars::SecondBent);
            double G = GroupArea(bBars, Bars::Straight);
            const std::int16_t J = side == 1 ? bRec.Get(B::StartNode) : bRec.Get(B::EndNode);
            const double P = bBars.Get(side == 1 ? K::AsTopLeft : K::AsTopRight);
            const double Q = bBars.Get(side == 1 ? K::AsBottomLeft : K::AsBottomRight);
            S += GroupArea(nBars, Bars::Bent) + GroupArea(nBars, Bars::SecondBent);
            if ((nBars.Get(K::BottomContinuation) & 2) != 0)
                G += BarArea(rt::RoundEven(nBars.Get(K::BottomStraightCount) * w), nBars.Get(K::BottomStraightDiameter));
            const double M = P - S, D = Q - G;
            bool rightBars;
            if (side == 1) rightBars = J == nRec.Get(B::EndNode);
            else rightBars = J != nRec.Get(B::StartNode);
            f = rightBars ? Nt.EndLevel : Nt.StartLevel;
            const model::BeamBarGroup top = rightBars ? Bars::RightTop : Bars::LeftTop;
            const model::BeamBarGroup bottom = rightBars ? Bars::RightBottom : Bars::LeftBottom;
            const double topCount = nBars.Get(top.Count), topDia = nBars.Get(top.Diameter);
            if (topDia > 0 && topCount > 0) {
                const std::int32_t n = common::RoundUp(M / BarArea(1, topDia));
                if (n >= topCount) return;
                topShare = n / topCount;
                if (static_cast<float>(w) > static_cast<float>(topShare)) topShare = w;
            }
            const double botCount = nBars.Get(bottom.Count), botDia = nBars.Get(bottom.Diameter);
            if (botDia > 0 && botCount > 0) {
                const std::int32_t n = common::RoundUp(D / BarArea(1, botDia));
                if (n < botCount) {
                    bottomShare = n / botCount;
                    if (w > bottomShare) bottomShare = w;
                }
            }
        }();
    }
    if (std::abs(e - f) > 5) topShare = 0;
    if (std::abs((e - Bt.Depth) - (f - Nt.Depth)) > 5) bottomShare = 0;
}

}  // namespace virmon
