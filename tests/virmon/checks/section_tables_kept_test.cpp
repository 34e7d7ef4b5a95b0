// A section's interaction table kept on the thread for a run: a section
// alike in every input gets the table worked out for the first, and a
// section with any one input of the table changed alone gets its own table
// (the moment a table worked out afresh gives).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engineering/capacity/section_moment_table.h"
#include "virmon/checks/section_moment_capacity.h"

namespace virmon {
namespace {

// A 30 × 50 rectangle about its centroid with six 20 mm bars on its two
// long faces, worked with the design strengths of C25 and S420.
CapacitySection Rectangle() {
    CapacitySection s;
    s.X = {-15, 15, 15, -15, -15};
    s.Y = {-25, -25, 25, 25, -25};
    s.MaxX = 15, s.MinX = -15, s.MaxY = 25, s.MinY = -25;
    s.Area = 1500;
    s.InertiaX = 31.25, s.InertiaY = 11.25;
    s.BarX = {-11, 0, 11, -11, 0, 11};
    s.BarY = {-21, -21, -21, 21, 21, 21};
    s.BarDiameter = {20, 20, 20, 20, 20, 20};
    return s;
}

engineering::MomentTableMaterial Strengths() {
    engineering::MomentTableMaterial m;
    m.fcd = 170;
    m.fyd = 3650;
    return m;
}

constexpr double Axial = 60000;  // kg

// An input changed alone, and the force and face at which the change
// reaches the moment.
struct Change {
    const char* name;
    std::function<void(CapacitySection&, engineering::MomentTableMaterial&, std::int32_t&)> apply;
    double axial = Axial;
    std::int32_t direction = 3;
};

// Each input the table reads, changed alone.
const std::vector<Change>& Changes() {
    static const std::vector<Change> changes = {
        {"outline x", [](CapacitySection& s, auto&, auto&) { s.X[1] = s.X[2] = 20, s.MaxX = 20; }},
        {"outline y", [](CapacitySection& s, auto&, auto&) { s.Y[2] = s.Y[3] = 30, s.MaxY = 30; }},
        {"extent", [](CapacitySection& s, auto&, auto&) { s.MinY = -30; }},
        {"centroid", [](CapacitySection& s, auto&, auto&) { s.CentroidY = 3; }},
        // Near the squash load, where the concrete area counts.
        {"area", [](CapacitySection& s, auto&, auto&) { s.Area = 1400; }, 270000},
        {"bar along", [](CapacitySection& s, auto&, auto&) { s.BarY[0] = -15; }},
        // Across the long faces: the table of the short direction.
        {"bar across", [](CapacitySection& s, auto&, auto&) { s.BarX[0] = -5, s.BarX[3] = -5; }, 60000, 1},
        {"bar diameter", [](CapacitySection& s, auto&, auto&) { s.BarDiameter[4] = 32; }},
        {"one bar fewer", [](CapacitySection& s, auto&, auto&) {
             s.BarX.pop_back(), s.BarY.pop_back(), s.BarDiameter.pop_back();
         }},
        {"concrete", [](auto&, engineering::MomentTableMaterial& m, auto&) { m.fcd = 200; }},
        {"steel", [](auto&, engineering::MomentTableMaterial& m, auto&) { m.fyd = 4200; }},
        {"bar share", [](auto&, engineering::MomentTableMaterial& m, auto&) { m.BarFactor = 0.8; }},
        {"working stresses", [](auto&, engineering::MomentTableMaterial& m, auto&) { m.Ultimate = false; }},
        {"direction", [](auto&, auto&, std::int32_t& d) { d = 1; }},
    };
    return changes;
}

TEST(SectionTablesKept, ASectionWithOneInputChangedGetsItsOwnTable) {
    const CapacitySection base = Rectangle();
    std::uint64_t run = 901;
    for (const Change& c : Changes()) {
        // The first section's table kept in a run of its own.
        ++run;
        const double first = SectionCapacityOf(base, c.direction, Strengths(), c.axial, run);
        EXPECT_EQ(first, SectionCapacityOf(base, c.direction, Strengths(), c.axial)) << c.name;
        CapacitySection s = Rectangle();
        engineering::MomentTableMaterial m = Strengths();
        std::int32_t direction = c.direction;
        c.apply(s, m, direction);
        const double fresh = SectionCapacityOf(s, direction, m, c.axial);
        // The change reaches the moment: the first section's table would
        // give the first one's.
        EXPECT_NE(fresh, first) << c.name;
        EXPECT_EQ(SectionCapacityOf(s, direction, m, c.axial, run), fresh) << c.name;
        // And the first section still gets its own.
        EXPECT_EQ(SectionCapacityOf(base, c.direction, Strengths(), c.axial, run), first) << c.name;
    }
}

// The table a section alike takes is read at its own force; the class
// strengths' direction (negative) is the same face's table.
TEST(SectionTablesKept, ASectionAlikeIsReadAtItsOwnForce) {
    const std::uint64_t run = 902;
    const CapacitySection s = Rectangle();
    for (const double axial : {0.0, 20000.0, 60000.0, 150000.0, -30000.0}) {
        EXPECT_EQ(SectionCapacityOf(s, 1, Strengths(), axial, run), SectionCapacityOf(s, 1, Strengths(), axial)) << axial;
        EXPECT_EQ(SectionCapacityOf(s, -1, Strengths(), axial, run), SectionCapacityOf(s, 1, Strengths(), axial)) << axial;
    }
}

// A thread keeps tables of its own: another thread's table of a different
// section under the same run is not taken, nor one of an earlier run.
TEST(SectionTablesKept, EachThreadAndEachRunKeepsItsOwnTables) {
    const CapacitySection s = Rectangle();
    CapacitySection other = Rectangle();
    other.BarDiameter.assign(6, 28);
    double onThread = 0;
    std::thread t([&] { onThread = SectionCapacityOf(other, 3, Strengths(), Axial, 903); });
    t.join();
    EXPECT_EQ(onThread, SectionCapacityOf(other, 3, Strengths(), Axial));
    EXPECT_EQ(SectionCapacityOf(s, 3, Strengths(), Axial, 903), SectionCapacityOf(s, 3, Strengths(), Axial));
    EXPECT_EQ(SectionCapacityOf(other, 3, Strengths(), Axial, 904), onThread);
}

}  // namespace
}  // namespace virmon
