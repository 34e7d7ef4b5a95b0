// The chapter dispatchers of the dialog's tabs.

#include "dralip/engine/dispatchers.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/chapter_failure.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "platform/print/printer.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip {

std::function<int(int group)> BuildDetailingOptionLines;

// Puts the printer into the state the report is drawn in. The millimetre scale matters most, since
// Engine.LineY and the picture offsets are in millimetres. The font name and character set are
// read back into Engine at the end.
void SetUpReportPrinter() {
    print::Printer& p = print::ProgramPrinter();
    p.SetOrientation(1);
    p.SetScaleMode(print::ScaleMillimeters);
    p.SetDrawMode(1);
    p.SetFontBold(true);
    p.SetFontSize(8);
    p.SetFillStyle(1);
    p.SetFillColor(0x00FFFF);
    p.SetDrawStyle(0);
    if (p.ColorMode() != 2) p.SetColorMode(2);
    Engine.PrinterFontName = p.FontName();
    Engine.PrinterFontCharset = p.FontCharset();
}

namespace {

bool Ticked(int value) { return value != 0; }

// The printer document ends with the chapters of the job's own tab when they
// went beyond a page header. The general chapters that the retrofit report
// prints before its own leave the document open: its chapters go on in the
// same document (a second document would begin with an empty page, and on
// the PDF output it would write the file again without the pages before it);
// the job's end ends it then.
void EndDocumentOfTab(int tab) {
    // A LineY of 15 or less means nothing was printed below a page header, so there is no document
    // of this tab to end.
    if (Engine.LineY <= 15 || Engine.OutputMode != OutputPrinter || Engine.CurrentTab != tab) return;
    try {
        print::ProgramPrinter().EndDoc();
    } catch (const std::exception&) {
    }
}

void FlushIfRecords() {
    // With no records waiting there is nothing to flush, which avoids an empty graphic page.
    if (Engine.OutputMode == OutputGraphicFile && Pages.LineRecordCount + Pages.TextRecordCount > 0) FlushGraphicPage();
}

// Prints the heading text from a file in the program folder, chosen by language. When the file is
// missing, the heading and its picture are left out, but the blank line and the eccentricity note
// still follow.
void PrintHeading() {
    const std::string path = ProgramFolder() + (common::Language.EnglishFlag != 0 ? "/ZOV4$.TXT" : "/ZOV4.TXT");
    if (rt::FileExists(path)) {
        if (Engine.OutputMode != OutputTextFile) {
            PrintPageHeader(0);
            // Must follow PrintPageHeader, so that the index gets the page the heading really
            // starts on. Text output has no pages and records none.
            ChapterIndexList[HeadingChapter].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
        }
        rt::Close(HeadingFileNumber);
        rt::Open(HeadingFileNumber, path, rt::OpenMode::Input);
        long count = 0;
        while (!rt::Eof(HeadingFileNumber)) {
            std::string line = rt::RTrim(rt::LineInput(HeadingFileNumber));
            ++count;
            if (rt::InStr(line, "TBDY 2018") > 0 && SeismicCodeIndex() == 5) line = rt::Replace(line, "TBDY 2018", "TDY 2007");
            // Text output gets the line with its left margin and skips the page test and the LineY
            // steps below.
            if (Engine.OutputMode == OutputTextFile) {
                rt::Print(OutputFileNumber, Engine.LeftMarginText, line);
                continue;
            }
            if (Engine.LineY > Engine.UsablePageHeight - 10) PrintPageHeader(1);
            Engine.LineY += 3;
            // An empty line has already moved LineY by 3 mm, so blank lines of the file stay
            // visible as gaps.
            if (line.empty()) continue;
            // The count includes empty lines: the first seven lines of the file, blank or not, are
            // the title block in size 10 bold.
            if (count <= 7) PrintLine(line, Engine.LineX, Engine.LineY, 10, 1);
            else PrintLine(line, Engine.LineX, Engine.LineY, 8, 0);
        }
        rt::Close(HeadingFileNumber);
        // The printer paints the picture itself, shifted by the page offsets. A graphic file gets
        // a record that names the picture by its number, 30 here, at the same height below the
        // last line.
        if (Engine.OutputMode == OutputPrinter) {
            const QImage& picture = ReportPictures.Picops[7];
            if (!picture.isNull())
                print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + 40, Engine.PageOffsetY + Engine.LineY + 20);
        } else if (Engine.OutputMode == OutputGraphicFile) {
            PrintLineSegment(40, Engine.LineY + 20, 0, 0, 0, -3, 0, 30);
        }
        FlushIfRecords();
    }
    WriteTextLine("");
    if (Engine.OutputMode != OutputTextFile) {
        RunReportChapter("PrintEccentricityNote");
        WriteTextLine("");
    }
}

