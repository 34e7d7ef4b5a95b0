#include "engineering/design/slab_ribs.h"

#include <gtest/gtest.h>

namespace {

using engineering::PrintedSlabRibRules;
using engineering::SlabHasRibs;
using engineering::SlabRibValues;
using engineering::ViewerSlabRibRules;

// Both programs' rules, from the cases their own descriptions work out.
// They part only on a system slab of a family above 5 with a rib code: the
// viewer takes it as ribbed like the voided families 4 and 5, the printed
// chapters do not.
TEST(SlabHasRibs, BothRuleSetsByKindAndFamily) {
    struct Row {
        const char* name;
        SlabRibValues v;
        bool viewer, printed;
    };
    const Row rows[] = {
        {"cast in place, both codes below 100", {0, 12, 50, 99, 99}, false, false},
        {"cast in place, system code 150", {0, 12, 50, 150, 0}, true, true},
        {"cast in place, rib code 150", {0, 12, 50, 0, 150}, true, true},
        {"no rib width", {0, 0, 50, 150, 150}, false, false},
        {"no rib spacing", {2, 12, 0, 120, 150}, false, false},
        {"system 420 without a rib code", {2, 12, 50, 420, 0}, false, false},
        {"system 420, rib code 250", {2, 12, 50, 420, 250}, true, true},
        {"system 520, rib code 150", {2, 12, 50, 520, 150}, true, true},
        {"system 120 whatever the rib code", {2, 12, 50, 120, 0}, true, true},
        {"system 220", {2, 12, 50, 220, 0}, true, true},
        {"precast panels 320, rib code 150", {2, 12, 50, 320, 150}, false, false},
        {"a later catalogue 620, rib code 150", {2, 12, 50, 620, 150}, true, false},
        {"a later catalogue 620 without a rib code", {2, 12, 50, 620, 0}, false, false},
        {"a stair", {1, 12, 50, 150, 150}, false, false},
        {"a filling slab", {4, 12, 50, 150, 150}, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SlabHasRibs(r.v, ViewerSlabRibRules), r.viewer) << r.name;
        EXPECT_EQ(SlabHasRibs(r.v, PrintedSlabRibRules), r.printed) << r.name;
    }
}

}  // namespace
