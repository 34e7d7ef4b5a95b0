// The infill-wall inventory of the risky-building report: the walls of the
// critical storey with their slenderness and openings, the effective wall
// areas Akn of every storey projected on X and Y, and the storeys that hold
// full-height walls.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QImage>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/picture/bitmap_colours.h"
#include "engineering/risk/infill_wall_runs.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/building/report_list.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::Model;

// Widths of the twelve cells of a row, which RowText must fill exactly: letter and number 8, three
// axis labels of 8, then 5, 4, 10, 5, 13, 16, 6 and 6. A change here needs the same change there
// and in the two heading lines.
constexpr std::initializer_list<int> WallCells = {8, 8, 8, 8, 5, 4, 10, 5, 13, 16, 6, 6};

// One wall as the table shows it.
struct WallRow {
    std::string Letter;
    std::string Id;  // 7 characters
    std::int32_t Axis = 0, FirstAxis = 0, SecondAxis = 0;
    // H, B and Rd are in cm, L in m and the areas in m². AknX and AknY stay 0 for a wall that is
    // not effective.
    double H = 0, B = 0, L = 0, Rd = 0, Ab = 0, Aw = 0, AknX = 0, AknY = 0;
    std::int32_t Kind = 0;
    double Thickness = 0;
    bool Framed = false, TooSlender = false, TooOpen = false;
};

// The openings of the walls, by host: the window table read once.
struct OpeningAreas {
    std::vector<float> Wall, Beam;  // m2, by wall-table entry and by beam-table entry
};

// Sums the openings once per host so that the two wall passes can look them up by entry number
// instead of searching the window table for each wall.
OpeningAreas OpeningAreasOfProject() {
    OpeningAreas a;
    // One element more than the highest entry number, so that the 1-based numbers index the vector
    // directly.
    a.Wall.assign(static_cast<std::size_t>(decltype(Model.WallTable)::Upper) + 1, 0.0f);
    a.Beam.assign(static_cast<std::size_t>(std::max(0, Model.BeamTotal)) + 1, 0.0f);
    for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = Model.OpeningTable[k];
        // The table is filled from the front, and the first entry without a host number ends it.
        if (o.V1 <= 0) break;
        const float area = static_cast<float>(model::OpeningArea(o));
        // V2 tells which table V1 points into: 0 the wall table, 1 the beam table. Entries with a
        // larger V2 are left out by the next test, as are host numbers beyond the vector.
        std::vector<float>& host = o.V2 == 0 ? a.Wall : a.Beam;
        if (o.V2 <= 1 && static_cast<std::size_t>(o.V1) < host.size()) host[static_cast<std::size_t>(o.V1)] += area;
    }
    return a;
}

// Storey height in cm, against which less 60 cm a wall's top makes it full
// height; 60 beyond the storey table (a limit of 0).
double StoreyHeightCm(std::int32_t s) {
    if (s < 1 || s > 100) return 60;
    // The difference of two levels in m, taken to cm and rounded to single precision: levels 6.00
    // and 3.00 give 300. Storey 1 is measured from row 0, so that row must hold the base level.
    return static_cast<double>(static_cast<float>((static_cast<double>(Model.StoreyTable[std::min(s, 99)].Level) -
                                                    Model.StoreyTable[s - 1].Level) *
                                                   100));
}
// The same height in m, but 0 outside storeys 1 to 99, where the version in cm falls back to 60.
double StoreyHeight(std::int32_t s) {
    if (s < 1 || s > 99) return 0;
    return static_cast<double>(Model.StoreyTable[s].Level) - Model.StoreyTable[s - 1].Level;
}

constexpr const engineering::risk::InfillWallRules& Rules = engineering::risk::ViewerInfillWallRules;

// Fills the computed fields of a row from its L, H, B, Ab and Framed, which must be set before the
// call. Ab goes in as the measured opening area and comes back as the value the rule settled on.
// The factors cx and cy project the effective area on X and Y.
void Evaluate(WallRow& w, double cx, double cy) {
    const engineering::risk::InfillWallValues v = engineering::risk::EvaluateInfillWall(w.L, w.H, w.B, w.Ab, w.Framed, Rules);
    w.Rd = v.Rd;
    w.Ab = v.Ab;
    w.Aw = v.Aw;
    w.TooSlender = engineering::risk::TooSlender(v, w.B);
    w.TooOpen = engineering::risk::TooOpen(v, Rules);
    if (v.Effective) {
        w.AknX = v.A * cx;
        w.AknY = v.A * cy;
    }
}

