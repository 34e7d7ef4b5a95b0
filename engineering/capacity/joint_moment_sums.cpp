/*
 * Adds up member capacity moments by joint, by storey row and for the whole building, and the
 * storey forces above a base level. SumJointMoments runs a Summer over columns, walls and beam
 * chains in turn; columns and walls feed both the joint sums and the caller's storey vectors,
 * while beams feed the joint tallies and building totals. Joint labels come from the columns
 * alone, and the closing counts rely on all three passes being done. Moments that find no joint or
 * row are mostly counted in LeftOut instead of stopping the run.
 */
#include "engineering/capacity/joint_moment_sums.h"

#include <algorithm>

#include "model/results/seismic_results.h"

namespace engineering {

namespace {

// Holds references to the inputs, the rules and the caller's vectors, so it must not outlive them.
// Run adds to what is already there and is meant for one call per object.
class Summer {
public:
    Summer(const JointMomentInputs& in, StoreySums storeys, const JointMomentRules& rules)
        : in_(in), storeys_(storeys), rules_(rules) {
        // Joint numbers index the lists directly, hence the extra slot; a negative count is taken
        // as 0, which leaves just slot 0.
        const std::size_t n = static_cast<std::size_t>(std::max(in.JointCount, 0)) + 1;
        out_.Column.assign(n, {});
        out_.Beam.assign(n, {});
    }
    JointMomentSums Run() {
        Columns();
        Walls();
        Beams();
        for (std::size_t j = 1; j < out_.Column.size(); ++j)
            if (out_.Column[j][0] > 0) ++out_.LabelledJoints;
        // The joint beam sums stay 0 unless some column has labelled a joint, even when beams have
        // added moments.
        if (out_.LabelledJoints > 0)
            for (std::size_t j = 1; j < out_.Beam.size(); ++j)
                for (std::size_t k = 1; k <= 4; ++k) out_.JointBeamSums[k] += out_.Beam[j][k];
        return out_;
    }

private:
    bool Joint(std::int32_t j) const { return j >= 0 && static_cast<std::size_t>(j) < out_.Column.size(); }
    bool Row(std::int32_t r) const { return r >= 0 && static_cast<std::size_t>(r) < storeys_.Column.size(); }
    void ToJoint(std::int32_t j, std::size_t k, float m) {
        // A joint number below 1 is dropped without counting; only one past the end raises
        // LeftOut.
        if (j < 1) return;
        if (Joint(j)) out_.Column[static_cast<std::size_t>(j)][k] += m;
        else ++out_.LeftOut;
    }
    // A member's moment of case k in its storey row.
    void ToRow(std::int32_t row, std::size_t k, float m, bool own, double height) {
        if (!Row(row)) {
            ++out_.LeftOut;
            return;
        }
        const std::size_t r = static_cast<std::size_t>(row);
        storeys_.Column[r][k] += m;
        // Each list is checked against its own length, so a shorter one misses its term while the
        // others still take theirs.
        if (own && r < storeys_.OwnMaterial.size()) storeys_.OwnMaterial[r][k] += m;
        // Only case 1 feeds X and case 3 feeds Y. A moment of 30 over a height of 3 adds 20.
        if (k == 1 && r < storeys_.SoftX.size()) storeys_.SoftX[r] += static_cast<float>(2 * m / height);
        if (k == 3 && r < storeys_.SoftY.size()) storeys_.SoftY[r] += static_cast<float>(2 * m / height);
    }

    void Columns() {
        for (std::size_t c = 1; c < in_.Columns.size(); ++c) {
            const JointMomentColumn& col = in_.Columns[c];
            const double H = MemberHeight(col.Height, rules_);
            // The first column with a nonzero number under this joint labels it; later columns add
            // moments but leave the label alone.
            if (Joint(col.TopJoint) && out_.Column[static_cast<std::size_t>(col.TopJoint)][0] == 0)
                out_.Column[static_cast<std::size_t>(col.TopJoint)][0] = static_cast<float>(col.Number);
            for (std::size_t k = 1; k <= 4; ++k) {
                // Rounded to float once, so both joints and the storey row add the identical
                // value.
                const float m = static_cast<float>(
                    TurnedColumnCapacity(col.Curve1[k], col.Curve2[k], col.Angle, static_cast<int>(k), rules_.Turn));
                if (Joint(col.TopJoint)) out_.Column[static_cast<std::size_t>(col.TopJoint)][k] += m;
                else ++out_.LeftOut;
                ToJoint(col.BottomJoint, k, m);
                ToRow(col.Row, k, m, col.Material > 0, H);
            }
        }
    }

    void Walls() {
        for (std::size_t w = 1; w < in_.Walls.size(); ++w) {
            const JointMomentWall& wall = in_.Walls[w];
            const double H = rules_.WallHeightFromEndColumns
                                 ? (MemberHeight(wall.StartColumnHeight, rules_) + MemberHeight(wall.EndColumnHeight, rules_)) / 2
                                 : MemberHeight(wall.Length, rules_);
            for (std::size_t k = 1; k <= 4; ++k) {
                // With g = 40 each of the four joint shares is 20, while the storey row takes the
                // 40 once.
                const float g = wall.Moment[k], half = g / 2;
                // Each end of the panel beam takes half: at the beam's and
                // the wall's joint where the beam and its end column share a
                // material, else at the record's two other joints.
                const auto end = [&](std::int32_t columnMaterial, std::int32_t beamJoint, std::int32_t wallJoint) {
                    const bool same = wall.Material == columnMaterial;
                    ToJoint(same ? beamJoint : wall.FirstAlternate, k, half);
                    ToJoint(same ? wallJoint : wall.SecondAlternate, k, half);
                };
                end(wall.StartColumnMaterial, wall.BeamStartJoint, wall.TopJoint);
                end(wall.EndColumnMaterial, wall.BeamEndJoint, wall.BottomJoint);
                ToRow(wall.Row, k, g, wall.Material > 0, H);
            }
        }
    }

