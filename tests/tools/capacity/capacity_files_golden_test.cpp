// The four capacity files of the demo's existing building after a capacity
// run in each mode (0 the designed bars, 1 the existing bars, 2 a retrofit
// project), read back from the files field by field for a column of each
// storey under the end of the first frame beam of storey 2, the first frame
// beam chain of each direction on storey 2 and every wall panel, and compared with golden files
// (tests/fixtures/capacity/; ZOV_UPDATE_GOLDEN=1 rewrites them).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"

namespace virmon::test {
namespace {

using model::CapacityValue;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;
using CAP = model::ColumnCapacityRecord;

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

template <typename R>
std::string Cases(const R& r, std::size_t field) {
    std::string s;
    for (int c = 1; c <= 4; ++c) s += ' ' + Num(r.Get(CapacityValue(field, c)));
    return s;
}

std::string ColumnLines(std::int32_t c) {
    CR r;
    rt::Get(model::CapacityColumnFileNo, c, r);
    CAP k;
    rt::Get(model::ColumnCapacityFileNo, c, k);
    std::ostringstream out;
    out << "column " << c << " GKO M1" << Cases(r, CR::CapacityMomentTop) << " M2" << Cases(r, CR::CapacityMomentBottom)
        << " N" << Cases(r, CR::CapacityAxial) << " V" << Cases(r, CR::CapacityShear) << " conf "
        << int(r.Get(CR::ConfinementFlag)) << " joint " << int(r.Get(CR::JointFlag)) << " shares "
        << Num(r.Get(CR::AxialShare)) << ' ' << Num(r.Get(CR::BendingShareX)) << ' ' << Num(r.Get(CR::BendingShareY))
        << "\n";
    for (int curve = 1; curve <= 2; ++curve) {
        out << "column " << c << " CAP " << curve << " flag " << Num(k.Get(CAP::CapacityHead)) << " N";
        for (int i = 0; i <= 9; ++i) out << ' ' << Num(k.Get(CAP::CurveAxialForce(10 * curve + i)));
        out << " M";
        for (int i = 0; i <= 9; ++i) out << ' ' << Num(k.Get(CAP::CurveMoment(10 * curve + i)));
        out << "\n";
    }
    return out.str();
}

std::string BeamLine(std::int32_t b) {
    BR r;
    rt::Get(model::CapacityBeamFileNo, b, r);
    std::ostringstream out;
    out << "beam " << b << " M1" << Cases(r, BR::CapacityMomentLeft) << " M2" << Cases(r, BR::CapacityMomentRight) << " V"
        << Cases(r, BR::CapacityShear) << " span " << Num(r.Get(BR::SpanLength)) << " ends " << Num(r.Get(BR::EndLength1))
        << ' ' << Num(r.Get(BR::EndLength2)) << " shares " << Num(r.Get(BR::ShareX)) << ' ' << Num(r.Get(BR::ShareY))
        << " last " << r.Get(BR::ChainLastBeam) << " terms " << Num(r.Get(BR::MomentTerm1)) << ' '
        << Num(r.Get(BR::MomentTerm2)) << ' ' << Num(r.Get(BR::MomentTerm3)) << ' ' << Num(r.Get(BR::MomentTerm4))
        << " ratios " << Num(r.Get(BR::BalancedRatio1)) << ' ' << Num(r.Get(BR::BalancedRatio2)) << " conf "
        << int(r.Get(BR::ConfinementFlag)) << " joint " << int(r.Get(BR::JointFlag)) << "\n";
    return out.str();
}

std::string WallLine(std::int32_t w) {
    WR r;
    rt::Get(model::CapacityWallFileNo, w, r);
    std::ostringstream out;
    out << "wall " << w << " M" << Cases(r, WR::CapacityMoment) << " N" << Cases(r, WR::CapacityAxial) << " V"
        << Cases(r, WR::CapacityShear) << " cos " << Num(r.Get(WR::DirectionCos)) << " sin "
        << Num(r.Get(WR::DirectionSin)) << " conf " << int(r.Get(WR::ConfinementFlag)) << "\n";
    return out.str();
}

void Compare(const std::string& name, const std::string& text) {
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/capacity/" + name, text);
}

class CapacityFilesGoldenTest : public StartupFixture, public ::testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.newMembers = true;
        spec.seismicCode = 5;  // TDY2007
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
    }
};

TEST_P(CapacityFilesGoldenTest, TheFourFilesOfTheRun) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const int mode = GetParam();
    ShowCapacityReport(mode);
    std::string text;
    // The first frame beam (no wall panel's line) of each direction on
    // storey 2 with columns at both ends.
    bool x = false, y = false;
    std::int32_t position = 0;
    std::string beams;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        const model::BeamRecord& r = CapacityRun.Beams[static_cast<std::size_t>(b)];
        if (model::MemberStorey(Model.BeamTable[b].Number, Model.BeamDivisor) != 2) continue;
        if (r.Get(model::BeamRecord::PanelRecord) != 0 || r.Get(model::BeamRecord::StartColumn) == 0 ||
            r.Get(model::BeamRecord::EndColumn) == 0)
            continue;
        const bool alongX = Model.BeamTable[b].LineAxis > 2000;
        if ((alongX && x) || (!alongX && y)) continue;
        beams += BeamLine(b);
        (alongX ? x : y) = true;
        if (position == 0) position = CapacityRun.ColumnPosition[static_cast<std::size_t>(r.Get(model::BeamRecord::EndColumn))];
    }
    // The columns of the plan position under the first of them, bottom up.
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c)
        if (CapacityRun.ColumnPosition[static_cast<std::size_t>(c)] == position) text += ColumnLines(c);
    text += beams;
    for (std::int32_t w = 1; w <= ResultFiles.PanelRecordCount; ++w) text += WallLine(w);
    Compare("capacity_files_mode" + std::to_string(mode) + ".txt", text);
}

INSTANTIATE_TEST_SUITE_P(Modes, CapacityFilesGoldenTest, ::testing::Values(0, 1, 2));

// The demo with a top-storey beam of three spans beside the first Y bay's
// beam of the last X line (BuildingSpec::beamChain): the ".GKI" records of
// the three beams of the chain and of the beam beside it after a capacity
// run on the designed bars.
class BeamChainFilesGoldenTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override { return BeamChainSpec(); }
};

TEST_F(BeamChainFilesGoldenTest, TheChainsRecords) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(0);
    const std::int32_t first = Model.BeamTotal - 2;
    std::string text;
    for (std::int32_t b = 1; b < first; ++b)
        if (Model.BeamTable[b].LineAxis == Model.BeamTable[first].LineAxis &&
            Model.BeamTable[b].StartAxis == Model.BeamTable[first].StartAxis &&
            model::MemberStorey(Model.BeamTable[b].Number, Model.BeamDivisor) == Model.StoreyCount)
            text += BeamLine(b);
    for (std::int32_t b = first; b <= Model.BeamTotal; ++b) text += BeamLine(b);
    Compare("beam_chain_mode0.txt", text);
}

}  // namespace
}  // namespace virmon::test
