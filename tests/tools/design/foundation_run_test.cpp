// The foundation run (mask 8) on the demo project: the ".TMX" and ".RMX"
// records it writes, dumped field by field and compared with golden files
// (tests/fixtures/design), reviewed by hand once.

#include <sstream>
#include <string>

#include "model/libraries/libraries.h"
#include "platform/gui/dialogs.h"
#include "tools/design/golden_dump.h"
#include "tools/design/record_dumps.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"
#include "virmon/design/foundation_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

// Builds one text line per foundation record by reading the input record and its design record
// under the same number i, so both files must be open and keep the same order. The full design run
// test calls it too. Its labels, field order and spacing are therefore part of three golden files,
// and any change to them alters demo.TMX, cantilevers.TMX and mask15.TMX together.
std::string DumpFoundations() {
    std::ostringstream out;
    // The count comes from the foundation file, not the design file. The division drops a partial
    // record at the end, and an empty file gives an empty dump.
    const long long n = rt::LOF(FoundationFileNo) / model::FoundationRecordLength;
    FR f;
    TD r;
    // Records on file are numbered from 1, so the last one read is n itself.
    for (int i = 1; i <= n; ++i) {
        rt::Get(FoundationFileNo, i, f);
        rt::Get(FoundationDesignFileNo, i, r);
        const int kind = f.Get(FR::FoundationKind);
        out << "record " << i << " kind " << kind << " member " << f.Get(FR::FoundationNumber) << " M";
        for (auto m : {TD::StartBottomMoment, TD::StartTopMoment, TD::EndBottomMoment, TD::EndTopMoment})
            out << ' ' << Num(r.Get(m));
        out << " f";
        // Positions 1 to 4 are printed for every kind of foundation; the fifth, the span's, is
        // added only in the continuous footing branch below.
        for (int k = 1; k <= 4; ++k) out << ' ' << Num(r.Get(TD::Concrete(k)));
        out << " As";
        for (int k = 1; k <= 4; ++k) out << ' ' << Num(r.Get(TD::TensionArea(k)));
        out << " As'";
        for (int k = 1; k <= 4; ++k) out << ' ' << Num(r.Get(TD::CompressionArea(k)));
        // The kind decides which bar fields follow. The last branch takes whatever is neither a
        // single nor a continuous footing, so a new kind would be dumped with the tie beams'
        // fields until it gets a branch of its own.
        if (kind == model::SingleFootingKind) {
            out << " bottom";
            // Bar fields are streamed as they are stored, while the moments, stresses and steel
            // areas pass through Num.
            for (auto b : {TD::BottomXDiameter, TD::BottomXCount, TD::BottomXSpacing, TD::BottomYDiameter,
                           TD::BottomYCount, TD::BottomYSpacing})
                out << ' ' << r.Get(b);
            out << " top";
            for (auto b : {TD::TopXDiameter, TD::TopXCount, TD::TopXSpacing, TD::TopYDiameter, TD::TopYCount,
                           TD::TopYSpacing})
                out << ' ' << r.Get(b);
        } else if (kind == model::ContinuousFootingKind) {
            out << " type " << f.Get(FR::SpanType) << " span f " << Num(r.Get(TD::Concrete(5))) << " As "
                << Num(r.Get(TD::TensionArea(5))) << " As' " << Num(r.Get(TD::CompressionArea(5))) << " hanger "
                << Num(r.Get(TD::HangerStart)) << ' ' << Num(r.Get(TD::HangerEnd)) << " V " << Num(r.Get(TD::DesignShear))
                << " bars";
            for (auto b : {TD::MontageCount, TD::MontageDiameter, TD::StraightCount, TD::StraightDiameter, TD::BentCount,
                           TD::BentDiameter, TD::WebBarCount, TD::WebBarDiameter})
                out << ' ' << r.Get(b);
            out << " extra";
            for (auto b : {TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter, TD::LeftTopExtraCount,
                           TD::LeftTopExtraDiameter, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter,
                           TD::RightTopExtraCount, TD::RightTopExtraDiameter})
                out << ' ' << r.Get(b);
            out << " stirrups";
            for (auto b : {TD::StirrupLegs, TD::StirrupDiameter, TD::StirrupSpacing, TD::StirrupEndSpacing})
                out << ' ' << r.Get(b);
            out << " slab " << r.Get(TD::BaseSlabDepth) << ' ' << Num(r.Get(TD::BaseSlabStress)) << ' '
                << Num(r.Get(TD::BaseSlabArea)) << ' ' << r.Get(TD::BaseSlabBarDiameter) << ' '
                << r.Get(TD::BaseSlabBarSpacing) << " upstand";
            for (auto b : {TD::VerticalBarDiameter, TD::VerticalBarSpacing, TD::HorizontalBarDiameter,
                           TD::HorizontalBarCount})
                out << ' ' << r.Get(b);
        } else {
            out << " bars";
            for (auto b : {TD::MontageCount, TD::MontageDiameter, TD::StraightCount, TD::StraightDiameter,
                           TD::WebBarCount, TD::WebBarDiameter, TD::TieTopBarCount, TD::TieTopBarDiameter,
                           TD::TieBottomBarCount, TD::TieBottomBarDiameter, TD::StirrupLegs, TD::StirrupDiameter,
                           TD::StirrupSpacing, TD::StirrupEndSpacing})
                out << ' ' << r.Get(b);
        }
        // One line per record lets a golden difference point to a single member.
        out << '\n';
    }
    return out.str();
}

