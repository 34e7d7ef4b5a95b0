/*
 * Calculates the storey drifts of the four seismic cases and checks them against the drift,
 * stability and stiffness limits. Each floor is taken as a rigid plate, so its displacement at two
 * extreme points follows from one displacement and one rotation; in finite-element mode the drifts
 * come from the element ends instead. The callbacks in the drift source can replace lower ends,
 * labels and displacements. The findings collect in ReportRun in every mode, while the table text
 * is added to the report in mode 0 alone.
 */
#include "virmon/seismic/storey_drift_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/seismic_results.h"
#include "platform/rt/strings.h"

using namespace model;
using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

// Bundles what the helpers need for one case. It holds references, so it must not outlive the
// inputs, source and results it was made from.
struct TableContext {
    const SeismicReportInputs& in;
    const DriftTableSource& source;
    const SeismicResultsState& s;
    int caseNo;  // 1..4
    bool x;      // X tables: cases 1 and 2
    int n;
    double f;    // cracked-section displacement factor
};

const DriftExtremes& Extremes(const TableContext& c, int row) {
    // Rows outside the list share this default record. It is static so that the returned reference
    // stays valid.
    static const DriftExtremes none;
    const auto& v = c.x ? c.source.X : c.source.Y;
    return row >= 0 && static_cast<std::size_t>(row) < v.size() ? v[static_cast<std::size_t>(row)] : none;
}

// Rigid-floor displacement of row b at extreme point m of row l.
double PointDisplacement(const TableContext& c, int l, int b, int m) {
    // Row 0 is the ground, which does not move.
    if (b <= 0) return 0;
    if (c.source.PointDisplacement) return c.source.PointDisplacement(l, b, m, c.caseNo, c.x);
    // The coordinate comes from row l while displacement and rotation come from row b. Two floors
    // can thus be compared at the same point in plan.
    const DriftExtremes& e = Extremes(c, l);
    const double coord = m == 1 ? e.Coord1 : e.Coord2;
    const double centre = c.x ? c.s.CentreY[b] : c.s.CentreX[b];
    // A displacement of 0.010, a rotation of 0.0005, a coordinate of 12 and a centre at 8 give
    // 0.010 + 0.0005 × 4 = 0.012. Movement in X depends on the distance in Y and the other way
    // round, which is why the X cases use CentreY.
    return c.s.SeismicDisp[c.caseNo][b] + c.s.SeismicRot[c.caseNo][b] * (coord - centre);
}

// Finds the row and level at which an element of this row ends below. The linked lower diaphragm
// is the starting answer, and the element's own lower end replaces it when the source knows one,
// as for a column running through a storey.
void LowerOf(const TableContext& c, int row, double element, int& lowerRow, double& lowerLevel) {
    lowerRow = std::clamp(c.s.DiaphragmLinkA[row], 0, c.n);
    lowerLevel = c.s.DiaphragmLevel[lowerRow];
    const int e = static_cast<int>(element);
    if (e > 0 && c.source.LowerEnd) {
        int r = lowerRow;
        double z = lowerLevel;
        if (c.source.LowerEnd(e, r, z)) {
            // The source may return any row number, so it is limited to 0..n before it is used as
            // an index.
            lowerRow = std::clamp(r, 0, c.n);
            lowerLevel = z;
        }
    }
}

// The lower row of an element of the row above in the stiffness
// coefficient: a column's lower-end row (in the Y tables the record's field
// as it stands), else the row below the row above.
int UpperLowerRow(const TableContext& c, int up, double element) {
    const int e = static_cast<int>(element);
    const int below = std::clamp(c.s.DiaphragmLinkA[up], 0, c.n);
    // Ids from 1 to ColumnCount are columns; anything else falls back to the row below.
    if (e < 1 || e > c.source.ColumnCount) return below;
    if (!c.x) return c.source.ColumnLowerRow ? std::clamp(c.source.ColumnLowerRow(e), 0, c.n) : below;
    int row = below;
    double level = c.s.DiaphragmLevel[below];
    if (c.source.LowerEnd && c.source.LowerEnd(e, row, level)) return std::clamp(row, 0, c.n);
    return below;
}

// The finite-element drift of an element in the table's direction.
double FeaDrift(const TableContext& c, double element) {
    // Without the callback the drift counts as 0.
    if (!c.source.EndDrift) return 0;
    const EndDisplacements d = c.source.EndDrift(static_cast<int>(element), c.caseNo);
    return c.x ? d.X : d.Y;
}

