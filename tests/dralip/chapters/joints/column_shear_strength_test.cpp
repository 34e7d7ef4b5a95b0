// The earthquake shear test of the column shear chapter on the demo's
// column records (the strength itself: tests/engineering/design).

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/design/column_shear_strength.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using engineering::PrinterColumnShearRules;
using VM = model::VerticalMemberRecord;

// The demo's column records: the earthquake shears govern; a record whose
// earthquake shears are no more than its gravity shear does not.
TEST_F(JointsFixture, SeismicShearFromTheColumnRecords) {
    VM m;
    rt::Get(model::ColumnFileNo, 3, m);
    EXPECT_TRUE(engineering::SeismicShearGoverns(m, PrinterColumnShearRules));
    for (int c = 9; c <= 12; ++c) {
        m.Set(c <= 10 ? VM::ShearX : VM::ShearY, c, 0.0f);
    }
    m.Set(VM::ShearX, 1, 2.0f);
    m.Set(VM::ShearY, 1, 2.0f);
    EXPECT_FALSE(engineering::SeismicShearGoverns(m, PrinterColumnShearRules));
    // Equal halves: (2 + 2) / 2 is not below 2.
    m.Set(VM::ShearY, 11, 2.0f);
    EXPECT_FALSE(engineering::SeismicShearGoverns(m, PrinterColumnShearRules));
    m.Set(VM::ShearY, 12, -2.5f);
    EXPECT_TRUE(engineering::SeismicShearGoverns(m, PrinterColumnShearRules));
}

}  // namespace
}  // namespace dralip::test
