/*
 * Numbers the earthquake rows of the demo building and puts those numbers into its member files.
 * SeismicRowAt computes a row number from storey and column line, while SeismicRows builds the row
 * list in the same order, so a number from the first is an index into the second. Both rest on the
 * same split into common storeys and blocks and must be changed together. WriteBlockRows applies
 * the numbering to member files that have already been written.
 */
#include "tools/demo/demo_seismic_rows.h"

#include <algorithm>

#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

// Storeys 1..CommonStoreys have one row for the whole building.
int CommonStoreys(const DemoBuilding& b) { return std::max(b.basementStoreys, 1); }

// Column lines 0..LeftLines - 1 make block 1, the others block 2.
int LeftLines(const DemoBuilding& b) { return (b.spec.baysX + 1) / 2; }

// With baysX = 4 there are five lines: 0 and 1 fall in block 1, 2 to 4 in block 2.
int BlockOfLine(const DemoBuilding& b, int i) { return i < LeftLines(b) ? 1 : 2; }

}  // namespace

int SeismicRowAt(const DemoBuilding& b, int storey, int i) {
    if (storey <= 0) return 0;
    if (!b.spec.twoBlocks) return storey;
    const int k = CommonStoreys(b);
    if (storey <= k) return storey;
    // With two common storeys, storey 3 gets rows 3 and 4, and storey 5 in block 2 gets 2 + 2 * 2
    // + 2 = 8.
    return k + 2 * (storey - k - 1) + BlockOfLine(b, i);
}

std::vector<SeismicRow> SeismicRows(const DemoBuilding& b) {
    const int N = b.spec.storeys;
    const double lx = b.spec.baysX * b.spec.spanX;
    // The placeholder at index 0 makes a row's index equal its number, and 0 can mean no row.
    std::vector<SeismicRow> rows(1);
    if (!b.spec.twoBlocks) {
        for (int s = 1; s <= N; ++s) {
            SeismicRow r;
            r.storey = s;
            r.x1 = lx;
            r.massCentreX = b.storeys[static_cast<std::size_t>(s)].massCentreX;
            r.rigidityCentreX = lx / 2;
            // The top row links to itself when selfLinkedTopRow is set, so code that follows above
            // must not rely on reaching 0.
            r.above = s < N ? s + 1 : (b.spec.selfLinkedTopRow ? s : 0);
            r.below = s - 1;
            rows.push_back(r);
        }
        return rows;
    }
    const int k = CommonStoreys(b), left = LeftLines(b), lines = b.spec.baysX + 1;
    const int top = b.spec.baysX;
    for (int s = 1; s <= N; ++s) {
        // Runs once with block 0 in a common storey and twice, for blocks 1 and 2, above. This
        // order has to match SeismicRowAt.
        for (int block = s <= k ? 0 : 1; block <= (s <= k ? 0 : 2); ++block) {
            SeismicRow r;
            r.storey = s;
            r.block = block;
            const int first = block == 2 ? left : 0, last = block == 1 ? left - 1 : top;
            // Share by column lines: baysX = 4 gives 2 / 5 = 0.4 and 3 / 5 = 0.6. The bay between
            // the blocks belongs to neither extent.
            r.share = block == 0 ? 1.0 : static_cast<double>(last - first + 1) / lines;
            r.x0 = first * b.spec.spanX;
            r.x1 = last * b.spec.spanX;
            r.massCentreX = block == 0 ? b.storeys[static_cast<std::size_t>(s)].massCentreX : (r.x0 + r.x1) / 2;
            r.rigidityCentreX = (r.x0 + r.x1) / 2;
            const int line = block == 2 ? left : 0;
            r.above = s < N ? SeismicRowAt(b, s + 1, line) : 0;
            r.below = SeismicRowAt(b, s - 1, line);
            rows.push_back(r);
        }
    }
    return rows;
}

