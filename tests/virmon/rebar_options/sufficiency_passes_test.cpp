// The sufficiency passes after a restore, on the demo project: a beam short
// by less than one bar gets one more bar (listed "added"), by more it is
// redesigned (listed "redesigned"); without the raise option only the marks
// and the short flag change; a beam end without a bottom moment gets no
// bottom mark; a slab's one-way code makes its Y supports sufficient.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "demo_results.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_options/beam_links.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/sufficiency_passes.h"

namespace virmon {
namespace {

using model::Model;
using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;

constexpr float Fck = 250, Factor = 1.5f;

class SufficiencyPassesTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir);
        if (HasFatalFailure()) return;
        RebarBackups = RebarBackupState{};
        auto& m = common::Materials;
        m.DesignMethod = 1;
        m.DesignCodeIndex = 0;
        for (int c = 0; c <= 20; ++c) m.ConcreteClassStrength[c] = Fck;
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = Factor;
        // Every support requirement of every beam 0: only the span is checked.
        K r;
        for (std::int32_t i = 1; Model.BeamTable[i].Number != 0; ++i) {
            rt::Get(model::BeamRebarFileNo, i, r);
            for (model::R32 f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsCompTopLeft,
                                 K::AsCompBottomLeft, K::AsCompTopRight, K::AsCompBottomRight})
                r.Set(f, 0.0f);
            r.Set(K::DeflectionIncrement, std::int8_t{0});
            r.Set(K::DesignWarnings, std::int16_t{0});
            rt::Put(model::BeamRebarFileNo, i, r);
        }
    }
    void TearDown() override { rt::Files.CloseAll(); }

    K Beam(std::int32_t i) {
        K r;
        rt::Get(model::BeamRebarFileNo, i, r);
        return r;
    }
    // The first plain beam with straight bars.
    std::int32_t PlainBeam() {
        const BeamLinks links = ReadBeamLinks();
        for (std::int32_t i = 1; i <= Model.BeamCount; ++i)
            if (links.Panel(i) == 0 && Beam(i).Get(K::BottomStraightCount) > 0) return i;
        return 0;
    }
    double SpanArea(const K& r) {
        auto a = [](double n, double d) { return n * d * d / 127.3; };
        return a(r.Get(K::BottomStraightCount), r.Get(K::BottomStraightDiameter)) + a(r.Get(K::BentUpCount), r.Get(K::BentUpDiameter)) +
               a(r.Get(K::SecondBentUpCount), r.Get(K::SecondBentUpDiameter));
    }
    testing_support::TempFolder dir;
};

TEST_F(SufficiencyPassesTest, ABeamShortOfItsSpanBarsIsRaisedOrMarked) {
    const std::int32_t beam = PlainBeam();
    ASSERT_GT(beam, 0);
    const K start = Beam(beam);
    const double provided = SpanArea(start) + 0.05;
    const double d = start.Get(K::BottomStraightDiameter);
    const double bar = d * d / 127.3;
    struct Case {
        const char* name;
        double required;  // cm²
        int raise;
        int countAdded;
        int listedHow;  // 0 not listed
        bool shortFlag;
        float mark;
    };
    const Case cases[] = {
        {"sufficient", provided * 0.9, 1, 0, 0, false, Fck / Factor},
        {"short by half a bar, raise on", (provided + 0.5 * bar) / 0.999, 1, 1, 1, false, Fck / Factor},
        {"short by half a bar, raise off", (provided + 0.5 * bar) / 0.999, 0, 0, 0, true, Fck},
        {"short by three bars, raise off", (provided + 3 * bar) / 0.999, 0, 0, 0, true, Fck},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        K r = start;
        r.Set(K::AsSpan, static_cast<float>(t.required));
        rt::Put(model::BeamRebarFileNo, beam, r);
        RebarBackups = RebarBackupState{};
        RebarBackups.RaiseInsufficient = t.raise;
        RecheckBeamBars();
        const K after = Beam(beam);
        EXPECT_EQ(after.Get(K::BottomStraightCount), start.Get(K::BottomStraightCount) + t.countAdded);
        EXPECT_FLOAT_EQ(after.Get(K::ConcreteStressSpan), t.mark);
        EXPECT_EQ((after.Get(K::DesignWarnings) & 8) != 0, t.shortFlag);
        EXPECT_EQ(BeamDesign.SectionState[beam], after.Get(K::DesignWarnings));
        int how = 0;
        for (const RaisedMember& m : RebarBackups.RaisedMemberList)
            if (m.Kind == 2 && m.Member == beam) how = m.How;
        EXPECT_EQ(how, t.listedHow);
        if (t.raise == 0) {
            EXPECT_TRUE(RebarBackups.RaisedMemberList.empty());
        }
    }
}

