#pragma once
// The window application: start-up of the Qt layer, the event pump, waits,
// screen metrics and the twips scale every form and control works in.
//
// Forms place controls in twips, 1440 to the inch; this layer works at a
// fixed 15 twips per pixel (a 96-dpi screen), so layouts come out the same on
// every screen.

#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QApplication;

namespace gui {

inline constexpr int TwipsPerPixel = 15;

// Screen.TwipsPerPixelX / Y: always 15.
int TwipsPerPixelX();
int TwipsPerPixelY();

// Pixels -> twips, and twips -> whole pixels (nearest, a half going to the
// even neighbour).
double PixelsToTwips(double pixels);
int TwipsToPixels(double twips);

// Edge of the screen the desktop's panel (task bar) sits at.
enum class TaskBarEdge { Left = 0, Top = 1, Right = 2, Bottom = 3 };

struct TaskBarInfo {
    QRect rectPx;              // the panel's rectangle in pixels (empty when there is none)
    TaskBarEdge edge = TaskBarEdge::Bottom;
    int state = 0;             // 1: hides itself (no space kept for it), 2: always on top
};

class Application {
public:
    // Prepares Qt (PrepareQt), creates the Qt application and starts the
    // layer (Start). One per program, in main().
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the last window closes or Quit is called.
    int Run();

    // What must be set before the Qt application object exists: the default
    // surface format of GL windows (compatibility profile, depth and stencil
    // buffers, so fixed-function OpenGL works in QOpenGLWidget) and shared
    // GL contexts. Safe to call more than once.
    static void PrepareQt();

    // Start-up after the Qt application exists: the fonts installed in the
    // program folder's "fonts" folder are made available. Idempotent; called
    // by the constructor, and by programs or tests that create the Qt
    // application themselves.
    static void Start();

    // Ends the event loop with the given status.
    static void Quit(int status = 0);

    // What the program does with a run-time error that no event handler
    // caught (a file that cannot be read or written in the middle of a
    // command): by default a message box with the error's description. The
    // event is then over and the program goes on, instead of ending.
    using ErrorHandler = std::function<void(int number, const std::string& description)>;
    static void SetUnhandledErrorHandler(ErrorHandler handler);
    // Runs one event's work; a run-time error it raises goes to the handler
    // and `deliver`'s result is false.
    static bool DeliverGuarded(const std::function<bool()>& deliver);

    // App.Title: the default title of message boxes; empty gives the
    // executable's name.
    static std::string Title();
    static void SetTitle(std::string_view title);

    // App.Path: the executable's folder.
    static std::string Path();

    // Monitors, the primary one first (monitor 0). Rectangles in pixels of
    // the virtual desktop.
    static int MonitorCount();
    static QRect ScreenPx(int monitor = 0);
    static QRect WorkAreaPx(int monitor = 0);    // without the desktop's panels
    static QRect WorkAreaTwips(int monitor = 0);
    static QRect VirtualScreenPx();             // all monitors together

    // Screen.Width / Screen.Height of the primary monitor, in twips and pixels.
    static int ScreenWidthPx();
    static int ScreenHeightPx();
    static int ScreenWidthTwips();
    static int ScreenHeightTwips();

    // The desktop panel of the primary monitor, taken from the difference
    // between the screen and its work area. With no space kept for a panel
    // the result has an empty rectangle and state 1 (a panel that hides
    // itself), so callers that cut the panel off the screen cut nothing.
    static TaskBarInfo TaskBar();

private:
    std::unique_ptr<QApplication> app_;
};

// Processes pending window events and returns. Calls nested inside event
// handlers that run from DoEvents are allowed up to a small depth; deeper
// calls return at once, so a handler that pumps events cannot recurse
// without bound. Does nothing without a Qt application or off the
// window thread.
void DoEvents();

// Nesting depth of running DoEvents / WaitMs calls (0 outside them).
int DoEventsDepth();

// Processes window events until ms milliseconds have passed. ms <= 0 gives
// one pass of event processing at most. Past the nesting limit of DoEvents
// it only waits.
void WaitMs(double ms);

}  // namespace gui
