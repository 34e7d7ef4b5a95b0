// The seven group boxes of the beam edit screen, the neighbour lines and
// the balance of the shared supports; the one place that turns the bar
// groups into areas.

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/rebar_edit/beam_records.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/design/beam_design.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// Turns the bar groups of BeamEdit into areas and shows them against the needs in the boxes of the
// panel. DrawBeamRebarPanel first refreshes the area and shear fields, then writes the 17 row
// texts and the boxes, and at the end prints how far this beam's bars meet the needs of its
// neighbours at the shared supports. The refreshed fields are what the bar choice and the apply
// step read later, so the method has to run after each change of a group, even with no surface to
// draw on. BeamStirrupCount supplies the number of stirrups for the shear share.
std::string GroupText(const BarGroup& g) { return WholeText(g.Count) + DiameterMark + WholeText(g.Diameter); }

// The after text goes between the bars and the area; the straight bar rows use it for the haunch
// word.
std::string Row(const std::string& label, const BarGroup& g, float area, const std::string& after = {}) {
    return label + GroupText(g) + after + "^As=" + FieldNum(area, 6, 2);
}

// Writes by fixed index and does not touch the item count, so the texts can be set before the
// boxes are drawn.
void SetText(std::int32_t k, std::string text) { RebarScreen.RebarItemList[k].Text = std::move(text); }

void Note(gui::Picture& p, double x, double y, const std::string& text, int colour) {
    PrintOpaqueText(p, x, y, text, colour);
}

// Names the beam whose record holds the additional bars: the neighbour if they are shared,
// otherwise the edited beam. Mode 0 gives blanks, and a beam outside the table shows number 0.
std::string Mark(std::int32_t mode, bool shared, std::int32_t neighbour) {
    if (mode < 1) return "  ";
    const std::int32_t beam = shared ? neighbour : BeamEdit.Beam;
    const std::int32_t number = model::Model.BeamTable.InRange(beam) ? model::Model.BeamTable[beam].Number : 0;
    return "  " + common::ElementLetter("K") + std::to_string(number);
}

// "Komsu" line of a top box: neighbour bent, additional and montage bars.
std::string NeighbourLine(const BarGroup& bent, const BarGroup& add, bool shared, const BarGroup& montage,
                          std::int32_t montageRuns, bool& withAdd) {
    std::string parts;
    // Joins the parts with a plus sign and tags each with p for bent, i for additional or m for
    // montage bars, as in 2 bars of 16 tagged p, plus 2 of 12 tagged m.
    const auto part = [&](const BarGroup& g, const char* letter) {
        if (!parts.empty()) parts += "+";
        parts += GroupText(g) + letter;
    };
    withAdd = false;
    if (bent.Count > 0 && bent.Diameter > 0) part(bent, "p");
    // Shared additional bars are left out, since they already stand in this beam's own row.
    // withAdd reports whether they were listed, and the caller adds their area to the give only
    // then.
    if (add.Count > 0 && add.Diameter > 0 && !shared) {
        part(add, "i");
        withAdd = true;
    }
    if (montage.Count * montage.Diameter > 0 && montageRuns >= 1) part(montage, "m");
    return parts.empty() ? std::string() : LangText("Komsu ", "Sidelong") + parts;
}

}  // namespace

// Counts the stirrups over the clear span, which comes in metres while depth and spacings are in
// cm. The two end zones use the end spacing and the middle the span spacing.
double BeamStirrupCount(double clearSpanM, double h, std::int16_t consoleKind, const StirrupGroup& s) {
    const BeamScreenOptions& o = BeamScreen;
    // The end zone is the largest of three lengths: depth plus BendMinLength, EndZoneMinLength,
    // and depth times EndZoneDepthFactor.
    double l = h + o.BendMinLength;
    if (l < o.EndZoneMinLength) l = o.EndZoneMinLength;
    if (static_cast<float>(h * o.EndZoneDepthFactor) > static_cast<float>(l)) l = h * o.EndZoneDepthFactor;
    // Console kinds 3 and 4 get no end zone length. If an end spacing is set all the same, the
    // formula below still adds one stirrup at each end.
    if (consoleKind == 3 || consoleKind == 4) l = 0;
    const double L = clearSpanM;
    // A 5 m span with 100 cm zones at 20/10 gives 300 / 20 - 1 = 14 in the middle and 2 * (100 /
    // 10 + 1) = 22 at the ends, 36 in all. With 20 alone it is 500 / 20 + 1 = 26, and with no
    // spacing 0.
    if (s.EndSpacing > 0 && s.Spacing > 0)
        return rt::RoundEven(std::floor((100 * L - 2 * l) / s.Spacing - 1) + 2 * std::floor(l / s.EndSpacing + 1));
    if (s.Spacing > 0) return rt::RoundEven(100 * L / s.Spacing + 1);
    return 0;
}