TEST_F(SufficiencyPassesTest, ABeamShortByMoreThanABarIsRedesignedAndListed) {
    const std::int32_t beam = PlainBeam();
    K r = Beam(beam);
    const double d = r.Get(K::BottomStraightDiameter);
    r.Set(K::AsSpan, static_cast<float>((SpanArea(r) + 3 * d * d / 127.3) / 0.999));
    rt::Put(model::BeamRebarFileNo, beam, r);
    RebarBackups.RaiseInsufficient = 1;
    RecheckBeamBars();
    ASSERT_FALSE(RebarBackups.RaisedMemberList.empty());
    bool listed = false;
    for (const RaisedMember& m : RebarBackups.RaisedMemberList) listed = listed || (m.Kind == 2 && m.Member == beam && m.How == 2);
    EXPECT_TRUE(listed);
    EXPECT_EQ(Beam(beam).Get(K::DesignWarnings) & 8, 0);
}

TEST_F(SufficiencyPassesTest, AnEndWithoutABottomMomentGetsNoBottomMark) {
    const std::int32_t beam = PlainBeam();
    for (float moment : {0.0f, 5.0f}) {
        K r = Beam(beam);
        r.Set(K::MaxMomentBottomLeft, moment);
        rt::Put(model::BeamRebarFileNo, beam, r);
        RecheckBeamBars();
        EXPECT_FLOAT_EQ(Beam(beam).Get(K::ConcreteStressBottomLeft), moment == 0 ? 0.0f : Fck / Factor) << moment;
    }
}

TEST_F(SufficiencyPassesTest, ASlabIsMarkedPerPositionAndItsOneWayCodeFreesItsYSupports) {
    const std::int32_t slab = 1;
    D r;
    rt::Get(model::SlabDesignFileNo, slab, r);
    const D start = r;
    // Far more than any bars give at the Y supports and the X middle.
    r.Set(D::AsxSpan, 500.0f);
    r.Set(D::AsyLeft, 500.0f);
    r.Set(D::AsxLeft, 0.0f);
    rt::Put(model::SlabDesignFileNo, slab, r);
    struct Case {
        int oneWay;
        float yTop;
    };
    for (const Case& t : {Case{0, Fck}, Case{1, Fck / Factor}}) {
        SCOPED_TRACE(t.oneWay);
        Model.FloorTable[slab].V5 = static_cast<std::int16_t>(t.oneWay);
        RecheckSlabBars();
        rt::Get(model::SlabDesignFileNo, slab, r);
        EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(1)), Fck / Factor);  // X left: nothing required
        EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(3)), Fck);           // X middle: short
        EXPECT_FLOAT_EQ(r.Get(D::SectionCheck(4)), t.yTop);        // Y top
        EXPECT_EQ(SlabDesign.InsufficientMark[slab], 1);
        // Without the raise option the bars stay.
        for (std::size_t o = 96; o < 148; o += 2) EXPECT_EQ(r.Get(model::I16{o}), start.Get(model::I16{o})) << o;
        EXPECT_TRUE(RebarBackups.RaisedMemberList.empty());
    }
}

