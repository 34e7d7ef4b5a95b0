/*
 * Reads the four-byte values of the analysis from the scratch file by record number. Between
 * opening and closing, the readers turn a load case and a joint or storey row into record numbers
 * with the sizes in model::SeismicResults, so that state must already describe the opened file.
 */
#include "virmon/performance/hinge_dis_values.h"

#include <algorithm>

#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/filesys.h"

namespace virmon {

namespace {

float DisRecord(long long record) {
    float v = 0;
    rt::Get(model::ScratchFileNo, record, v);
    return v;
}

long long CaseBase(std::int32_t loadCase) {
    // Records count from 1, so the base is the last record before the case: with a stride of 1000,
    // joint 2 of case 3 has records 2004 to 2006.
    return (static_cast<long long>(loadCase) - 1) * model::SeismicResults.CaseStride;
}

}  // namespace

bool OpenHingeDisFile(const std::string& path) {
    if (!rt::FileExists(path)) return false;
    rt::Open(model::ScratchFileNo, path, rt::OpenMode::Random, 4);
    return true;
}

void CloseHingeDisFile() { rt::Close(model::ScratchFileNo); }

void ReadBeamHingeDis(std::int32_t joint, std::int32_t loadCase, double& value2, double& value1, double& value3) {
    const long long base = CaseBase(loadCase) + 3LL * (joint - 1);
    value1 = std::clamp<double>(DisRecord(base + 1), -0.2, 0.2);
    value2 = std::clamp<double>(DisRecord(base + 2), -0.2, 0.2);
    value3 = std::clamp<double>(DisRecord(base + 3), -0.2, 0.2);
}

void ReadVerticalHingeDis(std::int32_t joint, std::int32_t loadCase, std::int32_t storey, double coord2, double coord1,
                          double& value2, double& value1, double& d1, double& d2) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const long long base = CaseBase(loadCase);
    value1 = DisRecord(base + 3LL * (joint - 1) + 1);
    value2 = DisRecord(base + 3LL * (joint - 1) + 2);
    if (storey == 0) {
        d1 = d2 = 0;
        return;
    }
    const double pivot1 = s.CentreY[storey], pivot2 = s.CentreX[storey];
    // With 300 joint records and 5 rows, storey 2 reads base + 302, 307 and 312.
    const long long row = base + s.JointRecords + storey;
    const long long n = s.DiaphragmCount;
    const double b = DisRecord(row), cy = DisRecord(row + n), r = DisRecord(row + 2 * n);
    d1 = b + (coord1 - pivot1) * r;
    d2 = cy + (coord2 - pivot2) * r;
}

}  // namespace virmon
