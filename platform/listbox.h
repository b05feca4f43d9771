// A single-selection list box whose entries are 8-bit strings. It shows each entry up to its
// first TAB (what follows lies beyond the list's tab stop, out of sight), while entries() gives
// the whole entries. Every selection change by the user raises OnClick; a selection made by
// the program (SetItemIndex) raises nothing.
#pragma once

#include "platform/core/stringlist.h"

#include <QListWidget>
#include <functional>

class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    std::function<void()> OnClick; // guarded
    // The tooltip of entry `row`, asked for when the pointer rests on it (not before, so the
    // list costs nothing until then); an empty text shows none. guarded.
    std::function<QString(int row)> OnToolTip;

    // Adding or clearing through entries() updates the display at once.
    Strings& entries();
    const Strings& entries() const;
    int itemIndex() const; // -1 when nothing is selected
    // An index outside 0..count()-1 (-1 among them) clears the selection.
    void setItemIndex(int index);

protected:
    // A press on the entry already selected counts as a click too, as in a Windows list box;
    // Ctrl and Shift never deselect, and only the left button selects.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    class ItemStrings;
    void selectionChangedByUser();

    ItemStrings* m_items;
    bool m_programmatic = false;
    bool m_clickRaised = false;
};
