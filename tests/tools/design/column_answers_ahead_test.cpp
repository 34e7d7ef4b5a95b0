// The shear demands and least-axial pairs of a batch's columns worked out
// ahead on the answer thread: the column run takes one only when every byte
// it was worked out from equals the byte the run would read.

#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/column_run_kept_ahead.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;

bool Same(const engineering::ShearDemand& a, const engineering::ShearDemand& b) {
    return std::bit_cast<std::uint64_t>(a.Vdx) == std::bit_cast<std::uint64_t>(b.Vdx) &&
           std::bit_cast<std::uint64_t>(a.Vdy) == std::bit_cast<std::uint64_t>(b.Vdy) && a.CaseX == b.CaseX &&
           a.CaseY == b.CaseY;
}

bool Same(const LeastAxialPairs& a, const LeastAxialPairs& b) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return a.status1 == b.status1 && a.status2 == b.status2 && bits(a.N1) == bits(b.N1) && bits(a.M1) == bits(b.M1) &&
           bits(a.N2) == bits(b.N2) && bits(a.M2) == bits(b.M2);
}

engineering::ShearDemand FreshDemand(const C& c) {
    return WorkOutShearDemand(c, ColumnRun.Envelope.Combinations, ColumnRun.DesignDeadLoadFactor,
                              ColumnRun.DesignLiveLoadFactor);
}

LeastAxialPairs FreshPairs(const C& c) {
    LeastAxialPairs p;
    SectionCapacityXYOf(c, p.status1, p.status2, p.N1, p.M1, p.N2, p.M2);
    return p;
}

// The pairs the run asks for while designing `member` with record `c`.
LeastAxialPairs AskedPairs(std::int32_t member, const C& c) {
    MemberBars.Column = c;
    ColumnRunWork.ColumnInWork = member;
    LeastAxialPairs p;
    SectionCapacityXY(p.status1, p.status2, p.N1, p.M1, p.N2, p.M2);
    return p;
}

class ColumnAnswersAhead : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        const long long onFile = rt::LOF(ColumnFileNo) / static_cast<long long>(C::Size);
        for (std::int32_t i = 1; i <= std::min<long long>(model::Model.ColumnCount, onFile); ++i) columns.push_back(i);
        ASSERT_GE(columns.size(), 4u);
        rt::Get(ColumnFileNo, column, record);
        // The live-load participation reaches the pairs only with the
        // reduction of vertical members on.
        savedReduction = model::Options.Value[25][1];
        model::Options.Value[25][1] = 1;
    }
    void TearDown() override {
        model::Options.Value[25][1] = savedReduction;
        StartupFixture::TearDown();
    }

    // Starts the answers of every column and waits until the threads have
    // worked them all out (each one's answer is there: the threads take the
    // columns in turn, but one may finish a column after the other's next).
    void StartAndWait() {
        StartAnswersAhead(columns);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (const std::int32_t i : columns) {
            C c;
            rt::Get(ColumnFileNo, i, c);
            while (!PairsAhead(i, c) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            ASSERT_NE(PairsAhead(i, c), nullptr) << "the answer threads did not reach column " << i;
        }
        AnswersTakenAhead = {};
    }

    gui::DialogResponder responder;
    std::vector<std::int32_t> columns;
    const std::int32_t column = 2;
    C record;
    double savedReduction = 0;
};

