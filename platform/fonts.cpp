#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// Verdana as designed; DejaVu Sans, close to its widths; Liberation Sans, narrower but
// installed with the game; last the system's own sans face ("Sans Serif", Qt's name for
// fontconfig's sans-serif). The system's face comes last because it may be anything: a
// fontconfig without DejaVu answers "sans-serif" with a monospaced face that runs the
// instruction text off the window.
const QStringList& verdanaFamilies()
{
    static const QStringList families{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")};
    return families;
}

QFont pixelFont(const QStringList& families, int pixelSize)
{
    QFont font;
    // Qt takes the first family of the list that is installed.
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont verdanaFont(int pixelSize, bool bold, bool italic)
{
    QFont font = pixelFont(verdanaFamilies(), pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont verdanaOrStandInFont(int pixelSize, bool bold, bool italic)
{
    QFont font = verdanaFont(pixelSize, bold, italic);
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : verdanaFamilies()) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            if (family != verdanaFamilies().front())
                font.setFamilies({family});
            break;
        }
    }
    return font;
}

QFont sansSerifFont(int pixelSize)
{
    return pixelFont(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
        pixelSize);
}
