/*
 * Reads the result files of a seismic analysis into one shared state object and derives mode
 * lists, hinge counts and half cycles from them. The project's values are first gathered into a
 * context, then the files are read in a fixed order: the row tables of ".EAR" give the row count
 * and the record stride that the displacement, mass and modal readers rely on. The design forces
 * read with the modes are summed before the pushover history, because its ratios divide by those
 * sums. Text readers run until the input is exhausted, so a short file leaves the values read so
 * far in place.
 */
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/finite_element_results.h"
#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

// The readers below write straight into this one instance and take their row counts from it, so a
// later reader depends on what an earlier one stored.
SeismicResultsState SeismicResults;

namespace {

// Runs `read` on file number f and ends it silently at the end of the file:
// what was read stays.
template <typename F>
void ReadToEnd(F&& read) {
    try {
        read();
    } catch (const rt::VbError& e) {
        // Only the end of the input counts as a normal finish; other errors, such as an overflow
        // raised by a reader, go on to the caller.
        if (e.number != rt::ErrInputPastEnd) throw;
    }
}

// Opens `path` for input on a free number, runs `read` until the end of the
// file and closes it whatever happens.
template <typename F>
void WithInputFile(const std::string& path, F&& read) {
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    // The end of the file is absorbed inside ReadToEnd, so the handler here sees real failures
    // only. It must close f before passing them on, or the file number would stay occupied.
    try {
        ReadToEnd([&] { read(f); });
    } catch (...) {
        rt::Close(f);
        throw;
    }
    rt::Close(f);
}

// A negative count becomes 0 and one above the limit becomes the limit, so loops from 1 to the
// result stay inside the fixed tables.
int Limited(long count, int limit) { return static_cast<int>(std::clamp<long>(count, 0, limit)); }

// Twice the analysis mode of the results plus option 30.3; a mode whose code
// leaves the long range is a damaged file.
int32_t SeismicOptionCodeOf(int32_t mode, const std::string& path) {
    // The sum is formed in double because doubling a large mode could overflow a 32-bit integer
    // before the range test. With option 30.3 at 1 and mode 2 the code is 1 + 4 = 5.
    const double code = std::trunc(Options.Value[30][3]) + 2.0 * mode;
    // Written as a negated "in range" test so that a NaN, which fails both comparisons, is
    // rejected too.
    if (!(code >= std::numeric_limits<int32_t>::min() && code <= std::numeric_limits<int32_t>::max()))
        rt::Raise(rt::ErrOverflow, "Analysis mode " + std::to_string(mode) + " out of range in " + path);
    return static_cast<int32_t>(code);
}

// Reads the values strictly in file order, and which lines are expected depends on the context:
// the finite element mode, the rigid base levels and the code flag must be those the analysis was
// written with. Besides the state it also updates the storey rows of NumberText and two values in
// Options.
void ReadEar(int f, const SeismicReadContext& c) {
    SeismicResultsState& s = SeismicResults;
    common::NumberTextState& nt = common::NumberText;
    int32_t count = 0;
    rt::Input(f, count, s.JointCount);
    count = Limited(count, MaxDiaphragmRows);
    s.DiaphragmCount = count;
    s.RowTableCount = count;
    // The storey count is raised row by row, after the row's values have arrived, so a file that
    // ends inside this table leaves just the complete rows counted.
    for (long d = 1; d <= count; ++d) {
        rt::Input(f, s.WeightG[d], s.WeightQ[d], s.DiaphragmLevel[d], s.DiaphragmLinkB[d], s.DiaphragmLinkA[d],
                  s.DiaphragmStorey[d], s.RowFlag[d]);
        // One storey row per diaphragm row.
        nt.SeismicStoreyCount = static_cast<int16_t>(d);
        nt.SeismicRowStorey[d] = s.DiaphragmStorey[d];
        s.SeismicRowLevel[d] = s.DiaphragmLevel[d];
    }
    // A link of 0 means there is no neighbouring row. Row 0 is zeroed so that a lookup through
    // such a link finds level 0 and storey 0.
    s.DiaphragmLevel[0] = 0;
    s.DiaphragmLinkB[0] = 0;
    s.DiaphragmStorey[0] = 0;
    int32_t dropped = 0;
    int16_t rows = 0;
    rt::Input(f, s.EarValue1, s.JointRecords, s.OtherRecords, rows, dropped);
    s.AnalysisStoreyCount = rows;
    // Added in 64 bits so that two large counts cannot wrap around before the range test; the
    // stride later multiplies the case number in the ".DIS" record positions.
    const long long stride = static_cast<long long>(s.JointRecords) + s.OtherRecords;
    if (stride > std::numeric_limits<int32_t>::max() || stride < std::numeric_limits<int32_t>::min()) {
        rt::Raise(rt::ErrOverflow, "Displacement record counts out of range in " + c.BasePath + ".EAR");
    }
    s.CaseStride = static_cast<int32_t>(stride);
    const int n = Limited(rows, MaxDiaphragmRows);
    // From here on the row count of the second header line governs the tables, and the later
    // readers use it as well. RowTableCount still holds the first count.
    s.DiaphragmCount = n;  // the second count holds
    for (long d = 1; d <= n; ++d) {
        rt::Input(f, s.SeismicDisp[1][d], s.SeismicDisp[2][d], s.SeismicRot[1][d], s.SeismicRot[2][d]);
        rt::Input(f, s.SeismicDisp[3][d], s.SeismicDisp[4][d], s.SeismicRot[3][d], s.SeismicRot[4][d]);
    }
    for (long d = 1; d <= n; ++d) rt::Input(f, s.WindDisp[1][d], s.WindDisp[2][d], s.WindRot[1][d], s.WindRot[2][d]);
    for (long d = 1; d <= n; ++d) rt::Input(f, s.MassCentreX[d], s.CentreX[d], s.MassCentreY[d], s.CentreY[d]);
    // In a finite element run this line is skipped whole, which leaves the two top forces at their
    // earlier values; otherwise it holds exactly those two.
    if (c.FiniteElementMode != 0) {
        (void)rt::LineInput(f);
    } else {
        rt::Input(f, s.TopForceX, s.TopForceY);
    }
    rt::Input(f, s.AnalysisProgramText, s.NonlinearResult, s.SeismicModeValue);
    Options.SeismicModeValue = s.SeismicModeValue;
    Options.SeismicOptionCode = SeismicOptionCodeOf(s.SeismicModeValue, c.BasePath + ".EAR");
    rt::Input(f, s.EarValue1, s.MasonryFlag, s.EarValue3);
    // The basement block is expected only when the two rigid base levels add up to more than 0.2
    // under one of the newer codes. Levels of 0.1 and 0.15 give 0.25 and the block is read; 0.1
    // and 0.1 do not qualify.
    if (c.RigidBaseX + c.RigidBaseY > 0.2 && c.NewCodeFlag != 0) {
        for (int k = 1; k <= 4; ++k) rt::Input(f, s.BasementValues[k]);
        for (int k = 0; k <= 8; ++k) rt::Input(f, s.BasementArrayA[k]);
        for (int k = 0; k <= 8; ++k) rt::Input(f, s.BasementArrayB[k]);
        // In this mode a second pair of arrays follows and is read into the same tables, so the
        // later pair is the one that stays.
        if (c.FiniteElementMode == 1 && c.FiniteElementBlocks == 0) {
            for (int k = 0; k <= 8; ++k) rt::Input(f, s.BasementArrayA[k]);
            for (int k = 0; k <= 8; ++k) rt::Input(f, s.BasementArrayB[k]);
        }
    }
}

float GetSingle(int f, long long record) {
    float v = 0;
    rt::Get(f, record, v);
    return v;
}

// ".DIS": one single per 4-byte record; case c, diaphragm d: X at
// (c - 1)·S + B + d, Y N records later, the rotation 2N later.
void ReadDisplacements(const std::string& path, const SeismicReadContext& c) {
    // Needs DiaphragmCount, JointRecords and CaseStride from ReadEar. The storey peaks are cleared
    // before the file test, so without a ".DIS" file they are zero too when the finite element
    // mode is 0.
    SeismicResultsState& s = SeismicResults;
    const int n = s.DiaphragmCount;
    if (c.FiniteElementMode == 0) {
        s.StoreyPeakX = {};
        s.StoreyPeakY = {};
    }
    if (!rt::FileExists(path)) {
        // An absent file reads as an empty one: zeros, for the infill-wall
        // cases too when they would be read. It is never created here.
        for (int cs = 1; cs <= 16; ++cs)
            for (int d = 1; d <= n; ++d) s.CaseDispX[cs][d] = s.CaseDispY[cs][d] = s.CaseRot[cs][d] = 0;
        if (c.Nonlinear == 0 && c.InfillCaseCount > 0)
            for (int k = 1; k <= 4; ++k)
                for (int d = 1; d <= n; ++d) s.InfillDispX[k][d] = s.InfillDispY[k][d] = s.InfillRot[k][d] = 0;
        return;
    }
    const long long S = s.CaseStride, B = s.JointRecords;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Random, 4);
    try {
        for (int d = 1; d <= n; ++d) {
            for (int cs = 1; cs <= 16; ++cs) {
                // With B = 100, S = 130 and 10 rows, case 9 of row 2 has its X at 8 · 130 + 100 +
                // 2 = 1142, its Y at 1152 and its rotation at 1162.
                const long long x = (cs - 1) * S + B + d;
                s.CaseDispX[cs][d] = GetSingle(f, x);
                s.CaseDispY[cs][d] = GetSingle(f, x + n);
                s.CaseRot[cs][d] = GetSingle(f, x + 2LL * n);
            }
            if (c.FiniteElementMode == 0) {
                // Several diaphragm rows can share a storey, so the peak is a running maximum over
                // all of them. The clamp keeps a storey number from the file inside the 0..100
                // peak tables.
                const int storey = std::clamp(s.DiaphragmStorey[d], 0, 100);
                for (int cs : {9, 10})
                    if (std::fabs(s.CaseDispX[cs][d]) > s.StoreyPeakX[storey])
                        s.StoreyPeakX[storey] = static_cast<float>(std::fabs(s.CaseDispX[cs][d]));
                for (int cs : {11, 12})
                    if (std::fabs(s.CaseDispY[cs][d]) > s.StoreyPeakY[storey])
                        s.StoreyPeakY[storey] = static_cast<float>(std::fabs(s.CaseDispY[cs][d]));
            }
        }
        // The infill tables are touched only under this condition; in a nonlinear run, or without
        // infill cases, they keep what they held.
        if (c.Nonlinear == 0 && c.InfillCaseCount > 0) {
            for (int k = 1; k <= 4; ++k) {
                const long long block = (16LL + k) * S;  // cases 18..21
                for (int d = 1; d <= n; ++d) {
                    s.InfillDispX[k][d] = GetSingle(f, block + B + d);
                    s.InfillDispY[k][d] = GetSingle(f, block + B + d + n);
                    s.InfillRot[k][d] = GetSingle(f, block + B + d + 2LL * n);
                }
            }
        }
    } catch (...) {
        rt::Close(f);
        throw;
    }
    rt::Close(f);
}