void WriteBlockRows(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.twoBlocks) return;
    using VM = model::VerticalMemberRecord;
    const auto lineOf = [&](int node) { return b.nodes[static_cast<std::size_t>(node)].i; };
    {
        RecordPatch<VM> columns(basePath + ".COL");
        for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k) {
            const Column& c = b.columns[static_cast<std::size_t>(k)];
            VM& r = columns[static_cast<std::size_t>(k)];
            r.Set(VM::DiaphragmRow, static_cast<std::int16_t>(SeismicRowAt(b, c.storey, lineOf(c.node))));
            r.Set(VM::SecondDiaphragmRow, static_cast<std::int16_t>(SeismicRowAt(b, c.storey - 1, lineOf(c.node))));
        }
        // Members of the other variants stand in block 1.
        for (std::size_t k = static_cast<std::size_t>(b.ColumnCount()) + 1; k <= columns.Count(); ++k) {
            // These records have no entry in b; the row they hold is read as a storey number and
            // converted. A second run on the same file would convert again: with one common
            // storey, 3 becomes 4, then 6.
            VM& r = columns[k];
            r.Set(VM::DiaphragmRow, static_cast<std::int16_t>(SeismicRowAt(b, r.Get(VM::DiaphragmRow), 0)));
            r.Set(VM::SecondDiaphragmRow, static_cast<std::int16_t>(SeismicRowAt(b, r.Get(VM::SecondDiaphragmRow), 0)));
        }
        columns.Write();
    }
    if (b.WallCount() >= 1) {
        RecordPatch<VM> panels(basePath + ".SWL");
        for (int t = 1; t <= b.WallCount() && static_cast<std::size_t>(t) <= panels.Count(); ++t) {
            const Wall& w = b.walls[static_cast<std::size_t>(t)];
            // A panel takes its block from the start node of its beam.
            const int line = lineOf(b.beams[static_cast<std::size_t>(w.beam)].startNode);
            VM& r = panels[static_cast<std::size_t>(t)];
            r.Set(VM::DiaphragmRow, static_cast<std::int16_t>(SeismicRowAt(b, w.storey, line)));
            // A second row of 0 is kept, so a panel without one does not gain a link.
            if (r.Get(VM::SecondDiaphragmRow) != 0)
                r.Set(VM::SecondDiaphragmRow, static_cast<std::int16_t>(SeismicRowAt(b, w.storey - 1, line)));
        }
        panels.Write();
    }
    RecordPatch<model::BeamRecord> beams(basePath + ".BEA");
    for (int k = 1; k <= b.BeamCount() && static_cast<std::size_t>(k) <= beams.Count(); ++k) {
        const Beam& e = b.beams[static_cast<std::size_t>(k)];
        model::BeamRecord& r = beams[static_cast<std::size_t>(k)];
        // Each end is looked up by its own node, so a beam joining the blocks gets two rows: 4 and
        // 5 in storey 3 above one common storey.
        r.Set(model::BeamRecord::DiaphragmRowA, static_cast<std::int16_t>(SeismicRowAt(b, e.storey, lineOf(e.startNode))));
        r.Set(model::BeamRecord::DiaphragmRowB, static_cast<std::int16_t>(SeismicRowAt(b, e.storey, lineOf(e.endNode))));
    }
    for (std::size_t k = static_cast<std::size_t>(b.BeamCount()) + 1; k <= beams.Count(); ++k) {
        model::BeamRecord& r = beams[k];
        // Converted from the stored storey number, as for the extra columns.
        r.Set(model::BeamRecord::DiaphragmRowA, static_cast<std::int16_t>(SeismicRowAt(b, r.Get(model::BeamRecord::DiaphragmRowA), 0)));
        r.Set(model::BeamRecord::DiaphragmRowB, static_cast<std::int16_t>(SeismicRowAt(b, r.Get(model::BeamRecord::DiaphragmRowB), 0)));
    }
    beams.Write();
}

}  // namespace demo
