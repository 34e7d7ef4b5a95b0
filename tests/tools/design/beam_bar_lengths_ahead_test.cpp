// The bar arrangement pass works out every beam's bar lengths over its
// supports and its run on the threads before its walk, from the beam records
// in place in the held beam file: on the demo and its variants the lengths
// in place are those the reading forms give, also after a neighbour's or a
// neighbour's neighbour's record changed, and the pass writes the bar
// records, section states, buffer and run the pass reading every record
// writes, also with the lengths begun before the montage pass as the design
// run begins them.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tools/design/beam_run_variants.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/beam_support_lengths_ahead.h"
#include "virmon/design/column_run_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

struct Variant {
    const char* name;
    demo::BuildingSpec building;
};

void PrintTo(const Variant& v, std::ostream* out) { *out << v.name; }

std::vector<K> AllBars() {
    std::vector<K> out(static_cast<std::size_t>(rt::LOF(model::BeamRebarFileNo) / static_cast<long long>(K::Size)));
    for (std::size_t i = 0; i < out.size(); ++i) rt::Get(model::BeamRebarFileNo, static_cast<long long>(i + 1), out[i]);
    return out;
}

class BeamBarLengthsAhead : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().building; }
    void TearDown() override {
        BeamDesign = BeamDesignState{};
        RedesignSettings = RedesignOptions{};
        common::RebarRules = rulesBefore;
        StartupFixture::TearDown();
    }
    const common::RebarRuleState rulesBefore = common::RebarRules;
    gui::DialogResponder responder;

    // Montage bars, top demands and support widths varied, so that
    // neighbours' montage bars differ, the supports' demands exceed them and
    // the two supports of a beam have lengths of their own.
    static void Vary() {
        std::mt19937 random(11);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        const std::int16_t diameters[] = {12, 14, 16, 20};
        for (std::int32_t j = 1; j <= model::Model.BeamTotal; ++j) {
            K k;
            rt::Get(model::BeamRebarFileNo, j, k);
            k.Set(K::TopHangerCount, static_cast<std::int16_t>(pick(2, 4)));
            k.Set(K::TopHangerDiameter, diameters[pick(0, 3)]);
            for (auto f : {K::AsTopLeft, K::AsTopRight}) k.Set(f, static_cast<float>(pick(0, 2200) / 100.0));
            rt::Put(model::BeamRebarFileNo, j, k);
            B b;
            rt::Get(model::BeamFileNo, j, b);
            for (auto f : {B::StartSupportOuter, B::StartSupportInner, B::EndSupportInner, B::EndSupportOuter})
                b.Set(f, static_cast<float>(pick(10, 60) / 100.0));
            rt::Put(model::BeamFileNo, j, b);
        }
    }

    // The bar records and the pass's states as they stood: each run of a
    // pass starts from them again.
    struct PassStart {
        std::vector<K> bars = AllBars();
        BeamDesignState design = BeamDesign;
        engineering::SectionDesignState section = engineering::SectionDesign;
        common::MaterialState materials = common::Materials;
        common::RebarRuleState rules = common::RebarRules;
        void Restore() const {
            for (std::size_t i = 0; i < bars.size(); ++i)
                rt::Put(model::BeamRebarFileNo, static_cast<long long>(i + 1), bars[i]);
            BeamDesign = design;
            engineering::SectionDesign = section;
            common::Materials = materials;
            common::RebarRules = rules;
        }
    };

    struct Outcome {
        std::vector<K> bars;
        std::vector<std::int16_t> states;
        B buffer;
        std::int32_t chainFirst = 0, chainLast = 0;
    };

    // The arrangement pass with the member files held, as the design run
    // holds them; `keep` false reads every record from the files (no lengths
    // are then worked out ahead). `montage`: after the montage pass, the
    // lengths begun before it (as the design run has them).
    static Outcome Run(bool keep, bool montage = false) {
        BeamDesign.KeepRecords = keep;
        model::WorkBuffers.Beam[0] = B{};
        BeamLine.ChainFirst = BeamLine.ChainLast = -1;
        rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
        if (montage) {
            SupportLengthsAhead lengths;
            BeamDesignPass();
            ArrangeBeamBars(lengths);
        } else {
            ArrangeBeamBars();
        }
        held.Commit();
        BeamDesign.KeepRecords = true;
        Outcome o{AllBars(), {}, model::WorkBuffers.Beam[0], BeamLine.ChainFirst, BeamLine.ChainLast};
        for (std::int32_t j = 1; j <= model::Model.BeamTotal; ++j) o.states.push_back(BeamDesign.SectionState[j]);
        return o;
    }
};

