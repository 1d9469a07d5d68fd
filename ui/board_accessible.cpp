/*
 * Presents the board widget to assistive technology as a kRows by kColumns table whose cells are
 * named by their stones, and turns position changes into accessibility events. TBoardAccess is a
 * QObject child of the board. It reads the position, the user's colour, the chosen column and the
 * cell rectangles through a TBoardReading, and keeps seen_, the last position it compared.
 * CreateBoardAccessible finds that child and builds a TBoardAccessible, which registers one
 * TBoardCellAccessible per cell on demand. BoardChanged diffs the position against seen_ and must
 * run after the position changes; GameEnded only stores text for the next BoardChanged. Table rows
 * count from the top, board rows from the bottom.
 */
#include "ui/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>

namespace {

enum class TCellContent { Empty, Red, Blue };

// Each column is a bitmask per colour, bit n for board row n; Red is tested before Blue.
TCellContent ContentOf(const TPosition& position, int column, int row) {
    const unsigned bit = 1U << static_cast<unsigned>(row);
    if ((position.Stones[Red][column] & bit) != 0) return TCellContent::Red;
    if ((position.Stones[Blue][column] & bit) != 0) return TCellContent::Blue;
    return TCellContent::Empty;
}

// The board's rows count from the bottom, the table's from the top.
int BoardRow(int tableRow) { return kRows - 1 - tableRow; }
// Row-major: table row 2, column 3 gives index 2 * kColumns + 3.
int ChildIndex(int tableRow, int tableColumn) { return tableRow * kColumns + tableColumn; }

// The board is full when every column's NextBit has reached kFullColumn.
bool BoardFull(const TPosition& position) {
    for (int c = 0; c < kColumns; ++c) {
        if (position.NextBit[c] != kFullColumn) return false;
    }
    return true;
}

class TBoardAccessible;

// One cell of the table. It has no object of its own: the table owns it and
// registers it with Qt's accessibility cache, which gives it its id.
class TBoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // A cell keeps a raw pointer to its table; the table's destructor deletes every registered
    // cell, so no cell outlives it.
    TBoardCellAccessible(TBoardAccessible* table, int tableRow, int tableColumn)
        : table_(table), row_(tableRow), column_(tableColumn) {}

    bool isValid() const override;
    // A cell has no QObject; Qt identifies it only by the id registration gave it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    TBoardAccessible* table_;
    int row_;
    int column_;
};

