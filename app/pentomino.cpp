// The main window's life: construction (layout, shortcuts, timer, bindings, icon, place on the
// screen) and destruction. The handlers live in the files named after their job.
#include "app/pentomino.h"
#include "app/recordbook.h"

#include "app/completion_view.h"
#include "data/compressedtext.h"
#include "data/iconpixels.h"
#include "platform/application.h"
#include "platform/fonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

Tpentoform* pentoform = nullptr;

namespace {

// Title, system menu, minimise and close; no maximise button.
constexpr Qt::WindowFlags DesignedWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                | Qt::WindowCloseButtonHint;

constexpr QSize DesignedClientSize(982, 708);

} // namespace

Tpentoform::Tpentoform(QWidget* parent)
    : QWidget(parent, DesignedWindowFlags), m_loadText(&LoadCompressedText),
      m_completion(std::make_unique<CompletionView>(*this))
{
    setWindowTitle(QStringLiteral("Pentomino"));
    setFont(verdanaOrStandInFont(12));
    setFixedSize(DesignedClientSize);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    createControls();
    createMenuAndTimer();
    bindEvents();
    loadMainIcon();
    centreOnScreen();
}

Tpentoform::~Tpentoform()
{
    guarded([this] { FormDestroy(); });
    if (pentoform == this)
        pentoform = nullptr;
}

void Tpentoform::setTextLoader(TextLoader loader)
{
    m_loadText = loader ? std::move(loader) : TextLoader(&LoadCompressedText);
}

void Tpentoform::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void Tpentoform::loadMainIcon()
{
    // The icon is decoration: a build without it still runs.
    if (!QFile::exists(QStringLiteral(":/ICON/MAINICON")))
        return;
    const QImage image = unpackIconPixels(findResource("ICON", "MAINICON"));
    if (!image.isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(image)));
}
