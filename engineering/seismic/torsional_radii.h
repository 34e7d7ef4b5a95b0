#pragma once
// Torsional radii of a storey from the diagonal of its condensed stiffness
// matrix (EN 1998-1 4.2.3.2): rx = √(Kθ / Ky), ry = √(Kθ / Kx).

namespace engineering {

struct TorsionalRadii {
    double Rx = 0, Ry = 0;
};

// A lateral stiffness of 0 is taken as 1; a negative ratio has no radius (0).
TorsionalRadii RadiiOf(double kx, double ky, double kr);

}  // namespace engineering
