/*
 * Turns the finite-element results of the blocks into the seismic storey tables and a printed
 * block report. ReportBlockSeismicLoads takes the text file first and the binary one after it, so
 * where both give periods, top forces or storey forces, the binary file wins. The analysis row
 * count, the storey-row list and DiaphragmBlocks.BlockOf must be in place before the call: reads
 * are sized and rows numbered by them, and the row count and list may then be rewritten. Results
 * go to shared state, and WriteReport takes its unit suffix and force factor from there, so both
 * are set before it runs.
 */
#include "model/results/block_seismic_loads.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"

namespace model {

FeaBlockState FeaBlocks;

namespace {

// Highest index of the storey-row tables; row counts taken from shared state are clamped to it
// before they serve as loop bounds.
constexpr int MaxRows = 1111;

// The working tables of one run.
struct BlockStorey {
    // Slot 0 stays 0 until step 8 gives the storey a row. Slot 9 is also 0 for a storey that has
    // no entry in the file.
    float Q[11] = {};  // 0 row, 1 equivalent X, 2 modal X, 3 seismic X, 4 equivalent Y, 5 modal Y, 6 seismic Y, 7/8 further, 9 code
};
struct BlockData {
    float Values[7] = {};  // 1 period X, 2 period Y, 3 top force X, 4 top force Y, 5 Rx, 6 Ry
    // One element more than the highest storey, so that the storey number itself is the index;
    // element 0 stays unused.
    std::vector<BlockStorey> Storeys = std::vector<BlockStorey>(MaxBlockStorey + 1);
    bool OwnStorey = false;
};

// ---- ".FeaSeismic" ----

void ReadFeaSeismicFile(const std::string& path) {
    SeismicResultsState& sr = SeismicResults;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    bool ended = false;
    // The first read that fails sets `ended`, and from then on the result is 0 without touching
    // the file. A short file therefore gives zeros for its tail instead of an error.
    const auto next = [&]() {
        double v = 0;
        if (ended) return v;
        try {
            rt::Input(f, v);
        } catch (const rt::VbError&) {
            ended = true;
            v = 0;
        }
        return v;
    };
    const double nb = next();
    // Values are found by their order alone, so the two unused ones must still be read; without
    // these calls every later value would shift.
    next();
    next();
    const int analysisRows = std::clamp<int>(sr.AnalysisStoreyCount, 0, MaxRows);
    // A block count out of range is taken as 0, which keeps b inside FeaBlockPeriod.
    const int blocks = nb >= 0 && nb <= MaxSeismicBlocks ? static_cast<int>(nb) : 0;
    std::vector<std::array<double, 7>> rows(static_cast<std::size_t>(analysisRows) + 1);
    double topX = 0, topY = 0;
    for (int b = 1; b <= blocks && !ended; ++b) {
        // A block is 10 values, 8 unused ones and 6 per analysis row: with 5 analysis rows, 10 + 8
        // + 30 = 48 values. AnalysisStoreyCount must therefore match the file, or the next block
        // is read from the wrong place.
        double v[11];
        for (int k = 1; k <= 10; ++k) v[k] = next();
        FeaBlocks.FeaBlockPeriod[b][1] = static_cast<float>(v[2]);
        FeaBlocks.FeaBlockPeriod[b][2] = static_cast<float>(v[3]);
        topX += v[9];
        topY += v[10];
        for (int k = 1; k <= 8; ++k) next();
        // The reader keeps one set of storey rows: the block read last.
        for (int s = 1; s <= analysisRows; ++s)
            for (int k = 1; k <= 6; ++k) rows[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = next();
    }
    // The further values follow the last block, one X and Y pair per storey row. This uses the row
    // count as it stands before step 8 replaces it. A pair cut off by the end of the file is
    // dropped whole.
    const int rowCount = std::clamp<int>(common::NumberText.SeismicStoreyCount, 0, MaxRows);
    for (int r = 1; r <= rowCount; ++r) {
        if (ended || rt::Eof(f)) break;
        const double x = next(), y = next();
        if (ended) break;
        if (x + y > 0) {
            FeaBlocks.FurtherX[r] = x;
            FeaBlocks.FurtherY[r] = y;
        }
    }
    rt::Close(f);
    // The full tables are cleared, not just the rows filled below, so that rows beyond
    // analysisRows hold no forces of an earlier run.
    for (int r = 0; r <= MaxRows; ++r) {
        sr.ModalForceX[r] = sr.CodeForceX[r] = sr.DesignForceX[r] = 0;
        sr.ModalForceY[r] = sr.CodeForceY[r] = sr.DesignForceY[r] = 0;
    }
    for (int s = 1; s <= analysisRows; ++s) {
        const auto& v = rows[static_cast<std::size_t>(s)];
        sr.ModalForceX[s] = v[1];
        sr.ModalForceY[s] = v[2];
        sr.CodeForceX[s] = v[3];
        sr.CodeForceY[s] = v[4];
        sr.DesignForceX[s] = v[5];
        sr.DesignForceY[s] = v[6];
    }
    KeepSingleDesignForces(sr);
    sr.TopForceX = topX;
    sr.TopForceY = topY;
}

// ---- ".WrkRep" ----

struct WrkRep {
    float Header[5] = {};
    std::vector<BlockData> Blocks;  // 1..C
};

// Reads the whole file after checking that its counts fit its length; false
// when they do not.
bool ReadWrkRepFile(const std::string& path, std::int32_t storeyCount, WrkRep& w) {
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Binary);
    const long long length = rt::LOF(f);
    // First pass: the counts only.
    long long at = 1 + 4 + 16;
    // Both counts start at -1, so that a count lying past the end of the file fails the check
    // instead of passing as 0.
    std::int32_t c = -1;
    if (length >= 24) rt::Get(f, at, c);
    at += 4;
    bool fits = c >= 0 && c <= MaxReportBlocks;
    for (std::int32_t b = 1; fits && b <= c; ++b) {
        std::int32_t n = -1;
        if (at + 28 - 1 <= length) rt::Get(f, at, n);
        // File positions count from 1, so at - 1 bytes lie before the block; 28 is its head and 40
        // each entry. The first block starts at 25, so with n = 2 the file needs 24 + 28 + 80 =
        // 132 bytes. 40LL keeps the product from overflowing for a huge n.
        fits = n >= 0 && at - 1 + 28 + 40LL * n <= length;
        at += 28 + 40LL * n;
    }
    if (!fits) {
        rt::Close(f);
        return false;
    }
    // The second pass reads without length checks because the first has covered every block. It
    // starts behind the unused int32; `w` is untouched up to here, so a failed check leaves it
    // empty.
    at = 5;
    for (int k = 1; k <= 4; ++k, at += 4) rt::Get(f, at, w.Header[k]);
    at += 4;
    w.Blocks.assign(static_cast<std::size_t>(c) + 1, BlockData{});
    const std::int32_t top = std::clamp(storeyCount, 0, MaxBlockStorey);
    for (std::int32_t b = 1; b <= c; ++b) {
        BlockData& d = w.Blocks[static_cast<std::size_t>(b)];
        std::int32_t n = 0;
        rt::Get(f, at, n);
        at += 4;
        for (int k = 1; k <= 6; ++k, at += 4) rt::Get(f, at, d.Values[k]);
        for (std::int32_t e = 1; e <= n; ++e) {
            std::int32_t s = 0, code = 0;
            rt::Get(f, at, s);
            rt::Get(f, at + 4, code);
            float v[8];
            for (int k = 0; k < 8; ++k) rt::Get(f, at + 8 + 4 * k, v[k]);
            at += 40;
            // An entry above the top storey is stored on the top storey, where a later entry
            // overwrites an earlier one. `at` has already moved on, so an entry skipped below does
            // not shift the next.
            if (s > top) s = top;
            if (s < 1) continue;
            BlockStorey& q = d.Storeys[static_cast<std::size_t>(s)];
            q.Q[9] = static_cast<float>(code);
            // The file alternates X and Y while Q groups the values by direction: v[1], equivalent
            // Y, goes to Q[4] and v[2], modal X, to Q[2].
            static constexpr int Into[8] = {1, 4, 2, 5, 3, 6, 7, 8};
            for (int k = 0; k < 8; ++k) q.Q[Into[k]] = v[k];
            if (code == 2) d.OwnStorey = true;
        }
    }
    rt::Close(f);
    return true;
}

// The highest storey of the analysis rows given to block b; the storey count when none.
int BlockTopStorey(int b, int storeyCount) {
    int top = 0;
    const int rows = std::clamp<int>(SeismicResults.AnalysisStoreyCount, 0, MaxRows);
    for (int r = 1; r <= rows; ++r)
        if (DiaphragmBlocks.BlockOf[r] == b) top = std::max(top, common::NumberText.SeismicRowStorey[r]);
    // Capped because the caller walks down from this number through the storey rows of the block.
    return top > 0 ? std::min(top, MaxBlockStorey) : storeyCount;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty.
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
    return s;
}

void WriteReport(const std::string& path, const WrkRep& w, int blocks, int storeyCount) {
    const FeaBlockState& fb = FeaBlocks;
    // Applied to printed forces only; the storey tables keep the unit of the file, and periods and
    // Rx, Ry are printed as they are.
    const float F = fb.ForceFactor;
    std::vector<std::string> lines;
    if (blocks >= 2) lines.push_back(common::LangText(" BLOKLARA AİT DEPREM YÜKLERİ", " SEISMIC LOADS OF BLOCKS"));
    for (int b = 1; b <= blocks; ++b) {
        const BlockData& d = w.Blocks[static_cast<std::size_t>(b)];
        if (blocks >= 2)
            lines.push_back(rt::Str(b) + common::LangText(". BLOK DEPREM YÜKLERİ", ". BLOCK SEISMIC LOADS") + fb.UnitSuffix);
        else
            lines.push_back(common::LangText(" YAPI DEPREM YÜKLERİ", " BUILDING SEISMIC LOADS") + fb.UnitSuffix);
        for (int dir = 0; dir <= 1; ++dir) {
            std::string line = dir == 0 ? common::LangText("  X Blok peryod=", "  X Block period=")
                                        : common::LangText("  Y Blok peryod=", "  Y Block period=");
            line += rt::Format(d.Values[1 + dir], "####0.00s");
            line += dir == 0 ? common::LangText("  X Blok tepe yükü Fd=", "  X Block top force Fd=")
                             : common::LangText("  Y Blok tepe yükü Fd=", "  Y Block top force Fd=");
            line += rt::Format(F * d.Values[3 + dir], "####0.00");
            line += dir == 0 ? "   Rx=" : "   Ry=";
            line += rt::Format(d.Values[5 + dir], "##0.0#");
            if (blocks < 2) line = ReplaceAll(line, "Blok ", "Yapı ");
            lines.push_back(line);
        }
        lines.push_back("ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        lines.push_back(common::LangText(
            "¡    Kat   ¡    F modal X ¡  F eşdeğer X ¡   F deprem X ¡    F modal Y ¡  F eşdeğer Y ¡   F deprem Y ¡",
            "¡Story(Dyf)¡    F modal X ¡F CodeForces X¡  F seismic X ¡    F modal Y ¡F CodeForces Y¡  F seismic Y ¡"));
        lines.push_back("ÃÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        for (int s = BlockTopStorey(b, storeyCount); s >= 1; --s) {
            const BlockStorey& q = d.Storeys[static_cast<std::size_t>(std::min(s, MaxBlockStorey))];
            std::string row = "¡" + common::FieldNum(s, 2, 0) + "        ¡   ";
            // Puts modal before equivalent in each direction, as the column heads above have it;
            // the two orders must be changed together.
            static constexpr int Order[6] = {2, 1, 3, 5, 4, 6};
            for (int k = 0; k < 6; ++k) {
                if (k > 0) row += " ¡   ";
                row += common::FieldNum(static_cast<double>(F * q.Q[Order[k]]), 10, 2);
            }
            row += " ¡";
            // A storey shared with other blocks carries the label on its own row.
            if (q.Q[9] < 2) row += common::LangText("  Alt ortak blok", "  Bottom common block");
            lines.push_back(row);
        }
        lines.push_back("ÀÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
        lines.push_back("");
        lines.push_back("");
    }
    if (rt::FileExists(path)) rt::Kill(path);
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Output);
    FeaBlocks.ReportText.clear();
    for (const std::string& l : lines) {
        rt::Print(f, l);
        FeaBlocks.ReportText += l + "\n";
    }
    rt::Close(f);
}

}  // namespace