std::string Label(const TableContext& c, double element) {
    if (c.source.Label) return c.source.Label(static_cast<int>(element));
    // Eight blanks take the place of a label, so the bars after it stay in line.
    return std::string(8, ' ');
}

// How the drift at the two extreme points of rows 1 and 2 comes from the
// row displacement and rotation, for case 1 in X.
void WorkedDriftLines(ReportLines& out, const TableContext& c) {
    const auto d = [](double v) { return FormatNum(v, "#0.#######"); };
    const auto m = [](double v) { return FormatNum(v, "###.0#"); };
    const auto label = [&c](double element) {
        // The source's own lower-end label is preferred. Otherwise the part of the ordinary label
        // after "»" is used, or the whole label when it has no such sign.
        if (c.source.LowerEndLabel) return element > 0 ? c.source.LowerEndLabel(static_cast<int>(element)) : std::string();
        std::string t = Label(c, element);
        const std::size_t p = t.find("»");
        // The length of the sign is measured rather than taken as 1, since it can occupy more than
        // one byte.
        if (p != std::string::npos) t.erase(0, p + std::string("»").size());
        return rt::Trim(t);
    };
    const double f = c.f;
    for (int i = 1; i <= std::min(c.n, 2); ++i) {
        const DriftExtremes& e = Extremes(c, i);
        const double disp = c.s.SeismicDisp[1][i], rot = c.s.SeismicRot[1][i];
        for (int point = 1; point <= 2; ++point) {
            const double element = point == 1 ? e.Element1 : e.Element2;
            const double coord = point == 1 ? e.Coord1 : e.Coord2;
            std::string head;
            if (i == 1) head = point == 1 ? LangText("    1. kat X düst = ", "    1. sto X dtop = ") : LangText("    1. kat X dalt = ", "    1. sto X dbot = ");
            else head = point == 1 ? LangText("    2. kat X düst = ", "    2. sto X top  = ") : LangText("    2. kat X dalt = ", "    2. sto X dbot = ");
            std::string line = head + d(f * disp) + " + " + d(f * rot) + " × (" + m(coord) + " - " + m(c.s.CentreY[i]);
            const double own = PointDisplacement(c, i, i, point);
            if (i == 1) {
                // Row 1 is shown as its own displacement with nothing subtracted; from row 2 on
                // the displacement of the lower floor is taken off.
                line += ")=" + d(f * own);
            } else {
                int lower = 0;
                double level = 0;
                LowerOf(c, i, element, lower, level);
                // The lower floor is evaluated at the coordinate of row i, the same point as the
                // upper one. With 0.012 above and 0.007 below and a factor of 1, the line ends in
                // 0.005.
                const double below = PointDisplacement(c, i, lower, point);
                line += ") - " + d(f * below) + " = " + d(f * (own - below));
            }
            out.AddItem(line + "  (" + label(element) + ")");
        }
    }
}

}  // namespace