void ReadDiaphragmForces(int f) {
    SeismicResultsState& s = SeismicResults;
    const int n = s.DiaphragmCount;
    for (int d = 1; d <= n; ++d)
        rt::Input(f, s.ModalForceX[d], s.CodeForceX[d], s.DesignForceX[d], s.ModalForceY[d], s.CodeForceY[d],
                  s.DesignForceY[d]);
    for (int d = 1; d <= n; ++d) rt::Input(f, s.WindForceX[d], s.WindForceY[d], s.WindEccA[d], s.WindEccB[d]);
}

// Expects the mode lines first, then all shapes, then the masses, then the storey forces. Shapes
// and masses are resized and zeroed before reading, so a file that ends early leaves zeros there,
// not values of an earlier project.
void ReadCqc(int f) {
    SeismicResultsState& s = SeismicResults;
    const int n = s.DiaphragmCount;
    int32_t m = 0;
    rt::Input(f, m);
    m = Limited(m, MaxDiaphragmRows);
    s.ModeCount = m;
    // A third of the modes, rounded to the nearest whole number: 7 modes give 2 per direction, 8
    // give 3.
    s.ModesPerDirection = static_cast<int32_t>(std::nearbyint(m / 3.0));
    // Each row has three degrees of freedom, but no more than 1111 are kept: 400 rows would need
    // 1200. BuildDirectionSets and AddToSet read those beyond the end as 0.
    const int dofs = std::min(3 * n, MaxDiaphragmRows);
    s.Shape.assign(static_cast<std::size_t>(m) + 1, std::vector<double>(static_cast<std::size_t>(dofs) + 1, 0.0));
    s.DofMass.assign(static_cast<std::size_t>(dofs) + 1, 0.0);
    for (int k = 1; k <= m; ++k) rt::Input(f, s.Period[k], s.DirFlags[k], s.PartX[k], s.PartY[k], s.PartRot[k]);
    for (int k = 1; k <= m; ++k)
        for (int j = 1; j <= dofs; ++j) rt::Input(f, s.Shape[k][j]);
    for (int j = 1; j <= dofs; ++j) rt::Input(f, s.DofMass[j]);
    ReadDiaphragmForces(f);
}

