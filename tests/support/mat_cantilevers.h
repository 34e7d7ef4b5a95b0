#pragma once
// The mat results of a hand-built project: record 1 of the ".RHE" file at
// `path`, opened on the mat results' file number, with the switches of the
// mat's edges 1 to 4 and their cantilevers 1.0, 1.5, 0.5 and 2.0 m; the
// results then hold that one record.

#include <array>
#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace testing_support {

inline void WriteMatCantilevers(const std::string& path, const std::array<std::int16_t, 4>& switches) {
    using RR = model::RaftRecord;
    rt::Open(model::RaftFileNo, path, rt::OpenMode::Random, 150);
    RR r;
    r.Set(RR::ExtendEdge1, switches[0]);
    r.Set(RR::ExtendEdge2, switches[1]);
    r.Set(RR::ExtendEdge3, switches[2]);
    r.Set(RR::ExtendEdge4, switches[3]);
    r.Set(RR::Extension1, 1.0f);
    r.Set(RR::Extension2, 1.5f);
    r.Set(RR::Extension3, 0.5f);
    r.Set(RR::Extension4, 2.0f);
    rt::Put(model::RaftFileNo, 1, r);
    model::ResultFiles.RaftRecordCount = 1;
}

}  // namespace testing_support
