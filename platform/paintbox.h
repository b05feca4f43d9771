// A drawing surface that keeps the image it shows. The program composes the board off screen
// and copies it in with showImage(); the surface asks for the paint handler only when the window
// system needs the area redrawn. Mouse events arrive with button, shift state and position,
// also outside the box while a button is held (the pointer is captured); wheel turns with their
// angle delta.
#pragma once

#include "platform/cell_outline.h"
#include "platform/core/bitmap.h"
#include "platform/core/input.h"

#include <QWidget>
#include <functional>

class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Each runs guarded (guarded, platform/application.h).
    std::function<void()> OnPaint;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
    std::function<void(ShiftState, int x, int y)> OnMouseMove;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseUp;
    // A turn of the wheel over the box: delta in eighths of a degree (120 a notch), positive when
    // the wheel turns away from the user whatever the system's scrolling direction.
    std::function<void(ShiftState, int delta, int x, int y)> OnMouseWheel;

    // The copy of an off-screen image onto the box, top-left at (0, 0); it is what pixel() reads
    // from then on, also when called outside a paint event.
    void showImage(const QImage& image);
    // The shown image, which the box gives up (it shows nothing new until the next Show): for
    // the next picture to be drawn over in the same memory, neither copied nor made anew.
    QImage TakeShown();
    // Colour of the displayed pixel; ClrInvalid outside the box or before anything was shown.
    TColor pixel(int x, int y) const;
    const QImage& displayed() const { return m_displayed; }

    // Outlines painted over the shown image on screen only: pixel() and displayed() never see
    // them. They stay until replaced (an empty list takes them away).
    void SetOverlay(std::vector<CellOutline> outlines);
    const std::vector<CellOutline>& Overlay() const { return m_overlay; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void reportPress(QMouseEvent& event, ShiftState extra);
    void copyToScreen();

    QImage m_displayed;
    std::vector<CellOutline> m_overlay;
    bool m_copyPending = false;
    bool m_inPaintEvent = false;
};
