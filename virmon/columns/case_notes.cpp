/*
 * Builds the captions and hover notes of the six design cases. MinEccentricityText picks the
 * eccentricity rule from the code options, then for each case works the forces and joins the texts
 * which that calculation left in RigidZoneTexts into one note. It expects the current column's
 * records in the shared work buffers beforehand. The notes are armed only after all six are set.
 */
#include "virmon/columns/case_notes.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"

namespace virmon {

std::string DesignCaseCaption(int i, const CaseCaptionRules& rules) {
    // With the live load in the earthquake-minus cases their caption says so.
    const bool withLive = ColumnFactors.ReducedLiveFactor > 0;
    // With live load in the minus cases, the case notes show the "G + Q - E" text whatever the
    // language, while the combination sheet shows it in Turkish and keeps "( G - E)" in English.
    const auto minusE = [&](const char* live, const char* tr, const char* en) -> std::string {
        if (withLive && rules.LiveInBothLanguages) return live;
        return common::LangText(withLive ? live : tr, en);
    };
    switch (i) {
        case 1: return common::LangText("X yonu ( G + Q )", "X dir. ( G + Q )");
        case 2: return common::LangText("X yonu ( G + Q + E)", "X dir. ( G + Q + E)");
        case 3: return common::LangText("Y yonu ( G + Q )", "Y dir. ( G + Q )");
        case 4: return common::LangText("Y yonu ( G + Q + E)", "Y dir. ( G + Q + E)");
        case 5: return minusE("X yonu ( G + Q - E)", "X yonu ( G - E)", "X dir. ( G - E)");
        case 6: return minusE("Y yonu ( G + Q - E)", "Y yonu ( G - E)", "Y dir. ( G - E)");
        default: return {};
    }
}

void MinEccentricityText() {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    const std::int32_t column = MainState.CurrentMemberNumber;
    if (!model::Model.ColumnTable.InRange(column)) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const VM& member = model::WorkBuffers.Vertical[0];
    const VR& rebar = model::WorkBuffers.Rebar[0];
    // The first option wins when both are set, and the last branch serves when neither is.
    const bool aci = model::Options.Value[22][2] == 3, ts500 = model::Options.Value[20][2] != 0;
    // 1-2. The formula and the least eccentricities (m) of the two directions.
    std::string formula;
    double ex = 0, ey = 0;
    if (aci) {
        formula = "Nd\xD7(6 + 0.03 \xD7 D)=";
        // Sizes are in cm and eccentricities in m, hence the division by 100. For a 50 cm side the
        // three rules give 0.06 + 0.015 = 0.075, 0.015 + 0.015 = 0.03 and max(0.05, 0.025) = 0.05.
        ex = 0.06 + 0.03 * e.SizeX / 100;
        ey = 0.06 + 0.03 * e.SizeY / 100;
    } else if (ts500) {
        formula = "Nd\xD7(1.5 + 0.03 \xD7 D)=";
        ex = 0.015 + 0.03 * e.SizeX / 100;
        ey = 0.015 + 0.03 * e.SizeY / 100;
    } else {
        formula = "Nd\xD7(2.5 , 0.1 \xD7 D)=";
        ex = std::max(0.1 * e.SizeX / 100, 0.025);
        ey = std::max(0.1 * e.SizeY / 100, 0.025);
    }
    // 3-4. The notes and their boxes.
    const GoverningQuakePairs quake = GoverningQuakePairsOf(member);
    const std::string CR = "\r";
    const int left[6] = {110, 195, 290, 380, 560, 650}, right[6] = {195, 290, 380, 470, 650, 740};
    for (int i = 1; i <= 6; ++i) {
        // Each call rewrites the shared rigid-zone texts, so the note must be put together before
        // the next case is worked.
        const DesignCaseForces f = ColumnDesignCaseForces(i, member, rebar, quake, e.BehaviourFactor);
        const RigidZoneTextState& t = RigidZoneTexts;
        std::string note = t.DesignMomentText + CR + t.MdxFormulaText + "=" + common::FormatScaled3(f.Mx);
        // The least moment applies only under compression (N above 0), about X in cases 1 and 2
        // and about Y in 3 and 4; cases 5 and 6 get none.
        if (f.N > 0 && (i == 1 || i == 2)) note += CR + "Mxmin=" + formula + common::FormatScaled3(f.N * ex);
        note += CR + t.MdyFormulaText + "=" + common::FormatScaled3(f.My);
        if (f.N > 0 && (i == 3 || i == 4)) note += CR + "Mymin=" + formula + common::FormatScaled3(f.N * ey);
        if (!t.FlatSlabNoteText.empty()) note += CR + t.FlatSlabNoteText;
        SetHoverNote(i, DesignCaseCaption(i), note, left[i - 1], right[i - 1], 350, 410);
    }
    ArmHoverNotes(0, 6, 3, column);
}

}  // namespace virmon