// Refreshes the derived fields of BeamEdit and then draws. Nothing here alters a chosen bar, so it
// can be repeated at will.
void DrawBeamRebarPanel() {
    BeamEditState& e = BeamEdit;
    RebarScreenState& s = RebarScreen;
    // The list starts from zero and its length after the boxes becomes PanelItemCount, the offset
    // from which the choice items are numbered.
    s.RebarItemCount = 0;
    e.MontageArea = GroupArea(e.Montage);
    e.StraightArea = GroupArea(e.Straight);
    e.Bent1Area = GroupArea(e.Bent1);
    e.Bent2Area = GroupArea(e.Bent2);
    e.WebArea = GroupArea(e.Web);
    e.LeftTopAddArea = GroupArea(e.LeftTopAdd);
    e.LeftBottomAddArea = GroupArea(e.LeftBottomAdd);
    e.RightTopAddArea = GroupArea(e.RightTopAdd);
    e.RightBottomAddArea = GroupArea(e.RightBottomAdd);
    e.LeftNbBentArea = GroupArea(e.LeftNbBent);
    e.RightNbBentArea = GroupArea(e.RightNbBent);
    // Straight bars do not count at a support with a haunch, although the span box still shows
    // their full area.
    e.LeftStraightAtSupport = e.LeftHaunch == 1.0f ? 0 : e.StraightArea;
    e.RightStraightAtSupport = e.RightHaunch == 1.0f ? 0 : e.StraightArea;
    // 0.00785 is pi / 4 divided by 100, which turns a diameter in mm into an area in cm2: one 16
    // mm bar gives 256 * 0.00785 = 2.01.
    const double aa = e.Bent1.Count * e.Bent1.Diameter * e.Bent1.Diameter * 0.00785;
    const double ab = e.Bent2.Count * e.Bent2.Diameter * e.Bent2.Diameter * 0.00785;
    // The factor 1.414 is the square root of 2, and the 2 doubles the area of both bent groups
    // before the shear factor applies.
    e.BentShearShare = static_cast<float>(2 * (aa + ab) * 1.414 * BeamScreen.BentBarShearFactor);
    const double depth = model::Model.BeamTable.InRange(e.Beam) ? model::Model.BeamTable[e.Beam].Depth : 0;
    const double n = BeamStirrupCount(e.ClearSpan, depth, e.ConsoleKind, e.Stirrup);
    // Each set has two legs, and 127.3 is 400 / pi, again mm to cm2. One set of 8 mm gives 2 * 64
    // / 127.3 = 1.005 per stirrup, so 26 stirrups give about 26.1.
    e.StirrupShearShare =
        static_cast<float>(n * (2 * e.Stirrup.Sets * e.Stirrup.Diameter * e.Stirrup.Diameter / 127.3));

    const std::string mon = LangText("Montaj    :", "Mon. rebar:"), b1 = LangText("1. Pilye  :", "1. Bentbar:"),
                      b2 = LangText("2. Pilye  :", "2. Bentbar:"), topAdd = LangText("Ust ilave :", "Addn to top:"),
                      str = LangText("Duz       :", "Straight  :"), botAdd = LangText("Alt ilave :", "Addn to bot.:"),
                      web = LangText("Govde     :", "Web       :");
    const std::string haunch = LangText(" GUSE", " Haunch");
    // The numbers 1 to 17 are the ones GroupOfRow translates back into groups. A group that works
    // at several places is repeated, so bent and montage bars appear in more than one box.
    SetText(1, Row(mon, e.Montage, e.MontageArea));
    SetText(2, Row(b1, e.Bent1, e.Bent1Area));
    SetText(3, Row(b2, e.Bent2, e.Bent2Area));
    SetText(4, Row(topAdd, e.LeftTopAdd, e.LeftTopAddArea) +
                   Mark(e.LeftTopAddMode, e.LeftTopAddShared, e.LeftNeighbour));
    SetText(5, Row(str, e.Straight, e.LeftStraightAtSupport, e.LeftHaunch == 1.0f ? haunch : ""));
    SetText(6, Row(botAdd, e.LeftBottomAdd, e.LeftBottomAddArea) +
                   Mark(e.LeftBottomAddMode, e.LeftBottomAddShared, e.LeftNeighbour));
    SetText(7, Row(str, e.Straight, e.StraightArea));
    SetText(8, Row(b1, e.Bent1, e.Bent1Area));
    SetText(9, Row(b2, e.Bent2, e.Bent2Area));
    SetText(10, Row(mon, e.Montage, e.MontageArea));
    SetText(11, Row(b1, e.Bent1, e.Bent1Area));
    SetText(12, Row(b2, e.Bent2, e.Bent2Area));
    SetText(13, Row(topAdd, e.RightTopAdd, e.RightTopAddArea) +
                    Mark(e.RightTopAddMode, e.RightTopAddShared, e.RightNeighbour));
    SetText(14, Row(str, e.Straight, e.RightStraightAtSupport, e.RightHaunch == 1.0f ? haunch : ""));
    SetText(15, Row(botAdd, e.RightBottomAdd, e.RightBottomAddArea) +
                    Mark(e.RightBottomAddMode, e.RightBottomAddShared, e.RightNeighbour));
    std::string stirrup = LangText("Etriye:", "Stirr.:") + WholeText(e.Stirrup.Sets) + "\xD7" + DiameterMark +
                          WholeText(e.Stirrup.Diameter) + "/" + WholeText(e.Stirrup.Spacing);
    if (e.Stirrup.EndSpacing > 0) stirrup += "/" + WholeText(e.Stirrup.EndSpacing);
    SetText(16, stirrup + "^Asw=" + FieldNum(e.StirrupShearShare, 6, 2));
    SetText(17, Row(web, e.Web, e.WebArea));

    // Total at the left support. The neighbour's montage bars count only if they run through, and
    // its additional bars only in mode 2 and unshared; shared ones are already in LeftTopAddArea
    // and would be counted twice.
    float leftTop = e.Bent1Area + e.MontageArea + e.Bent2Area + e.LeftTopAddArea + e.LeftNbBentArea;
    if (e.LeftMontageRuns >= 1) leftTop += GroupArea(e.LeftNbMontage);
    if (e.LeftTopAddMode == 2 && !e.LeftTopAddShared) leftTop += GroupArea(e.LeftNbTopAdd);
    float rightTop = e.Bent1Area + e.MontageArea + e.Bent2Area + e.RightTopAddArea + e.RightNbBentArea;
    if (e.RightMontageRuns >= 1) rightTop += GroupArea(e.RightNbMontage);
    if (e.RightTopAddMode == 2 && !e.RightTopAddShared) rightTop += GroupArea(e.RightNbTopAdd);
    float leftBottom = e.LeftStraightAtSupport + e.LeftBottomAddArea;
    if (e.LeftBottomAddMode == 2 && !e.LeftBottomAddShared) leftBottom += GroupArea(e.LeftNbBottomAdd);
    if (e.LeftStraightRuns >= 1) leftBottom += GroupArea(e.LeftNbStraight);
    float rightBottom = e.RightStraightAtSupport + e.RightBottomAddArea;
    if (e.RightBottomAddMode == 2 && !e.RightBottomAddShared) rightBottom += GroupArea(e.RightNbBottomAdd);
    if (e.RightStraightRuns >= 1) rightBottom += GroupArea(e.RightNbStraight);

    const RebarWindow w = EditWindowScreen();
    // The row counts passed, 4, 2, 3, 4, 2, 1 and 1, add up to the 17 texts and the boxes follow
    // the same order: rows 1 to 4 here, 5 and 6 next, and so on to 17.
    WriteRebarLabels(w, LangText("SOL UST DONATI", "LEFT TOP REINF"), 3, 3, 4, leftTop, e.LeftTopNeed);
    WriteRebarLabels(w, LangText("SOL ALT DONATI", "LEFT BOT.REINF"), 3, 185, 2, leftBottom, e.LeftBottomNeed);
    WriteRebarLabels(w, LangText("ACIKLIK DONATISI", "SPAN REBAR      "), 185, 185, 3,
                     e.Bent1Area + e.StraightArea + e.Bent2Area, e.SpanBottomNeed);
    WriteRebarLabels(w, LangText("SAG UST DONATI", "RGHT TOP REINF"), 367, 3, 4, rightTop, e.RightTopNeed);
    WriteRebarLabels(w, LangText("SAG ALT DONATI", "RGHT BOT REINF"), 367, 185, 2, rightBottom, e.RightBottomNeed);
    WriteRebarLabels(w, LangText("ETRIYE DONATISI", "STIRRUPS       "), 185, 3, 1,
                     e.StirrupShearShare + e.BentShearShare, e.ShearNeed);
    // Web bars have no need of their own here, so their area is passed on both sides.
    WriteRebarLabels(w, LangText("GOVDE DONATISI", "WEB REBAR"), 185, 87, 1, e.WebArea, e.WebArea);

    // Neighbour lines and the balance of the shared supports.
    bool leftWithAdd = false, rightWithAdd = false;
    const std::string leftLine = NeighbourLine(e.LeftNbBent, e.LeftNbTopAdd, e.LeftTopAddShared, e.LeftNbMontage,
                                               e.LeftMontageRuns, leftWithAdd);
    const std::string rightLine = NeighbourLine(e.RightNbBent, e.RightNbTopAdd, e.RightTopAddShared,
                                                e.RightNbMontage, e.RightMontageRuns, rightWithAdd);
    // What this beam gives towards the neighbour's top need. Montage bars are not part of it; the
    // balance below takes them off the need instead.
    e.LeftTopGive = e.Bent1Area + e.Bent2Area + e.LeftTopAddArea;
    if (leftWithAdd && e.LeftTopAddMode >= 1) e.LeftTopGive += GroupArea(e.LeftNbTopAdd);
    e.RightTopGive = e.Bent1Area + e.Bent2Area + e.RightTopAddArea;
    if (rightWithAdd && e.RightTopAddMode >= 1) e.RightTopGive += GroupArea(e.RightNbTopAdd);
    // Straight bars help the neighbour only where they run through: bit 1 for the left end, bit 2
    // for the right.
    e.LeftBottomGive = e.LeftBottomAddArea + ((e.OwnStraightRuns & 1) ? e.StraightArea : 0);
    e.RightBottomGive = e.RightBottomAddArea + ((e.OwnStraightRuns & 2) ? e.StraightArea : 0);
    // Without a surface only the drawing is left out. The item count still has to be stored, or
    // the numbering of the choice items would rest on an old value.
    if (!w.Surface) {
        s.PanelItemCount = s.RebarItemCount;
        return;
    }
    gui::Picture& p = *w.Surface;
    p.SetFontName("Tahoma");
    p.SetFontSize(8);
    p.SetFontBold(false);
    if (!leftLine.empty()) Note(p, leftLine.size() <= 20 ? 18 : 2, 135, leftLine, 1);
    if (!rightLine.empty()) Note(p, rightLine.size() <= 20 ? 382 : 366, 135, rightLine, 1);
    const auto topBalance = [&](float give, float nbNeed, float own, double x) {
        // The montage bars that run through lower the need before the comparison: a neighbour
        // needing 10 with 3 of montage leaves 7, and a give of 8 prints as sufficient. Equal
        // values also count as sufficient.
        const float need = nbNeed - own;
        const bool isShort = need > give;
        Note(p, x, 166,
             "(p+i)" + std::string(SumMark) + "As=" + FormatNum(give, "###0.##") + (isShort ? "<" : ">") +
                 FormatNum(need, "###0.##"),
             isShort ? 4 : 3);
    };
    topBalance(e.LeftTopGive, e.LeftTopNbNeed, (e.OwnMontageRuns & 1) ? e.MontageArea : 0, 5);
    topBalance(e.RightTopGive, e.RightTopNbNeed, (e.OwnMontageRuns & 2) ? e.MontageArea : 0, 369);
    int rightColour = 3;
    // Straight bars are already in the give here, so the full need is compared. The colour is
    // returned because the line for the right neighbour's straight bars is printed in it.
    const auto bottomBalance = [&](float give, float need, double x) {
        const bool ok = give >= need;
        Note(p, x, 292,
             "(i)" + std::string(SumMark) + "As=" + FormatNum(give, "###0.##") + (ok ? ">" : "<") +
                 FormatNum(need, "###0.##"),
             ok ? 3 : 4);
        return ok ? 3 : 4;
    };
    bottomBalance(e.LeftBottomGive, e.LeftBottomNbNeed, 5);
    rightColour = bottomBalance(e.RightBottomGive, e.RightBottomNbNeed, 369);
    if (e.LeftStraightRuns >= 1) Note(p, 5, 262, LangText("Komsu Duz", "Side straight") + GroupText(e.LeftNbStraight), 1);
    if (e.RightStraightRuns >= 1)
        Note(p, 380, 262, LangText("Komsu Duz", "Side straight") + GroupText(e.RightNbStraight), rightColour);
    Note(p, 200, 52, LangText("Pilye   Asw=", "Bend    Asw=") + FieldNum(e.BentShearShare, 6, 2), 1);
    Note(p, 5, 308, LangText("min. duz ve mon.", "min strt and mon."), 4);
    Note(p, 5, 318, LangText("donati araligi:", "rebar spacing :") + rt::Trim(rt::Str(BeamScreen.LongBarSpacing)) + " cm", 4);
    if (model::Model.HighDuctility == 1.0f) {
        Note(p, 370, 308, LangText("Etriye donatisi degisikliginden sonra", "Shear design check then Stirrup change"), 4);
        Note(p, 370, 318, LangText("kesme guvenligi kontrolu yapin.", "stirrup rebars."), 4);
    }
    // Taken after the boxes and before any choice item is added, so it covers the panel alone.
    s.PanelItemCount = s.RebarItemCount;
}

}  // namespace virmon
