// The displacement file "<base>.DIS", read whole and looked up by record.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/displacement_file.h"

ZOV_FUZZ_TARGET(displacement_file) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".DIS";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    const model::DisplacementFile dis(path);
    // Positions around the file's end and block sizes that overflow nothing.
    volatile float sink = 0;
    const long long n = dis.RecordCount();
    for (long long r : {-1LL, 0LL, 1LL, n, n + 1, 1LL << 40}) sink = sink + dis.Record(r);
    for (int c : {-3, 0, 1, 16}) sink = sink + dis.CaseValue(c, n, 1) + dis.CaseValue(c, 1LL << 40, n);
}
