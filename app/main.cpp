// Program entry: the application, its title, the one main window and the message loop. All
// loading happens when the window is first activated.
#include "app/pentomino.h"
#include "platform/application.h"

#include <memory>

int main(int argc, char** argv)
{
    Application application(argc, argv);
    setApplicationTitle("Pentomino");
    auto window = std::make_unique<Tpentoform>();
    pentoform = window.get();
    window->show();
    const int result = Application::exec();
    // The window goes before the application object, and FormDestroy frees the texts with it.
    window.reset();
    return result;
}
