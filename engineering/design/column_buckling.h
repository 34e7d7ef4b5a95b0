#pragma once
// The values of a column's buckling check that the printed buckling chapter
// and the viewer's buckling report both work out beside the stored ones:
// the design axial force, EI, the buckling length, the radius of gyration,
// the slenderness and the moment magnifier β. The critical load, k, Rm and
// Cm are the analysis's own (".PDE"), used as stored.

namespace engineering {

// Nd = γG·NG + r·γQ·NQ, with NG taken as 1 when its magnitude is below 1;
// `liveReduction` is the column's live-load reduction factor r.
double ColumnBucklingAxial(double ng, double nq, double liveReduction, double deadFactor, double liveFactor);

// One direction of the column's buckling record.
struct ColumnBucklingInput {
    double Inertia = 0;       // I of the direction (m⁴)
    double Area = 0;          // Ac (m²)
    double Height = 0;        // Hk (m)
    double Depth = 0;         // the depth taken off the height (m)
    double LengthFactor = 0;  // k
    double Rm = 0, Cm = 0;
    double CriticalLoad = 0;  // Nkr (t)
};

struct ColumnBuckling {
    bool HasRigidity = false;  // false: 1 + Rm is 0
    double EI = 0;             // 0.4·Ec·I / (1 + Rm)
    double Lkr = 0;            // (Hk − d)·k
    bool HasRadius = false;    // false: no positive I / Ac
    double Radius = 0;         // √(I / Ac)
    double Slenderness = 0;    // Lkr / i
    bool HasBeta = false;      // false: Nkr is 0 or 1.3·Nd equals it
    double Beta = 0;           // Cm / (1 − 1.3·Nd / Nkr)
};

// `ec` is the concrete's modulus as the checks take it (10 × the material
// table's value).
ColumnBuckling ColumnBucklingOf(const ColumnBucklingInput& in, double nd, double ec);

}  // namespace engineering
