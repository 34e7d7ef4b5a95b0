// The yield of the beam bars at a joint: the design moments of each beam at
// the joint end, the bar forces of its top and bottom bars, their stresses
// limited to the characteristic yield strength, and the force sums of the
// beam groups that take the place of fyk x As in the joint demand.

#include <algorithm>
#include <cmath>

#include "engineering/joints/joint_beam_stress.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"

namespace virmon {

using BR = model::BeamRecord;

void JointYieldMoments(JointShearWork& w) {
    const double R = model::Model.BehaviourFactorX;
    const double S = JointShear.Options.VerticalSeismicFactor;
    const bool second = JointShear.Options.SecondResultBlock == 1;
    BR own, block;
    for (std::size_t i = 1; i < w.Beams.size(); ++i) {
        JointShearBeam& b = w.Beams[i];
        rt::Get(model::BeamFileNo, b.Beam, own);
        const auto field = b.End == 2 ? BR::LeftMoment : BR::RightMoment;
        const BR* seismic = &own;
        if (second) {
            rt::Get(model::BeamFileNo, model::SecondSetBeamRecord(model::Model, b.Beam), block);
            seismic = &block;
        }
        engineering::JointBeamStressInput in;
        in.Dead = own.Get(field, 1);
        in.Live = own.Get(field, 2);
        for (int c = 9; c <= 12; ++c) in.Seismic = std::max(in.Seismic, std::fabs(static_cast<double>(seismic->Get(field, c))));
        in.R = R;
        in.SDS = S;
        in.Depth = b.Depth;
        // The bars at the joint with those of the beam's other end.
        in.TopBars = b.Ap + b.T + b.OtherTop;
        in.BottomBars = b.Bp + b.U + b.OtherBottom;
        const engineering::JointBeamStress st = engineering::JointBeamStressOf(in);
        b.RMeq = st.Seismic;
        b.TopMd = st.TopMoment;
        b.BotMd = st.BottomMoment;
        b.TopT = st.TopForce;
        b.BotT = st.BottomForce;
        b.Fyk = engineering::JointBeamSteelStrength(model::Model.BeamTable[b.Beam].MaterialNumber,
                                                    engineering::ViewerJointBeamStressRules);
        b.TopAs = st.TopArea;
        b.BotAs = st.BottomArea;
        b.TopFy = st.TopStress;
        b.BotFy = st.BottomStress;
        // The beam across the joint, when it is in the list before this one.
        engineering::LinkAcrossTheJoint(
            static_cast<int>(i), b.Across, [&](int j) { return w.Beams[static_cast<std::size_t>(j)].Beam; },
            [&](int j, int k) { w.Beams[static_cast<std::size_t>(j)].Partner = k; });
    }
}

// Beam by beam in list order, each yield record takes its group's sums just
// after the beam was added: the largest montage bars of its own side with
// the top bars pulled from the other side, and its own side's through and
// bottom bars. A beam across the joint without bars of its own in a set
// takes this beam's sum of that set as well.
void JointYieldGroupAreas(JointShearWork& w) {
    for (std::size_t gi = 1; gi < w.Groups.size(); ++gi) {
        for (int m : w.Groups[gi].Members) {
            JointShearBeam& b = w.Beams[static_cast<std::size_t>(m)];
            const engineering::JointYieldAreas a = engineering::JointYieldAreasOf(b.Running, b.Side == 1 || b.Side == 3);
            b.TopAs = a.Top;
            b.BotAs = a.Bottom;
            if (b.Partner < 1) continue;
            JointShearBeam& p = w.Beams[static_cast<std::size_t>(b.Partner)];
            if (b.T > 0 && p.T == 0) p.TopAs += a.TopRaise;
            if (b.U > 0 && p.U == 0) p.BotAs += a.BottomRaise;
        }
    }
}

void JointYieldStresses(JointShearWork& w) {
    const double option = JointShear.Options.BeamYieldOption;
    for (std::size_t gi = 1; gi < w.Groups.size(); ++gi) {
        JointShearGroup& g = w.Groups[gi];
        g.F1 = g.F2 = 0;
        for (int m : g.Members) {
            JointShearBeam& b = w.Beams[static_cast<std::size_t>(m)];
            if (b.TopAs != 0) b.TopFy = b.TopT * 1000 / b.TopAs;
            if (b.BotAs != 0) b.BotFy = b.BotT * 1000 / b.BotAs;
            double top = std::min(b.TopFy, b.Fyk), bottom = std::min(b.BotFy, b.Fyk);
            if (option == 2 && b.Type == 0) top = bottom = b.Fyk;
            if (b.Side == 1 || b.Side == 3) {
                g.F1 += top * b.TopAs;
                g.F2 += bottom * b.BotAs;
            } else {
                g.F2 += top * b.TopAs;
                g.F1 += bottom * b.BotAs;
            }
        }
    }
}

}  // namespace virmon
