/*
 * Rebuilds the shared LoadCaseTable for the current member and tells the port to show it. Builder
 * first lists the load cases as rows, each with a case index, then a branch chosen by member kind
 * sets the columns and fetches each row's values through that index. Scaling of the vertical
 * seismic row and marking of wall-effect values come last, as they work on filled cells.
 * FillFeaCasePickers is separate and builds its lists from the same name tables without touching
 * the table.
 */
#include "common/helpers/load_case_names.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"

namespace common {

LoadCaseTableState LoadCaseTable;

namespace {

// Not owned. While it is null, LoadCaseNames and FillFeaCasePickers return without doing anything.
LoadCasePort* registered = nullptr;

// The group of a row, stored in CaseKind. It is separate from the case index: the vertical seismic
// row shares index 1 with the first pattern, and the kind tells them apart.
enum Kind : std::int32_t {
    Patterns = 1, Soil = 2, Seismic = 3, Wind = 4, Thermal = 5, WallEffect = 6, TimeHistory = 7, Capacity = 8,
    NonlinearSeismic = 9, FirstStage = 10, VerticalSeismic = 11, VerticalModal = 12,
};

// The position plus 1 is the case index, so the order must match the stored case arrays. These
// names are the same in both languages.
const char* const PatternNames[7] = {"1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3.(o+Q+o+Q)", "4.(Q+o+Q+o)",
                                     "5.(Q+Q+o+Q)", "6.(o+Q+Q+o)", "7.(o+o+Q+Q)"};

struct Pair {
    const char* tr;
    const char* en;
};
// The order of each table of four follows its case indexes: 9 to 12 here, 23 to 26 for nonlinear,
// 18 to 21 for wall effect and 27 to 30 for capacity.
const Pair SeismicNames[4] = {{"X-Deprem+%5", "X-Seismic+%5"}, {"X-Deprem-%5", "X-Seismic-%5"},
                              {"Y-Deprem+%5", "Y-Seismic+%5"}, {"Y-Deprem-%5", "Y-Seismic-%5"}};
const Pair NonlinearNames[4] = {{"NonL.- X-Deprem", "NonL.- X-Seismic"}, {"NonL.+X-Deprem", "NonL.+X-Seismic"},
                                {"NonL.- Y-Deprem", "NonL.- Y-Seismic"}, {"NonL.+Y-Deprem", "NonL.+Y-Seismic"}};
const Pair WallEffectNames[4] = {{"X-Dep.Duv.Etk.-", "X-Sei.Wall Eff.-"}, {"X-Dep.Duv.Etk.+", "X-Sei.Wall Eff.+"},
                                 {"Y-Dep.Duv.Etk.-", "Y-Sei.Wall Eff.-"}, {"Y-Dep.Duv.Etk.+", "Y-Sei.Wall Eff.+"}};
const Pair CapacityNames[4] = {{"X-Dep.Den.Kap.-", "X-Seis.Cap.-"}, {"X-Dep.Den.Kap.+", "X-Seis.Cap.+"},
                               {"Y-Dep.Den.Kap.-", "Y-Seis.Cap.-"}, {"Y-Dep.Den.Kap.+", "Y-Seis.Cap.+"}};

std::string Lang(const Pair& p) { return LangText(p.tr, p.en); }

// Rows count from 1, so RowCount must be back at 0 before the first call of a rebuild.
void AddRow(const std::string& name, std::int32_t index, std::int32_t kind) {
    LoadCaseTableState& t = LoadCaseTable;
    ++t.RowCount;
    t.CaseName[t.RowCount] = name;
    t.CaseIndex[t.RowCount] = index;
    t.CaseKind[t.RowCount] = kind;
}

// One non-zero load in either direction on any storey is enough; the flag decides when all of them
// are zero.
bool SoilPresent(const LoadCaseInputs& in) {
    for (const auto& s : in.SoilStoreyLoads)
        if (s[0] != 0 || s[1] != 0) return true;
    return in.SoilLoadFlag > 0;
}

// A value column: its header and the unit factor it shows its values with.
struct Column {
    std::string header;
    float factor = 1;
};

// Builds the table once for one member. It keeps references to the port and the inputs, so both
// must outlive Run.
class Builder {
public:
    Builder(LoadCasePort& port, const LoadCaseInputs& in, const BeamCaseRecord* beam)
        : port_(port), in_(in), sheetBeam_(beam) {}

