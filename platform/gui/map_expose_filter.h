#pragma once
// The X server's own expose of a window it has just mapped, left out.
//
// When one of the program's windows is mapped, the toolkit exposes the whole
// window itself on the map notice, which paints it and sends it to the
// display; the expose the server made for the same map (it carries the map
// request's sequence number and comes straight after the notice) asks for
// those pixels again: the window painted and sent once more (for a window
// with a GL view, a whole composed frame). Any later expose passes.

namespace gui {

// Installed once, for the application's life (done by Application::Start).
void LeaveOutExposesOfTheMap();

}  // namespace gui
