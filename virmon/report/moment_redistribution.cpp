/*
 * Counts the beams each redistribution choice would affect and writes or clears the matching end
 * codes in Model.BeamTable, V10 for the left end and V11 for the right. Counting has two steps: a
 * tally reads the rebar records once, and CountsUnder then applies a stirrup limit without reading
 * again. ApplyRedistribution reads the same records, changes the table and returns the storeys
 * touched, in the form DeleteStoreyAnalysisFiles takes. Entries with a nonzero V15 are passed over
 * in counting and applying, but not in undoing.
 */
#include "virmon/report/moment_redistribution.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"

using namespace model;
using K = model::BeamRebarRecord;

namespace virmon {

namespace {

// Class 0 means no redistribution, class 2 gives 15 %, and every other class 10 %.
int PercentOf(std::uint8_t cls) { return cls == 0 ? 0 : cls == 2 ? 15 : 10; }

bool Settled(std::int16_t code) { return code == -1 || code == -2; }

// A stirrup above the limit: a larger diameter, or the limit's closer spaced.
bool StirrupBeyond(std::int16_t d, std::int16_t s, const StirrupLimit& limit) {
    // With a limit of 12 mm at 15 cm, 14 at 20 and 12 at 10 are beyond it; 12 at 15 and 10 at 8
    // are not.
    return d > limit.Diameter || (d == limit.Diameter && s < limit.Spacing);
}

bool NeedsCrackedSection(const K& r, const StirrupLimit& limit) {
    return (r.Get(K::DesignWarnings) & 1) != 0 || StirrupBeyond(r.Get(K::StirrupDiameter), r.Get(K::StirrupSpacing), limit);
}

void ReadRebar(std::int32_t b, K& r) {
    // The record is reset first, so a beam that cannot be read does not keep the values of the
    // beam before it.
    r = K{};
    if (rt::Files.IsOpen(BeamRebarFileNo)) rt::Get(BeamRebarFileNo, b, r);
}

}  // namespace

void TallyRedistributionBeams(std::int32_t first, std::int32_t last, std::span<const std::uint8_t> records,
                              RedistributionTally& tally) {
    RedistributionCounts& c = tally.Counts;
    K read;
    for (std::int32_t b = first; b <= last; ++b) {
        const BeamEntry& e = Model.BeamTable[b];
        if (e.V15 != 0) continue;
        const K* kept = rt::HeldRecordAt<K>(records, b);
        if (!kept) ReadRebar(b, read);
        const K& r = kept ? *kept : read;
        std::uint8_t flags = 0;
        auto end = [&](I8 cls, I8 f, std::int16_t code) {
            // An end counts while it is free (0) or holds -1085, which is -1100 + 15 and can still
            // be raised to -2 by ApplyRedistribution. The flags of both ends are merged, so a beam
            // counts once per box.
            if (r.Get(cls) != 0 && (code == 0 || code == -1085)) flags |= r.Get(f);
        };
        end(K::RedistributionClassLeft, K::RedistributionFlagsLeft, e.V10);
        end(K::RedistributionClassRight, K::RedistributionFlagsRight, e.V11);
        if (flags & 2) ++c.Boxes[0];
        if (flags & 4) ++c.Boxes[1];
        if (flags & 8) ++c.Boxes[2];
        if (!(Settled(e.V10) && Settled(e.V11))) {
            // The warning bit qualifies a beam under any limit, so it is counted here. Other beams
            // leave their stirrup in the tally, to be compared when a limit is given.
            if ((r.Get(K::DesignWarnings) & 1) != 0) ++c.Boxes[3];
            else tally.Stirrups.emplace_back(r.Get(K::StirrupDiameter), r.Get(K::StirrupSpacing));
        }
        if (e.V10 < -1080 || e.V11 < -1080 || e.V10 == -2 || e.V11 == -2) ++c.ChangedBeams;
    }
}

RedistributionCounts CountsUnder(const RedistributionTally& tally, const StirrupLimit& limit) {
    RedistributionCounts c = tally.Counts;
    for (const auto& [d, s] : tally.Stirrups)
        if (StirrupBeyond(d, s, limit)) ++c.Boxes[3];
    return c;
}

RedistributionCounts CountRedistributionBeams(const StirrupLimit& limit) {
    const rt::HeldReads held({BeamRebarFileNo});
    RedistributionTally tally;
    TallyRedistributionBeams(1, Model.BeamCount, rt::HeldRecordBytes(BeamRebarFileNo, K::Size), tally);
    return CountsUnder(tally, limit);
}

bool EndMomentBoxEnabled(const RedistributionCounts& c, std::int32_t beamCount, double r) {
    // The share must exceed a quarter: 25 of 100 beams still leave the box enabled, 26 do not. The
    // test on beamCount avoids a division by zero.
    if (beamCount > 0 && static_cast<double>(c.Boxes[0]) / beamCount > 0.25) return false;
    return r != 8 && r != 4;
}

RedistributionRun ApplyRedistribution(const std::array<bool, 4>& ticked, const StirrupLimit& limit) {
    RedistributionRun run;
    K r;
    const rt::HeldReads held({BeamRebarFileNo});
    // A beam number divided by this gives its storey: with 100, beam 305 belongs to storey 3.
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 100;
    for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
        BeamEntry& e = Model.BeamTable[b];
        if (e.V15 != 0) continue;
        ReadRebar(b, r);
        auto end = [&](I8 cls, I8 f, std::int16_t& code) {
            const int p = PercentOf(r.Get(cls));
            const std::uint8_t flags = r.Get(f);
            const bool met = ((flags & 2) && ticked[0]) || ((flags & 4) && ticked[1]) || ((flags & 8) && ticked[2]);
            if (p < 1 || !met) return;
            // A free end gets -1090 for 10 % or -1085 for 15 %. An end of the 15 % class that
            // already holds a negative code moves on to -2, so applying twice can change the table
            // twice; a 10 % end keeps its code.
            if (code == 0) {
                code = static_cast<std::int16_t>(-1100 + p);
                run.Changed = true;
            } else if (p == 15 && code < 0) {
                code = -2;
                run.Changed = true;
            }
        };
        end(K::RedistributionClassLeft, K::RedistributionFlagsLeft, e.V10);
        end(K::RedistributionClassRight, K::RedistributionFlagsRight, e.V11);
        // Runs after the single ends, so it replaces codes just written there. Both ends become -2
        // together, unless both were already settled.
        if (ticked[3] && !(Settled(e.V10) && Settled(e.V11)) && NeedsCrackedSection(r, limit)) {
            e.V10 = e.V11 = -2;
            run.Changed = true;
        }
        auto side = [&](I8 cls, I8 f) {
            const std::uint8_t flags = r.Get(f);
            return "%" + common::FieldNum(static_cast<double>(PercentOf(r.Get(cls))), 2, 0) + "   " +
                   ((flags & 2) ? "G " : "- ") + ((flags & 4) ? "GK " : "-- ") + ((flags & 8) ? "KK " : "-- ");
        };
        run.Listing.push_back("K" + std::to_string(e.Number) + common::LangText("    Sol:  ", "    Left: ") +
                              side(K::RedistributionClassLeft, K::RedistributionFlagsLeft) +
                              common::LangText("   Sag:  ", "   Right:") +
                              side(K::RedistributionClassRight, K::RedistributionFlagsRight));
        run.Storeys.insert(e.Number / divisor);
    }
    return run;
}

