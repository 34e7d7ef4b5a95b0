/*
 * Turns a picked kind and its row into the short name shown for it. The kinds kept in model tables
 * first check the row against the table's bounds, so that a row outside them gives an empty name
 * instead of a read past the table; the other kinds build their name from the row or sub number
 * alone.
 */
#include "virmon/view3d/pick_labels.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"

using namespace model;

namespace virmon {

namespace {

// The cut to five characters comes before the blanks are dropped: "AB   XY" becomes "AB   " and
// then "AB". Leading blanks stay.
std::string Trimmed(std::string s) {
    if (s.size() > 5) s.resize(5);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Both bounds are valid rows. They come from the table's type; the argument only lets the compiler
// find that type.
template <typename TableT>
bool InTable(const TableT&, std::int32_t row) {
    return row >= TableT::Lower && row <= TableT::Upper;
}

}  // namespace

std::string MemberPickLabel(PickKind kind, std::int32_t row, std::int32_t sub, bool dispatchForm) {
    auto number = [](std::int32_t n) { return common::FormatNum(static_cast<double>(n), "######"); };
    switch (kind) {
        case PickKind::Slab:
            if (!InTable(Model.FloorTable, row)) return {};
            return common::ElementLetter("D") + number(Model.FloorTable[row].Number);
        case PickKind::Beam: {
            if (!InTable(Model.BeamTable, row)) return {};
            const BeamEntry& b = Model.BeamTable[row];
            // The later test wins: a row past BeamCount gets the letter for "M" even when V15 is
            // above 0. With 40 beams, row 41 is the first of these.
            std::string letter = b.V15 > 0 ? "P" : common::ElementLetter("K");
            if (row > Model.BeamCount) letter = common::ElementLetter("M");
            return letter + number(b.Number);
        }
        case PickKind::Column:
            if (!InTable(Model.ColumnTable, row)) return {};
            return common::ElementLetter("S") + number(Model.ColumnTable[row].Number);
        case PickKind::PolygonColumn:
            if (!InTable(Model.PolygonColumnTable, row)) return {};
            return common::ElementLetter("S") + number(Model.PolygonColumnTable[row].Number);
        case PickKind::ContinuousFooting:
            return InTable(Model.ContinuousFootingTable, row) ? Trimmed(Model.ContinuousFootingTable[row].Label) : "";
        case PickKind::SingleFooting:
            return InTable(Model.SingleFootingTable, row) ? Trimmed(Model.SingleFootingTable[row].Label) : "";
        case PickKind::TieBeam:
            return InTable(Model.TieBeamTable, row) ? Trimmed(Model.TieBeamTable[row].Label) : "";
        case PickKind::Mat:
            return InTable(Model.SlabFoundationTable, row) ? Trimmed(Model.SlabFoundationTable[row].Label) : "";
        case PickKind::Wall: return "W" + std::to_string(row);
        // Row 7 gives "Pile7" in the dispatch form and "PILE 7" otherwise. The steel parts below
        // are named only outside the dispatch form, the truss parts by sub and the others by row.
        case PickKind::Pile: return (dispatchForm ? "Pile" : "PILE ") + std::to_string(row);
        case PickKind::TrussMember: return dispatchForm ? "" : "TrussMem " + std::to_string(sub);
        case PickKind::TrussPlate: return dispatchForm ? "" : "TrussPlt " + std::to_string(sub);
        case PickKind::SteelCover: return dispatchForm ? "" : "Cover " + std::to_string(row);
        case PickKind::BracedMember: return dispatchForm ? "" : "Braced " + std::to_string(row);
        default: return {};
    }
}

}  // namespace virmon
