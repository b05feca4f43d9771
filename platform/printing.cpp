/*
 * Forwards print requests to two functions looked up by name at run time. Both print calls go
 * through loadModule, which tries the folders from printModuleFolders in order and keeps the
 * pointers it finds in a static shared by later calls. A folder given to setPrintModuleFolder
 * therefore has an effect only until the first successful load.
 */
#include "printing.h"

#include "platform/core/exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLibrary>

namespace {

constexpr char ModuleName[] = "pentomino-print";

using PrintWithDialog = bool (*)(const QImage*, const QString*, QWidget*);
using PrintToPdf = bool (*)(const QImage*, const QString*);

// Looking up a C name checks no types, so the pointer types above must match the module's
// definitions exactly.
struct Module {
    PrintWithDialog withDialog = nullptr;
    PrintToPdf toPdf = nullptr;
};

QString& testFolder()
{
    static QString folder;
    return folder;
}

Module& loadedModule()
{
    static Module module;
    return module;
}

// The first folder that holds a module with both entry points wins. A failed search is not
// remembered: the next print looks again.
const Module& loadModule()
{
    Module& module = loadedModule();
    // Both pointers are stored together, so testing one is enough.
    if (module.withDialog != nullptr)
        return module;
    for (const QString& folder : printModuleFolders()) {
        // QLibrary adds the platform's prefix and suffix (libpentomino-print.so); a library it
        // loaded stays loaded when the object goes.
        QLibrary library(QDir(folder).filePath(QLatin1String(ModuleName)));
        if (!library.load())
            continue;
        const auto withDialog =
            reinterpret_cast<PrintWithDialog>(library.resolve("pentominoPrintWithDialog"));
        const auto toPdf = reinterpret_cast<PrintToPdf>(library.resolve("pentominoPrintToPdf"));
        // A library lacking either name is passed over, even for a PDF that needs no dialog.
        if (withDialog != nullptr && toPdf != nullptr) {
            module = {withDialog, toPdf};
            return module;
        }
    }
    throw Exception(std::string("Das Druckmodul ") + ModuleName + " wurde nicht gefunden");
}

} // namespace

bool printPicture(const QImage& picture, const QString& title, QWidget* parent)
{
    return loadModule().withDialog(&picture, &title, parent);
}

bool printPictureToPdf(const QImage& picture, const QString& path)
{
    return loadModule().toPdf(&picture, &path);
}

QStringList printModuleFolders()
{
    QStringList folders;
    if (!testFolder().isEmpty())
        folders << testFolder();
    const QDir program(QCoreApplication::applicationDirPath());
    folders << program.path();
    folders << QDir::cleanPath(program.filePath(QStringLiteral(PENTOMINO_MODULE_FOLDER_FROM_PROGRAM)));
    // Keeps the first of equal paths, so the search order stands.
    folders.removeDuplicates();
    return folders;
}

void setPrintModuleFolder(const QString& folder)
{
    testFolder() = folder;
}

// Reads the stored pointer without starting a load.
bool printModuleLoaded()
{
    return loadedModule().withDialog != nullptr;
}
