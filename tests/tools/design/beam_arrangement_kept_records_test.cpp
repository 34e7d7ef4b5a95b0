// The montage and bar arrangement passes take the records they read again
// from those in hand (the beam's own, its neighbours' as the pass last wrote
// them, the beam records for the run lengths and span links) and work out a
// support's largest anchored bar once: on the demo project, with the bars,
// demands, marks, locks and support widths of every beam varied, they write
// the same records, section states and rule state as the passes that read
// every record from the files.

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/member_record_holds.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/joint_shortfalls.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

template <typename R>
std::vector<R> AllRecords(int file) {
    std::vector<R> out(static_cast<std::size_t>(rt::LOF(file) / static_cast<long long>(R::Size)));
    for (std::size_t i = 0; i < out.size(); ++i) rt::Get(file, static_cast<long long>(i + 1), out[i]);
    return out;
}

template <typename R>
void PutAll(int file, const std::vector<R>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) rt::Put(file, static_cast<long long>(i + 1), records[i]);
}

class BeamArrangementKeptRecords : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.baysX = 4;
        s.baysY = 3;
        return s;
    }
    void TearDown() override {
        BeamDesign = BeamDesignState{};
        RedesignSettings = RedesignOptions{};
        common::RebarRules = rulesBefore;
        StartupFixture::TearDown();
    }
    const common::RebarRuleState rulesBefore = common::RebarRules;
    gui::DialogResponder responder;

    // What the two passes leave.
    struct Outcome {
        std::vector<K> rebars;
        std::vector<std::int16_t> states;
        B buffer;
        float anchoredIndex = 0, anchoredLimit = 0;
    };

    // The passes with the member files held, as the design run holds them
    // (the beam records then taken in place).
    static Outcome Run(bool keep) {
        BeamDesign.KeepRecords = keep;
        // The buffer as no pass left it: what the pass leaves there shows.
        model::WorkBuffers.Beam[0] = B{};
        rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
        BeamDesignPass();
        ArrangeBeamBars();
        held.Commit();
        BeamDesign.KeepRecords = true;
        Outcome o{AllRecords<K>(model::BeamRebarFileNo), {}, model::WorkBuffers.Beam[0],
                  common::RebarRules.AnchoredBarIndex, engineering::SectionDesign.AnchoredBarLimit};
        for (std::int32_t j = 1; j <= model::Model.BeamTotal; ++j) o.states.push_back(BeamDesign.SectionState[j]);
        return o;
    }

    // The passes from the same start reading every record, then keeping them.
    static void ExpectBothWaysSame(const std::string& name) {
        const std::vector<K> rebars = AllRecords<K>(model::BeamRebarFileNo);
        const auto design = BeamDesign;
        const auto section = engineering::SectionDesign;
        const auto materials = common::Materials;
        const auto rules = common::RebarRules;
        const Outcome fromFiles = Run(false);
        PutAll(model::BeamRebarFileNo, rebars);
        BeamDesign = design;
        engineering::SectionDesign = section;
        common::Materials = materials;
        common::RebarRules = rules;
        const Outcome kept = Run(true);
        ASSERT_EQ(kept.rebars.size(), fromFiles.rebars.size()) << name;
        int changed = 0;
        for (std::size_t i = 0; i < kept.rebars.size(); ++i) {
            EXPECT_EQ(std::memcmp(kept.rebars[i].data(), fromFiles.rebars[i].data(), K::Size), 0)
                << name << ": beam " << i + 1;
            changed += std::memcmp(kept.rebars[i].data(), rebars[i].data(), K::Size) != 0;
        }
        // The passes did their work on these records.
        EXPECT_GT(changed, 0) << name;
        EXPECT_EQ(kept.states, fromFiles.states) << name;
        EXPECT_EQ(std::memcmp(kept.buffer.data(), fromFiles.buffer.data(), B::Size), 0) << name;
        EXPECT_EQ(kept.anchoredIndex, fromFiles.anchoredIndex) << name;
        EXPECT_EQ(kept.anchoredLimit, fromFiles.anchoredLimit) << name;
    }

    // Every beam's bars, demands, marks and locks, and its support widths,
    // varied from one seed.
    // The middle of the bar lengths over the beams' supports.
    static double MiddleBarLength() {
        std::vector<double> lengths;
        for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
            double l = 0, r = 0;
            SupportBarLengths(j, l, r);
            lengths.push_back(l);
            lengths.push_back(r);
        }
        std::sort(lengths.begin(), lengths.end());
        return lengths[lengths.size() / 2];
    }

    static void Vary(unsigned seed) {
        std::mt19937 random(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        auto area = [&](double hi) { return static_cast<float>(std::uniform_real_distribution<double>(0, hi)(random)); };
        const std::int16_t diameters[] = {0, 12, 14, 16, 20};
        for (std::int32_t j = 1; j <= model::Model.BeamTotal; ++j) {
            K k;
            rt::Get(model::BeamRebarFileNo, j, k);
            k.Set(K::TopHangerCount, static_cast<std::int16_t>(pick(2, 4)));
            k.Set(K::TopHangerDiameter, diameters[pick(1, 4)]);
            k.Set(K::BottomStraightCount, static_cast<std::int16_t>(pick(2, 5)));
            k.Set(K::BottomStraightDiameter, diameters[pick(1, 4)]);
            const int bent = pick(0, 2);
            k.Set(K::BentUpCount, static_cast<std::int16_t>(bent));
            k.Set(K::BentUpDiameter, bent ? diameters[pick(1, 4)] : std::int16_t{0});
            for (auto f : {K::AsTopLeft, K::AsTopRight, K::AsCompBottomLeft, K::AsCompBottomRight}) k.Set(f, area(22));
            for (auto f : {K::AsBottomLeft, K::AsBottomRight, K::AsCompTopLeft, K::AsCompTopRight}) k.Set(f, area(14));
            // Continuation marks on a few: the pass sets them as it shares.
            k.Set(K::TopContinuation, static_cast<std::uint8_t>(pick(0, 4) == 0 ? pick(1, 3) : 0));
            k.Set(K::BottomContinuation, static_cast<std::uint8_t>(pick(0, 4) == 0 ? pick(1, 3) : 0));
            k.Set(K::BarLockFlags, static_cast<std::uint8_t>(pick(0, 6) == 0 ? pick(1, 3) : 0));
            rt::Put(model::BeamRebarFileNo, j, k);
            B b;
            rt::Get(model::BeamFileNo, j, b);
            for (auto f : {B::StartSupportOuter, B::StartSupportInner, B::EndSupportInner, B::EndSupportOuter})
                b.Set(f, static_cast<float>(pick(10, 45) / 100.0));
            // Free far ends of either side for some; a wall panel under few.
            b.Set(B::EndCondition, static_cast<std::int16_t>(pick(0, 4)));
            if (pick(0, 9) != 0) b.Set(B::PanelRecord, std::int16_t{0});
            rt::Put(model::BeamFileNo, j, b);
            // Short design spans for some: their free ends take the neighbour's top bars.
            BeamDesign.DesignSpan[j] = static_cast<float>(pick(0, 3) == 0 ? 2.5 : 5.0);
        }
    }
};