    void Run() {
        LoadCaseTableState& t = LoadCaseTable;
        // Mark only sets marks and never clears them, so those of the previous member have to go
        // here.
        for (long r = 0; r <= 40; ++r)
            for (long c = 0; c <= 20; ++c) t.CaseMark[r][c] = 0;
        t.SoilCasePresent = 0;
        t.ThermalCasePresent = 0;
        t.RowCount = 0;
        // A beam record handed in replaces just the beam values; the vertical record still comes
        // from the port.
        beam_ = sheetBeam_ ? *sheetBeam_ : port_.MainBeamRecord();
        vertical_ = port_.MainVerticalRecord();
        const std::int32_t kind = in_.CurrentMemberKind;
        // Set before BuildRows and SetDefaults, because both read it: it decides on the
        // first-stage rows and on the top of the strip.
        panelBeam_ = kind == 2 && beam_.PanelRecord > 0;
        BuildRows();
        SetDefaults();
        bool filled = true;
        switch (kind) {
            case 2:
                if (panelBeam_)
                    PanelBeamBranch();
                else
                    BeamBranch();
                break;
            case 3:
                ColumnBranch();
                break;
            case 7:
            case 9:
                FoundationBranch(6);
                break;
            case 8:
                FoundationBranch(3);
                break;
            case 15:
                filled = in_.PileRecordCount > 0;
                if (filled) PileBranch();
                break;
            default:
                filled = false;
                break;
        }
        // A kind without values of its own keeps the earlier values as they
        // are: they were scaled when they were filled.
        if (filled) ScaleVerticalSeismic();
        // Needs the filled cells and the column factors, so it follows the branches. Panel beams
        // get no marks.
        if (in_.InfillWallEffect > 0 && in_.Nonlinear == 0) {
            if (kind == 2 && !panelBeam_) Mark(4, false);
            if (kind == 3) Mark(7, true);
        }
        port_.ShowLoadCaseStrip();
    }

private:
    void BuildRows() {
        LoadCaseTableState& t = LoadCaseTable;
        const std::int32_t kind = in_.CurrentMemberKind;
        // Nonlinear rows need both the display setting and a nonlinear analysis.
        const bool nonlinear = in_.ShowNonlinearCases != 0 && in_.Nonlinear > 0;
        for (int i = 0; i < 7; ++i) AddRow(PatternNames[i], i + 1, Patterns);
        if (SoilPresent(in_)) {
            AddRow(LangText("Zemin itkisi", "Soil"), 8, Soil);
            t.SoilCasePresent = 1;
        }
        // Back to 0 for every member; ColumnBranch sets it again for a column of several pieces.
        t.StripMultiColumn = 0;
        // For kinds above 6 the nonlinear names take the place of the seismic ones on indexes 9 to
        // 12. Kinds below 5 keep the seismic names and can get separate rows 23 to 26.
        for (int i = 0; i < 4; ++i)
            AddRow(Lang(nonlinear && kind > 6 ? NonlinearNames[i] : SeismicNames[i]), 9 + i, Seismic);
        if (nonlinear && kind < 5 && in_.OutsidePerformance == 0)
            for (int i = 0; i < 4; ++i) AddRow(Lang(NonlinearNames[i]), 23 + i, NonlinearSeismic);
        if (in_.SeismicCodeIndex == 6) {
            // Index 1 fetches the values of the first pattern, G on all spans;
            // ScaleVerticalSeismic later turns them into the vertical seismic effect.
            AddRow(LangText("Z-Deprem", "Z-Seismic"), 1, VerticalSeismic);
            // With the infill wall effect on, the row reads index 22, since 20 falls in the range
            // 18 to 21 of the wall-effect cases.
            if (in_.ZModalMode == 2 ||
                (in_.Setting10_4 >= 1 && in_.FeaAnalysisOption != 0 && in_.InfillWallEffect == 0))
                AddRow(LangText("Z-Modal Deprem", "Z-Modal Seismic"), in_.InfillWallEffect >= 1 ? 22 : 20,
                       VerticalModal);
        }
        // A temperature change of 0 means no thermal row. The value goes into the row name, not
        // just into the results.
        if (in_.Setting7_2 != 0) {
            AddRow(LangText("Isi etkisi", "Thermal   ") + " (" + TemperatureText(in_.Setting7_2) + "°C)", 15,
                   Thermal);
            t.ThermalCasePresent = 1;
        }
        // Shown for walls, told by a WallDirection above 0, and for beams that belong to a wall
        // panel.
        if (in_.SpectrumCodeFlag == 1 && in_.StructuralSystemFlag == 1 &&
            ((kind == 3 && vertical_.WallDirection > 0) || panelBeam_)) {
            AddRow(LangText("X-1. aşama Dep.", "X-1. stage Seismic"), 16, FirstStage);
            AddRow(LangText("Y-1. aşama Dep.", "Y-1. stage Seismic"), 17, FirstStage);
        }
        if (in_.InfillWallEffect > 0 && in_.Nonlinear == 0 && kind < 5)
            for (int i = 0; i < 4; ++i) AddRow(Lang(WallEffectNames[i]), 18 + i, WallEffect);
        if (in_.AnalysisMethod == 2) {
            AddRow("X-Time History", 21, TimeHistory);
            AddRow("Y-Time History", 22, TimeHistory);
            t.TimeHistoryPresent = 1;
        }
        if (in_.ShowCapacityCases != 0 && kind < 5)
            for (int i = 0; i < 4; ++i) AddRow(Lang(CapacityNames[i]), 27 + i, Capacity);
        // Wind comes last although its indexes are 13 and 14. Row position and case index are
        // unrelated, so values must be looked up through CaseIndex.
        AddRow(LangText("X-Ruzgar", "X-Wind"), 13, Wind);
        AddRow(LangText("Y-Ruzgar", "Y-Wind"), 14, Wind);
    }

