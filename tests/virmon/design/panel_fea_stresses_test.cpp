// The stresses of a masonry panel from the shells of the wall mesh: the
// mean of each node pair over the panel's thickness, the gravity and the
// seismic normal stresses, and the elements of other members left out.

#include <gtest/gtest.h>

#include "model/results/fea_model_file.h"
#include "virmon/design/panel_fea_stresses.h"

namespace virmon {
namespace {

using R = model::VerticalRebarRecord;
using M = model::FeaMeshRecord;

// Four joints; stress row 1 (case 1) 5 at every joint, row 2: case 1 -10,
// case 3 5, case 9 20, the other cases 0. Over 25 cm (tt = 2.5): S1(1) = 2,
// S2(1) = -4, Smax = 2, Smin = 0, S2(9) = 8.
void OneShell(std::int32_t owner, std::int32_t fourth) {
    model::FeaModel = model::FeaModelTables{};
    auto& m = model::FeaModel;
    m.FeaMeshCount = 2;
    m.FeaCaseCount = 12;
    m.MeshG.resize(3);
    for (std::size_t k = 1; k <= 2; ++k) {
        M& e = m.MeshG[k];
        e.Set(M::Kind, std::int8_t{2});
        e.Set(M::I1, 1);
        e.Set(M::I2, 2);
        e.Set(M::I3, 3);
        e.Set(M::I4, fourth);
    }
    m.MeshG[1].Set(M::Owner, owner);
    m.MeshG[2].Set(M::Owner, owner + 1);  // another wall
    m.FeaGdep.resize(5);
    for (std::size_t j = 1; j <= 4; ++j) {
        auto& g = m.FeaGdep[j];
        g.SetStress(1, 1, 5);
        g.SetStress(1, 2, -10);
        g.SetStress(3, 2, 5);
        g.SetStress(9, 2, 20);
    }
    // The top pair of a four-node shell carries a larger stress.
    if (fourth >= 1)
        for (std::size_t j : {3u, 4u}) m.FeaGdep[j].SetStress(9, 2, 40);
}

TEST(PanelFeaStresses, Table) {
    const struct {
        const char* name;
        std::int32_t fourth, modern;
        double share, behaviour;
        float gravity, seismicX, seismicY, shear;
    } rows[] = {
        // j = 9: 8 + 2 - 4 = 6; Y: -4 from the gravity minimum.
        {"three nodes, modern code", 0, 1, 1.0, 8, 2, 6, 4, 2},
        // fx = 0.5 x 8 = 4: 4 x 8 + 2 - 4 = 30.
        {"three nodes, older code", 0, 0, 1.0, 8, 2, 30, 4, 2},
        // The masonry share halves the seismic stress: 0.5 x 8 - 2 = 2, and
        // -4 of the minimum is larger.
        {"masonry share 0.5", 0, 1, 0.5, 8, 2, 4, 4, 2},
        // The top pair: 16 + 2 - 4 = 14.
        {"four nodes", 4, 1, 1.0, 8, 2, 14, 4, 2},
    };
    for (const auto& r : rows) {
        OneShell(30007, r.fourth);
        R rec;
        PanelFeaValues p;
        p.MasonryShare = r.share;
        p.Thickness = 25;
        p.BehaviourX = p.BehaviourY = r.behaviour;
        p.ModernSeismicCode = r.modern;
        FeaWallStresses(rec, 30007, p, FeaWallMeshesOfModel());
        EXPECT_FLOAT_EQ(rec.Get(R::CaseConcreteValueX(1)), r.gravity) << r.name;
        EXPECT_FLOAT_EQ(rec.Get(R::CaseConcreteValueY(1)), r.gravity) << r.name;
        EXPECT_FLOAT_EQ(rec.Get(R::CaseConcreteValueX(2)), r.seismicX) << r.name;
        EXPECT_FLOAT_EQ(rec.Get(R::CaseConcreteValueY(2)), r.seismicY) << r.name;
        EXPECT_FLOAT_EQ(rec.Get(R::CaseSteelAreaX(1)), r.shear) << r.name;
        EXPECT_FLOAT_EQ(rec.Get(R::CaseConcreteValueX(3)), static_cast<float>(r.share)) << r.name;
    }
}

TEST(PanelFeaStresses, WithoutShellsOnlyTheShareAndTheMagnitudes) {
    OneShell(30007, 0);
    R rec;
    rec.Set(R::CaseConcreteValueX(1), -3.0f);
    rec.Set(R::CaseConcreteValueY(2), -1.5f);
    rec.Set(R::CaseSteelAreaX(1), 0.25f);
    PanelFeaValues p;
    p.MasonryShare = 0.8;
    p.Thickness = 25;
    FeaWallStresses(rec, 31000, p, FeaWallMeshesOfModel());
    EXPECT_FLOAT_EQ(rec.Get(R::CaseConcreteValueX(1)), 3.0f);
    EXPECT_FLOAT_EQ(rec.Get(R::CaseConcreteValueY(2)), 1.5f);
    EXPECT_FLOAT_EQ(rec.Get(R::CaseSteelAreaX(1)), 0.25f);
    EXPECT_FLOAT_EQ(rec.Get(R::CaseConcreteValueY(3)), 0.8f);
}

}  // namespace
}  // namespace virmon
