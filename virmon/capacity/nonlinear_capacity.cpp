/*
 * Replaces the moments, axial forces and shears in the shared Capacity tables with the seismic
 * results of a nonlinear analysis, then writes the capacity tables out. The record counts of the
 * open result files are checked first; one gap is enough to leave all three tables untouched, with
 * one report line for each set that falls short. Otherwise beams, columns and walls are copied in
 * turn, capacity case c (1 to 4) from analysis case c + 8. The run inputs and the linear
 * capacities have to be in place before the call.
 */
#include "virmon/capacity/nonlinear_capacity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_files.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;
using model::CapacityValue;

// Integer division counts whole records only: 1050 bytes at 100 bytes a record give 10. A file
// that is not open counts as 0 records, so it is treated like one that lacks the results.
long long RecordsIn(int number, std::size_t length) {
    return rt::Files.IsOpen(number) ? rt::LOF(number) / static_cast<long long>(length) : 0;
}

void SayMissing(const char* extension) {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    w->ZovList1.AddItem(common::LangText("   Doğrusal olmayan kapasite sonuçları ", "   The nonlinear capacity results of ") +
                            extension +
                            common::LangText(" dosyasında yok: doğrusal kapasiteler kullanıldı.",
                                             " are missing: the linear capacities are kept."),
                        4);
}

}  // namespace

void LoadCapacityFromNonlinearRun(std::int32_t /*mode*/) {
    const CapacityInputs& in = CapacityRun.In;
    // Cleared at each call, then used as a bit set: 1 beams, 2 columns, 4 walls, so 5 means that
    // beams and walls fall short.
    Capacity.MissingNonlinearSets = 0;
    // With 40 beams the file must hold 80 records; 79 already count as missing. A count of 0
    // passes, as nothing is then needed.
    if (RecordsIn(model::BeamFileNo, B::size()) < 2LL * in.BeamCount) Capacity.MissingNonlinearSets |= 1;
    if (RecordsIn(model::ColumnFileNo, V::size()) < 2LL * in.ColumnCount) Capacity.MissingNonlinearSets |= 2;
    if (in.WallCount > 0 && RecordsIn(model::Panel2FileNo, V::size()) < in.WallCount) Capacity.MissingNonlinearSets |= 4;
    if (Capacity.MissingNonlinearSets != 0) {
        if (Capacity.MissingNonlinearSets & 1) SayMissing(".BEA");
        if (Capacity.MissingNonlinearSets & 2) SayMissing(".COL");
        if (Capacity.MissingNonlinearSets & 4) SayMissing(".SW2");
        return;
    }
    B beam;
    for (std::int32_t i = 1; i <= in.BeamCount; ++i) {
        rt::Get(model::BeamFileNo, in.BeamCount + i, beam);
        // A beam with a panel record keeps the linear values already in its table entry.
        if (beam.Get(B::PanelRecord) != 0) continue;
        BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(i)];
        for (int c = 1; c <= 4; ++c) {
            // Beam values of cases 2 and 4 change sign, those of 1 and 3 do not; the columns below
            // take the stored sign in all four cases.
            const float d = c == 1 || c == 3 ? 1.0f : -1.0f;
            e.Set(CapacityValue(BR::CapacityMomentLeft, c), d * beam.Get(B::LeftMoment, c + 8));
            e.Set(CapacityValue(BR::CapacityMomentRight, c), d * beam.Get(B::RightMoment, c + 8));
            e.Set(CapacityValue(BR::CapacityShear, c), d * beam.Get(B::LeftShear, c + 8));
        }
    }
    V column;
    for (std::int32_t i = 1; i <= in.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, in.ColumnCount + i, column);
        CR& e = Capacity.ColumnEndCapacities[static_cast<std::size_t>(i)];
        for (int c = 1; c <= 4; ++c) {
            const bool x = c <= 2;
            e.Set(CapacityValue(CR::CapacityAxial, c), column.Get(V::AxialForce, c + 8));
            e.Set(CapacityValue(CR::CapacityMomentTop, c), column.Get(x ? V::TopMomentX : V::TopMomentY, c + 8));
            e.Set(CapacityValue(CR::CapacityMomentBottom, c), column.Get(x ? V::BottomMomentX : V::BottomMomentY, c + 8));
            e.Set(CapacityValue(CR::CapacityShear, c), column.Get(x ? V::ShearX : V::ShearY, c + 8));
        }
    }
    V wall;
    for (std::int32_t i = 1; i <= in.WallCount; ++i) {
        rt::Get(model::Panel2FileNo, i, wall);
        WR& e = Capacity.WallCapacities[static_cast<std::size_t>(i)];
        for (int c = 1; c <= 4; ++c) {
            const bool x = c <= 2;
            e.Set(CapacityValue(WR::CapacityAxial, c), wall.Get(V::AxialForce, c + 8));
            e.Set(CapacityValue(WR::CapacityShear, c), wall.Get(x ? V::ShearX : V::ShearY, c + 8));
            const float m1 = wall.Get(x ? V::TopMomentX : V::TopMomentY, c + 8);
            const float m2 = wall.Get(x ? V::BottomMomentX : V::BottomMomentY, c + 8);
            // One moment stands for the whole wall, the larger of both ends without its sign: −300
            // at the top and 220 at the bottom give 300.
            e.Set(CapacityValue(WR::CapacityMoment, c), std::max(std::fabs(m1), std::fabs(m2)));
        }
    }
    WriteCapacityTables();
}

}  // namespace virmon
