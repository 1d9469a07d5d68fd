#pragma once
// What a skinned window asks of a Wayland compositor beyond what Qt 6.4 asks for it.
//
// Decorations: Qt asks for nothing for a frameless window, and a compositor that
// decorates windows by default (sway) then draws its own title bar above the skin's.
// The window asks for client-side decorations through the xdg-decoration protocol
// where the compositor offers it. The compositor has the last word: sway draws its
// own title bar over every tiled window whatever the window asks, and says so in
// the mode it answers with, so the window is told which of the two it got.
//
// Dialogs: Qt gives a dialog its parent window (xdg_toplevel.set_parent), which KWin
// and sway use to place it over that window. GNOME's mutter places only the windows
// it knows as dialogs over their parent, and learns that through its own gtk_shell1
// protocol, so a modal window with a parent is marked modal there.
//
// The builds without the Wayland development files do none of this.

#include <functional>

class QWidget;

namespace wayland {

// Called with true when the compositor decorates the window itself, false when it
// leaves that to the window; again whenever the compositor changes its mind (a
// window that sway floats or tiles). Never called where nobody answers, as on X11
// or on a compositor without the xdg-decoration protocol.
using DecoratedByCompositor = std::function<void(bool)>;

// From now on, each time `window` (a top-level widget) is shown on a Wayland
// compositor, it asks for the above. Does nothing on other platforms. The watch is
// a child of `window` and ends with it; `decorated` is called from the event loop.
void WatchSkinnedWindow(QWidget* window, DecoratedByCompositor decorated = {});

// Takes a shown window off the screen at once, just before it is hidden, where a
// compositor would otherwise fade it out first. weston hands the keyboard back to
// the window below only once a closed window has faded out, and the keys typed
// meanwhile reach no window; an unmapped window has nothing to fade, so weston
// gives the keyboard back at once. Does nothing on other platforms, nor for a
// window that is not shown.
void UnmapBeforeHiding(QWidget* window);

}  // namespace wayland
