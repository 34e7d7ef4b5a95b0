/*
 * Loads one member's records into the shared work buffers, works out its gross section and passes
 * control to the wall or the column shear check, as the section's wall flag decides. Both records
 * have to be read before SectionTieLegs, which takes its values from the buffers and would
 * otherwise see those of an earlier member. The area stays behind in ColumnRunWork.
 */
#include "virmon/checks/shear_design_check.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/column_report_frame.h"
#include "virmon/design/column_run.h"
#include "virmon/design/shear_checks_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

using common::LangText;

void ShearDesignCheck(std::int32_t member) {
    HideColumnToolWindows();
    // A member whose records cannot be read shows what was drawn so far.
    try {
        const std::int32_t n = ColumnPositionOf(member);
        common::SetElementMaterial(model::Model.ColumnTable[member].MaterialNumber);
        // The section's wall flag, with the member's own records in the buffers.
        rt::Get(model::ColumnFileNo, member, model::WorkBuffers.Vertical[0]);
        rt::Get(model::VerticalRebarFileNo, member, model::WorkBuffers.Rebar[0]);
        // The zeros count for a polygon of fewer than three points, which leaves them untouched:
        // its area then reaches ColumnRunWork as 0.
        double area = 0, legsB = 0, legsH = 0, b = 0, h = 0;
        std::int32_t wall = 0;
        SectionTieLegs(member, n, area, legsB, legsH, b, h, wall);
        ColumnRunWork.SectionArea = area;
        const std::string label = common::ElementLetter("S") + std::to_string(model::Model.ColumnTable[member].Number);
        if (wall != 0) {
            PrintOnPicture(label + LangText(" PERDESI KESME DAYANIM KONTROLU", " SWALL SHEAR DESIGN CHECK"));
            WallShearCheck(member, n, 1);
            // A wall leaves here, before the ductility note, which speaks of columns only.
            return;
        }
        PrintOnPicture(label + LangText(" KOLONU KESME DAYANIM KONTROLU", " COLUMN SHEAR DESIGN CHECK"));
        if (model::Model.HighDuctility != 1.0f) {
            // Codes 1 and 5 get the R <= 6 note and the others below 6, such as 3, the nominal
            // ductility one; from 6 up the note stays empty.
            const std::int32_t code = common::Materials.SeismicCodeIndex;
            std::string note;
            if (code == 1 || code == 5)
                note = LangText("R <= 6 KOLONLARDA, KESME GUVENLIGI KONTROLU YAPILMASINA GEREK YOKTUR.",
                                "R <= 6 COLUMNS DON'T NEED SEISMIC SHEAR CHECK");
            else if (code < 6)
                note = LangText("NORMAL SUNEK YAPILARDA, KOLON KESME GUVENLIGI KONTROLU YAPILMASINA GEREK YOKTUR.",
                                "COLUMNS DON'T NEED SEISMIC CONFINED SHEAR CHECK AT NOMINAL DUCTILITY BUILDING.");
            if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(14));
            TextOutFont(note, 12, 3, 1);
        }
        // Reached with or without the note: the note does not replace the check.
        ColumnShearCheck(member, 1);
    } catch (const rt::VbError&) {
        // Only rt::VbError ends quietly here; an exception of another type goes on to the caller.
        return;
    }
}

}  // namespace virmon
