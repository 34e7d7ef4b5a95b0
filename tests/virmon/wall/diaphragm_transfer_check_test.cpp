// The wall-diaphragm transfer check's rule for one more design pass in a
// silent run: a small remaining deficit (below 5 %) after the first
// write-back is designed again, a larger one is not, nor a second time.

#include <gtest/gtest.h>

#include "virmon/wall/diaphragm_transfer_forces.h"

namespace {

struct PassCase {
    const char* name;
    float Vx, SumVxr, Vy, SumVyr;
    int passes;
    bool again;
};

TEST(TransferPasses, OneMorePassForASmallDeficitOnly) {
    const PassCase cases[] = {
        {"3 % short in x", 100, 97, 50, 60, 1, true},
        {"8 % short in x", 100, 92, 50, 60, 1, false},
        {"3 % short in y", 100, 120, 50, 48.5f, 1, true},
        {"3 % in x, 8 % in y: the larger governs", 100, 97, 50, 46, 1, false},
        {"both carried", 100, 100, 50, 50, 1, false},
        {"both carried with room", 100, 140, 50, 90, 1, false},
        {"just under 5 %", 100, 95.1f, 50, 50, 1, true},
        {"5 %", 100, 95, 50, 50, 1, false},
        {"3 % after the second write-back", 100, 97, 50, 60, 2, false},
    };
    for (const PassCase& c : cases) {
        virmon::TransferForces t;
        t.Vx = c.Vx, t.SumVxr = c.SumVxr, t.Vy = c.Vy, t.SumVyr = c.SumVyr;
        EXPECT_EQ(virmon::TransferPassAgain(t, c.passes), c.again) << c.name;
    }
}

}  // namespace