// This file is already sorted by direction, so it fills Directions itself and BuildDirectionSets
// is not run after it. Each period line holds the X, Y and torsion period of one mode; the shapes
// follow as one complete block per direction.
void ReadVek(int f) {
    SeismicResultsState& s = SeismicResults;
    const int n = s.DiaphragmCount;
    int32_t m = 0;
    rt::Input(f, m);
    m = Limited(m, MaxDiaphragmRows);
    s.ModesPerDirection = m;
    for (auto& set : s.Directions) {
        set.Count = m;
        set.Periods.assign(static_cast<std::size_t>(m) + 1, 0.0);
        set.Shapes.assign(static_cast<std::size_t>(m) + 1, std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0));
    }
    for (int k = 1; k <= m; ++k)
        rt::Input(f, s.Directions[0].Periods[k], s.Directions[1].Periods[k], s.Directions[2].Periods[k]);
    for (auto& set : s.Directions)
        for (int k = 1; k <= m; ++k)
            for (int d = 1; d <= n; ++d) rt::Input(f, set.Shapes[k][d]);
    ReadDiaphragmForces(f);
}

// Copies n values of a full mode shape starting after `from`: 0 for X, n for Y, 2n for rotation.
// The lists must already hold their unused entry 0, so that the appended period and shape land at
// index Count.
void AddToSet(SeismicResultsState::DirectionSet& set, double period, const std::vector<double>& shape, int from,
              int n) {
    ++set.Count;
    set.Periods.push_back(period);
    std::vector<double> row(static_cast<std::size_t>(n) + 1, 0.0);
    for (int d = 1; d <= n; ++d) {
        const std::size_t k = static_cast<std::size_t>(from + d);
        row[static_cast<std::size_t>(d)] = k < shape.size() ? shape[k] : 0.0;
    }
    set.Shapes.push_back(std::move(row));
}

}  // namespace

