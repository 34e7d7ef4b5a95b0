#pragma once
// Bar-area helpers of the reinforcement editors that the design uses.

#include "virmon/rebar_edit/bar_area.h"
