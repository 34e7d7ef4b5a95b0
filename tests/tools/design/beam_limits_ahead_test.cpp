// The final marking of the beam run with the beams' bar-limit checks made
// side by side ahead of it leaves what the marking that checks one beam after
// the other leaves: the rebar records and the beam work buffer, which the
// check at a beam's turn fills with the beam's record.

#include <cstring>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

struct BeamRunOutcome {
    std::vector<K> rebars;
    model::BeamRecord buffer;
};

BeamRunOutcome BeamRun(bool sideBySide) {
    DesignRuns.LinesSideBySide = sideBySide;
    // Something the run does not leave there.
    model::WorkBuffers.Beam[0] = model::BeamRecord{};
    DesignBeams();
    DesignRuns.LinesSideBySide = true;
    BeamRunOutcome out;
    out.buffer = model::WorkBuffers.Beam[0];
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
        K r;
        rt::Get(model::BeamRebarFileNo, k, r);
        out.rebars.push_back(r);
    }
    return out;
}

TEST_F(StartupFixture, BeamLimitsCheckedAheadLeaveTheRecordsAndTheWorkBufferOfTheSerialMarking) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.BeamCount, 2);
    const BeamRunOutcome serial = BeamRun(false);
    const BeamRunOutcome ahead = BeamRun(true);
    // The serial marking leaves a beam's record in the buffer.
    EXPECT_NE(std::memcmp(serial.buffer.data(), model::BeamRecord{}.data(), model::BeamRecordLength), 0);
    EXPECT_EQ(std::memcmp(serial.buffer.data(), ahead.buffer.data(), model::BeamRecordLength), 0);
    ASSERT_EQ(serial.rebars.size(), ahead.rebars.size());
    for (std::size_t i = 0; i < serial.rebars.size(); ++i)
        EXPECT_EQ(std::memcmp(serial.rebars[i].data(), ahead.rebars[i].data(), K::Size), 0) << "beam " << i + 1;
    // And the serial marking again, after the one made ahead.
    const BeamRunOutcome again = BeamRun(false);
    EXPECT_EQ(std::memcmp(again.buffer.data(), ahead.buffer.data(), model::BeamRecordLength), 0);
}

}  // namespace
}  // namespace virmon::test
