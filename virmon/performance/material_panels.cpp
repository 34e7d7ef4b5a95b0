/*
 * Computes the closed-form confined concrete law of a beam section and plots it beside the steel
 * law, each in its own box on the current result picture. The concrete law is derived first and
 * carries a Valid flag; the curve and its peak are drawn only when that flag is set, otherwise the
 * box keeps its axes and shows dashes. Both functions read the shared current material state, so
 * the member's material must be set before they are called.
 */
#include "virmon/performance/material_panels.h"

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "platform/gui/colors.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/performance/material_laws.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::FormatNum;

constexpr gui::Color AxisColour = 0x404040;
constexpr gui::Color SteelColour = 0x8000;

// The two axes with their arrow heads, origin (x0 + 5, y1 - 5).
void Axes(gui::Picture& p, double x0, double y0, double x1, double y1) {
    // Picture y grows downward, so the origin sits near y1 and the stress axis runs up to y0.
    p.Line(x0 + 5, y1 - 5, x0 + 5, y0 + 5, AxisColour);
    p.Line(x0 + 5, y1 - 5, x1 - 5, y1 - 5, AxisColour);
    p.Line(x0 + 5, y0 + 5, x0 + 3, y0 + 10, AxisColour);
    p.Line(x0 + 5, y0 + 5, x0 + 7, y0 + 10, AxisColour);
    p.Line(x1 - 5, y1 - 5, x1 - 10, y1 - 3, AxisColour);
    p.Line(x1 - 5, y1 - 5, x1 - 10, y1 - 7, AxisColour);
}

}  // namespace

// Each early return leaves Valid false but keeps what was computed so far, which is why the caller
// can still print Fc for a section without a usable law.
BeamConcreteLaw BeamPanelConcreteLaw(double b, double h, double c, double as, double a2, double n, double s) {
    BeamConcreteLaw L;
    const common::MaterialState& m = common::Materials;
    L.Fc = common::ConcreteStrength(m.CurrentConcreteClass);
    const double fyw = common::SteelStrength(m.CurrentStirrupClass);
    // The core reaches 2 cm beyond the bar centres on each side: b = 30 and c = 4 give 30 - 2 * 2
    // = 26.
    L.CoreWidth = b - 2 * (c - 2);
    L.CoreDepth = h - 2 * (c - 2);
    const double b0 = L.CoreWidth, h0 = L.CoreDepth;
    // These tests protect the divisions below; bars filling the whole core would also make 1 - as
    // / (b0 * h0) zero or negative.
    if (b0 <= 0 || h0 <= 0 || s <= 0 || L.Fc <= 0 || as >= b0 * h0) return L;
    const double r1 = a2 / (h0 * s), r2 = n * a2 / (b0 * s);
    // Ke multiplies a reduction for the core's sides by one for the stirrup spacing in each
    // direction, then divides by the net concrete share. With a 26 × 56 core and s = 10 the
    // spacing factors are 0.808 and 0.911.
    L.Ke = (1 - ((h0 - 4) * (h0 - 4) + (b0 - 4) * (b0 - 4)) / (6 * b0 * h0)) * (1 - s / (2 * b0)) * (1 - s / (2 * h0)) /
           (1 - as / (b0 * h0));
    L.Fe = (L.Ke * r1 * fyw + L.Ke * r2 * fyw) / 2;
    // Without confining pressure (Fe = 0) this gives 2.254 - 1.254 = 1, so Fcc falls back to Fc
    // and Ecc to 0.002.
    L.Lam = 2.254 * std::sqrt(1 + 7.94 * L.Fe / L.Fc) - 2 * L.Fe / L.Fc - 1.254;
    L.Fcc = L.Fc * L.Lam;
    // Fc is in kg/cm² and the root wants MPa: Fc = 250 gives 50000 * 5 = 250000 kg/cm².
    L.Ec = 50000 * std::sqrt(L.Fc / 10);
    L.Ecc = 0.002 * (1 + 5 * (L.Lam - 1));
    // A Lam of 0.8 or less brings Ecc to zero or below, and the secant modulus divides by it.
    if (L.Ecc <= 0) return L;
    const double esec = L.Fcc / L.Ecc;
    // R has no finite value when the initial and the secant modulus are equal.
    if (L.Ec == esec) return L;
    L.R = L.Ec / (L.Ec - esec);
    L.Valid = true;
    return L;
}