// Works like the foundation dump, but takes both the count and the values from the raft design
// file alone. A project without raft records gives an empty string, which is still compared with
// its golden file.
std::string DumpRafts() {
    using RD = model::RaftDesignRecord;
    std::ostringstream out;
    const long long n = rt::LOF(RaftDesignFileNo) / RD::Size;
    RD r;
    for (int i = 1; i <= n; ++i) {
        rt::Get(RaftDesignFileNo, i, r);
        out << "raft " << i << " M";
        for (auto f : {RD::MomentTop, RD::MomentBottom, RD::MomentLeft, RD::MomentRight, RD::MomentSpanX, RD::MomentSpanY})
            out << ' ' << Num(r.Get(f));
        out << " As";
        for (auto f : {RD::SteelTop, RD::SteelBottom, RD::SteelLeft, RD::SteelRight, RD::SteelSpanX, RD::SteelSpanY})
            out << ' ' << Num(r.Get(f));
        out << " f";
        for (auto f : {RD::StressTop, RD::StressBottom, RD::StressLeft, RD::StressRight, RD::StressSpanX, RD::StressSpanY})
            out << ' ' << Num(r.Get(f));
        out << " mesh";
        for (auto f : {RD::XStraightDia, RD::XStraightSpacing, RD::XArrangement, RD::XBentDia, RD::XBentSpacing,
                       RD::YStraightDia, RD::YStraightSpacing, RD::YArrangement, RD::YBentDia, RD::YBentSpacing})
            out << ' ' << r.Get(f);
        out << " supports";
        for (auto f : {RD::YLeftAddDia, RD::YLeftAddSpacing, RD::YRightAddDia, RD::YRightAddSpacing, RD::XLeftAddDia,
                       RD::XLeftAddSpacing, RD::XRightAddDia, RD::XRightAddSpacing})
            out << ' ' << r.Get(f);
        out << '\n';
    }
    return out.str();
}

namespace {

TEST_F(StartupFixture, FoundationRecordsMatchTheirGoldenDump) {
    gui::DialogResponder responder;
    // Start mode 0 leaves the design to the explicit call below, whereas mode 15 runs it during
    // the start.
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The reset also discards the options read during the start, so the values must be loaded
    // after it and before the run.
    FoundationDesign = FoundationDesignState{};
    LoadSlabFoundationValues();
    DesignRuns.RedesignMask = 8;
    DesignBuilding(0);
    // These are expectations, not assertions, so a failed run still goes on to both comparisons
    // and shows how far the records differ.
    EXPECT_FALSE(DesignRuns.Active);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    Compare("demo.TMX.txt", DumpFoundations());
    Compare("demo.RMX.txt", DumpRafts());
}

// The continuous footing with its cantilever spans and real sizes; the
// rebar arrangement report of the run, one line per member noted.
class FootingCantileverRun : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.footingCantilevers = true;
        return s;
    }
};

TEST_F(FootingCantileverRun, FoundationRecordsMatchTheirGoldenDump) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    FoundationDesign = FoundationDesignState{};
    LoadSlabFoundationValues();
    DesignRuns.RedesignMask = 8;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    Compare("cantilevers.TMX.txt", DumpFoundations());
    // With the bar group still whole the run notes nothing. This also ensures that the report
    // built below holds only the second run's notes, as the state is not reset in between.
    EXPECT_TRUE(FoundationDesign.ArrangementNotes.empty());

    // The foundation bars cut after 14 mm while the stirrups must be at
    // least 16 mm: every span's web takes a 16 mm row added to the group,
    // and the report names the footing once per span.
    auto& bars = model::BarLibraries;
    // Row 0 stands for "not found", as the table's rows count from 1; the loop stops at the first
    // 14 mm row.
    std::int32_t row14 = 0;
    for (std::int32_t i = 1; i <= bars.BarGroupCount[4] && row14 == 0; ++i)
        if (bars.BarTable[4][i] == 14) row14 = i;
    // This must stop the test: going on with 0 would set the group's count to zero and leave the
    // run no bars at all.
    ASSERT_GT(row14, 0);
    // Lowering the count hides the larger bars without erasing their rows. The reference reaches
    // the shared library that the run itself reads, so the cut takes effect there.
    bars.BarGroupCount[4] = row14;
    // Set directly on the loaded options; loading the values again after this line could overwrite
    // it.
    FoundationDesign.Options.MinStirrupDiameter = 16;
    DesignRuns.RedesignMask = 8;
    DesignBuilding(0);
    std::string report;
    // The notes are joined in the order the run made them, so the golden file checks their order
    // and number as well as their text.
    for (const ArrangementNote& n : FoundationDesign.ArrangementNotes) report += ArrangementReportLine(n) + "\n";
    Compare("cantilevers.arrangement.txt", report);
    // Several spans need the 16 mm bar, yet the group may grow by one row only: were 14 mm in row
    // 5, the count would go from 5 to 6, however many spans ask. A row added per span would fail
    // here.
    EXPECT_EQ(bars.BarGroupCount[4], row14 + 1);
}

}  // namespace
}  // namespace virmon::test