// One value of the record changed alone after the thread worked the answers
// out: the answer that reads it is worked out afresh from the changed
// record, the other is taken; a value neither reads leaves both taken.
TEST_F(ColumnAnswersAhead, AValueChangedAloneAfterTheAnswersGetsTheFreshAnswer) {
    ASSERT_NE(FreshPairs(record).N1, 0.0) << "the demo column has no seismic pair";
    ASSERT_NE(FreshDemand(record).Vdx, 0.0) << "the demo column has no shear";
    // Whether each answer reads the value, and whether the change shows in
    // it (on this column: the zones and the live-load factor of its seismic
    // combinations leave some values without effect).
    struct Change {
        const char* what;
        void (*apply)(C&);
        bool demandReads, pairsRead, demandShows, pairsShow;
    };
    const Change changes[] = {
        {"a gravity shear in X", [](C& c) { c.Set(C::ShearX, 1, c.Get(C::ShearX, 1) * 3 + 20); }, true, true, true, false},
        {"a seismic shear in Y", [](C& c) { c.Set(C::ShearY, 11, c.Get(C::ShearY, 11) * 3 + 20); }, true, true, true, false},
        {"the strong-column factor in X", [](C& c) { c.Set(C::StrongColumnCheck1, 1.7f); }, true, false, true, false},
        {"the strong-column factor in Y", [](C& c) { c.Set(C::StrongColumnCheck2, 1.9f); }, true, false, true, false},
        {"the axial force of a seismic case", [](C& c) { c.Set(C::AxialForce, 9, c.Get(C::AxialForce, 9) * 3 + 50); },
         false, true, false, true},
        {"a bottom moment in X", [](C& c) { c.Set(C::BottomMomentX, 9, c.Get(C::BottomMomentX, 9) * 3 + 40); }, false,
         true, false, true},
        {"the live-load participation", [](C& c) { c.Set(C::LiveLoadPermille, std::int16_t{300}); }, false, true, false,
         false},
        {"the rigid end zone in Y", [](C& c) { c.Set(C::RigidZoneY, std::int16_t{35}); }, false, true, false, true},
        {"the tie area demand", [](C& c) { c.Set(C::TieAreaDemand, 0.0123f); }, false, false, false, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        C changed = record;
        c.apply(changed);
        const engineering::ShearDemand demand = FreshDemand(changed);
        const LeastAxialPairs pairs = FreshPairs(changed);
        EXPECT_EQ(Same(demand, FreshDemand(record)), !c.demandShows);
        EXPECT_EQ(Same(pairs, FreshPairs(record)), !c.pairsShow);

        const KeptColumnAnswers keeping(true);
        StartAndWait();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(Same(ColumnShearDemandOf(column, changed), demand));
        EXPECT_TRUE(Same(AskedPairs(column, changed), pairs));
        EXPECT_EQ(AnswersTakenAhead.demands, c.demandReads ? 0u : 1u);
        EXPECT_EQ(AnswersTakenAhead.pairs, c.pairsRead ? 0u : 1u);
        // Another column's answers as its record stands are taken.
        C other;
        rt::Get(ColumnFileNo, column + 1, other);
        EXPECT_TRUE(Same(ColumnShearDemandOf(column + 1, other), FreshDemand(other)));
        EXPECT_TRUE(Same(AskedPairs(column + 1, other), FreshPairs(other)));
        EXPECT_EQ(AnswersTakenAhead.demands, c.demandReads ? 1u : 2u);
        EXPECT_EQ(AnswersTakenAhead.pairs, c.pairsRead ? 1u : 2u);
    }
    // Outside a run that keeps answers nothing worked out ahead is taken.
    AnswersTakenAhead = {};
    EXPECT_TRUE(Same(ColumnShearDemandOf(column, record), FreshDemand(record)));
    EXPECT_TRUE(Same(AskedPairs(column, record), FreshPairs(record)));
    EXPECT_EQ(AnswersTakenAhead.demands, 0u);
    EXPECT_EQ(AnswersTakenAhead.pairs, 0u);
}

// The bytes each answer is compared by are every byte it reads: a byte of
// the record outside them, changed alone, leaves the answer as it was.
TEST_F(ColumnAnswersAhead, EveryByteAnAnswerReadsIsAmongThoseItIsComparedBy) {
    const engineering::ShearDemand demand = FreshDemand(record);
    const LeastAxialPairs pairs = FreshPairs(record);
    const ShearDemandInputs in = ShearDemandInputsOf(record);
    int demandBytes = 0, pairBytes = 0;
    for (std::size_t b = 0; b < C::Size; ++b) {
        for (const std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x40}, std::uint8_t{0x80}}) {
            C changed = record;
            changed.data()[b] ^= flip;
            const bool demandCompared = !(ShearDemandInputsOf(changed) == in);
            const bool pairsCompared = !SamePairInputs(record, changed);
            if (!demandCompared) {
                EXPECT_TRUE(Same(FreshDemand(changed), demand)) << "byte " << b;
            }
            if (!pairsCompared) {
                EXPECT_TRUE(Same(FreshPairs(changed), pairs)) << "byte " << b;
            }
            if (flip == 1) {
                demandBytes += demandCompared;
                pairBytes += pairsCompared;
            }
        }
    }
    // The shears of both sets and the two factors; the forces, moments and
    // shears, the participation and the two zones.
    EXPECT_EQ(demandBytes, 22 * 4 * 2 + 8);
    EXPECT_EQ(pairBytes, 22 * 4 * 7 + 2 + 4);
}