// Every beam's lengths in place against the reading form, before and after
// a record the lengths read beyond the beam's own was changed.
TEST_P(BeamBarLengthsAhead, TheLengthsInPlaceFollowTheRecordsTheyRead) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.BeamCount, 10);
    rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
    const std::span<const std::uint8_t> beams = rt::HeldRecordBytes(model::BeamFileNo, B::Size);
    ASSERT_FALSE(beams.empty());
    struct Lengths {
        double left = 0, right = 0;
    };
    // Compares every beam's two forms; the lengths in place.
    auto compare = [&](const char* when) {
        std::vector<Lengths> out(static_cast<std::size_t>(model::Model.BeamTotal) + 1);
        for (std::int32_t j = 1; j <= model::Model.BeamTotal; ++j) {
            double l = 0, r = 0;
            SupportBarLengths(j, l, r);
            Lengths& in = out[static_cast<std::size_t>(j)];
            std::int32_t previous = -1, next = -1;
            EXPECT_TRUE(SupportBarLengthsInPlace(j, beams, in.left, in.right, previous, next)) << when << " beam " << j;
            EXPECT_EQ(in.left, l) << when << " beam " << j;
            EXPECT_EQ(in.right, r) << when << " beam " << j;
            B own;
            rt::Get(model::BeamFileNo, j, own);
            // The spans named, unless they are no neighbour.
            EXPECT_TRUE(previous == 0 || previous == own.Get(B::PreviousSpan)) << when << " beam " << j;
            EXPECT_TRUE(next == 0 || next == own.Get(B::NextSpan)) << when << " beam " << j;
        }
        return out;
    };
    const std::vector<Lengths> before = compare("as started");
    // Plants on the record of the span before or after the beam, or of the
    // span before the span before it.
    struct Plant {
        const char* name;
        bool left;    // the left length should change
        int reach;    // 1 the neighbour, 2 the neighbour's neighbour
        model::R32 support;  // grown by 1 m; or the link cleared
        bool clearLink;
    };
    const Plant plants[] = {
        {"the neighbour before grown at its start", true, 1, B::StartSupportOuter, false},
        {"the neighbour after grown at its end", false, 1, B::EndSupportOuter, false},
        {"the span before the neighbour before grown at its end", true, 2, B::EndSupportInner, false},
        {"the neighbour before no longer linked further", true, 1, B::StartSupportOuter, true},
    };
    for (const Plant& p : plants) {
        int changed = 0;
        for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
            B own;
            rt::Get(model::BeamFileNo, j, own);
            std::int32_t t = j;
            for (int step = 0; step < p.reach && t > 0; ++step) {
                B r;
                rt::Get(model::BeamFileNo, t, r);
                t = r.Get(p.left ? B::PreviousSpan : B::NextSpan);
                if (t > model::Model.BeamCount) t = 0;
            }
            if (t <= 0) continue;
            B planted;
            rt::Get(model::BeamFileNo, t, planted);
            const B kept = planted;
            if (p.clearLink) {
                if (planted.Get(B::PreviousSpan) <= 0) continue;
                planted.Set(B::PreviousSpan, std::int16_t{0});
            } else {
                planted.Set(p.support, planted.Get(p.support) + 1.0f);
            }
            rt::Put(model::BeamFileNo, t, planted);
            double l = 0, r = 0, li = 0, ri = 0;
            std::int32_t previous = 0, next = 0;
            SupportBarLengths(j, l, r);
            EXPECT_TRUE(SupportBarLengthsInPlace(j, beams, li, ri, previous, next)) << p.name << " beam " << j;
            EXPECT_EQ(li, l) << p.name << " beam " << j;
            EXPECT_EQ(ri, r) << p.name << " beam " << j;
            const Lengths& was = before[static_cast<std::size_t>(j)];
            changed += (p.left ? li != was.left : ri != was.right);
            rt::Put(model::BeamFileNo, t, kept);
        }
        // The change was seen by the beams whose lengths read that record.
        EXPECT_GT(changed, 0) << p.name;
    }
    const std::vector<Lengths> after = compare("restored");
    for (std::size_t j = 1; j < after.size(); ++j) {
        EXPECT_EQ(after[j].left, before[j].left) << "beam " << j;
        EXPECT_EQ(after[j].right, before[j].right) << "beam " << j;
    }
    // A beam the copy does not hold has no lengths in place.
    double l = 0, r = 0;
    std::int32_t previous = 0, next = 0;
    EXPECT_FALSE(SupportBarLengthsInPlace(model::Model.BeamTotal + 1, beams, l, r, previous, next));
    EXPECT_FALSE(SupportBarLengthsInPlace(1, {}, l, r, previous, next));
    held.Commit();
}

