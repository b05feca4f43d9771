// Printing a picture. Everything of Qt's print support lives in the module pentomino-print
// (platform/print/), which the game does not link: a start neither loads nor relocates that
// library. The module is loaded on the first print and stays loaded for the run.
#pragma once

#include <QString>
#include <QStringList>

class QImage;
class QWidget;

// Asks for a printer in Qt's print dialog titled `title` over `parent` and prints `picture` on
// it, as large as the page allows. False when the player cancels. Throws Exception when the
// module cannot be loaded.
bool printPicture(const QImage& picture, const QString& title, QWidget* parent);

// Prints `picture` into the PDF file `path` without a dialog; false if the file cannot be
// written. Throws Exception when the module cannot be loaded.
bool printPictureToPdf(const QImage& picture, const QString& path);

// The folders searched for the module, in this order: the one given to setPrintModuleFolder
// (if any), the program's own folder, and the install's module folder seen from the program's.
QStringList printModuleFolders();

// Searches `folder` first (a test's build of the module); empty for none.
void setPrintModuleFolder(const QString& folder);

// Whether the module has been loaded in this run.
bool printModuleLoaded();