    // Kinds without a branch are shown with these settings. The branches replace most of them
    // through Columns, but columns they give no width for stay at 88.
    void SetDefaults() {
        LoadCaseTableState& t = LoadCaseTable;
        t.ColumnWidth[0] = 85;
        for (long c = 1; c <= 20; ++c) t.ColumnWidth[c] = 88;
        t.StripLeft = 5;
        t.StripTop = (in_.CurrentMemberKind == 3 || panelBeam_) ? 38 : 22;
        t.StripDecimalLength = 10;
        t.StripDecimalRight = 3;
    }

    // M and F tie the unit text in the header to the factor used for the values, so the two cannot
    // drift apart.
    Column M(const char* tr, const char* en) const { return {LangText(tr, en) + in_.MomentUnitText, in_.MomentUnitFactor}; }
    Column F(const char* tr, const char* en) const { return {LangText(tr, en) + in_.ForceUnitText, in_.ForceUnitFactor}; }

    // Headers, widths and the branch's common settings.
    void Columns(const std::string& header0, const std::vector<Column>& cols, std::int32_t count,
                 const std::vector<std::int32_t>& widths, float top, std::int16_t decimalLength = 10) {
        // cols may be longer than count: a beam passes seven columns but may show six or two. The
        // extra ones still get headers and values, and ValueColumnCount tells how many to show.
        LoadCaseTableState& t = LoadCaseTable;
        t.ShownRowCount = t.RowCount;
        t.ValueColumnCount = count;
        t.ColumnHeader[0] = header0;
        for (std::size_t c = 0; c < cols.size(); ++c) t.ColumnHeader[static_cast<long>(c) + 1] = cols[c].header;
        for (std::size_t c = 0; c < widths.size(); ++c) t.ColumnWidth[static_cast<long>(c)] = widths[c];
        t.StripLeft = 5;
        t.StripTop = top;
        t.StripDecimalLength = decimalLength;
        t.StripDecimalRight = 3;
        columns_ = cols;
    }

    // Row r, column c (from 1) := the stored value times the column's factor.
    void Set(std::int32_t r, std::size_t c, double stored) {
        // Columns must have run first, since it supplies the factors. c counts from 1 as in the
        // table, while columns_ counts from 0.
        LoadCaseTable.CaseValue[r][static_cast<long>(c)] = stored * columns_[c - 1].factor;
    }