std::int32_t UndoRedistribution() {
    std::int32_t n = 0;
    const std::int32_t top = std::max(Model.BeamTotal, Model.BeamCount);
    for (std::int32_t b = 1; b <= top; ++b) {
        BeamEntry& e = Model.BeamTable[b];
        if (e.V10 < -1080) {
            e.V10 = 0;
            ++n;
        }
        if (e.V11 < -1080) {
            e.V11 = 0;
            ++n;
        }
        // The cracked section code belongs to the whole beam, so both ends are cleared and count
        // as one. Ends of -1090 and -1085 count as two.
        if (e.V10 == -2 || e.V11 == -2) {
            e.V10 = e.V11 = 0;
            ++n;
        }
    }
    return n;
}

void DeleteStoreyAnalysisFiles(const std::string& basePath, const std::set<std::int32_t>& storeys) {
    for (const std::int32_t s : storeys) {
        const std::string n = std::to_string(s);
        for (const std::string& path : {basePath + ".MAT" + n, basePath + "-K" + n + ".FEA"})
            if (rt::FileExists(path)) rt::Kill(path);
    }
}

bool SetStirrupDiameter(StirrupLimit& limit, double typed) {
    // The bound is tested after rounding: 9.6 becomes 10 and is accepted, while 9.4 becomes 9, is
    // replaced by 10 and returns false.
    limit.Diameter = static_cast<std::int32_t>(std::nearbyint(typed));
    if (limit.Diameter < 10) {
        limit.Diameter = 10;
        return false;
    }
    return true;
}

bool SetStirrupSpacing(StirrupLimit& limit, double typed) {
    // Rounded first as well: 20.4 is accepted as 20, while 4.4 becomes 4, is raised to 5 and
    // returns false.
    limit.Spacing = static_cast<std::int32_t>(std::nearbyint(typed));
    if (limit.Spacing < 5 || limit.Spacing > 20) {
        limit.Spacing = std::clamp(limit.Spacing, 5, 20);
        return false;
    }
    return true;
}

}  // namespace virmon
