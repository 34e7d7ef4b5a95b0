#pragma once
// The weak-storey (B1) check by the effective shear areas of the storeys:
// ΣAe = Aw + Ag + 0.15·Ak per direction, the ratio η of a storey to the one
// above it, and the smallest ratio of the storeys that take part (above the
// basement, the top storey left out).

#include <string>
#include <vector>

namespace model {
struct ProjectModel;
}

namespace engineering {

enum class WeakStoreyKind { Regular, Irregular, BadlyIrregular, TopStorey, Basement };

struct WeakStoreyRow {
    double Aw = 0, Agx = 0, Agy = 0, Akx = 0, Aky = 0;  // m2: columns, walls, infill walls
    double SumX = 0, SumY = 0, NciX = 1, NciY = 1;
    WeakStoreyKind Kind = WeakStoreyKind::Regular;
    std::string Explanation;  // the caller's text for the kind
};

struct WeakStoreys {
    std::vector<WeakStoreyRow> Rows;  // 1..n
    double Smallest = 1;
};

// `rows` 1..n with the areas filled; `levels` the storey levels 0..n (m);
// `baseX`, `baseY` the basement levels of the two directions. A ratio below
// 0.6 is badly irregular, below 0.8 irregular. A storey takes part when it
// stands above the lower basement level and, in each direction, above that
// direction's level or with a ratio of at least 0.6; otherwise it is a
// basement storey.
WeakStoreys WeakStoreyCoefficients(std::vector<WeakStoreyRow> rows, const std::vector<float>& levels, float baseX,
                                   float baseY);

// Adds the area t·L/100 (m2) of an infill wall of thickness t (cm) on the
// line (x1, y1)-(x2, y2) (m), less its openings' widths (cm), to `row` split
// by direction; L is at least 0.01 m and the area never negative.
void AddInfillWall(WeakStoreyRow& row, double t, double x1, double y1, double x2, double y2, double openings);

// Adds the infill wall areas Akx, Aky of the storeys (`rows` 1..n, `levels`
// 0..n): the walls of the wall table that reach to within 60 cm of their
// storey's height (or carry the full-height mark, 10000 cm and more) and the
// walls standing on beams, in the storey above the beam (thickness = the
// beam's wall code mod 1000, cm), less their openings.
void InfillWallAreas(const model::ProjectModel& m, const std::vector<float>& levels, std::vector<WeakStoreyRow>& rows);

}  // namespace engineering
