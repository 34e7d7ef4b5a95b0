#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_rows.h"

namespace demo {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Numbers as the analysis program writes them: plain decimal, comma-separated.
std::string Num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

class Lines {
public:
    template <typename... T>
    void Add(const T&... values) {
        bool first = true;
        ((text_ += (first ? "" : ","), text_ += Item(values), first = false), ...);
        text_ += "\r\n";
    }
    void AddRow(const std::vector<double>& values) {
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (k) text_ += ",";
            text_ += Num(values[k]);
        }
        text_ += "\r\n";
    }
    const std::string& Text() const { return text_; }

private:
    static std::string Item(double v) { return Num(v); }
    static std::string Item(int v) { return std::to_string(v); }
    static std::string Item(const char* s) { return std::string("\"") + s + "\""; }
    std::string text_;
};

// The wind on one storey: 0.08 t/m2 over the storey's share of the facade
// across the wind, at 5 % of the facade width off the centre.
struct WindLoad {
    double forceX = 0, forceY = 0, eccentricityY = 0, eccentricityX = 0;
};

WindLoad StoreyWind(const DemoBuilding& b, int s) {
    const double lx = b.spec.baysX * b.spec.spanX, ly = b.spec.baysY * b.spec.spanY;
    const double h = b.storeys[static_cast<std::size_t>(s)].level - b.storeys[static_cast<std::size_t>(s - 1)].level;
    const double above = s < b.spec.storeys ? b.storeys[static_cast<std::size_t>(s + 1)].level - b.storeys[static_cast<std::size_t>(s)].level : 0;
    const double band = (h + above) / 2;
    return {0.08 * band * ly, 0.08 * band * lx, 0.05 * ly, 0.05 * lx};
}

