// Picture figures, box texts, section checks and notes of the beam window.

#include "virmon/toolwindows/beam_tool_checks.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/project/project_model.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/seismic/section_capacity.h"

namespace virmon {

namespace {

// Turns the loaded window state into what the beam window shows: picture coordinates, box texts,
// section labels, notes and moment capacities. The order of calls matters. SetContinuingCounts
// must run first, because CheckBeamToolSections reads its counts for the supports seen from the
// neighbours. The check then stores provided areas in the state, and BeamToolNotesOf takes its Mr
// values from them. SectionShortfall is only raised here and never cleared, so a value left from
// an earlier pass stays.
constexpr gui::Color Navy = gui::RGB(0, 0, 128);
constexpr gui::Color Red = gui::RGB(255, 0, 0);

// Areas are narrowed to float before they are summed or compared, so the montage check sets a
// float against a float limit.
float A(const BarGroup& g) { return static_cast<float>(BarArea(g.Count, g.Diameter)); }
float A(double n, double d) { return static_cast<float>(BarArea(n, d)); }

std::string Num(double v) { return common::StrDot(v); }

// The limit of 10 is the one LoadSide uses before it fills the neighbour's top boxes; if the two
// differed, a section would count empty boxes or miss filled ones.
bool TopJoined(const BeamToolSide& side) { return UsableNeighbour(side.Neighbour) && side.TopDifference < 10; }
bool BottomJoined(const BeamToolSide& side) { return UsableNeighbour(side.Neighbour) && side.BottomDifference < 10; }

// A neighbour's support group stands as its own group (boxes 16 to 19).
bool ShownApart(const BeamToolState& s, int box) {
    const bool left = box == BoxLeftNextTop || box == BoxLeftNextBottom;
    const bool top = box == BoxLeftNextTop || box == BoxRightNextTop;
    const BeamToolSide& side = left ? s.Left : s.Right;
    // A mark is set when the neighbour is much wider or when TakeOver has copied or merged its
    // group. With a mark sum of 0 the bars are still in the neighbour's box alone and can be added
    // without counting them twice.
    const std::int32_t marks = top ? side.TopWide + side.TopAddSource : side.BottomWide + side.BottomAddSource;
    return s.Group(box).HasBars() && marks == 0;
}

// Takes the last filled entry of the beam bar table as the largest, so the table has to ascend. An
// unusable count gives 0, and then no anchorage mark is drawn, as no diameter lies below 0.
float LargestBeamBar() {
    const auto& r = common::RebarRules;
    const std::int32_t n = r.BarGroupCount[2];
    return n >= 1 && n <= 13 ? r.BarTable[2][n] : 0.0f;
}

}  // namespace

BeamToolPicture BeamToolPictureOf(double W, double H, const BeamToolState& s) {
    BeamToolPicture p;
    // Everything is rounded to whole pixels step by step, each figure from the rounded one before
    // it. W = 1000 gives xL 200, xR 800, S 600, q 150 and c 30.
    p.W = std::nearbyint(W);
    p.H = std::nearbyint(H);
    p.xL = std::nearbyint(0.2 * p.W);
    p.xR = std::nearbyint(0.8 * p.W);
    p.S = p.xR - p.xL;
    p.q = std::nearbyint(p.S / 4);
    p.c = std::nearbyint(p.S / 20);
    p.LeftReach = s.Left.Neighbour != 0 ? p.q : p.c;
    p.RightReach = s.Right.Neighbour != 0 ? p.q : p.c;
    // On kinds 3 and 4 the additional bars run over the whole span and c beyond it, 630 pixels for
    // a window 1000 wide; on the other kinds they stop at the quarter, 150.
    p.AddReach = s.BeamKind == 3 || s.BeamKind == 4 ? p.S + p.c : p.q;
    return p;
}

void SetContinuingCounts(BeamToolState& s, const BeamToolOptions& o) {
    auto side = [&](BeamToolSide& d, const BarGroup& top) {
        float ratio = 1;
        d.ContinuingCount = std::nearbyint(top.Count);
        d.ContinuingMontage = std::nearbyint(s.Group(BoxMontage).Count);
        if (d.Neighbour >= 1 && o.WidthReduction == 1) {
            const double nbWidth = model::Model.BeamTable[d.Neighbour].Width;
            // Only a neighbour narrower than this beam reduces the count. With widths 40 and 30
            // the ratio is 0.75: 5 support bars give 3.75 and count as 4, while 3 montage bars
            // give 2.25 and count as 2.
            if (s.Width > nbWidth && s.Width > 0) ratio = static_cast<float>(nbWidth / s.Width);
            d.ContinuingCount = common::RoundUp(double(ratio) * top.Count);
            d.ContinuingMontage = std::floor(double(ratio) * s.Group(BoxMontage).Count);
        }
    };
    side(s.Left, s.Group(BoxLeftTop));
    side(s.Right, s.Group(BoxRightTop));
}

std::string BeamToolBoxText(const BeamToolState& s, int box) {
    constexpr const char* Empty = "--------";
    if (box == BoxStirrup) {
        // The product is 0 as soon as the spacing or the diameter is missing, so one test covers
        // both.
        if (s.MidZoneSpacing * s.EditStirrupDiameter <= 0) return Empty;
        return Num(s.StirrupCount) + "Ø" + Num(s.EditStirrupDiameter) + "/" + Num(s.MidZoneSpacing) + "/" +
               Num(s.ConfinementSpacing);
    }
    const BarGroup& g = s.Group(box);
    if (!g.HasBars()) return Empty;
    // Relies on the four neighbour support boxes being the last in the box order. A group already
    // taken into the beam's own box shows dashes here, so its bars do not appear twice.
    if (box >= BoxLeftNextTop && !ShownApart(s, box)) return Empty;
    return Num(g.Count) + "Ø" + Num(g.Diameter);
}

std::string BeamToolBoxAreaText(const std::string& boxText, int box) {
    std::string t = boxText;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    const std::size_t at = t.find("Ø");
    // The dashes of an empty box hold no Ø and end here. The stirrup text does hold one, hence its
    // own test.
    if (t.empty() || at == std::string::npos || box == BoxStirrup) return {};
    const double n = std::nearbyint(common::ValDot(t.substr(0, at)));
    // Ø takes more than one byte in UTF-8, so the diameter starts after the length of the sign and
    // not one character on.
    const double d = std::nearbyint(common::ValDot(t.substr(at + std::string("Ø").size())));
    return common::FormatNum(BarArea(n, d), "###0.00") + " cm²";
}

SectionLabel SectionLabelOf(double provided, double required, double sectionArea, bool withRatio) {
    SectionLabel l;
    l.Checked = true;
    l.Provided = provided;
    l.Required = required;
    // Half a percent of shortage is tolerated: against 10.00 required the limit is 9.95, so 9.96
    // passes and 9.94 is short. The sign in the text follows this flag, not the bare numbers.
    l.Short = required * 0.995 > provided;
    l.Colour = l.Short ? Red : Navy;
    std::string ratio;
    // A section without area has no ratio to show.
    if (withRatio && sectionArea > 0) {
        const float r = static_cast<float>(provided / sectionArea);
        // Too much steel turns the label red but leaves Short unset, so it does not raise
        // SectionShortfall. For example 30 cm² on 1200 cm² gives 0.025 and adds the ratio to the
        // text.
        if (r > 0.02f) {
            ratio = ", As/Ac=" + common::FormatNum(r, "0.000") + " > 0.02";
            l.Colour = Red;
        }
    }
    l.Text = common::FormatNum(provided, "###0.00") + " cm²" + (l.Short ? " < " : " > ") + "As=" +
             common::FormatNum(required, "###0.00") + " cm²" + ratio;
    return l;
}

double StirrupCountOf(double L, double z, double s, double s2) {
    // Both zones are counted with their end stirrups, so the middle part gives up one. L = 5, z =
    // 100, s = 20, s2 = 10 gives 2 * 11 + (300 / 20 - 1) = 22 + 14 = 36. With z = 0 the result is
    // 2 + 24 = 26, the same as the evenly spaced case below.
    if (s2 > 0 && s > 0) return 2 * std::floor(z / s2 + 1) + std::floor((100 * L - 2 * z) / s - 1);
    if (s2 > 0) return 2 * std::floor(z / s2 + 1);
    if (s > 0) return std::nearbyint(100 * L / s + 1);
    return 0;
}

BeamToolCheck CheckBeamToolSections(BeamToolState& s, const BeamToolOptions& o) {
    BeamToolCheck c;
    // Montage against the top-steel limit.
    c.MontageShort = static_cast<float>(s.TopSteelLimit) > A(s.Group(BoxMontage));
    if (c.MontageShort) s.SectionShortfall = 1;

    const double montage = A(s.Group(BoxMontage));
    const double bents = double(A(s.Group(BoxBent1))) + A(s.Group(BoxBent2));
    const double straight = A(s.Group(BoxStraight));
    // The label index follows the order of SectionLabelNames. Besides the montage check above,
    // this is the place that raises SectionShortfall, so a section that must not block has to
    // bypass it.
    auto put = [&](int label, BeamSection sec, const SectionLabel& l) {
        c.Labels[static_cast<std::size_t>(label)] = l;
        if (l.Short) s.SectionShortfall = 1;
        s.ProvidedArea(sec) = l.Provided;
        s.RequiredArea(sec) = l.Required;
    };
    // Steel at the top face of one support: the beam's own montage, additional and bent bars, then
    // the neighbour's bent bars if the top faces meet. The neighbour's montage counts only when
    // its continuation bit is set for this joint.
    auto topFace = [&](const BeamToolSide& side, int addBox, int nbBent, int nbMontage) {
        double p = montage + A(s.Group(addBox)) + bents;
        if (TopJoined(side)) {
            p += A(s.Group(nbBent));
            if (side.TopContinuous >= 1) p += A(s.Group(nbMontage));
        }
        return p;
    };
    // Bent bars are left out, since they are counted at the top over a support and at the bottom
    // in the span.
    auto bottomFace = [&](const BeamToolSide& side, int addBox, int nbStraight) {
        double p = straight + A(s.Group(addBox));
        if (BottomJoined(side) && side.BottomContinuous >= 1) p += A(s.Group(nbStraight));
        return p;
    };
    put(0, BeamSection::UL, SectionLabelOf(topFace(s.Left, BoxLeftTop, BoxLeftBent, BoxLeftMontage), s.RequiredLeftTop,
                                           s.Left.SectionArea, true));
    put(1, BeamSection::UR, SectionLabelOf(topFace(s.Right, BoxRightTop, BoxRightBent, BoxRightMontage),
                                           s.RequiredRightTop, s.Right.SectionArea, true));
    put(2, BeamSection::AL, SectionLabelOf(bottomFace(s.Left, BoxLeftBottom, BoxLeftStraight), s.RequiredLeftBottom,
                                           s.Left.SectionArea, true));
    put(3, BeamSection::AR, SectionLabelOf(bottomFace(s.Right, BoxRightBottom, BoxRightStraight),
                                           s.RequiredRightBottom, s.Right.SectionArea, true));
    // Span bottom: not checked on a cantilever, but its areas are kept.
    {
        SectionLabel l = SectionLabelOf(straight + bents, s.SpanRequired, s.SectionArea, true);
        if (s.BeamKind == 3 || s.BeamKind == 4) {
            s.ProvidedArea(BeamSection::AC) = l.Provided;
            s.RequiredArea(BeamSection::AC) = l.Required;
        } else {
            put(8, BeamSection::AC, l);
        }
    }
    // The shared supports seen from the neighbours.
    auto shared = [&](bool left) {
        // Here the required area is the neighbour's, so its own bars count in full and this beam's
        // bars only as far as they pass the joint. The section area is given as 0, which
        // suppresses the steel ratio.
        const BeamToolSide& side = left ? s.Left : s.Right;
        const int bit = left ? 1 : 2;
        const int add = left ? BoxLeftTop : BoxRightTop;
        if (TopJoined(side)) {
            double p = double(A(side.ContinuingCount, s.Group(add).Diameter)) + bents +
                       A(s.Group(left ? BoxLeftBent : BoxRightBent)) + A(s.Group(left ? BoxLeftMontage : BoxRightMontage));
            // Bit 1 stands for the left end and bit 2 for the right; without it the montage stops
            // at the support and adds nothing to the neighbour.
            if ((s.OwnTopBits & bit) != 0) p += A(side.ContinuingMontage, s.Group(BoxMontage).Diameter);
            const int next = left ? BoxLeftNextTop : BoxRightNextTop;
            // After a merge these bars are already in the beam's own group counted above, so
            // adding them again would double them.
            if (ShownApart(s, next)) p += A(s.Group(next));
            put(left ? 4 : 6, left ? BeamSection::KUL : BeamSection::KUR, SectionLabelOf(p, side.RequiredTop, 0, false));
        }
        if (BottomJoined(side)) {
            double p = double(A(s.Group(left ? BoxLeftBottom : BoxRightBottom))) +
                       A(s.Group(left ? BoxLeftStraight : BoxRightStraight));
            if ((s.OwnBottomBits & bit) != 0) p += straight;
            const int next = left ? BoxLeftNextBottom : BoxRightNextBottom;
            if (ShownApart(s, next)) p += A(s.Group(next));
            put(left ? 5 : 7, left ? BeamSection::KAL : BeamSection::KAR,
                SectionLabelOf(p, side.RequiredBottom, 0, false));
        }
    };
    shared(true);
    shared(false);

    // Shear and web areas.
    s.BentShearTerm = bents * 2 * 1.414 * o.BentBarFactor;
    const double n = StirrupCountOf(s.BeamLength, s.ConfinementLength, s.MidZoneSpacing, s.ConfinementSpacing);
    // 36 stirrups of Ø8 with one set give 36 * (64 * 2 / 127.3), about 36.2.
    s.StirrupArea = n * (s.EditStirrupDiameter * s.EditStirrupDiameter * 2 * s.StirrupCount / 127.3);
    s.Areas[27] = s.StirrupArea + s.BentShearTerm;
    s.WebArea = A(s.Group(BoxWeb));
    s.Areas[29] = s.WebArea;
    s.Areas[48] = s.FurtherAreaSum;
    s.Areas[50] = 0;
    return c;
}

BeamToolNotes BeamToolNotesOf(const BeamToolState& s, const BeamToolOptions& o, const BeamToolPicture& p, double Hs) {
    using common::LangText;
    BeamToolNotes n;
    const double xL = p.xL, xR = p.xR, c = p.c, q = p.q;
    // Texts are placed from the bottom edge upwards; y is the line the next centred note may use.
    double y = Hs - 15;
    n.Texts.push_back({20, y,
                       LangText("max. duz ve mon.", "max. strt and mon.") + " " +
                           LangText("donati araligi:", "rebar spacing :") + Num(o.LargestBarSpacing) + " cm",
                       Navy});
    if (o.HighDuctility == 1) {
        n.Texts.push_back({xR + c + 110, y - 15,
                           LangText("Etriye donatisi degisikliginden sonra", "Shear design check then Stirrup change"), Navy});
        n.Texts.push_back({xR + c + 110, y, LangText("kesme guvenligi kontrolu yapin.", "Do seismic confined shear check"),
                           Navy});
    }
    const BarGroup& bent = s.Group(BoxBent1);
    // The diameter is in mm and the distance in cm, so 5 times the diameter is 50 diameters: Ø20
    // needs 100 cm.
    if (bent.Count > 0 && 5 * bent.Diameter > s.BendDistance) {
        n.Texts.push_back({(xL + xR) / 2 - 100, y,
                           LangText("Pilyelerde 50í koşulu", "Bend Bar 50í condition") + " " +
                               LangText("sağlanmamaktadır", "unfit"),
                           Navy, true});
        // Frees the bottom line for the web bar note, which starts at the same x.
        y -= 20;
    }
    const std::int32_t lc = s.Left.Column, rc = s.Right.Column;
    const auto h4 = static_cast<std::int16_t>(4 * static_cast<std::int16_t>(s.Depth));
    // Compares four depths, turned from cm to m, with the beam length: depth 150 gives 6.00 and
    // triggers the note on a 5 m beam. Both ends need different, valid columns.
    if (o.WebBarRule == 1 && lc != rc && h4 / 100.0 > s.BeamLength && lc >= 1 && lc <= 9999 && rc >= 1 && rc <= 9999) {
        n.Texts.push_back({(xL + xR) / 2 - 100, y,
                           LangText("TDY 3.4.1.1 =>  H>L/4   =>  TDY 3.4.2.5: Gövde donatisi zorunludur.",
                                    "TDY 3.4.1.1 =>  H>L/4   =>  TDY 3.4.2.5: Web rebar must be."),
                           Navy});
    }
    const float D = LargestBeamBar();
    if (s.Left.TopMaxDiameter < D) n.Marks.push_back({xL - c + 8, xL + c + 5, 110, s.Left.TopMaxDiameter});
    if (s.Right.TopMaxDiameter < D) n.Marks.push_back({xR - c - 5, xR + c - 8, 110, s.Right.TopMaxDiameter});
    // The bottom mark appears only while the top is not limited, so an end gets one mark at most.
    // The equality holds because the unlimited value is copied from the same bar table.
    if (s.Left.TopMaxDiameter == D && s.Left.BottomMaxDiameter < D)
        n.Marks.push_back({xL - c + 8, xL + c + 5, 200, s.Left.BottomMaxDiameter});
    if (s.Right.TopMaxDiameter == D && s.Right.BottomMaxDiameter < D)
        n.Marks.push_back({xR - c - 5, xR + c - 8, 200, s.Right.BottomMaxDiameter});

    n.Texts.push_back({xL + q + 100, 100, "Bw=" + Num(s.Width), Navy});
    if (s.Left.Neighbour >= 1)
        n.Texts.push_back({10, 130, "Bw=" + Num(model::Model.BeamTable[s.Left.Neighbour].Width), Navy});
    if (s.Right.Neighbour >= 1)
        n.Texts.push_back({p.W - 40, 130, "Bw=" + Num(model::Model.BeamTable[s.Right.Neighbour].Width), Navy});

    const gui::Color capColour = gui::RGB(96, 0, 128);
    const std::string unit = o.ForceUnitFactor == 1 ? "tm" : "kNm";
    auto capacity = [&](double depth, double area, double x, double yy) {
        double m = 0;
        RectMomentCapacity(s.Width, depth, area, m, s.StrengthBasis);
        n.Texts.push_back({x, yy, "Mr=" + common::FormatNum(o.ForceUnitFactor * m, "###0.##") + unit, capColour});
    };
    const double e = s.ExtraDepth;
    // The extra depth counts only at an end that is marked for it: depth 60 with extra 20 and only
    // the left mark gives 80 on the left and 60 on the right.
    const double dL = s.Depth + (e >= 1 && s.ExtraDepthLeft >= 1 ? e : 0), dR = s.Depth + (e >= 1 && s.ExtraDepthRight >= 1 ? e : 0);
    const std::int32_t k = s.BeamKind;
    // A capacity is printed only at the ends chosen by the kind: kind 3 has it on the right alone
    // and kind 4 on the left alone, the same ends whose top bars the loader uses for the
    // deflection area.
    if (k == 0 || k == 2 || k == 4) {
        capacity(dL, s.ProvidedArea(BeamSection::UL), xL + c + 30, 95);
        capacity(dL, s.ProvidedArea(BeamSection::AL), xL + c + 30, 195);
    }
    if (k == 0 || k == 1 || k == 3) {
        capacity(dR, s.ProvidedArea(BeamSection::UR), xR - c - 100, 95);
        capacity(dR, s.ProvidedArea(BeamSection::AR), xR - c - 100, 195);
    }
    // The range test also guards the index into the two text tables.
    if (s.TransferMark >= 1 && s.TransferMark <= 3) {
        const char* tr[3] = {"Sol ust donati perde aktarma donatisidir.", "Sag ust donati perde aktarma donatisidir.",
                             "Sol ve sag üst donati perde aktarma donatisidir."};
        const char* en[3] = {"Left top add bar are Sherwall transfer rebar", "Right top add bar are Sherwall transfer rebar",
                             "Left and right top add bar are Sherwall transfer rebar"};
        n.Texts.push_back({(xL + xR) / 2 - 50, Hs - 15, LangText(tr[s.TransferMark - 1], en[s.TransferMark - 1]), Navy});
    }
    return n;
}

}  // namespace virmon
