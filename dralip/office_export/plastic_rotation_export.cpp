/*
 * Builds the workbook of plastic rotations, saves it beside the project and opens it. Beams and
 * columns are walked in table order: a member's record is read from its result file, its material
 * is made current, its values and texts are gathered in a block, and the sheet functions write
 * that block. The material and the beam bar buffer are shared state that the text functions read,
 * so the order of steps within a member matters. Members of steel class 7 are changed on the way,
 * in their file and in the model.
 */
#include "dralip/office_export/plastic_rotation_export.h"
#include "engineering/design/bar_area.h"

#include <cstdlib>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/plastic_rotation_sheet.h"
#include "dralip/office_export/plastic_rotation_values.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/office/open_document.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace office_export {

namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
using common::FormatNum;

// Reads the class that is current at the moment, so the member's material has to be set before the
// texts are made.
double ConcreteStrength() {
    const common::MaterialState& mat = common::Materials;
    return mat.ConcreteClassStrength[mat.CurrentConcreteClass];
}

double SteelStrength() {
    const common::MaterialState& mat = common::Materials;
    // A class outside the table counts as strength 0 instead of raising an error.
    return mat.SteelClassStrength.InRange(mat.CurrentSteelClass) ? mat.SteelClassStrength[mat.CurrentSteelClass] : 0.0f;
}

// n bars of d mm, cm².
// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// The member texts of an exported beam: its letter and label, materials,
// section and the stirrups of its line's last span as the value steps left
// them in the shared beam bar buffer.
void BeamTexts(std::int32_t row, BeamRotationBlock& beam) {
    const model::ProjectModel& m = model::Model;
    const model::BeamEntry& entry = m.BeamTable[row];
    // Rows after BeamCount get the letter "M", the others "K". The label is padded with four
    // blanks and cut to six characters, so "101" is followed by three blanks.
    beam.Member = common::ElementLetter(row > m.BeamCount ? "M" : "K") +
                  (dralip::column_wall::MemberLabel(entry.Number, m.BeamDivisor) + "    ").substr(0, 6);
    // A strength of 250 is shown as C25.
    beam.Concrete = "C" + FormatNum(ConcreteStrength() / 10, "###");
    beam.Steel = "S" + FormatNum(SteelStrength() / 10, "###");
    beam.Width = "Bw :" + FormatNum(static_cast<double>(entry.Width), "###") + " cm";
    beam.Depth = "D :" + FormatNum(static_cast<double>(entry.Depth), "###") + " cm";
    using K = model::BeamRebarRecord;
    const K& bars = model::WorkBuffers.BeamRebar[0];
    // Two bars stand for the two legs of a stirrup: with 8 mm bars this is about 1.01 cm².
    beam.StirrupArea = "Asw:" + FormatNum(BarArea(2, bars.Get(K::StirrupDiameter)), "###0.##") + " cm²";
    // The second spacing goes first; the plain one is used only when the second is 0.
    const double s = bars.Get(K::StirrupSpacing2) != 0 ? bars.Get(K::StirrupSpacing2) : bars.Get(K::StirrupSpacing);
    beam.StirrupSpacing = "s  :" + FormatNum(s, "###0") + " cm";
}

void ColumnTexts(std::int32_t row, ColumnRotationBlock& column) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& c = m.ColumnTable[row];
    column.Member = common::ElementLetter("S") + dralip::column_wall::MemberLabel(c.Number, m.ColumnDivisor);
    // Material numbers start at 0 in the table but at 1 in the text, so material 0 is shown as
    // "E1".
    column.Material = "E" + std::to_string(c.MaterialNumber + 1) + ": C" + FormatNum(ConcreteStrength() / 10, "###");
    column.Steel = "S" + FormatNum(SteelStrength() / 10, "###");
    column.SizeX = "Bx=" + FormatNum(static_cast<double>(c.SizeX), "#####") + " cm";
    column.SizeY = "By=" + FormatNum(static_cast<double>(c.SizeY), "#####") + " cm";
}

// A member of steel class 7 has no hinge: its state is cleared in its
// record and in the member table, and it gets no block.
bool SteelClassSeven() { return common::Materials.CurrentSteelClass == 7; }