TEST_F(SufficiencyPassesTest, ColumnsAreMarkedOnlyWhenTheBackupKindsNameThem) {
    using VR = model::VerticalRebarRecord;
    const std::int32_t column = 1;
    VR r;
    rt::Get(model::VerticalRebarFileNo, column, r);
    r.Set(VR::MainBarCount, std::int16_t{1});
    r.Set(VR::MainBarDiameter, std::int16_t{6});
    r.Set(VR::WebBarCount, std::int16_t{0});
    r.Set(VR::WebBarCode, std::int16_t{0});
    for (int k = 1; k <= 3; ++k) {
        r.Set(VR::CaseConcreteValueX(k), -1.0f);
        r.Set(VR::CaseConcreteValueY(k), -1.0f);
    }
    rt::Put(model::VerticalRebarFileNo, column, r);
    const VR start = r;

    RebarBackups.BackupKindMask = model::BackupSlabs | model::BackupBeams;
    RecheckColumnBars(0);
    rt::Get(model::VerticalRebarFileNo, column, r);
    EXPECT_EQ(std::memcmp(r.data(), start.data(), VR::Size), 0);

    RebarBackups.BackupKindMask = model::BackupColumns;
    RecheckColumnBars(0);
    rt::Get(model::VerticalRebarFileNo, column, r);
    // Every case marked: the characteristic strength where the bars fall short, else the design strength.
    for (int k = 1; k <= 3; ++k)
        for (float v : {r.Get(VR::CaseConcreteValueX(k)), r.Get(VR::CaseConcreteValueY(k))}) EXPECT_TRUE(v == Fck || v == Fck / Factor) << v;
    EXPECT_EQ(ColumnRunWork.Insufficient[column] != 0, r.Get(VR::CaseConcreteValueX(1)) == Fck || r.Get(VR::CaseConcreteValueX(2)) == Fck ||
                                                         r.Get(VR::CaseConcreteValueY(1)) == Fck || r.Get(VR::CaseConcreteValueY(2)) == Fck ||
                                                         r.Get(VR::CaseConcreteValueX(3)) == Fck || r.Get(VR::CaseConcreteValueY(3)) == Fck);
    // Without the raise option the bars stay and nothing is listed.
    EXPECT_EQ(r.Get(VR::MainBarCount), 1);
    EXPECT_TRUE(RebarBackups.RaisedMemberList.empty());
}

// A panel whose beam exempts its end zones (the beam's option bits, bit
// value 1) keeps its first values sufficient however short its web bars are.
TEST_F(SufficiencyPassesTest, APanelWithExemptEndZonesIsSufficient) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 1);
    VM m;
    rt::Get(model::PanelFileNo, 1, m);
    const std::int32_t b = m.Get(VM::PanelLink);
    ASSERT_GE(b, 1);
    const bool y = Model.BeamTable[b].LineAxis >= 2000;
    const auto first = [&] {
        VR r;
        rt::Get(model::PanelRebarFileNo, 1, r);
        return r.Get(y ? VR::CaseConcreteValueY(1) : VR::CaseConcreteValueX(1));
    };
    for (const std::uint8_t exempt : {std::uint8_t{0}, std::uint8_t{1}}) {
        VR r;
        rt::Get(model::PanelRebarFileNo, 1, r);
        r.Set(VR::WebBarCount, std::int16_t{0});
        r.Set(VR::WebBarCode, std::int16_t{0});
        for (int k = 1; k <= 2; ++k) {
            r.Set(VR::CaseSteelAreaX(k), 1000.0f);
            r.Set(VR::CaseSteelAreaY(k), 1000.0f);
        }
        rt::Put(model::PanelRebarFileNo, 1, r);
        Model.BeamTable[b].V26 = exempt;
        RecheckPanelBars();
        EXPECT_FLOAT_EQ(first(), exempt != 0 ? Fck / Factor : Fck) << int{exempt};
    }
    Model.BeamTable[b].V26 = 0;
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Panels of a steel class without bars (6) are not checked, but the pass
// first clears their beam's short flag and makes the column factor the
// current one: with factors from the strength reduction table (code 3),
// 1 / 0.7 for columns and walls.
TEST_F(SufficiencyPassesTest, APanelWithoutBarsLosesAStaleShortFlag) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 1);
    VM m;
    rt::Get(model::PanelFileNo, 1, m);
    const std::int32_t b = m.Get(VM::PanelLink);
    ASSERT_GE(b, 1);
    ASSERT_EQ(Model.BeamTable[b].MaterialNumber, 0);
    auto& mat = common::Materials;
    const common::MaterialState kept = mat;
    mat.BeamColumnSteelClass = 6;
    mat.DesignCodeIndex = 3;
    mat.PhiFactors[3] = 0.7f;
    VR before;
    rt::Get(model::PanelRebarFileNo, 1, before);
    BeamDesign.SectionState[b] = static_cast<std::int16_t>(BeamDesign.SectionState[b] | 8);
    RecheckPanelBars();
    EXPECT_EQ(BeamDesign.SectionState[b] & 8, 0);
    EXPECT_FLOAT_EQ(mat.CurrentConcreteFactor, 1 / 0.7f);
    VR after;
    rt::Get(model::PanelRebarFileNo, 1, after);
    EXPECT_EQ(std::memcmp(after.data(), before.data(), VR::Size), 0);  // not written
    mat = kept;
}

}  // namespace
}  // namespace virmon

