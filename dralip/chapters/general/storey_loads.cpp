// The soil, wall, pile, thermal and wind sections of the general building data.

#include "dralip/chapters/general/storey_loads.h"

#include <string>

#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/general/load_combinations.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/wall_effect/soil_storey_loads.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"

namespace dralip {

// Has to be filled by TakeStoreyLoadInputs before PrintStoreyLoadSections runs, since the wall and
// pile sections read this copy and not the project model.
StoreyLoadInputs StoreyInputs;

namespace {

constexpr const char* Bar = "\xA1";

void Title(const std::string& text) {
    Engine.LineY += 3;
    PrintLine(text, Engine.LineX, Engine.LineY, 10, 1);
}

void Skip(double step) { Engine.LineY += step; }

bool NotText() { return Engine.OutputMode != OutputTextFile; }

// A page rule: a new page when less than `room` mm is left.
void NeedRoom(double room, bool everyMode) {
    // LineY grows down the page. With a room of 20 a new page starts once LineY is more than
    // UsablePageHeight - 20; a position exactly there still stays. With everyMode set the text
    // file gets the break too.
    if ((everyMode || NotText()) && Engine.LineY > Engine.UsablePageHeight - room) PrintPageHeader(1);
}

void EndTable(std::initializer_list<int> widths) {
    BodyLine(FrameRule(FrameLine::Bottom, widths));
    Skip(3);
    WriteTextLine("");
}

// Sizes the room asked for by the thermal and soil tables and bounds the soil rows, so NumberText
// must hold the storey count of the project in work before printing.
int SeismicFloorCount() { return common::NumberText.SeismicStoreyCount; }

void PrintReductionTable() {
    // LiveLoadReduction only switches the table on or off; the percentages printed come from
    // LoadUse.LoadUseValues.
    const double cz = model::Model.LiveLoadReduction;
    if (cz == 0) return;
    Skip(3);
    NeedRoom(20, true);
    Title(Converted(Text(" ZEMİN GERİLMESİ HAREKETLİ YÜK AZALTMA DEĞERLERİ", " BEARING PRESSURE REDUCTION VALUE FOR LIVE LOAD")));
    // The first cell is 11 characters wide; the other ten hold a number of 4 and a space, which
    // makes their 5. A change to a field width has to be made here as well.
    const std::initializer_list<int> widths = {11, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    BodyLine(FrameRule(FrameLine::Top, widths));
    std::string storeys = PrintableText(Text("¡Kat        ¡", "¡Story      ¡"));
    std::string reductions = PrintableText(Text("¡Eksiltme % ¡", "¡Reduction %¡"));
    for (int i = 1; i <= 10; ++i) {
        storeys += FieldNum(i, 4, 0) + " " + Bar;
        reductions += FieldNum(model::LoadUse.LoadUseValues[i], 4, 0) + " " + Bar;
    }
    BodyLine(storeys);
    BodyLine(FrameRule(FrameLine::Separator, widths));
    BodyLine(reductions);
    BodyLine(FrameRule(FrameLine::Bottom, widths));
    Skip(3);
    WriteTextLine("");
}

void PrintWallMaterials() {
    if (StoreyInputs.MasonryWallOption == 0) return;
    const model::OptionsState& o = model::Options;
    Skip(3);
    // The row loop below has no page check of its own, so the room for the whole table is asked
    // for here, in text output too.
    NeedRoom(35, true);
    Title(Converted(Text(" DUVAR MALZEME BİLGİLERİ", " WALL MATERIAL DATA")));
    const std::initializer_list<int> widths = {11, 10, 10, 10};
    BodyLine(FrameRule(FrameLine::Top, widths));
    BodyLine(Text("¡  Malzeme  ¡     E    ¡    fbd   ¡   fbtd   ¡", "¡  Material ¡     E    ¡    fbd   ¡   fbtd   ¡"));
    BodyLine("\xA1     no    \xA1 " + o.StressUnitText + " \xA1 " + o.StressUnitText + " \xA1 " + o.StressUnitText + " \xA1");
    BodyLine(FrameRule(FrameLine::Separator, widths));
    // All five rows are printed once one value is given: a project with B2 alone still gets rows
    // for B1 and B3 to B5.
    for (int i = 1; i <= 5; ++i) {
        const auto& w = StoreyInputs.WallMaterials[i];
        BodyLine("\xA1    B" + std::to_string(i) + "     \xA1" + FieldNum(w[1] * o.StressUnitFactor, 9, 0) + " \xA1   " +
                 FieldNum(w[2], 5, 2) + "  \xA1   " + FieldNum(w[3], 5, 2) + "  \xA1");
    }
    EndTable(widths);
}

void PrintPileMaterials() {
    // The count is a switch here, not a row limit: one pile record is enough for the five rows P1
    // to P5.
    if (StoreyInputs.PileCount == 0) return;
    const model::OptionsState& o = model::Options;
    NeedRoom(35, false);
    Title(Converted(Text(" KAZIK MALZEME BİLGİLERİ", " PILE MATERIAL DATA     ")));
    const std::initializer_list<int> widths = {11, 10, 10};
    BodyLine(FrameRule(FrameLine::Top, widths));
    BodyLine(Text("¡  Malzeme  ¡     E    ¡   Qp/Qu  ¡", "¡  Material ¡     E    ¡   Qp/Qu  ¡"));
    BodyLine("\xA1     no    \xA1 " + o.StressUnitText + " \xA1          \xA1");
    BodyLine(FrameRule(FrameLine::Separator, widths));
    for (int i = 1; i <= 5; ++i) {
        const auto& p = StoreyInputs.PileMaterials[i];
        BodyLine("\xA1    P" + std::to_string(i) + "     \xA1" + FieldNum(p[1] * o.StressUnitFactor, 9, 0) + " \xA1   " +
                 FieldNum(p[2], 5, 2) + "  \xA1");
    }
    EndTable(widths);
}

void PrintThermalTable() {
    model::ProjectModel& m = model::Model;
    if (m.Setting7_2 == 0) return;
    // Asks for 3 per seismic storey plus 20 for title and heads, so 10 storeys need 50; a taller
    // table is broken in the row loop.
    NeedRoom(3.0 * SeismicFloorCount() + 20, false);
    Title(Converted(Text(" KAT ISI YÜK BİLGİLERİ", " STORY TERMAL LOAD DATA")));
    const std::initializer_list<int> widths = {7, 10, 10};
    BodyLine(FrameRule(FrameLine::Top, widths));
    BodyLine(Text("¡  Kat  ¡   ôT °C  ¡   Ti °C  ¡", "¡ Story ¡   ôT °C  ¡   Ti °C  ¡"));
    BodyLine(FrameRule(FrameLine::Separator, widths));
    BodyLine(Text("¡ Zemin ¡          ¡       0  ¡", "¡  Soil ¡          ¡       0  ¡"));
    float t = BaseTemperature();
    // Written into the model, so element 0 holds the base after printing; BaseTemperature sums
    // from element 1 and is not affected by it on a second call.
    m.StoreyTable[0].V4 = t;
    for (long i = 1; i <= m.StoreyCount; ++i) {
        // Near the page end the frame is closed on the old page and opened again on the new one;
        // the column heads are not repeated.
        if (NotText() && Engine.LineY > Engine.UsablePageHeight - 10) {
            BodyLine(FrameRule(FrameLine::Bottom, widths));
            PrintPageHeader(1);
            BodyLine(FrameRule(FrameLine::Top, widths));
        }
        const float dt = m.StoreyTable[i].V4;
        // Added before the row is printed, so Ti includes the storey's own change. Changes of 5, 5
        // and 10 sum to 20, the base is 10, and the rows show 15, 20 and 30.
        t += dt;
        BodyLine("\xA1  " + FieldNum(i, 3, 0) + "  \xA1  " + FieldNum(dt, 6, 0) + "  \xA1  " + FieldNum(t, 6, 0) + "  \xA1");
    }
    EndTable(widths);
}

void PrintSoilLoads() {
    const model::ProjectModel& m = model::Model;
    if (m.SoilLoadsPresent == 0) return;
    // The table belongs to projects with a soil thrust given on a storey;
    // loads of the basement panels alone print none.
    bool any = false;
    for (long s = 1; s <= m.StoreyCount && s <= 99 && !any; ++s)
        any = m.SoilLoadTable[s].SoilLoadX != 0 || m.SoilLoadTable[s].SoilLoadY != 0;
    if (!any) return;
    // The storey soil loads of the wall effect chapters: the given storey
    // loads, or those of the basement panels when the project says so.
    wall_effect::ComputeSoilStoreyLoads();
    const wall_effect::SoilStoreyLoadTables& w = wall_effect::SoilStoreyLoads;
    NeedRoom(3.0 * SeismicFloorCount() + 20, false);
    const float factor = model::Options.ForceUnitFactor;
    Title(Converted(Text(" ZEMİN İTKİSİ KAT YÜK BİLGİLERİ", " SOIL STORY LOADS              ")) + "  " +
          (factor == 1.0f ? "(t,m)" : "(kN,m)"));
    const std::initializer_list<int> widths = {10, 10, 9, 10, 9};
    BodyLine(FrameRule(FrameLine::Top, widths));
    BodyLine(Text("¡Kat (Dyf) ¡   Psx    ¡   ey    ¡   Psy    ¡   ex    ¡", "¡Story(yf) ¡   Psx    ¡   ey    ¡   Psy    ¡   ex    ¡"));
    BodyLine(FrameRule(FrameLine::Separator, widths));
    for (int k = 1; k <= SeismicFloorCount(); ++k) {
        if (NotText() && Engine.LineY > Engine.UsablePageHeight - 10) {
            BodyLine(FrameRule(FrameLine::Bottom, widths));
            PrintPageHeader(1);
            BodyLine(FrameRule(FrameLine::Top, widths));
        }
        if (k > 1111) break;
        // A floor with no load in either direction gets no row, so the printed numbers may have
        // gaps.
        if (w.SoilStoreyLoadX[k] == 0 && w.SoilStoreyLoadY[k] == 0) continue;
        const std::string label = std::to_string(common::NumberText.SeismicRowStorey[k]) + " (" + std::to_string(k) + ")";
        // Psx goes with the Y coordinate of its centre and Psy with the X coordinate, because the
        // distance across a force is its arm.
        BodyLine("\xA1  " + common::PadRight(label, 8) + "\xA1 " + FieldNum(w.SoilStoreyLoadX[k] * factor, 8, 2) + " \xA1 " +
                 FieldNum(w.SoilLoadCentreY[k], 7, 2) + " \xA1 " + FieldNum(w.SoilStoreyLoadY[k] * factor, 8, 2) + " \xA1 " +
                 FieldNum(w.SoilLoadCentreX[k], 7, 2) + " \xA1");
    }
    EndTable(widths);
}

void PrintWindLoads() {
    const model::ProjectModel& m = model::Model;
    NeedRoom(30, false);
    Title(Converted(Text(" RÜZGAR YÜKÜ VE KATSAYILARI", " WIND LOADS AND COEFFICIENT")));
    // Wind2 holds the pressure coefficient and Wind1 the suction one, so the numbers run against
    // the printed order.
    BodyLine(Converted(Text(" RÜZGAR YÜKÜ BASINÇ KATSAYISI     : ", " WIND LOAD PRESSURE COEFFICIENT   : ")) +
                 common::FormatNum(m.Wind2, "#0.0#"),
             4);
    BodyLine(Converted(Text(" RÜZGAR YÜKÜ  EMME  KATSAYISI     : ", " WIND LOAD SUCTION  COEFFICIENT   : ")) +
             common::FormatNum(m.Wind1, "#0.0#"));
    const std::initializer_list<int> widths = {19, 9, 10};
    BodyLine(FrameRule(FrameLine::Top, widths), 2);
    BodyLine(Text("¡ Yükseklik bölgesi ¡    H    ¡    Qw    ¡", "¡  Height zone      ¡    H    ¡    Qw    ¡"));
    BodyLine(FrameRule(FrameLine::Separator, widths));
    // The first zone with height 0 ends the list: heights 8, 20, 0, 50 print two rows, and a 0 in
    // zone 1 leaves the heads alone.
    for (int z = 1; z <= 5 && m.WindX[z] != 0; ++z) {
        BodyLine("\xA1     " + common::PadRight(std::to_string(z) + Text(". bölge", ". zone"), 14) + "\xA1 " +
                 FieldNum(m.WindX[z], 7, 2) + " \xA1 " + FieldNum(m.WindY[z], 7, 2) + "  \xA1 ");
    }
    EndTable(widths);
}

}  // namespace

float BaseTemperature() {
    const model::ProjectModel& m = model::Model;
    float sum = 0;
    for (long i = 1; i <= m.StoreyCount; ++i) sum += m.StoreyTable[i].V4;
    // With a positive sum the running temperature ends at 30 on the top storey; without storeys
    // the result is 0.
    return sum > 0 ? 30 - sum : sum;
}

void TakeStoreyLoadInputs() {
    const model::ProjectModel& m = model::Model;
    StoreyLoadInputs& in = StoreyInputs;
    // Cleared first so that a second project without wall materials does not keep the option of
    // the one before.
    in.MasonryWallOption = 0;
    for (int i = 1; i <= 5; ++i) {
        for (int c = 1; c <= 3; ++c) {
            in.WallMaterials[i][c] = m.MasonryTable[i][c];
            if (m.MasonryTable[i][c] != 0) in.MasonryWallOption = 1;
        }
        for (int c = 1; c <= 2; ++c) in.PileMaterials[i][c] = m.FactorTable2[i][c];
    }
    in.PileCount = model::ResultFiles.PileRecordCount;
}

void PrintStoreyLoadSections() {
    PrintReductionTable();
    PrintWallMaterials();
    PrintPileMaterials();
    PrintThermalTable();
    PrintSoilLoads();
    PrintWindLoads();
}

}  // namespace dralip
