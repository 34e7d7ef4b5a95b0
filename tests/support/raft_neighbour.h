#pragma once
// A second raft panel beside a demo's one: panel 2 of the raft files a copy
// of panel 1 (its slab foundation row too) whose deductions are dx1 0.2 m and
// dx2 0.4 m, standing beyond panel 1's x end a2, with panel 1's support bars
// running on into it. Panel 1's record is returned as written, for the
// caller to mark its side a2 and put.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace testing_support {

inline model::RaftRecord AddRaftNeighbourBeyondA2() {
    using RR = model::RaftRecord;
    using RD = model::RaftDesignRecord;
    RR r;
    RD d;
    rt::Get(model::RaftFileNo, 1, r);
    rt::Get(model::RaftDesignFileNo, 1, d);
    RR n = r;
    n.Set(RR::Extension1, 0.2f);
    n.Set(RR::Extension2, 0.4f);
    rt::Put(model::RaftFileNo, 2, n);
    rt::Put(model::RaftDesignFileNo, 2, d);
    model::Model.SlabFoundationTable[2] = model::Model.SlabFoundationTable[1];
    model::ResultFiles.RaftRecordCount = 2;
    r.Set(RR::NeighbourX2, std::int16_t{2});
    rt::Put(model::RaftFileNo, 1, r);
    d.Set(RD::SupportBarsContinue(4), 1.0f);
    rt::Put(model::RaftDesignFileNo, 1, d);
    return r;
}

}  // namespace testing_support
