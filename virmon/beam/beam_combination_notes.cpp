/*
 * Builds the four hover notes that explain the support moments of a beam sheet. The end moments in
 * the beam record are condensed to one range per load kind at each end. Each combination row is
 * then summed for the largest and the smallest moment of both ends, with its text growing beside
 * the sum, and the winning sums become the notes of the cells. Loads and factors arrive as
 * arguments, while language and number format come from shared state. Publishing reads the beam
 * sheet's buffers, so these must already hold the beam's records.
 */
#include "virmon/beam/beam_combination_notes.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "model/settings/option_flags.h"

namespace virmon {

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;

constexpr double DegreesPerRadian = 57.2957795130823;

// The extreme values of one load kind at one end and, for the earthquake,
// the case that gives them (0 none).
struct KindRange {
    double Max = 0, Min = 0;
    int Case = 0;
};

// The case arrays have 23 slots so that load cases 1 to 22 index them directly. Orthogonal stays
// zero unless the orthogonal effect applies to the beam, which makes its term drop out later.
struct EndValues {
    KindRange Kind[7];           // load kinds 1..6
    double Orthogonal[23] = {};  // by earthquake case 9..12
    double Case[23] = {};        // the end moment of every load case
};

EndValues EndValuesOf(const BeamRecord& r, model::CaseArray moments, bool orthogonal) {
    EndValues e;
    for (int c = 1; c <= 22; ++c) e.Case[c] = r.Get(moments, c);
    const double* v = e.Case;
    e.Kind[1] = {v[1], v[1], 1};
    // The range starts at case 2 and is widened by cases 3 to 7: with 3 in case 2, 5 in case 4, -1
    // in case 6 and zero elsewhere it runs from -1 to 5.
    KindRange& q = e.Kind[2];
    q = {v[2], v[2], 2};
    for (int c = 3; c <= 7; ++c) {
        if (v[c] > q.Max) q.Max = v[c];
        if (v[c] < q.Min) q.Min = v[c];
    }
    e.Kind[3] = {v[8], v[8], 8};
    KindRange& E = e.Kind[4];
    for (int c = 9; c <= 12; ++c) {
        // An earthquake acts both ways, so only magnitudes count: moments -8, 6, 3 and 2 in cases
        // 9 to 12 give Max 8, Min -8 and Case 9. Four zero moments leave Case at 0.
        if (std::abs(v[c]) > E.Max) {
            E.Max = std::abs(v[c]);
            E.Case = c;
        }
    }
    E.Min = -E.Max;
    KindRange& w = e.Kind[5];
    // The wind range starts from zero, so it includes the state without wind: 4 and 6 give Max 6
    // and Min 0.
    for (int c = 13; c <= 14; ++c) {
        if (v[c] > w.Max) w.Max = v[c];
        if (v[c] < w.Min) w.Min = v[c];
    }
    e.Kind[6] = {v[15], v[15], 15};
    if (orthogonal) {
        // Each pair of earthquake cases is given the larger magnitude of the other pair, so the
        // governing case can look up its companion directly.
        e.Orthogonal[9] = e.Orthogonal[10] = std::max(std::abs(v[11]), std::abs(v[12]));
        e.Orthogonal[11] = e.Orthogonal[12] = std::max(std::abs(v[9]), std::abs(v[10]));
    }
    return e;
}

// One term of a combination text: sign, factor and value. A term after the
// first always has its sign, so that two numbers never run together.
void AppendTerm(std::string& text, double factor, double v) {
    // A factor of exactly 1 is not written. The minus of a negative value goes in front of the
    // factor, as in -1.4×5, and the value itself follows as a magnitude.
    const std::string factorText = factor == 1.0 ? std::string{} : common::FormatNum(factor, "0.0#") + "×";
    std::string sign;
    if (v < 0) {
        sign = "-";
        v = std::abs(v);
    } else if (!text.empty()) {
        sign = "+";
    }
    text += sign + factorText + common::FormatScaled3(v);
}

struct NoteCell {
    const char* Title[2];
    const char* Label[2];
    const char* Correction[2];
    const char* Missing[2];
    model::R32 Moment, Deduction;
    int X1, X2;
};

// The order must match sumOf in SupportCombinationNotes. Top cells depend on a positive moment at
// the left end and a negative one at the right, bottom cells on the reverse, and the texts for a
// missing moment follow the same signs.
const NoteCell Cells[4] = {
    {{"Sol ust Kombinasyonu", "Left top Combination"}, {"Solust M=", "LftTop M="},
     {"Mduz= äTa·a=", "Mcorr= äTa·a="}, {"(Pozitif moment olusmuyor)", "(Positive moment does not occur)"},
     BeamRebarRecord::MaxMomentTopLeft, BeamRebarRecord::CorrectedMomentTopLeft, 110, 195},
    {{"Sol alt Kombinasyonu", "Left bottom Combination"}, {"Solalt M=", "LftBot M="},
     {"Mduz= äTa·a=", "Mcorr= äTa·a="}, {"(Negatif moment olusmuyor)", "(Negative moment does not occur)"},
     BeamRebarRecord::MaxMomentBottomLeft, BeamRebarRecord::CorrectedMomentBottomLeft, 195, 280},
    {{"Sag ust Kombinasyonu", "Right top Combination"}, {"Sagust M=", "RgtTop M="},
     {"Mduz= äTb·b=", "Mcorr= äTb·b="}, {"(Negatif moment olusmuyor)", "(Negative moment does not occur)"},
     BeamRebarRecord::MaxMomentTopRight, BeamRebarRecord::CorrectedMomentTopRight, 370, 460},
    {{"Sag alt Kombinasyonu", "Right bottom Combination"}, {"Sagalt M=", "RgtBot M="},
     {"Mduz= äTb·b=", "Mcorr= äTb·b="}, {"(Pozitif moment olusmuyor)", "(Positive moment does not occur)"},
     BeamRebarRecord::MaxMomentBottomRight, BeamRebarRecord::CorrectedMomentBottomRight, 460, 550},
};

std::string Lang(const char* const (&pair)[2]) { return common::LangText(pair[0], pair[1]); }

}  // namespace

