// The diaphragm numbers within each storey, carried to slabs, beams (panel
// beams through their shear wall) and columns without one.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/memberservices/diaphragm_numbers.h"

namespace virmon {
namespace {

using F = model::SlabResultRecord;
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;

TEST(DiaphragmNumbers, EachStoreyNumbersItsDiaphragmsInTheirOrder) {
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    model::ResetProjectModel();
    auto& m = model::Model;
    auto& sr = model::SeismicResults;
    sr = model::SeismicResultsState{};
    m.StoreyCount = 2;
    // Rows 1..3 storey 1 (row 2 alone there ... rows 4, 7, 9 storey 2).
    sr.DiaphragmCount = 9;
    const int storeyOf[10] = {0, 1, 0, 0, 2, 0, 0, 2, 0, 2};
    for (int k = 1; k <= 9; ++k) sr.DiaphragmStorey[k] = storeyOf[k];
    rt::Open(model::SlabResultFileNo, dir.File("P.FLO"), rt::OpenMode::Random, F::Size);
    rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, B::Size);
    rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, V::Size);
    rt::Open(model::PanelFileNo, dir.File("P.SWL"), rt::OpenMode::Random, V::Size);
    m.FloorCount = 3;
    const int slabRows[4] = {0, 4, 7, 9};
    for (int i = 1; i <= 3; ++i) {
        F r;
        r.Set(F::FloorByteValue, static_cast<std::int16_t>(slabRows[i]));
        rt::Put(model::SlabResultFileNo, i, r);
    }
    m.FloorTable[3].DiaphragmNumber = 5;  // kept
    // Beams: 1 both ends in row 7, 2 ends in rows 4 and 7 (none), 3 a
    // panel beam beyond the plain ones whose wall is in row 9.
    m.BeamCount = 2;
    m.BeamTotal = 3;
    B b;
    b.Set(B::DiaphragmRowA, std::int16_t{7});
    b.Set(B::DiaphragmRowB, std::int16_t{7});
    rt::Put(model::BeamFileNo, 1, b);
    b.Set(B::DiaphragmRowA, std::int16_t{4});
    rt::Put(model::BeamFileNo, 2, b);
    B p;
    p.Set(B::DiaphragmRowA, std::int16_t{4});
    p.Set(B::DiaphragmRowB, std::int16_t{9});
    p.Set(B::PanelRecord, std::int16_t{1});
    rt::Put(model::BeamFileNo, 3, p);
    V wall;
    wall.Set(V::DiaphragmRow, std::int16_t{9});
    rt::Put(model::PanelFileNo, 1, wall);
    // Columns: 1 in row 1, 2 (a polygon column) in row 9.
    m.ColumnCount = 1;
    m.ColumnTotal = 2;
    V c;
    c.Set(V::DiaphragmRow, std::int16_t{1});
    rt::Put(model::ColumnFileNo, 1, c);
    c.Set(V::DiaphragmRow, std::int16_t{9});
    rt::Put(model::ColumnFileNo, 2, c);
    model::SaveState.ProjectModified = 0;

    AssignDiaphragmNumbers();
    EXPECT_EQ(m.FloorTable[1].DiaphragmNumber, 1);
    EXPECT_EQ(m.FloorTable[2].DiaphragmNumber, 2);
    EXPECT_EQ(m.FloorTable[3].DiaphragmNumber, 5);
    EXPECT_EQ(m.BeamTable[1].DiaphragmNumber, 2);
    EXPECT_EQ(m.BeamTable[2].DiaphragmNumber, 0);
    EXPECT_EQ(m.BeamTable[3].DiaphragmNumber, 3);
    EXPECT_EQ(m.ColumnTable[1].DiaphragmNumber, 1);
    EXPECT_EQ(m.ColumnTable[2].DiaphragmNumber, 3);
    EXPECT_EQ(m.PolygonColumnTable[1].DiaphragmNumber, 3);
    EXPECT_EQ(model::SaveState.ProjectModified, 1);
    rt::Files.CloseAll();
    model::ResetProjectModel();
    sr = model::SeismicResultsState{};
}

}  // namespace
}  // namespace virmon
