/*
 * Shows the help as one rich-text table in a window that sizes itself to the text. HelpText()
 * joins rows made by three small helpers, the constructor puts the result into a word-wrapped
 * label of fixed width, and the layout derives the window's height from it. The button and the
 * hidden Esc item both end in M1Click(). The global pointer is set on construction and cleared by
 * the destructor.
 */
#include "app/xhilfe.h"

#include "platform/fonts.h"
#include "platform/menu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Does not own the window: whoever creates the window also destroys it.
Thilfe* hilfe = nullptr;

namespace {

constexpr int TextWidth = 600;   // pixels; the window's height follows from the text
constexpr int FirstColumn = 200; // the mouse actions and keys, wrapped where longer

QString row(const char* what, const char* effect)
{
    // The first arg() turns %1 into 200. The two-string arg() then fills %2 and %3 in one pass, so
    // a percent sign followed by a digit in the first text would not be taken for a place to put
    // the second. The texts go in as markup, unescaped: a literal "<" or "&" must be written as an
    // entity.
    return QStringLiteral("<tr><td width=\"%1\">%2</td><td>%3</td></tr>")
        .arg(FirstColumn)
        .arg(QString::fromUtf8(what), QString::fromUtf8(effect));
}

QString heading(const char* text)
{
    // Spanning both columns keeps a long heading out of the first column's width.
    return QStringLiteral("<tr><td colspan=\"2\" style=\"padding-top:10px\"><b>%1</b></td></tr>")
        .arg(QString::fromUtf8(text));
}

QString paragraph(const char* text)
{
    return QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(QString::fromUtf8(text));
}

} // namespace

// Each helper call yields a complete table row, so entries can be added or moved freely between
// the opening and closing table tags. Adjacent literals join without a space; a text split over
// several source lines needs its own blank at the break.
QString HelpText()
{
    // One table, so that the actions of both lists stand in one column.
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">")
           + heading("Spielregel")
           + paragraph("Die grau dargestellte Figur ist lückenlos mit den zwölf Pentominos zu überdecken. "
                       "Sind alle Felder bedeckt, hält die Uhr an und eine Gratulation erscheint.")
           + heading("Maus")
           + row("Linke Maustaste ziehen", "Teil verschieben; beim Loslassen rastet es auf ganze Felder ein")
           + row("Rechte Maustaste", "Teil eine Vierteldrehung im Uhrzeigersinn drehen")
           + row("Strg + rechte Maustaste", "Teil spiegeln")
           + row("Mausrad nach vorn", "Teil unter dem Mauszeiger im Uhrzeigersinn drehen")
           + row("Mausrad nach hinten", "Teil unter dem Mauszeiger gegen den Uhrzeigersinn drehen")
           + row("Klick in die Figurenliste", "Figur wählen und neu aufbauen")
           + row("„Zurücksetzen“", "Figur neu aufbauen")
           + row("„Lösung anzeigen“", "Bild einer Lösung der Figur zeigen") + heading("Tasten")
           + row("Pfeiltasten, Bild auf/ab, Pos1, Ende, Anfangsbuchstabe",
                 "in der Figurenliste eine Figur wählen")
           + row("Eingabetaste", "Figur neu aufbauen, wie „Zurücksetzen“")
           + row("Strg+Z", "letzten Schritt rückgängig machen: Ablegen, Drehen, Spiegeln oder Figurenwahl")
           + row("Strg+Umschalt+Z, Strg+Y", "rückgängig gemachten Schritt wiederherstellen")
           + row("Strg+H", "Tipp: ein fehlendes Teil wird an seinem Platz umrandet; ist die Figur so nicht "
                           "mehr lösbar, sind die störenden Teile rot umrandet")
           + row("Strg+L", "Anzeige „noch lösbar“ mit der Zahl der Lösungen in der Kopfzeile ein- oder "
                           "ausschalten")
           + row("F1", "diese Hilfe") + row("F2", "Bestzeiten aller Figuren")
           + row("Esc", "Programm beenden; in diesem Fenster und im Lösungsbild: das Fenster schließen")
           + heading("Was Hilfe kostet")
           + paragraph("Jeder Blick auf das Lösungsbild stellt die Uhr um eine Minute vor, jeder Tipp um "
                       "30 Sekunden. Als Bestzeit „ohne Hilfe“ zählt nur eine Lösung ohne Lösungsbild und "
                       "ohne Tipp.")
           + QStringLiteral("</table>");
}

Thilfe::Thilfe(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    hilfe = this;
    setWindowTitle(QString::fromUtf8("Pentomino-Hilfe"));
    setFont(verdanaOrStandInFont(12));

    L1 = new QLabel(this);
    L1->setTextFormat(Qt::RichText);
    // Wrapping together with the fixed width below makes the label's height depend on the text
    // alone, which the layout then uses.
    L1->setWordWrap(true);
    L1->setText(HelpText());
    L1->setFixedWidth(TextWidth);

    Button1 = new QPushButton(QString::fromUtf8("Schließen"), this);
    // As the default button it also answers the Enter key.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { M1Click(); });
    M1 = addHiddenMenuItem(this, QStringLiteral("ende"), escapeKeys(), [this] { M1Click(); });

    auto* buttons = new QHBoxLayout;
    // The stretch takes the free width on the left and so pushes the button to the right edge.
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 12);
    layout->addWidget(L1);
    layout->addLayout(buttons);
    // The window takes the size its text needs, and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The pointer is cleared only while it still names this window. If a second window was created in
// the meantime, destroying the first leaves the pointer on the second.
Thilfe::~Thilfe()
{
    if (hilfe == this)
        hilfe = nullptr;
}

// Closing a QDialog rejects it, which ends a running exec(). The object itself lives on until its
// creator destroys it.
void Thilfe::M1Click()
{
    close();
}
