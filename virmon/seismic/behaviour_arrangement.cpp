/*
 * Turns the per-block proposals in the arrangement table into what the dialog shows and, on
 * confirmation, into new building factors and one R per member. OpenArrangement builds the dialog
 * state and fills missing proposals, ChooseDuctility switches between columns 2 and 3, and
 * ApplyArrangement combines the typed R with the table. Row 0 of the table holds building-wide
 * entries: column 0 marks a tie-beam arrangement and column 1 an R that overrides the defaults.
 * Rows 1 to 200 belong to the blocks, with the present R in column 1.
 */
#include "virmon/seismic/behaviour_arrangement.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/passes/seismic_pass.h"

using common::FormatNum;

namespace virmon {

namespace {

int Column(const ArrangementDialogState& d) { return d.HighDuctility == 1 ? 2 : 3; }

// The block is clamped to rows 0 to 200; the column is used as given, so callers must pass a valid
// one.
float Cell(const BehaviourArrangementState& a, int block, int column) {
    return a.Table[static_cast<std::size_t>(std::clamp(block, 0, 200))][static_cast<std::size_t>(column)];
}

// Two decimals, a half to the even neighbour.
float RoundR(float r) {
    const double scaled = static_cast<double>(r) * 100;
    // 6.125 scales to 612.5: the whole part 612 is even, so the result is 6.12. 6.375 scales to
    // 637.5, where 637 is odd, and gives 6.38.
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2) != 0)) whole += 1;
    return static_cast<float>(whole / 100);
}

}  // namespace

ArrangementDialogState OpenArrangement(const ArrangementInputs& in, BehaviourArrangementState& a) {
    ArrangementDialogState d;
    const bool newCodes = in.SeismicCode == 6 || in.SeismicCode == 8;
    if (newCodes) {
        d.HighDuctility = in.SystemClass >= 1 && in.SystemClass <= 6 ? 1 : 0;
        const int c = Column(d);
        if (Cell(a, 0, 1) > 0) d.SelectedR = Cell(a, 0, 1);
        std::string text = FormatNum(d.SelectedR, "##0.##");
        // The last block with a positive proposal sets both parts of the text. With a proposal of
        // 6, a present R of 7.5 and BaseRx 8, the ratio is 0.8 and the box reads "6\6.4".
        if (d.SelectedR == 0 || in.BlockCount > 1) {
            double e = 0;
            for (int b = 1; b <= std::min(in.BlockCount, 200); ++b) {
                if (Cell(a, b, c) <= 0) continue;
                d.SelectedR = Cell(a, b, c);
                // A block without a present R gives no ratio.
                e = Cell(a, b, 1) != 0 ? Cell(a, b, c) / Cell(a, b, 1) : 0;
            }
            text = FormatNum(d.SelectedR, "##0.##") + "\\" + FormatNum(e * in.BaseRx, "##0.##");
        }
        d.RText = text;
        d.OptionsVisible = false;
        d.ChosenSystemClass = in.SystemClass;
        // A tie-beam mark replaces the text and the system class but leaves SelectedR alone.
        // ApplyArrangement reads RText, so the text is what counts.
        if (Cell(a, 0, 0) > 0) {
            d.TieBeams = true;
            switch (in.SystemClass) {
                case 2:
                case 3: d.RText = "7"; d.ChosenSystemClass = 2; break;
                case 4:
                case 5: d.RText = "8"; d.ChosenSystemClass = 4; break;
                case 6:
                case 7: d.RText = "6"; d.ChosenSystemClass = 6; break;
                default: break;
            }
        }
    } else {
        d.HighDuctility = static_cast<int32_t>(std::lround(in.HighDuctility));
        d.SelectedR = d.HighDuctility == 1 ? 7.0f : 4.0f;
        const int c = Column(d);
        // Later lines win: the ductility default gives way to the proposal of a single block, and
        // that to the building-wide R in row 0.
        if (Cell(a, 1, c) > 0 && in.BlockCount == 1) d.SelectedR = Cell(a, 1, c);
        if (Cell(a, 0, 1) > 0) d.SelectedR = Cell(a, 0, 1);
        d.RText = FormatNum(d.SelectedR, "##0.##");
    }
    // Called for its side effect on the table; the rows it returns are not needed here. It depends
    // on HighDuctility, which is settled by now.
    ArrangementBlockRows(d, in, a);
    d.SelectedBlock = 1;
    d.Loaded = true;
    return d;
}