// The pass taking the lengths from the threads writes what the pass reading
// every record writes.
TEST_P(BeamBarLengthsAhead, ThePassWritesWhatThePassReadingEveryRecordWrites) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    Vary();
    // The lengths decide where the montage bars are shared: with the share
    // length at a quarter, the middle or three quarters of the lengths and
    // sharing by option off, that share of the supports may share.
    std::vector<double> lengths;
    for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
        double l = 0, r = 0;
        SupportBarLengths(j, l, r);
        lengths.push_back(l);
        lengths.push_back(r);
    }
    ASSERT_FALSE(lengths.empty());
    std::sort(lengths.begin(), lengths.end());
    auto share = [&](std::size_t quarter) { return lengths[lengths.size() * quarter / 4]; };
    // Each pass from the same start.
    const PassStart start;
    const std::vector<K>& bars = start.bars;
    const BeamDesignState& design = start.design;
    auto restart = [&](double limit) {
        start.Restore();
        RedesignSettings.MontageSharingOption = 0;
        BeamDesign.Options.ShareLengthLimit = limit;
    };
    for (const double limit : {design.Options.ShareLengthLimit, share(1), share(2), share(3)}) {
        restart(limit);
        const Outcome fromFiles = Run(false);
        restart(limit);
        const Outcome ahead = Run(true);
        ASSERT_EQ(ahead.bars.size(), fromFiles.bars.size());
        int changed = 0;
        for (std::size_t i = 0; i < ahead.bars.size(); ++i) {
            EXPECT_EQ(std::memcmp(ahead.bars[i].data(), fromFiles.bars[i].data(), K::Size), 0)
                << "share length " << limit << " beam " << i + 1;
            changed += std::memcmp(ahead.bars[i].data(), bars[i].data(), K::Size) != 0;
        }
        EXPECT_GT(changed, 0) << limit;
        EXPECT_EQ(ahead.states, fromFiles.states) << limit;
        EXPECT_EQ(std::memcmp(ahead.buffer.data(), fromFiles.buffer.data(), B::Size), 0) << limit;
        EXPECT_EQ(ahead.chainFirst, fromFiles.chainFirst) << limit;
        EXPECT_EQ(ahead.chainLast, fromFiles.chainLast) << limit;
        EXPECT_GT(ahead.chainFirst, 0) << limit;
    }
}

// The lengths begun before the montage pass, as the design run begins
// them, taken by the arrangement pass where the threads worked them out:
// the two passes write what they write reading every record.
TEST_P(BeamBarLengthsAhead, TheLengthsBegunBeforeTheMontagePassAreTheArrangementsOwn) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    Vary();
    const PassStart start;
    const std::vector<K>& bars = start.bars;
    auto restart = [&] { start.Restore(); };
    const Outcome fromFiles = Run(false, true);
    EXPECT_EQ(SupportLengthsAhead::LastTaken, 0);
    restart();
    SupportLengthsAhead::WaitForThreads = true;
    const Outcome ahead = Run(true, true);
    SupportLengthsAhead::WaitForThreads = false;
    EXPECT_GT(SupportLengthsAhead::LastTaken, model::Model.BeamCount / 2);
    ASSERT_EQ(ahead.bars.size(), fromFiles.bars.size());
    int changed = 0;
    for (std::size_t i = 0; i < ahead.bars.size(); ++i) {
        EXPECT_EQ(std::memcmp(ahead.bars[i].data(), fromFiles.bars[i].data(), K::Size), 0) << "beam " << i + 1;
        changed += std::memcmp(ahead.bars[i].data(), bars[i].data(), K::Size) != 0;
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(ahead.states, fromFiles.states);
    EXPECT_EQ(std::memcmp(ahead.buffer.data(), fromFiles.buffer.data(), B::Size), 0);
    EXPECT_EQ(ahead.chainFirst, fromFiles.chainFirst);
    EXPECT_EQ(ahead.chainLast, fromFiles.chainLast);
    // Lengths worked out from one held copy are not given for another.
    rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
    SupportLengthsAhead::WaitForThreads = true;
    SupportLengthsAhead lengths;
    SupportLengthsAhead::WaitForThreads = false;
    const std::span<const std::uint8_t> beams = rt::HeldRecordBytes(model::BeamFileNo, B::Size);
    const std::vector<std::uint8_t> copy(beams.begin(), beams.end());
    EXPECT_EQ(lengths.Of(1, {copy.data(), copy.size()}), nullptr);
    EXPECT_EQ(lengths.Of(1, {}), nullptr);
    const SupportLengths* first = lengths.Of(1, beams);
    ASSERT_NE(first, nullptr);
    const SupportLengths own = SupportLengthsInPlace(1, beams);
    EXPECT_EQ(first->left, own.left);
    EXPECT_EQ(first->right, own.right);
    EXPECT_EQ(first->run.Clear, own.run.Clear);
    EXPECT_EQ(lengths.Of(model::Model.BeamTotal + 1, beams), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DemoVariants, BeamBarLengthsAhead,
                         ::testing::Values(Variant{"Demo", {}}, Variant{"BeamDetails", BeamDetailsVariant()},
                                           Variant{"BeamVariety", BeamVarietyVariant()},
                                           Variant{"SpecialMembers", SpecialMembersVariant()}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return info.param.name; });

}  // namespace
}  // namespace virmon::test
