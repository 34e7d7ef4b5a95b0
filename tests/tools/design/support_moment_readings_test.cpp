// The support moments of the result records read one way by every reader of
// the viewer, on the demo variants that write values only that reading shows
// correctly:
// - ".KMX": the moments at 16/20/32/36 are moments to subtract at the support
//   face (as magnitudes, whatever their sign), not the face moments: the
//   face moment is |moment| - |deduction|, in the beam's redesign and in the
//   support notes of its sheet (the stirrup demand under working stresses
//   alone takes the deduction with its sign);
// - ".DMX": a support moment is a hogging moment when positive; a negative
//   one asks for no support steel in the slab design;
// - ".BEA": the end moments are in the analysis sign (hogging positive at
//   the left end, negative at the right end): a two-span line hogging at all
//   its supports is sketched above the base line at both ends, designed with
//   top steel at both and listed with the signs as written.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_combination_notes.h"
#include "virmon/beam/beam_moment_sketch.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/beam/member_results.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_sections.h"
#include "virmon/design/slab_design.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;
using B = model::BeamRecord;
using D = model::SlabDesignRecord;

// The value after `key` in `text` (0 when missing).
double ValueAfter(const std::string& text, const std::string& key) {
    const std::size_t p = text.find(key);
    return p == std::string::npos ? 0.0 : std::stod(text.substr(p + key.size()));
}

class SupportMomentReadings : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.supportMoments = true;
        s.hoggingLine = true;
        return s;
    }
    void Begin() {
        gui::DialogResponder responder;
        responder.AnswerInputBox("0");
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        building = demo::BuildDemoBuilding(Spec());
    }
    static K Rebar(std::int32_t beam) {
        K k;
        rt::Get(model::BeamRebarFileNo, beam, k);
        return k;
    }
    static B Beam(std::int32_t beam) {
        B r;
        rt::Get(model::BeamFileNo, beam, r);
        return r;
    }
    demo::DemoBuilding building;
};

TEST_F(SupportMomentReadings, TheDeductionsAreSubtractedAsMagnitudes) {
    Begin();
    const std::int32_t beam = demo::SupportMomentBeamRow(building);
    const K before = Rebar(beam);
    // As written: -25 less a deduction written -5, -16 less one written 4.
    ASSERT_FLOAT_EQ(before.Get(K::MaxMomentTopLeft), -25.0f);
    ASSERT_FLOAT_EQ(before.Get(K::CorrectedMomentTopLeft), -5.0f);
    ASSERT_FLOAT_EQ(before.Get(K::CorrectedMomentTopRight), 4.0f);
    const double unit = common::NumberText.MomentUnitFactor;
    ASSERT_GT(unit, 0);

    // The sheet's support notes: the face moment of each top cell.
    const std::array<SupportNote, 4> notes =
        SupportCombinationNotes(Beam(beam), before, CombinationNoteInputsOfProject(model::Model.BeamTable[beam].LineAxis));
    ASSERT_GT(notes[0].X1, 0) << notes[0].Text;
    ASSERT_GT(notes[2].X1, 0) << notes[2].Text;
    EXPECT_NEAR(ValueAfter(notes[0].Text, "Md=") / unit, 20.0, 1e-3) << notes[0].Text;
    EXPECT_NEAR(ValueAfter(notes[2].Text, "Md=") / unit, 12.0, 1e-3) << notes[2].Text;

    // The redesign of the beam designs the top sections for the face moments
    // 20 and 12: more steel than 5 (the deduction taken for the face moment)
    // and less than 30 (the deduction added by its sign) at the start.
    std::int32_t j = beam;
    RedesignBeam(j);
    const K after = Rebar(beam);
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const auto as = [&](double M) { return DesignBeamSection(beam, 0, e.Width, e.Depth, 0, 0, M).As; };
    EXPECT_NEAR(after.Get(K::AsTopLeft), as(20), 0.01);
    EXPECT_GT(after.Get(K::AsTopLeft), as(5) + 0.5);
    EXPECT_LT(after.Get(K::AsTopLeft), as(30) - 0.5);
    EXPECT_NEAR(after.Get(K::AsTopRight), as(12), 0.01);
}

