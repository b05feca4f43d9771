// The show-solution button: one minute on the clock, then the picture of a solution of the
// selected figure in a modal window created for this one look.
#include "app/pentomino.h"
#include "app/xzusatzbild2.h"
#include "platform/listbox.h"
#include "play/clocktick.h"

#include <memory>

void Tpentoform::D3Click()
{
    const std::string& entry = LB1->entries().get(LB1->itemIndex());
    const size_t tab = entry.find('\t');
    PictureName = tab == std::string::npos ? entry : entry.substr(tab + 1);
    m_state.StartTime -= OneMinute;
    m_state.HelpUsed = true;
    auto window = std::make_unique<Tzusatzbild2>(this);
    window->exec();
}
