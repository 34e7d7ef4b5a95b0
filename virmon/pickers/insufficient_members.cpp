#include "virmon/pickers/insufficient_members.h"

#include "model/project/project_model.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/result_sheet_services.h"

using namespace model;

namespace virmon {

InsufficientEntry DecodeInsufficientCode(int32_t code) {
    InsufficientEntry e;
    e.Kind = code / 1000000;
    e.Number = code - 1000000 * e.Kind;
    return e;
}

int32_t FindInsufficientMember(const InsufficientEntry& entry, int32_t& memberKind) {
    memberKind = 0;
    switch (entry.Kind) {
        case 1:
            memberKind = 1;
            for (int32_t i = 1; i <= Model.FloorCount && i <= Model.FloorTable.UBound(); ++i)
                if (Model.FloorTable[i].Number == entry.Number) return i;
            break;
        case 2:
        case 4:
        case 5: {
            memberKind = 2;
            const int32_t first = entry.Kind == 5 ? Model.BeamCount + 1 : 1;
            for (int32_t i = first; i <= Model.BeamTotal && i <= Model.BeamTable.UBound(); ++i)
                if (Model.BeamTable[i].Number == entry.Number) return i;
            break;
        }
        case 3:
            memberKind = 3;
            for (int32_t i = 1; i <= Model.ColumnTotal && i <= Model.ColumnTable.UBound(); ++i)
                if (Model.ColumnTable[i].Number == entry.Number) return i;
            break;
        default: break;
    }
    return 0;
}

bool OpenInsufficientMember(int32_t code) {
    int32_t kind = 0;
    const int32_t index = FindInsufficientMember(DecodeInsufficientCode(code), kind);
    if (index == 0) return false;  // the member in work stays as it was
    MainState.CurrentMemberKind = kind;
    MainState.CurrentMemberNumber = index;
    int32_t& m = MainState.CurrentMemberNumber;
    switch (kind) {
        case 1: ShowSlabResults(m, 0); break;
        case 2: BeamResults(m, 0); break;
        case 3: ColumnResults(m, 0); break;
        default: break;
    }
    return true;
}

int32_t CountReducibleWalls(const std::vector<TransferFailure>& panels, const std::vector<TransferFailure>& columns) {
    int32_t count = 0;
    for (const auto* list : {&panels, &columns})
        for (const TransferFailure& f : *list)
            if (f.Failed && !f.AlreadyReduced) ++count;
    return count;
}

}  // namespace virmon
