// The viewer's deflection sheet and the printed deflection chapter take a
// beam's deflection from the finite-element displacements through one walk:
// on the demo building analysed with the finite-element model, read through
// the printing program's start-up, both give the same deflection of every
// beam whose line the two programs lay out alike.

#include <gtest/gtest.h>

#include <cmath>

#include "../../print_fixture.h"
#include "dralip/chapters/member_checks/beam_deflection.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"
#include "virmon/beam/beam_deflection_model.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/startup/project_values.h"

namespace dralip::test {
namespace {

class BeamDeflectionTwinTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.feaModel = true;
        return s;
    }
};

TEST_F(BeamDeflectionTwinTest, ViewerAndPrinterGiveTheSameFiniteElementDeflection) {
    model::FeaModelTables& fea = model::FeaModel;
    if (!fea.Loaded()) model::ReadFeaModelFile(model::ResultPath(model::Paths.ProjectBasePath, ".Fea3D"), fea);
    ASSERT_TRUE(fea.Loaded());
    ASSERT_GT(fea.FeaMemberCount, 0);
    // The demo's slab sags only inside its bays, so every beam node stays
    // at 0: each joint is given a dead and a live displacement of its own.
    for (std::int32_t j = 1; j <= fea.FeaJointCount; ++j) {
        model::FeaJointResultRecord& r = fea.FeaGdep[static_cast<std::size_t>(j)];
        r.SetDisp(1, 3, static_cast<float>(-0.001 * (j * 7 % 11)));
        r.SetDisp(2, 3, static_cast<float>(-0.0004 * (j % 5)));
    }
    // The viewer's copy of the model's member elements and node displacements.
    virmon::FeaModelTables tables;
    for (std::int32_t i = 1; i <= fea.FeaMemberCount; ++i) {
        const model::FeaMemberRecord& r = fea.FeaMember[static_cast<std::size_t>(i)];
        tables.Members.push_back({r.Get(model::FeaMemberRecord::Kind), r.Get(model::FeaMemberRecord::Element),
                                  r.Get(model::FeaMemberRecord::I), r.Get(model::FeaMemberRecord::J),
                                  r.Get(model::FeaMemberRecord::MemberFlags)});
    }
    for (std::int32_t j = 1; j <= fea.FeaJointCount; ++j) {
        const model::FeaJointResultRecord& r = fea.FeaGdep[static_cast<std::size_t>(j)];
        tables.Nodes.push_back({r.Disp(1, 3), r.Disp(2, 3)});
    }
    virmon::LoadBeamDesignValues();
    member_checks::DeflectionOptions o = member_checks::LoadDeflectionOptions();
    o.FeaResults = true;
    int compared = 0, sagging = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
        const member_checks::DeflectionCrackResult printed = member_checks::BeamDeflectionCrack(k, o);
        if (printed.NotFirstSegment || !printed.Computed) continue;
        virmon::BeamLineModel m;
        if (!virmon::LoadBeamLineModel(m, k, 1) || m.Spans.front().Beam != k) continue;
        m.Fea = true;
        m.FeaTables = &tables;
        virmon::CheckLineDeflection(m);
        if (printed.Deflection[1] != 0) ++sagging;
        EXPECT_NEAR(m.Results[1], printed.Deflection[1], 1e-9) << k << " end condition " << m.EndCondition;
        EXPECT_EQ(m.Results[2], m.Results[1]) << k;
        ++compared;
    }
    EXPECT_GE(compared, 2);
    EXPECT_GE(sagging, 2);
}

}  // namespace
}  // namespace dralip::test
