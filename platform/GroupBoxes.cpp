#include "GroupBoxes.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());

    // An etched frame whose top line runs through the middle of the caption.
    painter.save();
    painter.setClipRegion(QRegion(rect()) - (title().isEmpty() ? QRect() : caption));
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    painter.restore();

    style()->drawItemText(&painter, caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
