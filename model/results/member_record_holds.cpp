/*
 * Names the eleven file numbers whose records are held in memory during a run, and passes on
 * whether writes are held too.
 */
#include "model/results/member_record_holds.h"

#include "model/results/result_files.h"

namespace model {

rt::HeldReads HoldMemberRecordFiles(rt::HeldWrites writes) {
    return rt::HeldReads({SlabResultFileNo, BeamFileNo, ColumnFileNo, BmcFileNo, SlabDesignFileNo, BeamRebarFileNo,
                          VerticalRebarFileNo, PanelFileNo, PanelRebarFileNo, Panel2FileNo, ExistingRebarFileNo},
                         writes);
}

}  // namespace model