// Sorts the modes of ".CQC" into the X, Y and torsion lists. The first mode
// of a direction whose mass-weighted shape sum is negative and whose
// rotational participation is larger is taken as torsional.
void BuildDirectionSets(int finiteElementMode) {
    SeismicResultsState& s = SeismicResults;
    const int n = s.DiaphragmCount;
    for (auto& set : s.Directions) {
        set.Count = 0;
        set.Periods.assign(1, 0.0);
        set.Shapes.assign(1, {});
    }
    // A shape holds the X values at 1..n, Y at n + 1..2n and rotation at 2n + 1..3n; with 3 rows,
    // index 5 is the Y value of row 2.
    auto dof = [&](int m, int k) -> double {
        const auto& row = s.Shape[static_cast<std::size_t>(m)];
        return static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)] : 0.0;
    };
    auto mass = [&](int k) -> double {
        return static_cast<std::size_t>(k) < s.DofMass.size() ? s.DofMass[static_cast<std::size_t>(k)] : 0.0;
    };
    for (int m = 1; m <= s.ModeCount; ++m) {
        double sx = 0, sy = 0;
        for (int d = 1; d <= n; ++d) {
            sx += dof(m, d) * mass(d);
            sy += dof(m, n + d) * mass(d);
        }
        // The sign matters only while the direction's list is still empty. A mode with a negative
        // sum is then passed over, the list stays empty, and the next mode of that direction is
        // tested in the same way.
        const int signX = (s.Directions[0].Count == 0 && (s.DirFlags[m] & 1) && sx < 0) ? -1 : 1;
        const int signY = (s.Directions[1].Count == 0 && (s.DirFlags[m] & 2) && sy < 0) ? -1 : 1;
        if (finiteElementMode == 0) {
            // The flag is replaced, not extended, so a mode reclassed here leaves both the X and
            // the Y list and goes to torsion alone. It also stays out of the fallback loop below.
            if (signX < 0 && s.PartRot[m] > s.PartX[m]) s.DirFlags[m] = 4;
            if (signY < 0 && s.PartRot[m] > s.PartY[m]) s.DirFlags[m] = 4;
        }
        const auto& shape = s.Shape[static_cast<std::size_t>(m)];
        if (signX > 0 && (s.DirFlags[m] & 1)) AddToSet(s.Directions[0], s.Period[m], shape, 0, n);
        if (signY > 0 && (s.DirFlags[m] & 2)) AddToSet(s.Directions[1], s.Period[m], shape, n, n);
        if (s.DirFlags[m] & 4) AddToSet(s.Directions[2], s.Period[m], shape, 2 * n, n);
    }
    // If the sign test passed over every mode of a direction, its list is filled here with all
    // modes still flagged for it, whatever their sign. Dir 0 tests flag 1 and dir 1 tests flag 2.
    for (int dir = 0; dir < 2; ++dir) {
        if (s.Directions[dir].Count != 0) continue;
        for (int m = 1; m <= s.ModeCount; ++m)
            if (s.DirFlags[m] & (1 << dir))
                AddToSet(s.Directions[dir], s.Period[m], s.Shape[static_cast<std::size_t>(m)], dir * n, n);
    }
}

