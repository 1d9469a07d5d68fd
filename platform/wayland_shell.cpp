#include "platform/wayland_shell.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <utility>

#include "gtk-shell-modal-client-protocol.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"

namespace wayland {
namespace {

// The compositor's globals this program binds beside Qt's. They live on an event
// queue of their own, so that their events never reach Qt's handlers; nothing
// listens to the globals' events, and dispatching the queue now and then only
// drops them. A window's decoration object, whose answer matters, is made on
// Qt's queue instead (see TSkinnedWindowWatch::Ask).
struct Globals {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    zxdg_decoration_manager_v1* decorations = nullptr;  // null where not offered
    gtk_shell1* gtkShell = nullptr;                     // mutter's; null elsewhere
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0) {
        globals->decorations = static_cast<zxdg_decoration_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
    } else if (std::strcmp(interface, gtk_shell1_interface.name) == 0) {
        globals->gtkShell =
            static_cast<gtk_shell1*>(wl_registry_bind(registry, name, &gtk_shell1_interface, 1));
    }
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

QPlatformNativeInterface* Native() { return QGuiApplication::platformNativeInterface(); }

// Binds the globals on first use, with one round trip on the private queue. The
// registry stays, so that the compositor's later announcements have a home.
Globals& TheGlobals() {
    static Globals globals;
    static bool bound = false;
    if (bound) {
        wl_display_dispatch_queue_pending(globals.display, globals.queue);
        return globals;
    }
    bound = true;
    QPlatformNativeInterface* native = Native();
    if (!native) return globals;
    globals.display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (!globals.display) return globals;
    globals.queue = wl_display_create_queue(globals.display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(globals.display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), globals.queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip_queue(globals.display, globals.queue);
    return globals;
}

// Follows one top-level widget. Qt makes a new xdg_toplevel each time the window is
// shown and destroys it each time the window is hidden, so the requests are made
// anew for every showing: when the window is first exposed, before its first
// picture reaches the compositor (a decoration may not be asked for once a buffer
// is attached), and undone as it is hidden, before its toplevel goes (a decoration
// may not outlive it).
class TSkinnedWindowWatch : public QObject {
  public:
    TSkinnedWindowWatch(QWidget* widget, DecoratedByCompositor decorated)
        : QObject(widget), widget_(widget), decorated_(std::move(decorated)) {
        widget_->installEventFilter(this);
    }
    ~TSkinnedWindowWatch() override { Release(); }
    TSkinnedWindowWatch(const TSkinnedWindowWatch&) = delete;
    TSkinnedWindowWatch& operator=(const TSkinnedWindowWatch&) = delete;

    // Gives up what was asked for the present toplevel, before Qt destroys it.
    void Release() {
        if (decoration_ != nullptr) zxdg_toplevel_decoration_v1_destroy(decoration_);
        // Version 1 of gtk_surface1 has no destructor request; the compositor drops
        // its side with the surface.
        if (gtkSurface_ != nullptr) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(gtkSurface_));
        decoration_ = nullptr;
        gtkSurface_ = nullptr;
        toplevel_ = nullptr;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Show && window_ == nullptr) {
            // The native window exists once the widget is being shown.
            window_ = widget_->windowHandle();
            if (window_ != nullptr) {
                window_->installEventFilter(this);
                connect(window_, &QWindow::visibleChanged, this, [this](bool visible) {
                    if (!visible) Release();
                });
            }
        } else if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            Ask();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Ask() {
        QPlatformNativeInterface* native = Native();
        void* toplevel =
            native ? native->nativeResourceForWindow("xdg_toplevel", window_) : nullptr;
        if (toplevel == nullptr || toplevel == toplevel_) return;
        Release();
        toplevel_ = toplevel;
        Globals& globals = TheGlobals();
        if (globals.decorations != nullptr) {
            // The compositor's answer comes with the configure events of the window,
            // which Qt dispatches on the main thread from the display's default queue;
            // the decoration is made there too, through a wrapper of the manager, so
            // that its answer is read in order with them.
            auto* manager = static_cast<zxdg_decoration_manager_v1*>(
                wl_proxy_create_wrapper(globals.decorations));
            wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(manager), nullptr);
            decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(
                manager, static_cast<xdg_toplevel*>(toplevel));
            wl_proxy_wrapper_destroy(manager);
            zxdg_toplevel_decoration_v1_add_listener(decoration_, &kDecorationListener, this);
            zxdg_toplevel_decoration_v1_set_mode(decoration_,
                                                 ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE);
        }
        auto* surface =
            static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window_));
        if (globals.gtkShell != nullptr && surface != nullptr && widget_->isModal() &&
            window_->transientParent() != nullptr) {
            gtkSurface_ = gtk_shell1_get_gtk_surface(globals.gtkShell, surface);
            gtk_surface1_set_modal(gtkSurface_);
        }
        if (globals.display != nullptr) wl_display_flush(globals.display);
    }

    // The compositor's answer, taken up once the dispatch that brought it is over:
    // the window may relay itself out and repaint, which is no work for the middle
    // of Qt's handling of Wayland events.
    static void OnMode(void* data, zxdg_toplevel_decoration_v1* /*decoration*/,
                       std::uint32_t mode) {
        auto* watch = static_cast<TSkinnedWindowWatch*>(data);
        const bool byCompositor = mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
        QMetaObject::invokeMethod(
            watch,
            [watch, byCompositor] {
                if (watch->decorated_) watch->decorated_(byCompositor);
            },
            Qt::QueuedConnection);
    }
    static constexpr zxdg_toplevel_decoration_v1_listener kDecorationListener = {OnMode};

    QWidget* widget_;
    DecoratedByCompositor decorated_;
    QWindow* window_ = nullptr;
    void* toplevel_ = nullptr;  // the xdg_toplevel the objects below were made for
    zxdg_toplevel_decoration_v1* decoration_ = nullptr;
    gtk_surface1* gtkSurface_ = nullptr;
};

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

void WatchSkinnedWindow(QWidget* window, DecoratedByCompositor decorated) {
    if (window == nullptr || !OnWayland()) return;
    new TSkinnedWindowWatch(window, std::move(decorated));
}

void UnmapBeforeHiding(QWidget* window) {
    if (window == nullptr || !window->isVisible() || !OnWayland()) return;
    QPlatformNativeInterface* native = Native();
    QWindow* handle = window->windowHandle();
    if (native == nullptr || handle == nullptr) return;
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", handle));
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (surface == nullptr || display == nullptr) return;
    // The decoration goes first: it may not outlive the toplevel that Qt destroys
    // next.
    for (QObject* child : window->children()) {
        if (auto* watch = dynamic_cast<TSkinnedWindowWatch*>(child)) watch->Release();
    }
    // A null buffer unmaps the toplevel; the toplevel and the surface themselves are
    // Qt's, which destroys them as it hides the window.
    wl_surface_attach(surface, nullptr, 0, 0);
    wl_surface_commit(surface);
    wl_display_flush(display);
}

}  // namespace wayland
