#pragma once
// The beam records (".BEA") and beam reinforcement records (".KMX") a beam's
// design reads and writes by record number: through the program's file
// table, or on a thread that designs beams ahead of the beam run's walk,
// through that thread's source (set there for the time of its work).

#include <cstdint>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace model {

class BeamRecordSource {
public:
    virtual ~BeamRecordSource() = default;
    virtual void GetBeam(std::int32_t i, BeamRecord& r) = 0;
    virtual void GetBars(std::int32_t i, BeamRebarRecord& r) = 0;
    virtual void PutBars(std::int32_t i, const BeamRebarRecord& r) = 0;
};

inline thread_local BeamRecordSource* BeamRecordsOfThread = nullptr;

inline void GetBeamRecord(std::int32_t i, BeamRecord& r) {
    if (BeamRecordSource* s = BeamRecordsOfThread) s->GetBeam(i, r); else rt::Get(BeamFileNo, i, r);
}
inline void GetBeamBars(std::int32_t i, BeamRebarRecord& r) {
    if (BeamRecordSource* s = BeamRecordsOfThread) s->GetBars(i, r); else rt::Get(BeamRebarFileNo, i, r);
}
inline void PutBeamBars(std::int32_t i, const BeamRebarRecord& r) {
    if (BeamRecordSource* s = BeamRecordsOfThread) s->PutBars(i, r); else rt::Put(BeamRebarFileNo, i, r);
}

}  // namespace model
