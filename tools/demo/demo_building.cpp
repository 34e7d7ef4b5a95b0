/*
 * Builds the regular frame in memory and runs a small closed-form analysis on it, from which the
 * other functions here read sizes, foundations and load values. BuildDemoBuilding works in one
 * fixed order: grid, beams, wall panels, floor loads, gravity forces, column sizes, storey
 * stiffness, earthquake forces, and last the members' shares of those forces. Each stage reads
 * what the earlier ones stored in the DemoBuilding, so moving a stage changes results without any
 * error. Results are kept as four base values (G, Q, earthquake X and Y), and LoadCases and
 * DesignCombination only weight and add them.
 */
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_design_combinations.h"
#include "tools/demo/demo_record_meanings.h"

#include <algorithm>
#include <cmath>

namespace demo {

namespace {

// Turns storey weights in tonnes into masses for the Rayleigh period.
constexpr double Gravity = 9.81;
constexpr double ConcreteWeight = 2.5;     // t/m3
constexpr double DesignStrength = 2500.0;  // fck of the columns, t/m2
constexpr double AxialRatio = 0.35;        // Nd <= ratio x fck x Ac

// Gives the smallest of the three powers of ten above the count: 99 gives 100, 100 gives 1000.
// From 1000 upwards the result stays 10000.
int Divisor(int count) { return count < 100 ? 100 : count < 1000 ? 1000 : 10000; }

// The small allowance keeps an exact multiple from being pushed up a step by rounding noise: 50
// stays 50, while 50.1 becomes 55.
int RoundUpTo5(double cm) { return static_cast<int>(std::ceil(cm / 5.0 - 1e-9)) * 5; }

// Area of a two-way bay lx x ly carried by an edge of length `edge`.
}  // namespace

// Yield lines at 45 degrees split the bay, so its four edge areas add up to the whole. For a 5 x 4
// m bay the short edges take 4 m² each and the long ones (2 x 5 - 4) x 4 / 4 = 6 m² each, 20 m²
// together.
double EdgeArea(double edge, double lx, double ly) {
    const double a = std::min(lx, ly);
    // The tolerance lets a square bay, or a short edge with rounding noise, take the triangle.
    if (edge <= a + 1e-9) return a * a / 4;  // triangle on a short edge
    return (2 * edge - a) * a / 4;           // trapezoid on a long edge
}

// Uses the unfactored G + Q of the storey 1 column, so the column axial forces must already be
// final. The side is rounded up to 0.1 m and is at least 1 m: 60 t over 25 t/m² needs 1.549 m and
// gives 1.6 m.
double FootingSide(const DemoBuilding& b, int node) {
    const Column& c = b.columns[b.ColumnIndex(1, node)];
    const double side = std::sqrt((c.axial.g + c.axial.q) / SoilPressure);
    return std::max(1.0, std::ceil(side * 10 - 1e-9) / 10);
}

// The code is layers x 100 + product, here 201. A column that is not an existing one, or stands
// above storey 1, gives 0.
int ZurWrapCode(const DemoBuilding& b, int column) {
    if (!ExistingColumn(b, column) || b.columns[static_cast<std::size_t>(column)].storey != 1) return 0;
    return 2 * 100 + 1;  // two layers of the library's first product
}

// The beam is read before the existing-member test, so the index must be a valid one. Beams that
// are the line of a wall panel give 0, the others of storey 1 that exist give 101.
int ZurBeamWrapCode(const DemoBuilding& b, int beam) {
    const Beam& e = b.beams[static_cast<std::size_t>(beam)];
    if (!ExistingBeam(b, beam) || e.storey != 1 || e.panel != 0) return 0;
    return 1 * 100 + 1;  // one layer of the library's first product
}

double SlenderWallRatio(int storey) { return storey <= 1 ? 2.5 : storey == 2 ? 1.5 : 0.4; }

// Cycles through 11, 12, 13 and 14 for indexes counted from 1: index 4 gives 14 and index 5 gives
// 11 again.
int MemberPerformanceCode(int index) { return 10 + (index - 1) % 4 + 1; }

// Reads only the nodes and the spec, which lets BuildDemoBuilding call it before any member
// exists.
FoundationUnder FoundationAt(const DemoBuilding& b, int node) {
    const Node& p = b.nodes[static_cast<std::size_t>(node)];
    const int nx = b.spec.baysX;
    // The raft test comes first, so the front-line nodes of the last bay belong to the raft and
    // not to the continuous footing. With three bays these are the column lines i = 2 and 3.
    if (nx >= 3 && p.i >= nx - 1) return FoundationUnder::Raft;
    if (p.j == 0) return FoundationUnder::ContinuousFooting;
    return FoundationUnder::SingleFooting;
}

// Throws std::out_of_range for a node outside the table; 0 means that the node has no single
// footing.
int SingleFootingRow(const DemoBuilding& b, int node) { return b.singleFootingRow.at(static_cast<std::size_t>(node)); }

// The table is built once, on the first call. Rows not set below, row 0 among them, keep factors
// of zero, so such a case evaluates to 0 for any member.
const std::array<CaseFactors, CaseCount + 1>& LoadCases() {
    static const std::array<CaseFactors, CaseCount + 1> cases = [] {
        std::array<CaseFactors, CaseCount + 1> c{};
        c[1] = {1, 0, 0, 0};       // G
        c[2] = {0, 1, 0, 0};       // Q
        // 3..8: the live-load patterns and soil, which this building has not.
        c[9] = {0, 0, 1, 0};       // earthquake X (+ eccentricity)
        // Same factors as case 9, because the base results hold one X earthquake with no separate
        // eccentricity part; cases 11 and 12 are alike for the same reason.
        c[10] = {0, 0, 1, 0};      // earthquake X (- eccentricity)
        c[11] = {0, 0, 0, 1};      // earthquake Y (+ eccentricity)
        c[12] = {0, 0, 0, 1};      // earthquake Y (- eccentricity)
        // 13..22: wind, thermal, first-stage, wall-effect, vertical modal and
        // time-history cases, which this building has not either.
        return c;
    }();
    return cases;
}

namespace {

double Apply(const CaseFactors& f, const Base& v) { return f.g * v.g + f.q * v.q + f.ex * v.ex + f.ey * v.ey; }

}  // namespace

// Case 0 gives 0 through the empty row; a number past the table, or a negative one, which the cast
// makes huge, throws.
double Base::Case(int c) const { return Apply(LoadCases().at(static_cast<std::size_t>(c)), *this); }

// Row 1 is the gravity combination and row 10 plain G + Q. Rows 2 to 5 add either earthquake in
// either sign to G + Q, rows 6 to 9 to 0.9 G alone, where little dead load is left to balance it.
// With G = 10 and Q = 5, k = 1 gives 14 + 8 = 22.
double DesignCombination(const Base& v, int k) {
    static const std::array<CaseFactors, DesignCombinationCount + 1> combinations = {{
        {},
        {1.4, 1.6, 0, 0},
        {1, 1, 1, 0},
        {1, 1, -1, 0},
        {1, 1, 0, 1},
        {1, 1, 0, -1},
        {0.9, 0, 1, 0},
        {0.9, 0, -1, 0},
        {0.9, 0, 0, 1},
        {0.9, 0, 0, -1},
        {1, 1, 0, 0},
    }};
    return Apply(combinations.at(static_cast<std::size_t>(k)), v);
}

// Returns the text of the first rule broken. The early tests on the counts come first because the
// later products rely on positive bays and a bounded storey number.
std::string CheckSpec(const BuildingSpec& s) {
    if (s.storeys < 1 || s.baysX < 1 || s.baysY < 1) return "storeys and bays must be at least 1";
    if (s.storeys > MaxStoreys) return "at most 99 storeys";
    // The products are formed in 64 bits, since two large bay counts multiplied as int could
    // overflow before the limits are compared.
    const long long nodes = static_cast<long long>(s.baysX + 1) * (s.baysY + 1);
    const long long beams = static_cast<long long>(s.baysX) * (s.baysY + 1) + static_cast<long long>(s.baysY) * (s.baysX + 1);
    const long long floors = static_cast<long long>(s.baysX) * s.baysY;
    if (nodes > MaxNodes) return "too many grid nodes";
    if (nodes * s.storeys > MaxColumns) return "too many columns (at most 15000)";
    if (beams * s.storeys > MaxBeams) return "too many beams (at most 30000)";
    if (floors * s.storeys > MaxFloors) return "too many floor slabs (at most 15000)";
    if (s.spanX <= 0 || s.spanY <= 0 || s.storeyHeight <= 0) return "spans and storey height must be positive";
    if (s.twoBlocks && (s.storeys < 2 || s.baysX < 2)) return "two blocks need two storeys and two bays in X";
    return "";
}

// Rises from 1 at T = 0 to 2.5 at TA, stays level to TB and then decays. The branches meet at both
// corner periods, so the curve has no jump.
double SpectrumValue(double T, double TA, double TB) {
    if (T < TA) return 1 + 1.5 * T / TA;
    if (T <= TB) return 2.5;
    return 2.5 * std::pow(TB / T, 0.8);
}

DemoBuilding BuildDemoBuilding(const BuildingSpec& spec) {
    DemoBuilding b;
    b.spec = spec;
    // A negative value keeps the default of the DemoBuilding. Zero is a real choice: base shear,
    // storey forces and displacements then all come out as 0.
    if (spec.zoneCoefficient >= 0) b.zoneCoefficient = spec.zoneCoefficient;
    const int N = spec.storeys, nx = spec.baysX, ny = spec.baysY;
    const double h = spec.storeyHeight;
    b.nodesPerStorey = (nx + 1) * (ny + 1);
    b.beamsPerStorey = nx * (ny + 1) + ny * (nx + 1);
    b.floorsPerStorey = nx * ny;
    b.slabDivisor = Divisor(b.floorsPerStorey);
    b.beamDivisor = Divisor(b.beamsPerStorey);
    b.columnDivisor = Divisor(b.nodesPerStorey);

    // Slot 0 of the member tables stays empty, so that index 0 can mean "none" in the links
    // between members.
    b.nodes.resize(static_cast<std::size_t>(b.nodesPerStorey) + 1);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) b.nodes[b.NodeIndex(i, j)] = {i, j, i * spec.spanX, j * spec.spanY};

