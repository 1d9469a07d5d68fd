#pragma once
// What a skinned window asks of a Wayland compositor beyond what Qt 6.4 asks for it.
//
// Decorations: Qt asks for nothing for a frameless window, and a compositor that
// decorates windows by default (sway) then draws its own title bar above the skin's.
// The window asks for client-side decorations through the xdg-decoration protocol
// where the compositor offers it.
//
// Dialogs: Qt gives a dialog its parent window (xdg_toplevel.set_parent), which KWin
// and sway use to place it over that window. GNOME's mutter places only the windows
// it knows as dialogs over their parent, and learns that through its own gtk_shell1
// protocol, so a modal window with a parent is marked modal there.
//
// The builds without the Wayland development files do none of this.

class QWidget;

namespace wayland {

// From now on, each time `window` (a top-level widget) is shown on a Wayland
// compositor, it asks for the above. Does nothing on other platforms. The watch is
// a child of `window` and ends with it.
void WatchSkinnedWindow(QWidget* window);

}  // namespace wayland
