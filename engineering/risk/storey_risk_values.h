#pragma once
// The storey values of the storey shear check, as the viewer's risky-building
// report and the printed risky-building chapter both gather them: the
// largest drift ratio (δ/h)·R of each storey in X and in Y over its columns,
// the count, axial stress sum N·1000/Ac and concrete strength sum of its
// reinforced-concrete columns and panels, and the storey shears summed from
// the top storey down. Each program reads its members with its own readers
// and hands them here one by one.

#include <array>
#include <cstdint>

namespace engineering::risk {

inline constexpr int StoreyValueRows = 100;  // storeys 0 to 99

struct StoreyValues {
    std::array<std::array<double, 2>, StoreyValueRows> Drift{};  // largest (δ/h)·R, X and Y
    // Count of the members taken, Σ N·1000/Ac (N in t, Ac in cm²), Σ fc.
    std::array<std::array<double, 3>, StoreyValueRows> Members{};
    std::array<std::array<double, 2>, StoreyValueRows> Shear{};  // storey shears X and Y
};

// A column's drift: `motion` holds |Δ| of the seismic cases 9 to 12 between
// its top and its bottom level rows (m), cases 9 and 10 along X, 11 and 12
// along Y; R is Rx for X and Ry for Y. A member without height has none.
void AddColumnDrift(StoreyValues& v, std::int32_t storey, double height, const std::array<double, 4>& motion, double rx,
                    double ry);

// A reinforced-concrete column or a panel of the storey: its axial force
// N = G + n·Q (t), its section area (cm²) and its concrete strength. A
// member without section area still counts with its strength; it has no
// stress to add.
void AddStoreyMember(StoreyValues& v, std::int32_t storey, double axialForce, double area, double concreteStrength);

// A seismic row's storey forces, then the sums from the top storey less one
// down to storey 1.
void AddRowForce(StoreyValues& v, std::int32_t storey, double forceX, double forceY);
void SumStoreyShearsFromTop(StoreyValues& v, std::int32_t storeyCount);

}  // namespace engineering::risk
