/*
 * Prints the chapter on existing reinforcement: a table of the beam runs, then one of the columns
 * and walls, followed by the panels when the building is assessed. The options are loaded once and
 * handed down. For a row the code selects the member's material, brings its bars into the shared
 * work buffers, works out the share of steel that remains and prints through Engine, whose LineY
 * is the running position on the page. Work buffer 0 holds the member being printed and buffer 1 a
 * neighbouring beam, so reads and changes of these buffers must keep their order.
 */
#include "dralip/chapters/capacity/existing_rebar_chapter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/capacity/capacity_curve.h"
#include "dralip/chapters/capacity/member_strengths.h"
#include "dralip/chapters/capacity/yield_moment.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_column_capacities.h"
#include "dralip/chapters/member_checks/beam_run.h"
#include "model/libraries/libraries.h"
#include "model/project/existing_building_values.h"
#include "platform/rt/strings.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/quantity/quantity_lines.h"
#include "engineering/capacity/span_support_steel.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::capacity {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using V = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;
using common::LangText;

const std::string Dia = "ø";

// The project's options of the chapter.
struct ChapterOptions {
    int Corrosion = 0;            // 1 corrosion mode, 0 realization mode
    int Assessed = 0;             // the building is assessed as existing
    bool EveryExisting = false;   // every member counts as existing: the ".CAP" curves
    double BeamReduction = 0, ColumnReduction = 0, WallReduction = 0;  // per cent
    // The share of the concrete term that enters the shear capacity Vr of a beam; at 0 the
    // stirrups alone carry it.
    double ShearConcreteRatio = 0;
    // Taken off the depth of a beam to get the effective depth of the shear formula, so it must be
    // in the unit of the depth.
    double BeamCover = 0;
    // Multiplies the live axial force of the panels, and does so only in the realization mode of
    // an assessed building.
    double PanelLiveFactor = 1;
};

ChapterOptions LoadOptions() {
    const model::ProjectModel& m = model::Model;
    ChapterOptions o;
    o.Assessed = model::RetrofitProject(m) == 1 ? 1 : 0;
    o.Corrosion = model::RiskyBuildingRules(m) == 1 ? 1 : 0;
    o.EveryExisting = model::ExistingRebar.EveryMemberExisting;
    o.BeamReduction = model::BeamRebarLossPercent(model::Model);
    o.ColumnReduction = model::ColumnRebarLossPercent(model::Model);
    o.WallReduction = model::WallRebarLossPercent(model::Model);
    o.ShearConcreteRatio = model::NamedSettingValue("ConcreteShearShare");
    o.BeamCover = model::Options.Value[10][1];
    // The assessment's live-load factor: the first of the project's packed
    // factors as the model decodes it (AAABBBCCC, AAA / 100, at least 0.3).
    o.PanelLiveFactor = model::AssessmentLiveLoadFactor(m);
    return o;
}

// F(t, n): the text padded with blanks and cut to n characters.
std::string F(const std::string& t, long n) { return common::PadRight(t, n); }

void Line(const std::string& text, double dx = 0, double size = 8, int bold = 0, double advance = 3) {
    // The move comes before the printing: advance is the gap above the line, and LineY stays on
    // the line just printed. The indent goes into a local x, so the left margin in Engine.LineX is
    // kept for the lines that follow.
    Engine.LineY += advance;
    double x = Engine.LineX + dx;
    PrintLine(PrintableText(text), x, Engine.LineY, size, bold);
}

double BarArea(const K& k, model::I16 count, model::I16 diameter) {
    return engineering::BeamBarArea(k.Get(count), k.Get(diameter));
}
// A group counts as empty when either its count or its diameter is 0, so three bars without a
// diameter are no group.
bool Empty(const K& k, model::I16 count, model::I16 diameter) { return k.Get(count) * k.Get(diameter) == 0; }

// The beam table's four lines, with the "AsU/A" column in the corrosion mode.
struct Frame {
    std::string Top, Head, Separator, Foot;
};

Frame BeamFrame(int corrosion) {
    Frame f{" ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿",
            LangText(" ¡ KİRİŞ    ¡                 Donatı                  ¡Bw/D¡   Myi   ¡   Myj   ¡    Etriye   ¡    Vr    ¡",
                     " ¡ BEAM     ¡                 R/C Bar                 ¡Bw/D¡   Myi   ¡   Myj   ¡   Stirrupt  ¡    Vr    ¡"),
            " ÃÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´",
            " ÀÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ"};
    if (corrosion == 1) {
        // Counted in columns of the table, 60 lie to the left of Myi and 45 from there to the end
        // (10 + 10 + 14 + 11). The six columns of the new cell go in between, and PrintBeamTable
        // cuts its rows at the same two places, so the numbers must change together.
        const auto insert = [](const std::string& s, const char* cell) { return s.substr(0, 60) + cell + s.substr(s.size() - 45); };
        f.Top = insert(f.Top, "ÄÄÄÄÄÂ");
        f.Head = insert(f.Head, "AsU/A¡");
        f.Separator = insert(f.Separator, "ÄÄÄÄÄÅ");
        f.Foot = insert(f.Foot, "ÄÄÄÄÄÁ");
    }
    return f;
}

Frame ColumnFrame() {
    return {" ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿",
            LangText(" ¡ KOLON    ¡  Boyut  ¡                 Donatı                  ¡ As  azaltma ¡   Nd    ¡   Myx   ¡   Myy   ¡",
                     " ¡ COLUMN   ¡  Size   ¡                 Rebar                   ¡ As  decrease¡   Nd    ¡   Myx   ¡   Myy   ¡"),
            " ÃÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´",
            " ÀÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ"};
}

