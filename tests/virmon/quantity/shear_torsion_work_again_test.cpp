// The shear and torsion check keeps one work a thread and makes only its
// values afresh for the next line: on the demo with beam end torsions, read
// through the real readers, each line checked after the others on one
// thread gives the report list, the line ends, the required ratio and the
// bar records that the same line gives when it is the first line checked on
// a thread, under both codes.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/ui/display_helpers.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_beam_results.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_line.h"
#include "virmon/quantity/beam_shear_torsion.h"

namespace {

using K = model::BeamRebarRecord;

int XBeam(int s, int i, int j) { return (s - 1) * 17 + j * 3 + i + 1; }
int YBeam(int s, int i, int j) { return (s - 1) * 17 + 9 + i * 2 + j + 1; }

// Lines of every kind the demo has: a line of three spans, weak stirrups,
// an overloaded span, torsion at one end, a wide beam, a beam on a beam.
const std::vector<int> Lines = {XBeam(2, 1, 2), XBeam(3, 1, 1), XBeam(3, 2, 1),
                                YBeam(3, 1, 1), YBeam(3, 2, 1), YBeam(3, 1, 0)};

struct LineCheck {
    std::string list;
    int first = 0, last = 0;
    double ratio = 0;
    std::vector<K> records;
    bool operator==(const LineCheck&) const = default;
};

LineCheck Check(int beam, int mode) {
    common::PendingReportLines = common::PendingLineState{};
    virmon::ReportBeamShearTorsion(beam, mode);
    LineCheck c;
    const common::PendingLineState& p = common::PendingReportLines;
    for (int i = 1; i <= p.PendingLineCount; ++i)
        c.list += std::to_string(p.PendingLineColour[i]) + "|" + p.PendingLineText[i] + "\n";
    c.first = virmon::BeamLine.ChainFirst;
    c.last = virmon::BeamLine.ChainLast;
    c.ratio = virmon::RequiredStirrupRatio();
    for (int k = c.first; k <= c.last && k >= 1; ++k) {
        K r;
        rt::Get(model::BeamRebarFileNo, k, r);
        c.records.push_back(r);
    }
    return c;
}

class ShearTorsionWorkAgain : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void TearDown() override { rt::Files.CloseAll(); }
};

TEST_F(ShearTorsionWorkAgain, ALineCheckedAfterOthersIsTheLineCheckedFirst) {
    const std::vector<std::string> variants[] = {
        {"--beam-torsion"}, {"--beam-torsion", "--option", "22.2=3", "--option", "2.1=0"}};
    for (const auto& variant : variants) {
        std::vector<LineCheck> first[2];
        for (int mode : {0, 1}) {
            // Each line the first one checked on its own thread; a line's
            // check writes the bars of its own line only.
            ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
            std::vector<LineCheck> alone;
            for (int beam : Lines) {
                std::thread([&] { alone.push_back(Check(beam, mode)); }).join();
            }
            rt::Files.CloseAll();
            // All on one thread, the last line first.
            ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
            std::vector<LineCheck> after(Lines.size());
            std::thread([&] {
                for (std::size_t k = Lines.size(); k-- > 0;) after[k] = Check(Lines[k], mode);
            }).join();
            rt::Files.CloseAll();
            for (std::size_t k = 0; k < Lines.size(); ++k) {
                EXPECT_TRUE(after[k] == alone[k]) << "beam " << Lines[k] << " mode " << mode;
                EXPECT_FALSE(alone[k].records.empty()) << Lines[k];
            }
            if (mode == 0) {
                EXPECT_NE(alone[1].list, alone[0].list);
            }
            first[mode] = alone;
        }
        // All on one thread, the modes taking turns: a report's rows and
        // texts after a design run's check, and the other way.
        for (int start : {0, 1}) {
            ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, variant));
            std::vector<LineCheck> turns(Lines.size());
            std::thread([&] {
                for (std::size_t k = Lines.size(); k-- > 0;) turns[k] = Check(Lines[k], (start + int(k)) % 2);
            }).join();
            rt::Files.CloseAll();
            for (std::size_t k = 0; k < Lines.size(); ++k)
                EXPECT_TRUE(turns[k] == first[(start + int(k)) % 2][k]) << "beam " << Lines[k];
        }
    }
}

}  // namespace
