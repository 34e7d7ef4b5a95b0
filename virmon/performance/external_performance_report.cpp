/*
 * Turns the result files of an external performance analysis, one per earthquake level DD1 to DD4,
 * into a text report. ReportExternalPerformance chooses where the lines go, and
 * WriteExternalPerformanceReport reads the files in order and adds a header, a beam table and a
 * column table for each. The section part of a member's rows is worked out once and kept for later
 * levels, while strains and damage come from the file of the level. The storey damage and drift
 * part follows once, from the last file read. Strain zones and material cells depend on the
 * material currently set, so it is set again for each member.
 */
#include "virmon/performance/external_performance_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "common/picture/perform_result_file.h"
#include "engineering/performance/perform_member_ties.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/circle_section.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/performance_services.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using common::PadRight;
using K = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::PerformanceMemberRecord;

constexpr const char* SettingsApp = "Melvora V14.0";
constexpr double Pi = 3.14159265358979323846;

const char* const LevelCodes[4] = {"MH", "BH", "IH", "GB"};
// Levels count from 0 here, unlike the zones 1 to 4 of the strain classifiers. Any value outside 0
// to 2, negative ones included, shows the last code.
std::string LevelCode(int level) { return common::DamageCodeText(LevelCodes[level >= 0 && level <= 2 ? level : 3]); }

// The four strain cells and the damage cell of one end.
std::string StrainCells(float minEc, float maxEc, float minEs, float maxEs, std::uint8_t ratio, std::uint8_t level,
                        double ke) {
    // The cells come out in the order of the table heading: minimum and maximum concrete strain,
    // minimum and maximum steel strain, damage. The limit texts are not shown, only the zone
    // codes.
    std::string s;
    for (const float ec : {minEc, maxEc}) {
        std::string limit, code;
        // The file's ratio is in per cent and scales the concrete limits: 65 gives cb = 0.65. The
        // steel limits take no such factor. The classifier takes cb by non-const reference, so it
        // needs a variable.
        double cb = ratio / 100.0;
        ClassifyConcreteStrainDamage(std::fabs(ec), ke, 1, limit, code, cb);
        // The zone is found from the magnitude, but the printed value keeps its sign: -0.0021 is
        // shown as -2.100.
        s += FieldNum(1000.0 * ec, 8, 3) + "  " + code + " \xA1";
    }
    for (const float es : {minEs, maxEs}) {
        std::string limit, code;
        // The steel classifier also takes its strain by non-const reference, so the magnitude is
        // stored in a double first.
        double e = std::fabs(es);
        ClassifySteelStrainDamage(e, limit, code);
        s += FieldNum(1000.0 * es, 8, 3) + "  " + code + " \xA1";
    }
    // The damage cell repeats the level stored in the file; it is not derived from the four zones
    // in front of it.
    return s + "  " + LevelCode(level) + "  \xA1";
}

// Opens the second row of a member and reads the material in force, so SetElementMaterial must
// have been called for that member. A stored strength of 250 is shown as C25.
std::string MaterialCell() {
    const common::MaterialState& mat = common::Materials;
    // The literal is split because C is a hexadecimal digit: written in one piece, the escape
    // would swallow it.
    return PadRight("\xA1" "C" + FormatNum(mat.ConcreteClassStrength[mat.CurrentConcreteClass] / 10, "###") + "/" +
                        common::SteelClassName(mat.CurrentSteelClass),
                    10);
}

// Returns a reference, so the empty record for an index outside the table has to be static to
// outlive the call. Such a member prints with the record's default values.
const PerformanceMemberRecord& MemberOf(const std::vector<PerformanceMemberRecord>& t, std::int32_t i) {
    static const PerformanceMemberRecord none{};
    return i >= 0 && static_cast<std::size_t>(i) < t.size() ? t[static_cast<std::size_t>(i)] : none;
}

// The members both the file and the project hold; a file whose count
// differs from the project's is said after the table.
std::int32_t CommonCount(std::int32_t project, const std::vector<PerformanceMemberRecord>& t) {
    // Slot 0 of the file's table is not a member, so 41 entries mean 40 members. An empty table
    // gives -1, and the loops from 1 then do not run.
    return std::min<std::int32_t>(project, static_cast<std::int32_t>(t.size()) - 1);
}

// Says nothing when both counts agree. It compares with the project's full total, while the tables
// run only to the smaller of the two counts.
void CountNote(ReportLines& out, std::int32_t project, const std::vector<PerformanceMemberRecord>& t, bool beams) {
    const std::int32_t file = static_cast<std::int32_t>(t.size()) - 1;
    if (file == project) return;
    out.AddItem(beams ? LangText("UYARI: Sonuç dosyası " + std::to_string(file) + " kiriş, proje " + std::to_string(project) +
                                     " kiriş tutuyor; ikisinde olanlar listelendi.",
                                 "WARNING: the result file holds " + std::to_string(file) + " beams, the project " +
                                     std::to_string(project) + "; the beams of both are listed.")
                      : LangText("UYARI: Sonuç dosyası " + std::to_string(file) + " kolon, proje " + std::to_string(project) +
                                     " kolon tutuyor; ikisinde olanlar listelendi.",
                                 "WARNING: the result file holds " + std::to_string(file) + " columns, the project " +
                                     std::to_string(project) + "; the columns of both are listed."),
                5);
}