    void Beams() {
        // Index 0 is a placeholder, so an empty list gives -1 and the loop does not run.
        const std::int32_t n = static_cast<std::int32_t>(in_.Beams.size()) - 1;
        std::int32_t b = 1;
        while (b <= n) {
            const JointMomentBeam& head = in_.Beams[static_cast<std::size_t>(b)];
            if (head.Panel) {
                ++b;
                continue;
            }
            // The head record supplies the start, level, material, shares and both end moments;
            // the tail supplies only the end column and joint. A ChainLast out of range makes the
            // beam a chain of its own.
            const std::int32_t last = head.ChainLast >= 1 && head.ChainLast <= n ? head.ChainLast : b;
            const JointMomentBeam& tail = in_.Beams[static_cast<std::size_t>(last)];
            const std::int32_t ci = head.StartColumn, ji = head.StartJoint, cj = tail.EndColumn, jj = tail.EndJoint;
            // Counted before the level test, so chains at or below the basement level are
            // included.
            if (ci > 0 && cj > 0) ++out_.FramedChains;
            out_.LastChain = b;
            // Added once per case, so over the four cases a default material end puts 400 in slot
            // 0 and an own material end 4.
            const float tally = head.Material == 0 ? 100.0f : 1.0f;
            if (head.Level > in_.Basement + 0.5f) {
                const bool atI = ji > 0 && ci > 0 && Joint(ji), atJ = jj > 0 && cj > 0 && Joint(jj);
                // Counted once per chain end, whereas a column or wall share counts once for each
                // case.
                if (ji > 0 && ci > 0 && !atI) ++out_.LeftOut;
                if (jj > 0 && cj > 0 && !atJ) ++out_.LeftOut;
                for (std::size_t k = 1; k <= 4; ++k) {
                    if (atI) {
                        out_.Beam[static_cast<std::size_t>(ji)][0] += tally;
                        out_.Beam[static_cast<std::size_t>(ji)][k] += head.MomentI[k];
                    }
                    if (atJ) {
                        out_.Beam[static_cast<std::size_t>(jj)][0] += tally;
                        out_.Beam[static_cast<std::size_t>(jj)][k] += head.MomentJ[k];
                    }
                }
                // An end without a column or a valid joint gets factor 0 and stays out of the
                // building totals too.
                const double fi = atI ? 1 : 0, fj = atJ ? 1 : 0;
                for (std::size_t k = 1; k <= 4; ++k) {
                    const double ends = fi * head.MomentI[k] + fj * head.MomentJ[k];
                    // X cases 1 and 2 and Y cases 3 and 4 each have their own base level. End
                    // moments of 10 and 14 with a share of 0.5 add 12.
                    if (k <= 2 && head.Level > in_.BaseLevelX + 0.5f) out_.BeamTotals[k] += head.ShareX * ends;
                    if (k >= 3 && head.Level > in_.BaseLevelY + 0.5f) out_.BeamTotals[k] += head.ShareY * ends;
                }
            }
            // Moves past the whole chain, from head 3 with last 5 to record 6. The max keeps b
            // advancing when ChainLast points to an earlier record.
            b = std::max(b, last) + 1;
        }
        const std::array<double, 5>& T = out_.BeamTotals;
        out_.BeamTotalX = T[2] < T[1] ? T[2] : T[1];
        out_.BeamTotalY = T[4] < T[3] ? T[4] : T[3];
    }

    const JointMomentInputs& in_;
    StoreySums storeys_;
    const JointMomentRules& rules_;
    JointMomentSums out_;
};

}  // namespace

// The result is a divisor, so a height of 0 becomes 1. A height of 0.15 also becomes 1 under
// ShortLevelSpans but stays 0.15 without it.
double MemberHeight(double height, const JointMomentRules& rules) {
    if (rules.ShortLevelSpans) return height < 0.2 ? 1.0 : height;
    return height == 0 ? 1.0 : height;
}

BaseStoreyLoads StoreyLoadsAbove(const model::SeismicResultsState& results, bool x, double base) {
    BaseStoreyLoads s;
    // The clamp keeps the row index within the result arrays whatever count is stored.
    const std::int32_t rows = std::clamp<std::int32_t>(results.DiaphragmCount, 0, model::MaxDiaphragmRows);
    s.First = rows;
    for (std::int32_t i = 1; i <= rows; ++i) {
        const double h = results.DiaphragmLevel[i], f = x ? results.DesignForceX[i] : results.DesignForceY[i];
        if (!(h > base + 0.5)) continue;
        // With base 0, levels 3 and 6 and forces 10 and 20, Load ends at 30 and Moment at 150.
        s.Load += f;
        s.Moment += f * (h - base);
        s.First = std::min(s.First, i);
    }
    return s;
}

// The storey vectors must be sized beforehand, since nothing here grows them, and a second call on
// the same vectors adds on top of the first.
JointMomentSums SumJointMoments(const JointMomentInputs& in, StoreySums storeys, const JointMomentRules& rules) {
    return Summer(in, storeys, rules).Run();
}

}  // namespace engineering
