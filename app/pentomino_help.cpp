// F1: the help window, modal, created for this one look.
#include "app/pentomino.h"
#include "app/xhilfe.h"

#include <memory>

void Tpentoform::HelpClick()
{
    auto window = std::make_unique<Thilfe>(this);
    window->exec();
}
