/*
 * Holds the editing state of one span of a continuous footing between the result files and the
 * screen. ReadContinuousFootingEdit loads the span, the section sizes and the bars of the
 * neighbours into ContinuousFootingEdit; ComputeContinuousFootingValues then turns bars into areas
 * and demands, which the line texts and menus read. A picked cell goes through
 * ContinuousFootingMenu, ContinuousFootingChoices and ApplyContinuousFootingChoice, which changes
 * bars but no areas, so the values must be computed again before texts or menus are made.
 * SaveContinuousFootingBars recomputes by itself and writes nothing when a checked demand is not
 * met. The line numbers 1 to 17 mean the same bars in the text, menu and apply functions and must
 * be changed together.
 */
#include "virmon/rebar_edit/continuous_footing_edit.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/foundation_fields.h"

namespace virmon {

// The one shared state: a second span cannot be edited beside the first, because reading it
// replaces these values.
ContinuousFootingEditState ContinuousFootingEdit;

namespace {

using TD = model::FoundationDesignRecord;
using FR = model::FoundationRecord;

FR ReadSpan(std::int32_t record) {
    FR f;
    ReadEditRecord(model::FoundationFileNo, record, f);
    return f;
}

std::int32_t RecordCount() { return model::ResultFiles.FoundationRecordCount; }

// Record m exists and belongs to the same footing as the span.
bool SameFooting(std::int32_t m) {
    // Kind and TypeRow of the state must already be those of the span. The range test comes first,
    // so record 0 or one past the end is never read, and the walks that call this with first - 1
    // or last + 1 stop there.
    const ContinuousFootingEditState& s = ContinuousFootingEdit;
    if (m < 1 || m > RecordCount()) return false;
    const FR f = ReadSpan(m);
    return f.Get(FR::FoundationKind) == s.Kind && f.Get(FR::FoundationNumber) == s.TypeRow;
}

// The file holds the numbers as 16-bit fields, the state as floats; SetPair is the way back.
BarPair Pair(const TD& d, model::I16 count, model::I16 diameter) {
    return {static_cast<float>(d.Get(count)), static_cast<float>(d.Get(diameter))};
}
void SetPair(TD& d, model::I16 count, model::I16 diameter, const BarPair& p) {
    d.Set(count, Whole16(p.Count));
    d.Set(diameter, Whole16(p.Diameter));
}
// A pair counts as present when both numbers are above zero; 3 bars of diameter 0 are no bars.
bool Both(const BarPair& p) { return p.Count > 0 && p.Diameter > 0; }
bool BothNonZero(const BarPair& p) { return p.Count != 0 && p.Diameter != 0; }
double Area(const BarPair& p) { return BarArea(p.Count, p.Diameter); }

// The bars every span of a footing shares: montage and web bars, the tie's
// and the footing slab's bars.
void SetSharedBars(TD& d, const ContinuousFootingEditState& s) {
    // Changes the record in memory alone. The caller reads the record before and puts it after, so
    // its other fields keep their values.
    SetPair(d, TD::MontageCount, TD::MontageDiameter, s.Montage);
    SetPair(d, TD::WebBarCount, TD::WebBarDiameter, s.Web);
    d.Set(TD::HorizontalBarCount, Whole16(s.TieHorizontalCount));
    d.Set(TD::HorizontalBarDiameter, Whole16(s.TieHorizontalDiameter));
    d.Set(TD::VerticalBarDiameter, Whole16(s.TieVerticalDiameter));
    d.Set(TD::VerticalBarSpacing, Whole16(s.TieVerticalSpacing));
    d.Set(TD::BaseSlabBarDiameter, Whole16(s.FootingDiameter));
    d.Set(TD::BaseSlabBarSpacing, Whole16(s.FootingSpacing));
}

// Plan distance between the two ends, in metres: differences of 3 and 4 give 5.
// ComputeContinuousFootingValues multiplies by 100 to get centimetres.
double SpanLength(const FR& f) { return common::Hypot(f.Get(FR::X2) - f.Get(FR::X1), f.Get(FR::Y2) - f.Get(FR::Y1)); }

}  // namespace

void ReadContinuousFootingEdit(std::int32_t record) {
    ContinuousFootingEditState& s = ContinuousFootingEdit;
    // The menu is saved over the reset, since it belongs to the open line and not to the span; the
    // rest starts from defaults so nothing of the previous span remains.
    const EditorMenu menu = s.Menu;
    s = ContinuousFootingEditState{};
    s.Menu = menu;
    const FR f = ReadSpan(record);
    TD d;
    ReadEditRecord(model::FoundationDesignFileNo, record, d);
    s.Kind = f.Get(FR::FoundationKind);
    s.TypeRow = f.Get(FR::FoundationNumber);
    s.SectionKind = f.Get(FR::SpanType);
    // A row outside the strip table leaves the name and the section sizes at their defaults
    // instead of reading past the table.
    if (s.TypeRow >= 1 && s.TypeRow <= 1001) {
        namespace ff = foundationfields;
        s.Name = ff::Strip(s.TypeRow).Label.substr(0, 5);
        s.Height = ff::StripDepth(s.TypeRow);
        s.WebWidth = ff::StripWebWidth(s.TypeRow);
        s.FootingWidth = ff::StripBaseWidth(s.TypeRow);
        s.TieWidth = ff::StripBeamWidth(s.TypeRow);
        s.TieDepth = ff::StripBeamDepth(s.TypeRow);
    }
    s.Montage = Pair(d, TD::MontageCount, TD::MontageDiameter);
    s.Straight = Pair(d, TD::StraightCount, TD::StraightDiameter);
    s.Bent = Pair(d, TD::BentCount, TD::BentDiameter);
    s.Web = Pair(d, TD::WebBarCount, TD::WebBarDiameter);
    s.LeftBottomAdd = Pair(d, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter);
    s.LeftTopAdd = Pair(d, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter);
    s.RightBottomAdd = Pair(d, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter);
    s.RightTopAdd = Pair(d, TD::RightTopExtraCount, TD::RightTopExtraDiameter);
    s.Legs = d.Get(TD::StirrupLegs);
    s.StirrupDiameter = d.Get(TD::StirrupDiameter);
    s.MidSpacing = d.Get(TD::StirrupSpacing);
    s.EndSpacing = d.Get(TD::StirrupEndSpacing);
    s.TieHorizontalCount = d.Get(TD::HorizontalBarCount);
    s.TieHorizontalDiameter = d.Get(TD::HorizontalBarDiameter);
    s.TieVerticalDiameter = d.Get(TD::VerticalBarDiameter);
    s.TieVerticalSpacing = d.Get(TD::VerticalBarSpacing);
    s.FootingDiameter = d.Get(TD::BaseSlabBarDiameter);
    s.FootingSpacing = d.Get(TD::BaseSlabBarSpacing);
    // The demands are indexed by place: 1 left bottom, 2 left top, 3 right bottom, 4 right top, 5
    // span.
    s.ReqLeftBottom = d.Get(TD::TensionArea(1));
    s.ReqLeftTop = d.Get(TD::TensionArea(2));
    s.ReqRightBottom = d.Get(TD::TensionArea(3));
    s.ReqRightTop = d.Get(TD::TensionArea(4));
    s.ReqSpan = d.Get(TD::TensionArea(5));
    s.ReqStirrup = d.Get(TD::HangerStart) + d.Get(TD::HangerEnd);
    s.ReqFooting = d.Get(TD::BaseSlabArea);
    // Zero fields get usable defaults. One leg unit stands for two stirrup legs in the area sums,
    // and a middle spacing of 20 keeps the stirrup count and the shear check from falling to zero.
    if (s.Legs == 0) s.Legs = 1;
    if (s.StirrupDiameter == 0) s.StirrupDiameter = FoundationBar(FoundationStirrupRow());
    if (s.MidSpacing == 0) s.MidSpacing = 20;

    // The run between the supports: records that continue one another
    // without a support (joint flag 0) belong to one span; the neighbours
    // are the records across the supports, within the same footing.
    double L = SpanLength(f);
    // The offset at each outer end is taken from the record that ends the run, so both are
    // replaced as the walks move outwards; offsets inside the run are not deducted.
    double dStart = f.Get(FR::StartOffset2), dEnd = f.Get(FR::EndOffset1);
    std::int32_t first = record;
    FR probe = f;
    // The test looks at the leftmost record reached so far. Records of 3.0 and 2.5 m with no
    // support between them and offsets of 0.25 m at both outer ends give 5.5 - 0.5 = 5.0 m.
    while (probe.Get(FR::ColumnA) == 0 && SameFooting(first - 1)) {
        --first;
        probe = ReadSpan(first);
        L += SpanLength(probe);
        dStart = probe.Get(FR::StartOffset2);
    }
    std::int32_t last = record;
    probe = f;
    while (probe.Get(FR::ColumnB) == 0 && SameFooting(last + 1)) {
        ++last;
        probe = ReadSpan(last);
        L += SpanLength(probe);
        dEnd = probe.Get(FR::EndOffset1);
    }
    s.EditSpanLength = L - dStart - dEnd;
    // Zero means no neighbour: the run ends at the end of the footing. Otherwise the record next
    // to the run lies across a support, because the walk stopped at a non-zero joint flag.
    s.LeftNeighbourRecord = SameFooting(first - 1) ? first - 1 : 0;
    s.RightNeighbourRecord = SameFooting(last + 1) ? last + 1 : 0;

    // The left neighbour meets this span with its right end, so its right extras are read here;
    // the right neighbour below gives its left extras.
    if (s.LeftNeighbourRecord > 0) {
        TD n;
        ReadEditRecord(model::FoundationDesignFileNo, s.LeftNeighbourRecord, n);
        s.LeftBent = Pair(n, TD::BentCount, TD::BentDiameter);
        s.LeftRightBottom = Pair(n, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter);
        s.LeftRightTop = Pair(n, TD::RightTopExtraCount, TD::RightTopExtraDiameter);
    }
    if (s.RightNeighbourRecord > 0) {
        TD n;
        ReadEditRecord(model::FoundationDesignFileNo, s.RightNeighbourRecord, n);
        s.RightBent = Pair(n, TD::BentCount, TD::BentDiameter);
        s.RightLeftBottom = Pair(n, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter);
        s.RightLeftTop = Pair(n, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter);
    }
    // Both spans share the extras over a support, but one record may hold them. A full pair in the
    // neighbour replaces the span's own: 2ø14 here and 3ø16 there shows 3ø16. The neighbour's pair
    // is also kept apart, because saving uses it to choose the record to write.
    if (Both(s.LeftRightBottom)) s.LeftBottomAdd = s.LeftRightBottom;
    if (Both(s.LeftRightTop)) s.LeftTopAdd = s.LeftRightTop;
    if (Both(s.RightLeftBottom)) s.RightBottomAdd = s.RightLeftBottom;
    if (Both(s.RightLeftTop)) s.RightTopAdd = s.RightLeftTop;
}

void ComputeContinuousFootingValues() {
    ContinuousFootingEditState& s = ContinuousFootingEdit;
    const FoundationEditOptions& o = FoundationEditRules;
    s.MontageArea = Area(s.Montage);
    s.StraightArea = Area(s.Straight);
    s.BentArea = Area(s.Bent);
    s.WebArea = Area(s.Web);
    s.LeftBottomAddArea = Area(s.LeftBottomAdd);
    s.LeftTopAddArea = Area(s.LeftTopAdd);
    s.RightBottomAddArea = Area(s.RightBottomAdd);
    s.RightTopAddArea = Area(s.RightTopAdd);
    s.LeftBentArea = Area(s.LeftBent);
    s.RightBentArea = Area(s.RightBent);
    const double db = s.Bent.Diameter;
    // db * db * 0.00785 is the area of one bar in cm² from a diameter in mm, so 16 gives 2.01. The
    // factor 1.414 is for 45 degrees; the cosine, with 57.3 degrees to a radian, is 1 at that
    // angle and lowers the force for others.
    s.Vb = 2 * (db * db * s.Bent.Count * 0.00785) * 1.414 * o.BentBarStrength * std::cos((o.BentBarAngle - 45) / 57.3);
    // Section kinds 3 and 4 have no end zone, so their whole length is counted at the middle
    // spacing.
    s.EndZone = (s.SectionKind == 3 || s.SectionKind == 4) ? 0.0 : s.Height + o.EndZoneAllowance;
    const double L = s.EditSpanLength * 100;
    // With L = 500, an end zone of 60, end spacing 10 and middle spacing 20 the count is 2 * 6 +
    // 19 + 1 = 32. Without an end spacing it is 25 + 1 = 26. The test for zero comes first because
    // both other branches divide by the middle spacing.
    if (s.MidSpacing <= 0) s.StirrupCount = 0;  // no spacing, no stirrups to count
    else if (s.EndSpacing > 0)
        s.StirrupCount = 2 * common::RoundUp(s.EndZone / s.EndSpacing) + common::RoundUp((L - 2 * s.EndZone) / s.MidSpacing) + 1;
    else
        s.StirrupCount = common::RoundUp(L / s.MidSpacing) + 1;
    // Each unit of Legs is a closed stirrup with two legs, hence the factor 2; the shear check
    // counts them the same way.
    s.Fk = s.StirrupCount * BarArea(2.0 * s.Legs, s.StirrupDiameter);

    // With flag 0 the web needs 8 percent of the span steel: 10 cm² asks for 0.8. Otherwise it is
    // a thousandth of the web section after the height deduction.
    s.ReqWeb = o.WebRuleFlag == 0 ? 0.08 * s.ReqSpan : (s.Height - o.WebHeightDeduction) * s.WebWidth * 0.001;
    // A low section without web bars has no web demand. Once web bars are chosen the demand stays,
    // so the text goes on comparing the two.
    if (s.Height < o.WebHeightLimit + 1 && s.Web.Count == 0) s.ReqWeb = 0;

    const double B = s.TieWidth, D = s.TieDepth;
    s.TieHorizontalArea = BarArea(s.TieHorizontalCount, s.TieHorizontalDiameter);
    // This default is stored in the state, as is the footing spacing below. It therefore shows in
    // the text and is written to the file by a later save.
    if (s.TieVerticalSpacing == 0) s.TieVerticalSpacing = 20;
    s.TieVerticalArea = BarAreaPerMetre(s.TieVerticalDiameter, s.TieVerticalSpacing, 0);
    s.ReqTieHorizontal = B * 0.001 * D;
    // x is the tie depth in metres, at least 1. For B = 20 and D = 200, x is 2: the first rule
    // gives 4, the second 10 * 4 * 3 / 20 = 6, and the larger one is kept. The test on B guards
    // the division.
    const double x = std::max(D / 100, 1.0);
    s.ReqTieVertical = B * x / 10;
    if (B > 0) {
        const double second = 10 * x * x * (x + 1) / B;
        if (second > s.ReqTieVertical) s.ReqTieVertical = second;
    }
    if (s.FootingSpacing == 0) s.FootingSpacing = 20;
    s.FootingArea = BarAreaPerMetre(s.FootingDiameter, s.FootingSpacing, 0);
    if (!(s.FootingWidth > s.WebWidth)) s.ReqFooting = 0;
}

std::string ContinuousFootingLineText(int line) {
    const ContinuousFootingEditState& s = ContinuousFootingEdit;
    using common::FieldNum;
    using common::FormatNum;
    using common::LangText;
    // A "^" parts the bar text from the area text in each non-empty line.
    auto bars = [](const std::string& label, const BarPair& p, double area) {
        return label + CountBarText(p.Count, p.Diameter) + "^As=" + FieldNum(area, 6, 2);
    };
    const bool tie = s.TieWidth > 0 && s.TieDepth > 0;
    switch (line) {
        case 1: case 8: return bars(LangText("Montaj    :", "Mon. rebar:"), s.Montage, s.MontageArea);
        case 2: case 7: return bars(LangText("Pilye     :", "bent bar  :"), s.Bent, s.BentArea);
        case 9: return bars(LangText("Pilye  :", "Bentbar:"), s.Bent, s.BentArea);
        case 3: return bars(LangText("Alt ilave :", "Addn to bot.:"), s.LeftBottomAdd, s.LeftBottomAddArea);
        case 10: return bars(LangText("Alt ilave :", "Addn to bot.:"), s.RightBottomAdd, s.RightBottomAddArea);
        case 4: case 6: case 11: return bars(LangText("Duz       :", "Straight  :"), s.Straight, s.StraightArea);
        case 5: return bars(LangText("Ust ilave :", "Addn to top:"), s.LeftTopAdd, s.LeftTopAddArea);
        case 12: return bars(LangText("Ust ilave :", "Addn to top:"), s.RightTopAdd, s.RightTopAddArea);
        case 13: {
            std::string t = LangText("Etriye:", "Stirr.:") + NumText(s.Legs) + "×ø" + NumText(s.StirrupDiameter) + "/" +
                            NumText(s.MidSpacing);
            // A zero end spacing means no dense zone and is left out: one leg unit of 8 at 20
            // reads 1×ø8/20, and 1×ø8/20/10 with an end spacing of 10.
            if (s.EndSpacing > 0) t += "/" + NumText(s.EndSpacing);
            return t + "^Fk=" + FieldNum(s.Fk, 6, 2);
        }
        case 14:
            return LangText("Govde      :", "Web        :") + rt::Str(s.Web.Count) + "ø" + NumText(s.Web.Diameter) +
                   "^As=" + FormatNum(s.WebArea, "###0.00") + " > " + FieldNum(s.ReqWeb, 6, 2);
        case 15:
            if (!tie) return "";
            return LangText("Hatıl yatay:", "Tiebeam hor.:") + rt::Str(s.TieHorizontalCount) + "ø" +
                   NumText(s.TieHorizontalDiameter) + "^As=" + FormatNum(s.TieHorizontalArea, "###0.00") + " > " +
                   FormatNum(s.ReqTieHorizontal, "###0.00");
        case 16:
            if (!tie) return "";
            return LangText("Hatıl dusey:", "Tiebeam ver.:") + "ø" + NumText(s.TieVerticalDiameter) + "/" +
                   NumText(s.TieVerticalSpacing) + "^As=" + FormatNum(s.TieVerticalArea, "###0.00") + " /m > " +
                   FormatNum(s.ReqTieVertical, "###0.00");
        case 17:
            if (!(s.FootingWidth > s.WebWidth)) return "";
            return LangText("Ampatman   :", "Footing       :") + "ø" + NumText(s.FootingDiameter) + "/" +
                   NumText(s.FootingSpacing) + "^As=" + FormatNum(s.FootingArea, "###0.00") + " /m > " +
                   FormatNum(s.ReqFooting, "###0.00");
        default: return "";
    }
}

// Builds the menu of one line from the current bars and areas. Required is what the other bars at
// that place leave open; a value of zero or less means they already suffice.
EditorMenu ContinuousFootingMenu(int line) {
    const ContinuousFootingEditState& s = ContinuousFootingEdit;
    const FoundationEditOptions& o = FoundationEditRules;
    using common::LangText;
    EditorMenu m;
    m.AreaMode = 0;
    m.MinCount = 1;
    m.MinDiameter = FoundationBar(FoundationMinBarRow());
    auto pick = [&](const char* tr, const char* en, const BarPair& p, double required) {
        m.Title = LangText(tr, en);
        m.Diameter = p.Diameter;
        m.Count = p.Count;
        m.Required = static_cast<float>(required);
    };
    // The least number of bars across the web: a width of 70 with a largest spacing of 30 gives 2
    // + 1 = 3. It is never below 2, and never below 4 with more than one leg unit, so that each
    // stirrup has its corner bars.
    auto acrossWeb = [&] {
        std::int32_t n = static_cast<std::int32_t>(rt::Int(s.WebWidth / o.MaxLongitudinalSpacing)) + 1;
        n = std::max(n, 2);
        if (s.Legs > 1) n = std::max(n, 4);
        return n;
    };
    switch (line) {
        case 1: case 8:
            // Montage bars run through both supports, so the worse one decides. Left 12 - 4 - 2 -
            // 3 = 3 and right 9 - 4 - 0 - 0 = 5 ask for 5.
            pick("MONTAJ DONATI TERCIHI", "ASSIGN MONTAGE REBAR ", s.Montage,
                 std::max(s.ReqLeftBottom - s.BentArea - s.LeftBottomAddArea - s.LeftBentArea,
                          s.ReqRightBottom - s.BentArea - s.RightBottomAddArea - s.RightBentArea));
            m.MinCount = acrossWeb();
            m.MinDiameter = static_cast<float>(o.MinMontageDiameter);
            break;
        case 2: case 7: case 9:
            pick("PILYE DONATI TERCIHI", "ASSIGN BENT BAR     ", s.Bent, s.ReqSpan - s.StraightArea);
            m.MinDiameter = static_cast<float>(o.MinBentDiameter);
            break;
        case 3:
            pick("SOL ALT ILAVE  TERCIHI", "LFT BOTTOM ADD. REBAR ", s.LeftBottomAdd,
                 s.ReqLeftBottom - s.BentArea - s.MontageArea);
            break;
        case 5: pick("SOL UST ILAVE TERCIHI", "LEFT TOP ADD. REBAR  ", s.LeftTopAdd, s.ReqLeftTop - s.StraightArea); break;
        case 10:
            pick("SAG ALT ILAVE  TERCIHI", "RIGHT BOTTOM ADD.REBAR", s.RightBottomAdd,
                 s.ReqRightBottom - s.BentArea - s.MontageArea);
            break;
        case 12:
            pick("SAG UST ILAVE TERCIHI", "RIGHT TOP ADD. REBAR ", s.RightTopAdd, s.ReqRightTop - s.StraightArea);
            break;
        case 13:
            // For stirrups the count holds the leg units. The spacings are set in this case alone,
            // and ContinuousFootingChoices takes a non-zero MidSpacing as the sign of a stirrup
            // menu.
            pick("ETRIYE TERCIHI", "ASSIGN STIRRUP", {s.Legs, s.StirrupDiameter}, s.ReqStirrup - s.Vb);
            m.MidSpacing = s.MidSpacing;
            m.DenseSpacing = s.EndSpacing;
            m.MinDiameter = static_cast<float>(o.MinStirrupDiameter);
            break;
        case 14:
            pick("GOVDE DONATI TERCIHI", "ASSIGN WEB REBAR", s.Web, s.ReqWeb);
            m.MinDiameter = static_cast<float>(o.MinWebDiameter);
            break;
        case 15:
            pick("HATIL YATAY DONATI", "PERIPHERAL BEAM HORIZONTAL REBAR", {s.TieHorizontalCount, s.TieHorizontalDiameter},
                 s.ReqTieHorizontal);
            m.MinDiameter = static_cast<float>(o.MinWebDiameter);
            break;
        case 16:
            pick("HATIL DUSEY DONATI", "PERIPHERAL BEAM VERTICAL REBAR", {s.TieVerticalSpacing, s.TieVerticalDiameter},
                 s.ReqTieVertical);
            // In area mode the count of the menu is a spacing, and the demand is per metre.
            // ApplyContinuousFootingChoice tests this mode and caps the spacing at MaxSpacing.
            m.AreaMode = 1;
            m.MaxSpacing = 25;
            m.MinDiameter = static_cast<float>(o.MinStirrupDiameter);
            break;
        case 17:
            pick("AMPATMAN DONATISI", "FOOTING REBAR", {s.FootingSpacing, s.FootingDiameter}, s.ReqFooting);
            m.AreaMode = 1;
            m.MaxSpacing = 25;
            m.MinDiameter = static_cast<float>(o.MinStirrupDiameter);
            break;
        default:
            pick("DUZ DONATI TERCIHI", "SELECT STR. REINF ", s.Straight, s.ReqSpan - s.BentArea);
            m.MinCount = acrossWeb();
            m.MinDiameter = static_cast<float>(o.MinStraightDiameter);
            break;
    }
    return m;
}

// Fills three slots for counts and diameters: 1 the next lower value, 2 the current one, 3 the
// next higher.
EditorChoices ContinuousFootingChoices(const EditorMenu& menu, int line) {
    EditorChoices c;
    const int last = FoundationBarCount();
    const float minBar = FoundationBar(FoundationMinBarRow());
    // A diameter that is not in the bar table is treated as row 1.
    int i = 1;
    for (int r = 1; r <= last; ++r)
        if (FoundationBar(r) == menu.Diameter) {
            i = r;
            break;
        }
    const float k = line == 14 ? 2.0f : 1.0f;
    c.Diameters[2] = menu.Diameter;
    c.Counts[2] = menu.Count;
    c.Diameters[1] = i == 1 ? 0.0f : FoundationBar(i - 1);
    c.Counts[1] = std::max(menu.Count - k, 0.0f);
    // The lower limit holds for menus that need more than one bar. Where MinCount is 1 the count
    // may fall to 0, which is how extra bars are removed.
    if (c.Counts[1] < menu.MinCount && menu.MinCount > 1) c.Counts[1] = static_cast<float>(menu.MinCount);
    // Stirrups may go below the general smallest bar, so they are exempt here and start from the
    // first table row when no diameter is set.
    if (c.Diameters[1] < minBar && menu.MidSpacing == 0) c.Diameters[1] = minBar;
    if (menu.Diameter != 0) c.Diameters[3] = i >= last ? FoundationBar(i) : FoundationBar(i + 1);
    else c.Diameters[3] = menu.MidSpacing != 0 ? FoundationBar(1) : minBar;
    c.Counts[3] = menu.Count + k;
    c.Area = static_cast<float>(BarArea(menu.Count, menu.Diameter));
    return c;
}

void ApplyContinuousFootingChoice(int line, int cell, EditorChoices& choices) {
    ContinuousFootingEditState& s = ContinuousFootingEdit;
    const FoundationEditOptions& o = FoundationEditRules;
    ChoicePick p = PickOfCell(cell);
    // In area mode the two directions of the grid change places, so the slots are swapped before
    // they are used. The state's menu must therefore be that of this line, and the choices must
    // have been built from it.
    if (s.Menu.AreaMode == 1) std::swap(p.Count, p.Diameter);
    const float n = choices.Counts[p.Count], d = choices.Diameters[p.Diameter];
    switch (line) {
        case 1: case 8: s.Montage = {n, d}; break;
        case 3: s.LeftBottomAdd = {n, d}; break;
        case 5: s.LeftTopAdd = {n, d}; break;
        case 10: s.RightBottomAdd = {n, d}; break;
        case 12: s.RightTopAdd = {n, d}; break;
        case 14: s.Web = {n, d}; break;
        case 2: case 7: case 9:
            // Bent bars can be changed in section kinds up to 2; the others keep what they have.
            if (s.SectionKind <= 2) s.Bent = {n, d};
            break;
        case 13: {
            s.Legs = n == 0 ? 1.0f : n;
            s.StirrupDiameter = d == 0 ? FoundationBar(1) : d;
            const double mid = s.Menu.MidSpacing, dense = s.Menu.DenseSpacing;
            // Cells 5 and 6 change the middle spacing by one, 7 and 8 the end spacing, starting
            // from the values in the menu. With a minimum of 10, cell 7 turns 10 into 0, which
            // removes the dense zone, and cell 8 turns 0 into 10.
            if (cell == 5) s.MidSpacing = static_cast<float>(std::max(mid - 1, o.StirrupMinSpacing));
            if (cell == 6) s.MidSpacing = static_cast<float>(std::min(mid + 1, o.StirrupMaxSpacing));
            if (cell == 7) s.EndSpacing = dense - 1 < o.StirrupMinSpacing ? 0.0f : static_cast<float>(dense - 1);
            if (cell == 8) s.EndSpacing = static_cast<float>(std::max(dense + 1, o.StirrupMinSpacing));
            if (s.EndSpacing > o.StirrupMaxSpacing) s.EndSpacing = static_cast<float>(o.StirrupMaxSpacing);
            // An end spacing wider than the middle one is no dense zone. From 15/15, cell 8 gives
            // 16, which becomes the spacing of the whole span, and the end spacing goes to 0.
            if (s.EndSpacing > s.MidSpacing) {
                s.MidSpacing = s.EndSpacing;
                s.EndSpacing = 0;
            }
            break;
        }
        case 15:
            s.TieHorizontalCount = rt::CInt(n);
            s.TieHorizontalDiameter = rt::CInt(d);
            break;
        case 16: case 17: {
            float spacing = rt::CInt(n);
            // The step up from 25 would give 26 and is held at the 25 of the menu.
            if (spacing > s.Menu.MaxSpacing) spacing = s.Menu.MaxSpacing;
            const float dia = rt::CInt(d);
            if (line == 16) {
                s.TieVerticalSpacing = spacing;
                s.TieVerticalDiameter = dia;
            } else {
                s.FootingSpacing = spacing;
                s.FootingDiameter = dia;
            }
            break;
        }
        default: s.Straight = {n, d}; break;
    }
    // The middle slot takes the picked values. The slots around it and the area stay as they were
    // until ContinuousFootingChoices is called for a new menu.
    choices.Counts[2] = n;
    choices.Diameters[2] = d;
}

StirrupShearCheck ContinuousFootingShearCheck() {
    const ContinuousFootingEditState& s = ContinuousFootingEdit;
    const auto& m = common::Materials;
    StirrupShearCheck c;
    // The strength is held at zero or above, since the root of a negative number would make the
    // whole check meaningless.
    const double fctd = 1.106 * std::sqrt(std::max(0.0f, common::ConcreteStrength(m.CurrentConcreteClass))) /
                        common::MaterialFactor(5);
    const double fywd = common::SteelStrength(m.CurrentSteelClass) / FoundationEditRules.SteelMaterialFactor;
    // Both sides are areas per unit of length. Steel strength or spacing of zero gives 0 instead
    // of a division by zero.
    c.Minimum = fywd > 0 ? 0.3 * fctd * s.WebWidth / fywd : 0;
    // One leg unit of diameter 8 at 20 gives 2 * 0.503 / 20 = 0.050. The end spacing is not
    // counted.
    c.Provided = s.MidSpacing > 0 ? 2 * s.Legs * BarArea(1, s.StirrupDiameter) / s.MidSpacing : 0;
    // The margin of 0.01 lets a value just under the minimum pass: 0.025 satisfies 0.033.
    c.Satisfied = c.Provided + 0.01 > c.Minimum;
    return c;
}

// True when bars at some place fall short of the demand. It recomputes first, so it can be called
// straight after a change. Web and tie demands appear in the texts but do not count here.
bool ContinuousFootingShort() {
    ContinuousFootingEditState& s = ContinuousFootingEdit;
    ComputeContinuousFootingValues();
    // The demands are floats, so the sum is cut to float too; otherwise a sum equal to the demand
    // could fail by its last digits.
    auto shortOf = [](double sum, float required) { return static_cast<float>(sum) < required; };
    bool fail = false;
    fail |= shortOf(s.BentArea + s.StraightArea, s.ReqSpan);
    // A support's bottom counts montage, the span's bent bars, its extras and the neighbour's bent
    // bars; the top counts extras and straight bars. With 3 + 4 + 2 + 3 = 12, a demand of 12 is
    // met.
    fail |= shortOf(s.MontageArea + s.BentArea + s.LeftBottomAddArea + s.LeftBentArea, s.ReqLeftBottom);
    fail |= shortOf(s.MontageArea + s.BentArea + s.RightBottomAddArea + s.RightBentArea, s.ReqRightBottom);
    fail |= shortOf(s.LeftTopAddArea + s.StraightArea, s.ReqLeftTop);
    fail |= shortOf(s.RightTopAddArea + s.StraightArea, s.ReqRightTop);
    fail |= shortOf(s.Vb + s.Fk, s.ReqStirrup);
    const double footing = BarAreaPerMetre(s.FootingDiameter, s.FootingSpacing, 0);
    if (s.ReqFooting > footing && s.FootingWidth > s.WebWidth) fail = true;
    return fail;
}

// Sets cancel to 1 and leaves the files untouched when the bars are short; otherwise sets it to 0
// and writes the span, its neighbours and then the whole footing.
void SaveContinuousFootingBars(std::int32_t& cancel) {
    const ContinuousFootingEditState& s = ContinuousFootingEdit;
    cancel = ContinuousFootingShort() ? 1 : 0;
    if (cancel != 0) return;
    // The record comes from the main window, but bars and neighbours come from the state, so this
    // must still be the record that was last read.
    const std::int32_t record = MainState.CurrentMemberNumber;
    TD d;
    // The stored record is read first because the editor changes some of its fields; the demands
    // and the rest must go back unchanged.
    rt::Get(model::FoundationDesignFileNo, record, d);
    SetSharedBars(d, s);
    SetPair(d, TD::StraightCount, TD::StraightDiameter, s.Straight);
    SetPair(d, TD::BentCount, TD::BentDiameter, s.Bent);
    d.Set(TD::StirrupLegs, Whole16(s.Legs));
    d.Set(TD::StirrupDiameter, Whole16(s.StirrupDiameter));
    d.Set(TD::StirrupSpacing, Whole16(s.MidSpacing));
    d.Set(TD::StirrupEndSpacing, Whole16(s.EndSpacing));
    // A support pair that the neighbour holds is written into the neighbour.
    if (!BothNonZero(s.LeftRightBottom)) SetPair(d, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter, s.LeftBottomAdd);
    if (!BothNonZero(s.LeftRightTop)) SetPair(d, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter, s.LeftTopAdd);
    if (!BothNonZero(s.RightLeftBottom)) SetPair(d, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter, s.RightBottomAdd);
    if (!BothNonZero(s.RightLeftTop)) SetPair(d, TD::RightTopExtraCount, TD::RightTopExtraDiameter, s.RightTopAdd);
    rt::Put(model::FoundationDesignFileNo, record, d);

    // A neighbour that holds a support pair gets the span's pair there.
    auto neighbour = [](std::int32_t m, model::I16 bc, model::I16 bd, const BarPair& bottom, model::I16 tc,
                        model::I16 td, const BarPair& top) {
        // Zero is the mark for no neighbour. Top and bottom are tested separately on the stored
        // record, so a neighbour may hold one and not the other; setting a pair to zero in the
        // editor clears it there too.
        if (m <= 0) return;
        TD n;
        rt::Get(model::FoundationDesignFileNo, m, n);
        if (Both(Pair(n, bc, bd))) SetPair(n, bc, bd, bottom);
        if (Both(Pair(n, tc, td))) SetPair(n, tc, td, top);
        rt::Put(model::FoundationDesignFileNo, m, n);
    };
    // The sides are mirrored: the left extras of this span go to the right end of the left
    // neighbour, and the reverse on the other side.
    neighbour(s.LeftNeighbourRecord, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter, s.LeftBottomAdd,
              TD::RightTopExtraCount, TD::RightTopExtraDiameter, s.LeftTopAdd);
    neighbour(s.RightNeighbourRecord, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter, s.RightBottomAdd,
              TD::LeftTopExtraCount, TD::LeftTopExtraDiameter, s.RightTopAdd);

    // The bars every span of the footing shares.
    std::int32_t first = record, last = record;
    while (SameFooting(first - 1)) --first;
    while (SameFooting(last + 1)) ++last;
    // The range runs over supports to both ends of the footing. Each record is read before it is
    // written, so its own straight and bent bars, extras and stirrups stay.
    for (std::int32_t m = first; m <= last; ++m) {
        TD r;
        rt::Get(model::FoundationDesignFileNo, m, r);
        SetSharedBars(r, s);
        rt::Put(model::FoundationDesignFileNo, m, r);
    }
}

}  // namespace virmon