    // Every row of a branch: the per-case arrays for rows 1..22, and the
    // nonlinear and capacity rows by the given filler; other cells 0.
    template <typename PerCase, typename Special>
    void FillRows(std::size_t columnCount, PerCase perCase, Special special) {
        LoadCaseTableState& t = LoadCaseTable;
        for (std::int32_t r = 1; r <= t.RowCount; ++r) {
            // Cells are zeroed first because the fillers may skip some: a beam's capacity rows set
            // columns 1 to 4 and leave 5 to 7 at 0.
            for (std::size_t c = 1; c <= columnCount; ++c) t.CaseValue[r][static_cast<long>(c)] = 0;
            const std::int32_t i = t.CaseIndex[r];
            // Indexes 1 to 22 exist in the member's own record; 23 to 30 come from other records
            // and go to the special filler.
            if (i >= 1 && i <= 22)
                perCase(r, i);
            else
                special(r, i);
        }
    }

    void BeamBranch() {
        // Two columns for a beam numbered above BeamCount when finite element results are on.
        // Otherwise the axial column is shown when the first pattern has an axial force.
        const std::int32_t count =
            (in_.FeaResultsFlag == 1.0f && in_.CurrentMemberNumber > in_.BeamCount) ? 2
            : beam_.AxialForce[1] != 0                                             ? 7
                                                                                   : 6;
        Columns(LangText("KOMBINASYON", "LOAD CASE  "),
                {M("Sol M", "lft M"), M("Sag M", "rgt M"), F("Sol T", "Lft T"), F("Sag T", "Rgt T"),
                 M("Sol Mb", "Lft Mb"), M("Sag Mb", "Rgt Mb"), F("Nz", "Nz")},
                count, {85, 88, 88, 88, 88, 88, 88, 88}, 22);
        const auto arrays = [](const BeamCaseRecord& b) {
            // The order must match the headers passed to Columns above, since column c takes array
            // c - 1 and factor c - 1.
            return std::array<const CaseArray*, 7>{&b.LeftMoment, &b.RightMoment, &b.LeftShear, &b.RightShear,
                                                   &b.LeftTorsion, &b.RightTorsion, &b.AxialForce};
        };
        // The extra records are read when the first row needs them, then shared by the other rows
        // of the group. A member without such rows costs no read.
        bool nonlinearRead = false, capacityRead = false;
        BeamCaseRecord nonlinear;
        BeamCapacityRecord cap;
        FillRows(
            7,
            [&](std::int32_t r, std::int32_t i) {
                const auto a = arrays(beam_);
                for (std::size_t c = 1; c <= 7; ++c) Set(r, c, (*a[c - 1])[static_cast<std::size_t>(i)]);
            },
            [&](std::int32_t r, std::int32_t i) {
                if (i >= 23 && i <= 26) {
                    // Nonlinear results follow the ordinary ones in the same numbering: with a
                    // BeamTotal of 40, beam 5 reads record 45.
                    if (!nonlinearRead) nonlinear = port_.ReadBeamRecord(in_.BeamTotal + in_.CurrentMemberNumber);
                    nonlinearRead = true;
                    // Maps 23 to 26 onto 9 to 12, where the nonlinear record keeps its seismic
                    // values.
                    const std::size_t e = static_cast<std::size_t>(i - 14);
                    const auto a = arrays(nonlinear);
                    for (std::size_t c = 1; c <= 6; ++c) Set(r, c, (*a[c - 1])[e]);
                    // The axial force comes from the ordinary record, unlike the other six columns
                    // of the row.
                    Set(r, 7, beam_.AxialForce[e]);
                } else if (i >= 27 && i <= 30) {
                    if (!capacityRead) cap = port_.ReadBeamCapacity(in_.CurrentMemberNumber);
                    capacityRead = true;
                    const std::size_t k = static_cast<std::size_t>(i - 27);
                    // Capacities are stored once per case and signed here: plus for 27 and 29,
                    // minus for 28 and 30. Both ends show the same shear.
                    const double s = (i == 27 || i == 29) ? 1 : -1;
                    Set(r, 1, s * cap.CapacityMomentLeft[k]);
                    Set(r, 2, s * cap.CapacityMomentRight[k]);
                    Set(r, 3, s * cap.CapacityShear[k]);
                    Set(r, 4, s * cap.CapacityShear[k]);
                }
            });
    }

    // The order must match VerticalColumns. The result points into v, so the record must stay
    // alive while the arrays are read.
    static std::array<const CaseArray*, 7> VerticalArrays(const VerticalCaseRecord& v) {
        return {&v.TopMomentX, &v.BottomMomentX, &v.TopMomentY, &v.BottomMomentY, &v.AxialForce, &v.ShearX, &v.ShearY};
    }

