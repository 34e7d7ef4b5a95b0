// The panel reinforcement check on the demo's shear-wall panels, read
// through the viewer's start-up: the shared check tables against the
// panels' records, the flags of short moment and shear, and the design-mode
// write-backs, which change only the bar fields.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/panel_run.h"
#include "virmon/rebar_options/sufficiency_passes.h"
#include "virmon/wall/panel_reinforcement.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;
using C = model::VerticalMemberRecord;
using B = model::BeamRecord;

class PanelReinforcementDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.panelChecks = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        PanelCheck = PanelCheckState{};
    }
    // The first panel of the wanted family above the basement.
    std::int32_t Panel(bool alongX) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C swl;
            rt::Get(PanelFileNo, n, swl);
            const std::int32_t b = swl.Get(C::PanelLink);
            if (b < 1 || swl.Get(C::BottomStorey) < 1) continue;
            if ((Model.BeamTable[b].LineAxis > 2000) == alongX && Model.BeamTable[b].MaterialNumber == 0) return n;
        }
        return 0;
    }
    static void Scale(std::int32_t n, rt::LoadCaseField f, int slot, float value) {
        C swl;
        rt::Get(PanelFileNo, n, swl);
        swl.Set(f, slot, value);
        rt::Put(PanelFileNo, n, swl);
    }
    template <class Rec>
    static std::vector<std::uint8_t> Bytes(int file, std::int32_t n) {
        Rec r;
        rt::Get(file, n, r);
        return {r.data(), r.data() + Rec::Size};
    }
    // Bytes that differ outside the allowed fields.
    static std::string Outside(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                               const std::vector<std::pair<std::size_t, std::size_t>>& allowed) {
        std::string out;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i]) continue;
            bool ok = false;
            for (const auto& [from, size] : allowed) ok = ok || (i >= from && i < from + size);
            if (!ok) out += std::to_string(i) + ' ';
        }
        return out;
    }
};

TEST_F(PanelReinforcementDemoTest, CheckTablesComeFromThePanelsRecords) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = Panel(true);
    ASSERT_GT(n, 0);
    EXPECT_EQ(ComputePanelReinforcement(n, 1), 0);
    C swl;
    R rec;
    B beam;
    rt::Get(PanelFileNo, n, swl);
    rt::Get(PanelRebarFileNo, n, rec);
    const std::int32_t b = swl.Get(C::PanelLink);
    rt::Get(BeamFileNo, b, beam);
    const auto& e = Model.BeamTable[b];
    const auto& t = PanelCheck.Table;
    // A panel along X: Dx is the whole length with the overhangs, Dy the thickness.
    const double L = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    const double Dx = (beam.Get(B::StartSupportOuter) + L + beam.Get(B::EndSupportOuter)) * 100;
    EXPECT_NEAR(t[8][1], Dx, 1e-3);
    EXPECT_EQ(t[8][2], e.Width);
    // One horizontal bar per face over the length, of the record's diameter and spacing.
    const double dh = rec.Get(R::TieDiameter), sh = rec.Get(R::TieSpacing) == 0 ? 25 : rec.Get(R::TieSpacing);
    EXPECT_EQ(t[9][2], dh);
    EXPECT_EQ(t[9][3], sh);
    EXPECT_NEAR(t[9][4], dh * dh * 0.00785 * std::nearbyint(2 * Dx) / sh * t[8][5] / 1000, 1e-9);
    EXPECT_NEAR(t[9][1], 0.65 * t[8][6] * t[8][3] / 1000, 1e-9);
    EXPECT_NEAR(t[9][6], 0.22 * t[8][4] * t[8][3] / 1000, 1e-9);
    // The end columns stand on the axis crossings; their lever arms reach
    // the middle of the clear length between them.
    const double c1 = beam.Get(B::StartSupportInner), c2 = beam.Get(B::EndSupportInner);
    EXPECT_NEAR(t[1][4], -(L + c1 - c2) / 2, 1e-4);
    EXPECT_NEAR(t[2][4], (L - c1 + c2) / 2, 1e-4);
    EXPECT_EQ(t[1][5], 0);
    const std::int32_t column = beam.Get(B::StartColumn);
    R bars;
    rt::Get(VerticalRebarFileNo, column, bars);
    const double ne = bars.Get(R::MainBarCount), de = bars.Get(R::MainBarDiameter);
    const double nw = bars.Get(R::WebBarCount), dw = bars.Get(R::WebBarCode);
    EXPECT_NEAR(t[1][1], 2 * 0.00785 * (ne * de * de + nw * dw * dw), 1e-9);
    EXPECT_EQ(t[1][2], Model.ColumnTable[column].SizeX * Model.ColumnTable[column].SizeY);
    // The section model: the end zones and the web of the record.
    EXPECT_GT(engineering::MemberSection.SectionBarCount, 0);
    EXPECT_GE(PanelCheck.MomentResult[1][2], 1);
    EXPECT_GT(PanelCheck.MomentResult[1][1], 0);
}

