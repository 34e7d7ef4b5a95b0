// Effective moment of inertia of the cracked sections of a span: the cube
// rule at the left support, mid span and right support, averaged.

#include <algorithm>
#include <cmath>

#include "engineering/design/beam_effective_inertia.h"
#include "engineering/design/section_formulas.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"

namespace virmon {

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
namespace Bars = model::BeamBars;

const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }

// Area (cm²) of a bar group; a slab strip's count field holds a spacing in cm.
double Area(const BeamLineModel& m, std::int32_t beam, const BeamRebarRecord& r, model::BeamBarGroup g) {
    // With the diameter in mm, d * d / 127.3 is the area of one round bar in cm², since 400 / pi
    // is about 127.3. Three bars of 16 mm give 3 * 256 / 127.3 = 6.03.
    const double n = r.Get(g.Count), d = r.Get(g.Diameter);
    // For a strip the result is per metre of width: 10 mm bars every 20 cm give 0.786 * 100 / 20 =
    // 3.93. A spacing below 1 counts as no bars, which also keeps the division away from zero.
    if (beam > m.BeamCount) return n < 1 ? 0.0 : d * d / 127.3 * 100 / n;
    return n * d * d / 127.3;
}

double Bent(const BeamLineModel& m, std::int32_t beam, const BeamRebarRecord& r) {
    return Area(m, beam, r, Bars::Bent) + Area(m, beam, r, Bars::SecondBent);
}

// Support bars of a neighbour counted at the line's end, scaled to the
// line's share when the line is narrower.
double NeighbourBars(const BeamLineModel& m, std::int32_t nb, const BeamRebarRecord& r, std::int32_t own,
                     bool leftSide) {
    // A missing neighbour, one outside the table or one with V15 set adds no steel; the test comes
    // before the table is read for widths.
    if (nb < 1 || !model::Model.BeamTable.InRange(nb) || Entry(nb).V15 != 0) return 0;
    // The shared support is the right end of a left neighbour, so the sides are swapped here.
    double A = Bent(m, nb, r) + Area(m, nb, r, leftSide ? Bars::RightTop : Bars::LeftTop);
    // Bit 2 lets a left neighbour's montage bars count and bit 1 a right neighbour's; strips are
    // left out of this.
    if (nb <= m.BeamCount && (r.Get(BeamRebarRecord::TopContinuation) & (leftSide ? 2 : 1)) != 0)
        A += Area(m, nb, r, Bars::Montage);
    const double wOwn = Entry(own).Width, wNb = Entry(nb).Width;
    // A 25 cm line beside a 50 cm neighbour is given half of its bars; a line of equal or greater
    // width keeps them in full.
    if (wOwn < wNb && wNb > 0) A *= wOwn / wNb;
    return A;
}

}  // namespace

// Fills At, b, Yt, Ig, Ie and Iefo of the model for span k, taking the support steel and moments
// from the first and last spans of the line. PreviousBottom carries over from one call to the
// next, so the order of calls matters. An empty line or a k past its end leaves the model
// untouched.
void EvaluateEffectiveInertia(BeamLineModel& m, std::size_t k) {
    if (m.Spans.empty() || k >= m.Spans.size()) return;
    const DeflectionSpan& first = m.Spans.front();
    const DeflectionSpan& last = m.Spans.back();
    const std::int32_t K = m.Spans[k].Beam;
    const int C = m.EndCondition;
    double At = Area(m, first.Beam, first.Rebar, Bars::Montage);
    double Ab = Area(m, first.Beam, first.Rebar, Bars::Straight);
    double Abent = Bent(m, first.Beam, first.Rebar);
    double AtL = Area(m, first.Beam, first.Rebar, Bars::LeftTop);
    const double AnL = NeighbourBars(m, m.LeftNeighbour, m.LeftRebar, first.Beam, true);
    double AtR = Area(m, last.Beam, last.Rebar, Bars::RightTop);
    const double AnR = NeighbourBars(m, m.RightNeighbour, m.RightRebar, last.Beam, false);
    if (m.Mode == 2 && m.RebarIncreasePercent >= 1) {
        const double f = (m.RebarIncreasePercent + 100) / 100.0;
        if (C == 3) AtR *= f;
        if (C == 4) AtL *= f;
        if (C == 3 || C == 4) {
            // PreviousBottom still holds the bottom steel of the call before this one; it is
            // overwritten further down, so this step has to stay ahead of that. With 20 percent, f
            // is 1.2.
            At = (At + m.PreviousBottom) * f;
        } else {
            Ab *= f;
            Abent *= f;
        }
    }
    // Bent bars count at the top of both supports and at the bottom of the span.
    const double AtopL = At + Abent + AtL + AnL, AtopR = At + Abent + AtR + AnR, Abot = Ab + Abent;
    m.PreviousBottom = Abot;
    // This raises just the stored m.At; the support totals were formed above and do not change.
    if (C == 3 && AtopR > At) At = AtopR;
    if (C == 4 && AtopL > At) At = AtopL;
    m.At = At;

    const model::BeamEntry& e = Entry(K);
    const double h = e.Depth, hv = e.V9;
    // A first beam with V10 of 1 or more gets a deeper support section: depth 50 with hv 20 gives
    // 70. Otherwise the depth of span k is used.
    const double h1 = Entry(first.Beam).V10 >= 1 ? Entry(first.Beam).Depth + hv : h;
    const double h2 = Entry(last.Beam).V11 >= 1 ? Entry(last.Beam).Depth + hv : h;
    m.b = e.Width;
    const double b = m.b;
    const double fyd = engineering::CrackedSectionSteelStrength(m.Mat.fyk, m.Mat.SteelFactor);
    const double ML0 = static_cast<double>(first.Record.Get(BeamRecord::LeftMoment, 1)) +
                       first.Record.Get(BeamRecord::LeftMoment, 2);
    const double MR0 = static_cast<double>(last.Record.Get(BeamRecord::RightMoment, 1)) +
                       last.Record.Get(BeamRecord::RightMoment, 2);
    // The order left support, mid span, right support is shared by Icr, Yt, Ig and Ie. Supports
    // pair with top steel, the span with bottom steel.
    const engineering::BransonSection sections[3] = {{h1, AtopL, ML0}, {h, Abot, m.Mspan}, {h2, AtopR, MR0}};
    double Icr[3] = {0, 0, 0};
    for (int j = 0; j < 3; ++j)
        engineering::CrackedSectionInertia(Icr[j], m.Yt[j], sections[j].Steel, b, sections[j].Depth, m.Mat.fcd, fyd,
                                           m.Mat.Ec);
    const engineering::SpanEffectiveInertia e3 =
        engineering::SpanEffectiveInertiaOf(sections, b, m.Mat.fct, C, [&](int j) { return Icr[j]; });
    for (int j = 0; j < 3; ++j) m.Ig[j] = e3.Ig[j], m.Ie[j] = e3.Ie[j];
    const double Ie1 = m.Ie[0], Iem = m.Ie[1], Ie2 = m.Ie[2];
    // Mid span weighs half and each support a quarter: 8, 4 and 12 give 0.5 * 4 + 0.25 * 20 = 7.
    m.Iefo = 0.5 * Iem + 0.25 * (Ie1 + Ie2);
}

}  // namespace virmon
