/*
 * Draws the confinement rules into a new bitmap, in English or Turkish by the shared language
 * flag, with a tick or a strike-through on each rule according to its option bit.
 */
#include "dralip/chapters/joints/confinement_picture.h"

#include <QFont>
#include <QPainter>

#include "common/helpers/language_state.h"

namespace dralip::joints {

QImage ConfinementRulePicture(int options) {
    // About 150 x 57 mm at the report's picture scale.
    QImage image(566, 216, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background must be filled before anything is
    // drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(1, 1, image.width() - 3, image.height() - 3);
    const bool english = common::Language.EnglishFlag != 0;
    p.drawText(12, 24, english ? u"Rectangular columns: Ash \u2265 Asw"_qs : u"Dikdörtgen kolonlar: Ash \u2265 Asw"_qs);
    p.drawText(12, 124, english ? u"Circular columns: \u03C1s \u2265 \u03C1"_qs : u"Dairesel kolonlar: \u03C1s \u2265 \u03C1"_qs);
    struct Rule {
        int bit, x, y;
        QString text;
    };
    // The bits are not in rising order because the rows follow the headings: 1 and 4 stand under
    // the rectangular columns, 2 and 8 under the circular ones. Options of 5 tick the first two
    // and strike out the others.
    const Rule rules[4] = {
        {1, 24, 52, u"Asw1 = 0.30\u00B7s\u00B7bk\u00B7[(Ac/Ack) \u2212 1]\u00B7fck/fywk"_qs},
        {4, 24, 80, u"Asw2 = 0.075\u00B7s\u00B7bk\u00B7fck/fywk"_qs},
        {2, 24, 152, u"\u03C11 = 0.45\u00B7[(Ac/Ack) \u2212 1]\u00B7fck/fywk"_qs},
        {8, 24, 180, u"\u03C12 = 0.12\u00B7fck/fywk"_qs},
    };
    for (const Rule& r : rules) {
        const bool on = (options & r.bit) != 0;
        p.drawText(r.x + 22, r.y, r.text);
        if (on) {
            p.setPen(QPen(Qt::darkGreen, 2));
            p.drawLine(r.x, r.y - 6, r.x + 5, r.y);
            p.drawLine(r.x + 5, r.y, r.x + 14, r.y - 13);
        } else {
            p.setPen(QPen(Qt::red, 2));
            // The text is measured in the painter's font, so the line overhangs it by 2 pixels on
            // both sides.
            const int width = p.fontMetrics().horizontalAdvance(r.text);
            p.drawLine(r.x + 20, r.y - 5, r.x + 24 + width, r.y - 5);
        }
        // Without this reset the next rule's text would come out green or red.
        p.setPen(QPen(Qt::black, 1));
    }
    p.drawText(330, 180, english ? u"Nd < 0.2\u00B7Ac\u00B7fck: \u00D7 2/3"_qs
                                : u"Nd < 0.2\u00B7Ac\u00B7fck: \u00D7 2/3"_qs);
    return image;
}

}  // namespace dralip::joints
