// The records window (F2): every figure of the list in list order with its best time, whether
// that time came without help and how often the figure was solved, and below them how many
// figures are solved. Modal and of fixed size like the solution window; Esc closes it.
#pragma once

#include "play/records.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QTreeWidget;

struct RecordRow {
    QString Figure;
    std::optional<FigureRecord> Record; // nullopt: not solved yet
};

class Tbestzeiten : public QDialog {
public:
    static constexpr int DesignedWidth = 440;
    static constexpr int DesignedHeight = 520;

    explicit Tbestzeiten(const std::vector<RecordRow>& rows, QWidget* parent = nullptr);

    QTreeWidget* T1 = nullptr; // one line per figure: Figur, Bestzeit, Hilfe, Gelöst
    QLabel* L1 = nullptr;      // "37 von 100 Figuren gelöst"
    QAction* M2 = nullptr;     // hidden, Esc

private:
    void fill(const std::vector<RecordRow>& rows);
};
