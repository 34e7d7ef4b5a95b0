// The horizontal soil and water loads on shear-wall panels of the member
// loads chapter, with the soil data, the earth-pressure coefficients and the
// seismic pressure of each load over the height of its panel stack.

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/slab_beam/beam_fields.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/load_pictures.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/walls/earth_pressure.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::slab_beam {

using model::Model;

// Copies the library's coefficients for a friction angle in degrees and a horizontal coefficient
// ch, and derives Kad as Kae less Ka, the part the earthquake adds to the active pressure: Kae
// 0.45 and Ka 0.30 give 0.15. PrintPanelLoadTable also calls it with ch 0 where it needs K0 alone.
EarthPressure EarthPressureCoefficients(double frictionDeg, double ch) {
    const engineering::SoilPressureCoefficients k = engineering::SoilPressureCoefficientsOf(frictionDeg, ch);
    EarthPressure e;
    e.K0 = k.K0;
    e.Ka = k.Ka;
    e.Theta = k.Lambda;
    e.Kae = k.Kae;
    e.Kad = e.Kae - e.Ka;
    return e;
}

namespace {

const std::string V(1, BoxVertical);

// The top level (m) of a panel beam.
double PanelTop(std::int32_t b) {
    // The storey is the whole part of number / divisor: with a divisor of 100, number 305 lies on
    // storey 3. A storey outside 0..99 counts as level 0, which keeps the read inside the table.
    const long storey = static_cast<long>(rt::Int(static_cast<double>(Beam(b).Number) / Model.BeamDivisor));
    const double level = storey >= 0 && storey <= 99 ? Model.StoreyTable[storey].Level : 0;
    // Dividing the sum by 200 takes the mean of the two ends and turns cm into m in one step: ends
    // at -20 and -40 lower the top by 0.30 m.
    return (Beam(b).StartLevel + Beam(b).EndLevel) / 200.0 + level;
}

bool ValidBeam(std::int32_t b) { return b >= 1 && b <= decltype(Model.BeamTable)::Upper; }

// Top and bottom of the stack of panels through the panel of beam b.
void PanelStack(std::int32_t b, double& top, double& bottom) {
    // The panel's own top and bottom come first, so a beam without a usable panel record still
    // gets a result and the walks below only have to extend it.
    top = PanelTop(b);
    bottom = top - Beam(b).Depth / 100.0;
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, b, r);
    const std::int32_t own = r.Get(model::BeamRecord::PanelRecord);
    const long records = model::ResultFiles.PanelRecordCount;
    if (own <= 0 || own > records) return;
    using VM = model::VerticalMemberRecord;
    // Follows one link field from piece to piece and overwrites top or bottom at each accepted
    // one, so the last piece reached decides. A link of 0 or past the record count, a piece
    // without external load or one whose beam index is out of range ends the walk; pieces behind
    // it are not looked at.
    const auto walk = [&](model::I16 next, bool up) {
        VM piece;
        rt::Get(model::PanelFileNo, own, piece);
        // Each piece once: a damaged chain that comes back to a piece ends the walk.
        std::unordered_set<std::int32_t> seen{own};
        for (;;) {
            const std::int32_t n = piece.Get(next);
            if (n <= 0 || n > records || !seen.insert(n).second) return;
            rt::Get(model::PanelFileNo, n, piece);
            if (piece.Get(VM::PanelExternalLoad) == 0) return;
            const std::int32_t beam = piece.Get(VM::PanelLink);
            if (!ValidBeam(beam)) return;
            if (up) top = PanelTop(beam);
            else bottom = PanelTop(beam) - Beam(beam).Depth / 100.0;
        }
    };
    // Each walk reads the starting record anew, so where the upward walk ends has no effect on the
    // downward one.
    walk(VM::MemberAbove, true);
    walk(VM::MemberBelow, false);
}

}  // namespace

PanelBeamIndex::PanelBeamIndex() {
    // emplace keeps the first entry of a number: if beams 4 and 9 are panels with the same number,
    // Find returns 4.
    for (std::int32_t b = 1; b <= Model.BeamTotal && b <= decltype(Model.BeamTable)::Upper; ++b)
        if (BeamIsPanel(b)) First.emplace(Beam(b).Number, b);
}