// Adds to what the table holds, so columns 1 and 2 must be zero before the inventory starts; a
// second run on the same state would count the walls twice.
void AddToStorey(std::int32_t s, const WallRow& w) {
    if (s < 0 || s >= RiskStoreyRows) return;
    RiskyReport.StoreyAreaTable[static_cast<std::size_t>(s)][1] += w.AknX;
    RiskyReport.StoreyAreaTable[static_cast<std::size_t>(s)][2] += w.AknY;
}

void MarkWalls(std::int32_t s) {
    if (s >= 0 && s < RiskStoreyRows) RiskyReport.StoreyHasWalls[static_cast<std::size_t>(s)] = 1;
}

// Lays one wall out as a table line. A framed wall shows its two ratios, each closed by a mark
// that tells whether the limit is exceeded; any other wall shows a phrase that runs across the
// same two cells.
std::string RowText(const WallRow& w) {
    std::string slender, openings;
    if (w.Framed) {
        // Rd is printed in m but divided by B in cm for the ratio: Rd 450 and B 15 give
        // 4.5/B=30.0, under the limit of 40 in the heading. Padding to 12 plus the mark makes the
        // 13 of the cell.
        slender = common::PadRight(FormatNum(w.Rd / 100, "##0.##") + "/B=" + FormatNum(w.Rd / w.B, "##0.0"), 12) +
                  (w.TooSlender ? "ñ" : "ò");
        // Opening area over wall area: 1.2 and 12 give 1.2/12.0=0.1, above the 0.05 of the
        // heading. Padding to 15 plus the mark makes 16.
        openings = common::PadRight(FormatNum(w.Ab, "##0.0#") + "/" + FormatNum(w.Aw, "##0.0#") + "=" +
                                        FormatNum(w.Ab / w.Aw, "##0.0#"),
                                    15) +
                   (w.TooOpen ? "ñ" : "ò");
    } else {
        // The two halves read as one sentence over the cell border, so they have to be translated
        // together and keep the widths 13 and 16.
        slender = common::PadRight(LangText("     Çerçeve ", "    Wall not "), 13);
        openings = common::PadRight(LangText(" içinde değil", " in frame"), 16);
    }
    return "¡" + w.Letter + common::PadRight(w.Id, 7) + "¡" + RiskAxisLabel(w.Axis) + "¡" + RiskAxisLabel(w.FirstAxis) +
           "¡" + RiskAxisLabel(w.SecondAxis) + "¡" + FieldNum(w.H, 5, 0) + "¡" + FieldNum(w.B, 3, 0) + " ¡" +
           common::PadRight(engineering::risk::InfillWallKindText(w.Kind, w.Thickness), 10) + "¡" + FieldNum(w.L, 5, 2) + "¡" + slender + "¡" +
           openings + "¡" + FieldNum(w.AknX, 6, 2) + "¡" + FieldNum(w.AknY, 6, 2) + "¡";
}

// A wall counts as framed when its member record names a column at both ends and a beam on top. A
// missing file, a record number of 0 or one past the count gives false, so such a wall is
// evaluated as unframed and not reported as an error.
bool WallFramed(std::int32_t memberRecord) {
    if (model::ResultFiles.WallMemberRecordCount <= 0 || memberRecord <= 0 ||
        memberRecord > model::ResultFiles.WallMemberRecordCount || !rt::Files.IsOpen(model::WallMemberFileNo))
        return false;
    model::WallMemberRecord r;
    rt::Get(model::WallMemberFileNo, memberRecord, r);
    return r.Get(model::WallMemberRecord::FirstColumn) > 0 && r.Get(model::WallMemberRecord::SecondColumn) > 0 &&
           r.Get(model::WallMemberRecord::TopBeam) > 0;
}