TEST_F(SupportMomentReadings, ANegativeSlabSupportMomentNeedsNoSupportSteel) {
    Begin();
    const std::int32_t slab = demo::SupportMomentSlabRow(building);
    D d;
    rt::Get(model::SlabDesignFileNo, slab, d);
    ASSERT_FLOAT_EQ(d.Get(D::MxLeft), -1.5f);
    ASSERT_FLOAT_EQ(d.Get(D::MxRight), 2.5f);
    DesignSlabs();
    rt::Get(model::SlabDesignFileNo, slab, d);
    // The section design with the pass's own settings left in place.
    const double h = std::nearbyint(model::Model.FloorTable[slab].V2);
    const auto as = [&](double M) { return DesignBeamSection(slab, 0, 100, h, 0, 0, M).As; };
    ASSERT_GT(as(1.5), 0.5);
    // The hogging end gets the steel of its moment; the other end at most the
    // minimums of the pass, less than its moment's magnitude would ask for.
    EXPECT_GE(d.Get(D::AsxRight), as(2.5) - 0.01);
    EXPECT_LT(d.Get(D::AsxLeft), as(1.5) - 0.1);
    EXPECT_GT(d.Get(D::AsxRight), d.Get(D::AsxLeft));
}

TEST_F(SupportMomentReadings, ALineHoggingAtAllItsSupports) {
    Begin();
    const std::int32_t first = demo::HoggingLineRow(building);
    const double gf = BeamDesign.Options.DeadLoadFactor, qf = BeamDesign.Options.LiveLoadFactor;
    ASSERT_NEAR(gf, 1.4, 1e-6);
    ASSERT_NEAR(qf, 1.6, 1e-6);
    const double unit = common::NumberText.MomentUnitFactor;
    // Hand values of the two spans: factored end moments of the sketch.
    const double ML[2] = {1.4 * 6 + 1.6 * 2, 1.4 * 9 + 1.6 * 3}, MR[2] = {1.4 * 9 + 1.6 * 3, 1.4 * 6 + 1.6 * 2};
    const double Mi[2] = {6, 9}, Mj[2] = {-9, -6};
    for (int s = 0; s < 2; ++s) {
        const std::int32_t beam = first + s;
        const B r = Beam(beam);
        // The sheet's sketch: both ends above the base line (y 295).
        const MomentSketch m = MomentSketchOf(r, 100, 400, gf, qf);
        EXPECT_NEAR(m.ML, ML[s], 1e-4) << "span " << s + 1;
        EXPECT_NEAR(m.MR, MR[s], 1e-4) << "span " << s + 1;
        EXPECT_LT(m.yL, 295) << "span " << s + 1;
        EXPECT_LT(m.yR, 295) << "span " << s + 1;
        // The sheet's static results list the end moments as written.
        const MemberResultsTable t = BeamMemberResultTable(beam);
        ASSERT_FALSE(t.Rows.empty());
        EXPECT_NEAR(std::stod(t.Rows[0][1]) / unit, Mi[s], 1e-3) << "span " << s + 1;
        EXPECT_NEAR(std::stod(t.Rows[0][4]) / unit, Mj[s], 1e-3) << "span " << s + 1;
        // The support notes: a top note at both ends, no bottom note.
        const std::array<SupportNote, 4> notes =
            SupportCombinationNotes(r, Rebar(beam), CombinationNoteInputsOfProject(model::Model.BeamTable[beam].LineAxis));
        EXPECT_GT(notes[0].Extreme, 0) << notes[0].Text;
        EXPECT_LT(notes[2].Extreme, 0) << notes[2].Text;
        EXPECT_LT(notes[1].X1, 0) << notes[1].Text;
        EXPECT_LT(notes[3].X1, 0) << notes[3].Text;
        // The redesign: top steel at both supports, for the factored moments.
        std::int32_t j = beam;
        RedesignBeam(j);
        const K k = Rebar(beam);
        const model::BeamEntry& e = model::Model.BeamTable[beam];
        const auto as = [&](double M) { return DesignBeamSection(beam, 0, e.Width, e.Depth, 0, 0, M).As; };
        EXPECT_GE(k.Get(K::AsTopLeft), as(ML[s]) - 0.01) << "span " << s + 1;
        EXPECT_GE(k.Get(K::AsTopRight), as(MR[s]) - 0.01) << "span " << s + 1;
        EXPECT_GT(as(ML[s]), 0.5);
    }
}