// Under the codes with Sds the check stores the panel's moment capacity in
// the wall capacity field of its ".SWX" record, where the printed ductile
// foundation moments read Mpx and Mpy: a panel along X (on a second-family
// axis) its X value, a panel along Y its Y value; the other field and the
// carried bytes after the ZUR fields stay as they were.
TEST_F(PanelReinforcementDemoTest, CodesWithSdsStoreThePanelCapacityInItsWallCapacityField) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t saved = common::Materials.SeismicCodeIndex;
    common::Materials.SeismicCodeIndex = 6;
    for (const bool alongX : {true, false}) {
        SCOPED_TRACE(alongX);
        const std::int32_t n = Panel(alongX);
        ASSERT_GT(n, 0);
        R before;
        rt::Get(PanelRebarFileNo, n, before);
        before.Set(R::WallCapacityX, -1.0f);
        before.Set(R::WallCapacityY, -1.0f);
        rt::Put(PanelRebarFileNo, n, before);
        ComputePanelReinforcement(n, 1);
        R after;
        rt::Get(PanelRebarFileNo, n, after);
        EXPECT_GT(after.Get(alongX ? R::WallCapacityX : R::WallCapacityY), 0.0f);
        EXPECT_EQ(after.Get(alongX ? R::WallCapacityY : R::WallCapacityX), -1.0f);
        EXPECT_EQ(Outside(Bytes<R>(PanelRebarFileNo, n), std::vector<std::uint8_t>(before.data(), before.data() + R::Size),
                          {{R::WallCapacityX.offset, 8}}),
                  "");
    }
    common::Materials.SeismicCodeIndex = saved;
}

// The horizontal web bars take the material's second steel class: with
// S420 main bars (4200) and S220 ties (2200) under γs = 1.15, fyd =
// 2200 / 1.15 = 1913.04 kgf/cm², not 4200 / 1.15 = 3652.17.
TEST_F(PanelReinforcementDemoTest, HorizontalBarsTakeTheSecondSteelClass) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = Panel(true);
    ASSERT_GT(n, 0);
    auto& mat = common::Materials;
    mat.SteelClassStrength[1] = 2200, mat.SteelClassStrength[3] = 4200;
    mat.BeamColumnSteelClass = 3, mat.BeamColumnStirrupClass = 1;
    mat.SteelMaterialFactor = 1.15f;
    mat.DesignCodeIndex = 0;
    ComputePanelReinforcement(n, 1);
    EXPECT_NEAR(PanelCheck.Table[8][5], 1913.04, 1e-2);
}

