// The beams of a joint paired across it and gathered into groups, the steel
// pulled through the joint in each sense of sway, the governing group of
// each direction, the confinement of the joint and the column shears.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "engineering/joints/joint_group_steel.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"

namespace dralip::joints {

namespace {

// The angle between two plan axes (degrees), 0 when one is missing.
double AxesAngle(std::int32_t a, std::int32_t b) {
    if (a <= 0 || b <= 0) return 0;
    return std::fabs(common::AxisAngleDeg(a) - common::AxisAngleDeg(b));
}

}  // namespace

// Works in place on the joint's filled beam list, which counts from 1, so n is one less than its
// size and an empty list skips the beam loops. The steps build on each other: pairing decides the
// groups, the groups decide the steel sums, and the ratios from those sums decide the governing
// groups that the labels, widths and totals read.
void GroupJointBeams(JointColumn& c) {
    const model::ProjectModel& m = model::Model;
    const JointShearOptions& o = JointShearRun;
    auto& L = c.beams;
    const int n = static_cast<int>(L.size()) - 1;
    const auto B = [&](int i) -> JointListBeam& { return L[static_cast<std::size_t>(i)]; };
    // 1: opposite beams.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            JointListBeam &a = B(i), &b = B(j);
            // Beams that already have an opposite are passed over, so a beam gets at most one
            // partner and the first match in list order wins.
            if (a.direction != b.direction || a.oppositeBeam != 0 || b.oppositeBeam != 0) continue;
            const double d = std::hypot(a.endX - b.endX, a.endY - b.endY);
            // Widths are in centimetres and ends in metres, so width / 200 is half the width in
            // metres. Both halves must exceed the gap: with ends 0.15 apart, widths 50 and 25 give
            // 0.25 and 0.125, and the pair fails here.
            bool opposite = a.width / 200 > d && b.width / 200 > d;
            // Ends too far apart get a second test against the point where the two axes cross. A
            // missing axis gives angle 0 and skips it, since there would be no crossing to measure
            // from.
            if (!opposite && AxesAngle(b.lineAxis, a.lineAxis) > 0) {
                const double px = common::AxisCrossX(b.lineAxis, a.lineAxis), py = common::AxisCrossY(b.lineAxis, a.lineAxis);
                opposite = a.width / 200 > std::hypot(a.endX - px, a.endY - py) && b.width / 200 > std::hypot(b.endX - px, b.endY - py);
            }
            if (opposite) {
                a.oppositeBeam = b.beam;
                b.oppositeBeam = a.beam;
            }
        }
    // 2: the groups.
    c.groups.assign(1, BeamGroup{});
    // Slot 0 of the groups stays a default entry, so group 0 can mean "none" and real groups count
    // from 1.
    c.levelMismatch = false;
    for (int i = 1; i <= n; ++i) {
        JointListBeam& a = B(i);
        // A beam taken in earlier by its opposite keeps that group; otherwise it opens one of its
        // own.
        if (a.group == 0) {
            BeamGroup g;
            g.direction = a.direction;
            g.beamCount = 1;
            c.groups.push_back(g);
            a.group = static_cast<int>(c.groups.size()) - 1;
        }
        for (int j = i + 1; j <= n; ++j) {
            JointListBeam& b = B(j);
            if (b.direction != a.direction) continue;
            // Level ranges that just touch still overlap. Ranges 250 to 300 and 190 to 240 do not,
            // and two such beams of one direction mark the whole joint as mismatched, whether or
            // not they are opposite.
            const bool overlap = a.topLevel >= b.bottomLevel && b.topLevel >= a.bottomLevel;
            if (!overlap) {
                c.levelMismatch = true;
                continue;
            }
            // Only a mutual pair shares a group, so steel from one side is never summed with that
            // of an unrelated beam.
            if (a.oppositeBeam != b.beam || b.oppositeBeam != a.beam) continue;
            // A quarter of the shallower beam's depth, at most 9: depths 50 and 30 give 7.5,
            // depths 60 and 50 give 9.
            const double tol = std::min(std::min(a.topLevel - a.bottomLevel, b.topLevel - b.bottomLevel) / 4, 9.0);
            // A step above 5 marks only the beam that sticks out, the higher top or the lower
            // bottom; a step above the tolerance marks both. With tolerance 9, tops at 300 and 293
            // mark the first beam alone, tops at 300 and 288 mark both.
            if (a.topLevel > b.topLevel + 5) a.topOffset = 1;
            else if (b.topLevel > a.topLevel + 5) b.topOffset = 1;
            if (b.bottomLevel - 5 > a.bottomLevel) a.bottomOffset = 1;
            else if (a.bottomLevel - 5 > b.bottomLevel) b.bottomOffset = 1;
            if (std::fabs(a.topLevel - b.topLevel) > tol) a.topOffset = b.topOffset = 1;
            if (std::fabs(a.bottomLevel - b.bottomLevel) > tol) a.bottomOffset = b.bottomOffset = 1;
            b.group = a.group;
            c.groups[static_cast<std::size_t>(a.group)].beamCount += 1;
            break;
        }
    }
    // 3: per group.
    const int groups = static_cast<int>(c.groups.size()) - 1;
    for (int gi = 1; gi <= groups; ++gi) {
        BeamGroup& g = c.groups[static_cast<std::size_t>(gi)];
        double wX = 1000, wY = 1000;
        for (int j = 1; j <= n; ++j)
            if (B(j).group == gi) {
                // Dividing by the cosine or sine gives the width of a skew beam measured square to
                // the joint direction: 30 at a cosine of 0.866 becomes 34.6.
                if (B(j).direction == 1) wX = std::min(wX, B(j).width / B(j).absCos);
                else wY = std::min(wY, B(j).width / B(j).absSin);
            }
        // With a single beam there is no bottom steel across the joint to add, so the factor drops
        // that term below.
        const double pairFactor = g.beamCount == 1 ? 0 : 1;
        std::vector<engineering::JointGroupBeam> members;
        for (int j = 1; j <= n; ++j) {
            const JointListBeam& b = B(j);
            if (b.group != gi) continue;
            const bool x = b.direction == 1;
            const int side = static_cast<int>(x ? b.sideX : b.sideY);
            const JointBeamFields& f = JointBeam(b.beam);
            engineering::JointGroupBeam e;
            e.FirstSide = side == 1 || side == 3;
            e.Cosine = x ? b.absCos : b.absSin;
            e.Montage = b.firstBarArea, e.Through = b.secondBarArea, e.Top = b.topArea, e.Bottom = b.bottomArea;
            // Whether the beam runs on through the joint is asked at the end that lies on it: the
            // next segment for sides 1 and 3, the previous one for the others.
            e.Continues = e.FirstSide ? f.NextSegment >= 1 : f.PreviousSegment >= 1;
            e.TopStepped = b.topOffset != 0, e.BottomStepped = b.bottomOffset != 0;
            e.Projected = b.width / e.Cosine;
            e.BarCount = b.barCount;
            members.push_back(e);
        }
        const double narrowest = g.direction == 1 ? wX : wY;
        // The members were gathered in list order, and the loop below filters the same way, so
        // member - 1 finds the same beam in both members and steel.Running.
        const engineering::JointGroupSteel steel =
            engineering::JointGroupSteelOf(members, narrowest, o.wideBeamReduction >= 1);
        int member = 0;
        for (int j = 1; j <= n; ++j) {
            JointListBeam& b = B(j);
            if (b.group != gi) continue;
            ++member;
            // A width of zero or less counts as not known and leaves the group's value alone.
            if (b.jointWidth1 > 0 && b.jointWidth1 < g.jointWidth1) g.jointWidth1 = b.jointWidth1;
            // Under option 2 a wider second beam also replaces the first one's width: 40 followed
            // by 60 gives 60, where the other options stay at 40.
            if (o.jointWidthOption == 2 && member == 2 && b.jointWidth1 > g.jointWidth1) g.jointWidth1 = b.jointWidth1;
            if (b.jointWidth2 > 0 && b.jointWidth2 < g.jointWidth2) g.jointWidth2 = b.jointWidth2;
            const bool x = b.direction == 1;
            const int side = static_cast<int>(x ? b.sideX : b.sideY);
            g.minProjectedWidth = std::min(g.minProjectedWidth, members[static_cast<std::size_t>(member - 1)].Projected);
            const bool sideB = side == 2 || side == 4;
            if (o.cantilever >= 2) {
                // The group's sums so far, up to this beam.
                const engineering::JointGroupSums& r = steel.Running[static_cast<std::size_t>(member - 1)];
                BeamStressRecord& s = c.stress[static_cast<std::size_t>(j)];
                // Stress rows run parallel to the beam list, and a row without a beam number is
                // not in use.
                if (s.beam >= 1) {
                    s.group = gi;
                    s.side = side;
                    const engineering::JointYieldAreas a = engineering::JointYieldAreasOf(r, !sideB);
                    s.topArea = a.Top;
                    s.bottomArea = a.Bottom;
                    if (s.opposite >= 1) {
                        // This is a row of the list, used to index both the beams and the stress
                        // rows, unlike oppositeBeam, which holds a beam number.
                        const std::size_t li = static_cast<std::size_t>(s.opposite);
                        if (b.topArea > 0 && L[li].topArea == 0) c.stress[li].topArea += a.TopRaise;
                        if (b.bottomArea > 0 && L[li].bottomArea == 0) c.stress[li].bottomArea += a.BottomRaise;
                    }
                }
            }
            // Kind 1 takes the side along the beam direction and kind 2 its single size; other
            // sections have no such side, so the largest depth found along the group's beams
            // counts.
            if (c.kind == 1) g.columnDepth = x ? m.ColumnTable[c.column].SizeX : m.ColumnTable[c.column].SizeY;
            else if (c.kind == 2) g.columnDepth = m.ColumnTable[c.column].SizeX;
            else g.columnDepth = std::max(g.columnDepth, b.columnDepthAlong);
        }
        const engineering::JointGroupSums& t = steel.Sums;
        g.steelSum1 = steel.Sum1;
        g.steelSum2 = steel.Sum2;
        g.topSteel1 = t.MontageA + t.TopA;
        g.topSteel2 = t.MontageB + t.TopB;
        // Steel pulled in one sense of sway pairs the through bars of one side with the bottom
        // bars of the other. ThroughA 3 and BottomB 6 add 9 for two beams, but 3 for one.
        g.bottomSteel1 += t.ThroughA + pairFactor * t.BottomB;
        g.bottomSteel2 += t.ThroughB + pairFactor * t.BottomA;
        if (o.cantilever >= 2) {
            double SA1 = 0, SA2 = 0, SB1 = 0, SB2 = 0;
            for (int j = 1; j <= n; ++j) {
                BeamStressRecord& s = c.stress[static_cast<std::size_t>(j)];
                if (s.beam < 1) continue;
                // The lever arm is taken as 0.8 of the depth. Depth 0.5 and moment 80 give a force
                // of 200, and over an area of 500 a stress of 400; a zero depth or area gives 0
                // instead of a division by zero.
                const double z = 0.8 * s.depth;
                s.topForce = z > 0 ? s.topMoment / z : 0;
                s.bottomForce = z > 0 ? s.bottomMoment / z : 0;
                s.topStress = s.topArea != 0 ? 1000 * s.topForce / s.topArea : 0;
                s.bottomStress = s.bottomArea != 0 ? 1000 * s.bottomForce / s.bottomArea : 0;
                // Forces and stresses are worked out before this filter, so rows of later groups
                // are done again once their areas are set. The sums take just the rows of the
                // current group.
                if (s.group != gi) continue;
                // Steel cannot carry more than its strength, so a stress of 400 counts as 365
                // where that is the strength.
                double top = std::min(s.topStress, s.steelStrength), bottom = std::min(s.bottomStress, s.steelStrength);
                // Under option 2 a beam with end condition 0 is taken at full strength whatever
                // its stress; higher options keep the computed stress.
                if (s.endCondition == 0 && o.cantilever == 2) top = bottom = s.steelStrength;
                if (s.side == 2 || s.side == 4) SB1 += top * s.topArea, SB2 += bottom * s.bottomArea;
                else SA1 += top * s.topArea, SA2 += bottom * s.bottomArea;
            }
            // One sway sense pulls the top bars of one side together with the bottom bars of the
            // other, hence the crossed sums.
            g.stressForce1 = SA1 + SB2;
            g.stressForce2 = SB1 + SA2;
        }
        // This has to come before the ratios, which divide by the width it replaces.
        if (o.jointWidthOption == 1) g.jointWidth1 = g.jointWidth2;
        // A depth of zero would make the ratios below divide by zero.
        if (g.columnDepth == 0) g.columnDepth = 0.2;
        const double hc = g.columnDepth;
        g.steelRatio1 = std::max(g.steelSum1, g.steelSum2) / g.jointWidth1 / hc;
        g.steelRatio2 = std::max(g.steelSum1, g.steelSum2) / g.jointWidth2 / hc;
    }
    // 4: the governing groups.
    c.governingX = c.governingY = 0;
    // Leaves the last group of each direction as the choice, which stands where a direction has
    // one group, because the search below only compares pairs.
    for (int g = 1; g <= groups; ++g) (c.groups[static_cast<std::size_t>(g)].direction == 1 ? c.governingX : c.governingY) = g;
    const auto ratio = [&](int g) {
        const BeamGroup& x = c.groups[static_cast<std::size_t>(g)];
        return JointShearRun.ruleFamily == 1 ? x.steelRatio1 : x.steelRatio2;
    };
    // Each pass ends at the highest ratio of its direction: with 0.4, 0.7 and 0.5 the first pass
    // picks group 2. The last group needs no pass of its own, as earlier ones compare against it.
    for (int g = 1; g <= groups - 1; ++g) {
        double best = 0;
        for (int j = 1; j <= groups; ++j) {
            if (j == g || c.groups[static_cast<std::size_t>(j)].direction != c.groups[static_cast<std::size_t>(g)].direction) continue;
            const int candidate = ratio(g) <= ratio(j) ? j : g;
            const double value = ratio(candidate);
            if (value > best) {
                best = value;
                (c.groups[static_cast<std::size_t>(g)].direction == 1 ? c.governingX : c.governingY) = candidate;
            }
        }
    }
    // 5: the smallest beam widths and the joint widths.
    c.minBeamWidthX = c.minBeamWidthY = 0;
    // The flags keep the starting 0 out of the minimum. A direction without beams stays at 0.
    bool anyX = false, anyY = false;
    for (int j = 1; j <= n; ++j) {
        const JointListBeam& b = B(j);
        if (b.direction == 1) {
            const double w = b.width / b.absCos;
            c.minBeamWidthX = anyX ? std::min(c.minBeamWidthX, w) : w;
            anyX = true;
        } else {
            const double w = b.width / b.absSin;
            c.minBeamWidthY = anyY ? std::min(c.minBeamWidthY, w) : w;
            anyY = true;
        }
    }
    // A direction without a group has index 0 and so reads the default entry in slot 0.
    const BeamGroup& gx = c.groups[static_cast<std::size_t>(c.governingX)];
    const BeamGroup& gy = c.groups[static_cast<std::size_t>(c.governingY)];
    c.jointWidth1X = gx.jointWidth1, c.jointWidth2X = gx.jointWidth2;
    c.jointWidth1Y = gy.jointWidth1, c.jointWidth2Y = gy.jointWidth2;
    // 6: the labels of the governing beams.
    c.labels = {};
    for (int j = 1; j <= n; ++j) {
        const JointListBeam& b = B(j);
        if (b.group == 0 || (b.group != c.governingX && b.group != c.governingY)) continue;
        const std::string label = common::ElementLetter(b.beam > m.BeamCount ? "M" : "K") +
                                  column_wall::MemberLabel(m.BeamTable[b.beam].Number, m.BeamDivisor > 0 ? m.BeamDivisor : 1000);
        const double a = b.angle;
        // Each list covers a quarter turn with its upper limit included: 90 goes to list 0, 180 to
        // 1, 270 to 2, and 45 or 320 to 3.
        const int list = a > 45 && a <= 135 ? 0 : a > 135 && a <= 225 ? 1 : a > 225 && a <= 315 ? 2 : 3;
        std::string& s = c.labels[static_cast<std::size_t>(list)];
        if (!s.empty()) s += " + ";
        s += label;
    }
    // 7: the column sizes.
    if (c.kind == 1 || c.kind == 2) {
        c.bx = m.ColumnTable[c.column].SizeX;
        c.by = c.kind == 2 ? c.bx : m.ColumnTable[c.column].SizeY;
    } else if (c.kind == 3 && c.outlineX.size() > 1) {
        // The size is that of the box around the outline. The size test above keeps an empty
        // outline from being read; bx and by then keep their earlier values.
        const auto [minX, maxX] = std::minmax_element(c.outlineX.begin(), c.outlineX.end());
        const auto [minY, maxY] = std::minmax_element(c.outlineY.begin(), c.outlineY.end());
        // Whole centimetres, halves to the even number.
        c.bx = rt::RoundEven((*maxX - *minX) * 100);
        c.by = rt::RoundEven((*maxY - *minY) * 100);
    }
    // 8: confinement.
    c.confined = !(c.minBeamWidthY + 0.1 < 0.75 * c.bx || c.minBeamWidthX + 0.1 < 0.75 * c.by || c.countX < 2 || c.countY < 2 ||
                   c.levelMismatch);
    // Two beams each way are enough here. Confinement above also asks for beams at least 0.75 of
    // the column size, with 0.1 of slack, and no level mismatch: for bx 60 the limit is 45, so
    // 44.95 passes and 44.8 fails.
    c.fourSided = c.countX >= 2 && c.countY >= 2;
    // 9: the column shears.
    c.columnShearX = std::min(std::fabs(c.VxB), std::fabs(c.VxA));
    c.columnShearY = std::min(std::fabs(c.VyB), std::fabs(c.VyA));
    // 10: the steel sums of the governing groups.
    c.steelSumX = std::max(gx.steelSum1, gx.steelSum2);
    c.steelSumY = std::max(gy.steelSum1, gy.steelSum2);
    // These keep the group defaults unless the cantilever option is 2 or more, since nothing else
    // sets them.
    c.stressForceX = std::max(gx.stressForce1, gx.stressForce2);
    c.stressForceY = std::max(gy.stressForce1, gy.stressForce2);
}

}  // namespace dralip::joints