BlockReportInputs BlockReportInputsOfProject() {
    // FormProjectPaths must have run and the model and options must be loaded, as the values are
    // taken as they stand now.
    BlockReportInputs in;
    in.BasePath = Paths.ProjectBasePath;
    in.StoreyCount = Model.StoreyCount;
    in.ForceInKn = Options.ForceUnitSwitch() != 0;
    in.BlockOption = static_cast<float>(NamedSettingValue("FeaBlockOption"));
    in.FeaResultFlag = static_cast<float>(FiniteElementAnalysis(Model));
    in.FeaOptionFlag = FeaAnalysisOption(Model);
    return in;
}

bool ReportBlockSeismicLoads(const BlockReportInputs& in) {
    FeaBlocks.DamagedFile.clear();
    SeismicResultsState& sr = SeismicResults;
    const std::string seismic = ResultPath(in.BasePath, ".FeaSeismic");
    if (rt::FileExists(seismic)) ReadFeaSeismicFile(seismic);
    const std::string wrk = ResultPath(in.BasePath, ".WrkRep");
    if (!rt::FileExists(wrk)) return true;
    const int storeys = std::clamp(in.StoreyCount, 0, MaxBlockStorey);
    WrkRep w;
    // Anything taken from ".FeaSeismic" above stays in place when this check fails.
    if (!ReadWrkRepFile(wrk, storeys, w)) {
        FeaBlocks.DamagedFile = ".WrkRep";
        return false;
    }
    // Step 3: the header values and the flag word. The seismic results keep
    // the four values as the basement period check reads them: first X,
    // second X, first Y, second Y (the file gives first X, first Y, second
    // X, second Y); the check's two bits follow from them.
    for (int k = 1; k <= 4; ++k) FeaBlocks.HeaderValues[k] = w.Header[k];
    // With first X 0.50 and second X 0.48, 0.528 > 0.50 sets 1; with first Y 0.60 and second Y
    // 0.50, 0.55 is below 0.60 and adds nothing, so the word is 1.
    FeaBlocks.SeismicFlagWord = (1.1f * w.Header[3] > w.Header[1] ? 1 : 0) + (1.1f * w.Header[4] > w.Header[2] ? 2 : 0);
    sr.BasementValues[1] = w.Header[1];
    sr.BasementValues[2] = w.Header[3];
    sr.BasementValues[3] = w.Header[2];
    sr.BasementValues[4] = w.Header[4];
    // Step 4: the periods; step 5: the block count.
    int C = static_cast<int>(w.Blocks.size()) - 1;
    int own = 0;
    for (int b = 1; b <= C; ++b) {
        // Periods are stored for every block of the file, before the count is reduced below.
        FeaBlocks.FeaBlockPeriod[b][1] = w.Blocks[static_cast<std::size_t>(b)].Values[1];
        FeaBlocks.FeaBlockPeriod[b][2] = w.Blocks[static_cast<std::size_t>(b)].Values[2];
        if (w.Blocks[static_cast<std::size_t>(b)].OwnStorey) ++own;
    }
    // Of 3 blocks, 2 with a storey of code 2 give C = 2, and the steps below then work on blocks 1
    // and 2. When no block has such a storey the count stays.
    if (C >= 2 && own >= 1) C = own;
    // The building then counts as one block, and only the forces of block 1 reach the tables and
    // the report.
    if (C >= 2 && in.BlockOption == 0 && in.FeaResultFlag > 0 && in.FeaOptionFlag > 0) C = 1;
    FeaBlocks.BlockCount = C;
    // The building's block count the seismic report reads.
    DiaphragmBlocks.BlockCount = C;
    const auto block = [&](int b) -> BlockData& { return w.Blocks[static_cast<std::size_t>(b)]; };
    // Step 6: a storey that no block claims, but some block leaves out, is every block's own.
    if (C >= 2)
        for (int s = 1; s <= storeys; ++s) {
            // The condition below holds just when every block has code 0 at this storey. Code 2
            // then lets step 8 see it as an own storey and keeps the common-block label off its
            // report row.
            int n0 = 0, n1 = 0, nOther = 0;
            for (int b = 1; b <= C; ++b) {
                const float code = block(b).Storeys[static_cast<std::size_t>(s)].Q[9];
                (code == 0 ? n0 : code == 1 ? n1 : nOther) += 1;
            }
            if (n1 == 0 && nOther == 0 && n0 >= 1)
                for (int b = 1; b <= C; ++b) block(b).Storeys[static_cast<std::size_t>(s)].Q[9] = 2;
        }
    // Step 8: storey rows.
    common::NumberTextState& nt = common::NumberText;
    // The plain numbering: row r is storey r, and the blocks share the rows.
    const auto rowsAreStoreys = [&](int lastBlock) {
        nt.SeismicStoreyCount = static_cast<std::int16_t>(storeys);
        for (int r = 1; r <= storeys; ++r) nt.SeismicRowStorey[r] = r;
        for (int b = 1; b <= lastBlock; ++b)
            for (int s = 1; s <= storeys; ++s) block(b).Storeys[static_cast<std::size_t>(s)].Q[0] = static_cast<float>(s);
    };
    if (C == 1) {
        rowsAreStoreys(1);
    } else if (C >= 2) {
        int M = 0;
        for (int s = 1; s <= storeys; ++s) {
            // The first block with code 1 or 2 decides: codes 0, 1, 2 give mark 1.
            int mark = 0;
            for (int b = 1; b <= C && mark == 0; ++b) {
                const float code = block(b).Storeys[static_cast<std::size_t>(s)].Q[9];
                if (code == 2 || code == 1) mark = static_cast<int>(code);
            }
            if (mark == 0) {
                // Without a code 1 or 2 the six forces decide: if every block agrees with block 1
                // within 0.001, the storey counts as shared.
                bool same = true;
                for (int b = 2; b <= C && same; ++b)
                    for (int k = 1; k <= 6 && same; ++k)
                        same = std::fabs(block(b).Storeys[static_cast<std::size_t>(s)].Q[k] -
                                         block(1).Storeys[static_cast<std::size_t>(s)].Q[k]) <= 0.001f;
                if (same) mark = 1;
            }
            M = std::max(M, mark);
        }
        // No storey is a block's own, so one row per storey is enough.
        if (M < 2) {
            rowsAreStoreys(C);
        } else {
            // Each analysis row whose block is counted gets the next number; a row of no block (0)
            // goes to block 1. If rows 1 and 2 are storeys 1 and 2 of block 0, and rows 3 and 4
            // are storey 3 of blocks 1 and 2, storey 3 gets row 3 in block 1 and row 4 in block 2,
            // while storeys 1 and 2 of block 2 keep row 0.
            int count = 0;
            const int rows = std::clamp<int>(sr.AnalysisStoreyCount, 0, MaxRows);
            for (int r = 1; r <= rows; ++r)
                for (int m = 1; m <= C; ++m) {
                    const int of = DiaphragmBlocks.BlockOf[r];
                    if (of != m && !(of == 0 && m == 1)) continue;
                    if (count >= MaxRows) continue;
                    ++count;
                    const int s = nt.SeismicRowStorey[r];
                    if (s >= 1 && s <= storeys) block(m).Storeys[static_cast<std::size_t>(s)].Q[0] = static_cast<float>(count);
                }
            nt.SeismicStoreyCount = static_cast<std::int16_t>(count);
        }
    }
    // Step 9: the storey tables from the blocks; an earlier block wins a row.
    for (int r = 0; r <= MaxRows; ++r) {
        // Replaces what ".FeaSeismic" put into these tables; the top forces are summed anew over
        // the counted blocks.
        sr.ModalForceX[r] = sr.CodeForceX[r] = sr.DesignForceX[r] = 0;
        sr.ModalForceY[r] = sr.CodeForceY[r] = sr.DesignForceY[r] = 0;
    }
    sr.TopForceX = sr.TopForceY = 0;
    for (int b = 1; b <= C; ++b) {
        const BlockData& d = block(b);
        sr.TopForceX += d.Values[3];
        sr.TopForceY += d.Values[4];
        for (int s = 1; s <= storeys; ++s) {
            const BlockStorey& q = d.Storeys[static_cast<std::size_t>(s)];
            int k = static_cast<int>(std::lround(q.Q[0]));
            // A storey without a row of its own falls back to its storey number, where an earlier
            // block normally holds the shared storey already.
            if (k == 0) k = s;
            if (k < 1 || k > MaxRows) continue;
            // A row counts as free while its modal X force is 0; all six forces are then taken
            // from the same block, never mixed.
            if (sr.ModalForceX[k] == 0) {
                sr.ModalForceX[k] = q.Q[2];
                sr.CodeForceX[k] = q.Q[1];
                sr.DesignForceX[k] = q.Q[3];
                sr.ModalForceY[k] = q.Q[5];
                sr.CodeForceY[k] = q.Q[4];
                sr.DesignForceY[k] = q.Q[6];
            }
            // The further values go to the block's own row: a storey the
            // renumbering gave this block no row of leaves them in row 0,
            // never over another block's row of the same storey number.
            const long row = std::lround(q.Q[0]);
            if (q.Q[7] + q.Q[8] > 0 && row >= 0 && row <= MaxRows) {
                FeaBlocks.FurtherX[static_cast<int>(row)] = q.Q[7];
                FeaBlocks.FurtherY[static_cast<int>(row)] = q.Q[8];
            }
        }
    }
    KeepSingleDesignForces(sr);
    // Step 10: units; step 11: the report.
    FeaBlocks.UnitSuffix = in.ForceInKn ? " (kN)" : " (t)";
    // 1 t is taken as 10 kN, so 12.5 t prints as 125.00.
    FeaBlocks.ForceFactor = in.ForceInKn ? 10.0f : 1.0f;
    WriteReport(ResultPath(in.BasePath, ".FeaBlk"), w, C, storeys);
    return true;
}

void FirstBlockPeriods(float& tx, float& ty) {
    // Valid after ReportBlockSeismicLoads, which fills the table.
    tx = FeaBlocks.FeaBlockPeriod[1][1];
    ty = FeaBlocks.FeaBlockPeriod[1][2];
}

}  // namespace model
