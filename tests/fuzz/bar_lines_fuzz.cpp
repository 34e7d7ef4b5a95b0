// The printed chapters' and the viewer's readers of the bar layout file
// ".PMX" (bar lines of a member, expanded into bars) and of the member loads
// ".LOA" (listed by beam, then searched for the slabs beside a beam).

#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/slab_weight.h"
#include "fuzz/fuzz_support.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"

ZOV_FUZZ_TARGET(bar_lines) {
    fuzz::ResetReaderStates();
    const std::string base = model::Paths.ProjectBasePath;
    fuzz::WriteFile(base + ".PMX", fuzz::Text(data, size));
    fuzz::WriteFile(base + ".LOA", fuzz::Text(data, size));
    model::InvalidatePmxIndex();
    model::Model.BeamTotal = 3;
    for (int b = 1; b <= 3; ++b) model::Model.BeamTable[b].Width = static_cast<std::int16_t>(20 * b);
    try {
        rt::Open(model::PmxFileNo, base + ".PMX", rt::OpenMode::Random, 35);
        rt::Open(model::LoadFileNo, base + ".LOA", rt::OpenMode::Random, 32);
        std::string text;
        for (const std::int32_t member : {1, 7, -3, 32767}) {
            dralip::ReadMemberRecords35(member, text, member & 1, member);
            virmon::LoadColumnBars(member, text, member & 1, member);
        }
        dralip::ListMemberLoads();
        // The slabs beside the beam come from the load records' bytes too.
        model::MemberLoadRecord r;
        if (size >= 32) {
            rt::Get(model::LoadFileNo, 1, r);
            model::WorkBuffers.Beam[0].Set(model::BeamRecord::LeftSlab, r.Get(model::MemberLoadRecord::SourceCode));
        }
        for (std::int32_t beam = 0; beam <= 4; ++beam) {
            double load = 2.5;
            dralip::BeamSlabOverlapDeduction(beam, load);
        }
    } catch (const rt::VbError&) {
    }
    dralip::MemberLoadList = dralip::MemberLoadListState{};
    dralip::MemberBars = dralip::MemberBarState{};
    virmon::ColumnBars = virmon::ColumnBarState{};
    model::WorkBuffers = model::RecordWorkBuffers{};
    rt::Files.CloseAll();
}
