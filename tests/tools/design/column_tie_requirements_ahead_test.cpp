// The first tie requirements of a batch's columns worked out ahead on the
// answer threads, from the inputs the threads expect them to be asked with:
// the column run takes one only when every byte it was worked out from
// equals the byte the run's own requirement would read.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/column_run_kept_ahead.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// One ask of a requirement: what it is asked with.
struct Ask {
    double ratio = 0;
    C member;
    R rebar;
    int selector = 0;
};

// A requirement's answer with the reinforcement record it leaves.
struct Answer {
    TieRequirement r;
    R rebar;
};

bool Same(const Answer& a, const Answer& b) {
    return a.r.LegsAcrossB == b.r.LegsAcrossB && a.r.LegsAcrossH == b.r.LegsAcrossH &&
           a.r.CrossTiesFirst == b.r.CrossTiesFirst && a.r.CrossTiesSecond == b.r.CrossTiesSecond &&
           std::memcmp(a.rebar.data(), b.rebar.data(), R::Size) == 0;
}

Answer Fresh(std::int32_t column, const Ask& a) {
    Answer x;
    x.rebar = a.rebar;
    x.r = WorkOutKeptTieRequirement(column, a.ratio, a.member, x.rebar, a.selector).r;
    return x;
}

// The answer the run gets asking for it (while a run keeps answers).
Answer Asked(std::int32_t column, const Ask& a) {
    Answer x;
    x.rebar = a.rebar;
    x.r = ColumnTieRequirement(column, a.ratio, a.member, x.rebar, a.selector);
    return x;
}

TieRequirementInputs InputsOf(std::int32_t column, const Ask& a) {
    return TieRequirementInputsOf(column, a.ratio, a.member, a.rebar, a.selector);
}

class TieRequirementsAhead : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        // Without the confinement zone over the lap splice, where the
        // requirements are worked out ahead.
        savedLapZone = model::Options.Value[20][6];
        model::Options.Value[20][6] = 0;
        const long long onFile = rt::LOF(ColumnFileNo) / static_cast<long long>(C::Size);
        for (std::int32_t i = 1; i <= std::min<long long>(model::Model.ColumnCount, onFile); ++i) {
            columns.push_back(i);
            C c;
            rt::Get(ColumnFileNo, i, c);
            const model::ColumnEntry& e = model::Model.ColumnTable[i];
            if (column == 0 && ColumnSectionKindOf(i) == 1 && e.SizeX > 0 && e.SizeY > 0 && WallDirectionCode(c) == 0)
                column = i;
        }
        ASSERT_GE(columns.size(), 4u);
        ASSERT_NE(column, 0) << "the demo has no rectangular column";
        asks = ExpectedAsks();
        ASSERT_GE(asks.size(), 2u);
    }
    void TearDown() override {
        model::Options.Value[20][6] = savedLapZone;
        StartupFixture::TearDown();
    }

    // The distinct asks the threads expect of `column`, from its records as
    // they stand and its material set in effect.
    std::vector<Ask> ExpectedAsks() {
        C record;
        R rebar;
        rt::Get(ColumnFileNo, column, record);
        rt::Get(VerticalRebarFileNo, column, rebar);
        const common::MaterialState materials = common::Materials;
        common::SetElementMaterial(model::Model.ColumnTable[column].MaterialNumber);
        const ColumnShearSettings settings = ColumnShearSettingsInWork();
        common::Materials = materials;
        const engineering::ShearDemand demand = WorkOutShearDemand(
            record, ColumnRun.Envelope.Combinations, ColumnRun.DesignDeadLoadFactor, ColumnRun.DesignLiveLoadFactor);
        std::vector<Ask> found;
        ExpectedTieRequirements(column, record, rebar, settings,
                                static_cast<std::int16_t>(std::nearbyint(ColumnRun.Ties.MinTieDiameter)), demand,
                                [&](double ratio, const C& m, R& r, int selector) {
                                    const Ask a{ratio, m, r, selector};
                                    bool seen = false;
                                    for (const Ask& f : found) seen = seen || InputsOf(column, f) == InputsOf(column, a);
                                    if (!seen) found.push_back(a);
                                    WorkOutKeptTieRequirement(column, ratio, m, r, selector);
                                });
        return found;
    }

    // Starts the answers of every column and waits until the threads have
    // worked out the requirements of `column` (the first ask is there).
    void StartAndWait() {
        StartAnswersAhead(columns);
        const TieRequirementInputs first = InputsOf(column, asks.front());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!TieRequirementAhead(column, first) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_NE(TieRequirementAhead(column, first), nullptr) << "the answer threads did not reach the column";
        AnswersTakenAhead = {};
    }

    gui::DialogResponder responder;
    std::vector<std::int32_t> columns;
    std::int32_t column = 0;
    std::vector<Ask> asks;
    double savedLapZone = 0;
};

