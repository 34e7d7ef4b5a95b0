/*
 * Computes the shear rigidity centre of the masonry walls in each storey row and sets it out as
 * report lines. One Run carries the working data from step to step: Prepare picks out the masonry
 * walls and their geometry, RigidityTables turns these into rigidities per member and sums per
 * storey row, and the force, stress and capacity steps build on them. Results that must outlive
 * the run go into MasonryReport. The lines are collected first and sent to the main window's list
 * afterwards, with storey pictures held as marks until then.
 */
#include "virmon/masonry/rigidity_centre_report.h"

#include "engineering/masonry/basement_storeys.h"
#include "engineering/masonry/masonry_wall_values.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/picture/storey_picture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/results/masonry_fields.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "virmon/masonry/storey_pictures.h"
#include "virmon/masonry/rigidity_centre_report_walls.h"
#include "virmon/masonry/wall_axes.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

using namespace engineering::masonry;

MasonryReportState MasonryReport;

namespace masonry_report {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::BeamRecord;
using model::Model;
using VM = model::VerticalMemberRecord;

WallAreas AreasOf(const WallLine& w, double lw) { return WallAreasOf(w, lw); }

// The thickness is right-aligned in two characters before the plus sign: 8 gives " 8+" and 12
// gives "12+". Without a jacket three blanks keep the same width.
std::string JacketText(std::int32_t bc, bool riskyRules) {
    if (bc < 1 || riskyRules) return "   ";
    const std::string t = "   " + std::to_string(bc);
    return t.substr(t.size() - 2) + "+";
}

// The three added blanks let a short name fill its column: with nameWidth 5 a two-character name
// is padded exactly, and a longer one is cut at 5.
std::string WallNameText(std::int32_t member, bool alongX, std::size_t nameWidth) {
    const std::string name = common::ElementName(Model.BeamTable[member].Number, Model.BeamDivisor) + "   ";
    return "¡" + common::ElementLetter("P") + name.substr(0, std::min(nameWidth, name.size())) + (alongX ? " X" : " Y");
}

std::string Dimensions(double a, double b) {
    return common::PadRight(FormatNum(static_cast<double>(rt::CLng(a)), "####") + "×" +
                                FormatNum(static_cast<double>(rt::CLng(b)), "####"),
                            7);
}

// Cuts a longer text as well as padding a shorter one, so the column border added after it stays
// in place.
std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Takes the place of a number that has no value, right-aligned like the number: width 9 gives
// eight blanks and the dash. The width must be at least 1, since 0 would become a huge blank
// count.
std::string Dash(int width) { return std::string(static_cast<std::size_t>(width - 1), ' ') + "-"; }

namespace {

// Axis ids carry their table in the thousands: 2005 reads entry 5 of the Y axis table and 1005
// entry 5 of the X axis table. An id outside both ranges has slope 0.
double AxisSlope(std::int32_t id) {
    if (id > 2000 && id <= 3000) return common::Axes.YAxisTable[id - 2000].Coefficient1;
    if (id > 1000 && id <= 2000) return common::Axes.XAxisTable[id - 1000].Coefficient1;
    return 0;
}

// The wall of record r on line member m: its height, ends, clear length,
// direction and jacket, from the records and the beam table.
WallLine LineOf(Run& run, std::int32_t r, std::int32_t m) {
    WallLine w;
    w.Record = r;
    w.Member = m;
    const VM& wall = run.Walls.Records[static_cast<std::size_t>(r)];
    const model::BeamEntry& e = Model.BeamTable[m];
    // This has to run first: WallEnds below is given no member and depends on shared state set up
    // for this wall.
    BuildWallCentreAxes(m);
    const BeamRecord& bea = model::WorkBuffers.Beam[0];
    // V9 is divided by 100 to match the record's height: a height of 3.0 with V9 at 20 gives 3.0 -
    // 0.2 = 2.8.
    w.Hw = wall.Get(VM::Height) - e.V9 / 100.0;
    // With the own-height flag set, the member's Depth replaces the height just found, so 250
    // gives 2.5 and V9 plays no part.
    if (bea.Get(model::masonry_fields::OwnHeightFlag) > 0) w.Hw = e.Depth / 100.0;
    WallEnds(w.X1, w.Y1, w.X2, w.Y2);
    // The support values go in mirrored order, outer before inner at the start and inner before
    // outer at the end.
    w.Lw = WallClearLength(std::hypot(w.X2 - w.X1, w.Y2 - w.Y1), bea.Get(BeamRecord::StartSupportOuter),
                           bea.Get(BeamRecord::StartSupportInner), bea.Get(BeamRecord::StartColumn) >= 1,
                           bea.Get(BeamRecord::EndSupportInner), bea.Get(BeamRecord::EndSupportOuter),
                           bea.Get(BeamRecord::EndColumn) >= 1);
    // A wall along X lies on an axis with an id above 2000, whose slope AxisSlope reads from the Y
    // axis table.
    w.AlongX = e.LineAxis > 2000;
    WallDirectionFactors(w.AlongX, AxisSlope(e.LineAxis), w.Cx, w.Cy);
    w.Bw = e.Width;
    // Under the risky-building rules the jacket is not decoded at all, so RiskyRules must be set
    // before Prepare runs. Otherwise Bc is the sum of the two layers, for example 5 + 5 = 10.
    if (e.V25 != 0 && !run.RiskyRules) {
        int a = 0, c = 0;
        common::ShotcreteLayers(e.V25, a, c);
        w.Bc = a + c;
    }
    // This is a pointer, not a copy: OpeningsByMember must be filled before the lines are built
    // and stay unchanged while they are in use.
    w.Openings = &OpeningsOf(run.OpeningsByMember, m);
    return w;
}

// Preparation: the wall order, the jacket strengths, the masonry walls per
// storey row and the highest basement storey.
void Prepare(Run& run) {
    MasonryReportState& s = MasonryReport;
    // The jacket concrete is read on entry, before the loops below put the walls' own material
    // classes in work.
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    s.JacketFcd = static_cast<float>(fck / common::MaterialFactor(3));
    run.JacketFctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
    std::fill(s.StoreyMasonryWallCount.begin(), s.StoreyMasonryWallCount.end(), 0);
    BasementWallShares shares;
    const std::int32_t n = run.Walls.Count();
    run.Masonry.assign(static_cast<std::size_t>(n) + 1, false);
    run.Lines.assign(static_cast<std::size_t>(n) + 1, WallLine{});
    for (std::int32_t r = 1; r <= n; ++r) {
        const VM& wall = run.Walls.Records[static_cast<std::size_t>(r)];
        const std::int32_t m = WallLineMember(wall);
        // This also drops walls without a line member (m = 0), so m is a valid beam-table index
        // from here on.
        if (!MasonryWall(m)) continue;
        run.Masonry[static_cast<std::size_t>(r)] = true;
        const std::int32_t row = wall.Get(VM::DiaphragmRow);
        // Row 0 is counted here but gets no list in RecordsOfRow, which takes rows 1 to 1111.
        if (row >= 0 && row <= 1111) ++s.StoreyMasonryWallCount[static_cast<std::size_t>(row)];
        shares.Add(wall.Get(VM::BottomStorey), wall.Get(VM::AxialForce, 1), wall.Get(model::masonry_fields::BasementWallMark) != 0);
    }
    s.MasonryShareStorey = shares.HighestBasementStorey(Model.StoreyCount);
    // Each masonry wall once: its line, and its place in its storey row.
    run.RecordsOfRow.assign(1112, {});
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t r = run.Walls.Order[static_cast<std::size_t>(i)];
        if (!run.Masonry[static_cast<std::size_t>(r)]) continue;
        const VM& wall = run.Walls.Records[static_cast<std::size_t>(r)];
        const std::int32_t m = WallLineMember(wall);
        // The first loop left the class of the last wall it tested in work, so this wall's class
        // is set again before its line is built.
        common::SetElementMaterial(Model.BeamTable[m].MaterialNumber);
        run.Lines[static_cast<std::size_t>(r)] = LineOf(run, r, m);
        const std::int32_t row = wall.Get(VM::DiaphragmRow);
        // Records are added in the sorted order, which makes the table rows follow the line
        // members' numbers.
        if (row >= 1 && row <= 1111) run.RecordsOfRow[static_cast<std::size_t>(row)].push_back(r);
    }
}

void RigidityTables(Run& run) {
    MasonryReportState& s = MasonryReport;
    // The cap of 1111 is the last index of the tables with 1112 elements.
    const std::int32_t rows = std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, 1111);
    for (std::int32_t t = 1; t <= rows; ++t) {
        if (s.StoreyMasonryWallCount[static_cast<std::size_t>(t)] <= 0) continue;
        // An empty line with the row number marks where the wall picture goes, ahead of the table.
        run.Out.push_back({"", 0, t});
        StoreyRowSums& sums = run.Rows[static_cast<std::size_t>(t)];
        sums.SumKxY = sums.SumKyX = 0;
        double sumKx = 0, sumKy = 0;
        run.Add(std::to_string(t) + LangText(". kat kayma rijitlik merkezi", ". story shear rigidity center"));
        run.Add("ÚÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
        run.Add(LangText("¡ DUVAR  ¡(Bc+Bw) × Lw¡   Abt ¡  Abo  ¡  Kx   ¡  Ky   ¡   X   ¡   Y   ¡  Kx·Y   ¡  Ky·X   ¡Ca  (H/t)¡",
                         "¡  WALL  ¡(Bc+Bw) × Lw¡   Abt ¡  Abo  ¡  Kx   ¡  Ky   ¡   X   ¡   Y   ¡  Kx·Y   ¡  Ky·X   ¡Ca  (H/t)¡"));
        run.Add("ÃÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
        for (const std::int32_t r : run.RecordsOfRow[static_cast<std::size_t>(t)]) {
            const WallLine& w = run.Lines[static_cast<std::size_t>(r)];
            // A clear length of 0 is read as 1 m, both for the areas and for the printed length of
            // 100 cm.
            const double lw = w.Lw == 0 ? 1 : w.Lw;
            const WallAreas a = AreasOf(w, lw);
            // The work entry is indexed by line member, not by record number; ShearStressCheck
            // looks it up the same way.
            WallWork& k = run.Work[static_cast<std::size_t>(w.Member)];
            k.Dx = static_cast<float>(a.Dx);
            k.Dy = static_cast<float>(a.Dy);
            // The direction factors share out the wall's area, so a slanting wall can count
            // towards both X and Y.
            sums.SumAtx += w.Cx * a.Aw;
            sums.SumAty += w.Cy * a.Aw;
            k.Kx = static_cast<float>(a.Kx);
            k.Ky = static_cast<float>(a.Ky);
            k.X = static_cast<float>(a.X);
            k.Y = static_cast<float>(a.Y);
            sums.SumKxY += a.Kx * a.Y;
            sums.SumKyX += a.Ky * a.X;
            sumKx += a.Kx;
            sumKy += a.Ky;
            std::string line = WallNameText(w.Member, w.AlongX, 5) + "¡ " + JacketText(w.Bc, run.RiskyRules) +
                               Dimensions(w.Bw, 100 * lw);
            line = Fit(line, 22) + "¡";
            line += FieldNum(a.Abt / 10000, 7, 2) + "¡" + FieldNum(a.Abo / 10000, 7, 2) + "¡" + FieldNum(k.Kx, 7, 3) + "¡" +
                    FieldNum(k.Ky, 7, 3) + "¡" + FieldNum(k.X, 7, 2) + "¡" + FieldNum(k.Y, 7, 2) + "¡" +
                    FieldNum(a.Kx * a.Y, 9, 4) + "¡" + FieldNum(a.Ky * a.X, 9, 4) + "¡" +
                    (a.SlendernessKnown ? FieldNum(a.Ca, 9, 3) : Dash(9)) + "¡";
            run.Add(line);
        }
        run.Add("ÀÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
        run.Add(LangText("   Kat toplamı                     ", "   Story total                     ") + FieldNum(sumKx, 8, 2) +
                FieldNum(sumKy, 8, 2) + std::string(17, ' ') + FieldNum(sums.SumKxY, 9, 3) + FieldNum(sums.SumKyX, 10, 3));
        // The totals are already printed, so the table still shows 0; the 1 just keeps the
        // divisions below defined.
        if (sumKx == 0) sumKx = 1;
        if (sumKy == 0) sumKy = 1;
        // X is weighted by Ky and Y by Kx. Two walls with Ky 2 at X = 1 and Ky 6 at X = 5 give Xr
        // = (2 + 30) / 8 = 4 m.
        sums.Xr = sums.SumKyX / sumKy;
        sums.Yr = sums.SumKxY / sumKx;
        MasonryReport.RigidityCentreX[static_cast<std::size_t>(t)] = sums.Xr;
        MasonryReport.RigidityCentreY[static_cast<std::size_t>(t)] = sums.Yr;
        // The area sums are in cm²: 45000 / 10000 prints as 4.5 m².
        run.Add("   äAtx=" + FieldNum(sums.SumAtx / 10000, 6, 2) + "m²   äAty=" + FieldNum(sums.SumAty / 10000, 6, 2) +
                "m²       Xr=äKy·X/äKy=" + FieldNum(sums.Xr, 7, 2) + "m      Yr=äKx·Y/äKx=" + FieldNum(sums.Yr, 7, 2) + "m");
        run.Add("");
    }
}

}  // namespace

}  // namespace masonry_report

std::vector<MasonryReportLine> MasonryRigidityCentreLines(std::int32_t mode) {
    using namespace masonry_report;
    ++MasonryReport.Runs;
    Run run;
    run.Mode = mode;
    // The masonry walls follow the risky-building rules on value 2 of the
    // option word alone, as the printed masonry chapters do.
    run.RiskyRules = model::RiskyBuildingRules(model::Model) != 0;
    run.ForceFactor = model::Options.ForceUnitFactor;
    // The walls, openings, work entries and storey rows must all be in place before Prepare and
    // RigidityTables, which index into them without checking their size.
    run.Walls = ReadMasonryWallRecords();
    run.OpeningsByMember = OpeningsByLineMember();
    run.Work.assign(static_cast<std::size_t>(decltype(model::Model.BeamTable)::UBound()) + 1, WallWork{});
    run.Rows.assign(1112, StoreyRowSums{});
    Prepare(run);
    run.Add("");
    run.Add(LangText("YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ", "MASONRY WALL SHEAR RIGIDITY CENTER"), 12);
    WriteStoreyWallPictures();
    RigidityTables(run);
    // When this bit is off, ShearStressCheck finds Vx and Vy as WallWork starts them, since
    // RigidityTables does not set them.
    if (model::BuildingClass.MasonryClass & 2) {
        SeismicForces(run);
        ShearDistribution(run);
    }
    // The two checks belong together in this order: the stress table is left open and
    // ShearCapacityCheck prints its bottom border first.
    ShearStressCheck(run);
    ShearCapacityCheck(run);
    // A member of a local object is not moved by a plain return, so std::move spares a copy of the
    // whole list.
    return std::move(run.Out);
}

void ReportMasonryRigidityCentre(std::int32_t mode) {
    // The lines are built before the window is looked up, so the computations and write-backs
    // happen even when there is no main window.
    const std::vector<MasonryReportLine> lines = MasonryRigidityCentreLines(mode);
    ZovMain* w = MainWindow();
    if (!w) return;
    for (const MasonryReportLine& l : lines) {
        if (l.StoreyPicture > 0)
            common::ReadStoryWallFile(std::to_string(l.StoreyPicture), model::Paths.ProjectBasePath);
        else
            w->ZovList1.AddItem(l.Text, l.Colour);
    }
}

}  // namespace virmon
