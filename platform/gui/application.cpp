#include "platform/gui/application.h"

#include "platform/gl/display_close.h"
#include "platform/gl/surface_format.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/map_expose_filter.h"
#include "platform/rt/codepage.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScreen>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace gui {

namespace {

// Nested DoEvents calls beyond this depth return without pumping.
constexpr int kMaxPumpDepth = 8;
int pumpDepth = 0;

std::string& TitleStore() {
    static std::string title;
    return title;
}

bool OnWindowThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Monitors with the primary one first, the others from left to right.
std::vector<QScreen*> Monitors() {
    std::vector<QScreen*> list;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return list;
    QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* s : QGuiApplication::screens()) {
        if (s != primary) list.push_back(s);
    }
    std::sort(list.begin(), list.end(), [](QScreen* a, QScreen* b) {
        return a->geometry().x() < b->geometry().x();
    });
    if (primary) list.insert(list.begin(), primary);
    return list;
}

QScreen* Monitor(int index) {
    auto list = Monitors();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

Application::ErrorHandler& UnhandledErrorHandler() {
    static Application::ErrorHandler handler;
    return handler;
}

// The program's Qt application: every event's delivery is guarded, so a
// run-time error raised in an event handler reaches the error handler
// instead of unwinding through Qt's event loop (which would end the program).
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        return Application::DeliverGuarded([&] { return QApplication::notify(receiver, event); });
    }
};

}  // namespace

int TwipsPerPixelX() { return TwipsPerPixel; }
int TwipsPerPixelY() { return TwipsPerPixel; }

double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

int TwipsToPixels(double twips) {
    return static_cast<int>(rt::RoundEven(twips / TwipsPerPixel));
}

Application::Application(int& argc, char** argv) {
    PrepareQt();
    app_ = std::make_unique<GuardedApplication>(argc, argv);
    Start();
}

Application::~Application() = default;

namespace {
// Whether Run's event loop is running.
bool& LoopRunning() {
    static bool running = false;
    return running;
}
}  // namespace

int Application::Run() {
    LoopRunning() = true;
    const int status = QApplication::exec();
    LoopRunning() = false;
    return status;
}

void Application::PrepareQt() {
    QSurfaceFormat::setDefaultFormat(gl::DefaultSurfaceFormat());
    if (!QCoreApplication::instance()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
}

void Application::Start() {
    static bool started = false;
    if (started || !QCoreApplication::instance()) return;
    started = true;
    // The shared GL context exists from the application's start on.
    gl::FinishRenderingBeforeDisplayCloses();
    LeaveOutExposesOfTheMap();
    // The surface format is set again for programs and tests that created the
    // Qt application themselves; GL widgets made from now on use it.
    PrepareQt();
    QDir fonts(QString::fromStdString(rt::ExeFolder() + "/fonts"));
    if (fonts.exists()) {
        const QStringList files =
            fonts.entryList({"*.ttf", "*.TTF", "*.otf", "*.OTF", "*.pfb"}, QDir::Files, QDir::Name);
        for (const QString& f : files) QFontDatabase::addApplicationFont(fonts.filePath(f));
    }
}

void Application::SetUnhandledErrorHandler(ErrorHandler handler) { UnhandledErrorHandler() = std::move(handler); }

bool Application::DeliverGuarded(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const rt::VbError& e) {
        if (UnhandledErrorHandler()) {
            UnhandledErrorHandler()(e.number, e.description);
        } else {
            MsgBox(std::to_string(e.number) + ": " + rt::WithLastFileUsed(e.description), vbCritical | vbOKOnly);
        }
        return false;
    }
}

void Application::Quit(int status) {
    // Without Run's loop there is nothing to end: Qt would keep the request
    // and end every modal loop and wait started afterwards at once (a window
    // test whose main window closed would leave it to the tests after it).
    if (LoopRunning() && QCoreApplication::instance()) QCoreApplication::exit(status);
}

std::string Application::Title() {
    if (!TitleStore().empty()) return TitleStore();
    if (!QCoreApplication::instance()) return rt::NamePart(rt::ExeFolder());
    return rt::FromOsName(QCoreApplication::applicationName().toStdString());
}

