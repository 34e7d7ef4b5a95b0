/*
 * Reads the fixed 32-byte records of the member load file into a list in file order, with records
 * numbered from 1. A file that is not open gives the same empty list as one without loads.
 */
#include "dralip/chapters/slab_beam/member_load_file.h"

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::slab_beam {

std::vector<MemberLoad> ReadMemberLoads() {
    std::vector<MemberLoad> loads;
    if (!rt::Files.IsOpen(model::LoadFileNo)) return loads;
    const long long count = rt::LOF(model::LoadFileNo) / 32;
    loads.reserve(static_cast<std::size_t>(count));
    model::MemberLoadRecord r;
    for (long long i = 1; i <= count; ++i) {
        rt::Get(model::LoadFileNo, i, r);
        MemberLoad l;
        l.A1 = r.Get(model::MemberLoadRecord::Start);
        l.A2 = r.Get(model::MemberLoadRecord::Length);
        l.G1 = r.Get(model::MemberLoadRecord::DeadStart);
        l.G2 = r.Get(model::MemberLoadRecord::DeadEnd);
        l.Q1 = r.Get(model::MemberLoadRecord::LiveStart);
        l.Q2 = r.Get(model::MemberLoadRecord::LiveEnd);
        l.Member = r.Get(model::MemberLoadRecord::LoadRef);
        l.SourceCode = r.Get(model::MemberLoadRecord::SourceCode);
        l.Kind = r.Get(model::MemberLoadRecord::LoadKind);
        // Both must be 0 to end the list: a record with member 0 but a source is a load on no
        // beam, which PrintBeamLoadTable prints with an empty beam cell.
        if (l.Member == 0 && l.SourceCode == 0) break;
        loads.push_back(l);
    }
    return loads;
}

}  // namespace dralip::slab_beam