void Head(const Frame& f, int corrosion) {
    // The margin set here stays in force for the rows below and for the tables after it, since
    // Line prints from Engine.LineX.
    if (corrosion == 1) Engine.LineX = 10;
    Line(f.Top);
    Line(f.Head);
    Line(f.Separator);
}
void Foot(const Frame& f) { Line(f.Foot); }

// The reserve is the room that must still be free below the current line: with a usable height of
// 280 and a reserve of 15 the page is full beyond 265. Text file output is not divided this way
// and is never full.
bool PageFull(double reserve) { return Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - reserve; }

// Material indexes count from 0 but are printed from 1, so index 0 appears as E1.
std::string MaterialText(int m) { return "E" + std::to_string(m + 1); }

// The neighbour's existing bars in the second buffer: its designed bars
// first, emptied when it counts as existing without records.
void NeighbourBars(std::int32_t p) {
    model::RecordWorkBuffers& w = model::WorkBuffers;
    // The designed bars have to be read first; a later read would overwrite the existing bars that
    // the next two calls put in place. The last argument of those calls is the buffer they work
    // on.
    rt::Get(model::BeamRebarFileNo, p, w.BeamRebar[1]);
    model::ClearMissingExistingRebar(0, p, 1);
    int kind = 0;
    model::UseExistingRebar(kind, p, 1);
}

// A neighbour's additional group taken over at one end of the beam.
void TakeNeighbourGroup(K& bars, model::I16 count, model::I16 diameter, std::int32_t p, model::I16 nCount,
                        model::I16 nDiameter, double& area) {
    // The beam's own bars go first: the neighbour is looked at only when this group is empty. An
    // index of 0 or less means that no span adjoins.
    if (!Empty(bars, count, diameter) || p <= 0 || !model::Model.BeamTable.InRange(p)) return;
    NeighbourBars(p);
    const K& n = model::WorkBuffers.BeamRebar[1];
    if (model::Model.BeamTable[p].V15 != 0 || Empty(n, nCount, nDiameter)) return;
    // The caller summed its areas while this group was still empty, so the neighbour's area is
    // added on top. Copying count and diameter as well makes the group appear in the printed bar
    // text.
    area += BarArea(n, nCount, nDiameter);
    bars.Set(count, n.Get(nCount));
    bars.Set(diameter, n.Get(nDiameter));
}

