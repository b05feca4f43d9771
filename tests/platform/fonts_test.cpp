// The designed fonts, with their stand-ins where the designed face is not installed.
#include "platform/fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Checks both what a font asks for and what the system makes of it. QFont repeats the requested
// families, size and style, while QFontInfo names the installed face that was chosen. The
// comparison of the two Verdana makers goes one step further: it draws the same texts with both
// fonts and requires identical pictures.
TEST(Fonts, VerdanaInPixelsWithItsStandIn)
{
    const QFont font = verdanaFont(16, true, true);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    // The system's own sans face last: it may be anything, even monospaced.
    EXPECT_EQ(font.families(), (QStringList{"Verdana", "DejaVu Sans", "Liberation Sans", "Sans Serif"}));
    // One of the three named faces has to be installed; ending up at the generic "Sans Serif"
    // fails the test.
    const QString used = QFontInfo(font).family();
    EXPECT_TRUE(used == "Verdana" || used == "DejaVu Sans" || used == "Liberation Sans")
        << used.toStdString();
    EXPECT_EQ(QFontInfo(verdanaFont(12)).pixelSize(), 12);
}

TEST(Fonts, PlainVerdanaIsUpright)
{
    const QFont font = verdanaFont(12);
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
}

// The program's own texts, as a QLabel draws them, into an image.
QImage textPicture(const QFont& font)
{
    // Room for two lines: at 16 pixels the baselines lie at 18 and 36 in an image 40 high, leaving
    // 4 rows for descenders.
    QImage image(720, 2 * font.pixelSize() + 8, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill, two pictures of the same text could
    // differ.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(2, font.pixelSize() + 2,
                     QString::fromUtf8("Pentomino 100 Aufgaben Zurücksetzen Lösung anzeigen"));
    painter.drawText(2, 2 * font.pixelSize() + 4,
                     QString::fromUtf8("lückenlos zu überdecken. Gratulation. Die Lösung ist richtig ß"));
    return image;
}

TEST(Fonts, VerdanaOrStandInIsTheVeryFaceOfVerdanaFont)
{
    for (const auto& [size, bold, italic] : {std::tuple{12, false, false}, std::tuple{16, true, true}}) {
        const QFont designed = verdanaFont(size, bold, italic);
        const QFont direct = verdanaOrStandInFont(size, bold, italic);
        // The direct font may carry either the whole family list or just one face taken from it.
        EXPECT_TRUE(
            direct.families() == designed.families()
            || (direct.families().size() == 1 && designed.families().contains(direct.families().front())))
            << direct.families().join(',').toStdString();
        EXPECT_EQ(QFontInfo(direct).family(), QFontInfo(designed).family());
        EXPECT_EQ(QFontInfo(direct).styleName(), QFontInfo(designed).styleName());
        EXPECT_EQ(direct.pixelSize(), size);
        EXPECT_EQ(direct.bold(), bold);
        EXPECT_EQ(direct.italic(), italic);
        // QImage compares by pixel content, so a different face or style shows up even where the
        // names agree.
        EXPECT_TRUE(textPicture(direct) == textPicture(designed)) << size;
    }
}

TEST(Fonts, SansSerifWithItsStandIns)
{
    const QFont font = sansSerifFont(11);
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.families(), (QStringList{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}));
    const QString used = QFontInfo(font).family();
    // This list ends in no generic face, so whichever of its members is in use will do.
    EXPECT_TRUE(font.families().contains(used)) << used.toStdString();
}

} // namespace