// Handles the walls entered as elements of their own. Every full-height wall of 5 cm or more adds
// to the sums of its storey, whichever storey that is; a line is printed just for those of the
// critical storey.
void WallTablePass(ReportLines& out, std::int32_t critical, const OpeningAreas& openings) {
    for (std::int32_t i = 1; i <= decltype(Model.WallTable)::Upper; ++i) {
        const model::WallEntry& e = Model.WallTable[i];
        // An entry without an axis ends the table.
        if (e.V6 == 0) break;
        const std::int32_t s = e.V1 + 1;
        // V5 packs two values, a code in the ten-thousands and the height in cm below it: 10280
        // splits into code 1 and height 280.
        const std::int32_t coded = static_cast<std::int32_t>(rt::Int(e.V5 / 10000.0));
        const double h = e.V5 - 10000.0 * coded;
        // The test looks at the wall's top, its height plus the offset V10, and not at the height
        // alone. A wall that fails it neither marks the storey nor adds any area.
        if (engineering::risk::FullHeightFlag(coded, h + e.V10, StoreyHeightCm(s), Rules) != 1) continue;
        // Stands before the thickness test, so a wall thinner than 5 cm still marks its storey as
        // having walls although it adds no area.
        MarkWalls(s);
        const double x1 = common::AxisCrossX(e.V6, e.V7), y1 = common::AxisCrossY(e.V6, e.V7);
        // V6 is the axis the wall lies on, and V7 and V8 are the axes that cross it at its two
        // ends.
        const double x2 = common::AxisCrossX(e.V6, e.V8), y2 = common::AxisCrossY(e.V6, e.V8);
        const engineering::risk::InfillWallLength length = engineering::risk::WallLengthOf(x2 - x1, y2 - y1, 0, 0, Rules);
        const double cx = length.Cx, cy = length.Cy;
        WallRow w;
        w.L = length.L;
        w.H = h;
        w.Thickness = e.V4;
        if (w.Thickness < 5) continue;
        // The thickness B used for the slenderness includes the coat, while Thickness keeps the
        // bare value for the wall type text.
        w.B = w.Thickness + engineering::risk::InfillCoat(0, w.Thickness);
        w.Ab = openings.Wall[static_cast<std::size_t>(i)];
        w.Framed = WallFramed(e.V13);
        Evaluate(w, cx, cy);
        // Has to come before the critical-storey test, since the area sums are needed for the
        // other storeys too.
        AddToStorey(s, w);
        if (s != critical) continue;
        w.Letter = common::ElementLetter("W");
        w.Id = rt::LTrim(rt::Str(i));
        w.Axis = e.V6;
        w.FirstAxis = e.V7;
        w.SecondAxis = e.V8;
        out.AddItem(RowText(w));
    }
}

