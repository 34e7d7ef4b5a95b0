/*
 * Turns the modes read from a period file into the period comparison and the mode table of the
 * report. FeaBasementPeriods picks a top period per direction and stores the block's periods as
 * the whole-building ones; BasementPeriodControl later prints the table from the modes and the two
 * verdict lines from the filled BasementPeriods. The verdict comes from BasementPeriodFlags, so
 * the printed wording follows the same test that callers get. The two steps share no state but the
 * structure passed between them.
 */
#include "virmon/seismic/basement_periods.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/basement_period_check.h"

using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

int32_t BasementPeriodFlags(const BasementPeriods& p) {
    // On screen a period of exactly 1.1 times the top period is not below it.
    return engineering::BasementPeriodFlags(p.TxAll, p.TxTop, p.TyAll, p.TyTop, engineering::BasementPeriodRules{false});
}

void FeaBasementPeriods(const model::PeriodFileData& modes, int blockCount, float blockPeriodX, float blockPeriodY,
                        BasementPeriods& p) {
    // Modes are numbered from 1, and the loops also stop at MaxPeriodFileModes so that a large
    // count cannot index past the array.
    const int last = blockCount > 1 ? 3 : modes.ModesRead;
    const auto mode = [&](int j) -> const std::array<float, 3>& { return modes.Modes[static_cast<std::size_t>(j)]; };
    // The largest participation per direction has to be known before any mode is judged, hence two
    // passes over the same modes.
    float maxX = 0, maxY = 0;
    for (int j = 1; j <= last && j <= model::MaxPeriodFileModes; ++j) {
        maxX = std::max(maxX, mode(j)[1]);
        maxY = std::max(maxY, mode(j)[2]);
    }
    float bestX = 0, bestY = 0;
    for (int j = 1; j <= last && j <= model::MaxPeriodFileModes; ++j) {
        const float t = mode(j)[0];
        const float weight = static_cast<float>(std::pow(static_cast<double>(t), 0.8));
        const float qx = weight * mode(j)[1], qy = weight * mode(j)[2];
        // With T = 3.0, 0.8, 0.5 and m = 0.25, 0.30, 0.55 the bar is 0.275. The first mode has the
        // largest product (about 0.60) but falls below the bar; the others give about 0.25 and
        // 0.32, so TxTop becomes 0.5. On equal products the earlier mode stays.
        if (qx > bestX && mode(j)[1] > 0.5f * maxX) {
            bestX = qx;
            p.TxTop = t;
        }
        if (qy > bestY && mode(j)[2] > 0.5f * maxY) {
            bestY = qy;
            p.TyTop = t;
        }
    }
    p.TxAll = blockPeriodX;
    p.TyAll = blockPeriodY;
}

namespace {

std::string Repeat(const char* s, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += s;
    return t;
}

std::string ResultLine(bool holds, float all, float top, bool x) {
    const std::string allName = x ? LangText("Tx tum=", "Tx all=") : LangText("Ty tum=", "Ty all=");
    const std::string topName = x ? LangText("Tx ust(", "Tx top(") : LangText("Ty ust(", "Ty top(");
    // The comparison is replaced by the not-found text when the condition fails and the
    // whole-building period is zero or negative.
    if (!holds && !(all > 0)) return "    " + LangText("PERYOD BULUNAMADI", "NOT FOUND PERIOD") + " ñ";
    std::string line = "    " + allName + FormatNum(all, "##0.000") + (holds ? "s < 1.1 × " : "s > 1.1 × ") + topName +
                       FormatNum(top, "##0.000") + "s) =" + FormatNum(1.1f * top, "##0.000s") + (holds ? " ò" : " ñ");
    if (!holds)
        line += x ? LangText("   X YÖNÜ BODRUM RİJİTLİĞİ YETERLİ DEĞİLDİR.", "   X DIRECTION BASEMENT STIFFNESS IS NOT SUFFICIENT")
                  : LangText("   Y YÖNÜ BODRUM RİJİTLİĞİ YETERLİ DEĞİLDİR.", "   Y DIRECTION BASEMENT STIFFNESS IS NOT SUFFICIENT");
    return line;
}

}  // namespace

void BasementPeriodControl(ReportLines& out, const model::PeriodFileData& modes, const BasementPeriods& p) {
    const int n = modes.ModesRead;
    // Leaves before the titles, so an empty period file adds no heading either.
    if (n == 0) return;
    out.AddItem(LangText("    TBDY-2018 BODRUMLU YAPI PERYOD VE KÜTLE KATILIM KONTROLU",
                         "    TBDY-2018 BASEMENT BUILDING PERIOD AND MASS PARTICIPATION CONTROL"));
    out.AddItem(LangText("    (Bodrum kütleleri hesaba katılmadan tüm yapının peryod ve kütle katılım kontrolu TBDY2018-3.3.1.1)",
                         "    (Period and mass participation control of the all building without taking into account the basement masses TBDY2018-3.3.1.1)"));
    std::string mode = LangText("   ¡ Mod  ¡", "   ¡ Mode ¡"), freq = "   ¡  ì   ¡", period = "   ¡  T   ¡";
    std::string mx = "   ¡Mxr%  ¡", my = "   ¡Myr%  ¡";
    for (int j = 1; j <= n; ++j) {
        const auto& m = modes.Modes[static_cast<std::size_t>(j)];
        mode += FieldNum(j, 4, 0) + LangText(".mod ¡", ".mode¡");
        // A zero period would divide by zero, so it prints a dash padded to the eight characters
        // of the numeric field.
        freq += (m[0] != 0 ? FieldNum(6.2834 / m[0], 8, 2) : std::string("       -")) + " ¡";
        period += FieldNum(m[0], 8, 4) + " ¡";
        // Participation is held as a fraction: 0.55 prints as 55.000.
        mx += FieldNum(100 * m[1], 8, 3) + " ¡";
        my += FieldNum(100 * m[2], 8, 3) + " ¡";
    }
    // Each repeated border piece is ten characters, the same as a mode's cell in the rows, so cell
    // widths and border must change together.
    out.AddItem("   ÚÄÄÄÄÄÄ" + Repeat("ÂÄÄÄÄÄÄÄÄÄ", n) + "¿");
    out.AddItem(mode);
    out.AddItem(freq);
    out.AddItem(period);
    out.AddItem("   ÃÄÄÄÄÄÄ" + Repeat("ÅÄÄÄÄÄÄÄÄÄ", n) + "´");
    out.AddItem(mx);
    out.AddItem(my);
    out.AddItem("   ÀÄÄÄÄÄÄ" + Repeat("ÁÄÄÄÄÄÄÄÄÄ", n) + "Ù");
    const int32_t flags = BasementPeriodFlags(p);
    out.AddItem(ResultLine((flags & 1) != 0, p.TxAll, p.TxTop, true));
    out.AddItem(ResultLine((flags & 2) != 0, p.TyAll, p.TyTop, false));
    out.AddItem("");
}

}  // namespace virmon