// The rigid-basement analysis values that follow them in ".EAR" (read for
// the new codes when the project has a rigid basement): the first periods
// of the whole building and of the part above the basement in X and Y, and
// two rows of nine values: left 0, or with BuildingSpec::basementShares the
// base shears of the whole building and of its upper part (X 100 and 80, Y
// 100 and 0) with the basement's R and D of the equivalent method (X 2.5,
// 1.8; Y 2.4, 1.7) and, in the second row, those of the modal method (X 2.2,
// 1.6; Y 2.1, 1.5).
void AddBasementAnalysis(Lines& e, const DemoBuilding& b) {
    e.Add(b.rayleighPeriodX, b.rayleighPeriodX / 1.02, b.rayleighPeriodY, b.rayleighPeriodY / 1.02);
    if (b.spec.basementShares) {
        e.Add(0.0, 100.0, 80.0, 100.0, 0.0, 2.5, 1.8, 2.4, 1.7);
        e.Add(0.0, 0.0, 0.0, 0.0, 0.0, 2.2, 1.6, 2.1, 1.5);
        return;
    }
    for (int row = 0; row < 2; ++row) e.Add(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
}

struct Mode {
    double period = 0;
    int flags = 0;                         // 1 X, 2 Y, 4 torsion
    double partX = 0, partY = 0, partRot = 0;
    std::vector<double> shape;             // 3N: X, Y, rotation
};

// Modes of a symmetric shear building: per direction the first mode follows
// the static displacement profile, higher ones the sine shapes of a
// cantilever shear beam; torsional modes follow the same shapes in rotation.
std::vector<Mode> BuildModes(const DemoBuilding& b, const std::vector<SeismicRow>& rows, std::vector<double>& dofMass) {
    const int storeys = b.spec.storeys;
    const int N = static_cast<int>(rows.size()) - 1;
    const double lx = b.spec.baysX * b.spec.spanX, ly = b.spec.baysY * b.spec.spanY;
    dofMass.assign(static_cast<std::size_t>(3 * N), 0);
    double total = 0, totalRot = 0;
    for (int s = 1; s <= N; ++s) {
        const SeismicRow& row = rows[static_cast<std::size_t>(s)];
        const double w = row.block == 0 ? lx : row.x1 - row.x0;
        // Masses in t, numerically the seismic weight: base shear (t) over them is a fraction of g.
        const double m = row.block == 0 ? b.storeys[row.storey].seismicWeight
                                        : b.storeys[row.storey].seismicWeight * row.share;
        dofMass[s - 1] = m;
        dofMass[N + s - 1] = m;
        dofMass[2 * N + s - 1] = m * (w * w + ly * ly) / 12;
        total += m;
        totalRot += dofMass[2 * N + s - 1];
    }
    const int perDirection = std::min(storeys, 4);
    const double H = b.storeys[storeys].level;
    std::vector<Mode> modes;
    for (int r = 1; r <= perDirection; ++r) {
        std::vector<double> phi(static_cast<std::size_t>(N));
        for (int s = 1; s <= N; ++s) {
            const int st = rows[static_cast<std::size_t>(s)].storey;
            phi[s - 1] = r == 1 ? b.storeys[st].dispX / b.storeys[storeys].dispX
                                : std::sin((2 * r - 1) * Pi * b.storeys[st].level / (2 * H));
        }
        double L = 0, Mn = 0, Lr = 0, Mr = 0;
        for (int s = 1; s <= N; ++s) {
            L += dofMass[s - 1] * phi[s - 1];
            Mn += dofMass[s - 1] * phi[s - 1] * phi[s - 1];
            Lr += dofMass[2 * N + s - 1] * phi[s - 1];
            Mr += dofMass[2 * N + s - 1] * phi[s - 1] * phi[s - 1];
        }
        const double part = Mn > 0 ? 100 * L * L / Mn / total : 0;
        const double partRot = Mr > 0 ? 100 * Lr * Lr / Mr / totalRot : 0;
        const double T = b.rayleighPeriodX / (2 * r - 1);
        for (int d = 0; d < 3; ++d) {
            Mode m;
            m.flags = 1 << d;
            m.period = d == 2 ? T / 1.3 : T;
            m.partX = d == 0 ? part : 0;
            m.partY = d == 1 ? part : 0;
            m.partRot = d == 2 ? partRot : 0;
            m.shape.assign(static_cast<std::size_t>(3 * N), 0);
            for (int s = 1; s <= N; ++s) m.shape[static_cast<std::size_t>(d * N + s - 1)] = phi[s - 1];
            modes.push_back(m);
        }
    }
    return modes;
}

// ".HST": the pushover history of both directions, 20 steps each: step,
// direction (1 X, 2 Y), the step number, base shear, roof displacement (m),
// two unused values, the state (2 marks the target step 14, 0 the performance
// point of step 5 with BuildingSpec::pushoverPoint, else 1; no target step
// in Y with BuildingSpec::pushoverUnreachedY) and two
// further values. The base shear is in t, as the ".CQC" masses, so that
// shear over modal mass is a fraction of g. The curve is
// bilinear: elastic up to 2.5 times the design base shear at a roof drift of
// 0.4 %, then 5 % hardening, pushed to four times the yield displacement.
void WritePushoverHistory(const DemoBuilding& b, const std::string& base) {
    const int N = b.spec.storeys, steps = 20;
    Lines h;
    int line = 0;
    for (int dir = 1; dir <= 2; ++dir) {
        const double vy = 2.5 * (dir == 1 ? b.baseShearX : b.baseShearY);
        const double uy = 0.004 * (b.storeys[N].level - b.seismicBaseLevel);
        for (int t = 1; t <= steps; ++t) {
            const double ratio = 4.0 * t / steps;  // u / uy
            const double v = vy * (ratio <= 1 ? ratio : 1 + 0.05 * (ratio - 1));
            // Shares of plastic moment in beams and columns once the frame yields.
            const double beams = ratio > 1 ? std::min(0.8, 0.2 * (ratio - 1)) : 0.0;
            const double columns = ratio > 1 ? 0.05 * (ratio - 1) : 0.0;
            const bool target = t == 14 && !(dir == 2 && b.spec.pushoverUnreachedY);
            const int state = target ? 2 : b.spec.pushoverPoint && t == 5 ? 0 : 1;
            h.Add(++line, dir, t, v, ratio * uy, beams, columns, state, 1.0, 0.0);
        }
    }
    WriteBytes(base + ".HST", h.Text());
}

// The directional modes of ".VEK": two modes in each direction, their
// periods, then the shapes of the X, Y and torsion modes row by row. A
// basement row moves by half; above it the X modes are (1 .. 1, 1) and
// (1 .. 1, -0.88), the Y modes (1 .. 1, -0.5) and (-0.5 .. -0.5, 1), the
// last value on the top row; the torsion modes turn by 0.001 and -0.001
// times the row number.
void AddDirectionalModes(Lines& q, const DemoBuilding& b, const std::vector<SeismicRow>& rows) {
    const int N = static_cast<int>(rows.size()) - 1;
    q.Add(2);
    q.Add(0.5, 0.45, 0.3);
    q.Add(0.2, 0.18, 0.12);
    const auto shape = [&](double below, double top) {
        std::vector<double> v;
        for (int s = 1; s <= N; ++s) {
            const bool basement = rows[static_cast<std::size_t>(s)].storey <= b.basementStoreys;
            const double value = s == N ? top : below;
            v.push_back(basement ? 0.5 * value : value);
        }
        return v;
    };
    for (const auto& [below, top] : {std::pair{1.0, 1.0}, {1.0, -0.88}, {1.0, -0.5}, {-0.5, 1.0}}) q.AddRow(shape(below, top));
    for (const double turn : {0.001, -0.001}) {
        std::vector<double> v;
        for (int s = 1; s <= N; ++s) v.push_back(turn * s);
        q.AddRow(v);
    }
}

}  // namespace