// Each ask the threads expect is taken, and gives what the requirement
// worked out afresh gives; outside a run that keeps answers none is taken.
TEST_F(TieRequirementsAhead, TheExpectedAsksAreTakenWithTheAnswersWorkedOutAfresh) {
    for (std::size_t k = 0; k < asks.size(); ++k) {
        SCOPED_TRACE("ask " + std::to_string(k));
        const KeptColumnAnswers keeping(true);
        StartAndWait();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(Same(Asked(column, asks[k]), Fresh(column, asks[k])));
        EXPECT_EQ(AnswersTakenAhead.requirements, 1u);
        // Asked again, it is the run's own kept answer.
        EXPECT_TRUE(Same(Asked(column, asks[k]), Fresh(column, asks[k])));
        EXPECT_EQ(AnswersTakenAhead.requirements, 1u);
    }
    AnswersTakenAhead = {};
    EXPECT_TRUE(Same(Asked(column, asks.front()), Fresh(column, asks.front())));
    EXPECT_EQ(AnswersTakenAhead.requirements, 0u);
}

// One input changed alone after the threads worked the requirements out:
// the requirement is worked out afresh from it, never taken.
TEST_F(TieRequirementsAhead, AnInputChangedAloneAfterTheAnswersGetsTheFreshAnswer) {
    struct Change {
        const char* what;
        void (*apply)(Ask&);
    };
    const Change changes[] = {
        {"the confinement ratio", [](Ask& a) { a.ratio += 0.02; }},
        {"the selector", [](Ask& a) { a.selector = 1 - a.selector; }},
        {"the main bar count", [](Ask& a) { a.rebar.Set(R::MainBarCount, std::int16_t{4}); }},
        {"the web bar count", [](Ask& a) { a.rebar.Set(R::WebBarCount, std::int16_t{1}); }},
        {"the main bar diameter", [](Ask& a) { a.rebar.Set(R::MainBarDiameter, std::int16_t{40}); }},
        {"the shear steel area", [](Ask& a) { a.rebar.Set(R::ShearSteelArea, a.rebar.Get(R::ShearSteelArea) * 3 + 40); }},
        {"the tie diameter", [](Ask& a) { a.rebar.Set(R::TieDiameter, std::int16_t{6}); }},
        {"the middle spacing", [](Ask& a) { a.rebar.Set(R::TieSpacing, std::int16_t{7}); }},
        {"the confinement spacing", [](Ask& a) { a.rebar.Set(R::TieSpacingConfined, std::int16_t{4}); }},
        {"the tie pattern and its code", [](Ask& a) {
             a.rebar.Set(R::TiePattern, std::int16_t{2});
             a.rebar.Set(R::TieLegCode, std::int16_t{22});
         }},
        {"the panel link", [](Ask& a) { a.member.Set(C::PanelLink, std::int16_t{1}); }},
        {"the rigid end zone in X", [](Ask& a) { a.member.Set(C::RigidZoneX, std::int16_t{90}); }},
        {"the rigid end zone in Y", [](Ask& a) { a.member.Set(C::RigidZoneY, std::int16_t{90}); }},
    };
    // Reinforcement records on which the inputs count: bars on each face, the shear area
    // governing the legs of many bars, with a confinement spacing to be
    // filled in apart from the middle one (so that the zone lengths count);
    // and a confinement spacing to be filled in above the middle one (so
    // that the selector counts).
    R original;
    rt::Get(VerticalRebarFileNo, column, original);
    const auto variant = [&](int v) {
        R rebar = original;
        // The bars counted by their faces (a square section's by its side).
        rebar.Set(R::LayoutSide, std::int8_t{1});
        if (v == 0) {
            rebar.Set(R::ShearSteelArea, 120.0f);
            rebar.Set(R::MainBarCount, std::int16_t{12});
            rebar.Set(R::WebBarCount, std::int16_t{10});
            rebar.Set(R::TieSpacing, std::int16_t{20});
        } else {
            rebar.Set(R::TieSpacing, std::int16_t{5});
        }
        rebar.Set(R::TieSpacingConfined, std::int16_t{0});
        rt::Put(VerticalRebarFileNo, column, rebar);
        asks = ExpectedAsks();
    };
    // An ask whose answer the change shows in, and which it does not make
    // into another ask the threads expect: taken, the answer worked out
    // before the change would be wrong.
    const auto expected = [&](const Ask& a) {
        for (const Ask& e : asks)
            if (InputsOf(column, e) == InputsOf(column, a)) return true;
        return false;
    };
    int tried[std::size(changes)] = {}, heightTried = 0;
    for (int v = 0; v < 2; ++v) {
        variant(v);
        for (std::size_t c = 0; c < std::size(changes); ++c) {
            SCOPED_TRACE(std::string(changes[c].what) + ", record " + std::to_string(v));
            for (std::size_t k = 0; k < asks.size(); ++k) {
                Ask changed = asks[k];
                changes[c].apply(changed);
                const Answer fresh = Fresh(column, changed);
                if (Same(fresh, Fresh(column, asks[k])) || expected(changed)) continue;
                ++tried[c];
                SCOPED_TRACE("ask " + std::to_string(k));
                const KeptColumnAnswers keeping(true);
                StartAndWait();
                ASSERT_FALSE(HasFatalFailure());
                EXPECT_TRUE(Same(Asked(column, changed), fresh));
                EXPECT_EQ(AnswersTakenAhead.requirements, 0u);
                // The ask as expected is still taken.
                EXPECT_TRUE(Same(Asked(column, asks[k]), Fresh(column, asks[k])));
                EXPECT_EQ(AnswersTakenAhead.requirements, 1u);
            }
        }
        // The column's height in its table entry, changed after the answers.
        model::ColumnEntry& e = model::Model.ColumnTable[column];
        const model::ColumnEntry saved = e;
        for (std::size_t k = 0; k < asks.size(); ++k) {
            SCOPED_TRACE("the column's height, record " + std::to_string(v) + ", ask " + std::to_string(k));
            const KeptColumnAnswers keeping(true);
            StartAndWait();
            ASSERT_FALSE(HasFatalFailure());
            const Answer before = Fresh(column, asks[k]);
            e.V22 = static_cast<decltype(e.V22)>(e.V23 + 30);
            const Answer fresh = Fresh(column, asks[k]);
            const Answer asked = Asked(column, asks[k]);
            e = saved;
            if (Same(fresh, before)) continue;
            ++heightTried;
            EXPECT_TRUE(Same(asked, fresh));
            EXPECT_EQ(AnswersTakenAhead.requirements, 0u);
        }
    }
    for (std::size_t c = 0; c < std::size(changes); ++c) EXPECT_GE(tried[c], 1) << changes[c].what << " shows in no ask";
    EXPECT_GE(heightTried, 1) << "the height shows in no ask";
}