void DrawBeamMaterialPanels(double b, double hi, double c, double as, double a2, double n, double s) {
    gui::Picture* pic = CurrentResultPicture();
    if (!pic) return;
    gui::Picture& p = *pic;

    // Concrete.
    {
        const double x0 = 8, y0 = 485, x1 = 300, y1 = 680;
        DrawHingeMarker(x0, y0, x1, y1, 15);
        const BeamConcreteLaw L = BeamPanelConcreteLaw(b, hi, c, as, a2, n, s);
        // The strain axis ends at 0.01 over 272 pixels, so a strain of 0.002 lies 54.4 pixels from
        // the origin.
        const double kx = (x1 - x0 - 20) / 0.01;
        if (L.Valid) {
            const double ky = (y1 - y0 - 20) / (1.3 * L.Fc);
            double px = x0 + 5, py = y1 - 5;
            // Fifty chords run from the origin through the strains 0.0001, 0.0003 and so on up to
            // 0.0099.
            for (int k = 0; k < 50; ++k) {
                const double ec = 0.0001 + 0.0002 * k;
                const double x = ec / L.Ecc;
                // At x = 1 the denominator becomes R, so the curve passes through Fcc exactly at
                // Ecc.
                const double stress = L.Fcc * x * L.R / (std::pow(x, L.R) + L.R - 1);
                const double qx = x0 + 5 + ec * kx, qy = y1 - 5 - stress * ky;
                p.Line(px, py, qx, qy, gui::QBColor(9));
                px = qx;
                py = qy;
            }
            Axes(p, x0, y0, x1, y1);
            p.SetForeColor(gui::QBColor(1));
            TextOutFont("fc", 3.5, 32, 2);
            TextOutFont("êc", 37, 42.3, 2);
            const double X = x0 + 5 + L.Ecc * kx, Y = y1 - 5 - L.Fcc * ky;
            p.Line(X, Y, X, y1 - 5, gui::QBColor(7));
            // Text is placed in character cells of 8 × 16 pixels, hence the divisions that tie the
            // label to the peak point.
            TextOutFont("fcc=" + FormatNum(L.Fcc / 10, "###0.0#") + " Mpa", X / 8, Y / 16 + 0.3, 2);
            TextOutFont("êcc=" + FormatNum(L.Ecc, "0.0#####"), X / 8, y1 / 16 - 0.3, 2);
            TextOutFont("fck=" + FormatNum(L.Fc / 10, "###0.0#") + " Mpa", 28, 36, 2);
            TextOutFont("Ke=" + FormatNum(L.Ke, "##0.0##"), 28, 37, 2);
            TextOutFont("fe=" + FormatNum(L.Fe, "##0.0##"), 28, 38, 2);
            TextOutFont("r=" + FormatNum(L.R, "##0.0##"), 28, 39, 2);
            TextOutFont("èc=" + FormatNum(L.Lam, "##0.0##"), 28, 40, 2);
        } else {
            Axes(p, x0, y0, x1, y1);
            p.SetForeColor(gui::QBColor(1));
            TextOutFont("fc", 3.5, 32, 2);
            TextOutFont("êc", 37, 42.3, 2);
            TextOutFont("fck=" + FormatNum(L.Fc / 10, "###0.0#") + " Mpa", 28, 36, 2);
            TextOutFont("Ke=-", 28, 37, 2);
            TextOutFont("fe=-", 28, 38, 2);
            TextOutFont("r=-", 28, 39, 2);
            TextOutFont("èc=-", 28, 40, 2);
        }
        TextOutFont(common::LangText("fc=fcc•x•r/(r-1+x )", "fc=fcc•x•r/(r-1+x )"), 10, 41, 3);
        // The exponent is written separately, slightly higher, into the gap left after x in the
        // formula.
        TextOutFont("r", 25, 40.6, 0);
    }

    // Steel.
    {
        const double x0 = 310, y0 = 485, x1 = 618, y1 = 680;
        DrawHingeMarker(x0, y0, x1, y1, 15);
        const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
        const SteelLaw law = SteelLawParameters(fy);
        // Without a yield strength only the curve is skipped; the axes and the law's values are
        // still written.
        if (fy > 0) {
            const double kx = (x1 - x0 - 20) / law.UltimateStrain, ky = (y1 - y0 - 20) / (1.2 * law.UltimateStress);
            const double yx = x0 + 5 + law.YieldStrain * kx, yy = y1 - 5 - fy * ky;
            p.Line(x0 + 5, y1 - 5, yx, yy, SteelColour);
            // The yield plateau is level, so the hardening branch starts at the height of fy.
            double px = x0 + 5 + law.HardeningStrain * kx, py = yy;
            p.Line(yx, yy, px, py, SteelColour);
            // The hardening branch in steps of 0.005 (counted, so that no
            // rounding adds or drops a step).
            const int steps = static_cast<int>(std::floor((law.UltimateStrain - law.HardeningStrain) / 0.005 + 1e-9));
            // A remainder shorter than one step is not drawn: a hardening range of 0.072 gives 14
            // steps and stops 0.002 before the ultimate strain.
            for (int k = 0; k <= steps; ++k) {
                const double es = law.HardeningStrain + 0.005 * k;
                const double qx = x0 + 5 + es * kx, qy = y1 - 5 - SteelStressStrainModel(es, fy) * ky;
                p.Line(px, py, qx, qy, SteelColour);
                px = qx;
                py = qy;
            }
        }
        Axes(p, x0, y0, x1, y1);
        p.SetForeColor(gui::QBColor(1));
        TextOutFont("fs", 41.5, 32, 2);
        TextOutFont("ês", 75.5, 42.5, 2);
        TextOutFont("fyk=" + FormatNum(fy / 10, "###0.0#") + " Mpa", 55, 37, 2);
        TextOutFont("êsy=" + FormatNum(law.YieldStrain, "0.0#####"), 55, 38, 2);
        TextOutFont("êsh=" + FormatNum(law.HardeningStrain, "0.0#####"), 55, 39, 2);
        TextOutFont("êsu=" + FormatNum(law.UltimateStrain, "0.0#####"), 55, 40, 2);
        TextOutFont("fsu=" + FormatNum(law.UltimateStress / 10, "###0.0#") + " Mpa", 55, 41, 2);
    }
}

}  // namespace virmon