// One block of the options pages. `group` is the number given to BuildDetailingOptionLines,
// `picops` indexes the printer's pictures and `pictureNumber` names the same place's picture in a
// graphic file. `x` is its left position and `advance` the height kept free for it, both in mm.
struct OptionGroup {
    int group;
    const char* turkish;
    const char* english;
    int picops;       // -1 none
    double x;
    int pictureNumber;
    double advance;
};

void PrintOptionGroup(const OptionGroup& g, bool foundation) {
    WriteTextLine("");
    PrintLine(PrintableText(common::LangText(g.turkish, g.english)), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += foundation ? 8 : 5;
    const int last = BuildDetailingOptionLines ? BuildDetailingOptionLines(g.group) : 70;
    if (g.picops >= 0 && Engine.OutputMode != OutputTextFile) {
        if (Engine.OutputMode == OutputPrinter) {
            const QImage& picture = ReportPictures.Picops[g.picops];
            if (!picture.isNull())
                print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + g.x, Engine.PageOffsetY + Engine.LineY);
        } else {
            PrintLineSegment(g.x, Engine.LineY, 0, 0, 0, -3, 0, g.pictureNumber);
        }
        // The height is taken even when the picture is not loaded, so the option lines start at
        // the same place either way.
        Engine.LineY += g.advance;
    }
    for (int k = 71; k <= last; ++k) {
        // ConvertTurkishChars needs a variable to write to; it is started at 0 for each line and
        // its result is not used here.
        int offset = 0;
        const std::string text = ConvertTurkishChars(Engine.ReportTextLines[k], offset);
        Engine.LineY += 3;
        PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
    }
    // The foundation group is the last one, so it leaves no gap below itself; it has a wider gap
    // under its title instead, 8 mm against 5.
    if (!foundation) Engine.LineY += 10;
}

void PrintOptionsBlock() {
    // The rows are in printing order, which is not the order of the group numbers: the slab
    // options, group 5, come second. The loop below picks the page break and the foundation layout
    // by row position, so moving a row moves those too.
    static const OptionGroup Groups[5] = {
        {1, "GENEL BETONARME CIZIM OPSIYONLARI", "RC DETAILING OPTIONS", 0, 50, 12, 30},
        {5, "DOSEME BETONARME OPSIYONLARI", "SLAB DETAILING OPTIONS", -1, 0, 0, 0},
        {2, "KIRIS BETONARME OPSIYONLARI", "BEAM DETAILING OPTIONS", 1, 50, 13, 30},
        {3, "KOLON-PERDE BETONARME OPSIYONLARI", "SHEARWALL DETAILING OPTIONS", 2, 30, 14, 40},
        {4, "TEMEL BETONARME OPSIYONLARI", "FOUNDATION DESIGN OPTIONS", 3, 50, 15, 25},
    };
    PrintPageHeader(0);
    for (long k = 1; k <= 50; ++k) Engine.ReportTextLines[k].clear();
    Engine.LineY += 5;
    for (int i = 0; i < 5; ++i) {
        // The shear wall and foundation groups share a second page.
        if (i == 3) {
            PrintPageHeader(1);
            Engine.LineY += 5;
        }
        PrintOptionGroup(Groups[i], i == 4);
    }
    WriteTextLine("");
}

}  // namespace