double AxisSkewDegrees(std::int32_t axisId) {
    if (axisId < 1001 || axisId > 3000) return 0;
    // The direction of the slope is dropped: slopes of 1 and -1 both give 45 degrees.
    return std::abs(std::atan(static_cast<double>(common::AxisLine(axisId).Slope))) * DegreesPerRadian;
}

CombinationNoteInputs CombinationNoteInputsOfProject(std::int32_t axisId) {
    CombinationNoteInputs in;
    const model::CodeTableState& c = model::CodeTables;
    // The factor table ends at row 30, so a longer code table is cut there. Row 0 stays unused.
    in.Count = std::min<std::int32_t>(c.CodeRowCount, 30);
    for (int i = 1; i <= in.Count; ++i) in.Factors[i] = c.LoadFactorTable[i];
    in.SkewDegrees = AxisSkewDegrees(axisId);
    in.OrthogonalOptions = static_cast<std::int32_t>(model::Options.Value[25][7]);
    const model::ProjectModel& m = model::Model;
    in.SpectrumCodeFlag = m.SpectrumCodeFlag;
    in.VerticalQuakeMode = m.Setting10_9;
    in.Sds = model::GroundMotionSpectraOf(m).Sds[2];
    in.WallEffectOption = m.Setting8_10;
    return in;
}