#include "model/libraries/libraries.h"
#include "virmon/columns/biaxial_check.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;

// The six values of a column and the failing case each stands for:
// bit 2 X (G+Q) at 72, 4 X (G+Q+E) at 76, 8 Y (G+Q) at 132, 16 Y (G+Q+E)
// at 136, 32 X (G-E) at 80, 64 Y (G-E) at 140.
struct CaseField {
    int bit;
    int offset;
    model::R32 field;
};
const CaseField ColumnCaseFields[] = {{2, 72, VR::CaseConcreteValueX(1)},  {4, 76, VR::CaseConcreteValueX(2)},
                                      {8, 132, VR::CaseConcreteValueY(1)}, {16, 136, VR::CaseConcreteValueY(2)},
                                      {32, 80, VR::CaseConcreteValueX(3)}, {64, 140, VR::CaseConcreteValueY(3)}};

constexpr float BigMoment = 500;

float FieldAt(const VR& r, int offset) {
    float v;
    std::memcpy(&v, r.data() + offset, sizeof v);
    return v;
}

void PutColumnBars(std::int32_t column, int count, int diameter) {
    VR r;
    rt::Get(model::VerticalRebarFileNo, column, r);
    r.Set(VR::MainBarCount, static_cast<std::int16_t>(count));
    r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(diameter));
    r.Set(VR::WebBarCount, std::int16_t{0});
    r.Set(VR::WebBarCode, std::int16_t{0});
    for (const CaseField& c : ColumnCaseFields) r.Set(c.field, -1.0f);
    rt::Put(model::VerticalRebarFileNo, column, r);
}

// A column with bars 4Ø20 and, in its record, no moment but a very large
// one in one case: only that case fails, so only its value is fck = 250
// and the other five are fc / 1.5 = 166.67. Case 1 (moment X 1) fails
// bit 2 -> 72; case 2 (X 2) bit 4 -> 76; case 3 (Y 1) bit 8 -> 132;
// case 4 (Y 2) bit 16 -> 136.
TEST_F(SufficiencyPassesTest, EachColumnCaseMarksItsOwnField) {
    const std::int32_t column = 1;
    RebarBackups.BackupKindMask = model::BackupColumns;
    const struct { model::R32 moment; int bit; } cases[] = {{VR::CaseMajorMomentX(1), 2}, {VR::CaseMajorMomentX(2), 4},
                                                            {VR::CaseMajorMomentY(1), 8}, {VR::CaseMajorMomentY(2), 16}};
    for (const auto& c : cases) {
        PutColumnBars(column, 4, 20);
        VR r;
        rt::Get(model::VerticalRebarFileNo, column, r);
        for (int k = 1; k <= 3; ++k)
            for (model::R32 f : {VR::CaseMajorMomentX(k), VR::CaseMinorMomentX(k), VR::CaseMajorMomentY(k), VR::CaseMinorMomentY(k)})
                r.Set(f, 0.0f);
        r.Set(c.moment, BigMoment);
        rt::Put(model::VerticalRebarFileNo, column, r);
        std::int32_t f = 0;
        ColumnBiaxialCheck(column, f, 0);
        ASSERT_EQ(f & 126, c.bit);
        RecheckColumnBars(column);
        rt::Get(model::VerticalRebarFileNo, column, r);
        for (const CaseField& field : ColumnCaseFields) {
            const float want = field.bit == c.bit ? Fck : Fck / Factor;
            EXPECT_FLOAT_EQ(r.Get(field.field), want) << "case bit " << c.bit << " field bit " << field.bit;
            EXPECT_FLOAT_EQ(FieldAt(r, field.offset), want) << "case bit " << c.bit << " offset " << field.offset;
        }
        EXPECT_EQ(ColumnRunWork.Insufficient[column], 1);
    }
    EXPECT_TRUE(RebarBackups.RaisedMemberList.empty());
}

