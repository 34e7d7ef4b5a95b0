// The connection of retrofit wall panels (new walls cast inside an existing
// frame) to that frame: shear ribs cut into the existing members and anchor
// rods along the two columns and along the beam, so that they carry the
// connection's shear; written into the panel's ".KMX" record.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/member_section_state.h"
#include "engineering/walls/panel_connection_shear.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "model/settings/panel_rod_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/design_progress.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;

double TensionStrength(double concreteClass) {
    return 1.106 * std::sqrt(std::max<double>(common::ConcreteStrength(concreteClass), 0)) / common::MaterialFactor(5);
}

double RodCapacity(double diameter) {
    double force = 0, length = 0;
    PanelRodForce(diameter, force, length, 6);
    return force;
}

// Rods for a demand: one more than the ribs, never below `least` nor 1; a
// rod that carries nothing takes the most a connection holds (100).
std::int32_t RodCount(double demand, double capacity, std::int32_t ribs, std::int32_t least) {
    double n = capacity > 0 ? rt::Int(demand / capacity) + 1 : 100;
    if (n <= ribs) n = ribs + 1;
    if (n < least) n = least;
    return static_cast<std::int32_t>(std::clamp(n, 1.0, 32767.0));
}

struct ColumnBars {
    std::int32_t n = 0;
    double d = 0;
    double area() const { return n * d * d / 127.3; }
};

// The existing bars of support column c that lie along the panel (t cm thick).
ColumnBars ExistingColumnBars(std::int32_t c, const model::BeamEntry& e) {
    ColumnBars bars;
    using Columns = decltype(model::Model.ColumnTable);
    if (c < 1 || !Columns::InRange(c) || model::ResultFiles.ExistingRebarMode == 0) return bars;
    // A column without existing-bar records keeps what is in the buffer:
    // start it empty, not with the previous column's bars.
    R& r = model::WorkBuffers.Rebar[1];
    for (auto f : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode}) r.Set(f, std::int16_t{0});
    int kind = 1;
    model::UseExistingRebar(kind, c, 1);
    const double B1 = model::Model.ColumnTable[c].SizeX, H1 = model::Model.ColumnTable[c].SizeY;
    const double t = e.Width;
    const std::int32_t n1 = r.Get(R::MainBarCount);
    const bool secondFamily = e.LineAxis > 2000;
    if (secondFamily ? B1 > H1 : B1 < H1) {
        bars.n = n1;
        bars.d = r.Get(R::MainBarDiameter);
    } else if ((secondFamily ? H1 : B1) > 0) {
        bars.d = r.Get(R::WebBarCode);
        bars.n = static_cast<std::int32_t>(rt::Int(t * n1 / (secondFamily ? H1 : B1)));
    }
    return bars;
}

}  // namespace

