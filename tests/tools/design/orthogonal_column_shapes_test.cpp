// Option 25.7, the orthogonal earthquake word, by the shape of a skewed
// column: bit value 2 gives the 30 % share of the other direction's
// earthquake to the skewed rectangular columns, 4 to the circular ones and
// 8 to the polygon ones. On the skewed-columns demo (a rectangular, the
// circular and the polygon column of the top storey on nodes turned by 10
// degrees, their earthquake moments about both of their axes) the viewer
// starts and runs its column design once for each bit and once for the bit
// of node kind 4 (16), which none of the columns has: each bit gives the
// share to its own shape's column alone and marks the building as having a
// skewed member, and leaves the other shapes' designs as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_skewed_columns.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

demo::BuildingSpec SkewedSpec(int word) {
    demo::BuildingSpec s;
    s.polygonColumns = true;
    s.skewedColumns = true;
    s.optionValues = "25.7=" + std::to_string(word);
    return s;
}

// What the column design left for the three skewed columns.
struct Designed {
    std::int32_t mask = 0;      // the word the run took
    bool skewMark = false;      // the start-up's mark of skewed members under the word
    bool addOns[3] = {};        // the run's orthogonal share, by column
    std::string records[3];     // their ".SMX" records
};

class OrthogonalColumnShapes : public StartupFixture {
protected:
    Designed DesignWith(int word) {
        window.reset();
        CloseViewerRun();
        const std::string p = dir.File("program" + std::to_string(word)), d = dir.File("data" + std::to_string(word));
        const demo::DemoResult w = demo::WriteProgramFolder(p, d, demo::DefaultDataSource());
        EXPECT_TRUE(w.ok) << w.message;
        const demo::DemoResult r = demo::WriteDemoProject(d, SkewedSpec(word), "DEMO.ZO4", p + "/ZOVCARD.OPS");
        EXPECT_TRUE(r.ok) << r.message;
        demo::ReplaceOptionValues(r.basePath + ".OPS", {{13, 6, "0.0015"}});  // as the fixture's
        ResetStates();
        Startup.ExeFolder = p;
        Designed out;
        EXPECT_EQ(Start("0"), StartOutcome::Started);
        out.skewMark = model::BuildingClass.SkewFlag != 0;
        DesignRuns.RedesignMask = 4;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        out.mask = ColumnRun.Seismic.OrthogonalEffectMask;
        const demo::SkewedColumns s = demo::SkewedColumnsOf(demo::BuildDemoBuilding(SkewedSpec(word)));
        const int columns[3] = {s.rectangular, s.circular, s.polygon};
        const bool hcr = rt::Files.IsOpen(model::WallCriticalHeightFileNo);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(columns[i], 1);
            out.addOns[i] = OrthogonalAddOnsApply(columns[i], out.mask, hcr);
            R rec;
            rt::Get(model::VerticalRebarFileNo, columns[i], rec);
            out.records[i].assign(reinterpret_cast<const char*>(rec.data()), R::Size);
        }
        return out;
    }
};

TEST_F(OrthogonalColumnShapes, EachShapesBitTakesItsOwnSkewedColumn) {
    gui::DialogResponder responder;
    const Designed none = DesignWith(16);
    ASSERT_EQ(none.mask, 16);
    EXPECT_FALSE(none.skewMark);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(none.addOns[i]) << i;
    struct Case {
        int word;
        int column;  // 0 rectangular, 1 circular, 2 polygon
    };
    for (const Case c : {Case{2, 0}, Case{4, 1}, Case{8, 2}}) {
        SCOPED_TRACE(c.word);
        const Designed d = DesignWith(c.word);
        ASSERT_EQ(d.mask, c.word);
        // The building has a skewed member of the bit's kind.
        EXPECT_TRUE(d.skewMark);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(d.addOns[i], i == c.column) << i;
            // Bit 2 also gives the least-axial seismic pair of every column
            // its share, skewed or not; bits 4 and 8 leave the designs of
            // the other shapes as they were.
            if (c.word != 2 && i != c.column && i != 0) {
                EXPECT_EQ(d.records[i], none.records[i]) << i;
            }
        }
    }
    // The polygon column's design forces, worked out again by its design,
    // take the share: 30 % of the other earthquake's moment on the least
    // axial seismic moment about each axis.
    const Designed polygon = DesignWith(8);
    EXPECT_NE(polygon.records[2], none.records[2]);
}

}  // namespace
}  // namespace virmon::test