void PrintBeamTable(const ChapterOptions& o) {
    const model::ProjectModel& pm = model::Model;
    const common::MaterialState& mat = common::Materials;
    const Frame f = BeamFrame(o.Corrosion);
    const double mf = common::NumberText.MomentUnitFactor, ff = model::Options.ForceUnitFactor;
    Head(f, o.Corrosion);
    BuildMemberOrder(OrderBeams);
    const std::int32_t lastRow = pm.BeamCount + pm.SlabBeamCount;
    model::RecordWorkBuffers& w = model::WorkBuffers;
    for (long k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t n = Engine.MemberOrderList[k];
        // The order list is filled from 1 on, and the first entry that is no numbered beam ends
        // it.
        if (n <= 0 || !pm.BeamTable.InRange(n) || pm.BeamTable[n].Number == 0) break;
        const model::BeamEntry& e = pm.BeamTable[n];
        // Integer division gives the storey: number 215 with divisor 100 belongs to storey 2. A
        // divisor of 0 puts the beam in storey 0.
        const std::int32_t storey = pm.BeamDivisor > 0 ? e.Number / pm.BeamDivisor : 0;
        // The range test has to come before the flag lookup, as the storey is the index into the
        // flags.
        if (storey < 0 || storey > 1111 || Engine.StoreyPrintFlags[storey] == 0) continue;
        // A reserve of 15 is five lines at the usual advance of 3, enough for the two rows of a
        // beam and the line that closes them. The foot ends the table on the full page and the
        // head opens it again on the next.
        if (PageFull(15)) {
            Foot(f);
            PrintPageHeader(0);
            Head(f, o.Corrosion);
        }
        // The run, printed once at its first segment.
        std::int32_t first = n, last = n;
        double so = 0, eo = 0;
        member_checks::BeamRunEnds(n, first, last, so, eo);
        // With segments 4, 5 and 6 in one run, the row is printed when the loop meets 4; 5 and 6
        // are passed over.
        if (first != n) continue;
        B firstRec, lastRec;
        rt::Get(model::BeamFileNo, first, firstRec);
        // The far end needs the record of the last segment, which knows the next span. In a run of
        // one segment both records describe the same beam.
        rt::Get(model::BeamFileNo, last, lastRec);
        const int m = e.MaterialNumber;
        // A beam with a panel record gets no row here; panels are printed by PrintPanelRows.
        if (firstRec.Get(B::PanelRecord) > 0) continue;
        // Slab beams follow the ordinary beams in the table: with a BeamCount of 20, index 21 is
        // the first slab beam.
        const bool slabBeam = n > pm.BeamCount;
        const std::string label = F(common::ElementLetter(slabBeam ? "M" : "K") + column_wall::MemberLabel(e.Number, pm.BeamDivisor), 6);
        // Bars and their reduction.
        rt::Get(model::BeamRebarFileNo, n, w.BeamRebar[0]);
        model::ClearMissingExistingRebar(0, n, 0);
        int kind = 0;
        model::UseExistingRebar(kind, n, 0);
        // r is the share of steel that remains. Corrosion of 10 per cent gives 0.9; in the
        // realization mode a beam reduction of 20 per cent is applied on top, giving 0.9 × 0.8 =
        // 0.72.
        double r = 1 - model::ExistingRebar.CorrosionPercent / 100.0;
        if (o.Corrosion == 0) r *= 1 - o.BeamReduction / 100;
        // A copy, so that groups taken over from neighbours change the printed bars and not the
        // work buffer, which is read again for the stirrups.
        K bars = w.BeamRebar[0];
        const double erection = BarArea(bars, K::TopHangerCount, K::TopHangerDiameter);
        const double bent = BarArea(bars, K::BentUpCount, K::BentUpDiameter);
        const double straight = BarArea(bars, K::BottomStraightCount, K::BottomStraightDiameter);
        // Hangers and bent-up bars count as top steel at both ends of the beam, the straight bars
        // as bottom steel at both ends; the additional bars belong to one end each.
        double Ati = erection + bent + BarArea(bars, K::StartExtraTopCount, K::StartExtraTopDiameter);
        double Atj = erection + bent + BarArea(bars, K::EndExtraTopCount, K::EndExtraTopDiameter);
        double Abi = straight + BarArea(bars, K::StartExtraBottomCount, K::StartExtraBottomDiameter);
        double Abj = straight + BarArea(bars, K::EndExtraBottomCount, K::EndExtraBottomDiameter);
        // The support bars of the neighbours beyond the two ends of the run.
        const std::int32_t p = firstRec.Get(B::PreviousSpan), q = lastRec.Get(B::NextSpan);
        // Bars over a shared support pair up crosswise: the start of this beam takes the end bars
        // of the previous span, and its end takes the start bars of the next span. The calls reuse
        // buffer 1, so nothing may be kept in it between them.
        TakeNeighbourGroup(bars, K::StartExtraTopCount, K::StartExtraTopDiameter, p, K::EndExtraTopCount, K::EndExtraTopDiameter, Ati);
        TakeNeighbourGroup(bars, K::StartExtraBottomCount, K::StartExtraBottomDiameter, p, K::EndExtraBottomCount, K::EndExtraBottomDiameter,
                           Abi);
        TakeNeighbourGroup(bars, K::EndExtraTopCount, K::EndExtraTopDiameter, q, K::StartExtraTopCount, K::StartExtraTopDiameter, Atj);
        TakeNeighbourGroup(bars, K::EndExtraBottomCount, K::EndExtraBottomDiameter, q, K::StartExtraBottomCount,
                           K::StartExtraBottomDiameter, Abj);
        // Yield moments with the reduced areas.
        MemberStrengths.ConcreteModulus = pm.MaterialTable.InRange(m) ? pm.MaterialTable[m].ElasticModulus : 0;
        common::SetElementMaterial(m);
        const double b = e.Width, h = e.Depth;
        // The two steel areas change places between the calls: the N moments pass the top steel
        // first and go into the top row, the P moments pass the bottom steel first and go into the
        // bottom row.
        double MyiN = SectionYieldMoment(b, h, Ati * r, Abi * r), MyiP = SectionYieldMoment(b, h, Abi * r, Ati * r);
        double MyjN = SectionYieldMoment(b, h, Atj * r, Abj * r), MyjP = SectionYieldMoment(b, h, Abj * r, Atj * r);
        // Bar texts.
        std::string top, bottom, topSep, bottomSep;
        // The separator is empty until the first group is in, so no text starts with a plus: two
        // groups give "2ø12mon. + 3ø14left".
        const auto add = [](std::string& text, std::string& sep, const std::string& group) {
            text += sep + group;
            sep = " + ";
        };
        const auto group = [&](std::string& text, std::string& sep, model::I16 c, model::I16 d, const std::string& tag) {
            if (bars.Get(c) * bars.Get(d) > 0) add(text, sep, FrameBeamBars(bars.Get(c), bars.Get(d), tag));
        };
        const auto slabGroup = [&](std::string& text, std::string& sep, model::I16 c, model::I16 d, const std::string& tag,
                                   bool both) {
            // The additional groups need both a count and a diameter; for the main groups of a
            // slab beam the count alone decides.
            if (both ? bars.Get(c) > 0 && bars.Get(d) > 0 : bars.Get(c) > 0) add(text, sep, SlabBeamBars(bars.Get(c), bars.Get(d), tag));
        };
        if (!slabBeam) {
            group(top, topSep, K::TopHangerCount, K::TopHangerDiameter, "mon.");
            group(top, topSep, K::StartExtraTopCount, K::StartExtraTopDiameter, LangText("sol ", "left"));
            group(top, topSep, K::EndExtraTopCount, K::EndExtraTopDiameter, LangText("sag ", "right"));
            group(bottom, bottomSep, K::BottomStraightCount, K::BottomStraightDiameter, LangText("duz ", "str."));
            group(bottom, bottomSep, K::BentUpCount, K::BentUpDiameter, LangText("pilye", "bentbar"));
            group(bottom, bottomSep, K::SecondBentUpCount, K::SecondBentUpDiameter, LangText("2.pilye", "2.bend "));
            group(bottom, bottomSep, K::StartExtraBottomCount, K::StartExtraBottomDiameter, LangText("sol ", "left"));
            group(bottom, bottomSep, K::EndExtraBottomCount, K::EndExtraBottomDiameter, LangText("sag ", "right"));
        } else {
            slabGroup(top, topSep, K::TopHangerCount, K::TopHangerDiameter, " (mon.)", false);
            slabGroup(top, topSep, K::StartExtraTopCount, K::StartExtraTopDiameter, LangText(" (sol ust ila.)", " (lft top add.)"), true);
            slabGroup(top, topSep, K::EndExtraTopCount, K::EndExtraTopDiameter, LangText(" (sag ust ila.)", " (rgt top add.)"), true);
            slabGroup(bottom, bottomSep, K::BottomStraightCount, K::BottomStraightDiameter, LangText(" (duz)", "(str)"), false);
            slabGroup(bottom, bottomSep, K::BentUpCount, K::BentUpDiameter, " (pilye)", false);
            slabGroup(bottom, bottomSep, K::StartExtraBottomCount, K::StartExtraBottomDiameter, LangText(" (sol alt ila.)", "(lft bot add.)"),
                      true);
            slabGroup(bottom, bottomSep, K::EndExtraBottomCount, K::EndExtraBottomDiameter, LangText(" (sag alt ila.)", " (rgt bot add.)"),
                      true);
        }
        // Stirrups and the shear capacity; a beam without stirrups takes ø8/25.
        K& current = w.BeamRebar[0];
        // The default is written into the work buffer, from which the lines below read the
        // stirrups; the copy in bars does not get it.
        if (current.Get(K::StirrupDiameter) == 0) {
            current.Set(K::StirrupDiameter, 8);
            current.Set(K::StirrupSpacing, 25);
        }
        const int sets = current.Get(K::StirrupSets), ds = current.Get(K::StirrupDiameter), s1 = current.Get(K::StirrupSpacing),
                  s2 = current.Get(K::StirrupSpacing2);
        double Vr = 0;
        std::string stirrups;
        // A slab beam gets a name in place of its stirrups and no shear calculation; its Vr column
        // stays blank.
        if (slabBeam) {
            stirrups = LangText("mantar kiriş", "slab beam");
        } else if (ds * s1 > 0) {
            // Two sets of ø8 at 20 and 10 are printed as "2ø8/20/10"; a single set has no leading
            // number, and a second spacing of 0 is left out.
            stirrups = (sets >= 2 ? std::to_string(sets) : std::string()) + Dia + std::to_string(ds) + "/" + std::to_string(s1) +
                       (s2 > 0 ? "/" + std::to_string(s2) : std::string());
            const double fck = common::ConcreteStrength(mat.CurrentConcreteClass);
            const float cf3 = common::MaterialFactor(3), cf5 = common::MaterialFactor(5);
            // A material factor of 0 must not become a divisor: the concrete strength is then used
            // undivided, while the tensile and stirrup strengths fall to 0.
            MemberStrengths.MemberFcd = cf3 != 0 ? static_cast<float>(fck / cf3) : static_cast<float>(fck);
            const double fctd = cf5 != 0 ? 1.106 * std::sqrt(fck) / cf5 : 0;
            const double fywd = mat.SteelMaterialFactor != 0 ? common::SteelStrength(mat.CurrentStirrupClass) / mat.SteelMaterialFactor : 0;
            const double d = h - o.BeamCover;
            const double Vc = 0.65 * o.ShearConcreteRatio * fctd * b * d / 1000;
            // The closer of the two spacings counts: 20 and 10 give 10. A second spacing of 0
            // means there is none and must not end up as the divisor below.
            const int s = s2 > 0 && s2 < s1 ? s2 : s1;
            const double Asw = 0.0157 * ds * ds;
            // The remaining share r reduces the stirrup term alone; the concrete term Vc is added
            // in full.
            Vr = Vc + d * Asw * r * fywd / s / 1000;
        }
        // Done after the shear step so that it also clears Vr and the stirrup text, including the
        // ø8/25 filled in by default. Otherwise figures would stand beside the note that no bars
        // were entered.
        if (top.empty() && bottom.empty()) {
            top = LangText(" DONATI GİRİLMEMİŞ", " NO R/C REBAR ENTERED");
            stirrups.clear();
            MyiN = MyjN = MyiP = MyjP = Vr = 0;
        }
        // Stands in the stirrup column of the bottom row and fills its 13 columns (5 + 4 + 4), as
        // the top row does with a blank and twelve characters.
        const std::string ratio = " Asr=" + FieldNum(r, 4, 2) + "·As ";
        stirrups = F(stirrups, 12);
        const std::string vr = slabBeam ? "        ¡" : FieldNum(Vr * ff, 7, 2) + " ¡";
        // The two rows share their columns: width, N moments and stirrups above; material, depth,
        // P moments and the steel ratio below. Vr is printed in both.
        std::string topRow = " ¡" + label + LangText(" üst¡", " top¡") + F(top, 40) + " ¡" + FieldNum(b, 4, 0) + "¡ " +
                             FieldNum(MyiN * mf, 7, 2) + " ¡ " + FieldNum(MyjN * mf, 7, 2) + " ¡ " + stirrups + "¡  " + vr;
        std::string bottomRow = " ¡  " + MaterialText(m) + LangText("   alt¡", "   bot¡") + F(bottom, 40) + " ¡" + FieldNum(h, 4, 0) + "¡ " +
                                FieldNum(MyiP * mf, 7, 2) + " ¡ " + FieldNum(MyjP * mf, 7, 2) + " ¡" + ratio + "¡  " + vr;
        if (o.Corrosion == 1) {
            // Top steel over bottom steel, the start of the run in the top row and its end in the
            // bottom row. The reduction r would cancel out, so the full areas serve. Without
            // bottom steel the divisor is 1 and the top area itself is shown.
            const float ui = static_cast<float>(Ati / (Abi == 0 ? 1 : Abi)), uj = static_cast<float>(Atj / (Abj == 0 ? 1 : Abj));
            // The mark changes at 3, the limit named in the chapter's heading: 9.3 over 3.1 gives
            // 3.00 and the first mark, 2.90 the second.
            const auto cell = [](float u) { return FieldNum(u, 4, 2) + (u >= 3 ? "ñ" : "ò") + "¡"; };
            topRow = topRow.substr(0, 60) + cell(ui) + topRow.substr(topRow.size() - 45);
            bottomRow = bottomRow.substr(0, 60) + cell(uj) + bottomRow.substr(bottomRow.size() - 45);
        }
        Line(topRow);
        Line(bottomRow);
        if (n < lastRow) {
            // On a full page the foot and a new head take the place of the separator line.
            if (PageFull(15)) {
                Foot(f);
                PrintPageHeader(0);
                Head(f, o.Corrosion);
            } else {
                Line(f.Separator);
            }
        }
    }
    Foot(f);
    WriteTextLine("");
    Engine.LineY += 5;
}