// Each case goes through the same steps: drifts of both points, the row check, the running maxima
// in ReportRun, the stiffness coefficient against the row above, and the text. Any mode other than
// 0 does the calculation without adding text.
void StoreyDriftReport(ReportLines& out, const SeismicReportInputs& in, const DriftTableSource& source,
                       const engineering::DriftLimits& givenLimits, int mode) {
    SeismicReportRun& r = ReportRun;
    const SeismicResultsState& s = SeismicResults;
    engineering::DriftLimits limits = givenLimits;
    // Code 2 has a fixed limit of 0.005, which replaces the limits passed in; the copy keeps the
    // caller's limits unchanged.
    if (in.SeismicCode == 2) limits.LimitX = limits.LimitY = 0.005f;
    // Cleared here because the loops below accumulate with maxima and bit flags, and values of an
    // earlier run would otherwise remain.
    r.EtaBi = r.EtaKi = 0;
    r.DriftExcess = r.StiffnessIrregular = 0;
    r.ThetaX = r.ThetaY = 0;
    // The row count is limited to the table size; the helpers rely on this n as their upper bound
    // for indexes.
    const int n = std::min(s.DiaphragmCount, MaxDiaphragmRows);
    const bool euro = in.SeismicCode == 2;
    const bool plainCases = in.FiniteElementMode == 1 || in.ExistingBuilding == 1;
    const bool fea = in.FiniteElementMode == 1;
    // The level of the highest regular storey: TopStoreyLimit when it is given, else the last
    // storey. The storey type column is decided by it.
    const float topLevel = in.StoreyLevel[std::clamp(in.TopStoreyLimit >= 1 ? in.TopStoreyLimit : in.StoreyCount, 0, 100)];
    std::vector<std::string> rows(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= 4; ++k) r.EdgeDrift[k].assign(static_cast<std::size_t>(n) + 1, 0.0);
    // The worked example explains the rigid-floor formula, so it is left out for finite-element
    // drifts.
    if (mode == 0 && in.FiniteElementMode == 0 && n >= 1)
        WorkedDriftLines(out, TableContext{in, source, s, 1, true, n, r.DisplacementFactor});
    for (int k = 1; k <= 4; ++k) {
        // Cases 1 and 2 are X with plus and minus, cases 3 and 4 the same for Y.
        const bool x = k <= 2;
        const TableContext c{in, source, s, k, x, n, r.DisplacementFactor};
        const float base = x ? in.RigidBaseX : in.RigidBaseY;
        const double factor = x ? limits.FactorX : limits.FactorY;
        const float limit = x ? limits.LimitX : limits.LimitY;
        if (mode == 0) {
            std::string head = x ? LangText("    X YÖNÜ  (+%5)", "    X DIR.  (+%5)") : LangText("    Y YÖNÜ  (+%5)", "    Y DIR.  (+%5)");
            if (k == 2 || k == 4) head = x ? LangText("    X YÖNÜ  (-%5)", "    X DIR.  (-%5)") : LangText("    Y YÖNÜ  (-%5)", "    Y DIR.  (-%5)");
            if (plainCases) {
                const std::size_t p = head.find("%5)");
                // Starts at the sign before "%5)" and replaces four characters with four, so
                // "(+%5)" becomes "(+)" and two blanks with the length unchanged.
                if (p != std::string::npos) head.replace(p - 1, 4, k % 2 == 1 ? "+)  " : "-)  ");
            }
            out.AddItem("");
            out.AddItem(common::ReplaceCharPairs(head));
            if (euro) {
                out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄ¿");
                out.AddItem(x ? LangText("   ¡  Kat ¡   ôX düst(m)     ¡   ôX dalt(m)     ¡  ôX ort  ¡  v.ôx/h<0.005  ¡  kat tipi ¡",
                                         "   ¡ Story¡   ôX dtop(m)     ¡   ôX dbot(m)     ¡  ôX ort  ¡  v.ôx/h<0.005  ¡story type ¡")
                              : LangText("   ¡  Kat ¡   ôY dsol(m)     ¡   ôY dsağ(m)     ¡  ôY ort  ¡  v.ôy/h<0.005  ¡  kat tipi ¡",
                                         "   ¡ Story¡   ôY dlft(m)     ¡   ôY drgt(m)     ¡  ôY ort  ¡  v.ôy/h<0.005  ¡story type ¡"));
                out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄ´");
            } else {
                out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄ¿");
                std::string title =
                    x ? LangText("   ¡  Kat ¡   ôX düst(m)     ¡   ôX dalt(m)     ¡  ôX ort  ¡  nbi  ¡  nki  ¡  ôx/h    ¡   éi     ¡  kat tipi ¡",
                                 "   ¡ Story¡   ôX dtop(m)     ¡   ôX dbot(m)     ¡  ôX ort  ¡  nbi  ¡  nki  ¡  ôx/h    ¡   éi     ¡story type ¡")
                      : LangText("   ¡  Kat ¡   ôY dsol(m)     ¡   ôY dsağ(m)     ¡  ôY ort  ¡  nbi  ¡  nki  ¡  ôy/h    ¡   éi     ¡  kat tipi ¡",
                                 "   ¡ Story¡   ôY dlft(m)     ¡   ôY drgt(m)     ¡  ôY ort  ¡  nbi  ¡  nki  ¡  ôy/h    ¡   éi     ¡story type ¡");
                if (in.SeismicCode == 5 && title.size() >= 83) title.replace(77, 6, x ? "R·ôx/h" : "R·ôy/h");
                else if (in.NewCodeFlag == 1 && title.size() >= 86) title.replace(76, 10, x ? "è·R/I·ôx/h" : "è·R/I·ôy/h");
                out.AddItem(title);
                out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄ´");
            }
        }
        for (int i = 1; i <= n; ++i) {
            rows[static_cast<std::size_t>(i)].clear();
            double shear = 0;
            // The storey shear is the sum of the design forces from this row up. Forces of 100,
            // 200 and 300 on rows 1 to 3 give shears of 600, 500 and 300.
            for (int d = i; d <= n; ++d) shear += x ? s.DesignForceX[d] : s.DesignForceY[d];
            // A row without a weight entry counts as weight 0.
            const double w = static_cast<std::size_t>(i) < source.Weight.size() ? source.Weight[static_cast<std::size_t>(i)] : 0;
            const DriftExtremes& e = Extremes(c, i);
            int l1 = 0, l2 = 0;
            double z1 = 0, z2 = 0;
            LowerOf(c, i, e.Element1, l1, z1);
            LowerOf(c, i, e.Element2, l2, z2);
            engineering::DriftRowInput row;
            // Each point has its own height, because the two elements may end at different levels
            // below.
            row.Height1 = s.DiaphragmLevel[i] - z1;
            row.Height2 = s.DiaphragmLevel[i] - z2;
            if (fea) {
                // An element is never shorter than its column.
                for (const auto& [element, height] : {std::pair{e.Element1, &row.Height1}, std::pair{e.Element2, &row.Height2}}) {
                    const int el = static_cast<int>(element);
                    // Ids from 1 to 9999 are looked up; the height is raised to the column's own,
                    // not lowered.
                    if (el > 0 && el < 10000 && source.ColumnHeight) {
                        const double own = source.ColumnHeight(el);
                        if (static_cast<float>(*height) < own) *height = own;
                    }
                }
                row.Drift1 = FeaDrift(c, e.Element1);
                row.Drift2 = FeaDrift(c, e.Element2);
            } else {
                // The absolute value is taken at each point separately, so a twisting floor can
                // show different drifts at its two ends.
                row.Drift1 = c.f * std::fabs(PointDisplacement(c, i, i, 1) - PointDisplacement(c, i, l1, 1));
                row.Drift2 = c.f * std::fabs(PointDisplacement(c, i, i, 2) - PointDisplacement(c, i, l2, 2));
            }
            // Keeps the drift of the first point for later use. It is stored before the validity
            // test, so a row left out of the table has an entry too.
            r.EdgeDrift[k][static_cast<std::size_t>(i)] = row.Drift1;
            row.BothElements = e.Element1 > 0 && e.Element2 > 0;
            row.Weight = w;
            row.Shear = shear;
            row.AboveBase = s.DiaphragmLevel[i] > base + 0.5;
            row.Factor = factor;
            row.Importance = in.I;
            row.Code = in.SeismicCode;
            row.NewCodeFlag = in.NewCodeFlag;
            engineering::DriftRow d = engineering::StoreyDriftRow(row, engineering::ViewerDriftRatio);
            // The row's text was cleared at the start of the pass, so a skipped row stays empty
            // and is passed over when the table is printed.
            if (!d.Valid) continue;
            const float level = static_cast<float>(s.DiaphragmLevel[i]);
            const bool isolator = i == in.IsolatorStorey && in.IsolatorCount > 0;
            // Basement rows and the isolator storey do not count toward the stability maximum.
            if (level > base && i != in.IsolatorStorey) (x ? r.ThetaX : r.ThetaY) = std::max(x ? r.ThetaX : r.ThetaY, d.Theta);
            if (level > base) r.EtaBi = std::max(r.EtaBi, d.Eta);
            if (!isolator) {
                // Bit 1 marks X and bit 2 marks Y, so an excess in both directions gives 3. The
                // isolator storey is exempt, as it is from the drift maximum.
                if (d.Ratio > limit) r.DriftExcess |= x ? 1 : 2;
                float& mx = x ? r.DriftMaxX : r.DriftMaxY;
                mx = std::max(mx, static_cast<float>(d.Ratio));
            }
            double etaKi = 0;
            // A link beyond the rows in use is treated as no floor above, and the stiffness
            // coefficient then stays 0.
            const int up = s.DiaphragmLinkB[i] > n ? 0 : s.DiaphragmLinkB[i];
            if (level > base && up > 0) {
                // The drift of the floor above is worked out here as well, since the rows run
                // upward and its own pass comes later.
                const DriftExtremes& u = Extremes(c, up);
                const int lu1 = UpperLowerRow(c, up, u.Element1), lu2 = UpperLowerRow(c, up, u.Element2);
                const double d1 = fea ? FeaDrift(c, u.Element1)
                                      : c.f * std::fabs(PointDisplacement(c, up, up, 1) - PointDisplacement(c, up, lu1, 1));
                const double d2 = fea ? FeaDrift(c, u.Element2)
                                      : c.f * std::fabs(PointDisplacement(c, up, up, 2) - PointDisplacement(c, up, lu2, 2));
                // The mean height of the two elements above: an upper level of 9 over lower levels
                // 6 and 5 gives (18 - 11) ÷ 2 = 3.5.
                const double hup = (2 * s.DiaphragmLevel[up] - s.DiaphragmLevel[lu1] - s.DiaphragmLevel[lu2]) / 2;
                const engineering::StiffnessIrregularity k2 = engineering::StiffnessCoefficient(
                    in.SeismicCode, d.MeanDrift, (row.Height1 + row.Height2) / 2, (d1 + d2) / 2, hup);
                etaKi = k2.Eta;
                // Uses the same bits as the drift excess: 1 for X and 2 for Y.
                if (etaKi > k2.Limit) r.StiffnessIrregular |= x ? 1 : 2;
                r.EtaKi = std::max(r.EtaKi, etaKi);
            }
            const int storey = s.DiaphragmStorey[i];
            const float storeyLevel = in.StoreyLevel[std::clamp(storey, 0, 100)];
            std::string type;
            // Storeys below the top level, and those at most 0.1 above the base, are ordinary
            // storeys or basements; the rest are the top storey or the elevator storey.
            if (storeyLevel < topLevel || storeyLevel <= base + 0.1) {
                if (isolator) {
                    type = "ISOLATOR  ";
                    // The isolator row is printed with zeros. This comes after the maxima were
                    // updated, so it changes the text and not the findings.
                    d.MeanDrift = d.Eta = d.Ratio = d.Theta = etaKi = 0;
                } else {
                    type = level > base ? LangText("Normal kat", "Normal sto") : LangText("Bodrum kat", "Basement  ");
                }
            } else {
                const int limitStorey = in.TopStoreyLimit >= 1 ? in.TopStoreyLimit : in.StoreyCount;
                // With 6 storeys and a top storey limit of 5, storey 6 is labelled as the elevator
                // storey and storey 5 as the top storey.
                type = storey == in.StoreyCount && limitStorey < storey ? LangText("Asansör k.", "Elevator  ")
                                                                         : LangText("Üst kat   ", "Top story ");
            }
            // The first sign marks a value above its limit, the second one within it; a value
            // equal to the limit counts as within.
            const std::string ratioMark = d.Ratio > limit ? " ñ" : " ò";
            const std::string thetaMark = d.Theta > limits.StabilityLimit ? " ñ" : " ò";
            std::string text = "   ¡" + common::StoreyRowLabel(i, 6) + "¡" + FieldNum(row.Drift1, 10, 7) +
                               Label(c, e.Element1) + "¡" + FieldNum(row.Drift2, 10, 7) + Label(c, e.Element2) + "¡" +
                               FieldNum(d.MeanDrift, 10, 7) + "¡";
            if (euro) {
                text += FieldNum(d.Ratio, 12, 5) + ratioMark + "  ¡ " + type + "¡";
            } else {
                text += FieldNum(d.Eta, 6, 2) + " ¡" + FieldNum(etaKi, 6, 2) + " ¡" + FieldNum(d.Ratio, 8, 5) + ratioMark +
                        "¡" + FieldNum(d.Theta, 8, 5) + thetaMark + "¡ " + type + "¡";
            }
            rows[static_cast<std::size_t>(i)] = text;
        }
        if (mode == 0) {
            // Rows are calculated from the bottom up but listed from the top down, which is why
            // their texts are collected first.
            for (int i = n; i >= 1; --i)
                if (!rows[static_cast<std::size_t>(i)].empty()) out.AddItem(rows[static_cast<std::size_t>(i)]);
            out.AddItem(euro ? "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÙ"
                             : "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÙ");
        }
    }
    // Set in every mode, since the drift results in ReportRun are complete here even when no text
    // was added.
    r.DriftTableWritten = true;
    if (mode == 0) {
        // Under TDY2007 and TBDY2018 the seismic joints follow the tables.
        ReportSeismicJoints(out, in);
        out.AddItem("");
    }
}

}  // namespace virmon