// The cells of a member's two rows that do not depend on the level file
// (section, bars, ties, confinement), worked out at the first level that
// lists the member and taken again by the other levels.
struct RowStart {
    // Set last, after both texts and both indices are filled, so that later levels can rely on the
    // whole row.
    bool done = false;
    std::string first, second;
    // Confinement indices of the two rows. They are kept because StrainCells needs them again at
    // each level to place the concrete limits.
    double ke1 = 0, ke2 = 0;
};

// Lives for a single report run, so a change of sections or bars in the project shows up in the
// next report.
struct RowStarts {
    std::vector<char> beamListed;
    std::vector<RowStart> beams, columns;
    // Grows the list on demand, so members need no slot reserved beforehand. Growing can move the
    // elements, so a reference from an earlier call must not be used after a later one.
    static RowStart& Of(std::vector<RowStart>& rows, std::int32_t i) {
        if (rows.size() <= static_cast<std::size_t>(i)) rows.resize(static_cast<std::size_t>(i) + 1);
        return rows[static_cast<std::size_t>(i)];
    }
};

// Writes two lines per beam, left end and right end. The first level that lists a beam computes
// its section cells; each level then adds its own shear ratio, strains and damage.
void BeamTable(ReportLines& out, int n, const common::PerformResults& r, RowStarts& starts) {
    const model::ProjectModel& m = model::Model;
    const bool existing = model::ResultFiles.ExistingRebarMode != 0;
    out.AddItem(LangText(" DD" + std::to_string(n) + "-KİRİŞ ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS RAPORU",
                         " DD" + std::to_string(n) + " BEAMS STRAIN CHORDS PERFORMANCE REPORT"),
                12);
    out.AddItem("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ¿");
    out.AddItem(LangText("¡ KİRİŞ       ¡ Bw/D¡ Asw/s¡  Asu ¡  Asa ¡ Ve/Vr¡ minêc×10³   ¡ maxêc×10³   ¡ minês×10³   ¡ maxês×10³   ¡ Hasar¡",
                         "¡ BEAM        ¡ Bw/D¡ Asw/s¡  Asu ¡  Asa ¡ Ve/Vr¡ minêc×10³   ¡ maxêc×10³   ¡ minês×10³   ¡ maxês×10³   ¡Damage¡"));
    out.AddItem("¡             ¡  cm ¡cm²/cm¡  cm² ¡  cm² ¡      ¡             ¡             ¡             ¡             ¡      ¡");
    out.AddItem("ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´");
    const std::string separator =
        "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
    const std::string bottom =
        "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ";
    // Whether an entry is listed: not a panel and not a repeat of the one before.
    const std::int32_t count = CommonCount(m.BeamTotal, r.Beams);
    std::vector<char>& listed = starts.beamListed;
    // The flags are kept from level to level and rebuilt only when the number of common beams
    // changes. With 40 beams the size is 42, so a next file with 38 needs 40 and triggers the
    // rebuild.
    if (listed.size() != static_cast<std::size_t>(std::max(count, 0)) + 2) {
        listed.assign(static_cast<std::size_t>(std::max(count, 0)) + 2, 0);
        std::int32_t last = 0;
        for (std::int32_t i = 1; i <= count; ++i) {
            const model::BeamEntry& e = m.BeamTable[i];
            model::BeamRecord br;
            rt::Get(model::BeamFileNo, i, br);
            // `last` moves on only when a beam is listed, so a panel entry that is passed over
            // does not hide a following entry with the same number.
            if (e.Number != last && br.Get(model::BeamRecord::PanelRecord) < 1) {
                listed[static_cast<std::size_t>(i)] = 1;
                last = e.Number;
            }
        }
    }
    // The end-of-table look-ahead, computed once: the last listed entry.
    std::int32_t lastListed = 0;
    // Searched from the end, because the last common beam may be a panel or a repeat. The entry
    // found closes the table with the bottom border instead of a separator.
    for (std::int32_t i = count; i >= 1 && lastListed == 0; --i)
        if (listed[static_cast<std::size_t>(i)]) lastListed = i;
    for (std::int32_t i = 1; i <= count; ++i) {
        if (!listed[static_cast<std::size_t>(i)]) continue;
        RowStart& row = RowStarts::Of(starts.beams, i);
        if (!row.done) {
            const model::BeamEntry& e = m.BeamTable[i];
            std::int32_t set = e.MaterialNumber;
            // Must come before the capacity and confinement calculations and before MaterialCell,
            // which reads the material in force.
            common::SetElementMaterial(set);
            double bottom1 = 0, top1 = 0, bottom2 = 0, top2 = 0, clear = 0;
            std::int16_t bw = 0, d1 = 0, d2 = 0, c1 = 0, c2 = 0;
            // Gives the steel areas, widths and depths of both ends through its reference
            // arguments; the flag 1 selects the existing reinforcement.
            BeamCapacity(i, existing ? 1 : 0, bottom1, top1, bottom2, top2, clear, bw, d1, d2, c1, c2);
            // Taken after BeamCapacity on purpose: nothing else in this function loads the beam's
            // bar record into the work buffer, so an earlier read would see the bars of another
            // beam.
            const K& k = model::WorkBuffers.BeamRebar[0];
            // Area of the two legs of one stirrup. The number of stirrup sets multiplies it only
            // for `ay` below, not in the printed cell.
            double asw = BarArea(2, k.Get(K::StirrupDiameter));
            double s = engineering::PerformBeamStirrupSpacing(k, engineering::ViewerPerformStirrupRules);
            double legs = k.Get(K::StirrupSets);
            // The confinement calculation uses the left end only: its depth d1 with top1 and
            // bottom1 as the steel areas. The right end's values serve just for printing.
            double w = bw, h = d1, bf = 0, as = top1, as2 = bottom1, ax = asw, ay = legs * asw, phi = 0, es = 0, ec = 0, x = 0,
                   ke = 0, ft = 0, fy = 0;
            ConfinedConcreteModel(set, w, h, bf, as, as2, ax, ay, s, phi, es, ec, x, legs, ke, ft, fy);
            const std::string label = common::ElementName(e.Number, m.BeamDivisor) + "       ";
            // The first row carries the upper half of each double heading and the second row the
            // lower half: width over depth, stirrup area over spacing. The steel areas belong to
            // the end that the row names.
            row.first = "\xA1" + common::ElementLetter("K") + label.substr(0, 8) + LangText(" Sol¡", " Lft¡") + FieldNum(bw, 4, 0) +
                        " \xA1" + FieldNum(asw, 5, 2) + " \xA1" + FieldNum(top1, 5, 1) + " \xA1" + FieldNum(bottom1, 5, 1) + " \xA1";
            row.second = MaterialCell() + LangText(" Sag¡", "  Rgt¡") + FieldNum(e.Depth, 4, 0) + " \xA1" + FieldNum(s, 5, 0) +
                         " \xA1" + FieldNum(top2, 5, 1) + " \xA1" + FieldNum(bottom2, 5, 1) + " \xA1";
            // Both ends share the index worked out from the left end.
            row.ke1 = row.ke2 = ke;
            row.done = true;
        }
        // The steel zone codes take the member's own steel class at every
        // level, also where its row cells come from an earlier level.
        common::SetElementMaterial(m.BeamTable[i].MaterialNumber);
        // Looked up at each level, since the strains and ratios change from file to file while the
        // row beginnings do not.
        const PerformanceMemberRecord& p = MemberOf(r.Beams, i);
        // Ratios are stored in per cent, so 87 prints as 0.87.
        out.AddItem(row.first + FieldNum(p.ShearRatio1 / 100.0, 5, 2) + " \xA1" +
                    StrainCells(p.MinConcreteStrain1, p.MaxConcreteStrain1, p.MinSteelStrain1, p.MaxSteelStrain1, p.ShearRatio1,
                                p.DamageLevel1, row.ke1));
        out.AddItem(row.second + FieldNum(p.ShearRatio2 / 100.0, 5, 2) + " \xA1" +
                    StrainCells(p.MinConcreteStrain2, p.MaxConcreteStrain2, p.MinSteelStrain2, p.MaxSteelStrain2, p.ShearRatio2,
                                p.DamageLevel2, row.ke2));
        out.AddItem(i == lastListed ? bottom : separator);
    }
    CountNote(out, m.BeamTotal, r.Beams, true);
}

