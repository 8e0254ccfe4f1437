#include "GroupBoxes.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());

    // An etched frame whose top line runs through the middle of the caption;
    // none when a large font leaves no room for it below that line.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    if (frame.isValid()) {
        painter.save();
        painter.setClipRegion(QRegion(rect()) - (title().isEmpty() ? QRect() : caption));
        qDrawShadeRect(&painter, frame, palette(), true, 1);
        painter.restore();
    }

    style()->drawItemText(&painter, caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
