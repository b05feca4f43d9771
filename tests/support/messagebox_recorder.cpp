#include "tests/support/messagebox_recorder.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace {

void closeWithOk(QMessageBox& box)
{
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->click();
    else
        box.done(0);
}

} // namespace

RecordedMessageBox Record(const QMessageBox& box)
{
    return {box.windowTitle(), box.icon(), box.text(), box.standardButtons()};
}

MessageBoxRecorder::MessageBoxRecorder() : m_previous(currentMessageBoxObserver())
{
    setMessageBoxObserver([this](QMessageBox& box) {
        m_boxes.push_back(Record(box));
        closeWithOk(box);
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    setMessageBoxObserver(m_previous);
}

std::vector<QString> MessageBoxRecorder::texts() const
{
    std::vector<QString> result;
    for (const RecordedMessageBox& box : m_boxes)
        result.push_back(box.text);
    return result;
}

void FailOnUnexpectedMessageBox(QMessageBox& box)
{
    ADD_FAILURE() << "unexpected message box \"" << box.windowTitle().toStdString()
                  << "\": " << box.text().toStdString();
    closeWithOk(box);
}
