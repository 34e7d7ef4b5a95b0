/*
 * Defines the one MainState instance that the viewer's windows share.
 */
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {

MainWindowState MainState;

}  // namespace virmon
