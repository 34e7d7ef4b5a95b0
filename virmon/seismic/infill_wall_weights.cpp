/*
 * Weighs the infill walls against the storeys and adds a ratio line to the seismic report when the
 * walls are heavy. The rule at the end first has the project's tables copied into plain inputs, in
 * tonnes, metres and centimetres, and then has these summed without any further look at the
 * project. The three totals stay in a shared table and are made again only while its first entry
 * is 0, so a changed project shows up only after that entry is reset. Openings name their wall by
 * index, so the copied lists must keep the numbering of the project's tables.
 */
#include "virmon/seismic/infill_wall_weights.h"

#include "virmon/seismic/seismic_values.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/steel_profile_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/building_word.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

using common::LangText;

namespace virmon {

rt::Table<float, 0, 2> InfillWallTotals;

namespace {

// Floor keeps the result within 0 to just under 10000 and leaves any fraction in place: 250280
// gives 250280 - 10000 * 25 = 280.
double LastFourDigits(double code) { return code - 10000 * std::floor(code / 10000); }

// The weight of the openings of one owner: type 2 adds concrete, the others
// take away the wall's weight per area. An opening's area is its width times
// its height (the sill only places it in the wall).
double OpeningSum(const std::vector<std::vector<const InfillOpening*>>& byOwner, int owner, double concrete, double w) {
    double sum = 0;
    // The sign is tested first, because a negative owner cast to an unsigned size would become a
    // huge index.
    if (owner < 0 || static_cast<std::size_t>(owner) >= byOwner.size()) return 0;
    for (const InfillOpening* o : byOwner[static_cast<std::size_t>(owner)]) {
        // From cm² to m²: an opening of 100 by 210 cm gives 2.1.
        const double a = 0.0001 * o->Height * o->Width;
        sum += o->Type == 2 ? concrete * a : -w * a;
    }
    return sum;
}

}  // namespace

rt::Table<float, 0, 2> InfillWallWeights(const InfillWallInputs& in) {
    // The openings by owner, once.
    std::vector<std::vector<const InfillOpening*>> onBeam(in.Beams.size()), onItem(in.Items.size());
    // The lists hold pointers into in.Openings, which stays unchanged for the whole call, so no
    // opening is copied.
    for (const InfillOpening& o : in.Openings) {
        auto& list = o.Kind == 1 ? onBeam : onItem;
        // An opening of a kind above 1, or one whose owner is 0 or past the end of its list, is
        // left out of the sum. Index 0 is the unused entry, so it can own nothing.
        if (o.Kind > 1 || o.Owner < 1 || static_cast<std::size_t>(o.Owner) >= list.size()) continue;
        list[static_cast<std::size_t>(o.Owner)].push_back(&o);
    }
    double total = 0;
    for (std::size_t i = 1; i < in.Beams.size(); ++i) {
        const InfillBeam& b = in.Beams[i];
        const double q = b.LineLoad / 100;
        const double gamma = b.MaterialKind > 5 ? in.LibraryUnitWeight : in.ConcreteUnitWeight;
        // The beam's own weight is rounded to hundredths of t/m: 2.5 t/m3 with 25 by 50 cm gives
        // 31.25, rounded to 31, so 0.31 t/m.
        double g = std::nearbyint(gamma / 100 * b.Width * b.Depth) / 100;
        // The profile list holds the mass per metre in kg/m (its area in cm²
        // times 0.785): / 10 brings it to hundredths of t/m, the unit of the
        // rounded concrete weight above, and the same / 100 then gives t/m.
        if (b.ProfileWeight >= 0) g = b.ProfileWeight / 10 / 100;
        // This comes after both weights above and overrides them: a member appended after the
        // beams has nothing deducted, so its whole line load counts as wall.
        if (b.AfterBeams) g = 0;
        const double span = b.Length - b.CutStart - b.CutEnd;
        // A beam carrying less than its own weight has no wall on it: it
        // adds nothing, never a negative weight.
        const double net = std::max(0.0, q - g);
        double w = net;
        const double h = LastFourDigits(b.HeightCode);
        // Turns the load per metre into a load per wall area for the openings: 0.56 t/m on a
        // height of 280 cm gives 0.2 t/m². A height below 1 cm counts as not given; w then stays
        // at the load per metre, and a division by 0 is avoided.
        if (h >= 1) w = net * 100 / h;
        total += net * span + OpeningSum(onBeam, static_cast<int>(i), in.ConcreteUnitWeight, w);
    }
    for (std::size_t j = 1; j < in.Items.size(); ++j) {
        const InfillWallItem& item = in.Items[j];
        // The height is rounded to whole metres, so a code ending in 0280 gives 3. The lower bound
        // of 1 keeps the division on the next line away from 0.
        const double hw = std::max(1.0, std::nearbyint(LastFourDigits(item.HeightCode) / 100));
        const double p = item.WeightPerMetre / 100 / hw;
        double openings = 0;
        for (const InfillOpening* o : onItem[j]) openings += o->Width * p * o->Height / 10000;
        // The product of p and hw is the weight per metre again, so the rounded height affects
        // just the openings. Openings heavier than their wall bring the item to 0 and take nothing
        // from the other walls.
        total += std::max(0.0, p * hw * item.Length - openings);
    }
    rt::Table<float, 0, 2> t;
    t[0] = static_cast<float>(total);
    double dead = 0, live = 0;
    for (std::size_t r = 1; r < in.DeadMass.size(); ++r) dead += in.DeadMass[r];
    for (std::size_t r = 1; r < in.LiveMass.size(); ++r) live += in.LiveMass[r];
    t[1] = static_cast<float>(dead);
    t[2] = static_cast<float>(live);
    return t;
}

InfillWallInputs InfillWallInputsOfProject() {
    using BR = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    InfillWallInputs in;
    in.ConcreteUnitWeight = model::Options.ConcreteUnitWeight();
    in.LibraryUnitWeight = SeismicValues.LibraryUnitWeight;
    // The length of a member is the distance between the points where its axis crosses its two end
    // axes.
    const auto length = [](int axis, int a, int b) {
        return common::Hypot(common::AxisCrossX(axis, a) - common::AxisCrossX(axis, b),
                             common::AxisCrossY(axis, a) - common::AxisCrossY(axis, b));
    };
    const long total = std::min<long>(m.BeamTotal, decltype(m.BeamTable)::Upper);
    const bool records = rt::Files.IsOpen(model::BeamFileNo);
    // The empty entry at 0 lets the vector index equal the table index, which the owners of the
    // openings and the record numbers of the beam file rely on.
    in.Beams.resize(1);
    for (long i = 1; i <= total; ++i) {
        const model::BeamEntry& e = m.BeamTable[i];
        // The first entry without a number ends the list, even when the total announces more.
        if (e.Number == 0) break;
        InfillBeam b;
        b.LineLoad = e.V4;
        b.Width = e.Width;
        b.Depth = e.Depth;
        // Without a material the kind stays 0, and the sum then uses the concrete unit weight.
        if (e.MaterialNumber != 0)
            b.MaterialKind = static_cast<int32_t>(m.MaterialTable[std::clamp<int>(e.MaterialNumber, 0, 10)].SteelClass);
        b.HeightCode = e.V18;
        // A section profile weighs what the profile list gives (the second
        // value of its second line).
        if (e.ProfileNumber >= 1 && e.ProfileNumber <= decltype(common::SteelProfiles.SteelProfileTable)::Upper)
            b.ProfileWeight = common::SteelProfiles.SteelProfileTable[e.ProfileNumber].Reals76[2];
        b.Length = length(e.LineAxis, e.StartAxis, e.EndAxis);
        // When the beam file is not open both cuts stay 0, and the wall runs over the full length
        // between the axes.
        if (records) {
            BR r;
            rt::Get(model::BeamFileNo, i, r);
            b.CutStart = r.Get(BR::StartSupportInner);
            b.CutEnd = r.Get(BR::EndSupportInner);
        }
        b.AfterBeams = i > m.BeamCount;
        in.Beams.push_back(b);
    }
    in.Items.resize(1);
    for (long j = 1; j <= decltype(m.WallTable)::Upper; ++j) {
        const model::WallEntry& w = m.WallTable[j];
        if (w.V6 == 0) break;
        InfillWallItem item;
        // An entry with a nonzero V2 is still appended, but empty: it weighs nothing, and the
        // items after it keep their index.
        if (w.V2 == 0) {
            item.HeightCode = w.V5;
            item.WeightPerMetre = w.V3;
            item.Length = length(w.V6, w.V7, w.V8);
        }
        in.Items.push_back(item);
    }
    for (long k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        if (o.V1 == 0) break;
        // Owner, kind, then start, width, sill and height (cm) and the type.
        in.Openings.push_back({o.V2, o.V1, static_cast<double>(o.V4), static_cast<double>(o.V5),
                               static_cast<double>(o.V6), o.V7});
    }
    const auto& s = model::SeismicResults;
    const int rows = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    // One element more than the rows, because the masses are stored from 1 and the sums skip [0].
    in.DeadMass.assign(static_cast<std::size_t>(rows) + 1, 0);
    in.LiveMass.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (int r = 1; r <= rows; ++r) {
        in.DeadMass[static_cast<std::size_t>(r)] = s.WeightG[r];
        in.LiveMass[static_cast<std::size_t>(r)] = s.WeightQ[r];
    }
    return in;
}

void InfillWallWeightRule(ReportLines& out, const SeismicReportInputs& in) {
    if (in.SeismicCode != 6 || in.Nonlinear != 0) return;
    if (InfillWallTotals[0] == 0) InfillWallTotals = InfillWallWeights(InfillWallInputsOfProject());
    const float wall = InfillWallTotals[0], building = InfillWallTotals[1];
    // The walls are compared with the dead mass alone; the live sum in [2] plays no part. Walls of
    // 120 t against 1000 t pass the tenth and print 0.12. The test for 0 is needed because any
    // wall weight exceeds a tenth of nothing, and the ratio below divides by the building.
    if (!(wall > 0.1f * building) || building == 0) return;
    std::string line = "    TBDY 2018- 6.1.3 " + LangText("Gtuğla/Gbina=", "Gwall/Gbuilding=") +
                       common::FormatNum(wall / building, "#0.00") + " > 0.10";
    // The setting at 0 asks for the analysis with walls. Otherwise the lowest bit of the design
    // flags tells whether the finished analysis was also taken into account.
    if (model::Model.Setting8_10 == 0)
        line += LangText("  TUĞLA DUVARLI DEPREM ANALİZİ İLE ÇÖZÜM YAPILMALIDIR", "  SHOULD BE SEISMIC ANALYSIS WITH BRICK WALL");
    else if (model::DesignFlagsOf(model::ResultFiles.DesignFlagsWord) & 1)
        line += LangText("  TUĞLA DUVARLI DEPREM ANALİZİ İLE ÇÖZÜM YAPILMIŞTIR", "  DONE SEISMIC ANALYSIS WITH BRICK WALL");
    else
        line += LangText("  TUĞLA DUVARLI DEPREM ANALİZİ İLE ÇÖZÜM YAPILMIŞ, DİKKATE ALINMAMIŞTIR.",
                         "  DONE SEISMIC ANALYSIS WITH BRICK WALL, BUT WALL EFFECT DON'T TAKES");
    out.AddItem(line);
    out.AddItem("");
}

}  // namespace virmon