void DesignPanelRods() {
    const std::int32_t count = PanelRecords();
    PanelRunWork.RetrofitPanels = 0;
    // Only an existing building whose bars were surveyed has a frame to connect to.
    if (count == 0 || model::ResultFiles.ExistingRebarMode == 0) return;
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    SetPassCaption(common::LangText("PANELLERIN ROT HESABI", "PANELS ROT DESIGN"));
    model::PanelRodSettings rods = model::ProjectPanelRods();
    if (rods.Spacing == 0) rods.Spacing = 30;
    if (rods.Diameter == 0) rods.Diameter = 20;
    const double rodDiameter = rods.Diameter, rodSpacing = rods.Spacing;

    // The strengths of the run: the rods and ribs are worked in concrete class 6.
    const auto& mat = common::Materials;
    const double fcd = common::ConcreteStrength(6) / common::MaterialFactor(3);
    const double fctN = TensionStrength(6);
    const double fyd =
        mat.SteelClassStrength[std::clamp(MemberBars.Options.BarSteelClass, 0, 10)] / std::max(mat.SteelMaterialFactor, 1e-6f);
    engineering::MemberSection.DesignConcreteStrength = fcd;
    engineering::MemberSection.DesignSteelStrength = fyd;

    C& swl = MemberBars.Column;
    using Beams = decltype(model::Model.BeamTable);
    const std::int32_t divisor = std::max(model::Model.BeamDivisor, 1);
    for (std::int32_t n = 1; n <= count; ++n) {
        rt::Get(model::PanelFileNo, n, swl);
        rt::Get(model::PanelRebarFileNo, n, MemberBars.Rebar);
        const std::int32_t b = swl.Get(C::PanelLink);
        if (b < 1 || !Beams::InRange(b)) continue;
        const model::BeamEntry& e = model::Model.BeamTable[b];
        B beam;
        K kmx;
        rt::Get(model::BeamFileNo, b, beam);
        rt::Get(model::BeamRebarFileNo, b, kmx);
        for (auto f : {K::ColumnRibCount, K::ColumnRodCount, K::BeamRibCount, K::BeamRodCount})
            kmx.Set(f, std::int16_t{0});
        const std::int32_t sc = beam.Get(B::StartColumn), ec = beam.Get(B::EndColumn);
        if (!FrameColumn(e, sc) && !FrameColumn(e, ec)) {
            rt::Put(model::BeamRebarFileNo, b, kmx);
            continue;
        }
        ++PanelRunWork.RetrofitPanels;

        // The existing frame's concrete for the ribs cut into its beam.
        const std::int32_t frame = FrameColumn(e, sc) ? sc : ec;
        common::SetElementMaterial(model::Model.ColumnTable[frame].MaterialNumber);
        const double fctE = TensionStrength(common::Materials.CurrentConcreteClass);
        common::SetElementMaterial(e.MaterialNumber);

        // Height and lengths.
        auto level = [](std::int32_t s) {
            return s >= 0 && s <= 99 ? static_cast<double>(model::Model.StoreyTable[s].Level) : 0.0;
        };
        const std::int32_t storey = e.Number / divisor;
        double h = rt::Int(100 * (level(storey) - level(swl.Get(C::BottomStorey)))) / 100;
        if (h < 0.5) h = 0.5;
        const double L = PanelPlanLength(e);
        const double sFar = beam.Get(B::StartSupportOuter), sNear = beam.Get(B::StartSupportInner);
        const double eNear = beam.Get(B::EndSupportInner), eFar = beam.Get(B::EndSupportOuter);
        const double Lc = L - sNear - eNear;
        const double dS = sc > 0 ? (sFar + sNear) / 2 - sNear : 0;
        const double dE = ec > 0 ? (eNear + eFar) / 2 - eNear : 0;
        const double Lt = L + dS + dE;

        // Demands of the seismic cases 9..12: the storey shear V (its case
        // kV) and the connection shear T, from the beam-end shears of a
        // four-node wall, else from the end moments over the column centres.
        double V = 0, T = 0;
        std::int32_t kV = 0;
        for (std::int32_t k = 9; k <= 12; ++k) {
            for (const auto f : {C::ShearX, C::ShearY}) {
                const float v = std::abs(swl.Get(f, k));
                if (v > static_cast<float>(V)) {
                    V = v;
                    kV = k;
                }
            }
            const double Tk = engineering::PanelConnectionShear(swl, beam, k, Lt);
            if (Tk > T) T = Tk;
        }

        // Shares of one rib and of the columns.
        const double t = e.Width;
        const double Vb = 0.85 * fctN * t * 25 / 1000;
        using Columns = decltype(model::Model.ColumnTable);
        auto area = [](std::int32_t c) {
            return c >= 1 && Columns::InRange(c)
                       ? static_cast<double>(model::Model.ColumnTable[c].SizeX) * model::Model.ColumnTable[c].SizeY
                       : 0.0;
        };
        const double Vcol = 0.85 * fctN * std::min(area(sc), area(ec)) / 1000;

        // The weaker column's existing bars, shown and counted once.
        const ColumnBars startBars = ExistingColumnBars(sc, e), endBars = ExistingColumnBars(ec, e);
        const ColumnBars& weak = endBars.area() < startBars.area() ? endBars : startBars;
        const double Ac = weak.area();
        TextOutFont(common::LangText("Kolon donatisi=", "column rebar = ") + common::StrDot(weak.n) + "\xF8" +
                        common::StrDot(weak.d) + " As=" + common::FormatNum(Ac, "###0.##") + " cm2",
                    3, 28, 0);
        const double Fc = fyd * Ac / 1000;

        // Along the columns.
        const double Vr = RodCapacity(rodDiameter);
        const auto ribs = static_cast<std::int32_t>(rt::Int((h - 0.5) * 100 / 50));
        const auto least = static_cast<std::int32_t>(rt::Int((h - 0.5) * 100 / rodSpacing));
        kmx.Set(K::ColumnRibCount, static_cast<std::int16_t>(ribs));
        kmx.Set(K::ColumnRodCount, static_cast<std::int16_t>(std::min(RodCount(T - ribs * Vb - Fc, Vr, ribs, least), 100)));
        kmx.Set(K::ColumnRodDiameter, rt::CInt(rodDiameter));
        kmx.Set(K::ColumnRibLength, std::int16_t{25});
        kmx.Set(K::ColumnRibGap, std::int16_t{25});

        // Along the beam: friction of the gravity load less the seismic axial force.
        const auto N = [&](std::int32_t k) { return std::abs(swl.Get(C::AxialForce, k)); };
        const double Ne = kV < 11 ? std::max(N(9), N(10)) : std::max(N(11), N(12));
        const double Ff = 1.4 * (swl.Get(C::AxialForce, 1) - Ne);
        if (kmx.Get(K::BottomStraightDiameter) < 12) kmx.Set(K::BottomStraightDiameter, std::int16_t{12});
        if (kmx.Get(K::BottomStraightCount) < 2) kmx.Set(K::BottomStraightCount, std::int16_t{2});
        const double db = kmx.Get(K::BottomStraightDiameter);
        const double Fb = fyd * kmx.Get(K::BottomStraightCount) * db * db / 127.3 / 1000;
        const double VbE = 0.85 * fctE * t * 25 / 1000;
        const double Vbeam = Vb + Fb > VbE ? VbE : Vb;
        double dr = rodDiameter, g = 25;
        auto beamRibs = static_cast<std::int32_t>(rt::Int(Lc / 0.5));
        std::int32_t rods = RodCount(V - beamRibs * Vbeam - Vcol - Ff, Vr, beamRibs, 1);
        if (Lc / rods < 0.2) {
            // Rods 20 cm apart at most: the count is fixed and the rod grows.
            rods = std::max(1, static_cast<std::int32_t>(rt::RoundEven(std::max(Lc, 0.0) / 0.2)));
            const double own = mat.ConcreteClassStrength[std::clamp(common::Materials.CurrentConcreteClass, 0, 20)];
            if (own > 0) g = 5 * rt::RoundEven(25 * mat.ConcreteClassStrength[6] / own / 5);
            beamRibs = static_cast<std::int32_t>(rt::Int(Lc / ((25 + g) / 100)));
            const double rest = V - beamRibs * Vbeam - Vcol - Ff;
            const auto& lib = model::BarLibraries;
            const std::int32_t from = std::clamp(static_cast<std::int32_t>(rt::RoundEven(lib.BarGroupFrom12[3])), 1, 13);
            for (std::int32_t i = from; i <= std::min(lib.BarGroupCount[3], 13); ++i) {
                const double d = lib.BarTable[3][i];
                if (d <= rodDiameter) continue;
                dr = d;
                if (rods * static_cast<float>(RodCapacity(d)) > rest) break;
            }
        }
        kmx.Set(K::BeamRibCount, static_cast<std::int16_t>(std::max(beamRibs, 0)));
        kmx.Set(K::BeamRodCount, static_cast<std::int16_t>(std::min(rods, 100)));
        kmx.Set(K::BeamRodDiameter, rt::CInt(dr));
        kmx.Set(K::BeamRibLength, std::int16_t{25});
        kmx.Set(K::BeamRibGap, rt::CInt(g));
        rt::Put(model::BeamRebarFileNo, b, kmx);
    }
}

}  // namespace virmon
