/*
 * Asks the desktop portal over D-Bus to set the picture and turns its delayed answer into a plain
 * bool. SetDesktopPicture prefers the function held by StandIn() and otherwise makes the portal
 * call. That call subscribes to the request's Response signal first, sends the method call, then
 * runs a local event loop until PortalAnswer receives the signal or the wait times out.
 */
#include "platform/gui/wallpaper.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include "platform/rt/paths.h"

namespace gui {

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// How long the desktop may take to answer (it may first ask the user).
constexpr int kAnswerMs = 60000;
// Limits only the wait for the method's reply, which carries the request handle; the outcome comes
// later as a signal, under kAnswerMs.
constexpr int kCallMs = 10000;

std::function<bool(const std::string&)>& StandIn() {
    static std::function<bool(const std::string&)> call;
    return call;
}

}  // namespace

// The answer of one portal request: its Response signal ends the wait.
class PortalAnswer : public QObject {
    Q_OBJECT
public:
    bool Answered = false;
    // Starts as a failure code, so a wait that ends without a signal cannot read as success.
    unsigned Code = 2;
    QEventLoop Loop;
public slots:
    void Response(uint code, const QVariantMap&) {
        Answered = true;
        Code = code;
        Loop.quit();
    }
};

bool SetDesktopPictureByPortal(const std::string& path) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    const QString file = QFileInfo(QString::fromStdString(rt::ToOsPath(path))).absoluteFilePath();
    if (!QFileInfo::exists(file)) return false;
    // The request's object path is known before the call (from the token and
    // this connection's name), so that an answer that comes at once is not
    // missed.
    static int requests = 0;
    // The process id and the counter keep tokens of separate requests apart: process 4711 sends
    // zov4711_1, then zov4711_2.
    const QString token = QStringLiteral("zov%1_%2").arg(QCoreApplication::applicationPid()).arg(++requests);
    // A connection named ":1.42" becomes "1_42", the form the portal uses in request paths.
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString expected = kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    PortalAnswer answer;
    const char* slot = SLOT(Response(uint, QVariantMap));
    bus.connect(kPortal, expected, kRequest, QStringLiteral("Response"), &answer, slot);

    QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, QStringLiteral("org.freedesktop.portal.Wallpaper"),
                                                       QStringLiteral("SetWallpaperURI"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("show-preview"), false);
    options.insert(QStringLiteral("set-on"), QStringLiteral("background"));
    call << QString() << QUrl::fromLocalFile(file).toString() << options;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallMs);
    QString handle = expected;
    bool ok = reply.type() == QDBusMessage::ReplyMessage;
    if (ok && !reply.arguments().isEmpty()) {
        const QString given = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        // A portal may return another path than the predicted one; its signal is then listened for
        // as well.
        if (!given.isEmpty() && given != expected) {
            handle = given;
            bus.connect(kPortal, handle, kRequest, QStringLiteral("Response"), &answer, slot);
        }
    }
    // If Response has already run, its quit() found no running loop, and exec() would wait out the
    // whole timeout.
    if (ok && !answer.Answered) {
        QTimer::singleShot(kAnswerMs, &answer.Loop, &QEventLoop::quit);
        answer.Loop.exec();
    }
    bus.disconnect(kPortal, expected, kRequest, QStringLiteral("Response"), &answer, slot);
    if (handle != expected) bus.disconnect(kPortal, handle, kRequest, QStringLiteral("Response"), &answer, slot);
    // Response 0: the desktop took the picture; 1 the user cancelled, 2 any
    // other end.
    return ok && answer.Answered && answer.Code == 0;
}

bool SetDesktopPicture(const std::string& path) {
    if (StandIn()) return StandIn()(path);
    return SetDesktopPictureByPortal(path);
}

void SetDesktopPictureCall(std::function<bool(const std::string&)> call) { StandIn() = std::move(call); }

}  // namespace gui

#include "wallpaper.moc"