// The board widget as a table. Qt's cache owns it and deletes it with the
// widget; it deletes its cells then.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    TBoardAccessible(QWidget* board, TBoardAccess* access)
        : QAccessibleWidget(board, QAccessible::Table), access_(access) {
        // An id of 0 marks a cell that has not been registered yet.
        cellIds_.fill(0);
    }
    ~TBoardAccessible() override {
        // Deleting by id removes each cell from Qt's cache and frees it.
        for (const QAccessible::Id id : cellIds_) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }
    TBoardAccessible(const TBoardAccessible&) = delete;
    TBoardAccessible& operator=(const TBoardAccessible&) = delete;

    TBoardAccess* Access() const { return access_; }

    bool isValid() const override { return QAccessibleWidget::isValid() && access_ != nullptr; }

    int childCount() const override { return kCells; }
    // Cells are created on first request and their ids cached in the mutable array, so a const
    // call can register them; index 17 with 7 columns would be table row 2, column 3.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new TBoardCellAccessible(
                const_cast<TBoardAccessible*>(this), index / kColumns, index % kColumns));
        }
        return QAccessible::accessibleInterface(id);
    }
    // Only cells created by this table report it as their parent, so the cast to a table cell
    // interface applies just to them.
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only the table's own cells have it as their parent.
        if (child == nullptr || child->parent() != this) return -1;
        const QAccessibleTableCellInterface* cell =
            const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return ChildIndex(cell->rowIndex(), cell->columnIndex());
    }
    // Checks every cell's screen rectangle in turn, which registers all of them on the first call.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* cell = child(index);
            if (cell->rect().contains(x, y)) return cell;
        }
        return nullptr;
    }
    // The focused cell is the landing cell of the chosen column, and only while the board widget
    // itself has focus.
    QAccessibleInterface* focusChild() const override {
        if (!access_ || !widget()->hasFocus()) return nullptr;
        return child(ChildIndex(access_->FocusRow(), access_->FocusColumn()));
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
                return TBoardAccess::tr("Board");
            // The description carries the latest announcement, so a DescriptionChanged event makes
            // a reader fetch it.
            case QAccessible::Description:
                return access_ ? access_->Announcement() : QString();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
        return child(ChildIndex(row, column));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        // Columns are numbered from 1 for the listener.
        return TBoardAccess::tr("Column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        // Row labels follow the board, so table row 0 is labelled "Row kRows" and the bottom table
        // row "Row 1".
        return TBoardAccess::tr("Row %1").arg(BoardRow(row) + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // A QPointer becomes null if the TBoardAccess is destroyed first; isValid then reports false
    // and cell queries return empty.
    QPointer<TBoardAccess> access_;
    mutable std::array<QAccessible::Id, kCells> cellIds_{};
};

bool TBoardCellAccessible::isValid() const { return table_->isValid(); }

QWindow* TBoardCellAccessible::window() const { return table_->window(); }

QAccessibleInterface* TBoardCellAccessible::parent() const { return table_; }

QAccessibleInterface* TBoardCellAccessible::table() const { return table_; }

QString TBoardCellAccessible::text(QAccessible::Text t) const {
    const TBoardAccess* access = table_->Access();
    // Only the name carries content; every other text of a cell is empty.
    if (t != QAccessible::Name || access == nullptr) return {};
    return access->CellText(row_, column_);
}

QRect TBoardCellAccessible::rect() const {
    const TBoardAccess* access = table_->Access();
    if (access == nullptr) return {};
    // The reading gives a rectangle in board coordinates; it is mapped to screen coordinates,
    // which accessibility rectangles use. An empty rectangle stays empty.
    const QRect local = access->CellRect(row_, column_);
    if (local.isEmpty()) return {};
    return QRect(access->Board()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State TBoardCellAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    const TBoardAccess* access = table_->Access();
    // At most one cell is focused: the landing cell of the chosen column, computed the same way
    // focusChild does.
    state.focused = access != nullptr && access->Board()->hasFocus() &&
                    access->FocusColumn() == column_ && access->FocusRow() == row_;
    state.readOnly = true;
    return state;
}

}  // namespace

TBoardAccess::TBoardAccess(QWidget* board, TBoardReading reading)
    : QObject(board), reading_(std::move(reading)) {
    setObjectName(QStringLiteral("boardAccess"));
    // seen_ starts as an empty board, so the first BoardChanged during a game finds several added
    // stones and announces no move, only sending NameChanged per stone.
    ClearPosition(seen_);
}

QWidget* TBoardAccess::Board() const { return static_cast<QWidget*>(parent()); }

QString TBoardAccess::CellText(int tableRow, int tableColumn) const {
    const int row = BoardRow(tableRow);
    const TCellContent content = ContentOf(reading_.position(), tableColumn, row);
    // A stone counts as the user's when its colour matches the reading's user colour; otherwise it
    // is the computer's.
    const bool yours = (content == TCellContent::Red && reading_.userColour() == Red) ||
                       (content == TCellContent::Blue && reading_.userColour() == Blue);
    QString what;
    switch (content) {
        case TCellContent::Empty:
            what = tr("Empty");
            break;
        case TCellContent::Red:
            what = yours ? tr("Your stone (Red)") : tr("The computer's stone (Red)");
            break;
        case TCellContent::Blue:
            what = yours ? tr("Your stone (Blue)") : tr("The computer's stone (Blue)");
            break;
    }
    // The row printed is the board row plus one, counted from the bottom, unlike the table's own
    // row index.
    return tr("%1, column %2, row %3").arg(what).arg(tableColumn + 1).arg(row + 1);
}

QRect TBoardAccess::CellRect(int tableRow, int tableColumn) const {
    return reading_.cellRect(tableColumn, BoardRow(tableRow));
}

int TBoardAccess::FocusRow() const {
    const TPosition& position = reading_.position();
    const int column = reading_.chosenColumn();
    // The cell a dropped stone lands in; the top cell of a full column.
    for (int row = 0; row < kRows; ++row) {
        if (ContentOf(position, column, row) == TCellContent::Empty) return BoardRow(row);
    }
    return 0;
}

void TBoardAccess::BoardChanged() {
    const TPosition& now = reading_.position();
    int added = 0;
    int removed = 0;
    int addedColumn = 0;
    int addedRow = 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const TCellContent before = ContentOf(seen_, column, row);
            const TCellContent after = ContentOf(now, column, row);
            // Each changed cell gets its own NameChanged; addedColumn and addedRow keep the last
            // added cell found.
            if (before == after) continue;
            SendCellChanged(column, row);
            if (before == TCellContent::Empty) {
                ++added;
                addedColumn = column;
                addedRow = row;
            } else if (after == TCellContent::Empty) {
                ++removed;
            }
        }
    }
    // Updated before announcing, so the next call compares against this position.
    seen_ = now;
    // Any added or removed stone shifts the landing cell, so a focus event is sent for the new
    // one.
    if (added + removed > 0) ChosenColumnChanged();  // the landing cell moved

    QStringList parts;
    // Exactly one new stone and no removals means a single move; a take-back or a new game
    // announces no move, only any pending end text.
    if (added == 1 && removed == 0) {
        parts.append((reading_.computerMoving() ? tr("The computer played column %1, row %2.")
                                                : tr("You played column %1, row %2."))
                         .arg(addedColumn + 1)
                         .arg(addedRow + 1));
        if (BoardFull(now)) parts.append(tr("The board is full."));
    }
    // The end text goes out with the move that ended the game, followed by an Alert event, and is
    // cleared so it is sent once.
    const bool ended = !pendingEnd_.isEmpty();
    if (ended) parts.append(pendingEnd_);
    pendingEnd_.clear();
    if (!parts.isEmpty()) SendAnnouncement(parts.join(QLatin1Char(' ')));
    if (ended) {
        QAccessibleEvent alert(Board(), QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

// Only stored; it is sent by the next BoardChanged, together with that call's move.
void TBoardAccess::GameEnded(const QString& text) { pendingEnd_ = text; }

void TBoardAccess::ChosenColumnChanged() {
    // Focus events are sent only while the board has focus, matching focusChild.
    if (!Board()->hasFocus()) return;
    QAccessibleEvent focus(Board(), QAccessible::Focus);
    focus.setChild(ChildIndex(FocusRow(), FocusColumn()));
    QAccessible::updateAccessibility(&focus);
}

void TBoardAccess::Announce(const QString& text) { SendAnnouncement(text); }

void TBoardAccess::SendCellChanged(int column, int row) {
    QAccessibleEvent changed(Board(), QAccessible::NameChanged);
    // The child index is the cell's table position, converted from the board row.
    changed.setChild(ChildIndex(BoardRow(row), column));
    QAccessible::updateAccessibility(&changed);
}

void TBoardAccess::SendAnnouncement(const QString& text) {
    // Stored first, because the table's Description text reads it back through Announcement when
    // the reader reacts to the event.
    announcement_ = text;
    QAccessibleEvent changed(Board(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

QAccessibleInterface* CreateBoardAccessible(QWidget* widget) {
    // Returns null for any widget without a direct TBoardAccess child, so the factory goes on to
    // its other cases.
    auto* access = widget->findChild<TBoardAccess*>(QString(), Qt::FindDirectChildrenOnly);
    return access != nullptr ? new TBoardAccessible(widget, access) : nullptr;
}