namespace {

// The loop has no exit of its own: reading past the last line raises the error that ReadToEnd
// absorbs, so it must run under WithInputFile. A line is read into local values first, and an
// incomplete last line therefore adds no step.
void ReadPushover(int f) {
    SeismicResultsState& s = SeismicResults;
    for (;;) {
        int32_t step = 0;
        double v[10] = {};
        rt::Input(f, step, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
        s.PushoverLastStepNumber = step;
        PushoverList& list = v[1] == 1 ? s.PushoverX : s.PushoverY;
        // Steps beyond the table are read and dropped so that the other direction's lines are
        // still reached.
        if (list.Count >= MaxPushoverSteps) continue;
        const int i = ++list.Count;
        PushoverStep& row = list.Steps[i];
        row = PushoverStep{};
        row.C1 = v[2];
        row.C2 = v[3];
        row.C3 = v[4];
        row.C4 = v[5];
        row.C5 = v[6];
        row.C10 = v[8];
        row.C11 = v[9];
        const double total = &list == &s.PushoverX ? s.DesignForceSumX : s.DesignForceSumY;
        // Flag 0 and flag 2 may occur on several lines; the last one wins. For the target step, a
        // base shear of 1200 against a design force sum of 8000 gives the ratio 0.15.
        if (v[7] == 0) list.PerformanceStep = i;
        if (v[7] == 2) {
            list.TargetStep = i;
            if (total > 0) list.BaseShearRatio = v[3] / total;
        }
    }
}

void ReadGroundMotion(int f) {
    SeismicResultsState& s = SeismicResults;
    int i = 0;
    // Stops at the table limit or at the end of the file. The count is raised only after a
    // complete pair, so a time without its acceleration is not counted.
    while (i < MaxGroundMotionSamples && !rt::Eof(f)) {
        float t = 0, a = 0;
        rt::Input(f, t, a);
        ++i;
        s.GroundMotionTime[i] = t;
        s.GroundMotionAcceleration[i] = a;
        s.GroundMotionSampleCount = i;
    }
}

// Stores the sample index of the largest acceleration of each half cycle when the sign changes.
// Samples 1, 3, 2, -4, -1, 2 store index 2 at the fourth sample and index 4 at the sixth; the half
// cycle still open at the end gets no entry. The count must be 0 on entry.
void CountHalfCycles() {
    SeismicResultsState& s = SeismicResults;
    const int n = static_cast<int>(s.GroundMotionSampleCount);
    if (n < 1) return;
    int sign = s.GroundMotionAcceleration[1] > 0 ? 1 : -1;
    double peak = 0;
    int peakIndex = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = s.GroundMotionAcceleration[i];
        const bool changed = a * sign < 0;
        if (changed) {
            if (s.HalfCycleCount < 500) s.HalfCyclePeak[++s.HalfCycleCount] = static_cast<int16_t>(peakIndex);
            sign = -sign;
        }
        if ((a * sign > 0 && std::fabs(a) > std::fabs(peak)) || changed) {
            peak = std::nearbyint(a);
            peakIndex = i;
        }
    }
}

std::string DesignCodeName(int index) {
    static const char* const names[] = {"TS500t", "TS500e", "EUROCODE", "ACI 318", "SNIP", "British Code"};
    return index >= 0 && index <= 5 ? names[index] : "";
}

// Runs after ReadEar, which supplies the program text. The design code is shown only when that
// text holds the marker and no transfer program is named, since the other branches leave t
// non-empty. An index outside 0..5 gives an empty code name.
void BuildStatusText(const SeismicReadContext& c) {
    SeismicResultsState& s = SeismicResults;
    std::string t = s.AnalysisProgramText;
    if (t.find("Melvora") != std::string::npos) {
        t.clear();
        if (!c.TransferProgramName.empty())
            t = common::LangText("TRANSFER PROGRAM:", "TRANSFER PROGRAM:") + c.TransferProgramName;
    } else {
        t = common::LangText("STATIK ANALIZ : ", "STATIC ANALYSIS:") + t;
    }
    if (t.empty()) t = "DesignCode:" + DesignCodeName(c.DesignCodeIndex);
    t = (c.Nonlinear != 0 ? common::LangText("NONLINEER ANALIZ / ", "NONLINEAR ANALYSIS /")
                          : common::LangText("LINEER ANALIZ / ", "LINEAR ANALYSIS /")) +
        t;
    s.AnalysisStatusText = t;
}

}  // namespace

