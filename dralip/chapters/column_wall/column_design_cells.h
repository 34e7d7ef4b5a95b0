#pragma once
// The per-column step of the column design chapter: the section area and
// the provided steel, the bar and tie texts, the design checks (concrete
// stress, slenderness, axial-load limit and the checks of the design run)
// and the four right-hand cells of rows 3 to 6.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/results/records.h"

namespace dralip::column_wall {

struct ColumnDesignTexts {
    double SectionArea = 0;        // cm²; 0 when the section has none
    double ProvidedSteelArea = 0;  // cm²
    std::optional<double> RequiredSectionArea;
    std::string BarText;
    std::string TieText;
    std::array<std::string, 4> Cells;  // cells 3, 4, 5, 6
};

// Column c of section shape `shape` on position p, with its ".COL" record
// and a copy of its ".SMX" record, which the masonry and ACI rules change
// before the chapter prints it.
ColumnDesignTexts ColumnDesignCells(std::int32_t column, std::int32_t shape, const model::VerticalMemberRecord& member,
                                    model::VerticalRebarRecord& rebar);

// TBDY2018, IBC2015 or ASCE7: the seismic codes whose column rules the
// chapters follow.
bool ModernSeismicCode();

// A number as its shortest decimal text, no blanks.
std::string PlainNumber(double value);

// The live-load participation factor of the column or wall record: its own
// per-mille value, 1 outside (0, 1] or while the member live-load reduction
// is off.
double MemberLiveLoadFactor(const model::VerticalMemberRecord& r);

// The tie text of a column without a welded mesh.
std::string TieText(int shape, int wallDirection, int diameter, int spacing, int secondSpacing, int legCode);

// The punching stirrup text of the code (spacing x 100 + diameter) and the
// layout (rows x 1000 + zone length); empty without a spacing.
std::string PunchingStirrupText(int code, int layout);

// The warning and check text put into cells 4, 5 and 6 by its length.
void SplitCellText(const std::string& text, std::array<std::string, 4>& cells);

// The axial force the section must carry (t): the static limit Nd / 0.6,
// or the seismic one Ne / k when that is larger and seismic design applies.
double RequiredAxialCapacity(const model::VerticalMemberRecord& member, double liveFactor);

}  // namespace dralip::column_wall
