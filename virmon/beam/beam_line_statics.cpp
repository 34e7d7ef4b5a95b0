// Statics of a beam line: end forces, shear and moment diagrams.

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"
#include "virmon/sheets/arc_centre.h"
#include "model/settings/option_flags.h"

namespace virmon {

namespace {

using model::BeamRecord;

double Sum12(const BeamRecord& r, model::CaseArray f) { return static_cast<double>(r.Get(f, 1)) + r.Get(f, 2); }

// End moment of a curved end span, turned by the chord angle.
double CurvedEndMoment(const DeflectionSpan& s, bool left) {
    const model::BeamEntry& e = model::Model.BeamTable[s.Beam];
    double R = e.V16 / 1000.0;
    if (e.LineAxis < 2000) R = -R;
    double Tx = 0, Ty = 0;
    const double a = ArcCentrePoints(s.S.x, s.S.y, s.E.x, s.E.y, R, Tx, Ty);
    const auto moment = left ? BeamRecord::LeftMoment : BeamRecord::RightMoment;
    const auto torsion = left ? BeamRecord::LeftTorsion : BeamRecord::RightTorsion;
    double M = 0;
    for (int c = 1; c <= 2; ++c) M += s.Record.Get(moment, c) * std::cos(a) - s.Record.Get(torsion, c) * std::sin(a);
    return M;
}

}  // namespace

void SolveLineStatics(BeamLineModel& m) {
    m.V.fill(0);
    m.M.fill(0);
    m.Mspan = m.z1 = m.z2 = 0;
    m.im = 0;
    m.BecameSimple = false;
    if (m.Spans.empty() || m.L <= 0) return;
    const DeflectionSpan& first = m.Spans.front();
    const DeflectionSpan& last = m.Spans.back();
    const model::BeamEntry& fe = model::Model.BeamTable[first.Beam];
    const model::BeamEntry& le = model::Model.BeamTable[last.Beam];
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
    if (fe.V16 != 0) m.ML = CurvedEndMoment(first, true);
    if (le.V16 != 0) m.MR = CurvedEndMoment(last, false);

    const double L = m.L;
    double MA = 0, MB = 0, RA = 0, SB = 0;
    if (C == 3) SB = m.VL, MB = m.VL * L;
    if (C == 4) RA = m.VR, MA = m.VR * L;
    for (int i = 1; i <= LineStations; ++i) {
        const double a = m.x[i], b = L - a;
        if (a < m.cL || a > L - m.cR) continue;
        const double q = m.G[i] + m.Q[i];
        switch (C) {
            case 0:
                MA += q * a * b * b / (L * L);
                MB -= q * a * a * b / (L * L);
                RA += q * b / L;
                SB -= q * a / L;
                break;
            case 1:
                MB -= q * a * b * (L + a) / (2 * L * L);
                RA += q * b / L;
                SB -= q * a / L;
                break;
            case 2:
                MA += q * a * b * (L + b) / (2 * L * L);
                RA += q * b / L;
                SB -= q * a / L;
                break;
            case 3:
                MB -= q * b;
                SB -= q;
                break;
            case 4:
                MA += q * a;
                RA += q;
                break;
            default:
                RA += q * b / L;
                SB -= q * a / L;
                break;
        }
    }
    const float DM = static_cast<float>(m.ML - m.MR - MA + MB);
    const double DV = m.VL - m.VR - RA + SB;
    const bool slabStripLast = last.Beam > m.BeamCount;
    if (DM <= 0.1f && !slabStripLast && DV >= -0.1 && !model::CrackedSectionRigidityTable(m.Opt.AnalysisOptionBits)) {
        const double total = m.VL - m.VR;
        if (std::abs(total) > 0) {
            const double vl = (RA - SB) * m.VL / total, vr = (RA - SB) * m.VR / total;
            m.VL = vl;
            m.VR = vr;
        }
    } else if (slabStripLast || C < 3 || C == 4) {
        const double e = C < 3 ? (MA + MB) / L : 0.0;
        m.VL = RA + e;
        m.VR = SB + e;
        m.ML = MA;
        m.MR = MB;
    }
    const double dx = m.dx;
    for (int pass = 0; pass < 5; ++pass) {
        double V = m.VL, Mx = -m.ML, Ml = 0, Mr = 0;
        int il = 0, ir = 0;
        for (int i = 1; i <= LineStations; ++i) {
            Mx += V * dx;
            V -= m.G[i] + m.Q[i];
            if ((m.VL > 0 && V < 0) || (m.VL < 0 && V > 0)) {
                Ml = Mx;
                il = i;
                break;
            }
        }
        V = m.VR;
        Mx = m.MR;
        for (int i = LineStations; i >= 1; --i) {
            Mx -= V * dx;
            V += m.G[i] + m.Q[i];
            if ((m.VR > 0 && V < 0) || (m.VR < 0 && V > 0)) {
                Mr = Mx;
                ir = LineStations - i + 1;
                break;
            }
        }
        if (il < 10 || il > 160 || ir < 10 || ir > 160 || std::abs(il + ir - LineStations) >= 10) break;
        const double Mm = std::abs(Ml + Mr) / 2;
        const double dl = (Mm - Ml) / (il * dx), dr = (Mm - Mr) / (ir * dx);
        m.VL += (dl - dr) / 2;
        m.VR += (dl - dr) / 2;
        if (std::abs(Ml - Mr) <= std::abs(Ml + Mr) / 40) break;
    }
    m.V[0] = static_cast<float>(m.VL);
    m.M[0] = static_cast<float>(m.ML);
    for (int i = 1; i <= LineStations; ++i) {
        m.V[i] = static_cast<float>(m.V[i - 1] - (m.G[i] + m.Q[i]));
        m.M[i] = static_cast<float>(m.M[i - 1] - (m.V[i] + m.V[i - 1]) / 2 * dx);
    }
    for (int i = 1; i <= LineStations; ++i)
        if (m.M[i - 1] > 0 && m.M[i] < 0) m.z1 = i * dx;
    for (int i = 1; i <= LineStations; ++i)
        if (m.M[i - 1] < 0 && m.M[i] > 0) {
            m.z2 = (LineStations - i) * dx;
            break;
        }
    double smallest = 1000;
    for (int i = 1; i <= LineStations; ++i)
        if (m.M[i] < smallest) smallest = m.M[i], m.im = i;
    m.Mspan = -smallest;
}

}  // namespace virmon