// The walls on beams: each span read once into its values, the runs made by
// the shared rule, a row for each run whose last span's row storey is the
// critical storey.
void BeamWallPass(ReportLines& out, std::int32_t critical, const OpeningAreas& openings) {
    using BR = model::BeamRecord;
    const model::SeismicResultsState& seismic = model::SeismicResults;
    const std::int32_t n = Model.BeamTotal;
    // Without the beam file there is nothing to read the spans from, and the pass adds neither
    // rows nor areas.
    if (!rt::Files.IsOpen(model::BeamFileNo)) return;
    struct SpanRow {
        // Storey comes from the beam's number and receives the areas; RowStorey comes from the
        // beam's diaphragm row and decides whether the line is printed. RowStorey stays 0 when the
        // row or its link is out of range.
        std::int32_t Storey = 0, RowStorey = 0, Panel = 0;
        double Cx = 0, Cy = 0;
    };
    // The two vectors grow together, one element for each beam, so beam k stands at index k - 1 in
    // both. Skipping a beam in the loop would break that link and mislabel the runs.
    std::vector<engineering::risk::InfillSpan> spans;
    std::vector<SpanRow> rows;
    spans.reserve(static_cast<std::size_t>(std::max(0, n)));
    rows.reserve(static_cast<std::size_t>(std::max(0, n)));
    BR rec;
    for (std::int32_t k = 1; k <= n; ++k) {
        const model::BeamEntry& e = Model.BeamTable[k];
        SpanRow r;
        r.Storey = model::MemberStorey(e.Number, Model.BeamDivisor) + 1;
        rt::Get(model::BeamFileNo, k, rec);
        const std::int32_t row = rec.Get(BR::DiaphragmRowA);
        if (row >= 1 && row <= model::MaxDiaphragmRows) {
            // Two steps lead to the storey: the beam's diaphragm row gives a linked row, and the
            // linked row gives the storey. Both numbers are checked before they are used as an
            // index.
            const std::int32_t ref = seismic.DiaphragmLinkB[row];
            if (ref >= 1 && ref <= model::MaxDiaphragmRows) r.RowStorey = seismic.DiaphragmStorey[ref];
        }
        r.Panel = rec.Get(BR::PanelRecord);
        engineering::risk::InfillWallLength length;
        // Takes the storey height both in m and in cm, and also fills length, whose direction
        // factors are kept for the run.
        const engineering::risk::InfillSpan span = engineering::risk::BeamInfillSpan(
            e, rec, StoreyHeight(r.Storey), StoreyHeightCm(r.Storey), openings.Beam[static_cast<std::size_t>(k)], Rules, length);
        r.Cx = length.Cx;
        r.Cy = length.Cy;
        // Storeys are marked from the single spans, so the flag does not depend on how the spans
        // are later joined into runs.
        if (engineering::risk::FullSpan(span)) MarkWalls(r.Storey);
        spans.push_back(span);
        rows.push_back(r);
    }
    for (const engineering::risk::InfillRun& run : engineering::risk::InfillWallRuns(spans, Rules)) {
        // Run indices count from 0 and beams from 1: a run whose Last is 4 ends on beam 5.
        const std::int32_t k = static_cast<std::int32_t>(run.Last) + 1;
        const SpanRow& last = rows[run.Last];
        const model::BeamEntry& e = Model.BeamTable[k];
        WallRow w;
        w.Kind = spans[run.Last].Kind;
        w.Thickness = spans[run.Last].Thickness;
        w.Axis = e.LineAxis;
        w.SecondAxis = e.EndAxis;
        // The left axis is that of the first span and the right axis that of the last, so a wall
        // over beams 3 to 5 is labelled from the start of beam 3 to the end of beam 5.
        w.FirstAxis = Model.BeamTable[static_cast<std::int32_t>(run.First) + 1].StartAxis;
        w.L = run.L;
        w.H = run.H;
        w.B = run.B;
        w.Ab = run.V.Ab;
        w.Framed = run.Framed;
        // The direction of the last span stands for the whole run.
        Evaluate(w, last.Cx, last.Cy);
        AddToStorey(last.Storey, w);
        if (last.RowStorey != critical) continue;
        w.Letter = common::ElementLetter("K");
        // The later assignments win: P for a beam with a panel, otherwise M for a beam numbered
        // above BeamCount, otherwise K.
        if (k > Model.BeamCount) w.Letter = common::ElementLetter("M");
        if (last.Panel > 0) w.Letter = common::ElementLetter("P");
        w.Id = (common::ElementName(e.Number, Model.BeamDivisor) + " üstü    ").substr(0, 7);
        out.AddItem(RowText(w));
    }
}

// The figure of the quantities on the report background, beside the rows
// that follow when the list is wide enough.
void AddWallEffectFigure(ReportLines& out, double listWidth, float fontSize) {
    const QImage& source = DetailPicture("Picture1", 25);
    if (source.width() <= 0) return;
    gui::Picture figure(source.width(), source.height());
    figure.PaintPicture(source, 0, 0);
    // Set to failed beforehand, so that the figure is added only if the recolouring reports
    // success by clearing it.
    std::int32_t failed = 1;
    common::RecolourBitmap(common::ReportBackColour, figure, failed);
    if (failed != 0) return;
    // The left edge of the figure grows with the font, counted as at least 9: size 9 gives 110 × 9
    // × 0.8 + 30 = 822. A picture 300 wide then needs a list wider than 1122 to stand beside the
    // rows.
    const int offset = static_cast<int>(std::lround(110 * std::max(9.0f, fontSize) * 0.8 + 10 + 20));
    if (listWidth > source.width() + offset)
        out.AddPicture(figure.Image(), offset, false);
    else
        out.AddPicture(figure.Image(), 20, true);
}

}  // namespace