// Under ACI 318 without gravity axial forces: ft = sqrt(250) = 15.8114,
// Vc = 0.5376 x 15.8114 x Aw / 1000 = 8.5002 Aw / 1000 and Vmax = 2.2 x
// 15.8114 x Aw / 1000 = 34.785 Aw / 1000; the ties' fyd is the S220 table
// value itself, 2200.
TEST_F(PanelReinforcementDemoTest, AciShearTermsWithoutGravityForces) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = Panel(true);
    ASSERT_GT(n, 0);
    for (const int k : {1, 2}) Scale(n, C::AxialForce, k, 0.0f);
    auto& mat = common::Materials;
    mat.ConcreteClassStrength[mat.BeamColumnConcreteClass] = 250;
    mat.SteelClassStrength[1] = 2200, mat.SteelClassStrength[3] = 4200;
    mat.BeamColumnSteelClass = 3, mat.BeamColumnStirrupClass = 1;
    mat.DesignCodeIndex = 3;
    ComputePanelReinforcement(n, 1);
    const auto& t = PanelCheck.Table;
    const double Aw = t[8][3];
    ASSERT_GT(Aw, 0);
    EXPECT_NEAR(t[8][6], 15.8114, 1e-4);
    EXPECT_NEAR(t[8][5], 2200, 1e-9);
    EXPECT_NEAR(t[9][1], 8.5002 * Aw / 1000, 1e-4 * Aw / 1000);
    EXPECT_NEAR(t[9][6], 34.785 * Aw / 1000, 1e-4 * Aw / 1000);
}

struct FlagCase {
    const char* name;
    bool alongX;
    bool moment, shear;
    std::int32_t flags;
};

TEST_F(PanelReinforcementDemoTest, ShortMomentAndShearSetTheirFlags) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const FlagCase cases[] = {
        {"panel along X, moment short", true, true, false, 1},
        {"panel along Y, moment short", false, true, false, 2},
        {"panel along X, shear short", true, false, true, 4},
        {"panel along Y, both short", false, true, true, 6},
    };
    for (const FlagCase& c : cases) {
        const std::int32_t n = Panel(c.alongX);
        ASSERT_GT(n, 0);
        const auto before = Bytes<C>(PanelFileNo, n);
        if (c.moment)
            for (int k = 9; k <= 12; ++k) Scale(n, c.alongX ? C::BottomMomentX : C::BottomMomentY, k, 1e5f);
        if (c.shear)
            for (int k = 9; k <= 12; ++k) Scale(n, c.alongX ? C::ShearX : C::ShearY, k, 1e5f);
        const auto rebar = Bytes<R>(PanelRebarFileNo, n);
        EXPECT_EQ(ComputePanelReinforcement(n, 1), c.flags) << c.name;
        // Out of design mode nothing is written (the code has no Sds).
        EXPECT_EQ(Bytes<R>(PanelRebarFileNo, n), rebar) << c.name;
        C swl;
        std::copy(before.begin(), before.end(), swl.data());
        rt::Put(PanelFileNo, n, swl);
    }
}

// A panel along X without end columns, pulled apart in every case and
// without moments: no seismic case has positive resisting sums on both
// sides, so no row governs; the direction reports zero moments and no
// moment flag.
TEST_F(PanelReinforcementDemoTest, APanelWithoutResistingSumsHasNoMomentFlag) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = Panel(true);
    ASSERT_GT(n, 0);
    for (int k = 1; k <= 22; ++k) {
        Scale(n, C::AxialForce, k, -100000.0f);
        for (const rt::LoadCaseField f : {C::TopMomentX, C::BottomMomentX, C::TopMomentY, C::BottomMomentY}) Scale(n, f, k, 0.0f);
    }
    C swl;
    rt::Get(PanelFileNo, n, swl);
    B beam;
    rt::Get(BeamFileNo, swl.Get(C::PanelLink), beam);
    beam.Set(B::StartColumn, static_cast<std::int16_t>(0));
    beam.Set(B::EndColumn, static_cast<std::int16_t>(0));
    rt::Put(BeamFileNo, swl.Get(C::PanelLink), beam);
    EXPECT_EQ(ComputePanelReinforcement(n, 1) & 3, 0);
    EXPECT_EQ(PanelCheck.MomentResult[1][3], 0);
    EXPECT_EQ(PanelCheck.MomentResult[1][1], 0);
    EXPECT_EQ(PanelCheck.MomentResult[2][0], 0);
}

