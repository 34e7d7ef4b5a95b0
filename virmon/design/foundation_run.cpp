// The foundation run: every run of foundation records to the design of its
// kind, then the bars of cantilever spans evened with their neighbours.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/main_window_port.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/bar_area.h"
#include "engineering/foundation/footing_outline.h"
#include "model/results/result_files.h"
#include "platform/rt/clock.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/design/design_services.h"
#include "virmon/design/foundation_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/punching/footing_check.h"

namespace virmon {

FoundationDesignState FoundationDesign;

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

constexpr std::int32_t ContinuousFootingSheet = 7;

using engineering::BarArea;

bool SameMember(const FR& a, const FR& b) {
    return a.Get(FR::FoundationKind) == b.Get(FR::FoundationKind) &&
           a.Get(FR::FoundationNumber) == b.Get(FR::FoundationNumber);
}

// The record count of ".THE", kept in the shared count.
std::int32_t CountRecords() {
    auto& files = model::ResultFiles;
    if (!rt::Files.IsOpen(model::FoundationFileNo)) {
        files.FoundationRecordCount = 0;
        return 0;
    }
    const double n = static_cast<double>(rt::Files.LOF(model::FoundationFileNo)) / model::FoundationRecordLength;
    files.FoundationRecordCount = static_cast<std::int32_t>(std::nearbyint(n));
    return files.FoundationRecordCount;
}

// The record takes the neighbour's straight and montage bars when they
// are larger (strictly) than its own.
void TakeLargerBars(TD& own, const TD& other) {
    if (BarArea(other.Get(TD::StraightCount), other.Get(TD::StraightDiameter)) >
        BarArea(own.Get(TD::StraightCount), own.Get(TD::StraightDiameter))) {
        own.Set(TD::StraightCount, other.Get(TD::StraightCount));
        own.Set(TD::StraightDiameter, other.Get(TD::StraightDiameter));
    }
    if (BarArea(other.Get(TD::MontageCount), other.Get(TD::MontageDiameter)) >
        BarArea(own.Get(TD::MontageCount), own.Get(TD::MontageDiameter))) {
        own.Set(TD::MontageCount, other.Get(TD::MontageCount));
        own.Set(TD::MontageDiameter, other.Get(TD::MontageDiameter));
    }
}

void CantileverPass(std::int32_t count) {
    FR& rec = model::WorkBuffers.Foundation[0];
    FR& other = model::WorkBuffers.Foundation[1];
    TD& out = FoundationDesign.Design[0];
    TD& otherDesign = FoundationDesign.Design[1];
    for (std::int32_t i = 1; i <= count; ++i) {
        rt::Get(model::FoundationFileNo, i, rec);
        rt::Get(model::FoundationDesignFileNo, i, out);
        if (rec.Get(FR::FoundationKind) != model::ContinuousFootingKind) continue;
        const std::int32_t type = rec.Get(FR::SpanType);
        std::int32_t neighbours[2] = {0, 0};
        if (type == 4 && rec.Get(FR::StartJoint) > 0 && i > 1) neighbours[0] = i - 1;
        if (type == 3 && rec.Get(FR::EndJoint) > 0 && i < count) neighbours[1] = i + 1;
        for (std::int32_t n : neighbours) {
            if (n == 0) continue;
            rt::Get(model::FoundationFileNo, n, other);
            rt::Get(model::FoundationDesignFileNo, n, otherDesign);
            if (SameMember(rec, other)) TakeLargerBars(out, otherDesign);
        }
        rt::Put(model::FoundationDesignFileNo, i, out);
    }
}

}  // namespace

void FootingGroupRange(std::int32_t record, std::int32_t& first, std::int32_t& last) {
    const FR& rec = model::WorkBuffers.Foundation[0];
    FR& other = model::WorkBuffers.Foundation[1];
    const std::int32_t count = model::ResultFiles.FoundationRecordCount;
    first = record;
    last = record;
    for (std::int32_t i = record - 1; i >= 1; --i) {
        rt::Get(model::FoundationFileNo, i, other);
        if (!SameMember(rec, other)) break;
        first = i;
    }
    for (std::int32_t i = record + 1; i <= count; ++i) {
        rt::Get(model::FoundationFileNo, i, other);
        if (!SameMember(rec, other)) break;
        last = i;
    }
}

void DesignFoundationsEntry() {
    const std::int32_t count = CountRecords();
    if (count <= 0 || !rt::Files.IsOpen(model::FoundationDesignFileNo)) return;
    auto& mat = common::Materials;
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    MainState.CurrentMemberKind = ContinuousFootingSheet;
    if (common::MainWindowPort* port = common::CurrentMainWindowPort())
        port->ShowStatus(common::LangText("TEMELLERIN BETONARME TASARIMI", "FOUNDATIONS REINFORCED CONCRETE DESIGN"),
                         rt::CoarseMonotonicSeconds());
    FoundationDesign.ArrangementNotes.clear();
    FoundationDesign.SoilRecordsRead = false;
    FR& rec = model::WorkBuffers.Foundation[0];
    // The designs read the foundation and soil records many times over (a
    // record for each group it borders, the neighbours of each cantilever)
    // and write the design records one at a time: in memory, each file
    // written in one write at the end.
    rt::HeldReads held = DesignRuns.HoldRecordFiles
                             ? rt::HeldReads({model::FoundationFileNo, model::FoundationDesignFileNo, model::SoilFileNo},
                                             rt::HeldWrites::Yes)
                             : rt::HeldReads({});
    // The single footings' punching checks find their tie beams in one index,
    // and their footings' columns and nearby nodes in another.
    FootingTieBeamIndexScope tieBeams;
    engineering::FootingOutlineIndexScope outlines;
    for (std::int32_t i = 1; i <= count;) {
        rt::Get(model::FoundationFileNo, i, rec);
        std::int32_t first = i, last = i;
        FootingGroupRange(i, first, last);
        switch (rec.Get(FR::FoundationKind)) {
            case model::ContinuousFootingKind: DesignContinuousFooting(first, last, 0); break;
            case model::SingleFootingKind: DesignSingleFooting(first); break;
            case model::TieBeamKind: DesignTieBeam(first, last); break;
            default: break;
        }
        i = last + 1;
    }
    CantileverPass(count);
    held.Commit();
}

}  // namespace virmon
