/*
 * Works out the bending moment a section can carry at a given axial force, read from a table of
 * axial force and moment pairs. ColumnMomentCapacity and CircularMomentCapacity go through the
 * shared CapacityWork: strengths first, then the table, which CapacityTableMoment can read
 * afterwards. SectionCapacityOf takes section and material as arguments instead, gathered
 * beforehand by CapacitySectionInWork and CapacityTableMaterial, and can keep its tables for a
 * run. In ColumnMomentCapacity and CapacityTableMaterial a direction below zero asks for
 * characteristic strengths.
 */
#include "virmon/checks/section_moment_capacity.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/capacity/section_moment_table.h"
#include "engineering/design/circular_column.h"
#include "engineering/design/member_section_state.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/capacity_iteration.h"

namespace virmon {

// One instance shared by all threads. Its table and strengths are those of the last member worked
// out, so a reading must follow its own member's calculation.
CapacityWorkState CapacityWork;

namespace {

// The tables filled here have Steps + 1 rows, numbered from 1 to 41.
constexpr int Steps = 40;

// Class and design strengths of the member in work; `characteristic` puts
// the class strengths in place of the design ones.
void TakeStrengths(bool characteristic) {
    const common::MaterialState& m = common::Materials;
    CapacityWork.CharConcreteStrength = common::ConcreteStrength(m.CurrentConcreteClass);
    CapacityWork.CharSteelStrength = common::SteelStrength(m.CurrentSteelClass);
    CapacityWork.DesignConcreteStrength = CapacityWork.CharConcreteStrength / common::MaterialFactor(3);
    // Concrete is always divided by its factor, steel only under design method 1; otherwise design
    // and characteristic steel strength are equal.
    CapacityWork.DesignSteelStrength = m.DesignMethod == 1 ? CapacityWork.CharSteelStrength / m.CurrentSteelFactor
                                                           : CapacityWork.CharSteelStrength;
    if (characteristic) {
        CapacityWork.DesignConcreteStrength = CapacityWork.CharConcreteStrength;
        CapacityWork.DesignSteelStrength = CapacityWork.CharSteelStrength;
    }
}

// The share of the bar areas an existing member of its own material still
// has, for the class-strength tables.
double ExistingBarFactor(std::int32_t member) {
    using Columns = decltype(model::Model.ColumnTable);
    // The range test stands before the table lookup, so a member number outside the column table
    // gets the full bar area instead of an invalid read.
    if (model::RetrofitProject(model::Model) != 1 || !Columns::InRange(member) || model::Model.ColumnTable[member].MaterialNumber == 0)
        return 1.0;
    int wallMarker = 0;
    // With the column file closed the marker stays 0 and the loss percentage is the one for a
    // member that is not a wall.
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        model::VerticalMemberRecord rec;
        rt::Get(model::ColumnFileNo, member, rec);
        wallMarker = WallDirectionCode(rec);
    }
    return engineering::ExistingBarShare(model::VerticalRebarLossPercent(model::Model, wallMarker != 0),
                                         model::ExistingRebar.CorrosionPercent);
}

// Limits the size of a stress and keeps its sign: with fy 3650, -5000 becomes -3650 and 1200 stays
// 1200.
double Capped(double s, double fy) { return std::fabs(s) > fy ? std::copysign(fy, s) : s; }

// The shared table holds 4-byte floats, so what CapacityTableMoment reads back is rounded.
void Store(int i, double N, double M) {
    CapacityWork.CapacityTableN[i] = static_cast<float>(N);
    CapacityWork.CapacityTableM[i] = static_cast<float>(M);
}

// Compression zone of depth a on a circle of radius r: area and lever of its
// centroid about the centre.
void CircleZone(double r, double a, double& area, double& lever) {
    constexpr double pi = 3.14;
    // A circular segment of depth d below r, from its half angle beta. For r = 10 and d = 5, h is
    // 8.66 and beta 60 degrees, which gives an area of 61.4 and a lever of 7.05. At d = 0 the area
    // is 0, and the test on A avoids dividing by it.
    auto cap = [&](double d, double& A, double& y) {
        const double h = std::sqrt(2 * r * d - d * d);
        const double beta = std::atan(h / (r - d));
        A = r * r * (beta - std::sin(2 * beta) / 2);
        const double s = std::sin(beta);
        y = A != 0 ? 2 * r * r * r * s * s * s / (3 * A) : 0;
    };
    if (a < r) {
        cap(a, area, lever);
    } else if (a == r) {
        // The half circle needs its own branch because r - d would be 0 in the segment formula's
        // division.
        area = pi * r * r / 2;
        lever = 2 * r * r * r / (3 * area);
    } else if (a >= 2 * r) {
        area = pi * r * r;
        lever = 0;
    } else {
        double A1 = 0, y1 = 0;
        cap(a - r, A1, y1);
        const double A2 = pi * r * r / 2, y2 = 2 * r * r * r / (3 * A2);
        area = A1 + A2;
        lever = (y2 * A2 - y1 * A1) / (A1 + A2);
    }
}

}  // namespace