// Runs the ticked chapters in report order. The printer set-up and the text margin come first
// because the chapters rely on both; a slider value of 8 puts 8 blanks before each heading line in
// text output.
void PrintGeneralChapters() {
    const auto& c = Choices.Check1;
    if (Engine.PrinterAvailable == 1) SetUpReportPrinter();
    if (Engine.OutputMode == OutputTextFile) Engine.LeftMarginText = rt::Space(Choices.SliderValue);
    if (Ticked(c[0])) PrintHeading();
    if (Ticked(c[1])) RunReportChapter("PrintSlabLoadAnalysis");
    if (Ticked(c[2])) PrintOptionsBlock();
    if (Ticked(c[3])) RunReportChapter("PrintGeneralBuildingData");
    if (Ticked(c[4])) RunReportChapter("PrintSeismicReport");
    // Mode shapes are left out of text output. The flush sends their remaining records out before
    // the next chapter adds its own.
    if (Ticked(c[5]) && Engine.OutputMode != OutputTextFile) {
        RunReportChapter("PrintModeShapes");
        FlushIfRecords();
    }
    if (Ticked(c[6])) RunReportChapter("PrintJointDisplacements");
    if (Ticked(c[7])) RunReportChapter("PrintBeamPlasticHinges");
    if (Ticked(c[8])) RunReportChapter("PrintExistingBeamRebars");
    if (Ticked(c[9])) RunReportChapter("PrintSeismicTurnOver");
    if (Ticked(c[10])) RunReportChapter("PrintQuantityTakeOff");
    // Ends the document when tab 0 is the job's own; when another tab runs these chapters first,
    // the document stays open for it.
    EndDocumentOfTab(0);
}

namespace {

void AfterChapter() { WriteTextLine(""); }

}  // namespace

// The order of the calls is the order in the report. It differs from the box numbers, so 22, 21
// and 23 print between 12 and 13, and a box number must not be changed to match its place.
void PrintMemberChapters() {
    const auto& c = Choices.Check2;
    if (Engine.PrinterAvailable == 1) SetUpReportPrinter();
    if (Engine.OutputMode == OutputTextFile) Engine.LeftMarginText = rt::Space(Choices.SliderValue);
    // One ticked box, one chapter, one blank line after it. The blank line follows even when no
    // chapter of that name is registered.
    const auto one = [](int box, const char* name, double argument = 0) {
        if (!Ticked(Choices.Check2[box])) return;
        RunReportChapter(name, argument);
        AfterChapter();
    };
    one(0, "PrintMemberLoads");
    one(1, "PrintContinuousSlabs");
    one(2, "PrintSlabData");
    one(3, "PrintSlabAnalysis");
    one(4, "PrintSlabDesign");
    one(5, "PrintBeamProperties");
    one(6, "PrintBeamAnalysis", 0);
    one(7, "PrintBeamDesign");
    one(8, "PrintColumnAnalysis", 0);
    one(9, "PrintColumnDesign");
    one(10, "PrintPolygonColumns");
    one(11, "PrintPanelAnalysis", 0);
    one(12, "PrintPanelDesign");
    // Box 22 stands for two chapters, with a single blank line after the pair.
    if (Ticked(c[22])) {
        RunReportChapter("PrintPanelCapacity", 1);
        RunReportChapter("PrintPanelSoilLoads");
        AfterChapter();
    }
    one(21, "PrintBeamDeflectionCrack");
    one(23, "PrintBucklingCheck");
    one(13, "PrintStrongColumnCheck");
    one(14, "PrintJointShearCheck");
    if (Ticked(c[15])) {
        RunReportChapter("PrintColumnConfinementCheck");
        // Either condition is enough: with code index 6 the column shear check prints even when
        // HighDuctilityChecks gives 0.
        if (HighDuctilityChecks() > 0 || SeismicCodeIndex() > 5) RunReportChapter("PrintColumnShearCheck");
        // Skipped unless the start found wall columns or one of the two wall shear flags is set.
        if (StartFlags.WallColumnsFound != 0 || WallShearFlag(1) != 0 || WallShearFlag(2) != 0) RunReportChapter("PrintWallShearCheck");
        AfterChapter();
    }
    if (Ticked(c[16])) {
        RunReportChapter("PrintBeamShearTorsion");
        RunReportChapter("HangerRebarShearChapter");
        RunReportChapter("CouplingBeamShearChapter");
        if (HighDuctilityChecks() > 0) RunReportChapter("PrintBeamShearCheck");
        AfterChapter();
    }
    if (Ticked(c[17])) {
        RunReportChapter("PrintFoundationLoads");
        AfterChapter();
        // Box 24 counts only under box 17: ticked alone, it prints nothing.
        if (Ticked(c[24])) {
            RunReportChapter("PrintPanelReactions");
            AfterChapter();
        }
    }
    one(18, "PrintFoundationAnalysis");
    one(19, "PrintFoundationDesign");
    one(26, "PrintFoundationPunching");
    one(20, "PrintRaftDesign");
    EndDocumentOfTab(1);
}

