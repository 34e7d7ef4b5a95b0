// A capacity shear check that writes its beam's bars leaves the bar file as
// the copy along the beam's line leaves it: at the record after the line's
// last span, not past the file's end, and the file used last. The checks
// leave out the puts and reads that would change nothing there; one left
// out where it did change something would show here.
// On the demos with their stirrups taken down (and all but one top bar
// taken out), so that checks write, held as in the design start and not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tools/design/beam_shear_walk.h"
#include "tools/startup/high_ductility_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_passes.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using Variant = testing_support::DemoVariant;

class BeamShearFilePlaceTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
};

TEST_P(BeamShearFilePlaceTest, AWritingCheckLeavesTheBarFileAfterItsLinesLastSpan) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    // Held, as in the design start, and not.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        if (held) {
            rt::HoldReads(model::BeamFileNo);
            rt::HoldReads(model::BeamRebarFileNo);
        }
        const std::int32_t n = model::Model.BeamTotal;
        ASSERT_GT(n, 2);
        for (const bool topBarsToo : {true, false}) {
            SCOPED_TRACE(topBarsToo);
            const std::vector<K> before = BarsWithoutStirrups(n, topBarsToo);
            std::int32_t written = 0;
            for (std::int32_t b = 1; b <= model::Model.BeamCount; ++b) {
                if (model::Model.BeamTable[b].V15 != 0) continue;
                SCOPED_TRACE(b);
                for (std::int32_t k = 1; k <= n; ++k) rt::Put(model::BeamRebarFileNo, k, before[k]);
                CheckBeamShear(b);
                const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
                // Read before the records below move it.
                const long long at = rt::Seek(model::BeamRebarFileNo);
                const bool pastEnd = rt::Eof(model::BeamRebarFileNo);
                const std::string used = rt::LastFileUsed();
                bool wrote = false;
                for (std::int32_t k = std::max(first, 1); k <= last && k <= n; ++k) {
                    K now;
                    rt::Get(model::BeamRebarFileNo, k, now);
                    wrote = wrote || !(now == before[k]);
                }
                if (!wrote) continue;
                ++written;
                EXPECT_EQ(at, last + 1) << "run " << first << ".." << last;
                EXPECT_FALSE(pastEnd);
                EXPECT_EQ(used, rt::Files.Path(model::BeamRebarFileNo));
            }
            EXPECT_GT(written, 0) << "no check wrote its bars";
        }
        if (held) {
            rt::ReleaseReads(model::BeamRebarFileNo);
            rt::ReleaseReads(model::BeamFileNo);
        }
    }
}

// The beam details on a taller building of longer spans: its checks write more.
Variant LongSpansDemo() {
    Variant v = testing_support::BeamDetailsDemo();
    v.name = "LongSpansDemo";
    v.spec.storeys = 6;
    v.spec.spanX = 7.5;
    v.spec.spanY = 6.5;
    return v;
}

INSTANTIATE_TEST_SUITE_P(Variants, BeamShearFilePlaceTest,
                         ::testing::Values(testing_support::HighDuctilityDemo(), testing_support::BeamDetailsDemo(),
                                           LongSpansDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace virmon::test
