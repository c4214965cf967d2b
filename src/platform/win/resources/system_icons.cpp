#include "win/resources/system_icons.h"

#include "win/resources/cursors.h"
#include "win/resources/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace win::detail {

namespace {

constexpr int kIconSize = 32;

WORD numberOf(LPCSTR resource)
{
    return static_cast<WORD>(reinterpret_cast<uintptr_t>(resource));
}

// Drawn without antialiasing: every pixel is either the icon's or clear.
QImage blankIcon()
{
    QImage picture(kIconSize, kIconSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

void drawDisc(QPainter& painter, QColor fill, QColor rim)
{
    painter.setPen(QPen(rim, 1));
    painter.setBrush(fill);
    painter.drawEllipse(QRect(1, 1, 29, 29));
}

void drawApplication(QPainter& painter)
{
    // A plain window: frame, caption bar and an empty client area.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(2, 4, 27, 23));
    painter.fillRect(QRect(3, 5, 26, 5), QColor(0, 0, 128));
    painter.fillRect(QRect(24, 6, 3, 3), Qt::white);
}

void drawError(QPainter& painter)
{
    drawDisc(painter, QColor(208, 32, 32), QColor(112, 0, 0));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(11, 11, 20, 20);
    painter.drawLine(20, 11, 11, 20);
}

void drawQuestion(QPainter& painter)
{
    drawDisc(painter, QColor(32, 80, 192), QColor(0, 32, 112));
    // The hook of the question mark, its stem and its dot.
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.arcMoveTo(QRectF(11, 6, 10, 9), 180);
    hook.arcTo(QRectF(11, 6, 10, 9), 180, -250);
    hook.lineTo(16, 17);
    hook.lineTo(16, 20);
    painter.drawPath(hook);
    painter.fillRect(QRect(14, 22, 4, 4), Qt::white);
}

void drawWarning(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 208, 0));
    painter.drawPolygon(QPolygon({QPoint(15, 2), QPoint(29, 28), QPoint(2, 28)}));
    painter.fillRect(QRect(14, 10, 4, 11), Qt::black);
    painter.fillRect(QRect(14, 23, 4, 3), Qt::black);
}

void drawInformation(QPainter& painter)
{
    drawDisc(painter, QColor(32, 80, 192), QColor(0, 32, 112));
    painter.fillRect(QRect(14, 6, 4, 4), Qt::white);
    painter.fillRect(QRect(14, 12, 4, 12), Qt::white);
    painter.fillRect(QRect(12, 12, 2, 2), Qt::white);
    painter.fillRect(QRect(12, 23, 8, 2), Qt::white);
}

} // namespace

QImage systemIconPicture(WORD id)
{
    using Drawing = void (*)(QPainter&);
    const std::pair<LPCSTR, Drawing> drawings[] = {
        {IDI_APPLICATION, &drawApplication},
        {IDI_ERROR, &drawError},
        {IDI_QUESTION, &drawQuestion},
        {IDI_WARNING, &drawWarning},
        {IDI_INFORMATION, &drawInformation},
    };
    for (const auto& [resource, drawing] : drawings) {
        if (numberOf(resource) != id)
            continue;
        QImage picture = blankIcon();
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawing(painter);
        return picture;
    }
    return QImage();
}

std::optional<Qt::CursorShape> systemCursorShape(WORD id)
{
    const std::pair<LPCSTR, Qt::CursorShape> shapes[] = {
        {IDC_ARROW, Qt::ArrowCursor},
        {IDC_IBEAM, Qt::IBeamCursor},
        {IDC_WAIT, Qt::WaitCursor},
        {IDC_CROSS, Qt::CrossCursor},
        {IDC_UPARROW, Qt::UpArrowCursor},
        {IDC_SIZENWSE, Qt::SizeFDiagCursor},
        {IDC_SIZENESW, Qt::SizeBDiagCursor},
        {IDC_SIZEWE, Qt::SizeHorCursor},
        {IDC_SIZENS, Qt::SizeVerCursor},
        {IDC_SIZEALL, Qt::SizeAllCursor},
        {IDC_NO, Qt::ForbiddenCursor},
        {IDC_HAND, Qt::PointingHandCursor},
        {IDC_APPSTARTING, Qt::BusyCursor},
        {IDC_HELP, Qt::WhatsThisCursor},
    };
    for (const auto& [resource, shape] : shapes) {
        if (numberOf(resource) == id)
            return shape;
    }
    return std::nullopt;
}

} // namespace win::detail
