/*
 * Filters projects by code and analysis settings, loads the period file into the shared mode rows,
 * has the engineering rules find the dominant mode of each direction and prints a verdict line for
 * X and one for Y. The steps can end early, and a later exit comes after the file was read, so the
 * shared rows can change in a run that prints nothing. A nonlinear project goes on to the storey
 * drift print, whose largest torsion value supplies the last line.
 */
#include "dralip/chapters/seismic/mass_participation.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "engineering/seismic/mass_participation.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

model::PeriodFileData ModeParticipation;

void MassParticipationReport() {
    const int code = model::Options.SeismicCodeIndex();
    const model::ProjectModel& m = model::Model;
    if (code != 6 && code != 8) return;
    // Linear projects with an analysis method above 0 leave before the file is read. Nonlinear
    // ones with such a method pass here, fill ModeParticipation and leave at the later test.
    if (m.Nonlinear == 0 && m.AnalysisMethod > 0) return;
    const std::string path = model::PeriodFilePath(model::Paths.ProjectBasePath, model::ResultFiles.FeaResultsFlag == 1.0f);
    // Clearing first means a failed or skipped read doesn't leave the rows of an earlier run
    // behind.
    ModeParticipation = model::PeriodFileData{};
    const bool read = !path.empty() && model::ReadPeriodFile(path, ModeParticipation);
    // The table keeps its rows with a zero period read as 0.01.
    for (int i = 1; read && i <= ModeParticipation.ModeCount; ++i)
        if (ModeParticipation.Modes[static_cast<std::size_t>(i)][0] == 0) ModeParticipation.Modes[static_cast<std::size_t>(i)][0] = 0.01f;
    // Null stands for a period file that was not read; SeismicResults is passed in both cases, and
    // FromPeriodFile in the result later picks the title's reference.
    const engineering::DominantModes d = engineering::DominantModesOf(read ? &ModeParticipation : nullptr, model::SeismicResults,
                                                                      engineering::PrintedMassParticipationRules);
    // Singles by the rules: the values print as they were found.
    const float px = static_cast<float>(d.PartX), py = static_cast<float>(d.PartY);
    const float tx = static_cast<float>(d.PeriodX), ty = static_cast<float>(d.PeriodY);
    const bool fromFile = d.FromPeriodFile;
    // A zero ratio in either direction drops the whole control, not just that direction's line.
    if (px == 0 || py == 0 || m.AnalysisMethod > 0) return;
    std::string title = "TBDY2018-5.6.2.2 b- " + common::LangText("KUTLE KATILIM KONTROLU", "MASS PARTICIPATION IN CONTROL");
    if (common::Language.EnglishFlag == 0)
        title += fromFile ? "   (DEPREM RAPORU, BODRUMLU YAPI PERYOD KONTROLUNA BAKIN)" : "   (DEPREM RAPORU, MODAL ANALIZ YAPI PERYODLARINA BAKIN)";
    Line(title);
    // The ratio arrives in percent and is divided by 100 because the percent sign in the format
    // pattern scales it back: 75.3 becomes 0.753 and prints as %75.3. The test uses the percent
    // value, and exactly 70 takes the first text.
    const auto direction = [](const char* t, float period, const char* tr, const char* en, float part) {
        return std::string(t) + common::FormatNum(period, "###0.0##") + common::LangText(tr, en) + common::FormatNum(part / 100, "%###0.0") +
               (part >= 70 ? " > 70 ò" : " < 70 ñ");
    };
    Line(direction("Tx=", tx, "s.  KKOx=", "   MPRx=", px));
    Line(direction("Ty=", ty, "s.  KKOy=", "   MPRy=", py));
    if (m.Nonlinear == 0) return;
    // Both the factor and the mode must be set before PrintStoreyDrift runs, and LargestTorsion is
    // meaningful only after it, so these lines can't be reordered.
    DisplacementFactor = 0.4;
    DriftArguments a;
    a.Mode = 1;
    PrintStoreyDrift(a);
    Line("nbi=" + common::FormatNum(a.LargestTorsion, "#0.00") + (a.LargestTorsion > 1.4 ? " > 1.4 ñ" : " < 1.4 ò"));
    Engine.LineY += 3;
}

}  // namespace dralip::seismic