void CountHinges(PushoverList& list, double forceTotal, const std::vector<HingeEnd>& ends, bool beams) {
    if (forceTotal == 0) return;  // no ratio ranges without a force total
    for (const HingeEnd& e : ends) {
        if (e.Ratio1 <= 0 && e.Ratio2 <= 0) continue;
        double r = e.Ratio1 > 0 ? e.Ratio1 : e.Ratio2;
        // A member counts as one first hinge, at the smaller of its positive ratios, while the
        // damage of both ends is tested separately below.
        if (e.Ratio1 > 0 && e.Ratio2 > 0) r = std::min(e.Ratio1, e.Ratio2);
        for (int i = 1; i <= list.Count; ++i) {
            // Entry 0 of the list is not filled by the reader and has base shear 0, so the first
            // range starts at 0.001. For a total of 8000 and base shears 400, 800, 1600 the ranges
            // are (0.001, 0.051], (0.051, 0.101] and, for the last step, (0.101, 0.2]; a ratio of
            // 0.08 falls in step 2.
            const double lower = list.Steps[i - 1].C2 / forceTotal + 0.001;
            const double upper = i == list.Count ? 0.2 : list.Steps[i].C2 / forceTotal + 0.001;
            PushoverStep& step = list.Steps[i];
            if (lower < r && r <= upper) (beams ? step.FirstHingeBeams : step.FirstHingeColumns) += 1;
            if (step.DamageLevel < e.Damage1 && lower < e.Ratio1 && e.Ratio1 <= upper) step.DamageLevel = e.Damage1;
            if (step.DamageLevel < e.Damage2 && lower < e.Ratio2 && e.Ratio2 <= upper) step.DamageLevel = e.Damage2;
        }
    }
    // Carries the damage forward, so a step never shows less than the step before it.
    for (int i = 2; i <= list.Count; ++i)
        list.Steps[i].DamageLevel = std::max(list.Steps[i].DamageLevel, list.Steps[i - 1].DamageLevel);
}

