// A column's cases designed ahead are taken at its turn only when it reaches
// them with the same inputs: each input changed alone makes them differ, the
// states the cases are pointed at and what the cases write do not.

#include "virmon/design/column_run_ahead.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engineering/design/member_section_state.h"

namespace virmon {
namespace {

using member_bars::CaseWork;

CaseWork SomeCaseInputs() {
    CaseWork cw;
    cw.SteelClass = 4;
    cw.DesignMethod = 1;
    cw.Phi3 = 0.85;
    cw.ConcreteFactor = 1.5;
    cw.MeshRatio = 420.0 / 500.0;
    cw.SteelRatioFactor = 420.0 / 500.0;
    for (int k = 1; k <= 6; ++k) cw.Order[k] = 7 - k;
    cw.Column.SetSingle(40, 25.0f);
    cw.Rebar.SetInt16(10, 16);
    return cw;
}

TEST(ColumnCaseInputs, EachInputChangedAloneMakesTheCasesDiffer) {
    struct Change {
        std::string what;
        std::function<void(CaseWork&)> apply;
        bool same;
    };
    static engineering::MemberSectionState otherSection;
    const std::vector<Change> changes = {
        {"nothing", [](CaseWork&) {}, true},
        // The factor a welded-mesh web of an earlier column left: the web's
        // equivalent bar diameter is worked out with it.
        {"steel ratio factor", [](CaseWork& c) { c.SteelRatioFactor = 1.0; }, false},
        {"mesh strength ratio", [](CaseWork& c) { c.MeshRatio = 1.0; }, false},
        {"steel class", [](CaseWork& c) { c.SteelClass = 3; }, false},
        {"design method", [](CaseWork& c) { c.DesignMethod = 0; }, false},
        {"strength factor", [](CaseWork& c) { c.Phi3 = 0.9; }, false},
        {"concrete factor", [](CaseWork& c) { c.ConcreteFactor = 1.0; }, false},
        {"case order", [](CaseWork& c) { std::swap(c.Order[2], c.Order[3]); }, false},
        {"column record", [](CaseWork& c) { c.Column.SetSingle(40, 25.5f); }, false},
        {"bar record", [](CaseWork& c) { c.Rebar.SetInt16(10, 14); }, false},
        // Where the cases write, and what they write, are no inputs.
        {"section state", [](CaseWork& c) { c.Section = &otherSection; }, true},
        {"bars written", [](CaseWork& c) { c.BarsWritten = 12; }, true},
        {"factor set", [](CaseWork& c) { c.SteelRatioFactorSet = true; }, true},
    };
    const CaseWork kept = SomeCaseInputs();
    for (const Change& change : changes) {
        CaseWork reached = SomeCaseInputs();
        change.apply(reached);
        EXPECT_EQ(SameCaseInputs(kept, reached), change.same) << change.what;
    }
}

}  // namespace
}  // namespace virmon
