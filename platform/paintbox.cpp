#include "paintbox.h"

#include "application.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <optional>
#include <utility>

namespace {

std::optional<MouseButton> toMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt; // extra buttons mean nothing to the board
    }
}

// Modifier keys and the buttons held as the event reports them: at a press these include the
// pressed button, at a release no longer the released one. A wheel event reports them alike.
ShiftState toShiftState(const QSinglePointEvent& event)
{
    ShiftState state = 0;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier)
        state |= ssShift;
    if (modifiers & Qt::AltModifier)
        state |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        state |= ssCtrl;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton)
        state |= ssLeft;
    if (buttons & Qt::RightButton)
        state |= ssRight;
    if (buttons & Qt::MiddleButton)
        state |= ssMiddle;
    return state;
}

// The pixel under the pointer: positions are whole pixels at 96 dpi, and rounding down also
// keeps a fractional position left of or above the box negative.
QPoint pixelPosition(const QSinglePointEvent& event)
{
    const QPointF p = event.position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // Moves without a button held reach OnMouseMove too. While a button is held, Qt's implicit
    // grab sends moves and the release here even outside the box: that is the pointer capture.
    setMouseTracking(true);
}

void PaintBox::showImage(const QImage& image)
{
    m_displayed =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    copyToScreen();
}

QImage PaintBox::TakeShown()
{
    return std::exchange(m_displayed, QImage());
}

void PaintBox::copyToScreen()
{
    // Inside a paint event the image is drawn right after the handler returns.
    if (m_inPaintEvent)
        return;
    m_copyPending = true;
    update();
}

TColor PaintBox::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height() || x >= m_displayed.width()
        || y >= m_displayed.height())
        return ClrInvalid;
    return toTColor(reinterpret_cast<const QRgb*>(m_displayed.constScanLine(y))[x]);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    // A paint that only brings a shown image onto the screen needs no new drawing; any other
    // (the window system lost the area) asks the handler, which shows a fresh image.
    m_inPaintEvent = true;
    if (!m_copyPending && OnPaint)
        guarded(OnPaint);
    m_inPaintEvent = false;
    m_copyPending = false;
    if (!m_displayed.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, m_displayed);
        for (const CellOutline& outline : m_overlay)
            DrawCellOutline(painter, outline);
    }
}

void PaintBox::SetOverlay(std::vector<CellOutline> outlines)
{
    if (outlines.empty() && m_overlay.empty())
        return;
    m_overlay = std::move(outlines);
    // Inside a paint event they are drawn right after the handler returns; elsewhere the image
    // itself is unchanged, and the paint only copies it.
    if (m_inPaintEvent)
        return;
    m_copyPending = true;
    update();
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    reportPress(*event, 0);
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports the second press of a double click as this event instead of a press.
    reportPress(*event, ssDouble);
}

void PaintBox::reportPress(QMouseEvent& event, ShiftState extra)
{
    event.accept();
    const auto button = toMouseButton(event.button());
    if (!button || !OnMouseDown)
        return;
    const QPoint p = pixelPosition(event);
    const ShiftState shift = toShiftState(event) | extra;
    guarded([&] { OnMouseDown(*button, shift, p.x(), p.y()); });
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!OnMouseMove)
        return;
    const QPoint p = pixelPosition(*event);
    const ShiftState shift = toShiftState(*event);
    guarded([&] { OnMouseMove(shift, p.x(), p.y()); });
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const auto button = toMouseButton(event->button());
    if (!button || !OnMouseUp)
        return;
    const QPoint p = pixelPosition(*event);
    const ShiftState shift = toShiftState(*event);
    guarded([&] { OnMouseUp(*button, shift, p.x(), p.y()); });
}

void PaintBox::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // Where the system turns scrolling round ("natural" scrolling), the delta says so; the
    // board follows the wheel itself.
    const int delta = event->inverted() ? -event->angleDelta().y() : event->angleDelta().y();
    if (delta == 0 || !OnMouseWheel)
        return;
    const QPoint p = pixelPosition(*event);
    const ShiftState shift = toShiftState(*event);
    guarded([&] { OnMouseWheel(shift, delta, p.x(), p.y()); });
}
