// The main window's controls at their designed places: the title strip at the top, the board in
// the middle and the bottom panel with the figure list, the buttons and the labels. Sizes are
// pixels at 96 dpi and stay so whatever the screen.
#include "app/pentomino.h"

#include "platform/fonts.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QColor PanelGrey(0xF0, 0xF0, 0xF0);
constexpr QColor Navy(0x00, 0x00, 0x80);
constexpr int CountLabelRight = 270; // 10 pixels left of the figure list

void fill(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::Window)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void raisedBevel(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
}

QFrame* panel(QWidget* parent, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::NoFrame);
    frame->setGeometry(geometry);
    return frame;
}

QLabel* autoSizeLabel(QWidget* parent, const QString& text, QPoint topLeft)
{
    auto* label = new QLabel(text, parent);
    label->setMargin(0);
    label->setIndent(0);
    label->setTextFormat(Qt::PlainText);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

// A designed label sizes itself to its text. QLabel does not, but a text change outside a layout
// asks the parent for a layout pass; this answers it by fitting the labels again.
class LabelFitter : public QObject {
public:
    LabelFitter(QWidget* parent, std::function<void()> fit) : QObject(parent), m_fit(std::move(fit))
    {
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && watched == parent())
            m_fit();
        return false;
    }

private:
    std::function<void()> m_fit;
};

const QString InstructionText =
    QStringLiteral("Der grau dargestellte Bereich ist mit den Pentominos lückenlos zu überdecken.\n"
                   "Mit der linken Maustaste werden die Teile bewegt.\n"
                   "Ein einfacher Klick mit der rechten Maustaste dreht das Pentomino.\n"
                   "Ein rechter Mausklick bei Festhalten der Strg-Taste spiegelt den Baustein.");

} // namespace

void Tpentoform::createControls()
{
    // Title strip. The panel's caption is a label that is itself the bevelled frame.
    auto* title = new QLabel(QStringLiteral("Pentomino"), this);
    title->setGeometry(0, 0, 982, 27);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(verdanaOrStandInFont(16, true, true));
    raisedBevel(title);
    fill(title, PanelGrey);
    setTextColour(title, Navy);
    P1 = title;

    // The tool bar holds no buttons: an empty, edgeless strip in the title's colour. A plain
    // frame draws just that; a QToolBar would load every image plug-in for its hidden
    // extension button at start-up.
    TB1 = new QFrame(P1);
    TB1->setGeometry(1, 1, 23, 25);
    TB1->setFrameShape(QFrame::NoFrame);
    TB1->setFocusPolicy(Qt::NoFocus);
    fill(TB1, PanelGrey);

    // The one-pixel strip along the left edge, white in its upper part.
    P2 = panel(this, QRect(0, 27, 1, 681));
    fill(P2, PanelGrey);
    P6 = panel(P2, QRect(0, 0, 1, 498));
    raisedBevel(P6);
    fill(P6, Qt::white);
    QPalette white = P6->palette();
    white.setColor(QPalette::Light, Qt::white);
    white.setColor(QPalette::Dark, Qt::white);
    white.setColor(QPalette::Mid, Qt::white);
    P6->setPalette(white); // a bevel one pixel wide shows only its light side

    P8 = panel(this, QRect(1, 27, 981, 681));

    P5 = panel(P8, QRect(0, 0, 981, 575));
    raisedBevel(P5);
    fill(P5, Qt::white);
    PB1 = new PaintBox(P5);
    PB1->setGeometry(1, 1, 979, 573);
    PB1->setFocusPolicy(Qt::NoFocus);

    P4 = panel(P8, QRect(0, 575, 981, 106));
    fill(P4, PanelGrey);

    L1 = autoSizeLabel(P4, QStringLiteral("..."), QPoint(258, 16));
    L1->setFont(verdanaOrStandInFont(12));
    L1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColour(L1, Navy);
    placeCountLabel();

    L2 = autoSizeLabel(P4, InstructionText, QPoint(464, 16));
    L3 = autoSizeLabel(P4, QString(), QPoint(180, 50));

    // Focus order: list, reset button, show-solution button; nothing else takes the focus.
    LB1 = new ListBox(P4);
    LB1->setGeometry(280, 16, 161, 74);
    LB1->setFocusPolicy(Qt::StrongFocus);
    fill(LB1, PanelGrey, QPalette::Base);
    // A sunken edge of two pixels leaves 70 pixels inside: five whole rows of 14, no part of a
    // sixth.
    LB1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LB1->setLineWidth(2);

    Button1 = new QPushButton(QStringLiteral("Zurücksetzen"), P4);
    Button1->setGeometry(16, 16, 129, 25);
    d3 = new QPushButton(QStringLiteral("Lösung anzeigen"), P4);
    d3->setGeometry(16, 48, 129, 25);
    for (QPushButton* button : {Button1, d3}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(LB1, Button1);
    setTabOrder(Button1, d3);
    LB1->setFocus();

    new LabelFitter(P4, [this] {
        placeCountLabel();
        L2->adjustSize();
        L3->adjustSize();
    });
}

void Tpentoform::placeCountLabel()
{
    // Right-aligned: a longer count grows to the left.
    L1->adjustSize();
    L1->move(CountLabelRight - L1->width(), L1->y());
}
