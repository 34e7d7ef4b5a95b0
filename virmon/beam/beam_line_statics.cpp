// Statics of a beam line: end forces, shear and moment diagrams.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engineering/design/beam_line_statics.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"
#include "virmon/sheets/arc_centre.h"
#include "model/settings/option_flags.h"

namespace virmon {

namespace {

using model::BeamRecord;

// Widens the first value before adding, so the sum of the two cases is formed in double.
double Sum12(const BeamRecord& r, model::CaseArray f) { return static_cast<double>(r.Get(f, 1)) + r.Get(f, 2); }

// End moment of a curved end span, turned by the chord angle.
double CurvedEndMoment(const DeflectionSpan& s, bool left) {
    const model::BeamEntry& e = std::as_const(model::Model).BeamTable[s.Beam];
    double R = e.V16 / 1000.0;
    // The sign of the radius tells ArcCentrePoints the side of the arc. The centre it returns in
    // Tx and Ty is not used here.
    if (e.LineAxis < 2000) R = -R;
    double Tx = 0, Ty = 0;
    const double a = ArcCentrePoints(s.S.x, s.S.y, s.E.x, s.E.y, R, Tx, Ty);
    const auto moment = left ? BeamRecord::LeftMoment : BeamRecord::RightMoment;
    const auto torsion = left ? BeamRecord::LeftTorsion : BeamRecord::RightTorsion;
    double M = 0;
    // At an angle of 0.1 rad, a moment of 40 with a torsion of 10 gives 39.80 - 1.00 = 38.80.
    for (int c = 1; c <= 2; ++c) M += s.Record.Get(moment, c) * std::cos(a) - s.Record.Get(torsion, c) * std::sin(a);
    return M;
}

}  // namespace

// Works on the load tables left by BuildLineLoads. For an empty line the diagrams are zeroed,
// while the end forces and EndCondition keep their former values.
void SolveLineStatics(BeamLineModel& m) {
    m.Mspan = m.z1 = m.z2 = 0;
    m.im = 0;
    m.BecameSimple = false;
    if (m.Spans.empty() || m.L <= 0) {
        m.V.fill(0);
        m.M.fill(0);
        return;
    }
    const DeflectionSpan& first = m.Spans.front();
    const DeflectionSpan& last = m.Spans.back();
    const model::BeamEntry& fe = std::as_const(model::Model).BeamTable[first.Beam];
    const model::BeamEntry& le = std::as_const(model::Model).BeamTable[last.Beam];
    // Only the case 1 moments are tested, and both ends must be exactly zero. BecameSimple is
    // raised just when EndCondition changes to 5, so a line already at 5 does not report a change.
    if ((first.Record.Get(BeamRecord::LeftMoment, 1) == 0 && last.Record.Get(BeamRecord::RightMoment, 1) == 0) ||
        (fe.V10 == -1 && le.V11 == -1)) {
        if (m.EndCondition != 5) m.BecameSimple = true;
        m.EndCondition = 5;
    }
    const int C = m.EndCondition;
    m.VL = Sum12(first.Record, BeamRecord::LeftShear);
    m.ML = Sum12(first.Record, BeamRecord::LeftMoment);
    m.VR = Sum12(last.Record, BeamRecord::RightShear);
    m.MR = Sum12(last.Record, BeamRecord::RightMoment);
    // Must follow the plain sums, which it overwrites for a curved end span.
    if (fe.V16 != 0) m.ML = CurvedEndMoment(first, true);
    if (le.V16 != 0) m.MR = CurvedEndMoment(last, false);

    StationArray q;  // every slot written
    for (int i = 0; i < StationSlots; ++i) q[i] = m.G[i] + m.Q[i];
    engineering::BeamLineStaticsInput<double> in;
    in.L = m.L, in.cL = m.cL, in.cR = m.cR, in.dx = m.dx;
    in.Case = C;
    in.VL = m.VL, in.ML = m.ML, in.VR = m.VR, in.MR = m.MR;
    in.SlabStripLast = last.Beam > m.BeamCount;
    in.CrackedRigidity = model::CrackedSectionRigidityTable(m.Opt.AnalysisOptionBits);
    const engineering::BeamLineStatics<double> st = engineering::SolveBeamLineStatics(in, m.x, q);
    // The end forces go in as read from the records and come back as the solver leaves them, so
    // later readers see the solved values.
    m.VL = st.VL, m.ML = st.ML, m.VR = st.VR, m.MR = st.MR;
    m.V = st.V, m.M = st.M;  // the whole tables
    m.z1 = st.z1, m.z2 = st.z2;
    m.im = st.SmallestStation;
    // The sign is turned: a smallest moment of -32 is stored as a span moment of 32.
    m.Mspan = -st.Smallest;
}

}  // namespace virmon