// Reads the table left in CapacityWork, so one of the two functions that store it must have run
// first.
double CapacityTableMoment(double axial, std::int32_t last) {
    const auto& N = CapacityWork.CapacityTableN;
    const auto& M = CapacityWork.CapacityTableM;
    return engineering::MomentTableReading([&](int i) { return N[i]; }, [&](int i) { return M[i]; }, axial, last, 39);
}

namespace {

// The table of `section` in `direction` (1..4); each bar's stress at the
// last step goes to `stress` when given.
engineering::MomentTable SectionTable(const CapacitySection& section, std::int32_t direction,
                                      const engineering::MomentTableMaterial& material,
                                      rt::Table<float, 1, 10005>* stress) {
    // A direction outside 1 to 4 counts as 1. Directions 1 and 2 take the bars' X coordinates, 3
    // and 4 their Y.
    const int dir = direction < 1 || direction > 4 ? 1 : direction;
    const bool alongX = dir <= 2;
    engineering::MomentTableSection s;
    s.Direction = dir;
    s.MaxX = section.MaxX, s.MinX = section.MinX, s.MaxY = section.MaxY, s.MinY = section.MinY;
    s.CentroidX = section.CentroidX, s.CentroidY = section.CentroidY;
    s.Area = section.Area;
    s.InertiaX = section.InertiaX, s.InertiaY = section.InertiaY;
    s.BarCount = static_cast<std::int32_t>(section.BarDiameter.size());
    // The table routine numbers bars from 1 while the section's vectors start at 0, hence j - 1
    // here and for the coordinates.
    s.BarDiameter = [&](std::int32_t j) { return static_cast<double>(section.BarDiameter[static_cast<std::size_t>(j - 1)]); };
    const std::size_t points = section.X.size();
    s.Zone = [&](double cut, double& area, double& centroid) {
        OutlineZone(dir, cut, section.X.data(), section.Y.data(), points, area, centroid);
    };
    const std::vector<float>& along = alongX ? section.BarX : section.BarY;
    s.BarCoordinate = [&](std::int32_t j) { return static_cast<double>(along[static_cast<std::size_t>(j - 1)]); };
    if (stress) s.KeepStress = [stress](std::int32_t j, double sigma) { (*stress)[j] = static_cast<float>(sigma); };
    // The viewer keeps its table in 4-byte floats.
    engineering::MomentTableRules rules;
    rules.SinglePrecision = true;
    return engineering::SectionMomentTable(s, material, rules);
}

// Reads the strengths from CapacityWork, so TakeStrengths must have run for the same choice of
// `characteristic`.
engineering::MomentTableMaterial MaterialOfStrengths(std::int32_t member, bool characteristic) {
    engineering::MomentTableMaterial m;
    m.fcd = CapacityWork.DesignConcreteStrength;
    m.fyd = CapacityWork.DesignSteelStrength;
    m.Ultimate = common::Materials.DesignMethod == 1;
    m.Reinforced = common::Materials.CurrentSteelClass <= 5;
    // The reduced share of bar area applies only to characteristic strengths and steel classes up
    // to 5; design strengths use the full areas.
    m.BarFactor = m.Reinforced && characteristic ? ExistingBarFactor(member) : 1.0;
    return m;
}

}  // namespace

