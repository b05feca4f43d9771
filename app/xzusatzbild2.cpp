/*
 * Shows one GIF from the resources in a window of the picture's size and offers to copy or print
 * it. PictureName must be set before the window is constructed, because the constructor already
 * loads the picture through FormCreate(). The decoded image stays in m_picture, from which copying
 * and printing take it. The first show moves a window that reaches too far down the screen
 * upwards.
 */
#include "app/xzusatzbild2.h"

#include "platform/application.h"
#include "platform/core/gifimage.h"
#include "platform/core/resources.h"
#include "platform/fonts.h"
#include "platform/menu.h"
#include "platform/printing.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

// Read once, during construction; changing it later does not affect a window that is already open.
std::string PictureName;
Tzusatzbild2* zusatzbild2 = nullptr;

namespace {

// Room the placement keeps free below the window (the task bar sits there).
constexpr int BottomMargin = 30;

} // namespace

Tzusatzbild2::Tzusatzbild2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    zusatzbild2 = this;
    setPalette(QPalette(QColor(240, 240, 240)));
    setAutoFillBackground(true);
    setFont(sansSerifFont(11));
    // This size remains if loading throws, since FormCreate() then never reaches its own resizing.
    setFixedSize(DesignedWidth, DesignedHeight);

    I1 = new QLabel(this);
    I1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    I1->setGeometry(0, 0, DesignedWidth, DesignedHeight);

    PM1 = new QMenu(this);
    M2 = addHiddenMenuItem(this, QStringLiteral("ende"), escapeKeys(), [this] { M2Click(); });
    M11 = PM1->addAction(QString::fromUtf8("Bild kopieren"));
    M1 = PM1->addAction(QString::fromUtf8("Bild drucken"));
    // The menu handlers run from Qt's event loop, so errors are caught within each of them instead
    // of passing through Qt.
    connect(M11, &QAction::triggered, this, [this] { guarded([this] { copyPicture(); }); });
    connect(M1, &QAction::triggered, this, [this] { guarded([this] { printPicture(); }); });

    // An error while loading the picture is reported here and the window opens all the same.
    guarded([this] { FormCreate(); });
}

Tzusatzbild2::~Tzusatzbild2()
{
    // A newer window may have taken over the pointer; it must then stay.
    if (zusatzbild2 == this)
        zusatzbild2 = nullptr;
}

void Tzusatzbild2::FormCreate()
{
    setWindowTitle(QString::fromUtf8("Pentomino-Lösung"));
    LoadPicture(PictureName);
    setFixedSize(m_picture.width(), m_picture.height());
    I1->setGeometry(0, 0, m_picture.width(), m_picture.height());
}

void Tzusatzbild2::LoadPicture(const std::string& name)
{
    const ByteSpan bytes = findResource("GIF", name);
    // Decoded into a local first: if the lookup or the decoding throws, the label and m_picture
    // keep what they had.
    QImage decoded = decodeGif(bytes);
    I1->clear();
    m_picture = std::move(decoded);
    I1->setPixmap(QPixmap::fromImage(m_picture));
}

void Tzusatzbild2::M2Click()
{
    close();
}

void Tzusatzbild2::copyPicture()
{
    if (!m_picture.isNull())
        QGuiApplication::clipboard()->setImage(m_picture);
}

// Does nothing when no picture was loaded. The leading "::" on the call below is needed, as this
// method's name hides the global function that prints.
void Tzusatzbild2::printPicture()
{
    if (m_picture.isNull())
        return;
    ::printPicture(m_picture, QString::fromUtf8("Bild drucken"), this);
}

void Tzusatzbild2::contextMenuEvent(QContextMenuEvent* event)
{
    // popup() returns at once; the chosen action runs later through its triggered connection.
    PM1->popup(event->globalPos());
}

void Tzusatzbild2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show places the window, so a later one leaves it where the user has moved it.
    if (!m_placed) {
        m_placed = true;
        keepOnScreen();
    }
}

// A picture too tall for the screen moves the window up so that some room stays free below it;
// the left edge is never changed.
void Tzusatzbild2::keepOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const int screenHeight = screen->geometry().height();
    const QRect frame = frameGeometry();
    // On a screen 768 high, a frame at top 100 with height 700 needs 830, so it moves to 768 - 700
    // - 30 = 38. A height of 760 would give -22; the limit of 0 keeps the title bar reachable.
    if (screenHeight < frame.top() + frame.height() + BottomMargin)
        move(frame.left(), std::max(0, screenHeight - frame.height() - BottomMargin));
}
