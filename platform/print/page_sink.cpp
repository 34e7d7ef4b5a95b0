/*
 * Maps a paper number to Qt's page size; numbers without a case, PaperA4Small among them, come out
 * as A4.
 */
#include "platform/print/page_sink.h"

namespace print {

QPageSize PaperPageSize(int paperSize) {
    switch (paperSize) {
        case PaperLetter: return QPageSize(QPageSize::Letter);
        case PaperLegal: return QPageSize(QPageSize::Legal);
        case PaperA3: return QPageSize(QPageSize::A3);
        case PaperA5: return QPageSize(QPageSize::A5);
        default: return QPageSize(QPageSize::A4);
    }
}

}  // namespace print