std::vector<std::array<std::string, 3>> ArrangementBlockRows(const ArrangementDialogState& d, const ArrangementInputs& in,
                                                             BehaviourArrangementState& a) {
    const int c = Column(d);
    // The default proposal is the building-wide R, else that of block 1, else the project's Rx.
    float p = in.Rx;
    if (Cell(a, 0, 1) > 0) p = Cell(a, 0, 1);
    else if (Cell(a, 1, c) > 0) p = Cell(a, 1, c);
    std::vector<std::array<std::string, 3>> rows;
    for (int b = 1; b <= std::min(in.BlockCount, 200); ++b) {
        auto& row = a.Table[static_cast<std::size_t>(b)];
        // The default is written into the table itself, so ApplyArrangement later finds it there.
        // Proposals already set are kept.
        if (row[static_cast<std::size_t>(c)] == 0 && p > 0) row[static_cast<std::size_t>(c)] = p;
        std::array<std::string, 3> item;
        item[0] = " " + std::to_string(b);
        const float present = row[1], proposed = row[static_cast<std::size_t>(c)];
        if (Cell(a, 0, 0) == 0 && in.SeismicCode == 6 && in.Rx != in.Ry) {
            item[1] = FormatNum(present, "#0.0#") + "\\" + FormatNum(in.Ry, "#0.0#");
            // A block without a present R keeps Ry.
            const float ry = present != 0 ? in.Ry * proposed / present : in.Ry;
            item[2] = FormatNum(proposed, "#0.0#") + "\\" + FormatNum(ry, "#0.0#");
        } else {
            item[1] = FormatNum(present, "#0.0#");
            item[2] = FormatNum(proposed, "#0.0#");
        }
        rows.push_back(item);
    }
    return rows;
}

// Changes the column in use but fills nothing, so ArrangementBlockRows has to run again before the
// table is applied.
void ChooseDuctility(ArrangementDialogState& d, const ArrangementInputs& in, const BehaviourArrangementState& a, int option) {
    if (!d.Loaded) return;
    d.HighDuctility = option == 0 ? 1 : 0;
    d.SelectedR = d.HighDuctility == 1 ? 7.0f : 4.0f;
    const int c = Column(d);
    if (Cell(a, 1, c) > 0 && in.BlockCount == 1) d.SelectedR = Cell(a, 1, c);
    if (Cell(a, 0, 1) > 0) d.SelectedR = Cell(a, 0, 1);
    d.RText = FormatNum(d.SelectedR, "##0.##");
}

std::optional<float> ArrangementR(std::string_view text) {
    const double r = common::ValDot(text);
    // Both limits are accepted. The negated test also refuses a NaN, which fails every comparison.
    if (!(r >= 1 && r <= 10)) return std::nullopt;
    return static_cast<float>(r);
}

std::optional<ArrangementResult> ApplyArrangement(const ArrangementDialogState& d, const ArrangementInputs& in,
                                                  const BehaviourArrangementState& a, std::vector<ArrangementTarget>& targets) {
    const std::optional<float> typed = ArrangementR(d.RText);
    if (!typed) return std::nullopt;
    const float selected = *typed;
    ArrangementResult r;
    r.Rx = in.Rx;
    r.Ry = in.Ry;
    r.BaseRx = in.BaseRx;
    r.BaseRy = in.BaseRy;
    r.SystemClass = in.SystemClass;
    if (in.SeismicCode == 6 || in.SeismicCode == 8) {
        // The base R is filled once and then kept through later arrangements. It comes from the
        // system class, or from the present factors when the class has no positive R.
        if (r.BaseRx == 0) {
            const float system = in.SystemClass >= 1 && in.SystemClass <= 12 ? in.SystemR[static_cast<std::size_t>(in.SystemClass)] : 0;
            if (system > 0) {
                r.BaseRx = r.BaseRy = system;
            } else {
                r.BaseRx = in.Rx;
                r.BaseRy = in.Ry;
            }
        }
        // Keeps the proportion between the directions: Rx 8, Ry 6 and a typed 6 give a ratio of
        // 0.75 and a new Ry of 4.5.
        const float e = in.Rx != 0 ? selected / in.Rx : 1;
        r.Rx = selected;
        r.Ry = in.Ry * e;
        if (Cell(a, 0, 0) > 0) r.SystemClass = d.ChosenSystemClass;
    } else {
        if (Cell(a, 0, 1) > 0) {
            r.BaseRx = in.Rx;
            r.BaseRy = in.Ry;
        }
        r.Rx = r.Ry = selected;
    }
    const int c = Column(d);
    // A member without a diaphragm row belongs to no block (element 0 of the
    // row blocks holds the reference storey, not a block).
    const auto blockOf = [](int row) { return row >= 1 ? model::DiaphragmBlocks.BlockOf[std::min(row, 1111)] : 0; };
    for (ArrangementTarget& t : targets) {
        float value = selected;
        // Members below the reference storey keep the building R, as do those whose first end lies
        // in no block.
        if (t.Storey >= in.ReferenceStorey) {
            int block = blockOf(t.RowA);
            if (t.Beam) {
                const int l = blockOf(t.RowB);
                // A beam joining two blocks takes the lower R: with proposals 6 and 5 it gets 5.
                if (block >= 1 && l >= 1 && block != l && Cell(a, l, c) < Cell(a, block, c)) block = l;
            }
            if (block >= 1) value = Cell(a, block, c);
        }
        t.R = RoundR(value);
    }
    return r;
}

}  // namespace virmon
