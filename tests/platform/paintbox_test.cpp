// The paint box through real Qt events: what the mouse handlers receive (button, shift state,
// position, also outside the box while a button is held; the wheel's delta), and what is shown and
// read back.
#include "platform/core/exceptions.h"
#include "platform/paintbox.h"
#include "tests/support/messagebox_recorder.h"

#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One handler call as a record. The tests compare whole vectors of these, so a missing, extra or
// reordered call fails just as a wrong value does.
struct MouseCall {
    char kind; // 'D' down, 'M' move, 'U' up
    // Empty for a move, since OnMouseMove is given no button.
    std::optional<MouseButton> button;
    ShiftState shift;
    int x, y;
    bool operator==(const MouseCall&) const = default;
};

// gtest uses this to print a record when a comparison fails. The shift state is a set of bits and
// so goes out in hex; std::hex sticks to the stream, so std::dec must come back before the
// coordinates.
std::ostream& operator<<(std::ostream& out, const MouseCall& c)
{
    out << c.kind;
    if (c.button)
        out << " button " << int(*c.button);
    return out << " shift 0x" << std::hex << c.shift << std::dec << " at " << c.x << "," << c.y;
}

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// processEvents() returns when nothing is pending, so a fixed number of rounds cannot hang. The
// extra rounds let events run that were posted while earlier ones were handled.
void processPaints()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

MouseCall Down(MouseButton b, ShiftState s, int x, int y)
{
    return {'D', b, s, x, y};
}
MouseCall Move(ShiftState s, int x, int y)
{
    return {'M', std::nullopt, s, x, y};
}
MouseCall Up(MouseButton b, ShiftState s, int x, int y)
{
    return {'U', b, s, x, y};
}

// A window of 200 x 150 with the box at (20, 10), 100 x 80. Events go in through the window,
// as the window system would deliver them, so Qt's grab and double-click detection take part.
class PaintBoxTest : public testing::Test {
protected:
    PaintBoxTest()
    {
        window.resize(200, 150);
        // The window is the parent and deletes the box, so the fixture must not.
        box = new PaintBox(&window);
        box->setGeometry(20, 10, 100, 80);
        box->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
            calls.push_back(Down(b, s, x, y));
        };
        box->OnMouseMove = [this](ShiftState s, int x, int y) { calls.push_back(Move(s, x, y)); };
        box->OnMouseUp = [this](MouseButton b, ShiftState s, int x, int y) {
            calls.push_back(Up(b, s, x, y));
        };
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // windowHandle() is null until the native window exists, so it is read only after show().
        // The rounds that follow use up the events of the first showing before a test begins.
        handle = window.windowHandle();
        processPaints();
    }
    // Which buttons are held is state of the application, not of this window, and outlives the
    // fixture. The releases go to (150, 120), inside the window but right of and below the box,
    // which ends at x 119 and y 89.
    ~PaintBoxTest() override
    {
        // Leave no button held for the next test.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QGuiApplication::mouseButtons() & b)
                QTest::mouseRelease(handle, b, {}, QPoint(150, 120));
    }

    // Window position of a point given relative to the box.
    static QPoint at(int x, int y) { return {20 + x, 10 + y}; }

    // Brings the pointer to `p` first, as a real pointer gets there before it presses: Qt
    // itself reports a move before a press or release at a new place.
    void pointTo(QPoint p)
    {
        QTest::mouseMove(handle, p);
        calls.clear();
    }

    QWidget window;
    PaintBox* box = nullptr;
    QWindow* handle = nullptr;
    std::vector<MouseCall> calls;
};

// The release is at the place of the last move, so no further move comes between them. The shift
// state of an Up no longer holds the released button: ssLeft during the move, 0 at the release.
TEST_F(PaintBoxTest, PressMoveReleaseCarryButtonShiftStateAndPosition)
{
    pointTo(at(5, 6));
    QTest::mousePress(handle, Qt::LeftButton, {}, at(5, 6));
    QTest::mouseMove(handle, at(7, 9));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(7, 9));
    EXPECT_EQ(calls, (std::vector<MouseCall>{
                         Down(MouseButton::Left, ssLeft, 5, 6),
                         Move(ssLeft, 7, 9),
                         Up(MouseButton::Left, 0, 7, 9),
                     }));
}