// Has no text form, so it returns before touching anything when the output is a text file. Unlike
// the other two dispatchers, it sets the printer up by output mode and not by PrinterAvailable.
void PrintCombinedChapters() {
    if (Engine.OutputMode == OutputTextFile) return;
    const auto& c = Choices.Check3;
    if (Engine.OutputMode == OutputPrinter) SetUpReportPrinter();
    // Read when a chapter is called, not in advance. The number goes to the compact slab, beam and
    // column chapters alone.
    const auto first = [] { return common::ValDot(Choices.FirstMemberText); };
    // Adds no blank line after the chapter, unlike its namesake in PrintMemberChapters.
    const auto one = [](int box, const char* name, double argument = 0) {
        if (Ticked(Choices.Check3[box])) RunReportChapter(name, argument);
    };
    one(0, "PrintContinuousSlabs");
    one(1, "PrintPolygonColumns");
    if (Ticked(c[2])) RunReportChapter("PrintCompactSlabs", first());
    if (Ticked(c[3])) RunReportChapter("PrintCompactBeams", first());
    if (Ticked(c[4])) RunReportChapter("PrintCompactColumns", first());
    one(5, "PrintCompactPanels");
    // Follows both compact member chapters so that it prints once, even with boxes 4 and 5 both
    // ticked. Both stage flags must be exactly 1.
    if (TwoStageSeismicFlag(1) == 1 && TwoStageSeismicFlag(2) == 1 && (Ticked(c[4]) || Ticked(c[5])))
        RunReportChapter("PrintFirstStageSeismic");
    one(6, "PrintStrongColumnCheck");
    one(7, "PrintJointShearCheck");
    if (Ticked(c[8])) {
        RunReportChapter("PrintColumnConfinementCheck");
        if (HighDuctilityChecks() > 0) RunReportChapter("PrintColumnShearCheck");
        if (StartFlags.WallColumnsFound != 0 || WallShearFlag(1) != 0 || WallShearFlag(2) != 0) RunReportChapter("PrintWallShearCheck");
    }
    if (Ticked(c[9])) {
        RunReportChapter("PrintBeamShearTorsion");
        RunReportChapter("HangerRebarShearChapter");
        RunReportChapter("CouplingBeamShearChapter");
        if (HighDuctilityChecks() > 0) RunReportChapter("PrintBeamShearCheck");
    }
    one(16, "PrintBeamDeflectionCrack");
    one(17, "PrintBucklingCheck");
    // The registered name, not the procedure's: it leads to PrintWallDiaphragmCheck.
    one(18, "PrintWallDiaphragmShear");
    if (Ticked(c[10])) {
        RunReportChapter("PrintFoundationLoads");
        if (Ticked(c[13])) {
            RunReportChapter("PrintPanelReactions");
            WriteTextLine("");
        }
    }
    one(11, "PrintCompactFoundations");
    one(15, "PrintFoundationPunching");
    one(12, "PrintColumnPunching");
    one(19, "PrintStairsFea");
    one(20, "PrintIrregularityPages");
    one(21, "PrintPanelSoilLoads");
    EndDocumentOfTab(2);
}

// The first three tabs run as local functions and the others by registered name. Chapters within
// the first three pass through WriteChapter twice, and the outer pass lets a failure already told
// go through. A name without a registration, or a tab outside 0 to 5, prints nothing.
void RunTabDispatcher(int tab) {
    // A tab's chapters are told by their own names; what fails outside them
    // (the heading, the options block) by the dispatcher's.
    switch (tab) {
        case 0: WriteChapter("PrintGeneralChapters", PrintGeneralChapters); break;
        case 1: WriteChapter("PrintMemberChapters", PrintMemberChapters); break;
        case 2: WriteChapter("PrintCombinedChapters", PrintCombinedChapters); break;
        case 3: RunReportChapter("FeaReportChapters"); break;
        case 4: RunReportChapter("PrintRetrofitChapters"); break;
        case 5: RunReportChapter("PrintBuildingViews"); break;
        default: break;
    }
}

}  // namespace dralip
