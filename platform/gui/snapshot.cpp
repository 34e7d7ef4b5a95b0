#include "platform/gui/snapshot.h"

#include "platform/gui/application.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace gui {

namespace {

// Lets the windows lay themselves out and paint before they are grabbed.
void Settle() {
    for (int i = 0; i < 3; ++i) DoEvents();
}

bool Save(const QImage& image, std::string_view path) {
    if (image.isNull() || path.empty()) return false;
    return image.save(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())), "PNG");
}

}  // namespace

bool SnapshotRequested() { return !SnapshotPath().empty(); }

std::string SnapshotPath() {
    const char* v = std::getenv("ZOV_SNAPSHOT");
    return v ? std::string(v) : std::string();
}

bool WriteSnapshot(QWidget* window, std::string_view path) {
    if (!window) return false;
    if (!window->isVisible()) window->show();
    Settle();
    return Save(window->grab().toImage(), path);
}

bool WriteSnapshot(QWidget* window) { return WriteSnapshot(window, SnapshotPath()); }

bool WriteAllWindowsSnapshot(std::string_view path) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    Settle();
    QRect area;
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        windows.push_back(w);
        area |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    if (windows.empty()) return false;
    QImage canvas(area.size(), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    // Windows lower in the stack first: the order Qt lists them in.
    for (QWidget* w : windows) {
        p.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - area.topLeft(), w->grab());
    }
    p.end();
    return Save(canvas, path);
}

void EndSnapshotRun(bool written) {
    if (!written) std::fprintf(stderr, "the snapshot could not be written to \"%s\"\n", SnapshotPath().c_str());
    std::fflush(nullptr);
    std::exit(written ? 0 : 1);
}

}  // namespace gui