CapacitySection CapacitySectionInWork() {
    CapacitySection c;
    CapacitySectionInWork(c);
    return c;
}

// Copies the outline from arrays counted from 1 into vectors counted from 0. Area and bars are not
// filled here; the caller sets them.
void OutlineIntoSection(const common::WorkPolygonState& w, double centroidX, double centroidY, double inertiaX,
                        double inertiaY, CapacitySection& c) {
    const std::int32_t n = w.WorkPolygonCount;
    if (n >= 1) {
        c.X.assign(&w.WorkPolygonX[1], &w.WorkPolygonX[1] + n);
        c.Y.assign(&w.WorkPolygonY[1], &w.WorkPolygonY[1] + n);
    } else {
        c.X.clear();
        c.Y.clear();
    }
    c.MaxX = w.PolygonMaxX, c.MinX = w.PolygonMinX, c.MaxY = w.PolygonMaxY, c.MinY = w.PolygonMinY;
    c.CentroidX = centroidX, c.CentroidY = centroidY;
    c.InertiaX = inertiaX, c.InertiaY = inertiaY;
}

void CapacitySectionInWork(CapacitySection& c) {
    OutlineIntoSection(common::WorkPolygon, common::PolygonSections.SectionCentroidX,
                       common::PolygonSections.SectionCentroidY, CapacityWork.SectionInertiaX,
                       CapacityWork.SectionInertiaY, c);
    c.Area = CapacityWork.SectionArea;
    const auto& bars = engineering::MemberSection;
    // A negative count is taken as no bars, since cast to size_t it would ask resize for an
    // enormous length.
    const std::int32_t b = bars.SectionBarCount > 0 ? bars.SectionBarCount : 0;
    c.BarX.resize(static_cast<std::size_t>(b));
    c.BarY.resize(static_cast<std::size_t>(b));
    c.BarDiameter.resize(static_cast<std::size_t>(b));
    for (std::int32_t j = 1; j <= b; ++j) {
        const std::size_t k = static_cast<std::size_t>(j - 1);
        c.BarX[k] = bars.SectionBars[j].X;
        c.BarY[k] = bars.SectionBars[j].Y;
        c.BarDiameter[k] = bars.SectionBars[j].Diameter;
    }
}

engineering::MomentTableMaterial CapacityTableMaterial(std::int32_t member, std::int32_t direction) {
    CapacityWorkState& w = CapacityWork;
    // The four strengths are saved and put back, so asking for a material leaves the strengths of
    // the member in work as they were.
    const float kept[4] = {w.CharConcreteStrength, w.CharSteelStrength, w.DesignConcreteStrength, w.DesignSteelStrength};
    TakeStrengths(direction < 0);
    const engineering::MomentTableMaterial m = MaterialOfStrengths(member, direction < 0);
    w.CharConcreteStrength = kept[0];
    w.CharSteelStrength = kept[1];
    w.DesignConcreteStrength = kept[2];
    w.DesignSteelStrength = kept[3];
    return m;
}

double SectionCapacityOf(const CapacitySection& section, std::int32_t direction,
                         const engineering::MomentTableMaterial& material, double axial) {
    // The sign of the direction is dropped: whether strengths are characteristic was already
    // settled when `material` was made.
    const engineering::MomentTable t = SectionTable(section, direction < 0 ? -direction : direction, material, nullptr);
    return engineering::SectionMomentCapacity(t, axial, material.fyd);
}