// The sufficiency pass after a restore takes each panel's own check: a
// short moment marks the second value of the panel's direction, a short
// shear both, with the characteristic strength; a panel that passes gets
// the design strength in both.
TEST_F(PanelReinforcementDemoTest, TheRestorePanelPassMarksWhatThePanelCheckFinds) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    struct PassCase {
        const char* name;
        bool moment, shear, xShort, yShort;
    };
    const PassCase cases[] = {
        {"nothing short", false, false, false, false},
        {"moment short", true, false, true, false},
        {"shear short", false, true, true, true},
    };
    const std::int32_t n = Panel(true);
    ASSERT_GT(n, 0);
    const auto before = Bytes<C>(PanelFileNo, n);
    C swl;
    rt::Get(PanelFileNo, n, swl);
    common::SetElementMaterial(Model.BeamTable[swl.Get(C::PanelLink)].MaterialNumber);
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const float design = fck / common::MaterialFactor(3);
    for (const PassCase& c : cases) {
        std::copy(before.begin(), before.end(), swl.data());
        rt::Put(PanelFileNo, n, swl);
        for (int k = 9; k <= 12; ++k) {
            if (c.moment) Scale(n, C::BottomMomentX, k, 1e5f);
            if (c.shear) Scale(n, C::ShearX, k, 1e5f);
        }
        const std::int32_t runs = PanelCheck.Runs;
        RecheckPanelBars();
        EXPECT_GT(PanelCheck.Runs, runs) << c.name;
        R r;
        rt::Get(PanelRebarFileNo, n, r);
        EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(2)), c.xShort ? fck : design) << c.name;
        EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueY(2)), c.yShort ? fck : design) << c.name;
    }
    std::copy(before.begin(), before.end(), swl.data());
    rt::Put(PanelFileNo, n, swl);
}

