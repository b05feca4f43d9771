// The four lines of the instruction text with every face of the Verdana list: each one that is
// installed must show them inside the designed box of L2, or the text runs off the window's
// right edge. CTest runs this program twice: as the system is, and with a fontconfig file of its
// own that hides DejaVu (PENTOMINO_HIDDEN_FONT names what it hides).
#include "window_harness.h"

#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QStringList>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Where L2 sits and how large it is with Verdana, its designed face.
const QRect InstructionBox(464, 16, 496, 56);

bool installed(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

class InstructionText : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = StartWindow();
        ASSERT_NE(window, nullptr);
    }

    // L2 on its text again, as the window's fitter does after any change.
    QRect fittedInstructions()
    {
        window->L2->adjustSize();
        return window->L2->geometry();
    }

    MessageLog log;
    std::unique_ptr<Tpentoform> window;
};

TEST_F(InstructionText, FitsItsBoxInEveryInstalledFace)
{
    // The project installs both; without them this would measure only fall-backs.
    ASSERT_TRUE(installed("DejaVu Sans") && installed("Liberation Sans"));
    const QStringList faces = verdanaFont(12).families();
    ASSERT_GE(faces.size(), 4);
    int measured = 0;
    for (const QString& family : faces) {
        if (!installed(family))
            continue;
        SCOPED_TRACE(family.toStdString());
        QFont font = verdanaOrStandInFont(12);
        font.setFamilies({family});
        window->L2->setFont(font);
        // The system's face comes by an alias, so it has a name of its own.
        if (family != faces.back())
            EXPECT_EQ(QFontInfo(window->L2->font()).family(), family);
        EXPECT_TRUE(InstructionBox.contains(fittedInstructions()))
            << "L2 spans " << fittedInstructions().width() << " x " << fittedInstructions().height();
        ++measured;
    }
    EXPECT_GE(measured, 3);
}

TEST_F(InstructionText, WindowTakesTheFirstInstalledFaceAndShowsAllFourLines)
{
    if (const char* hidden = std::getenv("PENTOMINO_HIDDEN_FONT"))
        ASSERT_FALSE(installed(QString::fromUtf8(hidden)))
            << "the fontconfig file of this run hides no " << hidden;
    const QStringList faces = verdanaFont(12).families();
    QString first;
    for (const QString& family : faces)
        if (first.isEmpty() && installed(family))
            first = family;
    ASSERT_FALSE(first.isEmpty()) << "none of " << faces.join(", ").toStdString() << " is installed";

    const QFontInfo used(window->L2->font());
    if (first != faces.back())
        EXPECT_EQ(used.family(), first);
    EXPECT_FALSE(used.fixedPitch()) << used.family().toStdString();
    EXPECT_TRUE(InstructionBox.contains(window->L2->geometry()))
        << used.family().toStdString() << ": L2 spans " << window->L2->width() << " x "
        << window->L2->height();
}

} // namespace