TEST_F(BeamArrangementKeptRecords, WriteWhatThePassesReadingEveryRecordWrite) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.BeamCount, 20);
    // The anchorage rule of the supports in force (flag 32), so that each
    // support's largest anchored bar follows its width.
    common::RebarRules.Option24_8 = 32;
    // A share length of 0 takes the middle bar length: the runs over half
    // the supports share only by option.
    struct Row {
        const char* name;
        int montageSharing, bottomSharing, widthRatio;
        double shareLength, montageShare;
    };
    const Row rows[] = {
        {"no sharing options", 0, 0, 0, 0, 0},
        {"montage and bottom sharing", 1, 1, 1, 1200, 0.5},
        {"short share length", 1, 0, 1, 150, 1},
        {"bottom sharing alone", 0, 1, 0, 0, 0.8},
    };
    unsigned seed = 43;
    for (const Row& r : rows)
        for (int round = 0; round < 2; ++round) {
            RedesignSettings.MontageSharingOption = r.montageSharing;
            RedesignSettings.BottomSharingOption = r.bottomSharing;
            RedesignSettings.WidthRatioOption = r.widthRatio;
            BeamDesign.Options.MontageShare = r.montageShare;
            Vary(seed++);
            BeamDesign.Options.ShareLengthLimit = r.shareLength > 0 ? r.shareLength : MiddleBarLength();
            ExpectBothWaysSame(r.name);
        }
}

// The forms that take the records in hand give what the reading forms give,
// for every beam of the varied demo, both ends, both faces, with and
// without its neighbours' records, and a neighbour beyond the file's end.
TEST_F(BeamArrangementKeptRecords, TheFormsFromRecordsInHandAreTheReadingForms) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    Vary(7);
    const std::int32_t beyond = static_cast<std::int32_t>(rt::LOF(model::BeamRebarFileNo) / K::Size) + 3;
    int withNeighbour = 0;
    for (std::int32_t j = 1; j <= model::Model.BeamCount; ++j) {
        B own;
        rt::Get(model::BeamFileNo, j, own);
        K ownBars;
        rt::Get(model::BeamRebarFileNo, j, ownBars);
        // The spans before and after, as SupportBarLengths finds them.
        const B* links[2] = {nullptr, nullptr};
        B linked[2];
        for (int side = 0; side < 2; ++side) {
            const std::int32_t n = own.Get(side == 0 ? B::PreviousSpan : B::NextSpan);
            if (n < 1 || n > model::Model.BeamTotal) continue;
            rt::Get(model::BeamFileNo, n, linked[side]);
            links[side] = &linked[side];
        }
        double l = 0, r = 0, lk = 0, rk = 0;
        SupportBarLengths(j, l, r);
        SupportBarLengths(j, own, links[0], links[1], lk, rk);
        EXPECT_EQ(lk, l) << "beam " << j;
        EXPECT_EQ(rk, r) << "beam " << j;
        for (int end = 1; end <= 2; ++end) {
            const std::int32_t n = own.Get(end == 1 ? B::PreviousSpan : B::NextSpan);
            for (const std::int32_t k : {0, n, beyond}) {
                if (k < 0 || (k > model::Model.BeamTotal && k != beyond)) continue;
                K facing;
                const bool whole = k > 0 && k != beyond;
                if (whole) rt::Get(model::BeamRebarFileNo, k, facing);
                withNeighbour += whole;
                for (const bool top : {true, false}) {
                    double Rb = 0, Rn = 0, Rbk = -1, Rnk = -1;
                    (top ? SumEndValuesA : SumEndValuesB)(j, k, end, Rb, Rn);
                    SumEndValuesOf(j, ownBars, k, whole ? &facing : nullptr, end, Rbk, Rnk, top);
                    EXPECT_EQ(Rbk, Rb) << "beam " << j << " end " << end << " neighbour " << k << " top " << top;
                    EXPECT_EQ(Rnk, Rn) << "beam " << j << " end " << end << " neighbour " << k << " top " << top;
                }
            }
        }
    }
    EXPECT_GT(withNeighbour, 20);
}

}  // namespace
}  // namespace virmon::test
