// One storey row of the wall-effect seismic report under the viewer's and
// the printed rules.

#include "engineering/seismic/wall_effect_storey.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/helpers/number_text.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"

namespace engineering {
namespace {

std::string Field(double value, int width, int decimals) { return common::FieldNum(value, width, decimals); }

// Storey 3 with equivalent forces of 12.5 t (X) and 11 t (Y) and design
// forces of 14 t and 13 t.
std::unique_ptr<model::SeismicResultsState> Forces() {
    auto r = std::make_unique<model::SeismicResultsState>();
    r->CodeForceX[3] = 12.5, r->CodeForceY[3] = 11;
    r->DesignForceX[3] = 14, r->DesignForceY[3] = 13;
    return r;
}

TEST(WallEffectStorey, StoreyForceWithoutWallsByMethodCodeAndRules) {
    const std::unique_ptr<model::SeismicResultsState> r = Forces();
    const struct {
        int d, method, code;
        double viewer, printed;
    } cases[] = {
        {1, 0, 5, 12.5, 12.5}, {2, 1, 5, 14, 14},  // equivalent and modal, X family
        {3, 0, 5, 11, 11},     {4, 1, 6, 13, 13},  // Y family
        {2, 0, 6, 12.5, 14},   {3, 0, 9, 11, 13},  // the equivalent method under the 2018 code
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(StoreyForceWithoutWalls(*r, 3, c.d, c.method, c.code, ViewerWallEffectRules), c.viewer) << c.d << c.code;
        EXPECT_DOUBLE_EQ(StoreyForceWithoutWalls(*r, 3, c.d, c.method, c.code, PrintedWallEffectRules), c.printed) << c.d << c.code;
    }
}

// Case +X (d = 2) of storey 3 in kN (factor 9.81): Ve 12.5 t = 122.63 kN;
// Vwr, Vew and ΣVw are the share table's values 3d − 1 = 5, 3d − 2 = 4 and
// 3d = 6: 2 t = 19.62, 3 t = 29.43, 1 t = 9.81 kN; the centre and the
// displacements as stored.
TEST(WallEffectStorey, TheRowWorkedByHand) {
    auto rf = std::make_unique<model::ResultFileState>();
    const std::unique_ptr<model::SeismicResultsState> sr = Forces();
    rf->WallDirectionTable1[3][2] = 4.25;
    rf->WallDirectionTable2[3][2] = -1.5;
    rf->WallShareTable[3][5] = 2;
    rf->WallShareTable[3][4] = 3;
    rf->WallShareTable[3][6] = 1;
    sr->InfillDispX[2][3] = 0.00125;
    sr->InfillDispY[2][3] = -0.0005;
    sr->InfillRot[2][3] = 0.00000012;
    EXPECT_EQ(WallEffectStoreyCells(*rf, *sr, 3, 2, 12.5, 9.81, &Field),
              "¡   3 ¡   4.25 ¡  -1.50 ¡  122.63 ¡   19.62 ¡   29.43 ¡    9.81 ¡  0.00125000 ¡ -0.00050000 ¡  0.00000012 ¡");
}

}  // namespace
}  // namespace engineering
