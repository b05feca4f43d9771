// The print module (pentomino-print): Qt's print dialog and printer behind two plain entry
// points. It is the one part of the game that links Qt's print support, so that library is
// loaded and relocated when the player first prints (platform/printing.cpp loads this module),
// not at every start.
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QWidget>

namespace {

// The picture as large as the page allows, keeping its proportions, from the page's top left.
bool paintPicture(QPrinter& printer, const QImage& picture)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(picture.rect());
    painter.drawImage(0, 0, picture);
    return painter.end();
}

} // namespace

// The entry points keep C names so that the loader finds them without knowing this compiler's
// name mangling; their arguments are the game's own Qt types, built with the same Qt.
extern "C" {

// Asks for a printer in the print dialog titled `title` over `parent`, then prints. False when
// the dialog was cancelled or the printer refused the page.
Q_DECL_EXPORT bool pentominoPrintWithDialog(const QImage* picture, const QString* title, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(*title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return paintPicture(printer, *picture);
}

// Prints into the PDF file `path` without asking; false if the file could not be written.
Q_DECL_EXPORT bool pentominoPrintToPdf(const QImage* picture, const QString* path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*path);
    return paintPicture(printer, *picture);
}

} // extern "C"
