/*
 * Turns the reinforcement records of a beam or slab strip into text lines and draws them on the
 * first result picture. DrawBeamRebarLines collects the inputs from the shared BeamSheet, the
 * rebar file, the options and the material state, and ComposeBeamRebarLines makes the top, bottom
 * and stirrup texts from them without touching the screen. BeamSheet must already hold the
 * member's own records, its end segments and its neighbours. ComposeExistingRebarLines does the
 * same for entered existing bars, from one record and without warnings or neighbours.
 */
#include "virmon/beam/beam_rebar_lines.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules.h"
#include "common/helpers/steel_profile_state.h"
#include "common/ui/result_surface.h"
#include "engineering/seismic/project_spectrum.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/finite_element_results.h"
#include "model/results/result_files.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/sheets/beam_steps.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

using namespace model;
using K = model::BeamRebarRecord;

namespace virmon {

namespace {

using Bars = model::BeamBarGroup;
using model::BeamBars::Bent;
using model::BeamBars::LeftBottom;
using model::BeamBars::LeftTop;
using model::BeamBars::Montage;
using model::BeamBars::RightBottom;
using model::BeamBars::RightTop;
using model::BeamBars::Straight;
using model::BeamBars::Web;
constexpr Bars Bent2 = model::BeamBars::SecondBent;

const char* const Phi = "ø";

std::string Num(std::int32_t v) { return std::to_string(v); }

// Appends items with " + " between them.
class Line {
public:
    // The separator is empty until the first item is in, so a line neither starts nor ends with a
    // plus sign: "3ø14 (mon.) + 2ø16 (sol ust ila.)".
    void Add(const std::string& item) {
        text_ += separator_ + item;
        separator_ = " + ";
    }
    std::string text_;
    std::string separator_;
};

std::string BeamItem(const K& r, Bars b, const std::string& label) {
    return Num(r.Get(b.Count)) + Phi + Num(r.Get(b.Diameter)) + label;
}

// In a strip the count field stands after the slash: diameter 10 and count 20 read "ø10/20".
std::string StripItem(const K& r, Bars b, const std::string& label) {
    return Phi + Num(r.Get(b.Diameter)) + "/" + Num(r.Get(b.Count)) + label;
}

// A support item of the segment, or of the neighbour's opposite end when the
// segment has none and the joint is flush.
void AddSupport(Line& line, const K& segment, Bars own, const K* neighbour, Bars theirs, std::int32_t n,
                double step, const std::string& label) {
    // The segment's own bars come first. With none of its own, a step of 4 and a neighbour with
    // 2ø16 at its facing end, the line shows 2ø16 under this segment's label. With a step of 10 or
    // more nothing is added.
    if (segment.Get(own.Count) >= 1)
        line.Add(BeamItem(segment, own, label));
    else if (step < 10 && n >= 1 && neighbour && neighbour->Get(theirs.Count) >= 1)
        line.Add(BeamItem(*neighbour, theirs, label));
}

// Both numbers are needed, since a zero on either side of the slash would give a meaningless text.
bool StripBarsSet(const K& r, Bars b) { return r.Get(b.Diameter) >= 1 && r.Get(b.Count) >= 1; }

double RowWidth(double count, double diameter, double cover) { return common::MinWidthForBarRow(count, diameter, cover); }

}  // namespace

// Span bars, stirrups and warnings come from the member's own record, left support bars from the
// first segment of the line and right ones from the last. Own must not be null; a null First or
// Last falls back to it.
BeamRebarLines ComposeBeamRebarLines(const BeamRebarLineInputs& in) {
    const K& own = *in.Own;
    const K& first = in.First ? *in.First : own;
    const K& last = in.Last ? *in.Last : own;
    Line top, bottom;
    std::string stirrup;
    using common::LangText;

    if (!in.SlabStrip) {
        if (own.Get(Montage.Count) >= 1) top.Add(BeamItem(own, Montage, " (mon.)"));
        // Web bars are left out for a beam inside a wall.
        if (!in.InWall && own.Get(Web.Count) >= 1) top.Add(BeamItem(own, Web, LangText(" (gov.)", " (web)")));
        // At the left joint the neighbour's facing end is its right one, hence the crossed groups.
        // Top and bottom have separate steps, so a joint can be flush at the top and stepped
        // below.
        AddSupport(top, first, LeftTop, in.Left, RightTop, in.LeftNeighbour, in.TopStepLeft,
                   LangText(" (sol ust ila.)", " (lft top add.)"));
        AddSupport(top, last, RightTop, in.Right, LeftTop, in.RightNeighbour, in.TopStepRight,
                   LangText(" (sag ust ila.)", " (rgt top add.)"));

        if (own.Get(Straight.Count) >= 1) bottom.Add(BeamItem(own, Straight, LangText(" (duz)", "(str)")));
        if (own.Get(Bent.Count) >= 1) bottom.Add(BeamItem(own, Bent, LangText(" (pilye)", "(bent.)")));
        if (own.Get(Bent2.Count) >= 1) bottom.Add(BeamItem(own, Bent2, LangText(" (2.pilye)", "(2.bent.)")));
        AddSupport(bottom, first, LeftBottom, in.Left, RightBottom, in.LeftNeighbour, in.BottomStepLeft,
                   LangText(" (sol alt ila.)", "(lft bot add.)"));
        AddSupport(bottom, last, RightBottom, in.Right, LeftBottom, in.RightNeighbour, in.BottomStepRight,
                   LangText(" (sag alt ila.)", " (rgt bot add.)"));

        const std::int16_t sets = own.Get(K::StirrupSets);
        // Two sets of 8 mm stirrups with spacings 10 and 20 read "2×ø8/10/20"; a single set has no
        // prefix and a zero second spacing is dropped.
        if (sets >= 2) stirrup = Num(sets) + "×";
        stirrup += std::string(Phi) + Num(own.Get(K::StirrupDiameter)) + "/" + Num(own.Get(K::StirrupSpacing));
        if (own.Get(K::StirrupSpacing2) >= 1) stirrup += "/" + Num(own.Get(K::StirrupSpacing2));
        stirrup += LangText(" (etriye)", "(stirrup)");

        // Web width: the widest row of bars that must fit.
        auto dia = [](const K& r, Bars b) { return static_cast<double>(r.Get(b.Diameter)); };
        auto cnt = [](const K& r, Bars b) { return static_cast<double>(r.Get(b.Count)); };
        // Five rows are tested: the bottom row in the span with the bent bars, the bottom row at
        // the left and right supports, and the top row at both supports. Where two groups share a
        // row, the larger diameter counts for the whole row.
        const double rows[5] = {
            RowWidth(cnt(own, Straight) + cnt(own, Bent) + cnt(own, Bent2), dia(own, Straight), in.Cover),
            RowWidth(cnt(own, Straight) + cnt(first, LeftBottom), std::max(dia(own, Straight), dia(first, LeftBottom)),
                     in.Cover),
            RowWidth(cnt(own, Straight) + cnt(last, RightBottom), std::max(dia(own, Straight), dia(last, RightBottom)),
                     in.Cover),
            RowWidth(cnt(own, Montage) + cnt(first, LeftTop), std::max(dia(own, Montage), dia(first, LeftTop)), in.Cover),
            RowWidth(cnt(own, Montage) + cnt(last, RightTop), std::max(dia(own, Montage), dia(last, RightTop)), in.Cover)};
        double need = rows[0];
        for (int k = 1; k < 5; ++k)
            if (rows[k] > need) need = rows[k];
        // The note goes straight into the text, so no plus sign precedes it. A width of 25 against
        // a need of 27.5 gives "[Bw<27.5cm]".
        if (in.Width < need) top.text_ += "       [Bw<" + common::FormatNum(need, "##0.0") + "cm]";
    } else {
        // Strips list their mounting bars only when the setting asks for it. They take no bars
        // from neighbours and have neither a stirrup text nor a width check.
        if (in.SlabMontageListed && own.Get(Montage.Count) >= 1) top.Add(StripItem(own, Montage, " (mon.)"));
        if (StripBarsSet(first, LeftTop)) top.Add(StripItem(first, LeftTop, LangText(" (sol ust ila.)", " (lft top add.)")));
        if (StripBarsSet(last, RightTop)) top.Add(StripItem(last, RightTop, LangText(" (sag ust ila.)", " (rgt top add.)")));
        if (own.Get(Straight.Count) >= 1) bottom.Add(StripItem(own, Straight, LangText(" (duz)", "(str)")));
        if (own.Get(Bent.Count) >= 1) bottom.Add(StripItem(own, Bent, " (pilye)"));
        if (StripBarsSet(first, LeftBottom))
            bottom.Add(StripItem(first, LeftBottom, LangText(" (sol alt ila.)", "(lft bot add.)")));
        if (StripBarsSet(last, RightBottom))
            bottom.Add(StripItem(last, RightBottom, LangText(" (sag alt ila.)", " (rgt bot add.)")));
    }

    // Added after the last bottom item, because it goes past Add and would otherwise stand between
    // the bars.
    if (own.Get(K::DiagonalMarker) > 0 && in.TieBeam)
        bottom.text_ += common::Blanks(10) +
                        LangText("Boşluklu perde bağ kiriş çapraz donatısı:", "Tie beam with holes cross rebar:") +
                        Num(own.Get(K::DiagonalCount)) + Phi + Num(own.Get(K::DiagonalDiameter));

    // Replaces what was composed above, the diagonal bars and the width note included. It has to
    // stand before the warnings: these are appended to the stirrup text, which is cleared here.
    if (in.SteelClass >= 6) {
        top.text_ = LangText("donatısız", "NonRebar");
        bottom.text_.clear();
        stirrup.clear();
        // The margin of 0.1 keeps a strength that is 2000 but for rounding from counting as steel.
        if (in.ConcreteStrength - 0.1f > 2000) {
            top.text_ = LangText("Celik malzeme", "Steel Material");
            if (!in.ProfileName.empty()) top.text_ += " " + in.ProfileName;
        }
    }

    // Warnings.
    const double s = in.SectionState;
    // State 2 gives the steel ratio note alone. Another positive state gives the insufficient
    // section note, and state 1 adds the ratio note to it below steel class 6. Zero or less gives
    // neither.
    if (s != 2) {
        if (s > 0) stirrup += LangText("     !!!! KESIT YETERSIZ !!!!", "      !!!! INCREASE SIZE  !!!!");
    } else {
        stirrup += "     (As > 0.02·Ac)";
    }
    if (s == 1 && in.SteelClass < 6) stirrup += "  (As>0.02·Ac)";
    // The flags are bits and add up: 1 for shear, 2 for deflection, 4 for torsion. A value of 5
    // shows the shear and torsion notes.
    const std::int16_t flags = own.Get(K::DesignWarnings);
    if (flags & 1) stirrup += " (Kesme guvenligi)";
    if (flags & 2) stirrup += " (Sehim kontrolu)";
    if (flags & 4) stirrup += " (Burulma kontrolu)";
    // Shown for strips and unreinforced members as well, as it depends on the supports alone.
    if (!in.Connected) stirrup += LangText("     !!!! BAGLANTISIZ KIRIS !!!!", "     !!!! DISCONNECTED BEAM !!!!");
    return {top.text_, bottom.text_, stirrup};
}

// Stirrups join the bottom line here, as there is no third text. A record without entered bars
// gives two empty texts.
ExistingRebarLines ComposeExistingRebarLines(const K& r, bool slabStrip) {
    Line top, bottom;
    if (!slabStrip) {
        auto add = [](Line& line, const K& rec, Bars b, const char* label) {
            // The product is below 1 as soon as either number is 0, so a half-entered group is not
            // listed.
            if (rec.Get(b.Count) * rec.Get(b.Diameter) >= 1) line.Add(BeamItem(rec, b, label));
        };
        add(top, r, Montage, " (mon.)");
        add(top, r, LeftTop, " (sol ust ila.)");
        add(top, r, RightTop, " (sag ust ila.)");
        add(bottom, r, Straight, " (duz)");
        add(bottom, r, Bent, " (pilye)");
        add(bottom, r, Bent2, " (2.pilye)");
        add(bottom, r, LeftBottom, " (sol alt ila.)");
        add(bottom, r, RightBottom, " (sag alt ila.)");
        // Stirrups only when some were entered, so that a beam without
        // existing bars shows the not-entered note.
        const std::int16_t sets = r.Get(K::StirrupSets);
        std::string stirrup = sets >= 2 ? Num(sets) + "×" : "";
        stirrup += std::string(Phi) + Num(r.Get(K::StirrupDiameter)) + "/" + Num(r.Get(K::StirrupSpacing));
        if (r.Get(K::StirrupSpacing2) >= 1) stirrup += "/" + Num(r.Get(K::StirrupSpacing2));
        // The text is built in any case but added only when both diameter and spacing are set.
        if (r.Get(K::StirrupDiameter) * r.Get(K::StirrupSpacing) >= 1) bottom.Add(stirrup + " (etriye)");
    } else {
        // Unlike the designed bars, existing mounting bars of a strip are listed whatever the
        // setting.
        if (r.Get(Montage.Count) >= 1) top.Add(StripItem(r, Montage, " (mon.)"));
        if (StripBarsSet(r, LeftTop)) top.Add(StripItem(r, LeftTop, common::LangText(" (sol ust ila.)", " (lft top add.)")));
        if (StripBarsSet(r, RightTop)) top.Add(StripItem(r, RightTop, common::LangText(" (sag ust ila.)", " (rgt top add.)")));
        if (r.Get(Straight.Count) >= 1) bottom.Add(StripItem(r, Straight, common::LangText(" (duz)", "(str)")));
        if (r.Get(Bent.Count) >= 1) bottom.Add(StripItem(r, Bent, " (pilye)"));
        if (StripBarsSet(r, LeftBottom))
            bottom.Add(StripItem(r, LeftBottom, common::LangText(" (sol alt ila.)", "(lft bot add.)")));
        if (StripBarsSet(r, RightBottom))
            bottom.Add(StripItem(r, RightBottom, common::LangText(" (sag alt ila.)", " (rgt bot add.)")));
    }
    return {top.text_, bottom.text_};
}

bool ColumnOverBeamFactorSwitchedOff() {
    return engineering::ColumnOnBeamFactorSwitchedOff();
}

// Code 2 takes the full option factor and code 1 the mean of it and 1: an option of 1.5 gives
// 1.25. Other codes keep the previous value, and the switch overrides them all with 1.
double ColumnOverBeamFactor(std::int16_t code, double optionFactor, bool switchedOff, double previous) {
    double f = previous;
    if (code == 2) f = optionFactor;
    if (code == 1) f = (1 + optionFactor) / 2;
    if (switchedOff) f = 1.0;
    return f;
}

// The member must be a valid index of the beam table; it is not checked before the entry is read.
void DrawBeamRebarLines(std::int32_t member) {
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (!p) return;
    BeamSheetState& s = BeamSheet;
    const BeamEntry& e = Model.BeamTable[member];
    const bool strip = IsSlabStrip(member);
    const std::int32_t c = s.LeftAxisColumn, r = s.RightAxisColumn;

    if (!strip) {
        p->SetForeColor(gui::QBColor(11));
        TextOutFont("Asw:", c - 2, 12, 0);
        TextOutFont("(cm²)", r + 2, 12, 0);
        DrawNumberText(s.Rebar.Get(K::AswLeft), c + 2, 12, 7, 3);
        DrawNumberText(s.Rebar.Get(K::AswRight), r - 8, 12, 7, 3);
        // The slope of the beam's axis becomes an angle from 0 to 90 degrees without its sign,
        // which decides about the note on the orthogonal earthquake effect.
        const double angle = std::fabs(std::atan(common::AxisLine(e.LineAxis).Slope) * 180 / 3.14159265358979);
        if (model::OrthogonalEffectOnBeam(angle)) TextOutFont("Ba=Bax+0.3×Bay ò", c + 10, 15, 2);
    }
    // The strip percentages need analysis mode 0, at least one slab beam and an open file; the
    // record's own flag then tells whether it holds them.
    if (model::AnalysisMode() == 0 && Model.SlabBeamCount >= 1 && rt::Files.IsOpen(BmcFileNo)) {
        BmcRecord bmc;
        rt::Get(BmcFileNo, member, bmc);
        if (bmc.Get(BmcRecord::StripDataFlag) == 1) {
            TextOutFont("M%:", c - 2, 13, 0);
            DrawNumberText(bmc.Get(BmcRecord::ColumnStripRatioLeft), c + 2, 13, 7, 2);
            DrawNumberText(bmc.Get(BmcRecord::ColumnStripRatioSpan), c + 13, 13, 7, 2);
            DrawNumberText(bmc.Get(BmcRecord::ColumnStripRatioRight), r - 8, 13, 7, 2);
        }
    }
    if (!strip) {
        // Values below -1000 carry a number as their distance from -1000: -1020 is written as
        // "20M@:%".
        if (e.V10 < -1000) TextOutFont(common::FormatNum(-1000 - e.V10, "###") + "M@:%", c - 2, 13, 0);
        if (e.V11 < -1000) TextOutFont(common::FormatNum(-1000 - e.V11, "###") + "M@:%", r - 2, 13, 0);
    }

    auto read = [](std::int32_t n, K& rec) {
        // Emptied first, so that an index out of range or a closed file leaves a record without
        // bars and not those of the member shown before.
        rec = K{};
        if (n >= 1 && n <= 30001 && rt::Files.IsOpen(BeamRebarFileNo)) rt::Get(BeamRebarFileNo, n, rec);
    };
    // The records live in BeamSheet, so the pointers handed to the composer below stay valid.
    read(s.FirstSegment, s.FirstRebar);
    read(s.LastSegment, s.LastRebar);
    BeamRebarLineInputs in;
    in.SlabStrip = strip;
    in.InWall = s.Beam.Get(BeamRecord::PanelRecord) != 0;
    in.TieBeam = (e.V25 & 2) != 0;
    in.Width = e.Width;
    in.Own = &s.Rebar;
    in.First = &s.FirstRebar;
    in.Last = &s.LastRebar;
    in.LeftNeighbour = s.LeftNeighbour;
    in.RightNeighbour = s.RightNeighbour;
    // Without a neighbour the pointer and the steps keep their defaults, and the neighbour number
    // below 1 stops AddSupport from taking bars there.
    if (s.LeftNeighbour >= 1) {
        read(s.LeftNeighbour, s.LeftRebar);
        in.Left = &s.LeftRebar;
        // The step is taken at the joint, between the end segment of the line and its neighbour,
        // and not from the member itself, which may lie in the middle of the line.
        in.TopStepLeft = BeamTopStep(s.FirstSegment, s.LeftNeighbour);
        in.BottomStepLeft = BeamBottomStep(s.FirstSegment, s.LeftNeighbour);
    }
    if (s.RightNeighbour >= 1) {
        read(s.RightNeighbour, s.RightRebar);
        in.Right = &s.RightRebar;
        in.TopStepRight = BeamTopStep(s.LastSegment, s.RightNeighbour);
        in.BottomStepRight = BeamBottomStep(s.LastSegment, s.RightNeighbour);
    }
    in.Cover = Options.Value[12][1];
    in.SlabMontageListed = model::ColumnStripMontageBars(model::Settings.PlakMonOps);
    in.SteelClass = common::Materials.CurrentSteelClass;
    in.ConcreteStrength = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const std::int16_t profile = e.ProfileNumber;
    // The bounds guard the table access; a number outside them leaves the profile name empty, and
    // the steel text then stands alone.
    if (profile >= 1 && profile <= 5000) {
        std::string name = common::SteelProfiles.SteelProfileTable[profile].ProfileName.substr(0, 20);
        // The name always fills 20 characters, cut or padded with blanks.
        name.resize(20, ' ');
        in.ProfileName = name;
    }
    in.SectionState = s.SectionState;
    const BeamRecord& b = s.Beam;
    // One column, crossing beam or adjoining span at either end is enough to count as connected.
    in.Connected = false;
    for (const I16 f : {BeamRecord::StartColumn, BeamRecord::StartCrossBeam1, BeamRecord::StartCrossBeam2,
                        BeamRecord::PreviousSpan, BeamRecord::EndColumn, BeamRecord::EndCrossBeam1,
                        BeamRecord::EndCrossBeam2, BeamRecord::NextSpan})
        if (b.Get(f) >= 1) in.Connected = true;
    const BeamRebarLines lines = ComposeBeamRebarLines(in);

    // The member's new check state shows in an open 3D view.
    if (s.FlagsChanged) RefreshBeamInView(member, s.Rebar.Get(K::DesignWarnings) != 0);

    p->SetForeColor(common::ColorCode(14));
    s.AnalysisWindowFlag = 0;
    TextOutFont(lines.Top, 12, 27, 0);
    TextOutFont(lines.Bottom, 12, 28, 0);
    TextOutFont(lines.Stirrup, 12, 29, 0);

    const std::int16_t code = b.Get(BeamRecord::ColumnOnBeam);
    if (code > 0) {
        // The result goes back into the sheet state, which is also the previous value passed in,
        // so a code other than 1 or 2 leaves the factor as it was.
        s.ColumnOverBeamFactor = ColumnOverBeamFactor(code, std::fabs(Options.Value[2][5]),
                                                      ColumnOverBeamFactorSwitchedOff(), s.ColumnOverBeamFactor);
        // A factor of 1 changes nothing and gets no note, which includes the switched-off case.
        if (s.ColumnOverBeamFactor > 1.0)
            TextOutFont(common::LangText("KIRIS USTU KOLON, TESIR CARPANI=", "COLUMN OVER BEAM MAGN. FACTOR =") +
                            rt::Str(static_cast<float>(s.ColumnOverBeamFactor)),  // a single, as the option
                        38, 20, 1);
    }
}

}  // namespace virmon