// Works like BeamTable, with the top and bottom of a column as its two rows. The section kind
// decides how the steel area is summed and what has to be prepared before the confinement
// calculation.
void ColumnTable(ReportLines& out, int n, const common::PerformResults& r, RowStarts& starts) {
    const model::ProjectModel& m = model::Model;
    const bool existing = model::ResultFiles.ExistingRebarMode != 0;
    out.AddItem(LangText(" DD" + std::to_string(n) + "-KOLON ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS RAPORU",
                         " DD" + std::to_string(n) + " COLUMS STRAIN CHORDS PERFORMANCE REPORT"),
                12);
    out.AddItem("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ¿");
    out.AddItem(LangText("¡ KOLON       ¡Bx/By¡ Asw/s¡ äAs  ¡ Ve/Vr¡ minêc×10³   ¡ maxêc×10³   ¡ minês×10³   ¡ maxês×10³   ¡ Hasar¡",
                         "¡ COLUMN      ¡Bx/By¡ Asw/s¡ äAs  ¡ Ve/Vr¡ minêc×10³   ¡ maxêc×10³   ¡ minês×10³   ¡ maxês×10³   ¡Damage¡"));
    out.AddItem("¡             ¡  cm ¡cm²/cm¡  cm² ¡      ¡             ¡             ¡             ¡             ¡      ¡");
    const std::string separator =
        "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
    out.AddItem(separator);
    const std::string bottom =
        "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ";
    const std::int32_t count = CommonCount(m.ColumnTotal, r.Columns);
    std::int32_t lastListed = 0;
    {
        std::int32_t last = 0;
        // Uses the same rule for repeated numbers as the main loop below. The two must stay alike,
        // or the bottom border lands on the wrong row or on none.
        for (std::int32_t i = 1; i <= count; ++i)
            if (m.ColumnTable[i].Number != last) {
                lastListed = i;
                last = m.ColumnTable[i].Number;
            }
    }
    std::int32_t last = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        const model::ColumnEntry& e = m.ColumnTable[i];
        // A run of entries with the same number is listed once, by its first entry.
        if (e.Number == last) continue;
        last = e.Number;
        RowStart& row = RowStarts::Of(starts.columns, i);
        if (!row.done) {
            VM column;
            rt::Get(model::ColumnFileNo, i, column);
            // A reference into the shared work buffer, not a copy, so bars exchanged by the calls
            // below are seen through `rebar` as well.
            VR& rebar = model::WorkBuffers.Rebar[0];
            // The designed bars are read first and the existing ones are then put over them. In
            // the reverse order the file read would overwrite the surveyed bars.
            rt::Get(model::VerticalRebarFileNo, i, rebar);
            std::int32_t set = e.MaterialNumber;
            common::SetElementMaterial(set);
            int kindOne = 1;
            if (existing) model::UseExistingRebar(kindOne, i, 0);
            const std::int32_t position = model::MemberInStorey(e.Number, m.ColumnDivisor);
            // A position outside the node table counts as kind 1, the rectangle.
            int kind = m.NodeTable.InRange(position) ? m.NodeTable[position].Kind : 1;
            // Columns past the ordinary ones are polygons regardless of the node table. A project
            // with an ordinary count of 0 keeps the kind found above.
            if (i > m.ColumnCount && m.ColumnCount > 0) kind = 3;
            double bx = e.SizeX, by = e.SizeY, sumAs = 0;
            // A circle has one size, so by is set equal to bx and both rows print the diameter.
            if (kind == 2) {
                // Prepares the circle's section for the confinement calculation further down, so
                // it must run even though the steel area needs only the bar count and diameter.
                CircleSectionPoints(i, rebar);
                sumAs = BarArea(rebar.Get(VR::MainBarCount), rebar.Get(VR::MainBarDiameter));
                by = bx;
            } else if (kind == 3) {
                // With designed bars the polygon outline has to be loaded here before its bars. A
                // polygon number outside 1 to 4001 loads outline 0.
                if (!existing) {
                    const long k = i - m.ColumnCount;
                    common::LoadElementPolygon(k >= 1 && k <= 4001 ? m.PolygonColumnTable[static_cast<int>(k)].OutlineTag : 0);
                }
                // The column's own bars, never those the last section left:
                // under the existing-reinforcement mode its surveyed ones.
                LoadPolygonColumnBarLines(i, existing, column.Get(VM::WallDirection), rebar.Get(VR::WebBarCode));
                for (std::int32_t b = 1; b <= ColumnBars.BarCount(); ++b) {
                    ColumnBar& bar = ColumnBars.Bars[static_cast<std::size_t>(b)];
                    // A missing diameter is taken as 12. As `bar` is a reference, the value is
                    // written back and the confinement calculation uses it too, not just the sum.
                    if (bar.Diameter == 0) bar.Diameter = 12;
                    // Bars with a negative diameter stay in the list but add nothing to the steel
                    // area.
                    if (bar.Diameter > 0) sumAs += BarArea(1, bar.Diameter);
                }
                // The confinement below stands on these bars too.
                SectionBarsFromColumnBars();
                by = bx;
            } else {
                // Sets up the rectangular section for the confinement runs below; the steel area
                // is summed separately from the bar record.
                ColumnSectionCapacity(i, 1, column, rebar);
                // WebBarCode is used as a bar diameter here: web bars and main bars are two
                // groups, each with its own count and diameter.
                sumAs = BarArea(rebar.Get(VR::WebBarCount), rebar.Get(VR::WebBarCode)) +
                        BarArea(rebar.Get(VR::MainBarCount), rebar.Get(VR::MainBarDiameter));
            }
            // The stirrup legs of the two directions; a section of no known
            // kind counts as a rectangle, as for its sizes above.
            std::int32_t legsA = 0, legsB = 0;
            engineering::PerformColumnTieLegs(kind == 0 ? 1 : kind, column, rebar, bx, by, legsA, legsB);
            const double a = legsA, b = legsB;
            // Read after the bars are settled, so under the existing-reinforcement mode the
            // spacing belongs to the surveyed ties.
            double s = engineering::PerformColumnTieSpacing(rebar);
            double asw = BarArea(2, rebar.Get(VR::TieDiameter));
            // Runs the moment-curvature calculation at zero axial force and returns just the
            // confinement index. Its arguments are set up anew on each call, so whatever the first
            // run leaves in them cannot reach the second.
            const auto confinement = [&](std::int32_t bend, double dimB, double dimH, double legs) {
                double nn = 0, ay = asw, ax = asw, sp = s, phi = 0, es = 0, ec = 0, x = 0, ke = 0, fc = 0;
                SectionMomentCurvature(set, nn, bend, dimB, dimH, ay, ax, sp, phi, es, ec, x, legs, ke, fc);
                return ke;
            };
            // Bending 1 takes the sizes as (by, bx) with the first leg count; bending 3 below
            // takes them swapped with the second. Sizes and legs have to change together with the
            // bending number.
            row.ke1 = confinement(1, by, bx, a);
            const std::string label = common::ElementName(e.Number, m.ColumnDivisor) + "       ";
            row.first = "\xA1" + common::ElementLetter("S") + label.substr(0, 8) + LangText(" üst¡", " top¡") + FieldNum(bx, 4, 0) +
                        " \xA1" + FieldNum(asw, 5, 2) + " \xA1" + FieldNum(sumAs, 5, 1) + " \xA1";
            // Unlike a beam, a column has two indices: the top row uses the one of bending 1 and
            // the bottom row the one of bending 3.
            row.ke2 = confinement(3, bx, by, b);
            // Both rows show the same total steel area, since it belongs to the whole section and
            // not to one end.
            row.second = MaterialCell() + LangText(" alt¡", "  bot¡") + FieldNum(by, 4, 0) + " \xA1" + FieldNum(s, 5, 0) + " \xA1" +
                         FieldNum(sumAs, 5, 1) + " \xA1";
            row.done = true;
        }
        common::SetElementMaterial(e.MaterialNumber);
        const PerformanceMemberRecord& p = MemberOf(r.Columns, i);
        // The row beginning may come from an earlier level; all that follows it is taken from the
        // present file.
        out.AddItem(row.first + FieldNum(p.ShearRatio1 / 100.0, 5, 2) + " \xA1" +
                    StrainCells(p.MinConcreteStrain1, p.MaxConcreteStrain1, p.MinSteelStrain1, p.MaxSteelStrain1, p.ShearRatio1,
                                p.DamageLevel1, row.ke1));
        out.AddItem(row.second + FieldNum(p.ShearRatio2 / 100.0, 5, 2) + " \xA1" +
                    StrainCells(p.MinConcreteStrain2, p.MaxConcreteStrain2, p.MinSteelStrain2, p.MaxSteelStrain2, p.ShearRatio2,
                                p.DamageLevel2, row.ke2));
        out.AddItem(i == lastListed ? bottom : separator);
    }
    CountNote(out, m.ColumnTotal, r.Columns, false);
}

