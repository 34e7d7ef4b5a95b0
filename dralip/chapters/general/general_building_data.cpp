// The general building data chapter: start, heading and project counts.

#include "dralip/chapters/general/general_building_data.h"

#include "common/helpers/lang_text.h"
#include "dralip/chapters/custom/custom_tables_dialog.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/axis_tables.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/chapters/general/load_analysis.h"
#include "dralip/chapters/general/load_combinations.h"
#include "dralip/chapters/general/material_table.h"
#include "dralip/chapters/general/modelling_notes.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/general/seismic_parameters.h"
#include "dralip/chapters/general/storey_loads.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/startup/program_revisions.h"
#include "model/project/project_model.h"

namespace dralip {

namespace {

// Prints the opening chapter of the report and hooks the general chapters into the engine.
// Printing runs top to bottom through the shared Engine state: the page header comes first, then
// the heading and the counts, then the section printers of the neighbouring files. They pass no
// position to one another, so their call order is the order on paper. Registration prints nothing;
// it stores titles and callables through which the engine reaches the chapters later.
void PrintProgramHeading() {
    Engine.LineY += 3;
    double x = 70;
    PrintLine(PrintableText(Text("Melvora  PROGRAMI", "Melvora  SOFTWARE")), x, Engine.LineY, 12, 1);
    Engine.LineY += 5;
    // The program line is indented from the engine's left margin, while the title above it stands
    // at a fixed x of 70, so moving the margin shifts only this line.
    double left = Engine.LineX + 10;
    const std::string version = Converted(Text("ÇOK KATLI BETONARME YAPILARIN STATİK ve BETONARME ANALİZ PROGRAMI  Ver.14.1",
                                               "SOFTWARE FOR MULTI STORY BUILDING STATIC & RC ANALYSIS  Ver.14.1"));
    PrintLine(version + ProgramRevisionText, left, Engine.LineY, 8, 1);
    WriteTextLine("");
}

// The project title is appended after Converted has run on the label, so it goes to BodyLine as it
// is stored.
void PrintProjectCounts() {
    const model::ProjectModel& m = model::Model;
    BodyLine(Converted(Text("PROJE İSMİ...................................: ",
                            "PROJECT NAME.................................: ")) +
                 Engine.ProjectTitle,
             8);
    // One row of the counts table: a label in both languages and the count copied from the model
    // when the array is built. Adding a row here is enough to print another count.
    struct Count {
        const char* turkish;
        const char* english;
        long value;
    };
    const Count counts[] = {
        {"KAT ADEDI....................................:", "NUMBER OF STORIES ...........................:", m.StoreyCount},
        {"Bir kattaki KOLON SAYISI.....................:", "No. of COLUMNS AT ONE STORY .................:", m.NodeCount},
        {"X yönü aks sayısı............................:", "No. of axes on x dir ........................:", m.XAxisCount},
        {"Y yönü aks sayısı............................:", "No. of axes on y dir ........................:", m.YAxisCount},
    };
    for (const Count& c : counts) BodyLine(Converted(Text(c.turkish, c.english)) + CountText(c.value), 3);
}

}  // namespace

// The section calls share the engine's position, so inserting or moving one changes where the
// later ones land.
void PrintGeneralBuildingData() {
    PrintPageHeader(2);
    // The start page is taken after the header call, so the index gets the page the chapter really
    // begins on. Text file output leaves the index entry untouched.
    if (Engine.OutputMode != OutputTextFile)
        ChapterIndexList[GeneralBuildingDataChapter].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
    PrintProgramHeading();
    PrintProjectCounts();
    PrintSeismicParameters();
    PrintAnalysisOptions();
    PrintMaterialTable();
    PrintFactorsAndCombinations();
    TakeStoreyLoadInputs();
    PrintStoreyLoadSections();
    PrintAxisTables();
    PrintColumnAxisTable();
    EndGeneralBuildingData();
}

void RegisterGeneralChapters() {
    RegisterChapterTitle(GeneralBuildingDataChapter, "YAPI GENEL BİLGİLERİ", "GENERAL BUILDING DATA");
    RegisterChapter("PrintGeneralBuildingData", [](double) { PrintGeneralBuildingData(); });
    RegisterChapterTitle(SlabLoadAnalysisChapter, "DÖŞEME YÜK ANALİZİ", "SLAB LOAD ANALYSIS");
    RegisterChapterTitle(BeamLoadAnalysisChapter, "KİRİŞ YÜK ANALİZİ", "BEAM LOAD ANALYSIS");
    // One registered callable serves two index titles: PrintLoadAnalysis prints both slab and beam
    // sections and records a start page for each, so the beam title has no callable of its own
    // here.
    RegisterChapter("PrintSlabLoadAnalysis", [](double) { PrintLoadAnalysis(); });
    RegisterChapterTitle(DetailingOptionsChapter, "GENEL BETONARME ÇİZİM OPSİYONLARI", "OVERALL DETAILING OPTIONS");
    // The detailing chapter is reached through this hook instead of a registered print name; the
    // hook takes the group number and hands back the buffer index of the last line built.
    BuildDetailingOptionLines = [](int group) { return PrintDetailingOptions(group); };
    RegisterCustomTables();
    // The heading box prints the modelling notes after the heading text.
    RegisterChapter("PrintEccentricityNote", [](double) { PrintModellingNotes(); });
}

}  // namespace dralip