namespace {

// The number of records of an open result file; 0 when it is not open.
long OpenRecordCount(int f, std::size_t length) {
    // The division drops an incomplete record at the end of the file, so callers do not read past
    // the last whole one.
    return rt::Files.IsOpen(f) ? static_cast<long>(rt::Files.LOF(f) / static_cast<long long>(length)) : 0;
}

// The hinge statistics of both pushover lists from the hinge load parameters
// (x 100) of the member records: a beam counts in the list of its direction
// (X when its span runs more along x), a column in both, with its x hinges
// in X and its y hinges in Y. Each end's damage level is the word beside
// its parameters (beams HingeStepA/B, columns HingeStep(k): x top and
// bottom, y top and bottom), the word the displaced-frame drawing reads as
// the analysis step at which the hinge formed; a step's damage level is
// raised to that of every end whose hinge forms within it.
void CountRecordHinges() {
    SeismicResultsState& s = SeismicResults;
    if (s.PushoverX.Count == 0 && s.PushoverY.Count == 0) return;
    namespace H = HingeResults;
    std::vector<HingeEnd> beamsX, beamsY, columnsX, columnsY;
    const long beams = std::min<long>(Model.BeamCount, OpenRecordCount(BeamFileNo, BeamRecord::Size));
    for (long k = 1; k <= beams; ++k) {
        BeamRecord r;
        rt::Get(BeamFileNo, k, r);
        const BeamEntry& e = Model.BeamTable[k];
        // The beam runs along LineAxis between its crossings with the start and end axes; the
        // larger coordinate difference decides the direction. Equal differences put it in the Y
        // list.
        const double dx = std::fabs(common::AxisCrossX(e.LineAxis, e.StartAxis) - common::AxisCrossX(e.LineAxis, e.EndAxis));
        const double dy = std::fabs(common::AxisCrossY(e.LineAxis, e.StartAxis) - common::AxisCrossY(e.LineAxis, e.EndAxis));
        const HingeEnd end{r.Get(H::BeamLoadParameter1) / 100.0, r.Get(H::BeamLoadParameter2) / 100.0,
                           static_cast<double>(r.Get(BeamRecord::HingeStepA)),
                           static_cast<double>(r.Get(BeamRecord::HingeStepB))};
        (dx > dy ? beamsX : beamsY).push_back(end);
    }
    // Stopping at ColumnTotal keeps out the records of a second run, which begin at ColumnTotal +
    // 1.
    const long columns = std::min<long>(Model.ColumnTotal, OpenRecordCount(ColumnFileNo, VerticalMemberRecord::Size));
    for (long c = 1; c <= columns; ++c) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        using VM = VerticalMemberRecord;
        // The hinge words alternate by direction: 1 and 3 belong to the x top and bottom ends, 2
        // and 4 to the y ends.
        columnsX.push_back({r.Get(H::ColumnLoadParameterXTop) / 100.0, r.Get(H::ColumnLoadParameterXBottom) / 100.0,
                            static_cast<double>(r.Get(VM::HingeStep(1))), static_cast<double>(r.Get(VM::HingeStep(3)))});
        columnsY.push_back({r.Get(H::ColumnLoadParameterYTop) / 100.0, r.Get(H::ColumnLoadParameterYBottom) / 100.0,
                            static_cast<double>(r.Get(VM::HingeStep(2))), static_cast<double>(r.Get(VM::HingeStep(4)))});
    }
    CountHinges(s.PushoverX, s.DesignForceSumX, beamsX, true);
    CountHinges(s.PushoverY, s.DesignForceSumY, beamsY, true);
    CountHinges(s.PushoverX, s.DesignForceSumX, columnsX, false);
    CountHinges(s.PushoverY, s.DesignForceSumY, columnsY, false);
}

}  // namespace

SeismicReadContext SeismicReadContextOfProject() {
    SeismicReadContext c;
    c.BasePath = Paths.ProjectBasePath;
    c.ProgramFolder = Paths.ProgramFolder;
    c.SeismicCodeIndex = Options.SeismicCodeIndex();
    c.DesignCodeIndex = Options.DesignCodeIndex();
    c.Nonlinear = Model.Nonlinear;
    c.NewCodeFlag = (c.SeismicCodeIndex == 6 || c.SeismicCodeIndex == 8 || c.SeismicCodeIndex == 9) ? 1 : 0;
    c.FiniteElementMode = FiniteElementResults();
    c.FiniteElementBlocks = FeaAnalysisOption(Model);
    c.RigidBaseX = Model.SeismicLoadLevel;
    c.RigidBaseY = Model.Setting7_6;
    // Serves as a switch as well as a count: the displacement reader only tests whether it is
    // above 0.
    c.InfillCaseCount = Model.Setting8_10 > 0 ? 4 : 0;
    c.TransferProgramName = Model.TransferProgramName;
    return c;
}

// Must run after the forces have been read or changed. Rows above the diaphragm count are left as
// they are.
void KeepSingleDesignForces(SeismicResultsState& s) {
    const int rows = std::clamp(s.DiaphragmCount, 0, 1111);
    for (int d = 1; d <= rows; ++d) {
        s.DesignForceXSingle[d] = static_cast<float>(s.DesignForceX[d]);
        s.DesignForceYSingle[d] = static_cast<float>(s.DesignForceY[d]);
    }
}