namespace {

// The tables worked out on this thread in its last run, by their inputs' bytes.
struct KeptTables {
    std::uint64_t run = 0;
    std::unordered_map<std::string, engineering::MomentTable> tables;
    std::string key;  // the inputs of the table in hand
};
// One store per thread, so lookups and insertions need no lock.
thread_local KeptTables Kept;

// Beyond this many tables a thread works the rest out without keeping them.
constexpr std::size_t MostKeptTables = 1024;

// Every input of SectionTable's table, as bytes, into `key` (its storage
// reused from table to table).
void TableInputs(const CapacitySection& c, std::int32_t direction, const engineering::MomentTableMaterial& m,
                 std::string& key) {
    // Values are gathered into plain arrays rather than copied as whole structs, whose padding
    // bytes could differ between equal inputs.
    const double values[] = {c.MaxX, c.MinX, c.MaxY, c.MinY, c.CentroidX, c.CentroidY, c.Area, c.InertiaX,
                             c.InertiaY, m.fcd, m.fyd, m.BarFactor};
    const std::uint8_t flags[] = {static_cast<std::uint8_t>(m.Ultimate), static_cast<std::uint8_t>(m.Reinforced)};
    // The lengths keep neighbouring lists apart: without them X {1, 2} with Y {3} would give the
    // same bytes as X {1} with Y {2, 3}.
    const std::uint64_t counts[] = {c.X.size(), c.Y.size(), c.BarX.size(), c.BarY.size(), c.BarDiameter.size()};
    key.clear();
    const auto put = [&key](const void* from, std::size_t n) {
        if (n > 0) key.append(static_cast<const char*>(from), n);
    };
    put(&direction, sizeof direction);
    put(values, sizeof values);
    put(flags, sizeof flags);
    put(counts, sizeof counts);
    for (const std::vector<float>* v : {&c.X, &c.Y, &c.BarX, &c.BarY, &c.BarDiameter})
        put(v->data(), v->size() * sizeof(float));
}

}  // namespace

double SectionCapacityOf(const CapacitySection& section, std::int32_t direction,
                         const engineering::MomentTableMaterial& material, double axial, std::uint64_t run) {
    // Run 0 means no keeping: the table is built afresh and the kept ones are left alone.
    if (run == 0) return SectionCapacityOf(section, direction, material, axial);
    KeptTables& k = Kept;
    // A new run number drops the tables of the previous run, so the caller must use a different
    // number for each run.
    if (k.run != run) {
        k.tables.clear();
        k.run = run;
    }
    const std::int32_t dir = direction < 0 ? -direction : direction;
    // The axial force is not part of the key, because one table serves every axial force; it only
    // enters at the reading.
    TableInputs(section, dir, material, k.key);
    auto found = k.tables.find(k.key);
    if (found == k.tables.end()) {
        const engineering::MomentTable t = SectionTable(section, dir, material, nullptr);
        // Once the store is full, tables already in it are still found; only new ones go unkept.
        if (k.tables.size() >= MostKeptTables) return engineering::SectionMomentCapacity(t, axial, material.fyd);
        found = k.tables.emplace(k.key, t).first;
    }
    return engineering::SectionMomentCapacity(found->second, axial, material.fyd);
}

void ColumnMomentCapacity(std::int32_t member, std::int32_t direction, double axial, double& moment) {
    const bool characteristic = direction < 0;
    const int dir = direction < 0 ? -direction : direction;
    // Must come before MaterialOfStrengths below. Unlike CapacityTableMaterial, this leaves the
    // member's strengths in CapacityWork.
    TakeStrengths(characteristic);
    CapacityWork.CapacityPointCount = Steps;
    const CapacitySection section = CapacitySectionInWork();
    // The bar coordinates of the direction stay in work, as the zone cut leaves them.
    const int mode = dir < 1 || dir > 4 ? 1 : dir;
    const std::vector<float>& along = mode <= 2 ? section.BarX : section.BarY;
    for (std::size_t j = 0; j < along.size(); ++j) CapacityWork.BarCoordinate[static_cast<std::int32_t>(j) + 1] = along[j];
    const engineering::MomentTableMaterial m = MaterialOfStrengths(member, characteristic);
    const engineering::MomentTable t = SectionTable(section, dir, m, &CapacityWork.BarStress);
    // The shared table is filled for later readings, while the moment returned comes from `t`
    // itself.
    for (int i = 1; i <= Steps + 1; ++i) Store(i, t.N[static_cast<std::size_t>(i)], t.M[static_cast<std::size_t>(i)]);
    moment = engineering::SectionMomentCapacity(t, axial, m.fyd);
}

