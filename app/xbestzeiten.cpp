/*
 * Builds the window that lists the figures with their best times. The constructor lays out a tree
 * widget, used as a flat table, with a total line below it, ties the hidden Esc item to closing,
 * and calls fill() last, because fill() writes into both widgets. The rows are read during
 * construction only and no reference to them is kept, so the caller's vector may go afterwards; a
 * record that changes later does not show in an open window.
 */
#include "app/xbestzeiten.h"

#include "platform/fonts.h"
#include "platform/menu.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

constexpr int Margin = 8;
constexpr int TotalHeight = 20;
constexpr QColor NotSolvedGrey(0x80, 0x80, 0x80);

// The order here is the order on screen, and the header labels in the constructor must follow it.
// ColumnCount stays last, so that its value (4) is the number of real columns.
enum Column { FigureColumn, TimeColumn, HelpColumn, CountColumn, ColumnCount };

// The table only shows: no entry is picked, so none wears the frame of the current one.
class NoFocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills in the state, so the focus flag can only be cleared after this
        // call.
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

Tbestzeiten::Tbestzeiten(const std::vector<RecordRow>& rows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromUtf8("Pentomino-Bestzeiten"));
    setPalette(QPalette(QColor(240, 240, 240)));
    setAutoFillBackground(true);
    setFont(verdanaOrStandInFont(12));
    setFixedSize(DesignedWidth, DesignedHeight);

    T1 = new QTreeWidget(this);
    // The height is 520 - 24 - 20 = 476, so the table ends at 484; the label below starts at 520 -
    // 8 - 20 = 492, one margin further down.
    T1->setGeometry(Margin, Margin, DesignedWidth - 2 * Margin, DesignedHeight - 3 * Margin - TotalHeight);
    T1->setColumnCount(ColumnCount);
    T1->setHeaderLabels({QStringLiteral("Figur"), QStringLiteral("Bestzeit"), QStringLiteral("Hilfe"),
                         QString::fromUtf8("Gelöst")});
    T1->setRootIsDecorated(false);
    T1->setItemsExpandable(false);
    T1->setUniformRowHeights(true);
    // Without selection the view can still have a current item, whose focus frame the delegate set
    // below takes away.
    T1->setSelectionMode(QAbstractItemView::NoSelection);
    T1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    T1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view does not take ownership of its delegate; the parent given here is what deletes it.
    T1->setItemDelegate(new NoFocusFrameDelegate(T1));
    T1->header()->setSectionsMovable(false);
    T1->header()->setSectionsClickable(false);
    // A tree's last column takes the spare width by default; here the figure column is to have it.
    T1->header()->setStretchLastSection(false);
    T1->header()->setSectionResizeMode(FigureColumn, QHeaderView::Stretch);
    for (int column : {TimeColumn, HelpColumn, CountColumn})
        T1->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    L1 = new QLabel(this);
    L1->setGeometry(Margin, DesignedHeight - Margin - TotalHeight, DesignedWidth - 2 * Margin, TotalHeight);

    M2 = addHiddenMenuItem(this, QStringLiteral("ende"), escapeKeys(), [this] { close(); });
    fill(rows);
}

void Tbestzeiten::fill(const std::vector<RecordRow>& rows)
{
    int solved = 0;
    for (const RecordRow& row : rows) {
        // Created with the tree as parent, the item is appended to it and owned by it, so the
        // lines keep the order of the rows.
        auto* item = new QTreeWidgetItem(T1);
        item->setText(FigureColumn, row.Figure);
        item->setTextAlignment(TimeColumn, Qt::AlignCenter);
        item->setTextAlignment(HelpColumn, Qt::AlignCenter);
        item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (row.Record) {
            ++solved;
            item->setText(TimeColumn, BestTimeText(*row.Record));
            item->setText(HelpColumn,
                          row.Record->BestWithoutHelp ? QStringLiteral("ohne") : QStringLiteral("mit"));
            item->setText(CountColumn, QString::number(row.Record->Solved));
        } else {
            item->setText(TimeColumn, QStringLiteral("–"));
            item->setText(HelpColumn, QStringLiteral("–"));
            item->setText(CountColumn, QStringLiteral("0"));
            for (int column = 0; column < ColumnCount; ++column)
                item->setForeground(column, NotSolvedGrey);
        }
    }
    // With 100 rows of which 37 hold a record this passes 37 and 100; an empty list passes 0 and
    // 0.
    L1->setText(SolvedTotalText(solved, static_cast<int>(rows.size())));
}