void Application::SetTitle(std::string_view title) { TitleStore() = std::string(title); }

std::string Application::Path() { return rt::ExeFolder(); }

int Application::MonitorCount() { return static_cast<int>(Monitors().size()); }

QRect Application::ScreenPx(int monitor) {
    QScreen* s = Monitor(monitor);
    return s ? s->geometry() : QRect();
}

QRect Application::WorkAreaPx(int monitor) {
    QScreen* s = Monitor(monitor);
    return s ? s->availableGeometry() : QRect();
}

QRect Application::WorkAreaTwips(int monitor) {
    const QRect r = WorkAreaPx(monitor);
    return QRect(r.x() * TwipsPerPixel, r.y() * TwipsPerPixel, r.width() * TwipsPerPixel, r.height() * TwipsPerPixel);
}

QRect Application::VirtualScreenPx() {
    QScreen* s = Monitor(0);
    return s ? s->virtualGeometry() : QRect();
}

int Application::ScreenWidthPx() { return ScreenPx(0).width(); }
int Application::ScreenHeightPx() { return ScreenPx(0).height(); }
int Application::ScreenWidthTwips() { return ScreenWidthPx() * TwipsPerPixel; }
int Application::ScreenHeightTwips() { return ScreenHeightPx() * TwipsPerPixel; }

TaskBarInfo Application::TaskBar() {
    TaskBarInfo info;
    const QRect screen = ScreenPx(0);
    const QRect work = WorkAreaPx(0);
    if (screen.isEmpty() || work.isEmpty() || work == screen) {
        info.state = 1;
        return info;
    }
    info.state = 2;
    // The panel is the strip of the screen the work area leaves out; with
    // panels at several edges the widest strip is taken.
    const int left = work.left() - screen.left();
    const int top = work.top() - screen.top();
    const int right = screen.right() - work.right();
    const int bottom = screen.bottom() - work.bottom();
    const int widest = std::max({left, top, right, bottom});
    if (widest == bottom) {
        info.edge = TaskBarEdge::Bottom;
        info.rectPx = QRect(screen.left(), work.bottom() + 1, screen.width(), bottom);
    } else if (widest == top) {
        info.edge = TaskBarEdge::Top;
        info.rectPx = QRect(screen.left(), screen.top(), screen.width(), top);
    } else if (widest == left) {
        info.edge = TaskBarEdge::Left;
        info.rectPx = QRect(screen.left(), screen.top(), left, screen.height());
    } else {
        info.edge = TaskBarEdge::Right;
        info.rectPx = QRect(work.right() + 1, screen.top(), right, screen.height());
    }
    return info;
}

void DoEvents() {
    if (!OnWindowThread() || pumpDepth >= kMaxPumpDepth) return;
    ++pumpDepth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --pumpDepth;
}

int DoEventsDepth() { return pumpDepth; }

void WaitMs(double ms) {
    if (ms <= 0) {
        DoEvents();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const auto wanted = static_cast<qint64>(ms + 0.999);
    if (!OnWindowThread() || pumpDepth >= kMaxPumpDepth) {
        std::this_thread::sleep_for(std::chrono::milliseconds(wanted));
        return;
    }
    ++pumpDepth;
    // A local loop that a single-shot timer ends: window events and timers
    // run while it waits, and it wakes exactly when the time is up.
    for (;;) {
        // The time left is read once: read again for the timer, it could
        // already be negative on a busy machine, and a timer with a negative
        // time never starts, so the loop would never end.
        const qint64 left = wanted - clock.elapsed();
        if (left <= 0) break;
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(left), &loop, &QEventLoop::quit);
        if (loop.exec() < 0) {
            // The application is ending and runs no more loops: just wait.
            const qint64 rest = wanted - clock.elapsed();
            if (rest > 0) std::this_thread::sleep_for(std::chrono::milliseconds(rest));
            break;
        }
    }
    --pumpDepth;
}

}  // namespace gui
