/*
 * Composes the text of the finite-element tables and decides where their pages break. Frames and
 * labels come back as plain strings, and one line writer prints them, moving the engine's LineY
 * down before it prints. The room tests read that same LineY, so they are right only when the
 * lines of a table go through this writer or move LineY alike. In text-file output there are no
 * pages: the page test answers false and the chapter index is left alone.
 */
#include "dralip/chapters/fea/fea_table_layout.h"

#include "common/helpers/lang_text.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "platform/rt/strings.h"

namespace dralip::fea {

// Widths {3, 2} give left, three bars, mid, two bars, right. An empty list gives left followed at
// once by right.
std::string FrameLine(std::string_view left, std::string_view mid, std::string_view right, const std::vector<int>& widths) {
    std::string s(left);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) s += mid;
        // One byte stands for one character here, so the width is the count of bytes. It must not
        // be negative: the cast would turn it into a huge length.
        s.append(static_cast<std::size_t>(widths[i]), '\xC4');
    }
    return s + std::string(right);
}

// {4, 6} twice gives {4, 6, 4, 6}; a count of 0 or less gives an empty list.
std::vector<int> Repeat(const std::vector<int>& widths, int times) {
    std::vector<int> out;
    for (int t = 0; t < times; ++t) out.insert(out.end(), widths.begin(), widths.end());
    return out;
}

std::string Converted(std::string_view text) {
    int row = 0;
    return ConvertTurkishChars(text, row);
}

void TableLine(std::string_view text, double size, int bold, double dx) {
    Engine.LineY += 3;
    double x = Engine.LineX + dx;
    PrintLine(text, x, Engine.LineY, size, bold);
}

// With a usable height of 270 and k = 100 the page is full once LineY passes 170; exactly 170
// still counts as room.
bool PageFull(double k) { return Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - k; }

void RoomCheck() {
    if (PageFull(100)) PrintPageHeader(1);
}

void StoreChapterPage(int entry) {
    static const struct {
        int Entry;
        const char* Turkish;
        const char* English;
    } Titles[] = {{59, "YAPI 3D ANALİZ", "BUILDING 3D ANALYSIS"},
                  {60, "YAPI FEA 3D GÖRÜNÜŞÜ", "BUILDING FEA 3D VIEW"},
                  {61, "FEA3D KOORDINATLARI", "FEA3D COORDINATES"},
                  {62, "FEA3D MESH BİLGİLERİ", "FEA3D MESH DATA"},
                  {63, "FEA3D MOD VEKTÖRLERİ", "FEA3D MODE VECTORS"},
                  {64, "FEA3D MESH ANALİZ SONUÇLARI", "FEA3D MESH ANALYSIS RESULTS"},
                  {65, "FEA3D KİRİŞ ANALİZ SONUÇLARI", "FEA3D BEAM ANALYSIS RESULTS"},
                  {66, "FEA3D KOLON ANALİZ SONUÇLARI", "FEA3D COLUMN ANALYSIS RESULTS"},
                  {67, "FEA3D DEPLASMANLARI", "FEA3D DISPLACEMENTSTS"},
                  {70, "MERDIVEN FEA ANALIZI", "STAIRS FEA3D ANALYSIS"}};
    if (Engine.OutputMode == OutputTextFile) return;
    // An entry that has no row here keeps the title it had and takes only the page number.
    for (const auto& t : Titles)
        if (t.Entry == entry) {
            RegisterChapterTitle(entry, t.Turkish, t.English);
            ChapterIndexList[entry].Title = rt::Left(common::LangText(t.Turkish, t.English) + rt::Space(70), 70);
        }
    ChapterIndexList[entry].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
}

std::string CaseLabel(int c) {
    static const char* const Turkish[16] = {"",          " G+G+G+G   ", " Q+Q+Q+Q   ", " o+Q+o+Q   ", " Q+o+Q+o   ",
                                            " Q+Q+o+Q   ", " o+Q+Q+o   ", " o+o+Q+Q   ", " Zemin     ", " +X-Deprem ",
                                            " -X-Deprem ", " +Y-Deprem ", " -Y-Deprem ", " X-Rüzgar  ", " Y-Rüzgar  ",
                                            " Isi etkisi"};
    static const char* const English[16] = {"",          " G+G+G+G   ", " Q+Q+Q+Q   ", " o+Q+o+Q   ", " Q+o+Q+o   ",
                                            " Q+Q+o+Q   ", " o+Q+Q+o   ", " o+o+Q+Q   ", " Soil      ", " +X-Seismic",
                                            " -X-Seismic", " +Y-Seismic", " -Y-Seismic", " X-Wind    ", " Y-Wind    ",
                                            " Thermal   "};
    // Entry 0 is a filler so that the case number indexes the tables directly; a number outside
    // 1..15 gives an empty text, not eleven blanks.
    if (c < 1 || c > 15) return {};
    return common::LangText(Turkish[c], English[c]);
}

bool AllJointsChosen() { return Choices.FeaAllJoints != 0; }

}  // namespace dralip::fea