// The result is 4 + 4 + 3 = 11 characters wide, which is why a member without bars gets 11 blanks
// in this column.
std::string RatioText(double r) { return "Asr=" + FieldNum(r, 4, 2) + " As"; }

// The row of a column, wall or panel.
std::string ColumnRow(const std::string& label, const std::string& size, const std::string& bars, const std::string& ratio, double N,
                      double Myx, double Myy) {
    // Forces and moments arrive in the program's own units and are converted here, so callers must
    // not scale them beforehand. The bars are padded here; label, size and ratio must come in with
    // 9, 9 and 11 characters to keep the columns straight.
    const double mf = common::NumberText.MomentUnitFactor, ff = model::Options.ForceUnitFactor;
    return " ¡" + label + " ¡" + size + "¡" + F(bars, 40) + " ¡ " + ratio + " ¡ " + FieldNum(N * ff, 7, 2) + " ¡ " + FieldNum(Myx * mf, 7, 2) +
           " ¡ " + FieldNum(Myy * mf, 7, 2) + " ¡ ";
}

std::string StirrupText(int ds, int s1, int s2) {
    // Diameter 8 with spacings 20 and 10 gives "ø8/20/10" and the tag; a second spacing of 0 is
    // left out.
    return Dia + std::to_string(ds) + "/" + std::to_string(s1) + (s2 > 0 ? "/" + std::to_string(s2) : std::string()) +
           LangText(" (Etr.)", " (Stir.)");
}