// Turns an axis id into an 8-character cell. Ids above 2000 are Y axes and the others X axes
// counted from 1000, so 2003 with the label B becomes "B  (3y) ". A number outside 0 to 1000 gets
// a blank label, and with three digits the closing bracket is cut off.
std::string RiskAxisLabel(std::int32_t id) {
    const bool y = id > 2000;
    const std::int32_t n = y ? id - 2000 : id - 1000;
    std::string label;
    if (n >= 0 && n <= 1000) label = y ? common::Axes.YAxisTable[n].AxisLabel : common::Axes.XAxisTable[n].AxisLabel;
    const std::string text = (label + "    ").substr(0, 3) + "(" + std::to_string(n) + (y ? "y)" : "x)") + "       ";
    return text.substr(0, 8);
}

// Prints the table and, as it goes, fills the wall areas and wall flags of all storeys in the
// shared state. Each early return leaves those untouched, so code that reads them depends on the
// option being on. CriticalStorey and RiskRuleYear must be set before the call.
void WriteInfillWallInventory(ReportLines& out, const RiskyReportInputs& in, double listWidth, float fontSize) {
    const RiskyReportState& r = RiskyReport;
    const std::int32_t c = r.CriticalStorey;
    if (r.RiskRuleYear == 2013) {
        // The range test comes first because c indexes the count table. Under the 2013 rules a
        // critical storey with a count of 0 ends the inventory here.
        if (c < 1 || c > 100 || model::BuildingClass.StoreyMemberCounts[3][c] == 0) {
            out.AddItem(LangText("Duvar bulunmamıştır.", "Wall not found."));
            out.AddItem("");
            return;
        }
        AddWallEffectFigure(out, listWidth, fontSize);
    }
    if (in.WallEffectOption != 1) {
        // With seismic code 6 a blank line takes the place of the message.
        out.AddItem(in.SeismicCode == 6 ? std::string()
                                        : LangText("Duvar etki kontrolu, opsiyonu kapatıldığı için yapılmamıştır.",
                                                   "Wall effect of control option is disabled, has been made for."));
        out.AddItem("");
        return;
    }
    out.AddItem(LangText(" KRİTİK KAT DUVAR ETKİ KONTROLU", " WALL EFFECTIVE CONTROL OF CRITICAL STORY"), 4);
    out.AddItem(TopRule("", WallCells));
    out.AddItem(LangText("¡  Duvar ¡   aks  ¡   sol  ¡   sağ  ¡  H  ¡  B ¡Duvar tipi¡  L  ¡  Rd/B < 40  ¡   Ab/Aw < 0.05 ¡ Aknx ¡ Akny ¡",
                         "¡  Wall  ¡   axis ¡   left ¡   right¡  H  ¡  B ¡Wall type ¡  L  ¡  Rd/B < 40  ¡   Ab/Aw < 0.05 ¡ Aknx ¡ Akny ¡"));
    out.AddItem(LangText("¡   no   ¡        ¡   aks  ¡   aks  ¡  cm ¡ cm ¡          ¡  m  ¡             ¡                ¡   m² ¡   m² ¡",
                         "¡   no   ¡        ¡   axis ¡   axis ¡  cm ¡ cm ¡          ¡  m  ¡             ¡                ¡   m² ¡   m² ¡"));
    out.AddItem(SeparatorRule("", WallCells));
    const OpeningAreas openings = OpeningAreasOfProject();
    WallTablePass(out, c, openings);
    BeamWallPass(out, c, openings);
    out.AddItem(BottomRule("", WallCells));
    // Read after both passes, when the sums are complete. The clamp keeps the index inside the
    // table when no valid critical storey was set.
    const std::array<double, 4>& a = RiskyReport.StoreyAreaTable[static_cast<std::size_t>(std::clamp(c, 0, 99))];
    // The first ten cells take 85 characters and their bars 11, so the Aknx column starts after
    // 96: 91 blanks and the 5 of the label. The second total is one wider to step over the bar
    // between the columns.
    out.AddItem(common::Blanks(91) + "äAkn=" + FieldNum(a[1], 6, 2) + FieldNum(a[2], 7, 2));
    out.AddItem("");
}

}  // namespace virmon