    std::vector<Column> VerticalColumns() const {
        return {M("ustMx", "topMx"), M("altMx", "botMx"), M("ustMy", "topMy"), M("altMy", "botMy"),
                F("Nz", "Nz"),       F("Tx", "Tx"),       F("Ty", "Ty")};
    }

    void PanelBeamBranch() {
        // The four beam columns are counted only where the wall has no member below and its
        // BottomStorey is above 0. Their values are filled in either case.
        const std::int32_t count = (vertical_.MemberBelow == 0 && vertical_.BottomStorey > 0) ? 11 : 7;
        std::vector<Column> cols = VerticalColumns();
        cols.push_back(M("Sol M", "lft M"));
        cols.push_back(M("Sag M", "rgt M"));
        cols.push_back(F("Sol T", "Lft T"));
        cols.push_back(F("Sag T", "Rgt T"));
        Columns("LOAD CASE", cols, count, {85, 80, 80, 80, 80, 72, 72, 80, 80, 80, 80, 80}, 38);
        const auto beamArrays = [](const BeamCaseRecord& b) {
            return std::array<const CaseArray*, 4>{&b.LeftMoment, &b.RightMoment, &b.LeftShear, &b.RightShear};
        };
        bool nonlinearRead = false, capacityRead = false;
        BeamCaseRecord nonlinearBeam;
        VerticalCaseRecord nonlinearWall;
        WallCapacityRecord cap;
        FillRows(
            11,
            [&](std::int32_t r, std::int32_t i) {
                const auto v = VerticalArrays(vertical_);
                const auto b = beamArrays(beam_);
                // Columns 1 to 7 come from the wall record and 8 to 11 from the beam record, so
                // the second loop starts its array index at c - 8.
                for (std::size_t c = 1; c <= 7; ++c) Set(r, c, (*v[c - 1])[static_cast<std::size_t>(i)]);
                for (std::size_t c = 8; c <= 11; ++c) Set(r, c, (*b[c - 8])[static_cast<std::size_t>(i)]);
            },
            [&](std::int32_t r, std::int32_t i) {
                if (i >= 23 && i <= 26) {
                    // Beam and wall records are read together, because each nonlinear row needs
                    // both.
                    if (!nonlinearRead) {
                        nonlinearBeam = port_.ReadBeamRecord(in_.BeamTotal + in_.CurrentMemberNumber);
                        nonlinearWall = port_.ReadNonlinearWallRecord(beam_.PanelRecord);
                    }
                    nonlinearRead = true;
                    const std::size_t e = static_cast<std::size_t>(i - 14);
                    const auto v = VerticalArrays(nonlinearWall);
                    const auto b = beamArrays(nonlinearBeam);
                    for (std::size_t c = 1; c <= 7; ++c) Set(r, c, (*v[c - 1])[e]);
                    for (std::size_t c = 8; c <= 11; ++c) Set(r, c, (*b[c - 8])[e]);
                } else if (i >= 27 && i <= 30) {
                    if (!capacityRead) cap = port_.ReadWallCapacity(beam_.PanelRecord);
                    capacityRead = true;
                    const std::size_t k = static_cast<std::size_t>(i - 27);
                    // Cases 27 and 28 act in X and fill columns 1, 2 and 6; 29 and 30 act in Y and
                    // fill 3, 4 and 7. The wall has one moment capacity, shown at top and bottom
                    // alike.
                    const bool x = i <= 28;
                    Set(r, x ? 1 : 3, cap.CapacityMoment[k]);
                    Set(r, x ? 2 : 4, cap.CapacityMoment[k]);
                    Set(r, 5, cap.CapacityAxial[k]);
                    Set(r, x ? 6 : 7, cap.CapacityShear[k]);
                }
            });
    }