void CircularMomentCapacity(double radius, std::int32_t& barCount, double barDiameter, double axial, double& moment,
                            std::int32_t& basis, double innerRadius) {
    TakeStrengths(basis == 1);
    CapacityWork.CapacityPointCount = Steps;
    // The count is a reference, so a caller passing 0 gets 4 back.
    if (barCount == 0) barCount = 4;
    const std::int32_t n = barCount;
    const double fc = CapacityWork.DesignConcreteStrength, fy = CapacityWork.DesignSteelStrength;
    const bool ultimate = common::Materials.DesignMethod == 1;
    constexpr double pi = 3.14;

    const double rb = radius - model::Options.Value[12][1];
    // The angle between bars, a full turn divided by n.
    const double phi = 8 * std::atan(1.0) / n;
    auto& x = CapacityWork.RingCoordinate;
    x[1] = static_cast<float>(-rb);
    // Bars m steps either side of the first share a coordinate. With n = 4, bars 2 and 3 lie at
    // about 0 and bar 4 at rb, where the second test stops a bar 5 from being written.
    for (std::int32_t m = 1; 2 * m <= n; ++m) {
        const float v = static_cast<float>(-rb * std::cos(m * phi));
        x[2 * m] = v;
        if (2 * m + 1 <= n) x[2 * m + 1] = v;
    }
    const double a = barDiameter * barDiameter / 127.38;

    // A hollow section's concrete is the ring between the two radii.
    const double ri = innerRadius > 0 && innerRadius < radius ? innerRadius : 0;
    const double ring = pi * (radius * radius - ri * ri);
    // Row 1 is pure compression: all concrete and all bars at full strength, with no moment.
    const double N1 = ultimate ? 0.85 * fc * ring + n * a * fy : fc * ring + n * a * fy;
    Store(1, N1, 0);
    for (int i = 1; i <= Steps; ++i) {
        // Equals 0.05 x radius x (41 - i): for radius 30 it falls from 60 to 1.5 in steps of 1.5.
        // It never reaches 0, which the divisions by c below rely on.
        const double c = 2.05 * radius - i * 2.05 * radius / 41;
        const double depth = ultimate ? 0.85 * c : c;
        double Ac = 0, lever = 0;
        if (ri > 0) {
            const engineering::ZoneArea z = engineering::CircularCompressionZone(radius, ri, depth);
            Ac = z.A;
            lever = z.Y;
        } else {
            CircleZone(radius, depth, Ac, lever);
        }
        const double Cc = ultimate ? Ac * 0.85 * fc : Ac * fc;
        double N = Cc, M = Cc * lever;
        for (std::int32_t j = 1; j <= n; ++j) {
            const double xj = x[j];
            // Stress is linear across the section, zero at radius - c and positive in compression.
            // With radius 30, c 30 and method 1, a bar at 25 gets 5000 and one at -25 gets -5000,
            // before the cap at fy.
            double sigma = ultimate ? 6000 * ((xj - radius) / c + 1) : (xj + c - radius) * 15 * fc / c;
            sigma = Capped(sigma, fy);
            N += a * sigma;
            M += xj * a * sigma;
        }
        // A row in net tension is stored with axial force 0 but keeps its moment.
        Store(i + 1, N < 0 ? 0 : N, M);
    }
    // Read from the float table just stored, so the loop must have finished; the sign is dropped.
    moment = std::fabs(CapacityTableMoment(axial, Steps - 1) / 100000);
}

}  // namespace virmon