void PrintRow(const Frame& f, int corrosion, const std::string& row) {
    // Tested just before the row is written, so the foot, the page header and the new head come
    // between two whole rows.
    if (PageFull(10)) {
        Foot(f);
        PrintPageHeader(0);
        Head(f, corrosion);
    }
    Line(row);
}

void PrintColumnRows(const ChapterOptions& o, const Frame& f) {
    const model::ProjectModel& pm = model::Model;
    model::RecordWorkBuffers& w = model::WorkBuffers;
    BuildMemberOrder(OrderColumns);
    for (long k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t c = Engine.MemberOrderList[k];
        if (c <= 0 || !pm.ColumnTable.InRange(c) || pm.ColumnTable[c].Number == 0) break;
        const model::ColumnEntry& e = pm.ColumnTable[c];
        const std::int32_t s = pm.ColumnDivisor > 0 ? e.Number / pm.ColumnDivisor : 0;
        if (s < 0 || s > 1111 || Engine.StoreyPrintFlags[s] == 0) continue;
        if (PageFull(15)) {
            Foot(f);
            PrintPageHeader(0);
            Head(f, o.Corrosion);
        }
        const std::int32_t kind = ColumnSectionKind(c);
        V member;
        rt::Get(model::ColumnFileNo, c, member);
        const int m = e.MaterialNumber;
        common::SetElementMaterial(m);
        const std::string label = F(common::ElementLetter("S") + column_wall::MemberLabel(e.Number, pm.ColumnDivisor), 7) + MaterialText(m);
        std::string size = F(common::FormatNum(static_cast<double>(e.SizeX), "#####"), 9);
        // Kind 1 shows both sizes, such as 30/60, kind 3 a fixed word and the remaining kinds
        // SizeX alone. The three forms are nine characters wide.
        if (kind == 1) size = F(common::FormatNum(static_cast<double>(e.SizeX), "#####") + "/" + common::FormatNum(static_cast<double>(e.SizeY), "#####"), 9);
        if (kind == 3) size = " POLYGON ";
        // Dead load plus the full live load; this is the axial force printed in the row and the
        // one at which the curves are read.
        const double N = member.Get(V::AxialForce, 1) + member.Get(V::AxialForce, 2);
        // The curves must be loaded here, ahead of the interpolations below, which would otherwise
        // read those of the column before.
        if (o.EveryExisting) ReadColumnCapacityCurves(c);
        // The bars: the designed ones of a new member of an assessed building,
        // else the existing ones (the designed ones of a member without records
        // that does not count as existing).
        double r = 1;
        rt::Get(model::VerticalRebarFileNo, c, w.Rebar[0]);
        std::string wallBars;
        // Material 0, printed as E1, marks the new members of an assessed building. They keep
        // their designed bars and start from r = 1, as no corrosion is applied to them.
        const bool designed = o.Assessed == 1 && !o.EveryExisting && m == 0;
        bool wallFromRecords = false;
        int medKind = 1;
        if (!designed) {
            model::ClearMissingExistingRebar(1, c, 0);
            model::UseExistingRebar(medKind, c, 0);
            r = 1 - model::ExistingRebar.CorrosionPercent / 100.0;
            // The call can change medKind; a 2 together with at least one stored group means that
            // the wall's bars come from the existing records and not from the designed lines.
            wallFromRecords = medKind == 2 && model::ExistingRebar.WallGroupCount > 0;
        }
        const bool wallLike = member.Get(V::WallDirection) != 0;
        // The wall direction, not the kind of section, decides which percentage applies. Corrosion
        // of 5 per cent and a wall reduction of 10 per cent leave 0.95 × 0.9 = 0.855.
        if (o.Corrosion == 0) r *= 1 - (wallLike ? o.WallReduction : o.ColumnReduction) / 100;
        const R& bars = w.Rebar[0];
        const int ds = bars.Get(R::TieDiameter), s1 = bars.Get(R::TieSpacing), s2 = bars.Get(R::TieSpacingConfined);
        const int n1 = bars.Get(R::MainBarCount), d1 = bars.Get(R::MainBarDiameter), n2 = bars.Get(R::WebBarCount), d2 = bars.Get(R::WebBarCode);
        std::string text;
        double Myx = 0, Myy = 0;
        int outside = 0;
        if (kind == 1) {
            std::string sep;
            if (n1 * d1 > 0) {
                // Four ø16 bars, three ø12 web bars and ø8 stirrups at 20 and 10 build up to
                // "2×4ø16 + 2×3ø12 g + ø8/20/10" and the stirrup tag.
                text += "2×" + std::to_string(n1) + Dia + std::to_string(d1);
                sep = " + ";
            }
            if (n2 * d2 > 0) {
                // A web code above 10000 names a welded mesh, not a diameter.
                const model::MeshEntry* mesh = d2 > 10000 ? model::MeshOfWebCode(d2) : nullptr;
                const std::string web = mesh ? "<" + rt::RTrim(mesh->MeshName) + ">" : std::to_string(n2) + Dia + std::to_string(d2);
                // Only the first group sets the separator: a column with web
                // bars alone runs them into its stirrups.
                text += sep + "2×" + web + (common::EnglishMemberLetters() ? " w" : " g");
            }
            if (ds * s1 > 0) {
                // For a code of two digits t is the sum of the digits: 12 gives 12 - 9 × 1 = 3,
                // and the stirrups are printed with a leading 4. Walls get no such number.
                const int e2 = bars.Get(R::TieLegCode), t = e2 - 9 * (e2 / 10);
                const std::string prefix = t > 0 && !wallLike ? std::to_string(t + 1) : std::string();
                text += sep + prefix + StirrupText(ds, s1, s2);
            }
            if (o.EveryExisting) {
                // Curve row 1 serves the X moment and row 2 the Y moment. An axial force beyond
                // the curve gives 0, and that is what the row shows.
                Myx = InterpolateCurve10(1, N, outside);
                Myy = InterpolateCurve10(2, N, outside);
            }
        } else if (kind == 2) {
            if (n1 * d1 > 0) text += std::to_string(n1) + Dia + std::to_string(d1);
            if (ds * s1 > 0) text += " + " + StirrupText(ds, s1, s2);
            // One curve serves both directions for this kind of section, so the two moments are
            // equal.
            if (o.EveryExisting) Myy = Myx = InterpolateCurve10(1, N, outside);
        } else if (kind == 3) {
            WallGroupBars groups[model::MaxWallBarGroups];
            int count = 0;
            if (wallFromRecords) {
                // The second test keeps the groups within the fixed array when more are stored
                // than it can hold.
                for (int g = 1; g <= model::ExistingRebar.WallGroupCount && count < model::MaxWallBarGroups; ++g) {
                    model::WallBarGroup& wg = model::ExistingRebar.WallGroups[g];
                    // A missing diameter is taken as 12, and the value is written back into the
                    // shared record, not just into the list for this row.
                    if (wg.Diameter == 0) wg.Diameter = 12;
                    groups[count++] = {wg.BarCount, wg.Diameter};
                }
            } else if (designed || (m == 0 && !o.EveryExisting)) {
                // The designed groups of a member that does not count as
                // existing; an existing wall without records has no bars.
                std::string ignored;
                // Fills MemberBars with the designed bar lines of this column, so it must run
                // before the loop reads them; the text it hands back is not used.
                ReadMemberRecords35(c, ignored);
                for (int g = 1; g <= MemberBars.BarLineCount && count < model::MaxWallBarGroups; ++g) {
                    BarLine& line = MemberBars.BarLines[g];
                    if (line.Diameter == 0) line.Diameter = 12;
                    groups[count++] = {line.Count, static_cast<double>(line.Diameter)};
                }
            }
            text = WallBarText(groups, count);
            if (ds * s1 > 0) text += (text.empty() ? "" : "+") + StirrupText(ds, s1, s2);
            if (o.EveryExisting) {
                Myx = InterpolateCurve10(1, N, outside);
                Myy = InterpolateCurve10(2, N, outside);
            }
        }
        if (!o.EveryExisting) {
            double rx = 0, ry = 0;
            // The moments are taken from entry 16 of the work arrays after this call; the two
            // values it returns are not used. The call has to come first, or the arrays would
            // still hold another column's results.
            joints::JointColumnCapacitiesExisting(c, rx, ry);
            Myx = joints::JointCapacityWork.ExistingCapacityX[16];
            Myy = joints::JointCapacityWork.ExistingCapacityY[16];
        }
        std::string ratio = RatioText(r);
        // The test comes after both ways of getting the moments, so it clears either result. The
        // axial force is still printed.
        if (text.empty()) {
            text = LangText(" DONATI GİRİLMEMİŞ", " NO R/C REBAR ENTERED");
            Myx = Myy = 0;
            ratio = std::string(11, ' ');
        }
        PrintRow(f, o.Corrosion, ColumnRow(label, size, text, ratio, N, Myx, Myy));
    }
}