void ExportBeams(office::Workbook& book) {
    model::ProjectModel& m = model::Model;
    std::int32_t lastExported = 0;
    int k = 0;
    for (std::int32_t r = 1; r <= m.BeamTotal; ++r) {
        model::BeamEntry& entry = m.BeamTable[r];
        // Neighbouring rows with the same number belong to one beam line and share one block. The
        // number is noted only after a block is written, so a row skipped further down does not
        // keep the next row of its line from being exported.
        if (entry.Number == lastExported) continue;
        B record;
        rt::Get(model::BeamFileNo, r, record);
        // Beams that belong to a shear wall panel are passed over before the material is touched,
        // so their hinge state stays as it is.
        if (record.Get(B::PanelRecord) > 0) continue;
        // Has to come before the steel class test, which looks at the current material and not at
        // the member.
        common::SetElementMaterial(entry.MaterialNumber);
        if (SteelClassSeven()) {
            record.Set(B::MemberPerformance, std::int16_t{0});
            // The record is written back and the table entry cleared as well, so that the file and
            // the model in memory agree. The block number is not raised, which leaves no gap in
            // the sheet.
            rt::Put(model::BeamFileNo, r, record);
            entry.PerformanceMark = 0;
            continue;
        }
        BeamRotationBlock beam;
        // The values have to come before the texts, because this step leaves in the bar buffer the
        // stirrups that BeamTexts reads.
        BeamRotationValues(r, record, beam);
        BeamTexts(r, beam);
        WriteBeamRotationBlock(book, ++k, beam);
        lastExported = entry.Number;
    }
}

// Works like the beam export, but rows with equal numbers are not merged: each column row gets its
// own block unless its steel class is 7. The block count starts anew, since columns have their own
// part of the sheet.
void ExportColumns(office::Workbook& book) {
    model::ProjectModel& m = model::Model;
    int k = 0;
    for (std::int32_t r = 1; r <= m.ColumnTotal; ++r) {
        model::ColumnEntry& c = m.ColumnTable[r];
        V record;
        rt::Get(model::ColumnFileNo, r, record);
        common::SetElementMaterial(c.MaterialNumber);
        if (SteelClassSeven()) {
            record.Set(V::MemberPerformance, std::int16_t{0});
            rt::Put(model::ColumnFileNo, r, record);
            c.PerformanceMark = 0;
            continue;
        }
        ColumnRotationBlock column;
        ColumnRotationValues(r, record, column);
        ColumnTexts(r, column);
        WriteColumnRotationBlock(book, ++k, column);
    }
}

}  // namespace

void FillPlasticRotationSheet(office::Workbook& book) {
    WriteBeamRotationHeadings(book);
    ExportBeams(book);
    WriteColumnRotationHeadings(book);
    ExportColumns(book);
}

std::string PlasticRotationWorkbookPath() { return model::Paths.ProjectBasePath + "_PLASTIK.xlsx"; }

void ExportPlasticRotationsToExcel() {
    // Without the choice nothing is computed either, so the hinge states of steel class 7 members
    // are not cleared.
    if (dralip::Choices.PlasticRotationWorkbook == 0) return;
    office::Workbook book;
    FillPlasticRotationSheet(book);
    const std::string path = PlasticRotationWorkbookPath();
    std::string error;
    // No message of its own: the error goes to the dispatcher, which tells
    // the chapter that failed and ends the tab there.
    if (!book.Save(path, &error)) rt::Raise(rt::ErrPathFileAccess, error);
    // Reached only after a successful save. Either variable keeps the document closed merely by
    // being set, whatever its value.
    if (!std::getenv("ZOV_TEST") && !std::getenv("ZOV_PRINT")) office::OpenDocument(path);
}

void RegisterPlasticRotationExport() {
    // The chapter is found by this text, so it has to stay the same as the name the dispatcher
    // asks for. The number handed to the chapter is ignored.
    dralip::RegisterChapter("ExportPlasticRotationsToExcel", [](double) { ExportPlasticRotationsToExcel(); });
}

}  // namespace office_export