// With the raise option a failing plain column is listed once as
// (3, column, 0) and redesigned: the record written is the one the
// redesign leaves in the shared buffer, with more steel than 1Ø6.
TEST_F(SufficiencyPassesTest, AFailingPlainColumnIsRedesignedAndListed) {
    const std::int32_t column = 1;
    PutColumnBars(column, 1, 6);
    VR start;
    rt::Get(model::VerticalRebarFileNo, column, start);
    start.Set(VR::CaseMajorMomentX(1), 30.0f);
    rt::Put(model::VerticalRebarFileNo, column, start);
    const auto keptBars = model::BarLibraries;
    const float bars[] = {12, 14, 16, 18, 20, 22, 25, 28};
    for (int i = 0; i < 8; ++i) model::BarLibraries.BarTable[3][i + 1] = bars[i];
    model::BarLibraries.BarGroupCount[3] = 8;
    RebarBackups.BackupKindMask = model::BackupColumns;
    RebarBackups.RaiseInsufficient = 1;
    RecheckColumnBars(column);
    ASSERT_EQ(RebarBackups.RaisedMemberList.size(), 1u);
    EXPECT_EQ(RebarBackups.RaisedMemberList[0].Kind, 3);
    EXPECT_EQ(RebarBackups.RaisedMemberList[0].Member, column);
    EXPECT_EQ(RebarBackups.RaisedMemberList[0].How, 0);
    VR r;
    rt::Get(model::VerticalRebarFileNo, column, r);
    EXPECT_EQ(std::memcmp(r.data(), model::WorkBuffers.Rebar[0].data(), VR::Size), 0);
    const double before = 1 * 6 * 6 / 127.3;
    const double after = double(r.Get(VR::MainBarCount)) * r.Get(VR::MainBarDiameter) * r.Get(VR::MainBarDiameter) / 127.3;
    EXPECT_GT(after, before);
    model::BarLibraries = keptBars;
}

