#include "model/results/seismic_results.h"

#include <string>

#include "common/helpers/number_text_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"
#include "model/results/storey_mass.h"

namespace model {

SeismicResultsState SeismicResults;

namespace {

// Reads the diaphragm part of ".EAR" on file number f; an end of the file
// anywhere ends the reading with what was read kept.
void ReadDiaphragmRows(int f) {
    SeismicResultsState& s = SeismicResults;
    common::NumberTextState& nt = common::NumberText;
    try {
        int32_t count = 0;
        double joints = 0;
        rt::Input(f, count, joints);
        if (count < 0) count = 0;
        s.DiaphragmCount = count;
        for (long d = 1; d <= count; ++d) {
            double wg = 0, wq = 0;
            int32_t rowFlag = 0;
            rt::Input(f, wg, wq, s.DiaphragmLevel[d], s.DiaphragmLinkB[d], s.DiaphragmLinkA[d],
                      s.DiaphragmStorey[d], rowFlag);
            // One storey row per diaphragm row.
            nt.SeismicStoreyCount = static_cast<int16_t>(d);
            nt.SeismicRowStorey[d] = s.DiaphragmStorey[d];
            s.SeismicRowLevel[d] = s.DiaphragmLevel[d];
        }
        s.DiaphragmLevel[0] = 0;
        s.DiaphragmLinkB[0] = 0;
        s.DiaphragmStorey[0] = 0;
        int32_t unused = 0, jointRecords = 0, otherRecords = 0, dropped = 0;
        int16_t rows = 0;
        rt::Input(f, unused, jointRecords, otherRecords, rows, dropped);
        s.AnalysisStoreyCount = rows;
        // Per row the seismic displacements (two lines of four) and the wind
        // displacements (one line of four), then the centre line.
        double skip = 0;
        for (long d = 1; d <= count; ++d)
            for (int k = 0; k < 8; ++k) rt::Input(f, skip);
        for (long d = 1; d <= count; ++d)
            for (int k = 0; k < 4; ++k) rt::Input(f, skip);
        for (long d = 1; d <= count; ++d) {
            double xg = 0, yg = 0;
            rt::Input(f, xg, s.CentreX[d], yg, s.CentreY[d]);
        }
    } catch (const rt::VbError& e) {
        if (e.number != rt::ErrInputPastEnd) throw;
    }
}

}  // namespace

void ReadSeismicResults() {
    SeismicResults = SeismicResultsState{};
    common::NumberText.SeismicStoreyCount = 0;
    const std::string path = Paths.ProjectBasePath + ".EAR";
    if (!rt::FileExists(path)) {
        SeismicResults.NoSeismicResults = 1;
        return;
    }
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    try {
        ReadDiaphragmRows(f);
    } catch (...) {
        rt::Close(f);
        throw;
    }
    rt::Close(f);
    const std::vector<StoreyMassRow> areas =
        ReadStoreyMassFile(Paths.ProjectBasePath + ".MASS", SeismicResults.DiaphragmCount);
    for (std::size_t d = 1; d <= areas.size(); ++d) SeismicResults.StoreyArea[static_cast<long>(d)] = areas[d - 1].Area;
}

}  // namespace model