// The length of a panel's axis between its start and end axes (m).
double AxisCrossingDistance(const model::BeamEntry& e) {
    // Both points lie on the panel's own axis, where it meets the end axis and the start axis.
    // Differences of 3 and 4 give a length of 5.
    const double dx = common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis);
    const double dy = common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis);
    return common::Hypot(dx, dy);
}

void PrintPanelRows(const ChapterOptions& o, const Frame& f) {
    const model::ProjectModel& pm = model::Model;
    // Forces come from one file and capacities from the other, so without either of them the
    // panels are left out.
    if (!rt::Files.IsOpen(CapacityWallFileNumber) || !rt::Files.IsOpen(model::PanelFileNo)) return;
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    if (walls <= 0) return;
    model::RecordWorkBuffers& w = model::WorkBuffers;
    BuildMemberOrder(OrderWalls);
    for (std::int32_t k = 1; k <= walls; ++k) {
        const std::int32_t wr = Engine.MemberOrderList[k];
        if (wr <= 0) break;
        V wall;
        rt::Get(model::PanelFileNo, wr, wall);
        // The panel record points to its entry in the beam table, which supplies number, width,
        // axes and material. A link outside the table skips the panel and goes on with the next.
        const std::int32_t p = wall.Get(V::PanelLink);
        if (!pm.BeamTable.InRange(p) || p <= 0) continue;
        model::WallCapacityRecord cap;
        rt::Get(CapacityWallFileNumber, wr, cap);
        B beam;
        rt::Get(model::BeamFileNo, p, beam);
        const model::BeamEntry& e = pm.BeamTable[p];
        const int m = e.MaterialNumber;
        common::SetElementMaterial(m);
        // The clear length between the supports, turned from metres into centimetres: 5.00 - 0.25
        // - 0.25 = 4.50 gives 450.
        const double Lc = (AxisCrossingDistance(e) - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner)) * 100;
        const std::string width = common::FormatNum(static_cast<double>(e.Width), "#####"), length = common::FormatNum(Lc, "#####");
        // The number of the panel's axis decides the order: a width of 25 and a length of 450 read
        // 25/450 up to axis 2000 and 450/25 beyond it.
        const std::string size = F(e.LineAxis <= 2000 ? width + "/" + length : length + "/" + width, 9);
        std::string number = column_wall::MemberLabel(e.Number, pm.BeamDivisor);
        // The leading blanks go so that the P stands directly before the number.
        number.erase(0, number.find_first_not_of(' '));
        const std::string label = F("P" + number, 7) + MaterialText(m);
        if (pm.MaterialTable.InRange(m) && pm.MaterialTable[m].V5 == 3) continue;
        // No designed record is read for a panel, so the buffer is emptied first; bars of the row
        // before could otherwise remain in it when the panel has no existing ones.
        w.Rebar[0] = R{};
        model::ClearMissingExistingRebar(0, p, 0);
        int kind = 0;
        model::UseExistingRebar(kind, p, 0);
        double r = 1 - model::ExistingRebar.CorrosionPercent / 100.0;
        if (o.Corrosion == 0) r *= 1 - o.WallReduction / 100;
        const R& bars = w.Rebar[0];
        const int ds = bars.Get(R::TieDiameter), s1 = bars.Get(R::TieSpacing), s2 = bars.Get(R::TieSpacingConfined);
        const int n1 = bars.Get(R::MainBarCount), d1 = bars.Get(R::MainBarDiameter), n2 = bars.Get(R::WebBarCount), d2 = bars.Get(R::WebBarCode);
        std::string text;
        if (n1 * d1 > 0) text += "2x" + std::to_string(n1) + Dia + std::to_string(d1) + " + ";
        if (n2 * d2 > 0) text += "2x" + std::to_string(n2) + Dia + std::to_string(d2) + " g.";
        if (ds * s1 > 0) text += " + " + StirrupText(ds, s1, s2);
        using W = model::WallCapacityRecord;
        // The record holds four moments one after another, four bytes each; the larger of the
        // first pair is printed as Myx and the larger of the second pair as Myy.
        double Myx = std::max(cap.Get(model::R32{W::CapacityMoment}), cap.Get(model::R32{W::CapacityMoment + 4}));
        double Myy = std::max(cap.Get(model::R32{W::CapacityMoment + 8}), cap.Get(model::R32{W::CapacityMoment + 12}));
        // With a factor of 0.3, a dead load of 100 and a live load of 40 give N = 112; in the
        // other cases the live load counts in full and N is 140.
        const double live = o.Corrosion == 0 && o.Assessed == 1 ? o.PanelLiveFactor : 1;
        const double N = wall.Get(V::AxialForce, 1) + live * wall.Get(V::AxialForce, 2);
        std::string ratio = RatioText(r);
        if (text.empty()) {
            text = LangText(" DONATI GİRİLMEMİŞ", " NO R/C REBAR ENTERED");
            Myx = Myy = 0;
            ratio = std::string(11, ' ');
        }
        // Tested last, so that the masonry text replaces the bar text as well as the note that no
        // bars were entered.
        if (pm.MaterialTable.InRange(m) && pm.MaterialTable[m].SteelClass == 6) {
            text = LangText(" YIĞMA DUVAR", "MASONRY WALL");
            Myx = Myy = 0;
            ratio = std::string(11, ' ');
        }
        PrintRow(f, o.Corrosion, ColumnRow(label, size, text, ratio, N, Myx, Myy));
    }
}

