// The overstrength factor the viewer's transfer check takes for a storey
// from the project: a storey above the lower of the two basement levels
// takes D.

#include <gtest/gtest.h>

#include <memory>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "virmon/wall/diaphragm_transfer_forces.h"

namespace virmon {
namespace {

TEST(DiaphragmFactor, StoreyBetweenTheBasementLevelsTakesD) {
    model::ProjectModel& m = model::Model;
    const auto keptOptions = std::make_unique<model::OptionsState>(model::Options);
    model::Options.Value[22][3] = 6;  // TBDY 2018
    m.SeismicLoadLevel = 3;           // basement level X
    m.Setting7_6 = 6;                 // basement level Y
    m.StoreyTable[1].Level = 3;
    m.StoreyTable[2].Level = 4;
    m.BehaviourFactorX = m.BehaviourFactorY = 8;
    m.Setting11_1 = 3;  // D
    const float shares[4] = {10, 6, 10, 9};
    for (int k = 0; k < 4; ++k) model::SeismicResults.BasementValues[k + 1] = shares[k];
    // Storey 2 at 4 m lies above the lower level (3 m): D = 3. Storey 1 at
    // 3 m is at it: ux = 0.4·8/1.5 = 2.1333, Dx = (0.6·0.6·3 + 2.1333·1.5)
    // / 2.7333 = 1.5659; uy = 0.1·8/1.5 = 0.5333, Dy = (0.9·1.8 + 0.8) /
    // 1.4333 = 1.6884: the larger.
    const float upper = DiaphragmFactor(2), lower = DiaphragmFactor(1);
    model::Options = *keptOptions;
    m.SeismicLoadLevel = m.Setting7_6 = 0;
    m.StoreyTable[1].Level = m.StoreyTable[2].Level = 0;
    m.BehaviourFactorX = m.BehaviourFactorY = m.Setting11_1 = 0;
    for (int k = 1; k <= 4; ++k) model::SeismicResults.BasementValues[k] = 0;
    EXPECT_FLOAT_EQ(upper, 3);
    EXPECT_NEAR(lower, 1.68837, 1e-4);
}

}  // namespace
}  // namespace virmon
