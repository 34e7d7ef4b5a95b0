// The beam run on the demo's continuous line (zovdemo's beam details: the
// spans of storey 2 on the back X axis run on over inner joints without
// columns, one of them stepped down 20 cm): the spans agree on their
// continuous bars, and the support extras are shared at the flush joints.
// The records of every beam are compared with a golden dump
// (tests/fixtures/design/details.KMX.txt).

#include <sstream>
#include <string>

#include "golden_dump.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;
using B = model::BeamRecord;

std::string BeamLine(int i, const K& r) {
    std::ostringstream out;
    out << "beam " << i << " As";
    for (auto f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsSpan}) out << ' ' << Num(r.Get(f));
    out << " bars";
    for (auto f : {K::TopHangerCount, K::TopHangerDiameter, K::BottomStraightCount, K::BottomStraightDiameter,
                   K::BentUpCount, K::BentUpDiameter, K::WebBarCount, K::WebBarDiameter, K::StirrupSets,
                   K::StirrupDiameter, K::StirrupSpacing, K::StirrupSpacing2})
        out << ' ' << r.Get(f);
    out << BeamExtrasText(r);
    out << " areas " << Num(r.Get(K::StartTopExtraArea)) << ' ' << Num(r.Get(K::EndTopExtraArea)) << " shares "
        << int(r.Get(K::TopContinuation)) << ' ' << int(r.Get(K::BottomContinuation)) << " flags "
        << r.Get(K::DesignWarnings) << " line " << BeamDesign.ChainFirst[i] << '-' << BeamDesign.ChainLast[i] << '\n';
    return out.str();
}

class BeamLineDesignTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(BeamLineDesignTest, LineSpansAgreeAndShareTheirSupportBars) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // One line falls short of its deflection limit: no increment.
    responder.AnswerInputBox("0");
    SlabDesign = SlabDesignState{};
    BeamDesign = BeamDesignState{};
    DesignRuns.RedesignMask = 3;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    const long long n = rt::LOF(BeamRebarFileNo) / 300;
    std::string dump;
    K r;
    for (int i = 1; i <= n; ++i) {
        rt::Get(BeamRebarFileNo, i, r);
        dump += BeamLine(i, r);
    }
    Compare("details.KMX.txt", dump);

    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int first = d.XBeam(2, 0, d.spec.baysY);
    const int last = d.XBeam(2, d.spec.baysX - 1, d.spec.baysY);
    ASSERT_EQ(BeamDesign.ChainFirst[first + 1], first);
    ASSERT_EQ(BeamDesign.ChainLast[first + 1], last);
    K a, b;
    rt::Get(BeamRebarFileNo, first, a);
    for (int k = first + 1; k <= last; ++k) {
        rt::Get(BeamRebarFileNo, k, b);
        // One line: the same bottom bars and web bars in every span.
        EXPECT_EQ(b.Get(K::BottomStraightCount), a.Get(K::BottomStraightCount)) << k;
        EXPECT_EQ(b.Get(K::BottomStraightDiameter), a.Get(K::BottomStraightDiameter)) << k;
        EXPECT_EQ(b.Get(K::WebBarCount), a.Get(K::WebBarCount)) << k;
        EXPECT_EQ(b.Get(K::TopHangerDiameter), a.Get(K::TopHangerDiameter)) << k;
    }
    // At an inner joint the two spans never both carry extra top bars when
    // their top faces are flush.
    for (int k = first; k < last; ++k) {
        K left, right;
        rt::Get(BeamRebarFileNo, k, left);
        rt::Get(BeamRebarFileNo, k + 1, right);
        if (BeamDepthOf(k, k + 1) >= 5) continue;
        EXPECT_FALSE(left.Get(K::EndExtraTopCount) > 0 && right.Get(K::StartExtraTopCount) > 0) << k;
    }
}

}  // namespace
}  // namespace virmon::test
