// Simple pictures in a few flat colours, drawn without smoothing so that
// they are the same on every system.
#include "win/controls/standard_images.h"

#include "win/controls/toolbar.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <array>

namespace win::detail {

namespace {

constexpr int kSide = 16;

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kShade(128, 128, 128);
const QColor kFolder(255, 208, 64);
const QColor kBlue(0, 0, 160);
const QColor kRed(192, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBoard(160, 96, 32);

void page(QPainter& painter, int x, int y, int width, int height)
{
    painter.setPen(kInk);
    painter.setBrush(kPaper);
    const int fold = 3;
    const QPolygon outline({QPoint(x, y), QPoint(x + width - fold, y), QPoint(x + width, y + fold),
        QPoint(x + width, y + height), QPoint(x, y + height)});
    painter.drawPolygon(outline);
    painter.drawLine(x + width - fold, y, x + width - fold, y + fold);
    painter.drawLine(x + width - fold, y + fold, x + width, y + fold);
}

void lines(QPainter& painter, int x, int y, int width, int count)
{
    painter.setPen(kShade);
    for (int i = 0; i < count; ++i)
        painter.drawLine(x, y + 2 * i, x + width, y + 2 * i);
}

void magnifier(QPainter& painter, int x, int y)
{
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(192, 224, 255));
    painter.drawEllipse(x, y, 7, 7);
    painter.setPen(QPen(kInk, 2));
    painter.drawLine(x + 7, y + 7, x + 10, y + 10);
}

void arrow(QPainter& painter, bool toLeft)
{
    painter.setPen(QPen(kBlue, 2));
    painter.setBrush(Qt::NoBrush);
    QPainterPath bow;
    bow.moveTo(toLeft ? 12 : 3, 12);
    bow.cubicTo(toLeft ? 14 : 1, 4, toLeft ? 8 : 7, 3, toLeft ? 4 : 11, 6);
    painter.drawPath(bow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    const QPolygon head = toLeft ? QPolygon({QPoint(1, 6), QPoint(6, 2), QPoint(7, 10)})
                                 : QPolygon({QPoint(14, 6), QPoint(9, 2), QPoint(8, 10)});
    painter.drawPolygon(head);
}

void printer(QPainter& painter)
{
    page(painter, 4, 1, 8, 6);
    painter.setPen(kInk);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(1, 7, 14, 6);
    painter.setBrush(kPaper);
    painter.drawRect(4, 11, 8, 4);
    painter.setPen(kGreen);
    painter.drawPoint(13, 9);
}

void draw(QPainter& painter, int number)
{
    switch (number) {
    case STD_CUT:
        painter.setPen(QPen(kInk, 1));
        painter.drawLine(5, 1, 10, 10);
        painter.drawLine(10, 1, 5, 10);
        painter.setPen(QPen(kBlue, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(2, 10, 4, 4);
        painter.drawEllipse(9, 10, 4, 4);
        break;
    case STD_COPY:
        page(painter, 1, 1, 8, 10);
        page(painter, 6, 4, 8, 11);
        lines(painter, 8, 8, 4, 3);
        break;
    case STD_PASTE:
        painter.setPen(kInk);
        painter.setBrush(kBoard);
        painter.drawRect(1, 2, 10, 13);
        painter.setBrush(QColor(192, 192, 192));
        painter.drawRect(4, 1, 4, 2);
        page(painter, 6, 6, 8, 9);
        break;
    case STD_UNDO:
        arrow(painter, true);
        break;
    case STD_REDOW:
        arrow(painter, false);
        break;
    case STD_DELETE:
        painter.setPen(QPen(kRed, 3));
        painter.drawLine(3, 3, 12, 12);
        painter.drawLine(12, 3, 3, 12);
        break;
    case STD_FILENEW:
        page(painter, 3, 1, 10, 14);
        break;
    case STD_FILEOPEN:
        painter.setPen(kInk);
        painter.setBrush(kFolder);
        painter.drawPolygon(QPolygon(
            {QPoint(1, 3), QPoint(5, 3), QPoint(6, 5), QPoint(13, 5), QPoint(13, 14), QPoint(1, 14)}));
        painter.setBrush(QColor(255, 240, 160));
        painter.drawPolygon(QPolygon({QPoint(3, 8), QPoint(15, 8), QPoint(13, 14), QPoint(1, 14)}));
        break;
    case STD_FILESAVE:
        painter.setPen(kInk);
        painter.setBrush(kBlue);
        painter.drawRect(1, 1, 13, 13);
        painter.setBrush(kPaper);
        painter.drawRect(4, 1, 7, 5);
        painter.setBrush(QColor(192, 192, 192));
        painter.drawRect(4, 9, 7, 5);
        break;
    case STD_PRINTPRE:
        page(painter, 1, 1, 10, 14);
        magnifier(painter, 5, 5);
        break;
    case STD_PROPERTIES:
        painter.setPen(kInk);
        painter.setBrush(kPaper);
        painter.drawRect(1, 2, 13, 12);
        painter.setBrush(kBlue);
        painter.drawRect(1, 2, 13, 2);
        lines(painter, 4, 7, 7, 3);
        break;
    case STD_HELP: {
        painter.setPen(QPen(kBlue, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(4, 1, 8, 7, 180 * 16, -270 * 16);
        painter.drawLine(8, 8, 8, 10);
        painter.drawPoint(8, 13);
        break;
    }
    case STD_FIND:
        magnifier(painter, 2, 2);
        break;
    case STD_REPLACE:
        page(painter, 6, 1, 8, 10);
        magnifier(painter, 1, 5);
        break;
    case STD_PRINT:
        printer(painter);
        break;
    default:
        break;
    }
}

} // namespace

QImage standardImageStrip()
{
    QImage strip(kSide * kStandardImageCount, kSide, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int number = 0; number < kStandardImageCount; ++number) {
        painter.save();
        painter.translate(number * kSide, 0);
        painter.setClipRect(0, 0, kSide, kSide);
        draw(painter, number);
        painter.restore();
    }
    return strip;
}

} // namespace win::detail