// The bytes a requirement is compared by are every byte of the two records
// it reads: a byte outside them, changed alone, leaves the answer as it was.
TEST_F(TieRequirementsAhead, EveryByteARequirementReadsIsAmongThoseItIsComparedBy) {
    for (const std::size_t k : {std::size_t{0}, asks.size() - 1}) {
        SCOPED_TRACE("ask " + std::to_string(k));
        const Ask& a = asks[k];
        const Answer answer = Fresh(column, a);
        const TieRequirementInputs in = InputsOf(column, a);
        int memberBytes = 0, rebarBytes = 0;
        for (const std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x40}, std::uint8_t{0x80}}) {
            for (std::size_t b = 0; b < C::Size; ++b) {
                Ask changed = a;
                changed.member.data()[b] ^= flip;
                const bool compared = !(InputsOf(column, changed) == in);
                if (!compared) {
                    EXPECT_TRUE(Same(Fresh(column, changed), answer)) << "member byte " << b;
                }
                if (flip == 1) memberBytes += compared;
            }
            for (std::size_t b = 0; b < R::Size; ++b) {
                Ask changed = a;
                changed.rebar.data()[b] ^= flip;
                const bool compared = !(InputsOf(column, changed) == in);
                if (!compared) {
                    // The record it leaves is the changed one with what the
                    // requirement stores.
                    Answer expected = answer;
                    expected.rebar.data()[b] ^= flip;
                    EXPECT_TRUE(Same(Fresh(column, changed), expected)) << "rebar byte " << b;
                }
                if (flip == 1) rebarBytes += compared;
            }
        }
        // The panel link and the two zones; the layout side to the web bars.
        EXPECT_EQ(memberBytes, 2 + 4);
        EXPECT_EQ(rebarBytes, 23);
    }
}

}  // namespace
}  // namespace virmon::test