// Writes the site, class and target lines of one level. n must be 1 to 4, as it indexes the
// probability texts and the spectral values directly.
void LevelHeader(ReportLines& out, int n, const SeismicReportInputs& in) {
    // Has to run first, because it works out the classes that are read from PerformanceTargets on
    // the next line.
    PerformanceTargetsReport(in, 0);
    const engineering::SeismicClasses& c = PerformanceTargets.Classes;
    const int bks = c.Use, bys = c.Height, dts = c.Design;
    // The target depends on the DD2 value at each level, whichever level is being printed; the Sds
    // line further down shows the level's own value.
    const double sds2 = in.Sds[2];
    static const char* const probTr[5] = {"", "50 yılda aşılma olasılığı %2", "50 yılda aşılma olasılığı %10",
                                          "50 yılda aşılma olasılığı %50", "50 yılda aşılma olasılığı %68"};
    static const char* const probEn[5] = {"", "2% of the probability of overtaking in 50 years",
                                          "10% of the probability of overtaking in 50 years",
                                          "50% of the probability of overtaking in 50 years",
                                          "68% of the probability of overtaking in 50 years"};
    // Stays a dash for DD2 and DD4, and for DD3 unless sds2 is at least 0.5 and the use class is
    // 1. For DD1, height class 1 with sds2 = 0.42 gives collapse prevention, while height class 3
    // gives controlled damage.
    std::string target = "-";
    if (n == 1)
        target = bys == 1 && (sds2 < 0.5 || bks != 1)
                     ? LangText("Göçmenin önlenmesi performans düzeyi (GÖ)", "Collapse Prevention performance level (GÖ)")
                     : LangText("Kontrollu hasar performans düzeyi (KH)", "Controlled damage performance level (KH)");
    else if (n == 3 && sds2 >= 0.5 && bks == 1)
        target = LangText("Sınırlı hasar performans düzeyi (SH)", "Limited damage performans level (SH)");
    out.AddItem(PadRight(LangText("    DEPREM YER HAREKETİ DÜZEYİ", "    SEISMIC GROUND MOVEMENT LEVEL"), 50) + ": DD" + std::to_string(n) +
                "   " + LangText(probTr[n], probEn[n]));
    out.AddItem(PadRight(LangText("    HEDEF PERFORMANS", "    TARGET PERFORMANCE"), 50) + ": " + target);
    // Adding 64 turns the class number into a letter: 1 gives A and 3 gives C, so class 3 prints
    // as ZC.
    out.AddItem(LangText("    ZEMİN SINIFI                                  : ", "    SOIL CLASS                                    : ") +
                "Z" + std::string(1, static_cast<char>(64 + in.SoilClass)));
    out.AddItem(LangText("    BİNA KOORDİNATI               (ENLEM/BOYLAM)  : ", "    BUILDING COORDINATE      (LATITUDE/LONGITUDE) : ") +
                FormatNum(in.Latitude, "########0.0#######") + "° / " + FormatNum(in.Longitude, "########0.0#######") + "°");
    out.AddItem(LangText("    TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı : ", "    SPECTRAL ACCERALATION FACTOR          Sds/Sdı : ") +
                FieldNum(in.Sds[n], 5, 3) + " / " + FieldNum(in.Sd1[n], 5, 3));
    out.AddItem(LangText("    SİSTEM DAYANIM FAZLALIĞI KATSAYISI       D    : ", "    SYSTEM OVERSTRENGTH FACTOR               D    : ") +
                FieldNum(in.D, 5, 2));
    // Use class 1 appends an "a", so design class 1 prints as 1a. With code index 8 a letter made
    // from the use class stands instead: 1 gives A, 2 gives B.
    const std::string dtsText = model::Options.SeismicCodeIndex() != 8 ? std::to_string(dts) + (bks == 1 ? "a" : "")
                                                                       : std::string(1, static_cast<char>(64 + bks));
    out.AddItem(LangText("    DEPREM TASARIM SINIFI                   DTS   : ", "    SEISMIC DESIGN CLASS                    SDC   : ") + dtsText);
    out.AddItem(LangText("    BİNA YÜKSEKLİK SINIFI                   BYS   : ", "    BUILDING HEIGHT CLASS                   BHC   : ") +
                std::to_string(bys) + "   Hn=" + FormatNum(c.Hn, "###0.0##") + "m");
    out.AddItem(LangText("    BİNA KULLANIM  SINIFI                   BKS   : ", "    BUILDING USE CLASS                      BUC   : ") +
                std::to_string(bks) + "   I = " + FormatNum(in.I, "#0.0#"));
    out.AddItem("");
}