    void ColumnBranch() {
        // Must come after BuildRows, which resets this field. A single piece leaves it at 0.
        if (in_.FeaResultsFlag == 1.0f && vertical_.FeaPieceCount > 1)
            LoadCaseTable.StripMultiColumn = vertical_.FeaPieceCount;
        Columns("LOAD CASE", VerticalColumns(), 7, {85, 82, 91, 91, 91, 91, 91, 91}, 38);
        bool nonlinearRead = false, capacityRead = false;
        VerticalCaseRecord nonlinear;
        ColumnCapacityRecord cap;
        FillRows(
            7,
            [&](std::int32_t r, std::int32_t i) {
                const auto v = VerticalArrays(vertical_);
                for (std::size_t c = 1; c <= 7; ++c) Set(r, c, (*v[c - 1])[static_cast<std::size_t>(i)]);
            },
            [&](std::int32_t r, std::int32_t i) {
                if (i >= 23 && i <= 26) {
                    // The nonlinear record of a column lies ColumnTotal places after its ordinary
                    // one.
                    if (!nonlinearRead) nonlinear = port_.ReadColumnRecord(in_.ColumnTotal + in_.CurrentMemberNumber);
                    nonlinearRead = true;
                    const auto v = VerticalArrays(nonlinear);
                    for (std::size_t c = 1; c <= 7; ++c) Set(r, c, (*v[c - 1])[static_cast<std::size_t>(i - 14)]);
                } else if (i >= 27 && i <= 30) {
                    if (!capacityRead) cap = port_.ReadColumnCapacity(in_.CurrentMemberNumber);
                    capacityRead = true;
                    const std::size_t k = static_cast<std::size_t>(i - 27);
                    const bool x = i <= 28;
                    // Unlike a wall, a column has separate moment capacities at top and bottom.
                    // The other direction's columns keep the 0 from FillRows.
                    Set(r, x ? 1 : 3, cap.CapacityMomentTop[k]);
                    Set(r, x ? 2 : 4, cap.CapacityMomentBottom[k]);
                    Set(r, 5, cap.CapacityAxial[k]);
                    Set(r, x ? 6 : 7, cap.CapacityShear[k]);
                }
            });
    }

    void FoundationBranch(std::int32_t count) {
        const FoundationCaseRecord f = port_.MainFoundationRecord();
        // Kinds 7 and 9 arrive with 6 columns of end forces like a beam, kind 8 with 3 columns.
        // The number also limits how many of the stored values are read below.
        if (count == 6)
            Columns(LangText("KOMBINASYON", "LOAD CASE  "),
                    {M("Sol M", "lft M"), M("Sag M", "rgt M"), F("Sol T", "Lft T"), F("Sag T", "Rgt T"),
                     M("Sol Mb", "Lft Mb"), M("Sag Mb", "Rgt Mb")},
                    6, {85, 88, 88, 88, 88, 88, 88}, 22);
        else
            Columns(LangText("KOMBINASYON", "LOAD CASE  "), {M("Mx", "Mx"), M("My", "My"), F("Nz", "Nz")}, 3,
                    {85, 88, 88, 88}, 22);
        FillRows(
            static_cast<std::size_t>(count),
            [&](std::int32_t r, std::int32_t i) {
                for (std::size_t c = 1; c <= static_cast<std::size_t>(count); ++c)
                    Set(r, c, f.FoundationValue[c - 1][static_cast<std::size_t>(i)]);
            },
            [](std::int32_t, std::int32_t) {});
    }

    void PileBranch() {
        const CaseArray axial = port_.ReadPileAxialForce(in_.CurrentMemberNumber);
        // The single force column is wider than usual and gets a decimal length of 12 instead of
        // the default 10.
        Columns(LangText("KOMBINASYON", "LOAD CASE  "), {F("Nz", "Nz")}, 1, {95, 100}, 22, 12);
        FillRows(
            1, [&](std::int32_t r, std::int32_t i) { Set(r, 1, axial[static_cast<std::size_t>(i)]); },
            [](std::int32_t, std::int32_t) {});
    }

    void ScaleVerticalSeismic() {
        LoadCaseTableState& t = LoadCaseTable;
        // 0 means the table has no vertical seismic row, and then nothing is scaled.
        std::int32_t last = 0;
        for (std::int32_t r = 1; r <= t.RowCount; ++r)
            if (t.CaseKind[r] == VerticalSeismic) last = r;
        if (last == 0) return;
        // For a spectral acceleration of 1.2 the factor is 2/3 * 1.2 = 0.8, so a first-pattern
        // moment of 50 is shown as 40.
        const double f = (2.0 / 3.0) * in_.SpectralAccelerationS;
        for (long c = 1; c <= 7; ++c) t.CaseValue[last][c] *= f;
    }

