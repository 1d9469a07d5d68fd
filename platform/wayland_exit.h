#pragma once
// Ending the process under Wayland without Qt's Wayland clean-up.
//
// Qt 6.4's Wayland client reads the display from two threads, one per event queue,
// and the display counts the threads that prepared a read. When the application
// object is destroyed, the display stops its main event thread; if the main thread
// had just prepared a read for it and the thread had not yet polled, the thread
// leaves without cancelling that read. The second thread, stopped next, then waits
// in wl_display_read_events for a reader that is gone, and the main thread waits for
// it for ever. The race is inside Qt and load makes it likelier, so the program
// ends here, after its event loop has returned, instead of destroying the
// application: nothing is saved, and the compositor frees the windows when the
// connection closes.

#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

// True when the running application draws on a Wayland compositor, where its
// destruction can hang.
inline bool WaylandTeardownCanHang() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Flushes the standard streams and ends the process with `code` at once, skipping
// every destructor and exit handler.
[[noreturn]] inline void EndProcessNow(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

// Called once the event loop has returned, with the code the program would return:
// under Wayland it ends the process here; elsewhere it returns `code`, and the
// program ends normally.
inline int EndWithoutWaylandTeardown(int code) {
    if (WaylandTeardownCanHang()) EndProcessNow(code);
    return code;
}
