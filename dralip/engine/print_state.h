#pragma once
// The state of the print engine: the output in use, the page in work, the
// printer's measures and the choices of the chapter selection dialog that
// the dispatchers and chapters read. One instance, `Engine`; tests reset it
// with `Engine = PrintEngineState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace dralip {

// The output of a job.
enum OutputModeValue : int { OutputPrinter = 0, OutputTextFile = 1, OutputGraphicFile = 2 };

// File numbers of the engine: the output file of the text and graphic page
// outputs, the chapter index, the heading text and the read-back of a
// graphic page file.
inline constexpr int OutputFileNumber = 33;
inline constexpr int IndexFileNumber = 45;
// The wall capacity file ".GKW" of an existing-building assessment (the
// viewer's number 33 is the output file here).
inline constexpr int CapacityWallFileNumber = 43;
inline constexpr int HeadingFileNumber = 29;
inline constexpr int ScratchReadFileNumber = 91;

struct PrintEngineState {
    // ---- Output and page ----
    int OutputMode = OutputTextFile;
    std::int32_t PageCounter = 0;       // last page started; the header adds 1
    std::uint8_t PageStartedFlag = 0;   // 1 once a header ran in the job
    double LineX = 13;
    double LineY = 1;
    double NarrowTableX = 0;            // left position of narrow tables; the nonlinear report sets 12
    std::string FirmName;
    std::string PrintDateText;
    std::string ProjectTitle;
    std::string ProjectName;
    std::string LeftMarginText;         // blanks before every text-file line
    // Up to four table heading lines that a chapter sets to be repeated
    // below the header of a printer page that the line writer starts.
    rt::Table<std::string, 1, 4> TableRepeatLines;

    // ---- Printer ----
    double PageWidthMm = 198;
    double PageHeightMm = 285;
    double PageBottomSpace = 0;
    double UsablePageHeight = 285;
    float PageOffsetX = 0;
    float PageOffsetY = 0;
    int PrinterAvailable = 0;
    int PdfPrinterState = 0;            // 0 none, 1 installed, 2 the current printer
    std::int32_t PrinterHandle = 0;
    std::string PrinterFontName = "Courier ZOV";
    int PrinterFontCharset = 162;
    int PrinterChanged = 0;
    int PrinterFontRow = 0;             // 0 Turkish printer font, 1 English
    int DiameterCharCode = 248;
    // The status texts of the printer frame: name (or failure), state, size.
    std::string PrinterNameText;
    std::string PrinterStateText;
    std::string PrinterSizeText;

    // ---- Job ----
    int FileChoiceAnswer = 0;
    int IndexReloadPending = 0;
    int RiskFormFormat = 0;
    bool PdfJob = false;                // set while PrintToPdf runs its job
    // Where the output files of the text and graphic outputs and the chapter
    // index go, without extension: the project base path, or the base of the
    // file a headless run names.
    std::string OutputBasePath;

    // ---- Dialog choices read by the dispatchers and chapters ----
    // One flag per storey, entry 0 the base floor (storeys up to 1111).
    rt::Table<std::int32_t, 0, 1111> StoreyPrintFlags;
    int StoreyPrintToggle = 1;
    bool StoreyLayoutToggle = true;  // the lay-out list's select-all toggle
    rt::Table<std::int32_t, 0, 100> StairStoreyFlags;
    int MemberPrintOrder = 1;
    int SymmetryOption = 0;
    int IrregularityReportDetail = 0;
    int LayoutRotation = 0;
    int CurrentTab = 0;

    // ---- Shared lists ----
    rt::Table<std::string, 0, 5000> ReportTextLines;
    rt::Table<std::int32_t, 0, 30000> MemberOrderList;
};

extern PrintEngineState Engine;

// The chapter boxes and the controls of the chapter selection dialog that the
// dispatchers read, kept apart from the window so that a job runs the same
// with or without it. The dialog writes its controls here when a job starts.
struct ChapterChoices {
    rt::Table<int, 0, 10> Check1;   // general chapters
    rt::Table<int, 0, 26> Check2;   // detailed member chapters
    rt::Table<int, 0, 21> Check3;   // combined chapters
    rt::Table<int, 0, 13> Check4;   // performance and retrofit
    rt::Table<int, 0, 7> Check6;    // finite-element chapters
    int FeaAllJoints = 0;           // finite-element tab: 1 every joint, 0 the constraint joints
    std::vector<int> FeaPictures;   // finite-element tab: the numbers n of the "_CAM<n>.BMP" pictures ticked
    int Check5 = 0;                 // building 3D view
    int QuantityWorkbook = 0;       // the quantity chapter also writes its spreadsheet
    int PlasticRotationWorkbook = 0;  // the nonlinear report is followed by the plastic rotation workbook
    int DrawingCompatibleRebar = 1; // member tab: rebar reported as the drawings show it
    int CombinedDrawingCompatibleRebar = 1;  // combined tab: its own box of the same caption
    std::vector<int> LayoutList;    // ticks of the lay-out list (item 0 the foundation)
    int LayoutTurning = -1;         // lay-out plans: -1 no turning chosen, 0 not turned, 1 turned
    int SliderValue = 0;            // left margin of the text file, in blanks
    std::string FirstMemberText = "0";  // first member number of the combined chapters
    std::string StudyStoreyText = "1";  // study storey of the 2019 risk forms
};

extern ChapterChoices Choices;

}  // namespace dralip