std::array<SupportNote, 4> SupportCombinationNotes(const BeamRecord& beam, const BeamRebarRecord& rebar,
                                                   const CombinationNoteInputs& in) {
    const bool orthogonal = model::OrthogonalEffectOnBeam(in.OrthogonalOptions, in.SkewDegrees);
    const EndValues ends[2] = {EndValuesOf(beam, BeamRecord::LeftMoment, orthogonal),
                               EndValuesOf(beam, BeamRecord::RightMoment, orthogonal)};
    const int verticalCase = in.WallEffectOption > 0 ? 22 : 20;
    const bool vertical = in.SpectrumCodeFlag == 1 && in.VerticalQuakeMode > 0;
    // Sums 0 largest left, 1 smallest left, 2 largest right, 3 smallest right.
    double X[4] = {0, 0, 0, 0};
    std::string B[4];
    const int count = std::min<std::int32_t>(in.Count, 30);
    for (int i = 1; i <= count; ++i) {
        double S[4] = {0, 0, 0, 0};
        std::string T[4];
        for (int k = 1; k <= 6; ++k) {
            const double f = in.Factors[i][k];
            // A load kind without a positive factor adds neither a value nor a term.
            if (!(f > 0)) continue;
            for (int n = 0; n < 4; ++n) {
                // Sums 0 and 1 read the left end, 2 and 3 the right; even sums take the maximum
                // and odd ones the minimum.
                const EndValues& e = ends[n / 2];
                const double v = n % 2 == 0 ? e.Kind[k].Max : e.Kind[k].Min;
                S[n] += f * v;
                AppendTerm(T[n], f, v);
                if (k != 4) continue;
                const int c = e.Kind[4].Case == 0 ? 9 : e.Kind[4].Case;
                const double O = e.Orthogonal[c];
                const double o = 0.3 * O;
                if (o > 0) {
                    // The orthogonal share takes the sign of the sum so far, which holds kinds 1
                    // to 4 but not yet wind and temperature. It therefore enlarges the magnitude:
                    // with O = 5, 12 becomes 13.5 and -12 becomes -13.5.
                    const bool up = S[n] > 0;
                    S[n] += up ? o : -o;
                    T[n] += (up ? "+0.3×" : "-0.3×") + common::FormatScaled3(O);
                }
                if (!vertical) continue;
                const double z = in.VerticalQuakeMode == 2 ? e.Case[verticalCase] : e.Case[1];
                // The product z × s has the magnitude of z. It is positive at the left end when
                // the dead load factor is at least 1, and turns over for a smaller factor and
                // again for the right end. The load factor f is not applied to it.
                double s = z < 0 ? -1 : 1;
                if (in.Factors[i][1] < 1) s = -s;
                if (n >= 2) s = -s;
                double shown;
                if (in.VerticalQuakeMode == 2) {
                    S[n] += z * s;
                    T[n] += s < 0 ? "-" : "+";
                    shown = std::abs(z);
                } else {
                    // With Sds = 1.2, w is 0.8, so a dead load moment of 5 contributes 0.3 × 0.8 ×
                    // 5 = 1.2 in magnitude.
                    const double w = 2.0 / 3.0 * in.Sds;
                    S[n] += 0.3 * w * z * s;
                    T[n] += s < 0 ? "-0.3×" : "+0.3×";
                    shown = std::abs(w * z);
                }
                T[n] += common::FormatNum(shown * common::NumberText.MomentUnitFactor, "0.0#") + " [Ez]";
            }
        }
        for (int n = 0; n < 4; ++n) {
            // The best sums start at zero, so a largest sum counts only when positive and a
            // smallest only when negative. On a tie the earlier row stays. Text and sum are
            // replaced together.
            const bool better = n % 2 == 0 ? X[n] < S[n] : X[n] > S[n];
            if (better) {
                X[n] = S[n];
                B[n] = T[n];
            }
        }
    }
    // Cells: left top (largest left), left bottom (smallest left), right top
    // (smallest right), right bottom (largest right).
    const int sumOf[4] = {0, 1, 3, 2};
    std::array<SupportNote, 4> notes;
    for (int a = 0; a < 4; ++a) {
        const NoteCell& cell = Cells[a];
        SupportNote& note = notes[static_cast<std::size_t>(a)];
        const double extreme = X[sumOf[a]];
        note.Title = Lang(cell.Title);
        note.Extreme = extreme;
        note.Y1 = 320;
        note.Y2 = 410;
        // Zero means that no combination gave a moment of the sign this cell needs.
        if (extreme != 0) {
            // The face moment comes from the stored design values, not from the sum above: M = -12
            // and D = -2 give Md = 10.
            const double M = rebar.Get(cell.Moment), D = rebar.Get(cell.Deduction);
            note.Text = Lang(cell.Label) + B[sumOf[a]] + "=" + common::FormatScaled3(extreme) + "\r" +
                        Lang(cell.Correction) + common::FormatScaled3(D) + "  >>  Md=" +
                        common::FormatScaled3(std::abs(M) - std::abs(D));
            note.X1 = cell.X1;
            note.X2 = cell.X2;
        } else {
            note.Text = Lang(cell.Label) + Lang(cell.Missing) + "=" + common::FormatScaled3(extreme);
            note.X1 = -cell.X1;
            note.X2 = -cell.X2;
        }
    }
    return notes;
}

void BeamSupportCombinationNotes(std::int32_t member) {
    // An index outside the table leaves the notes published earlier as they are.
    if (!model::Model.BeamTable.InRange(member)) return;
    const CombinationNoteInputs in = CombinationNoteInputsOfProject(model::Model.BeamTable[member].LineAxis);
    // The member number supplies only the axis here; the moments come from whatever records the
    // sheet buffers hold.
    const std::array<SupportNote, 4> notes = SupportCombinationNotes(BeamSheet.Beam, BeamSheet.Rebar, in);
    for (int i = 1; i <= 4; ++i) {
        const SupportNote& n = notes[static_cast<std::size_t>(i - 1)];
        SetHoverNote(i, n.Title, n.Text, n.X1, n.X2, n.Y1, n.Y2);
    }
    ArmHoverNotes(0, 4, 2, member);
}

}  // namespace virmon
