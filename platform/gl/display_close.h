#pragma once
// The end of GL work before the X display closes.
//
// Mesa's software renderer (llvmpipe) rasterizes a frame on threads of its
// own, and a context that goes hands its last frame to them without waiting
// for it. Closing the display (the last step of the Qt application's end)
// stops those threads: one that has not yet taken up its share of a frame
// that is still in hand sees the stop and ends, and the others wait for it at
// the frame's end for ever, so the program never ends. The application's
// windows, and with them the GL widgets' contexts and the compositing
// contexts of their windows, go first; the rendering they left is then
// waited for here, and the display closes with the renderer idle.

namespace gl {

// Has the running Qt application, as it ends (after its windows are gone,
// before its platform layer and the display go), wait for every frame handed
// to the renderer. Once per application; called wherever a GL context comes
// into being (the GL widgets, the off-screen targets, the application's start
// with its shared context). Does nothing without a Qt application.
void FinishRenderingBeforeDisplayCloses();

// Waits for every frame handed to the renderer, through a context of its own
// on an off-screen surface. Nothing when no context can be made.
void FinishRendering();

}  // namespace gl