// A retrofit panel without end bars gets default ones in design mode when
// the "PanBasOps" setting is on, worked by hand: an end zone of 100 cm (the
// minimum length; the thickness and length factors 0) in a 20 cm wall, the
// first 14 mm row (a = 196 / 127.3 = 1.540 cm2): Int(0.01 x 100 x 20 / a)
// + 1 = 13 bars; with 6 mm ties and ks = 25 the spacing limit is 15 cm,
// which Int(100 / (6 - 1)) = 20 passes, so 2 x Int(100 / 15) + 4 = 16 bars.
TEST_F(PanelReinforcementDemoTest, ARetrofitPanelTakesDefaultEndBarsWorkedByHand) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = Panel(true);
    ASSERT_GT(n, 0);
    C swl;
    rt::Get(PanelFileNo, n, swl);
    const std::int32_t b = swl.Get(C::PanelLink);
    ASSERT_EQ(Model.BeamTable[b].MaterialNumber, 0);
    const auto& bars = BarLibraries;
    ASSERT_EQ(bars.BarTable[3][static_cast<long>(bars.BarGroupFrom14[3])], 14);
    // Gravity only: the check asks for no further bars.
    for (const rt::LoadCaseField f : {C::AxialForce, C::TopMomentX, C::BottomMomentX, C::TopMomentY, C::BottomMomentY,
                                      C::ShearX, C::ShearY})
        for (int k = 9; k <= 22; ++k) swl.Set(f, k, 0.0f);
    rt::Put(PanelFileNo, n, swl);
    Model.BeamTable[b].Width = 20;
    auto& o = Options.Value;
    o[13][7] = 100, o[13][10] = 0, o[13][11] = 0, o[12][8] = 25;
    Model.OptionBit1 = 1;
    R rec;
    rt::Get(PanelRebarFileNo, n, rec);
    rec.Set(R::MainBarCount, std::int16_t{0});
    rec.Set(R::MainBarDiameter, std::int16_t{0});
    rec.Set(R::WebBarCode, std::int16_t{12});
    rec.Set(R::TieDiameter, std::int16_t{6});
    const R bare = rec;
    const auto endBars = [&](std::int32_t mode) {
        rt::Put(PanelRebarFileNo, n, bare);
        ComputePanelReinforcement(n, mode);
        R r;
        rt::Get(PanelRebarFileNo, n, r);
        return std::pair<int, int>(r.Get(R::MainBarCount), r.Get(R::MainBarDiameter));
    };
    struct Case {
        int setting, mode;
        std::pair<int, int> bars;
        const char* why;
    };
    const Case cases[] = {
        {1, -2, {16, 14}, "the setting on, an existing building's design"},
        {0, -2, {0, 0}, "the setting off"},
        {1, 2, {0, 0}, "a check without design"},
        {1, -1, {0, 0}, "a new building's design"},
    };
    for (const Case& c : cases) {
        Settings.PanBasOps = static_cast<decltype(Settings.PanBasOps)>(c.setting);
        EXPECT_EQ(endBars(c.mode), c.bars) << c.why;
    }
    // The 12 mm web leaves the 14 mm end bars; a thicker web bar is taken.
    rec.Set(R::WebBarCode, std::int16_t{16});
    rt::Put(PanelRebarFileNo, n, rec);
    Settings.PanBasOps = 1;
    ComputePanelReinforcement(n, -2);
    R r;
    rt::Get(PanelRebarFileNo, n, r);
    EXPECT_EQ(r.Get(R::MainBarDiameter), 16);
    Settings.PanBasOps = 0;
}