    b.singleFootingRow.assign(b.nodes.size(), 0);
    // Rows count the single-footing nodes alone, without gaps. In the default 3 x 2 bay grid nodes
    // 5, 6, 9 and 10 get rows 1 to 4 and the others keep 0.
    for (int n = 1, row = 0; n <= b.nodesPerStorey; ++n)
        if (FoundationAt(b, n) == FoundationUnder::SingleFooting) b.singleFootingRow[static_cast<std::size_t>(n)] = ++row;

    b.storeys.resize(static_cast<std::size_t>(N) + 1);
    // Storey 0 is the base: its level and displacement of 0 start the sums of the storeys above.
    for (int s = 0; s <= N; ++s) b.storeys[s].level = s * h;

    // Beams.
    b.beams.resize(static_cast<std::size_t>(N) * b.beamsPerStorey + 1);
    for (int s = 1; s <= N; ++s) {
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i < nx; ++i) {
                Beam& e = b.beams[b.XBeam(s, i, j)];
                e.storey = s;
                e.alongX = true;
                e.i = i;
                e.j = j;
                e.startNode = b.NodeIndex(i, j);
                e.endNode = b.NodeIndex(i + 1, j);
                // An X beam lies on a Y axis (2001 and up) and ends on two X axes (1001 and up);
                // for the Y beams below the two series change places.
                e.lineAxis = 2001 + j;
                e.startAxis = 1001 + i;
                e.endAxis = 1002 + i;
                e.length = spec.spanX;
                e.previousSpan = i > 0 ? b.XBeam(s, i - 1, j) : 0;
                e.nextSpan = i < nx - 1 ? b.XBeam(s, i + 1, j) : 0;
                // Cross beams fill the pair from its first slot, so a joint on the building's edge
                // has its single cross beam in slot 0 and 0 in slot 1.
                int n = 0;
                if (j > 0) e.startCross[n++] = b.YBeam(s, i, j - 1);
                if (j < ny) e.startCross[n++] = b.YBeam(s, i, j);
                n = 0;
                if (j > 0) e.endCross[n++] = b.YBeam(s, i + 1, j - 1);
                if (j < ny) e.endCross[n++] = b.YBeam(s, i + 1, j);
            }
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j < ny; ++j) {
                Beam& e = b.beams[b.YBeam(s, i, j)];
                e.storey = s;
                e.alongX = false;
                e.i = i;
                e.j = j;
                e.startNode = b.NodeIndex(i, j);
                e.endNode = b.NodeIndex(i, j + 1);
                e.lineAxis = 1001 + i;
                e.startAxis = 2001 + j;
                e.endAxis = 2002 + j;
                e.length = spec.spanY;
                e.previousSpan = j > 0 ? b.YBeam(s, i, j - 1) : 0;
                e.nextSpan = j < ny - 1 ? b.YBeam(s, i, j + 1) : 0;
                int n = 0;
                if (i > 0) e.startCross[n++] = b.XBeam(s, i - 1, j);
                if (i < nx) e.startCross[n++] = b.XBeam(s, i, j);
                n = 0;
                if (i > 0) e.endCross[n++] = b.XBeam(s, i - 1, j + 1);
                if (i < nx) e.endCross[n++] = b.XBeam(s, i, j + 1);
            }
    }
    for (std::size_t k = 1; k < b.beams.size(); ++k) {
        Beam& e = b.beams[k];
        e.startColumn = b.ColumnIndex(e.storey, e.startNode);
        e.endColumn = b.ColumnIndex(e.storey, e.endNode);
        e.startJoint = b.JointId(e.storey, e.startNode);
        e.endJoint = b.JointId(e.storey, e.endNode);
        e.width = 30;
        // A tenth of the span rounded up to 5 cm, at least 50 cm: 5 m gives 50 and 5.2 m gives 55.
        e.depth = std::max(50, RoundUpTo5(e.length * 100 / 10));
    }

    // Wall panels, storey by storey: the basement walls on the perimeter of
    // storey 1, the shear walls on the first bay of the front X line and the
    // left Y line of every storey.
    b.basementStoreys = spec.basement && N >= 2 ? 1 : 0;
    // The basement is taken only with two storeys or more, so at least one storey remains above
    // this level and the heights in the force formula are positive.
    b.seismicBaseLevel = b.storeys[b.basementStoreys].level;
    b.walls.resize(1);
    std::vector<int> panelOfBeam(b.beams.size(), 0);
    for (int s = 1; s <= N; ++s) {
        std::vector<int> lines;
        if (spec.shearWalls) {
            lines.push_back(b.XBeam(s, 0, 0));
            lines.push_back(b.YBeam(s, 0, 0));
        }
        // Half the panels go on X beams and half on Y beams, and an odd count loses one: 5 gives 2
        // and 2. With three X bays, k = 4 is the second bay of the second line. The tests on the
        // line number stop the walk when the grid has no more lines.
        for (int k = 0; k < spec.shearWallsPerStorey / 2; ++k) {
            if (k / nx <= ny) lines.push_back(b.XBeam(s, k % nx, k / nx));
            if (k / ny <= nx) lines.push_back(b.YBeam(s, k / ny, k % ny));
        }
        if (s <= b.basementStoreys) {
            for (int i = 0; i < nx; ++i) {
                lines.push_back(b.XBeam(s, i, 0));
                lines.push_back(b.XBeam(s, i, ny));
            }
            for (int j = 0; j < ny; ++j) {
                lines.push_back(b.YBeam(s, 0, j));
                lines.push_back(b.YBeam(s, nx, j));
            }
        }
        // One beam can be asked for twice, such as a shear wall on the basement perimeter, and
        // must become a single panel. The sort has to come first, as std::unique drops only
        // neighbouring duplicates; it also makes panel numbers follow beam numbers.
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        for (const int k : lines) {
            Beam& e = b.beams[static_cast<std::size_t>(k)];
            Wall w;
            w.storey = s;
            w.beam = k;
            w.alongX = e.alongX;
            w.length = e.length;
            w.basement = s <= b.basementStoreys;
            b.walls.push_back(w);
            // WallCount leaves out slot 0, so right after the push it is the index of the new
            // panel.
            e.panel = b.WallCount();
            panelOfBeam[static_cast<std::size_t>(k)] = e.panel;
        }
    }
    // A panel's neighbours are the panels on the same line one storey up and down.
    for (int t = 1; t <= b.WallCount(); ++t) {
        Wall& w = b.walls[static_cast<std::size_t>(t)];
        // The top storey has nothing above, and the lookup below would run past the end of the
        // table for its beams.
        if (w.storey == N) continue;
        // The beam at the same place one storey up has a number exactly beamsPerStorey higher.
        const int up = panelOfBeam[static_cast<std::size_t>(w.beam + b.beamsPerStorey)];
        if (up) {
            w.above = up;
            b.walls[static_cast<std::size_t>(up)].below = t;
        }
    }

    // Floors and the loads they hand to their edge beams.
    b.floors.resize(static_cast<std::size_t>(N) * b.floorsPerStorey + 1);
    for (int s = 1; s <= N; ++s)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                Floor& f = b.floors[b.FloorIndex(s, i, j)];
                f.storey = s;
                f.i = i;
                f.j = j;
                f.edgeAxis[0] = 1001 + i;
                f.edgeAxis[1] = 1002 + i;
                f.edgeAxis[2] = 2001 + j;
                f.edgeAxis[3] = 2002 + j;
                f.edgeBeam[0] = b.YBeam(s, i, j);
                f.edgeBeam[1] = b.YBeam(s, i + 1, j);
                f.edgeBeam[2] = b.XBeam(s, i, j);
                f.edgeBeam[3] = b.XBeam(s, i, j + 1);
                f.neighbour[0] = i > 0 ? b.FloorIndex(s, i - 1, j) : 0;
                f.neighbour[1] = i < nx - 1 ? b.FloorIndex(s, i + 1, j) : 0;
                f.neighbour[2] = j > 0 ? b.FloorIndex(s, i, j - 1) : 0;
                f.neighbour[3] = j < ny - 1 ? b.FloorIndex(s, i, j + 1) : 0;
                // The floor is the second side of its X1 and Y1 edges' beams, the first of the others'.
                for (int k = 0; k < 4; ++k) b.beams[f.edgeBeam[k]].slabs[k % 2 == 0 ? 1 : 0] = b.FloorIndex(s, i, j);
                // The loads are added up, so a beam between two floors collects both sides. In the
                // default bay a 5 m edge takes 6 m² x 0.525 / 5 = 0.63 t/m of dead load from each
                // floor.
                for (int k = 0; k < 4; ++k) {
                    Beam& e = b.beams[f.edgeBeam[k]];
                    const double area = EdgeArea(e.length, spec.spanX, spec.spanY);
                    e.lineLoadG += area * b.slabDead / e.length;
                    e.lineLoadQ += area * b.slabLive / e.length;
                }
            }

    // Gravity beam end forces: fixed-end moments and simple shears.
    for (std::size_t k = 1; k < b.beams.size(); ++k) {
        Beam& e = b.beams[k];
        const double t = b.floors.size() > 1 ? b.floors[1].thickness / 100.0 : 0.15;
        // Only the part of the beam below the slab is added, because the slab load already covers
        // the full thickness: 30 x 50 cm under a 15 cm slab adds 0.3 x 0.35 x 2.5 = 0.2625 t/m.
        e.lineLoadG += e.width / 100.0 * (e.depth / 100.0 - t) * ConcreteWeight;
        const double L = e.length;
        // End moments in the analysis sign: hogging is positive at the left
        // end and negative at the right end.
        e.leftMoment.g = e.lineLoadG * L * L / 12;
        e.rightMoment.g = -e.lineLoadG * L * L / 12;
        e.leftMoment.q = e.lineLoadQ * L * L / 12;
        e.rightMoment.q = -e.lineLoadQ * L * L / 12;
        e.leftShear.g = e.lineLoadG * L / 2;
        e.rightShear.g = -e.lineLoadG * L / 2;
        e.leftShear.q = e.lineLoadQ * L / 2;
        e.rightShear.q = -e.lineLoadQ * L / 2;
        // The line loads already contain the slabs, so floors are not added to the storey weight
        // again; columns and walls add theirs further down.
        b.storeys[e.storey].weightG += e.lineLoadG * L;
        b.storeys[e.storey].weightQ += e.lineLoadQ * L;
    }

    // Columns, sized from the top down by their gravity axial force.
    b.columns.resize(static_cast<std::size_t>(N) * b.nodesPerStorey + 1);
    std::vector<Base> reaction(static_cast<std::size_t>(N) * b.nodesPerStorey + 1);
    for (std::size_t k = 1; k < b.beams.size(); ++k) {
        const Beam& e = b.beams[k];
        reaction[e.startColumn].g += e.leftShear.g;
        reaction[e.startColumn].q += e.leftShear.q;
        // The right shear is negative under gravity, so subtracting it gives compression, like
        // adding the left one.
        reaction[e.endColumn].g -= e.rightShear.g;
        reaction[e.endColumn].q -= e.rightShear.q;
    }
    // Goes downwards because each column adds the finished axial force of the one above and may
    // not be smaller than it.
    for (int s = N; s >= 1; --s) {
        int storeySize = 30;
        for (int n = 1; n <= b.nodesPerStorey; ++n) {
            Column& c = b.columns[b.ColumnIndex(s, n)];
            c.storey = s;
            c.node = n;
            c.above = s < N ? b.ColumnIndex(s + 1, n) : 0;
            c.below = s > 1 ? b.ColumnIndex(s - 1, n) : 0;
            const Base& r = reaction[b.ColumnIndex(s, n)];
            c.axial.g = r.g + (c.above ? b.columns[c.above].axial.g : 0);
            c.axial.q = r.q + (c.above ? b.columns[c.above].axial.q : 0);
            // Holds the weight of the columns above but not this column's own, which is known only
            // once the size is chosen.
            const double nd = 1.4 * c.axial.g + 1.6 * c.axial.q;
            // The allowed stress is 0.35 x 2500 = 875 t/m²: a factored force of 140 t needs 0.16
            // m², a side of 40 cm.
            int size = std::max(30, RoundUpTo5(std::sqrt(nd / (AxialRatio * DesignStrength)) * 100));
            if (c.above) size = std::max(size, b.columns[c.above].size);
            storeySize = std::max(storeySize, size);
        }
        // A second pass, since all columns of a storey take the largest size found in the first.
        for (int n = 1; n <= b.nodesPerStorey; ++n) {
            Column& c = b.columns[b.ColumnIndex(s, n)];
            c.size = storeySize;
            const double a = storeySize / 100.0;
            const double selfWeight = a * a * h * ConcreteWeight;
            c.axial.g += selfWeight;
            b.storeys[s].weightG += selfWeight;
            // A column fixed against rotation at both ends, with I = a⁴/12. A 30 cm column 3 m
            // high gives 900 t/m.
            c.stiffness = 12 * b.elasticModulus * (a * a * a * a / 12) / (h * h * h);
            b.storeys[s].stiffnessX += c.stiffness;
            b.storeys[s].stiffnessY += c.stiffness;
            c.topJoint = b.JointId(s, n);
            c.bottomJoint = s > 1 ? b.JointId(s - 1, n) : 0;
        }
    }
    // Walls: own weight down the line, in-plane stiffness (cracked, half the gross).
    for (int t = b.WallCount(); t >= 1; --t) {
        Wall& w = b.walls[static_cast<std::size_t>(t)];
        const double thick = w.thickness / 100.0;
        const double selfWeight = thick * w.length * h * ConcreteWeight;
        w.axial.g = selfWeight + (w.above ? b.walls[static_cast<std::size_t>(w.above)].axial.g : 0);
        b.storeys[w.storey].weightG += selfWeight;
        // The panel stiffens its own direction alone. A 5 m panel 25 cm thick and 3 m high gives
        // about 1.74 million t/m against 900 for a 30 cm column, so walls draw nearly all the
        // shear of their storey.
        w.stiffness = 0.5 * 12 * b.elasticModulus * (thick * w.length * w.length * w.length / 12) / (h * h * h);
        (w.alongX ? b.storeys[w.storey].stiffnessX : b.storeys[w.storey].stiffnessY) += w.stiffness;
    }

    // Equivalent lateral forces.
    // Storeys at or below the seismic load level (the basement) carry no
    // seismic force; heights count from that level.
    double sumWH = 0;
    const double H = b.storeys[N].level - b.seismicBaseLevel;
    for (int s = 1; s <= N; ++s) {
        Storey& st = b.storeys[s];
        st.seismicWeight = st.weightG + StoreyLiveLoadFactorOf(b, s) * st.weightQ;
        st.massCentreX = nx * spec.spanX / 2;
        st.massCentreY = ny * spec.spanY / 2;
        // The skip comes after the seismic weight and mass centre are set: a basement storey stays
        // out of the base shear but still counts in the Rayleigh sum.
        if (s <= b.basementStoreys) continue;
        b.totalWeight += st.seismicWeight;
        sumWH += st.seismicWeight * (st.level - b.seismicBaseLevel);
    }
    b.period = 0.07 * std::pow(H, 0.75);
    const double A = b.zoneCoefficient * b.importance * SpectrumValue(b.period, b.periodA, b.periodB);
    // The second term is a lower bound on the base shear. With the default building the period of
    // about 0.27 s lies on the level part, so A = 0.4 x 2.5 = 1.0 and V = W / 8, well above the
    // bound of 0.04 W.
    const double V = std::max(b.totalWeight * A / b.behaviourFactor, 0.10 * b.zoneCoefficient * b.importance * b.totalWeight);
    b.baseShearX = b.baseShearY = V;
    for (int s = b.basementStoreys + 1; s <= N; ++s) {
        Storey& st = b.storeys[s];
        // Each storey's part follows weight times height above the seismic base, so the forces add
        // up to V.
        st.forceX = st.forceY = V * st.seismicWeight * (st.level - b.seismicBaseLevel) / sumWH;
    }
    // Sums the forces from the top down; a basement storey adds none of its own but passes on the
    // full base shear.
    for (int s = N; s >= 1; --s) {
        Storey& st = b.storeys[s];
        st.shearX = st.forceX + (s < N ? b.storeys[s + 1].shearX : 0);
        st.shearY = st.forceY + (s < N ? b.storeys[s + 1].shearY : 0);
    }
    double mdd = 0, fd = 0;
    for (int s = 1; s <= N; ++s) {
        Storey& st = b.storeys[s];
        // Storey drift is shear over stiffness, added to the displacement below, so storeys must
        // be taken upwards and both sums be complete.
        st.dispX = b.storeys[s - 1].dispX + st.shearX / st.stiffnessX;
        st.dispY = b.storeys[s - 1].dispY + st.shearY / st.stiffnessY;
        mdd += st.seismicWeight / Gravity * st.dispX * st.dispX;
        fd += st.forceX * st.dispX;
    }
    // Rayleigh's formula, 2 pi times the root of the sum of m d² over the sum of F d. Without
    // earthquake forces the divisor is 0 and the period is set to 0.
    b.rayleighPeriodX = b.rayleighPeriodY = fd > 0 ? 2 * 3.14159265358979 * std::sqrt(mdd / fd) : 0;

    // Column shears and end moments; joint moments shared by the beams of the direction.
    for (std::size_t k = 1; k < b.columns.size(); ++k) {
        Column& c = b.columns[k];
        const Storey& st = b.storeys[c.storey];
        // Columns and walls of a storey share its shear in proportion to stiffness, so their
        // shares add up to the storey shear.
        c.shearX.ex = st.shearX * c.stiffness / st.stiffnessX;
        c.shearY.ey = st.shearY * c.stiffness / st.stiffnessY;
        // Each earthquake's end moments go with its shear: the X set (moments 114/202,
        // shear 466) for the X earthquake, the Y set for the Y earthquake.
        c.bottomMomentX.ex = c.shearX.ex * h / 2;
        // The point of zero moment is taken at mid-height, which gives both ends shear x h / 2
        // with opposite signs.
        c.topMomentX.ex = -c.shearX.ex * h / 2;
        c.bottomMomentY.ey = c.shearY.ey * h / 2;
        c.topMomentY.ey = -c.shearY.ey * h / 2;
    }
    for (std::size_t t = 1; t < b.walls.size(); ++t) {
        Wall& w = b.walls[t];
        const Storey& st = b.storeys[w.storey];
        // Selects the earthquake component of the wall's own direction; the other one stays 0.
        double Base::*field = w.alongX ? &Base::ex : &Base::ey;
        w.shear.*field = (w.alongX ? st.shearX / st.stiffnessX : st.shearY / st.stiffnessY) * w.stiffness;
        w.bottomMoment.*field = (w.shear.*field) * h / 2;
        w.topMoment.*field = -(w.shear.*field) * h / 2;
    }
    // The moment the beams must balance at a joint: the half-height moments of the column below
    // and, except at the top storey, of the one above.
    auto jointMoment = [&](int storey, int node, bool alongX) {
        const Column& below = b.columns[b.ColumnIndex(storey, node)];
        double m = alongX ? below.shearX.ex : below.shearY.ey;
        if (below.above) {
            const Column& above = b.columns[below.above];
            m += alongX ? above.shearX.ex : above.shearY.ey;
        }
        return m * h / 2;
    };
    // Counts the beams of one direction that meet at a node, 1 at the end of a line and 2 inside.
    // With at least one bay each way it is not 0, so the divisions below are sound.
    auto beamsAt = [&](int node, bool alongX) {
        const Node& p = b.nodes[node];
        if (alongX) return (p.i > 0 ? 1 : 0) + (p.i < nx ? 1 : 0);
        return (p.j > 0 ? 1 : 0) + (p.j < ny ? 1 : 0);
    };
    std::vector<Base> lateral(b.columns.size());
    for (std::size_t k = 1; k < b.beams.size(); ++k) {
        Beam& e = b.beams[k];
        const double mL = jointMoment(e.storey, e.startNode, e.alongX) / beamsAt(e.startNode, e.alongX);
        const double mR = jointMoment(e.storey, e.endNode, e.alongX) / beamsAt(e.endNode, e.alongX);
        // Equilibrium of a span without load: the shear is constant and balances the two end
        // moments. Moments of 10 tm at both ends of a 5 m beam give -4 t.
        const double v = -(mL + mR) / e.length;
        double Base::*field = e.alongX ? &Base::ex : &Base::ey;
        // Sway turns both ends the same way: one sign at both ends.
        e.leftMoment.*field = -mL;
        e.rightMoment.*field = -mR;
        e.leftShear.*field = v;
        e.rightShear.*field = v;
        // Same sign rule as the gravity reactions. The two end columns get equal and opposite
        // forces, so sway adds no net vertical load to the storey.
        lateral[e.startColumn].*field += v;
        lateral[e.endColumn].*field -= v;
    }
    // A downward pass of its own, because these axial forces depend on column shears, which could
    // be found only after all columns were sized.
    for (int s = N; s >= 1; --s)
        for (int n = 1; n <= b.nodesPerStorey; ++n) {
            Column& c = b.columns[b.ColumnIndex(s, n)];
            c.axial.ex = lateral[b.ColumnIndex(s, n)].ex + (c.above ? b.columns[c.above].axial.ex : 0);
            c.axial.ey = lateral[b.ColumnIndex(s, n)].ey + (c.above ? b.columns[c.above].axial.ey : 0);
        }
    return b;
}

}  // namespace demo
