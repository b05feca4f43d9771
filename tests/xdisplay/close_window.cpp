// close_window INSTANCE: asks every shown top-level window whose WM_CLASS instance is INSTANCE to
// close, as a window manager's close button does (a WM_DELETE_WINDOW message). Exits 0 when it
// asked at least one window, 1 when there is none (yet), 2 without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window INSTANCE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "close_window: no X display\n");
        return 2;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    int asked = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count; ++i) {
            XClassHint hint{};
            if (XGetClassHint(display, children[i], &hint) == 0)
                continue;
            XWindowAttributes attributes{};
            const bool shown = XGetWindowAttributes(display, children[i], &attributes) != 0
                               && attributes.map_state == IsViewable;
            if (shown && hint.res_name != nullptr && std::strcmp(hint.res_name, argv[1]) == 0) {
                XEvent message{};
                message.xclient.type = ClientMessage;
                message.xclient.window = children[i];
                message.xclient.message_type = protocols;
                message.xclient.format = 32;
                message.xclient.data.l[0] = long(deleteWindow);
                message.xclient.data.l[1] = CurrentTime;
                XSendEvent(display, children[i], False, NoEventMask, &message);
                ++asked;
            }
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return asked > 0 ? 0 : 1;
}