    // Wall-effect values larger than every seismic value of their column and
    // every earlier wall-effect value are marked.
    void Mark(std::size_t columns, bool wallEffectRowsOnly) {
        LoadCaseTableState& t = LoadCaseTable;
        const auto beamArrays = std::array<const CaseArray*, 4>{&beam_.LeftMoment, &beam_.RightMoment,
                                                                &beam_.LeftShear, &beam_.RightShear};
        const auto columnArrays = VerticalArrays(vertical_);
        for (std::size_t c = 1; c <= columns; ++c) {
            const CaseArray& a = wallEffectRowsOnly ? *columnArrays[c - 1] : *beamArrays[c - 1];
            double start = 0;
            // The seismic values are read unscaled from the record, so they take the column factor
            // here to compare with table cells, which already carry it.
            for (std::size_t k = 9; k <= 12; ++k) start = std::max(start, std::fabs(static_cast<double>(a[k]) * columns_[c - 1].factor));
            float running = static_cast<float>(start);
            for (std::int32_t r = 1; r <= t.RowCount; ++r) {
                const std::int32_t i = t.CaseIndex[r];
                // Index 18 to 21 picks the rows; for columns the kind must agree as well, since
                // other kinds can use an index in this range.
                if (i < 18 || i > 21) continue;
                if (wallEffectRowsOnly && t.CaseKind[r] != WallEffect) continue;
                const double v = std::fabs(t.CaseValue[r][static_cast<long>(c)]);
                // Strictly larger, compared in single precision. With a seismic maximum of 50 and
                // wall effects 40, 60, 55 and 70, the marks go to 60 and 70; 55 fails against the
                // raised 60.
                if (static_cast<float>(v) > running) {
                    running = static_cast<float>(v);
                    t.CaseMark[r][static_cast<long>(c)] = -1;
                }
            }
        }
    }

    LoadCasePort& port_;
    const LoadCaseInputs& in_;
    // Not owned. Null means the beam values come from the port's main record.
    const BeamCaseRecord* sheetBeam_;
    BeamCaseRecord beam_;
    VerticalCaseRecord vertical_;
    bool panelBeam_ = false;
    std::vector<Column> columns_;
};

}  // namespace

void SetLoadCasePort(LoadCasePort* port) { registered = port; }
LoadCasePort* CurrentLoadCasePort() { return registered; }

std::string TemperatureText(float change) { return StrDot(change); }

void LoadCaseNames() {
    if (!registered) return;
    // The inputs are held here for the whole run, because Builder keeps only a reference to them.
    const LoadCaseInputs in = registered->Inputs();
    Builder(*registered, in, nullptr).Run();
}

void LoadCaseNames(const BeamCaseRecord& beam) {
    if (!registered) return;
    const LoadCaseInputs in = registered->Inputs();
    Builder(*registered, in, &beam).Run();
}

void FillFeaCasePickers() {
    if (!registered) return;
    const LoadCaseInputs in = registered->Inputs();
    const bool fea = in.FeaResultsFlag == 1.0f;
    // These two cases are offered even without finite element results.
    std::vector<std::string> cases = {PatternNames[0], PatternNames[1]};
    std::vector<std::string> parts = {"M11 Plate moment", "M22 Plate moment"};
    if (fea) {
        // The full list keeps each entry at its case index: patterns 1 to 7, soil 8, seismic 9 to
        // 12, wind 13 and 14, thermal 15. Soil and thermal are therefore added even when their
        // loads are zero, unlike in BuildRows.
        for (int i = 2; i < 7; ++i) cases.push_back(PatternNames[i]);
        cases.push_back(LangText("Zemin itkisi", "Soil"));
        for (const Pair& p : SeismicNames) cases.push_back(Lang(p));
        cases.push_back(LangText("X-Ruzgar", "X-Wind"));
        cases.push_back(LangText("Y-Ruzgar", "Y-Wind"));
        cases.push_back(LangText("Isi etkisi", "Thermal") + " (" + TemperatureText(in.Setting7_2) + "°C)");
        parts.push_back(LangText("Q12 Plate kesme gerilmesi", "Q12 Plate shear stress"));
        parts.push_back(LangText("N11 Plate duzlem gerilmesi", "N11 Plate plane stress"));
        parts.push_back(LangText("N22 Plate duzlem gerilmesi", "N22 Plate plane stress"));
    }
    // Added after the optional parts, so it is last in both lists: entry 3 without finite element
    // results and entry 6 with them.
    parts.push_back("M12 Plate moment");
    registered->SetFeaCasePickers(cases, parts);
    if (in.FeaResultsFlag == 0) registered->UntickFeaSlabMovie();
}

}  // namespace common