// Four right clicks follow one another at the same point, and still no case expects ssDouble:
// separate QTest clicks must not run together into a double click.
TEST_F(PaintBoxTest, ShiftStateNamesModifiersAndEveryButtonHeld)
{
    const struct {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        MouseButton expectedButton;
        ShiftState expected;
    } cases[] = {
        {"right alone", Qt::RightButton, {}, MouseButton::Right, ssRight},
        {"Ctrl right", Qt::RightButton, Qt::ControlModifier, MouseButton::Right, ssCtrl | ssRight},
        {"Ctrl Shift right", Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, MouseButton::Right,
         ssCtrl | ssShift | ssRight},
        {"Ctrl Alt right", Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, MouseButton::Right,
         ssCtrl | ssAlt | ssRight},
        {"Shift left", Qt::LeftButton, Qt::ShiftModifier, MouseButton::Left, ssShift | ssLeft},
        {"middle", Qt::MiddleButton, {}, MouseButton::Middle, ssMiddle},
    };
    pointTo(at(30, 40));
    for (const auto& c : cases) {
        calls.clear();
        QTest::mouseClick(handle, c.button, c.modifiers, at(30, 40));
        // ASSERT, not EXPECT: with fewer than two calls the indexing below would read past the end
        // of the vector.
        ASSERT_EQ(calls.size(), 2u) << c.name;
        EXPECT_EQ(calls[0], Down(c.expectedButton, c.expected, 30, 40)) << c.name;
        EXPECT_EQ(calls[1].kind, 'U') << c.name;
        // Only the button bits are checked at the release; the modifiers in it are left open here.
        EXPECT_EQ(calls[1].shift & (ssLeft | ssRight | ssMiddle), 0u) << c.name;
    }
}

TEST_F(PaintBoxTest, PressDuringAHeldButtonNamesBothButtons)
{
    pointTo(at(10, 10));
    QTest::mousePress(handle, Qt::LeftButton, {}, at(10, 10));
    // The button argument names the one that changed, the shift state what is held afterwards.
    // Left is still down, so this press gives ssCtrl | ssLeft | ssRight and the release of right
    // leaves ssCtrl | ssLeft. Ctrl belongs to the single event, so the last release has 0.
    QTest::mousePress(handle, Qt::RightButton, Qt::ControlModifier, at(10, 10));
    QTest::mouseRelease(handle, Qt::RightButton, Qt::ControlModifier, at(10, 10));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(10, 10));
    EXPECT_EQ(calls, (std::vector<MouseCall>{
                         Down(MouseButton::Left, ssLeft, 10, 10),
                         Down(MouseButton::Right, ssCtrl | ssLeft | ssRight, 10, 10),
                         Up(MouseButton::Right, ssCtrl | ssLeft, 10, 10),
                         Up(MouseButton::Left, 0, 10, 10),
                     }));
}

// Qt delivers the second press as a double-click event. It must still reach OnMouseDown, giving
// four calls in all, with ssDouble on the second Down and on neither Up.
TEST_F(PaintBoxTest, SecondPressOfADoubleClickCarriesTheDoubleFlag)
{
    pointTo(at(12, 13));
    QTest::mouseDClick(handle, Qt::RightButton, Qt::ControlModifier, at(12, 13));
    EXPECT_EQ(calls, (std::vector<MouseCall>{
                         Down(MouseButton::Right, ssCtrl | ssRight, 12, 13),
                         Up(MouseButton::Right, ssCtrl, 12, 13),
                         Down(MouseButton::Right, ssCtrl | ssRight | ssDouble, 12, 13),
                         Up(MouseButton::Right, ssCtrl, 12, 13),
                     }));
}

// Qt sends a widget moves without a held button only while mouse tracking is on, so this fails if
// the box stops tracking. pointTo() is not used here, as it would throw away the first move.
TEST_F(PaintBoxTest, MovesArriveWithoutAButton)
{
    QTest::mouseMove(handle, at(50, 60));
    QTest::mouseMove(handle, at(51, 60));
    EXPECT_EQ(calls, (std::vector<MouseCall>{Move(0, 50, 60), Move(0, 51, 60)}));
}

