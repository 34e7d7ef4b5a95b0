#pragma once
// Every standard control: include this in a window class.

#include "platform/gui/controls_base.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/controls_lists.h"
#include "platform/gui/controls_status.h"
#include "platform/gui/controls_tabs.h"
#include "platform/gui/picture_box.h"
