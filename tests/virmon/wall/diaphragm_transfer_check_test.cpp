// The wall-diaphragm transfer check's rule for one more design pass in a
// silent run: a small remaining deficit (below 5 %) after the first
// write-back is designed again, a larger one is not, nor a second time; and
// the slab thickness its report advises.

#include <gtest/gtest.h>

#include "virmon/wall/diaphragm_transfer_check.h"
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

// 1 cm of slab over 1 m of face carries 0.01 m x 1 m x fctd x 10 = fctd / 10
// t: a shortfall of 50 t along a 3 m face with fctd = 12 kg/cm² needs 50 /
// (3 x 1.2) = 13.9, so 14 cm more; a face of no length is taken as 3 m; 4 t
// along 2 m need 1.7, so 2 cm.
TEST(TransferThicknessAdvice, TheSlabThicknessThatCarriesTheShortfall) {
    EXPECT_EQ(virmon::SlabThicknessIncrease(50, 3, 12), 14);
    EXPECT_EQ(virmon::SlabThicknessIncrease(50, 0, 12), 14);
    EXPECT_EQ(virmon::SlabThicknessIncrease(4, 2, 12), 2);
    EXPECT_EQ(virmon::SlabThicknessIncrease(4, 2, 0), 0);
}

}  // namespace