// Answers started early (for the batch after the next, or the first two
// batches at once) are left going by the start of a batch whose columns
// stand in a row among them in the same run, so that the threads' work is
// not thrown away; any other start works them out afresh from the records
// as they stand then. The column's record is changed in the file after the
// early start: the pairs of the record as it was tell answers left going
// from answers started again.
TEST_F(ColumnAnswersAhead, AnswersStartedEarlyAreLeftGoingOnlyForColumnsInARowAmongThem) {
    using List = std::vector<std::int32_t>;
    const List all = columns;
    ASSERT_EQ(column, 2);
    const List rest(all.begin() + 2, all.end());
    struct Case {
        const char* what;
        List early;
        std::vector<List> started;  // the batches' starts after it, in turn
        bool anotherRun;
        bool leftGoing;
    };
    const Case cases[] = {
        {"the same columns", all, {all}, false, true},
        {"the first two, then the rest", all, {{1, 2}, rest}, false, true},
        {"a row of them from the column on", all, {{2, 3}}, false, true},
        {"two of them with one left out between", all, {{2, 4}}, false, false},
        {"two of them in the other order", all, {{3, 2}}, false, false},
        {"one column more than were started", {1, 2, 3}, {{1, 2, 3, 4}}, false, false},
        {"the same columns in another run", all, {all}, true, false},
    };
    C changed = record;
    changed.Set(C::AxialForce, 9, changed.Get(C::AxialForce, 9) * 3 + 50);
    ASSERT_FALSE(Same(FreshPairs(changed), FreshPairs(record)));
    const auto reached = [&](const C& c) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!PairsAhead(column, c) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return PairsAhead(column, c) != nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Put(ColumnFileNo, column, record);
        {
            const KeptColumnAnswers keeping(true);
            StartAnswersEarly(c.early);
            ASSERT_TRUE(reached(record)) << "the answer threads did not reach the column";
            rt::Put(ColumnFileNo, column, changed);
            std::optional<KeptColumnAnswers> another;
            if (c.anotherRun) another.emplace(true);
            for (const List& batch : c.started) StartAnswersAhead(batch);
            if (c.leftGoing) {
                ASSERT_NE(PairsAhead(column, record), nullptr);
                EXPECT_TRUE(Same(*PairsAhead(column, record), FreshPairs(record)));
                EXPECT_EQ(PairsAhead(column, changed), nullptr);
            } else {
                ASSERT_TRUE(reached(changed)) << "the answers were not worked out afresh";
                EXPECT_TRUE(Same(*PairsAhead(column, changed), FreshPairs(changed)));
                EXPECT_EQ(PairsAhead(column, record), nullptr);
            }
        }
        rt::Put(ColumnFileNo, column, record);
    }
}

// The walk asks again for the pairs of the column its design ahead asked
// for: it takes the pairs kept then only when each byte they read is as it
// was, first, middle or last of each run of bytes they are kept by.
TEST_F(ColumnAnswersAhead, KeptPairsAreTakenOnlyWhereEveryByteTheyReadIsAsItWas) {
    ASSERT_NE(FreshPairs(record).N1, 0.0) << "the demo column has no seismic pair";
    const auto bump = [](C& c, std::size_t at) { c.data()[at] ^= 0x40; };
    struct Case {
        const char* what;
        std::size_t byte;
        bool taken;
    };
    const Case cases[] = {
        {"the first axial force's first byte", C::AxialForce.offset, false},
        {"a seismic bottom moment in X", C::BottomMomentX.offset + 9 * 4 - 2, false},
        {"the last shear in Y's last byte", C::ShearY.offset + 22 * 4 - 1, false},
        {"the live-load participation", C::LiveLoadPermille.offset + 1, false},
        {"the rigid end zone in X", C::RigidZoneX.offset, false},
        {"the rigid end zone in Y's last byte", C::RigidZoneY.offset + 1, false},
        {"the tie area demand", C::TieAreaDemand.offset + 3, true},
        {"the strong-column factor in X", C::StrongColumnCheck1.offset + 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C changed = record;
        bump(changed, c.byte);
        const KeptColumnAnswers keeping(true);
        ASSERT_TRUE(Same(AskedPairs(column, record), FreshPairs(record)));
        ColumnRunWork.PairsTaken = 0;
        EXPECT_TRUE(Same(AskedPairs(column, changed), FreshPairs(changed)));
        EXPECT_EQ(ColumnRunWork.PairsTaken, c.taken ? 1 : 0);
        // The record as it was is still kept beside the changed one.
        EXPECT_TRUE(Same(AskedPairs(column, record), FreshPairs(record)));
        EXPECT_EQ(ColumnRunWork.PairsTaken, c.taken ? 2 : 1);
    }
    // A pair changed into a value of its own shows in the fresh pairs the
    // walk takes (the premise that the cases above can tell them apart).
    C changed = record;
    changed.Set(C::AxialForce, 9, changed.Get(C::AxialForce, 9) * 3 + 50);
    const KeptColumnAnswers keeping(true);
    AskedPairs(column, record);
    EXPECT_FALSE(Same(AskedPairs(column, changed), FreshPairs(record)));
}

}  // namespace
}  // namespace virmon::test