// Working-stress design: the sign a deduction is written with changes no
// support steel (the face moment takes it as a magnitude), but the stirrup
// demand of a support, (|M| + Mspan - R) / (h 0.000008 fyw), takes it with
// its sign, in the redesign of one beam and in the beam pass of the design
// run. As written the start has -25 and -5, the end -16 and +4; flipped,
// the start's demand falls by (5 - (-5)) / (h 0.000008 fyw) = 10 / k and
// the end's rises by 8 / k (e.g. h 50, fyw 2200: k = 0.88, 11.364 and
// 9.091 cm²).
class SupportMomentReadingsWorkingStress : public SupportMomentReadings {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = SupportMomentReadings::Spec();
        s.workingStress = true;
        return s;
    }
    static std::vector<K> AllRebar() {
        std::vector<K> all(static_cast<std::size_t>(rt::LOF(model::BeamRebarFileNo) / K::Size));
        for (std::size_t n = 0; n < all.size(); ++n) rt::Get(model::BeamRebarFileNo, static_cast<std::int32_t>(n + 1), all[n]);
        return all;
    }
    static void PutAll(const std::vector<K>& all) {
        for (std::size_t n = 0; n < all.size(); ++n) rt::Put(model::BeamRebarFileNo, static_cast<std::int32_t>(n + 1), all[n]);
    }
    static void Flip(K& k) {
        k.Set(K::CorrectedMomentTopLeft, 0.0f - k.Get(K::CorrectedMomentTopLeft));
        k.Set(K::CorrectedMomentTopRight, 0.0f - k.Get(K::CorrectedMomentTopRight));
    }
};

TEST_F(SupportMomentReadingsWorkingStress, TheSignOfADeductionChangesOnlyTheStirrupDemand) {
    Begin();
    ASSERT_EQ(common::Materials.DesignMethod, 0);
    const std::int32_t beam = demo::SupportMomentBeamRow(building);
    const std::vector<K> stored = AllRebar();
    ASSERT_GE(stored.size(), static_cast<std::size_t>(beam));
    std::vector<K> flipped = stored;
    Flip(flipped[static_cast<std::size_t>(beam - 1)]);
    const model::R32 fields[2] = {K::AsTopLeft, K::AsTopRight};
    ASSERT_EQ(Beam(beam).Get(B::ColumnOnBeam), 0);  // no moment factor
    common::SetElementMaterial(model::Model.BeamTable[beam].MaterialNumber);
    const double k = model::Model.BeamTable[beam].Depth * 0.000008 *
                     common::SteelStrength(common::Materials.CurrentStirrupClass);
    auto stirrupsByTheSign = [&](const K& asWritten, const K& asFlipped) {
        EXPECT_NEAR(asWritten.Get(K::AswLeft) - asFlipped.Get(K::AswLeft), 10 / k, 1e-3 * 10 / k);
        EXPECT_NEAR(asFlipped.Get(K::AswRight) - asWritten.Get(K::AswRight), 8 / k, 1e-3 * 8 / k);
    };

    std::int32_t j = beam;
    RedesignBeam(j);
    const K once = Rebar(beam);
    PutAll(flipped);
    j = beam;
    RedesignBeam(j);
    const K twice = Rebar(beam);
    for (const model::R32 f : fields) EXPECT_NEAR(twice.Get(f), once.Get(f), 1e-4) << f.offset;
    stirrupsByTheSign(once, twice);

    PutAll(stored);
    {
        gui::DialogResponder responder;
        responder.AnswerMsgBox(gui::vbNo);
        DesignBeams();
    }
    const K first = Rebar(beam);
    PutAll(flipped);
    {
        gui::DialogResponder responder;
        responder.AnswerMsgBox(gui::vbNo);
        DesignBeams();
    }
    const K second = Rebar(beam);
    for (const model::R32 f : fields) EXPECT_NEAR(second.Get(f), first.Get(f), 1e-4) << f.offset;
    stirrupsByTheSign(first, second);
}

}  // namespace
}  // namespace virmon::test
