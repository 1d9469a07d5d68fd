/*
 * Installs one accessibility factory that Qt consults whenever it needs an interface for an
 * object, and hands out three kinds of interface. A widget with a TBoardAccess child gets the
 * board's table; a QComboBox gets a label-named box whose current item is its value; a QLabel
 * carrying a TLinkAction child becomes a link. A plain top-level QWidget becomes a Window.
 * MakeAccessibleLink marks a label only by parenting a TLinkAction to it, so the factory finds the
 * mark by child lookup, not through a registry. Returning null leaves Qt's default interface in
 * place.
 */
#include "ui/accessible_controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

#include "ui/board_accessible.h"

namespace {

// Lives under a label made a link and holds what the link does.
class TLinkAction : public QObject {
    Q_OBJECT

  public:
    // Parented to the label, so it is destroyed with it, and the factory finds it as the label's
    // direct child.
    TLinkAction(QLabel* label, std::function<void()> open)
        : QObject(label), open_(std::move(open)) {}
    // An empty function makes the press action do nothing.
    void Open() const {
        if (open_) open_();
    }

  private:
    std::function<void()> open_;
};

class TNamedComboBoxAccessible : public QAccessibleWidget {
  public:
    explicit TNamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

    // Qt's own combo interface reports the shown item as the name; here the item moves to Value
    // and the name comes from the widget interface.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Box()->currentText();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // The label says "Level:"; the box is the level.
            static const QRegularExpression colon(QStringLiteral("[\\s:\\x{FF1A}]+$"));
            return QAccessibleWidget::text(t).remove(colon);
        }
        return QAccessibleWidget::text(t);
    }

    // The drop-down list, as Qt's own combo box interface has it.
    int childCount() const override { return Box()->view() != nullptr ? 1 : 0; }
    // The only child is the popup view, at index 0; without a view there are none.
    QAccessibleInterface* child(int index) const override {
        if (index != 0 || Box()->view() == nullptr) return nullptr;
        return QAccessible::queryAccessibleInterface(Box()->view());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && Box()->view() != nullptr && child->object() == Box()->view()
                   ? 0
                   : -1;
    }

    QStringList actionNames() const override {
        return {showMenuAction(), pressAction(), setFocusAction()};
    }
    // Show-menu and press both open the popup; any other action, such as set-focus, goes to the
    // base class.
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            Box()->showPopup();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
};

class TLinkAccessible : public QAccessibleWidget {
  public:
    TLinkAccessible(QLabel* label, TLinkAction* action)
        : QAccessibleWidget(label, QAccessible::Link), action_(action) {}

    // Without an explicit accessible name, the link is named by the label's text.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) action_->Open();
    }
    // Reports no key bindings for the press action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    TLinkAction* action_;
};

// The board is tried first, so a widget of any class that has a TBoardAccess child becomes the
// table.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (QAccessibleInterface* board = CreateBoardAccessible(widget)) return board;
    if (key == QLatin1String("QComboBox")) {
        return new TNamedComboBoxAccessible(static_cast<QComboBox*>(widget));
    }
    if (key == QLatin1String("QLabel")) {
        // Only a direct child counts; a label without one gets Qt's default interface.
        auto* action = widget->findChild<TLinkAction*>(QString(), Qt::FindDirectChildrenOnly);
        if (action != nullptr) return new TLinkAccessible(static_cast<QLabel*>(widget), action);
        return nullptr;
    }
    // Reached only by windows whose class Qt has no interface for.
    if (key == QLatin1String("QWidget") && widget->isWindow()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    // A function-local static is initialised once, so the factory is installed once however often
    // this runs.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void MakeAccessibleLink(QLabel* label, std::function<void()> open) {
    // The label takes ownership of the action as its child.
    new TLinkAction(label, std::move(open));
    // Qt may have made the label's plain interface already, as a label
    // reports its text when it is set; without it the next query makes the
    // link's.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    // A cached non-link interface would keep being served, so it is deleted from Qt's cache; the
    // next query then reaches the factory and yields the link. An interface that is already a link
    // stays.
    if (made != nullptr && made->role() != QAccessible::Link) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

#include "accessible_controls.moc"