// Positions stay relative to the box and are not clipped: window point (2, 3) less the box's
// corner (20, 10) gives (-18, -7), and (250, 170) gives (230, 160). The release ends the capture,
// so the last move adds no call.
TEST_F(PaintBoxTest, HeldButtonCapturesThePointerOutsideTheBoxAndTheWindow)
{
    QTest::mouseMove(handle, at(5, 5));
    QTest::mousePress(handle, Qt::LeftButton, {}, at(5, 5));
    QTest::mouseMove(handle, QPoint(2, 3));     // left of and above the box, in the window
    QTest::mouseMove(handle, QPoint(150, 120)); // right of and below the box, in the window
    QTest::mouseMove(handle, QPoint(250, 170)); // outside the window
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(250, 170));
    QTest::mouseMove(handle, QPoint(160, 130)); // no button: not the box's any more
    EXPECT_EQ(calls, (std::vector<MouseCall>{
                         Move(0, 5, 5),
                         Down(MouseButton::Left, ssLeft, 5, 5),
                         Move(ssLeft, -18, -7),
                         Move(ssLeft, 130, 110),
                         Move(ssLeft, 230, 160),
                         Up(MouseButton::Left, 0, 230, 160),
                     }));
}

TEST_F(PaintBoxTest, ExceptionInAHandlerIsReportedAndEventsGoOn)
{
    MessageBoxRecorder recorder;
    // This replaces the recording handler, so no Down appears in the calls. Move and Up still
    // record, which shows that the events after a throw are delivered.
    box->OnMouseDown = [](MouseButton, ShiftState, int, int) {
        throw Exception("List index out of bounds (13)");
    };
    pointTo(at(1, 1));
    QTest::mouseClick(handle, Qt::LeftButton, {}, at(1, 1));
    QTest::mouseMove(handle, at(2, 2));
    QTest::mouseClick(handle, Qt::LeftButton, {}, at(2, 2));
    EXPECT_EQ(recorder.texts(),
              (std::vector<QString>{"List index out of bounds (13)", "List index out of bounds (13)"}));
    EXPECT_EQ(calls, (std::vector<MouseCall>{Up(MouseButton::Left, 0, 1, 1), Move(0, 2, 2),
                                             Up(MouseButton::Left, 0, 2, 2)}));
}

TEST_F(PaintBoxTest, PixelReadsTheShownImageAtOnce)
{
    // ClrInvalid is the answer both when no image is shown and for a point outside the image.
    EXPECT_EQ(box->pixel(10, 10), ClrInvalid); // nothing shown yet
    QImage image = filled(100, 80, qRgb(255, 255, 255));
    image.setPixel(3, 4, qRgb(0, 190, 255));
    box->showImage(image);
    EXPECT_EQ(box->pixel(3, 4), rgbColor(0, 190, 255)); // before any paint event
    EXPECT_EQ(box->pixel(4, 4), rgbColor(255, 255, 255));
    image.setPixel(4, 4, qRgb(1, 2, 3)); // the caller's image is not the shown one
    EXPECT_EQ(box->pixel(4, 4), rgbColor(255, 255, 255));
    // One step beyond each edge of the 100 x 80 image, where valid x runs from 0 to 99 and y from
    // 0 to 79.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(100, 0), QPoint(0, 80)})
        EXPECT_EQ(box->pixel(p.x(), p.y()), ClrInvalid) << p.x() << "," << p.y();
}

TEST_F(PaintBoxTest, TakeShownGivesUpTheShownImageWithoutACopy)
{
    EXPECT_TRUE(box->TakeShown().isNull()); // nothing shown yet
    // A temporary is passed, so the test keeps no reference of its own that would make the image
    // shared and spoil the isDetached() check below.
    box->showImage(filled(100, 80, qRgb(255, 0, 0)));
    processPaints();
    // constBits() does not detach, so the address is that of the box's own pixels. Equal addresses
    // after TakeShown() mean that nothing was copied.
    const uchar* memory = box->displayed().constBits();
    QImage taken = box->TakeShown();
    EXPECT_EQ(taken.constBits(), memory);
    EXPECT_TRUE(taken.isDetached()) << "drawing into it must not copy it";
    EXPECT_EQ(box->pixel(5, 5), ClrInvalid);
    taken.fill(qRgb(0, 0, 132));
    box->showImage(taken);
    processPaints();
    EXPECT_EQ(box->pixel(5, 5), rgbColor(0, 0, 132));
    EXPECT_EQ(box->grab().toImage().pixel(40, 40), qRgb(0, 0, 132));
}

TEST_F(PaintBoxTest, ImageOfAnotherFormatReadsBackItsColours)
{
    // qRgb() gives full opacity, and at alpha 255 premultiplied values equal the plain ones, so
    // the colour read back can be compared exactly.
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(132, 0, 132));
    box->showImage(image);
    EXPECT_EQ(box->pixel(50, 50), rgbColor(132, 0, 132));
}

