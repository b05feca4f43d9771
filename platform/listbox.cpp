#include "listbox.h"

#include "application.h"
#include "platform/core/cp1252.h"
#include "platform/core/exceptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <vector>

namespace {

constexpr int ItemHeight = 14;

// Rows of the designed height whatever the font says.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
    }
};

// What the list shows of an entry: its text up to the first TAB. The rest would stand beyond the
// list's tab stop, which lies far outside its visible width.
QString displayedPart(const std::string& entry)
{
    return fromCp1252(std::string_view(entry).substr(0, entry.find('\t')));
}

// The selection follows the left button only, as in a Windows list box; with Ctrl held Qt would
// take a press on the selected entry away from it.
void dropSelectionModifiers(QMouseEvent* event)
{
    event->setModifiers(event->modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier));
}

} // namespace

class ListBox::ItemStrings : public Strings {
public:
    explicit ItemStrings(ListBox& box) : m_box(box) {}

    int count() const override { return static_cast<int>(m_entries.size()); }
    const std::string& get(int i) const override
    {
        if (i < 0 || i >= count())
            throw EStringListError(i);
        return m_entries[static_cast<size_t>(i)];
    }
    void clear() override
    {
        const bool was = m_box.m_programmatic;
        m_box.m_programmatic = true;
        m_box.QListWidget::clear();
        m_entries.clear();
        m_box.m_programmatic = was;
    }
    void add(std::string line) override
    {
        const bool was = m_box.m_programmatic;
        m_box.m_programmatic = true;
        m_box.addItem(displayedPart(line));
        m_entries.push_back(std::move(line));
        m_box.m_programmatic = was;
    }

private:
    ListBox& m_box;
    std::vector<std::string> m_entries;
};

ListBox::ListBox(QWidget* parent) : QListWidget(parent), m_items(new ItemStrings(*this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTextElideMode(Qt::ElideNone);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(this));
    QObject::connect(this, &QListWidget::itemSelectionChanged, this, [this] { selectionChangedByUser(); });
}

ListBox::~ListBox()
{
    delete m_items;
}

Strings& ListBox::entries()
{
    return *m_items;
}

const Strings& ListBox::entries() const
{
    return *m_items;
}

int ListBox::itemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setItemIndex(int index)
{
    const bool was = m_programmatic;
    m_programmatic = true;
    if (index >= 0 && index < count()) {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
        selectionModel()->clearCurrentIndex();
    }
    m_programmatic = was;
}

void ListBox::selectionChangedByUser()
{
    if (m_programmatic)
        return;
    m_clickRaised = true;
    if (OnClick)
        guarded(OnClick);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    dropSelectionModifiers(event);
    m_clickRaised = false;
    QListWidget::mousePressEvent(event);
    // A press that selected nothing new still clicks the entry under the pointer.
    const QListWidgetItem* item = itemAt(event->position().toPoint());
    if (!m_clickRaised && item != nullptr && row(item) == itemIndex())
        selectionChangedByUser();
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    dropSelectionModifiers(event);
    QListWidget::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    dropSelectionModifiers(event);
    QListWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Space would take the selection away; a Windows list box keeps it.
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool ListBox::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !OnToolTip)
        return QListWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QListWidgetItem* item = itemAt(help->pos());
    QString text;
    if (item != nullptr) {
        const int entry = row(item);
        guarded([&] { text = OnToolTip(entry); });
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Tied to the entry's rectangle, so moving to the next entry asks again.
    QToolTip::showText(help->globalPos(), text, viewport(), visualItemRect(item));
    return true;
}