// A polygon column (code 3) is checked only when polygon columns are
// restored; failing under a very large moment in case 1 it gets its six
// values but is neither redesigned nor listed, even with the raise option.
TEST_F(SufficiencyPassesTest, APolygonColumnIsMarkedButNotRaised) {
    const std::int32_t column = 1;
    const std::int32_t position = model::MemberInStorey(Model.ColumnTable[column].Number, Model.ColumnDivisor);
    ASSERT_TRUE(decltype(Model.NodeTable)::InRange(position));
    const auto keptKind = Model.NodeTable[position].Kind;
    Model.NodeTable[position].Kind = 3;
    PutColumnBars(column, 1, 6);
    VR start;
    rt::Get(model::VerticalRebarFileNo, column, start);
    start.Set(VR::CaseMajorMomentX(1), BigMoment);
    rt::Put(model::VerticalRebarFileNo, column, start);
    RebarBackups.RaiseInsufficient = 1;
    // Plain columns only: a polygon column is left alone.
    RebarBackups.BackupKindMask = model::BackupColumns;
    RecheckColumnBars(column);
    VR r;
    rt::Get(model::VerticalRebarFileNo, column, r);
    for (const CaseField& c : ColumnCaseFields) EXPECT_EQ(r.Get(c.field), -1.0f) << c.bit;
    // Polygon columns named: marked, not raised.
    RebarBackups.BackupKindMask = model::BackupPolygonColumns;
    RecheckColumnBars(column);
    rt::Get(model::VerticalRebarFileNo, column, r);
    for (const CaseField& c : ColumnCaseFields) {
        const float v = r.Get(c.field);
        EXPECT_TRUE(v == Fck || v == Fck / Factor) << c.bit << " " << v;
    }
    // It fails its case 1 (bit 2, the value at 72) and stays as it is.
    EXPECT_FLOAT_EQ(r.Get(VR::CaseConcreteValueX(1)), Fck);
    EXPECT_EQ(ColumnRunWork.Insufficient[column], 1);
    EXPECT_EQ(r.Get(VR::MainBarCount), 1);
    EXPECT_EQ(r.Get(VR::MainBarDiameter), 6);
    EXPECT_TRUE(RebarBackups.RaisedMemberList.empty());
    Model.NodeTable[position].Kind = keptKind;
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Panel 1 of the demo lies on Y axis 2001 from x = 0 to 5 m, its beam's
// offsets 0.15 and 0.15 m: clear length (5 - 0.15 - 0.15) x 100 = 470 cm.
// A welded mesh Ø10/150 in one layer: n = Int(470 / 15) + 1 = 32 bars,
// 10·10·1·32 / 127.3 = 25.137 cm², over R = 4200 / 5000 = 0.84 (the
// default steel over the mesh steel) 29.925, + 0.01 = 29.935.
// The first Y value (132) against its required area (144):
//   29.90: 0.999·29.90 = 29.870 <= 29.935 -> sufficient, fc / 1.5;
//   30.00: 0.999·30.00 = 29.970 > 29.935 -> short, fck = 250;
// and with no requirement, an old value that is not below fck - 1 (250
// or 249) stays short; 248.5 is below and becomes fc / 1.5.
TEST_F(SufficiencyPassesTest, APanelMeshCountsItsBarsOverTheClearLength) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    VM m;
    rt::Get(model::PanelFileNo, 1, m);
    const std::int32_t b = m.Get(VM::PanelLink);
    ASSERT_EQ(Model.BeamTable[b].LineAxis, 2001);
    ASSERT_EQ(Model.BeamTable[b].MaterialNumber, 0);
    auto& mat = common::Materials;
    const common::MaterialState kept = mat;
    const auto keptLibraries = model::BarLibraries;
    ASSERT_EQ(SlabDesign.Options.MeshSteelClass, 4);
    mat.SteelClassStrength[mat.BeamColumnSteelClass] = 4200;
    mat.SteelClassStrength[4] = 5000;
    model::MeshEntry& w = model::BarLibraries.MeshLibrary[5];
    w.MeshSpacing1 = 150;
    w.MeshDiameter1 = 10;
    w.BarsPerPlace1 = 1;
    const struct { float need, old, want; } cases[] = {
        {29.90f, Fck / Factor, Fck / Factor}, {30.00f, Fck / Factor, Fck}, {0, Fck, Fck}, {0, Fck - 1, Fck},
        {0, Fck - 1.5f, Fck / Factor}};
    for (const auto& c : cases) {
        VR r;
        rt::Get(model::PanelRebarFileNo, 1, r);
        r.Set(VR::WebBarCount, std::int16_t{0});
        r.Set(VR::WebBarCode, std::int16_t{10005});
        for (int k = 1; k <= 2; ++k) {
            r.Set(VR::CaseSteelAreaX(k), 0.0f);
            r.Set(VR::CaseSteelAreaY(k), 0.0f);
            r.Set(VR::CaseConcreteValueX(k), c.old);
            r.Set(VR::CaseConcreteValueY(k), c.old);
        }
        r.Set(VR::CaseSteelAreaY(1), c.need);
        rt::Put(model::PanelRebarFileNo, 1, r);
        BeamDesign.SectionState[b] = 0;
        RecheckPanelBars();
        rt::Get(model::PanelRebarFileNo, 1, r);
        EXPECT_FLOAT_EQ(r.Get(VR::CaseConcreteValueY(1)), c.want) << c.need << " " << c.old;
        EXPECT_EQ((BeamDesign.SectionState[b] & 8) != 0, c.want == Fck) << c.need << " " << c.old;
    }
    model::BarLibraries = keptLibraries;
    mat = kept;
}

}  // namespace
}  // namespace virmon