TEST_F(PanelReinforcementDemoTest, DesignModeWritesOnlyTheBarFields) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = Panel(true);
    ASSERT_GT(n, 0);
    C swl;
    rt::Get(PanelFileNo, n, swl);
    B beam;
    rt::Get(BeamFileNo, swl.Get(C::PanelLink), beam);
    const std::int32_t columns[2] = {beam.Get(B::StartColumn), beam.Get(B::EndColumn)};

    // A shear just above the capacity: more horizontal bars, whose shear
    // capacity then covers it.
    ComputePanelReinforcement(n, 1);
    const double Vr = PanelCheck.Table[9][1] + PanelCheck.Table[9][4];
    const double Vd = std::fabs(PanelCheck.Table[9][5]);
    ASSERT_GT(Vd, 0);
    for (int k = 9; k <= 12; ++k) Scale(n, C::ShearX, k, static_cast<float>(swl.Get(C::ShearX, k) * 1.1 * Vr / Vd));
    const auto rebar = Bytes<R>(PanelRebarFileNo, n);
    const std::int32_t flags = ComputePanelReinforcement(n, -1);
    EXPECT_EQ(flags & 4, 0);
    R after;
    rt::Get(PanelRebarFileNo, n, after);
    const double s = after.Get(R::TieSpacing), d = after.Get(R::TieDiameter);
    EXPECT_TRUE(s == 20 || s == 15 || s == 10 || s == 5) << s;
    const double Vs = d * d * 0.00785 * PanelCheck.Table[8][1] * 2 / (s < 10 ? 25 : s) * PanelCheck.Table[8][5] / 1000;
    EXPECT_NEAR(PanelCheck.Table[9][4], Vs, 0.01 * Vs);
    EXPECT_GE(PanelCheck.Table[9][1] + Vs, std::fabs(PanelCheck.Table[9][5]) * 0.999);
    const std::vector<std::pair<std::size_t, std::size_t>> bars = {
        {R::TieDiameter.offset, 2}, {R::TieSpacing.offset, 2}, {R::MainBarCount.offset, 2},
        {R::MainBarDiameter.offset, 2}, {R::WebBarCount.offset, 2}, {R::WebBarCode.offset, 2},
        {R::CaseConcreteValueX(2).offset, 4}, {R::CaseConcreteValueY(2).offset, 4}};
    EXPECT_EQ(Outside(rebar, Bytes<R>(PanelRebarFileNo, n), bars), "");

    // A moment beyond every bar: the end columns, web and end zones are
    // tried, the panel is marked with its concrete strength.
    for (int k = 9; k <= 12; ++k) Scale(n, C::BottomMomentX, k, 1e5f);
    const auto rebar2 = Bytes<R>(PanelRebarFileNo, n);
    const auto col0 = Bytes<R>(VerticalRebarFileNo, columns[0]);
    const auto col1 = Bytes<R>(VerticalRebarFileNo, columns[1]);
    EXPECT_EQ(ComputePanelReinforcement(n, -1), 1);
    rt::Get(PanelRebarFileNo, n, after);
    EXPECT_FLOAT_EQ(after.Get(R::CaseConcreteValueX(2)),
                    common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass]);
    EXPECT_EQ(Outside(rebar2, Bytes<R>(PanelRebarFileNo, n), bars), "");
    const std::vector<std::pair<std::size_t, std::size_t>> columnBars = {
        {R::MainBarCount.offset, 2}, {R::MainBarDiameter.offset, 2}, {R::WebBarCount.offset, 2},
        {R::WebBarCode.offset, 2}, {R::CaseSteelAreaX(2).offset, 4}, {R::CaseSteelAreaY(2).offset, 4}};
    EXPECT_EQ(Outside(col0, Bytes<R>(VerticalRebarFileNo, columns[0]), columnBars), "");
    EXPECT_EQ(Outside(col1, Bytes<R>(VerticalRebarFileNo, columns[1]), columnBars), "");
    // The end columns got more bars.
    R c0;
    rt::Get(VerticalRebarFileNo, columns[0], c0);
    R c0before;
    std::copy(col0.begin(), col0.end(), c0before.data());
    EXPECT_GE(c0.Get(R::MainBarCount) * c0.Get(R::MainBarDiameter) * c0.Get(R::MainBarDiameter),
              c0before.Get(R::MainBarCount) * c0before.Get(R::MainBarDiameter) * c0before.Get(R::MainBarDiameter));
}

// The design run takes the check's flags into the panel's record: a shear
// beyond the capacity marks the record's shear bit and shows the concrete at
// its class strength in both directions.
TEST_F(PanelReinforcementDemoTest, DesignRunTakesTheShearFlag) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = Panel(true);
    ASSERT_GT(n, 0);
    DesignPanelsLoop(n);
    R before;
    rt::Get(PanelRebarFileNo, n, before);
    EXPECT_EQ(before.Get(R::CheckFlags) & 8, 0);
    const std::int32_t runs = PanelCheck.Runs;
    for (int k = 9; k <= 12; ++k) Scale(n, C::ShearX, k, 1e5f);
    DesignPanelsLoop(n);
    EXPECT_EQ(PanelCheck.Runs, runs + 1);
    R after;
    rt::Get(PanelRebarFileNo, n, after);
    EXPECT_EQ(after.Get(R::CheckFlags) & 8, 8);
    EXPECT_EQ(after.Get(R::CaseConcreteValueX(2)), after.Get(R::CaseConcreteValueY(2)));
    EXPECT_GT(after.Get(R::CaseConcreteValueX(2)), before.Get(R::CaseConcreteValueX(2)));
    // The horizontal bars were redesigned as far as the bar table goes.
    EXPECT_GE(after.Get(R::TieDiameter), before.Get(R::TieDiameter));
}

}  // namespace
}  // namespace virmon::test
