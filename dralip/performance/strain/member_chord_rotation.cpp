/*
 * Turns the displacements of a member's two ends into chord, yield and plastic rotations, handing
 * the formulas to the engineering functions under one common rule set. ReadEndDisplacements runs
 * first, once per end; its sets then serve ChordRotations and PlasticRotations for one case c at a
 * time. PlasticRotations also needs the chord and yield rotations, so it comes last.
 */
#include "dralip/performance/strain/member_chord_rotation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engineering/performance/member_end_rotations.h"
#include "model/results/seismic_results.h"

namespace dralip::strain {

namespace {

const engineering::EndRotationRules& Rules = engineering::PrintedRotationRules;

// Takes column c out of the stored set, the reverse of the copy in ReadEndDisplacements.
// Components run from 1 to 7, and only cases 1 to 4 are filled there.
engineering::EndMotion MotionOf(const EndDisplacementSet& s, int c) {
    engineering::EndMotion m;
    for (std::size_t j = 1; j <= 7; ++j) m.C[j] = s.E[j][static_cast<std::size_t>(c)];
    return m;
}

}  // namespace

EndDisplacementSet ReadEndDisplacements(const model::DisplacementFile& file, const DisplacementLayout& layout, const MemberEnd& end,
                                        float R, double x, double y, double alpha) {
    EndDisplacementSet s;
    // An end without a joint returns the set as initialised, without reading the file.
    if (end.Joint < 1) return s;
    const model::SeismicResultsState& sr = model::SeismicResults;
    // The clamp protects only the lookup of the storey centre; the record position below uses the
    // row as given.
    const std::size_t row = static_cast<std::size_t>(std::clamp<std::int32_t>(end.StoreyRow, 0, 1111));
    const double xc = sr.CentreX[row], yc = sr.CentreY[row];
    const engineering::DisplacementRecord read = [&file](long long record) { return static_cast<double>(file.Record(record)); };
    const engineering::EndRecordLayout at{layout.CaseRecords, layout.JointRecords, layout.StoreyRows};
    for (int c = 1; c <= 4; ++c) {
        const engineering::EndMotion m = engineering::EndMotionOf(read, at, {end.Joint, end.StoreyRow, end.Top}, c, R, x, y, xc, yc, alpha, Rules);
        for (std::size_t j = 1; j <= 7; ++j) s.E[j][static_cast<std::size_t>(c)] = static_cast<float>(m.C[j]);
    }
    return s;
}

ChordRotation ChordRotations(int c, const EndDisplacementSet& top, const EndDisplacementSet& bottom, const std::array<double, 3>& p1,
                             const std::array<double, 3>& p2, double alpha, double e) {
    ChordRotation r;
    // The clear length is rounded to float before it is used, so the rotations rest on the same L
    // that the caller receives.
    r.L = static_cast<float>(engineering::ClearLength(p2[2] - p1[2], e, Rules));
    const engineering::ChordRotations chord = engineering::ChordRotationsOf(MotionOf(top, c), MotionOf(bottom, c), p1[0], p1[1], e, r.L, alpha, Rules);
    r.ThetaX = static_cast<float>(chord.X);
    r.ThetaY = static_cast<float>(chord.Y);
    return r;
}

std::array<float, 5> YieldRotations(const std::array<double, 5>& M, float L, double E, double Ix, double Iy, std::int32_t chainFlags,
                                    double Ls) {
    const std::array<double, 5> t = engineering::YieldRotationsOf(L, M, E * Ix, E * Iy, chainFlags, Ls, Rules);
    // Entry 0 is a filler, as the ends are numbered from 1.
    return {0, static_cast<float>(t[1]), static_cast<float>(t[2]), static_cast<float>(t[3]), static_cast<float>(t[4])};
}

HingeRotations PlasticRotations(int c, const ChordRotation& chord, const EndDisplacementSet& top, const EndDisplacementSet& bottom,
                                const std::array<float, 5>& thetaEl, double lpx, double lpy, double phiYx, double phiYy,
                                const std::array<double, 5>& momentSums) {
    HingeRotations h;
    const std::array<double, 5> yield = {0, thetaEl[1], thetaEl[2], thetaEl[3], thetaEl[4]};
    h.ThetaP = engineering::PlasticRotationsOf({chord.ThetaX, chord.ThetaY}, MotionOf(top, c), MotionOf(bottom, c), yield, Rules);
    for (int i = 1; i <= 4; ++i) {
        // Entries 1 and 2 belong to x, 3 and 4 to y.
        const bool x = i <= 2;
        const double lp = x ? lpx : lpy;
        // Total curvature is plastic rotation over hinge length plus yield curvature: 0.004 / 0.25
        // + 0.01 = 0.026. A hinge length of 0 leaves the yield part alone.
        h.PhiT[i] = (lp != 0 ? h.ThetaP[i] / lp : 0) + (x ? phiYx : phiYy);
        // Comes after the sum, so that an end below the moment threshold loses its yield curvature
        // as well.
        if (momentSums[i] < engineering::UnloadedEndMoment) h.ThetaP[i] = h.PhiT[i] = 0;
    }
    return h;
}

}  // namespace dralip::strain
