/*
 * Carries diaphragm numbers from the seismic results into the model's tables, and opens the FAQ
 * help. The numbering first turns each diaphragm row into a number within its storey, then goes
 * through the slab, beam and column result files, whose records name the row a member belongs to.
 * A number already set is kept, and a result file that is not open leaves its members as they
 * were. The help part is separate: one function picks file and page, the other starts the viewer.
 */
#include "virmon/memberservices/diaphragm_numbers.h"

#include <algorithm>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/ui/run_program.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/filesys.h"
#include "platform/rt/process.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;

}  // namespace

void AssignDiaphragmNumbers() {
    auto& m = model::Model;
    const auto& sr = model::SeismicResults;
    // 1: the number of each diaphragm within its storey, in rising order.
    const int count = std::min(sr.DiaphragmCount, model::MaxDiaphragmRows);
    std::vector<std::uint8_t> number(static_cast<std::size_t>(count) + 1, 0);
    std::vector<int> next(static_cast<std::size_t>(m.StoreyCount) + 1, 0);
    for (int k = 1; k <= count; ++k) {
        const int s = sr.DiaphragmStorey[k];
        // A row with a storey outside the model keeps number 0, which members read as "no
        // diaphragm".
        if (s < 1 || s > m.StoreyCount) continue;
        // Counts up per storey: rows 1 to 4 on storeys 1, 1, 2, 1 get the numbers 1, 2, 1, 3.
        number[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(++next[static_cast<std::size_t>(s)]);
    }
    // Row 0 or a row past the counted ones gives 0, so a bad row in a record cannot index outside
    // the vector.
    auto of = [&](int row) -> std::uint8_t { return row >= 1 && row <= count ? number[static_cast<std::size_t>(row)] : 0; };

    // 2: slabs.
    if (rt::Files.IsOpen(model::SlabResultFileNo)) {
        model::SlabResultRecord r;
        for (int i = 1; i <= m.FloorCount && m.FloorTable.InRange(i); ++i) {
            rt::Get(model::SlabResultFileNo, i, r);
            model::FloorEntry& e = m.FloorTable[i];
            if (e.DiaphragmNumber == 0) e.DiaphragmNumber = of(r.Get(model::SlabResultRecord::FloorByteValue));
        }
    }
    // 3: beams, panel beams through their shear wall.
    if (rt::Files.IsOpen(model::BeamFileNo)) {
        B r;
        for (int j = 1; j <= m.BeamTotal && m.BeamTable.InRange(j); ++j) {
            rt::Get(model::BeamFileNo, j, r);
            model::BeamEntry& e = m.BeamTable[j];
            const int a = r.Get(B::DiaphragmRowA);
            // A beam whose two rows differ belongs to no single diaphragm and gets no number here.
            if (e.DiaphragmNumber == 0 && a == r.Get(B::DiaphragmRowB)) {
                e.DiaphragmNumber = of(a);
                if (j > m.BeamCount && m.SlabBeamTable.InRange(j - m.BeamCount))
                    m.SlabBeamTable[j - m.BeamCount].DiaphragmNumber = e.DiaphragmNumber;
            }
            // Tried when the beam's own rows gave nothing, so a number found above takes
            // precedence over the wall's.
            const int wall = r.Get(B::PanelRecord);
            if (e.DiaphragmNumber == 0 && wall > 0 && rt::Files.IsOpen(model::PanelFileNo)) {
                V w;
                rt::Get(model::PanelFileNo, wall, w);
                e.DiaphragmNumber = of(w.Get(V::DiaphragmRow));
            }
        }
    }
    // 4: columns, polygon columns in their own table as well.
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        V r;
        for (int c = 1; c <= m.ColumnTotal && m.ColumnTable.InRange(c); ++c) {
            rt::Get(model::ColumnFileNo, c, r);
            model::ColumnEntry& e = m.ColumnTable[c];
            // Skipping here also leaves the polygon table's copy untouched for a column that
            // already has a number.
            if (e.DiaphragmNumber != 0) continue;
            e.DiaphragmNumber = of(r.Get(V::DiaphragmRow));
            // Polygon columns follow the ordinary ones in the column table: with ColumnCount 40,
            // entry 43 is polygon column 3.
            if (c > m.ColumnCount && m.PolygonColumnTable.InRange(c - m.ColumnCount))
                m.PolygonColumnTable[c - m.ColumnCount].DiaphragmNumber = e.DiaphragmNumber;
        }
    }
    // 5: the next save rewrites the project text.
    model::SaveState.ProjectModified = 1;
}

FaqHelpTarget FaqHelpTargetOf(std::int32_t topic) {
    FaqHelpTarget t;
    if (topic != 1 && topic != 2) return t;
    const std::string& folder = model::Paths.ProgramFolder;
    t.File = folder + "/zovFAQ.chm";
    const std::string english = folder + "/zovFAQ$.chm";
    // The English file replaces the default only if it exists, so an English user without it still
    // gets help.
    if (common::Language.EnglishFlag != 0 && rt::FileExists(english)) t.File = english;
    t.Page = topic == 1 ? "::/ZOV4GENEL/index.html" : "::/zovFAQ\\page3.html";
    return t;
}

void ShowFaqHelp(std::int32_t topic) {
    const FaqHelpTarget t = FaqHelpTargetOf(topic);
    if (t.File.empty() || !rt::FileExists(t.File)) return;
    const std::string viewer = rt::FindSystemProgram("hh");
    // File and page go to the viewer as one argument. A viewer that is not found and one that
    // fails to start end in the same message.
    if (viewer.empty() || !rt::StartProgram(viewer, {t.File + t.Page}, rt::WindowStyle::MaximizedFocus).Started())
        common::ShowProgramNotAvailable("hh");
}

}  // namespace virmon