void WriteSeismicFiles(const DemoBuilding& b, const std::string& base) {
    const int storeys = b.spec.storeys;
    const std::vector<SeismicRow> rows = SeismicRows(b);
    const int N = static_cast<int>(rows.size()) - 1;  // rows of the earthquake files
    const int P = b.nodesPerStorey;
    const int J = storeys * P;    // joints above the base
    const int B = 3 * J;          // joint records per case: X, Y and rotation of each joint
    const int C = 3 * N;          // diaphragm records per case
    const double lx = b.spec.baysX * b.spec.spanX, ly = b.spec.baysY * b.spec.spanY;
    // The storey of row s and the row's share of a storey value.
    const auto storeyOf = [&](int s) -> const Storey& { return b.storeys[static_cast<std::size_t>(rows[static_cast<std::size_t>(s)].storey)]; };
    const auto part = [&](int s, double v) {
        const SeismicRow& r = rows[static_cast<std::size_t>(s)];
        return r.block == 0 ? v : v * r.share;
    };

    // ".EAR"
    {
        Lines e;
        e.Add(N, static_cast<double>(J));
        for (int s = 1; s <= N; ++s) {
            const Storey& st = storeyOf(s);
            const SeismicRow& r = rows[static_cast<std::size_t>(s)];
            // Row links: the row above (0 at the top), then the row below (0 on the base).
            e.Add(part(s, st.weightG), part(s, st.weightQ), st.level, r.above, r.below, r.storey, 0);
        }
        e.Add(0, B, C, N, 0);
        for (int s = 1; s <= N; ++s) {
            const Storey& st = storeyOf(s);
            e.Add(st.dispX, st.dispX, 0.0, 0.0);
            e.Add(st.dispY, st.dispY, 0.0, 0.0);
        }
        // The wind's storey displacements (X wind, Y wind) and rotations: the
        // earthquake's scaled by the wind-to-earthquake force ratio of the storey.
        for (int s = 1; s <= N; ++s) {
            if (!b.spec.windDrifts) {
                e.Add(0.0, 0.0, 0.0, 0.0);
                continue;
            }
            const Storey& st = storeyOf(s);
            const WindLoad w = StoreyWind(b, rows[static_cast<std::size_t>(s)].storey);
            const double kx = st.forceX > 0 ? w.forceX / st.forceX : 0, ky = st.forceY > 0 ? w.forceY / st.forceY : 0;
            e.Add(kx * st.dispX, ky * st.dispY, kx * st.dispX * w.eccentricityY / 100, ky * st.dispY * w.eccentricityX / 100);
        }
        for (int s = 1; s <= N; ++s) {
            const Storey& st = storeyOf(s);
            const SeismicRow& r = rows[static_cast<std::size_t>(s)];
            e.Add(r.massCentreX, r.rigidityCentreX, st.massCentreY, ly / 2);
        }
        e.Add(0.0, 0.0);  // no additional top force
        // Nonlinear result (0 none) and the mode value (1: the second-mode member values).
        e.Add("Melvora 14.1", b.spec.nonlinear ? 1.0 : 0.0, b.spec.secondModeResults ? 1 : 0, 0, 0, 0);
        AddBasementAnalysis(e, b);
        WriteBytes(base + ".EAR", e.Text());
    }

    // ".DIS": one 32-bit real per record; per load case the joint values, then
    // the X, Y and rotation values of the diaphragms.
    {
        const std::size_t S = static_cast<std::size_t>(B + C);
        std::vector<float> values(S * CaseCount, 0.0f);
        for (int c = 1; c <= CaseCount; ++c) {
            const CaseFactors& f = LoadCases()[static_cast<std::size_t>(c)];
            float* block = values.data() + (c - 1) * S;
            WriteJointValues(b, c, block);
            for (int s = 1; s <= N; ++s) {
                const double dx = f.ex * storeyOf(s).dispX, dy = f.ey * storeyOf(s).dispY;
                block[B + s - 1] = static_cast<float>(dx);
                block[B + N + s - 1] = static_cast<float>(dy);
            }
        }
        WriteBytes(base + ".DIS", std::string(reinterpret_cast<const char*>(values.data()), values.size() * 4));
    }

    std::vector<double> dofMass;
    const std::vector<Mode> modes = BuildModes(b, rows, dofMass);

    // ".MASS": per diaphragm row the floor area A (m2), its second moments Ix
    // and Iy (m4), its centre Xg, Yg (m) and Jmass = (Ix + Iy) / A (m2).
    {
        Lines m;
        for (int s = 1; s <= N; ++s) {
            const SeismicRow& r = rows[static_cast<std::size_t>(s)];
            const double w = r.block == 0 ? lx : r.x1 - r.x0;
            const double area = w * ly, ix = w * ly * ly * ly / 12, iy = ly * w * w * w / 12;
            m.Add(area, ix, iy, r.massCentreX, storeyOf(s).massCentreY, (ix + iy) / area);
        }
        WriteBytes(base + ".MASS", m.Text());
    }

    // ".CQC", or ".VEK" (BuildingSpec::directionalModes)
    {
        Lines q;
        if (b.spec.directionalModes) {
            AddDirectionalModes(q, b, rows);
        } else {
            q.Add(static_cast<int>(modes.size()));
            for (const Mode& m : modes) q.Add(m.period, m.flags, m.partX, m.partY, m.partRot);
            for (const Mode& m : modes) q.AddRow(m.shape);
            q.AddRow(dofMass);
        }
        for (int s = 1; s <= N; ++s) {
            double fx = part(s, storeyOf(s).forceX), fy = part(s, storeyOf(s).forceY);
            if (b.spec.basementForces && rows[static_cast<std::size_t>(s)].storey <= b.basementStoreys)
                fx = fy = part(s, b.zoneCoefficient * b.importance * storeyOf(s).seismicWeight / 1.5);
            q.Add(0.9 * fx, fx, fx, 0.9 * fy, fy, fy);
        }
        for (int s = 1; s <= N; ++s) {
            const WindLoad w = StoreyWind(b, rows[static_cast<std::size_t>(s)].storey);
            q.Add(part(s, w.forceX), part(s, w.forceY), w.eccentricityY, w.eccentricityX);
        }
        WriteBytes(base + (b.spec.directionalModes ? ".VEK" : ".CQC"), q.Text());
    }

    // ".TP1": the periods of the analysis and of the code formula, the
    // first-period check values, two lines for the report's marks and the
    // leading modes with their participation.
    {
        Lines t;
        if (b.spec.longPeriods) {
            t.Add(1.2, 0.9, 0.5, 1.1);
            t.Add(0.0, 0.0, 0.07, 0.07, 14.0);
        } else {
            t.Add(b.rayleighPeriodX, b.rayleighPeriodY, b.period, b.period);
            t.Add(0.0, 0.0, 0.07, 0.07, b.storeys[static_cast<std::size_t>(storeys)].level);
        }
        t.Add(0.0, 0.0, 0.0, 0.0);
        t.Add(0.0, 0.0, 0.0, 0.0);
        const int listed = std::min<int>(10, static_cast<int>(modes.size()));
        t.Add(listed);
        // Participations as fractions of 1.
        for (int k = 0; k < listed; ++k) t.Add(modes[k].period, modes[k].partX / 100, modes[k].partY / 100);
        WriteBytes(base + ".TP1", t.Text());
    }
    WritePushoverHistory(b, base);
}

}  // namespace demo
