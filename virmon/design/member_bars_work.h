#pragma once
// Work values of one vertical member bar design, shared by its steps: the
// member design, the design of one case with its capacity search, and the
// bar layout.

#include <cstdint>

#include "virmon/design/member_bars.h"

namespace virmon::member_bars {

struct Work {
    MemberTableValues table;
    std::int32_t member = 0;
    double b = 0, h = 0, A = 0;      // cm, cm²
    double bx = 0, hy = 0;           // half core sizes
    double betaX = 1, betaY = 1;
    std::int32_t kind = 0;           // 0 column, 1 and 2 wall
    double t = 0, L = 0;             // thickness and length
    double Lez = 0, Lw = 0;          // end-zone length (cm), web length (m)
    double H = 0.1;                  // member height, m
    std::int32_t d = 0;              // governing direction of a square section
    double fck = 0, fcd = 0, fyd = 0;
    double AsX = 0, AsY = 0;         // per face
    double AsMinX = 0, AsMinY = 0, BaseX = 0, BaseY = 0, AsT = 0, AsMax = 0;
    double theta = 0;
    double savedX[6] = {}, savedY[6] = {};  // the section rectangle, closed (points 1..5)
    double rho = 0;                  // the shared ratio: last search or last layout
    double mX = 1, mY = 1;           // bar group scales
    double McX = 0, McY = 0;
    double areaBefore = 0, areaAfter = 10;
    // Capacity search.
    double k1 = 0.85;
    double Np = 0, Mp = 0;           // kg, kg·cm
    double cx = 1, cy = 1;
    std::int32_t slotDirection = 1;
    double ytop = 0, Hs = 0, yc = 0;
    double Mcap = 0, F = 0;
    std::int32_t stop = 0;
    std::int32_t increases = 0;
};

extern Work W;

// Chooses and places the bars for the current W.AsX / W.AsY at W.theta.
void LayoutMemberBars();
// Designs case c (1..6) at position k of the order.
void DesignCase(std::int32_t c, std::int32_t k);
// Turns the saved polygon and bars by W.theta into the work polygon and bars.
void TurnSection();

}  // namespace virmon::member_bars