// The general number form with a point, a blank in front of a number that is
// not negative.
std::string GeneralNumber(double v) { return rt::Str(v); }

// Writes the damage table for X and Y, the building's overall damage, then the drift tables. Slot
// 0 of the storey, drift and drift-storey lists is no entry, so the loops start at 1.
void StoreyPart(ReportLines& out, const common::PerformResults& r) {
    const int levels = static_cast<int>(r.StoreyDamage.size());
    // The largest level over all storeys and both directions decides the building's damage. With
    // no storeys it stays 0, the lightest level.
    int worst = 0;
    for (int d = 0; d < 2; ++d) {
        out.AddItem(std::string(d == 0 ? "X" : "Y") + LangText(" yönü performans sonucu", " direction performance result"), 12);
        out.AddItem("ÚÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄ¿");
        out.AddItem(LangText("¡   ¡     Sınırlı Hasar      ¡     Belirgin Hasar     ¡      İleri Hasar       ¡     Göçme Bölgesi      ¡A/U¡",
                             "¡   ¡     Limited Damage     ¡     Life Safety        ¡   Collapse Prevention  ¡     Collaps Case       ¡D/U¡"));
        out.AddItem("¡   ÃÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÅÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÅÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÅÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÅÄÄÄ´");
        out.AddItem(LangText("¡Kat¡Kiriş¡Kolon¡ Vkol ¡%Vkol¡Kiriş¡Kolon¡ Vkol ¡%Vkol¡Kiriş¡Kolon¡ Vkol ¡%Vkol¡Kiriş¡Kolon¡ Vkol ¡%Vkol¡   ¡",
                             "¡Sto¡ Beam¡Colum¡ Vcol ¡%Vcol¡ Beam¡Colum¡ Vcol ¡%Vcol¡ Beam¡Colum¡ Vcol ¡%Vcol¡ Beam¡Colum¡ Vcol ¡%Vcol¡   ¡"));
        out.AddItem("ÃÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄ´");
        for (int j = 1; j < levels; ++j) {
            const common::StoreyDamageRecord& s = r.StoreyDamage[static_cast<std::size_t>(j)][static_cast<std::size_t>(d)];
            std::string line = "\xA1" + FieldNum(j, 3, 0) + "\xA1";
            for (int z = 0; z < 4; ++z) {
                const common::StoreyZoneGroup& g = s.Zones[static_cast<std::size_t>(z)];
                // The shear share is a fraction and prints as a percentage, so 0.35 becomes 35.
                // The fourth group ends with an extra blank, which centres the damage code in its
                // cell.
                line += FieldNum(g.Beams, 5, 0) + "\xA1" + FieldNum(g.Columns, 5, 0) + "\xA1" + FieldNum(g.ColumnShear / 10000.0, 6, 1) +
                        "\xA1" + FieldNum(g.ColumnShearShare * 100.0, 5, 0) + (z == 3 ? "\xA1 " : "\xA1");
            }
            line += LevelCode(s.DamageLevel) + "\xA1";
            out.AddItem(line);
            worst = std::max<int>(worst, s.DamageLevel);
        }
        out.AddItem("ÀÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÙ");
    }
    static const char* const zoneTr[4] = {"Sınırlı Hasar", "Kontrollu Hasar", "Göçme Önlenmesi", "Göçme Bölgesi"};
    static const char* const zoneEn[4] = {"Limited Damage", "Controled Damage", "Collapse Prevention", "Collaps Case"};
    // Keeps a level above 3 from reading past the four names.
    const int z = std::clamp(worst, 0, 3);
    out.AddItem(LangText("YAPI HASARI: ", "BUILDING DAMAGE: ") + LangText(zoneTr[z], zoneEn[z]), 4);
    out.AddItem("");
    // Fewer than two entries means no drift analysis. The function ends here, so the maximum
    // drift, the failing members and the unfinished analysis are not reported either.
    if (r.Drifts.size() < 2) return;
    out.AddItem(LangText("GÖRELİ KAT ÖTELEMELERİ", "RELATIVE STORY DRIFTS"), 12);
    for (std::size_t k = 1; k < r.Drifts.size(); ++k) {
        const common::DriftAnalysisRecord& a = r.Drifts[k];
        out.AddItem(LangText("Analiz: ", "Analysis: ") + a.Name +
                    (a.Exceeded ? LangText("  >>  Öteleme Fazla ñ", "Drifts too much ñ")
                                : LangText("  >>  Öteleme kriteri sağlandı ò", "Drift creteria provided  ò")));
        out.AddItem("ÚÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem("¡     ¡                        X yönü                ¡                        Y yönü                ¡");
        out.AddItem("¡     ÃÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÅÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ´");
        out.AddItem(LangText("¡ Kat ¡Adım¡   Eleman  ¡  d üst  ¡  d alt  ¡1000×ôd/L¡Adım¡   Eleman  ¡  d üst  ¡  d alt  ¡1000×ôd/L¡",
                             "¡Story¡Step¡   Member  ¡  d top  ¡  d bot. ¡1000×ôd/L¡Step¡   Member  ¡  d top  ¡  d bot. ¡1000×ôd/L¡"));
        out.AddItem("¡     ¡    ¡           ¡ 1000×mm ¡ 1000×mm ¡         ¡    ¡           ¡ 1000×mm ¡ 1000×mm ¡         ¡");
        out.AddItem("ÃÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
        for (std::size_t j = 1; j < a.Storeys.size(); ++j) {
            const common::StoreyDriftRecord& s = a.Storeys[j];
            // Steps are stored from 0 and shown from 1, so step 0 prints as 1. X and Y have their
            // own step and member, because the governing ones may differ between the directions.
            out.AddItem("\xA1" + FieldNum(static_cast<double>(j), 4, 0) + " \xA1" + FieldNum(s.StepX + 1, 4, 0) + "\xA1" + PadRight(s.MemberX, 11) +
                        "\xA1" + FieldNum(10000.0 * s.TopX, 9, 6) + "\xA1" + FieldNum(10000.0 * s.BottomX, 9, 6) + "\xA1" +
                        FieldNum(1000.0 * s.DriftX, 9, 6) + "\xA1" + FieldNum(s.StepY + 1, 4, 0) + "\xA1" + PadRight(s.MemberY, 11) +
                        "\xA1" + FieldNum(10000.0 * s.TopY, 9, 6) + "\xA1" + FieldNum(10000.0 * s.BottomY, 9, 6) + "\xA1" +
                        FieldNum(1000.0 * s.DriftY, 9, 6) + "\xA1");
        }
        out.AddItem("ÀÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
    }
    // Slot 0 holds the maximum average drifts, not a member. The members that fail the condition
    // start at slot 1, hence the test for at least two entries below.
    const common::DriftExceedanceRecord& mx = r.Exceedances[0];
    out.AddItem(LangText("Maksimum ortalama öteleme X:", "Maximum average drift X:") + FormatNum(mx.X, "##0.###########") + "   Y:" +
                FormatNum(mx.Y, "##0.###########"));
    if (r.Exceedances.size() >= 2) {
        out.AddItem(LangText("Göreli öteleme koşulu sağlamayan elemanlar", "Elements that do not provide a relative drift"));
        for (std::size_t k = 1; k < r.Exceedances.size(); ++k)
            out.AddItem(r.Exceedances[k].Name + ", öteleme X:" + GeneralNumber(r.Exceedances[k].X) + "   Y:" +
                        GeneralNumber(r.Exceedances[k].Y));
    }
    // The name is empty when no analysis broke off, and the line is then left out.
    if (!r.UnfinishedAnalysis.empty())
        out.AddItem(r.UnfinishedAnalysis + " analizi sonlandırılamadı(yapı stabilitesi kayboldu), yapı animasyonlarını kontrol edin.");
}

}  // namespace

// Returns how many level files were read. Levels without a file are skipped, so DD1 and DD3 alone
// give 2, with the storey part taken from DD3.
int WriteExternalPerformanceReport(ReportLines& out, const std::string& base) {
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    // Declared outside the loop because StoreyPart needs the last file's contents after the loop
    // has ended.
    common::PerformResults r;
    // Shared by all levels, so bars, sections and confinement are worked out at the first level
    // that lists a member.
    RowStarts starts;
    int read = 0;
    for (int n = 1; n <= 4; ++n) {
        std::string path = base + "_DD" + std::to_string(n) + ".PERF";
        if (!rt::FileExists(path)) continue;
        std::string errTr, errEn;
        if (!common::ReadPerformResults(path, r, errTr, errEn, SettingsApp)) {
            // A read error is shown only if the reader supplied a text. In either case the report
            // stops here: tables of earlier levels remain, but the storey part is not written.
            if (!errTr.empty()) gui::MsgBox(LangText(errTr, errEn), gui::vbOKOnly);
            return read;
        }
        ++read;
        out.AddItem(" DD" + std::to_string(n) + "-" +
                        LangText(" ZOV-PERFORM ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS ÖZET RAPORU",
                                 " ZOV-PERFORM STRAIN CHORDS PERFORMANCE SHORT REPORT"),
                    12);
        out.AddItem("");
        LevelHeader(out, n, in);
        BeamTable(out, n, r, starts);
        out.AddItem("");
        out.AddItem("");
        ColumnTable(out, n, r, starts);
        out.AddItem("");
        out.AddItem("");
    }
    // Without any file there are no storey results to show, and the report stays empty.
    if (read > 0) StoreyPart(out, r);
    return read;
}

void ReportExternalPerformance() {
    // Counts each call, including those that find no result file.
    ++PerformanceReports.ExternalRuns;
    ZovMain* w = MainWindow();
    ReportLineList lines;
    // Set only when there is a main window; otherwise the plain list above takes the lines, so the
    // report can also run without a window.
    std::unique_ptr<ReportLines> list;
    if (w != nullptr) {
        list = std::make_unique<ZovListLines>(w->ZovList1);
        common::ZovList& l = w->ZovList1;
        l.SetCaption(LangText("ZOV-PERFORM ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS RAPORU", "ZOV-PERFORM STRAIN CHORDS PERFORMANCE REPORT"));
        l.Move(w->SCR.Left() + 2, w->SCR.Top(), w->SCR.Width(), w->SCR.Height() - 2);
        // A screen narrower than 1000 pixels gets the smaller font, so that more of the wide
        // tables fits.
        l.SetFontSize(MainState.ScreenWidthPx < 1000 ? 8 : 11);
        l.SetVisible(true);
        w->Command[5].SetEnabled(true);
    }
    // The cast gives both branches the same base type, so `out` binds to the chosen object itself.
    // `lines` and `list` are declared outside the if block and so outlive it.
    ReportLines& out = list ? *list : static_cast<ReportLines&>(lines);
    // Clearing first keeps the lines of an earlier report from staying in the list; Finish comes
    // after the last line has been added.
    out.Clear();
    WriteExternalPerformanceReport(out, model::Paths.ProjectBasePath);
    out.Finish();
}

}  // namespace virmon
