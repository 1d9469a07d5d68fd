// The build without the Wayland development files: a skinned window asks a
// compositor for nothing beyond what Qt asks.
#include "platform/wayland_shell.h"

namespace wayland {

void WatchSkinnedWindow(QWidget*, DecoratedByCompositor) {}

void UnmapBeforeHiding(QWidget*) {}

}  // namespace wayland