TEST_F(PaintBoxTest, ShowBringsTheImageOnScreenWithoutAskingThePaintHandler)
{
    int paints = 0;
    box->OnPaint = [&] { ++paints; };
    processPaints();
    // Paints still pending from before are run and dropped from the count, so what is counted from
    // here on comes from showImage().
    paints = 0;
    box->showImage(filled(100, 80, qRgb(255, 0, 0)));
    processPaints();
    // Checked before grab(), which renders the widget again and could itself run the handler.
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(box->grab().toImage().pixel(40, 40), qRgb(255, 0, 0));
}

TEST_F(PaintBoxTest, RedrawByTheWindowSystemAsksThePaintHandlerWhichShows)
{
    int paints = 0;
    box->OnPaint = [&] {
        ++paints;
        box->showImage(filled(100, 80, qRgb(0, 0, 132)));
    };
    // repaint() paints before it returns, so the count is 1 without a round of the event loop.
    box->repaint();
    EXPECT_EQ(paints, 1);
    processPaints();
    // If showing an image inside the handler asked for another paint, that paint would call the
    // handler again, and so on without end.
    EXPECT_EQ(paints, 1); // Show inside the paint asked for no second one
    EXPECT_EQ(box->pixel(99, 79), rgbColor(0, 0, 132));
    // With the handler gone, grab() can only draw the image the box has kept, not a freshly made
    // one.
    box->OnPaint = nullptr;
    EXPECT_EQ(box->grab().toImage().pixel(99, 79), qRgb(0, 0, 132));
}

TEST_F(PaintBoxTest, FailingPaintHandlerIsReported)
{
    MessageBoxRecorder recorder;
    box->OnPaint = [] { throw EResNotFound("pento"); };
    box->repaint();
    EXPECT_EQ(recorder.texts(), std::vector<QString>{"Resource pento not found."});
}

} // namespace

// The event is sent straight to a box whose window is never shown, so modifiers, held buttons and
// position come from the event alone, not from the real pointer or keyboard.
TEST(PaintBoxWheel, ReportsTheDeltaAwayFromTheUserWithShiftStateAndPosition)
{
    struct WheelCall {
        ShiftState shift;
        int delta, x, y;
        bool operator==(const WheelCall&) const = default;
    };
    const struct {
        const char* name;
        QPoint angle;
        // Qt's flag for natural scrolling, where the angle's sign is already reversed. The box
        // turns it back: -120 with the flag set is reported as 120.
        bool inverted;
        Qt::KeyboardModifiers keys;
        Qt::MouseButtons held;
        // Empty where the handler must not be called at all.
        std::optional<WheelCall> expected;
    } cases[] = {
        {"a notch away", {0, 120}, false, {}, {}, WheelCall{0, 120, 30, 40}},
        {"a notch towards", {0, -120}, false, {}, {}, WheelCall{0, -120, 30, 40}},
        {"part of a notch", {0, 15}, false, {}, {}, WheelCall{0, 15, 30, 40}},
        {"natural scrolling turns the sign back", {0, -120}, true, {}, {}, WheelCall{0, 120, 30, 40}},
        {"with Ctrl and Shift and the left button held",
         {0, 120},
         false,
         Qt::ControlModifier | Qt::ShiftModifier,
         Qt::LeftButton,
         WheelCall{ssCtrl | ssShift | ssLeft, 120, 30, 40}},
        {"a sideways wheel means nothing", {120, 0}, false, {}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* box = new PaintBox(&window);
        box->setGeometry(0, 0, 100, 80);
        std::vector<WheelCall> calls;
        box->OnMouseWheel = [&](ShiftState s, int delta, int x, int y) { calls.push_back({s, delta, x, y}); };
        // The fractions show that positions are cut, not rounded: (30.5, 40.75) must arrive as
        // (30, 40), where rounding would give (31, 41).
        QWheelEvent event(QPointF(30.5, 40.75), box->mapToGlobal(QPointF(30.5, 40.75)), QPoint(), c.angle,
                          c.held, c.keys, Qt::NoScrollPhase, c.inverted);
        QCoreApplication::sendEvent(box, &event);
        // Holds for the sideways wheel too, though no handler runs for it: an accepted wheel event
        // does not go on to the parent widget.
        EXPECT_TRUE(event.isAccepted());
        if (c.expected) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_TRUE(calls[0] == *c.expected)
                << "shift 0x" << std::hex << calls[0].shift << std::dec << " delta " << calls[0].delta
                << " at " << calls[0].x << "," << calls[0].y;
        } else {
            EXPECT_TRUE(calls.empty());
        }
    }
}