void PrintColumnTable(const ChapterOptions& o) {
    // With less than 100 units left on the page, the title, ratio lines and first rows start on a
    // new one.
    if (PageFull(100)) PrintPageHeader(0);
    Engine.LineY += 3;
    {
        double x = Engine.LineX;
        PrintLine(PrintableText(LangText("   KOLON  DONATILARI  My(Ng+Nq)", "   COLUMN R/C BARS  My(Ng+Nq)  ") + model::Options.MomentUnitText), x,
                  Engine.LineY, 10, 1);
    }
    // The ratio lines' labels converted for the printer font.
    using quantity::PadPrintText;
    // In the realization mode one percentage holds for all columns and one for all walls, so it is
    // printed here: a reduction of 15 appears as %85. Corrosion differs from member to member, so
    // that mode names the ratio here and leaves the figures to the rows.
    if (o.Corrosion == 0) {
        Line(PadPrintText(LangText("KOLON DONATI GERÇEKLEŞME ORANI", "COLUMN REBAR REALIZATION RATIO"), 55) + ": %" +
                 common::FormatNum(100 - o.ColumnReduction, "##0"),
             4, 8, 1, 5);
        Line(PadPrintText(LangText("PERDE DONATI GERÇEKLEŞME ORANI", "SHEARWALL REBAR REALIZATION RATIO"), 55) + ": %" +
                 common::FormatNum(100 - o.WallReduction, "##0"),
             4, 8, 1);
    } else {
        Line(PadPrintText(LangText("KOLON DONATI KOROZYON AZALTMASI ORANI", "COLUMN REBAR CORROSION REDUCTION RATIO"), 55) + ":  Asr/As", 4, 8,
             1, 5);
        Line(PadPrintText(LangText("PERDE DONATI KOROZYON AZALTMASI ORANI", "SHEARWALL REBAR CORROSION REDUCTION RATIO"), 55) + ":  Asr/As",
             4, 8, 1);
    }
    const Frame f = ColumnFrame();
    Head(f, o.Corrosion);
    PrintColumnRows(o, f);
    // The panels go on in the same table, under the head printed above, so the foot must wait
    // until they are done.
    if (o.Assessed == 1) PrintPanelRows(o, f);
    Foot(f);
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace

std::string FrameBeamBars(int count, int diameter, const std::string& label) {
    // Three bars of 16 with the tag "left" give "3ø16left".
    return std::to_string(count) + Dia + std::to_string(diameter) + label;
}

std::string SlabBeamBars(int count, int diameter, const std::string& label) {
    // Here the count follows the diameter after a slash: 20 and 10 with the tag " (duz)" give
    // "ø10/20 (duz)".
    return Dia + std::to_string(diameter) + "/" + std::to_string(count) + label;
}

std::string WallBarText(const WallGroupBars* groups, int groupCount) {
    int perDiameter[14] = {};
    for (int g = 0; g < groupCount; ++g) {
        const double d = groups[g].Diameter == 0 ? 12 : groups[g].Diameter;
        if (d <= 0 || groups[g].Count <= 0) continue;
        // The slots stand for even diameters: ø12 goes to slot 4 and comes back below as 2 × 4 + 4
        // = 12. Slots 1 to 13 cover ø6 to ø30; bars that fall outside are left out, and an odd
        // diameter moves to an even one beside it.
        const long j = std::lrint(d / 2 - 2);
        if (j >= 1 && j <= 13) perDiameter[j] += groups[g].Count;
    }
    std::string text;
    // Groups of the same diameter have been added up, and the result runs from thin to thick:
    // 4ø12, 6ø16 and 2ø12 become "6ø12+6ø16".
    for (int j = 1; j <= 13; ++j) {
        if (perDiameter[j] <= 0) continue;
        if (!text.empty()) text += "+";
        text += std::to_string(perDiameter[j]) + Dia + std::to_string(2 * j + 4);
    }
    return text;
}

void PrintExistingBeamRebars() {
    const ChapterOptions o = LoadOptions();
    PrintPageHeader(0);
    Engine.LineY += 3;
    {
        // The title and the ratio lines' labels converted for the printer font.
        double x = Engine.LineX;
        int offset = 0;
        const std::string title =
            ConvertTurkishChars(PrintableText(LangText("MEVCUT KİRİŞLERİN DONATILARI", "EXISTING BEAM R/C REBARS    ")), offset);
        PrintLine(PrintableText("  " + title + "   " + model::Options.MomentUnitText), x, Engine.LineY, 10, 1);
    }
    Engine.LineY += 2;
    using quantity::PadPrintText;
    // As in the column table, one percentage serves all beams in the realization mode, while the
    // corrosion mode explains the Asr/As figures of the rows and the extra AsU/A column with its
    // limit of 3.
    if (o.Corrosion == 0) {
        Line(PadPrintText(LangText("KİRİŞ DONATI GERÇEKLEŞME ORANI", "BEAM REBAR REALIZATION RATIO  "), 55) + ": %" +
                 common::FormatNum(100 - o.BeamReduction, "##0"),
             4, 8, 1);
    } else {
        Line(PadPrintText(LangText("KİRİŞ DONATI KOROZYON AZALTMASI ORANI", "BEAM REBAR CORROSION REDUCTION RATIO "), 55) + ":  Asr/As", 4, 8, 1);
        Line(PadPrintText(LangText("Kirislerde mesnet donatı oranı  As ust / As alt < 3 ", "Support reinforcement ratio in beams   As top / As bot < 3 "),
                          55) +
                 ":  AsU/A",
             4, 8, 1);
    }
    PrintBeamTable(o);
    PrintColumnTable(o);
}

}  // namespace dralip::capacity