// Every read refills the tables from the files; a table whose file is missing
// or ends early keeps the values of the previous read (blank at start-up).
void ReadSeismicResults(const SeismicReadContext& c) {
    // The pushover lists are cleared here because ReadPushover appends to them, and the half-cycle
    // count because CountHalfCycles continues from it.
    SeismicResultsState& s = SeismicResults;
    s.PushoverX = PushoverList{};
    s.PushoverY = PushoverList{};
    s.GroundMotionName.clear();
    s.GroundMotionSampleCount = 0;
    s.GroundMotionTime = {};
    s.GroundMotionAcceleration = {};
    s.HalfCycleCount = 0;
    s.HalfCyclePeak = {};
    s.NoSeismicResults = 0;
    const std::string ear = c.BasePath + ".EAR";
    if (!rt::FileExists(ear)) {
        s.NoSeismicResults = 1;
    } else {
        common::NumberText.SeismicStoreyCount = 0;
        WithInputFile(ear, [&](int f) { ReadEar(f, c); });
        ReadDisplacements(c.BasePath + ".DIS", c);
        // The returned rows start at index 0 and the state's tables at 1, hence the shift by one.
        const std::vector<StoreyMassRow> areas = ReadStoreyMassFile(c.BasePath + ".MASS", s.DiaphragmCount);
        for (std::size_t d = 1; d <= areas.size(); ++d) s.StoreyArea[static_cast<long>(d)] = areas[d - 1].Area;
        BuildStatusText(c);
    }
    s.HasModalFile = 0;
    // A ".CQC" file takes precedence; ".VEK" is looked at only when it is missing.
    if (rt::FileExists(c.BasePath + ".CQC")) {
        s.HasModalFile = 1;
        WithInputFile(c.BasePath + ".CQC", ReadCqc);
        BuildDirectionSets(c.FiniteElementMode);
    } else if (rt::FileExists(c.BasePath + ".VEK")) {
        WithInputFile(c.BasePath + ".VEK", ReadVek);
    } else {
        s.NoSeismicResults = 1;
    }
    // The sums must stand before the ".HST" file is read: ReadPushover divides the target base
    // shear by them and CountHinges builds its ratio ranges from them.
    s.DesignForceSumX = 0;
    s.DesignForceSumY = 0;
    KeepSingleDesignForces(s);
    for (int d = 1; d <= s.DiaphragmCount; ++d) {
        s.DesignForceSumX += s.DesignForceX[d];
        s.DesignForceSumY += s.DesignForceY[d];
    }
    if (rt::FileExists(c.BasePath + ".HST")) {
        WithInputFile(c.BasePath + ".HST", ReadPushover);
        // Both directions need at least one step, otherwise the line count is 0 even if the other
        // list is filled.
        s.PushoverLineCount = (s.PushoverX.Count == 0 || s.PushoverY.Count == 0) ? 0 : s.PushoverX.Count;
        // Done after the whole history is in, since a step's range depends on its neighbour and on
        // which step is last.
        CountRecordHinges();
    } else {
        s.PushoverLineCount = 0;  // both base-shear ratios stay 1.0
    }
    const std::string acc = c.ProgramFolder + "/ELCENTRO.ACC";
    if (rt::FileExists(acc)) {
        s.GroundMotionName = "ELCENTRO.ACC";
        WithInputFile(acc, ReadGroundMotion);
        CountHalfCycles();
    }
}

void ReadSeismicResults() {
    const SeismicReadContext c = SeismicReadContextOfProject();
    ReadSeismicResults(c);
    // The flag comes from ".EAR", so this test has to follow the read. It overwrites the values in
    // the loaded model, not just in the results.
    if (SeismicResults.MasonryFlag == 1 && c.SeismicCodeIndex < 6) {
        Model.BehaviourFactorX = 2.0f;
        Model.BehaviourFactorY = 2.0f;
        Model.AnalysisMethod = 0;
    }
}

int PushoverPerformanceStep(const PushoverList& list, int groundMotionLevel) {
    if (list.TargetStep != 0) return list.TargetStep;
    const int n = std::clamp(list.Count, 0, MaxPushoverSteps);
    // With 40 steps, a last C3 of 0.31 above a C10 of 0.25 returns 40; a C10 of 0 or less never
    // qualifies.
    if (groundMotionLevel == 3 && n > 2 && list.Steps[n].C10 > 0 && list.Steps[n].C3 > list.Steps[n].C10) return n;
    return 0;
}

}  // namespace model
