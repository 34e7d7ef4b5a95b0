#include "platform/gui/snapshot.h"

#include "platform/gui/application.h"
#include "platform/gui/form.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <vector>

namespace gui {

namespace {

// Lets the windows lay themselves out and paint before they are grabbed.
void Settle() {
    for (int i = 0; i < 3; ++i) DoEvents();
}

// The picture is encoded in memory and then written whole beside the old file and renamed over it: a
// full disk or a read-only folder fails in the write, leaves no partial picture, and never stops the
// encoder half-way.
bool Save(const QImage& image, std::string_view path) {
    if (image.isNull() || path.empty()) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
    QSaveFile file(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
    // Windows lower in the stack first. A window that stays on top is above
    // every other; an owned window above its owner; windows the layer did not
    // show itself (message boxes) above the forms.
    struct Place {
        bool onTop = false;
        long long order = 0;
        int depth = 0;
        long long own = 0;  // among windows of one owner, the one shown later is above
    };
    const auto placeOf = [](QWidget* w) {
        Place place;
        place.onTop = (w->windowFlags() & Qt::WindowStaysOnTopHint) != 0;
        const auto* form = qobject_cast<Form*>(w);
        if (!form) {
            place.order = std::numeric_limits<long long>::max();
            return place;
        }
        place.order = form->StackOrder();
        place.own = place.order;
        int hops = 0;
        for (const Form* owner = form->Owner(); owner && hops < 64; owner = owner->Owner(), ++hops) {
            place.order = std::max(place.order, owner->StackOrder());
            place.onTop = place.onTop || owner->AlwaysOnTop();
            ++place.depth;
        }
        return place;
    };
    std::stable_sort(windows.begin(), windows.end(), [&](QWidget* a, QWidget* b) {
        const Place pa = placeOf(a), pb = placeOf(b);
        return std::tie(pa.onTop, pa.order, pa.depth, pa.own) < std::tie(pb.onTop, pb.order, pb.depth, pb.own);
    });
    for (QWidget* w : windows) {
        p.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - area.topLeft(), w->grab());
    }
    p.end();
    return Save(canvas, path);
}

int SnapshotRunStatus(bool written) {
    if (!written) std::fprintf(stderr, "the snapshot could not be written to \"%s\"\n", SnapshotPath().c_str());
    std::fflush(nullptr);
    return written ? 0 : 1;
}

}  // namespace gui