std::int32_t PanelBeamIndex::Find(std::int32_t number) const {
    const auto it = First.find(number);
    // 0 can stand for "no such panel" because beam indices start at 1.
    return it == First.end() ? 0 : it->second;
}

void PrintPanelLoadTable() {
    const auto& s = Services;
    const int code = model::Options.SeismicCodeIndex();
    const bool older = code <= 5;
    const bool mononobe = model::DynamicSoilPressureBySds(s.SoilPressureOptions);
    const double importance = Model.ImportanceFactor, sds = Model.SpectralAccelerationS, gamma = s.SoilUnitWeight;
    // With importance 1 and ground acceleration 0.4 this is 0.3 × 2 × 0.4 = 0.24.
    const double chOlder = 0.3 * (importance + 1) * s.GroundAcceleration;
    EarthPressure head = EarthPressureCoefficients(s.SoilFrictionAngle, chOlder);
    if (!older && !mononobe) head.Kad = head.Ka;

    if (Engine.LineY <= Engine.UsablePageHeight - 150) Engine.LineY += 3;
    else PrintPageHeader(1);
    ChapterFrame::StoreStartPage(8);
    const auto widths = {7, 7, 7, 8, 8, 8, 8, 11};
    ChapterFrame f;
    f.Title = common::LangText("  PANEL YATAY YÜK BİLGİLERİ", "  HORIZONTAL LOADS ON PANEL");
    bool first = true;
    f.AfterTitle = [&] {
        // The soil data belong under the first title only; the flag, held by reference, makes a
        // later call of this hook print nothing.
        if (!first) return;
        first = false;
        const auto text = [](const std::string& t) {
            double x = Engine.LineX + 4;
            PrintLine(PrintableText(t), x, Engine.LineY, 8, 0);
        };
        Engine.LineY += 4;
        text(common::LangText("ZEMIN BIRIM HACIM AGIRLIGI", "UNIT WEIGHT OF SOIL       ") + "=" +
             common::FormatNum(gamma * model::Options.ForceUnitFactor, "###0.0#") + (model::Options.ForceUnitFactor == 1 ? "  t/m³" : "  kN/m³"));
        Engine.LineY += 3;
        text(common::LangText("ZEMIN ICSEL SURTUNME ACISI", "INTERNAL FRICTION ANGEL OF SOIL") + "=" + common::FormatNum(s.SoilFrictionAngle, "###0.0#") + "°");
        Engine.LineY += 3;
        const auto n = [](double v) { return common::FormatNum(v, "###0.0##"); };
        std::string coefficients = older ? "Ch=" + n(chOlder) + ",  è=" + n(head.Theta) + ",  ë=0,  Kat=" + n(head.Kae) + ",  Kas=" + n(head.Ka) +
                                               ",  Kad=" + n(head.Kad)
                                         : "Kas=" + n(head.Ka);
        coefficients += older || mononobe || s.SoilPressureMethod == 3 ? "    Qe = 3 × Y × Kae × (Zo + Y1) × (1 - (Zo + Y1) / H)" : "    Qe = 0.4 × SDs × Y × Hb";
        text(coefficients);
        Engine.LineY += 3;
        text(common::LangText("Su deprem yuku", "Water seismic load") +
             (older ? " : Ch=0.3·(I+1)·Ao,   P(z)=7/12 Ch Í z (1-z/H)" : " : Qe=7/12·(0.4·Sds)·H²,    P(z)=7/8·(0.4·Sds) (z·H)½"));
        Engine.LineY += 3;
        PlaceSoilPressurePicture(older, mononobe, model::UniformStaticSoilPicture(s.SoilPressureOptions));
    };
    f.HeadLines = {TopRule(" ", widths),
                   PrintableText(" ¡Panel  ¡   A1  ¡   A2  ¡   Q1   ¡   Q2   ¡") + "    Hb  ¡   Qe   ¡" + common::LangText(" Yuk tipi  ", "Loads Type ") + V,
                   model::Options.PressureUnitFactor == 1 ? " ¡ no    ¡    m  ¡    m  ¡  t/m²  ¡  t/m²  ¡    m   ¡  t/m²  ¡           ¡"
                                                          : " ¡ no    ¡    m  ¡    m  ¡  kN/m² ¡  kN/m² ¡    m   ¡  t/m²  ¡           ¡",
                   SeparatorRule(" ", widths)};
    f.Bottom = BottomRule(" ", widths);
    f.PrintHead();

    const PanelBeamIndex panels;
    const double k = model::Options.LineLoadUnitFactor;
    for (long i = 1; i <= Model.ExternalLoadCount && i <= decltype(Model.ExternalLoadTable)::Upper; ++i) {
        const model::ExternalLoadEntry& e = Model.ExternalLoadTable[i];
        if (e.V8 != 1 || e.Number < 1) continue;
        f.BreakTest(10);
        const bool water = e.V6 == 1;
        double kad = 0;
        if (water || mononobe || older) {
            // A newer code with the mononobe option takes ch from SDs, so SDs 1.0 gives 0.24;
            // otherwise the value from the ground acceleration stays.
            const double ch = !older && mononobe ? 0.24 * sds : chOlder;
            EarthPressure p = EarthPressureCoefficients(s.SoilFrictionAngle, ch);
            kad = !older && !mononobe ? p.Ka : p.Kad;
        }
        if (!StoreySelected(e.Number, Model.BeamDivisor)) continue;
        std::string row = " ¡" + PadText(common::ElementLetter("P") + common::ElementName(e.Number, Model.BeamDivisor), 7) + V + FieldNum(e.V2, 7, 2) + V +
                          FieldNum(e.V3, 7, 2) + V + FieldNum(e.V4 * k, 8, 3) + V + FieldNum(e.V5 * k, 8, 3) + V;
        // These blanks have the widths of the Hb and Qe cells, so a load whose panel is not found,
        // or whose height h comes out too small, still prints a complete row.
        std::string cells = "        ¡        ¡";
        if (const std::int32_t b = panels.Find(e.Number); b > 0) {
            double top = 0, bottom = 0;
            PanelStack(b, top, bottom);
            // Hb is the height of the whole loaded stack, not of the one panel that carries this
            // entry.
            const double hb = top - bottom;
            const double q1 = std::fabs(e.V4), q2 = std::fabs(e.V5), a1 = std::fabs(e.V2), a2 = std::fabs(e.V3);
            const double h0 = PanelTop(b);
            const double k0 = EarthPressureCoefficients(s.SoilFrictionAngle, 0).K0;
            // Turns the upper pressure into the depth of soil that causes it at rest: q1 0.9 with
            // gamma 1.8 and K0 0.5 gives 1.0 m. Without a unit weight or K0 the depth is 0 instead
            // of a division by zero.
            double z1 = gamma > 0 && k0 > 0 ? q1 / gamma / k0 : 0;
            double h = 0, zo = 0, y1 = 0;
            if (a1 > 0) {
                h = h0 - a1;
                // An exact 0 becomes 0.01, which still passes the test below and keeps h usable as
                // a divisor. A negative h stays and leaves the cells blank.
                if (h == 0) h = 0.01;
                zo = z1;
                y1 = a2 / 2;
            } else {
                // The lower pressure gives a second estimate of the depth above the load once the
                // load height a2 is taken off: q2 3.6 with gamma 1.8, K0 0.5 and a2 3 gives 4 - 3
                // = 1 m. The mean of both estimates is zo.
                double z2 = gamma > 0 && k0 > 0 ? q2 / (gamma * k0) - a2 : 0;
                // Equal pressures at both ends (within 0.01) mean a uniform load, which is given
                // no added depth.
                if (std::fabs(q1 - q2) < 0.01) z1 = z2 = 0;
                // A negative second depth, or a load that starts from 0, falls back on the first
                // estimate, so zo then equals z1.
                if (z2 < 0 || q1 == 0) z2 = z1;
                zo = (z1 + z2) / 2;
                h = h0 + zo;
                y1 = zo + a2 / 2;
            }
            if (h >= 0.01) {
                double qe;
                if (water) qe = 7.0 / 12.0 * (0.4 * sds) * hb * hb;
                else if (older || mononobe) qe = 3 * gamma * kad * (zo + y1) * (1 - (zo + y1) / h);
                else qe = gamma * (0.4 * sds) * hb;
                cells = FieldNum(hb, 8, 2) + V + FieldNum(qe, 8, 3) + V;
            }
        }
        row += cells + PadText(PrintableText(water ? common::LangText("Su yuku", "Water load") : common::LangText("Zemin yuku", "Soil load")), 11) + V;
        f.Line(row);
    }
    f.Close();
}

}  // namespace dralip::slab_beam
