// Printing the solution picture through the print module: the game starts and shows a solution
// without Qt's print support; "Bild drucken" loads the module and opens the print dialog; the
// module prints into a PDF; a missing module is reported in the default error report.
#include "tests/app/window_harness.h"
#include "tests/solution/solution_window_driver.h"

#include "app/xzusatzbild2.h"
#include "platform/printing.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Whether the process has Qt's print support library loaded (asks without loading it).
bool printSupportLoaded()
{
    void* handle = dlopen("libQt6PrintSupport.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

// Chooses "Bild drucken" in the open solution window and cancels the dialog that opens over
// it; returns the dialog's title, empty if none opened.
QString printAndCancel(Tzusatzbild2& window)
{
    QString title;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog == &window)
            return;
        poll.stop();
        title = dialog->windowTitle();
        dialog->reject();
    });
    poll.start();
    window.M1->trigger();
    return title;
}

} // namespace

// The module stays loaded once a test has loaded it, so the tests that need it unloaded come
// first and step aside when the whole program runs in one process.
class Printing : public StartedWindowTest {};

TEST_F(Printing, StartAndSolutionWindowLeavePrintSupportUnloaded)
{
    if (printModuleLoaded())
        GTEST_SKIP() << "an earlier test of this run loaded the module";
    ASSERT_TRUE(InsideSolutionWindow(window->d3, [](Tzusatzbild2& w) { w.M11->trigger(); }));
    EXPECT_FALSE(printSupportLoaded());
    EXPECT_FALSE(printModuleLoaded());
}

TEST_F(Printing, MissingModuleIsReportedAndTheSolutionWindowStaysOpen)
{
    if (printModuleLoaded())
        GTEST_SKIP() << "an earlier test of this run loaded the module, which stays loaded";
    // Neither the test program's folder nor the install folder seen from it holds the module.
    QTemporaryDir empty;
    setPrintModuleFolder(empty.path());
    bool stillOpen = false;
    ASSERT_TRUE(InsideSolutionWindow(window->d3, [&](Tzusatzbild2& w) {
        w.M1->trigger();
        stillOpen = w.isVisible();
    }));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, "Das Druckmodul pentomino-print wurde nicht gefunden.");
    EXPECT_EQ(log.messages()[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(printModuleLoaded());
}

TEST_F(Printing, PrintItemLoadsTheModuleAndOpensThePrintDialog)
{
    setPrintModuleFolder(PENTOMINO_PRINT_MODULE_FOLDER);
    QString title;
    ASSERT_TRUE(InsideSolutionWindow(window->d3, [&](Tzusatzbild2& w) { title = printAndCancel(w); }));
    EXPECT_EQ(title, QString::fromUtf8("Bild drucken"));
    EXPECT_TRUE(printModuleLoaded());
    EXPECT_TRUE(printSupportLoaded());
    EXPECT_TRUE(log.messages().empty()) << log.texts().join("; ").toStdString();
}

TEST(PrintModule, PrintsThePictureIntoAPdfAndRefusesAnUnwritablePath)
{
    setPrintModuleFolder(PENTOMINO_PRINT_MODULE_FOLDER);
    QImage picture(291, 179, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.pdf");
    ASSERT_TRUE(printPictureToPdf(picture, path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    const QByteArray body = pdf.readAll();
    EXPECT_EQ(body.count("/Type /Page\n"), 1) << "one page";
    EXPECT_TRUE(body.contains("/Width 291") && body.contains("/Height 179"))
        << "the picture, unscaled in pixels";
    EXPECT_FALSE(printPictureToPdf(picture, folder.filePath("no such folder/picture.pdf")));
}
