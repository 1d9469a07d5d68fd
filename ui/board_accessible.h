// The board as a screen reader meets it: a table of 6 rows and 7 columns
// whose cells say what they hold and where, and the announcements of what
// happens on it.
//
//   table row 0    the top row of the board (row 6 as the player counts)
//   table row 5    the bottom row (row 1)
//   table column   the board's column, 0 the leftmost (column 1)
//   child index    table row * 7 + table column
//
// A cell reads "Your stone (Red), column 4, row 1", "The computer's stone
// (Blue), ..." or "Empty, ...", rows counted from the bottom as the stones
// fall. Whose a stone is follows the colour box: the user's colour is
// "yours". While the board has the focus, the focused cell is the one where
// a stone dropped into the keyboard's chosen column lands (its top cell when
// the column is full).
//
// Announcements are the board's accessible description, and each change of
// it is sent as a DescriptionChanged event: a move of either side, New Game,
// Take Back and the end of the game. The cells whose contents changed send
// NameChanged, and the end of the game sends an Alert as well.
//
// TBoardAccess is a child object of the board widget; the accessibility
// factory (ui/accessible_controls.h) gives a widget with such a child the
// table interface. Nothing of it shows on the screen.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

#include "engine/position.h"

class QAccessibleInterface;
class QWidget;

// What the table reads from the window, at the moment it needs it.
struct TBoardReading {
    std::function<const TPosition&()> position;
    std::function<int()> userColour;       // 0 Red, 1 Blue
    std::function<int()> chosenColumn;     // 0..6
    std::function<bool()> computerMoving;  // the computer's turn is running
    // A cell's rectangle in the board widget's coordinates (column 0..6,
    // row 0..5 from the bottom); empty while the board is not drawn.
    std::function<QRect(int column, int row)> cellRect;
};

class TBoardAccess : public QObject {
    Q_OBJECT

  public:
    static constexpr int kTableRows = kRows;
    static constexpr int kTableColumns = kColumns;

    // Becomes a child of `board` and reads through `reading`; every member
    // of `reading` must be set.
    TBoardAccess(QWidget* board, TBoardReading reading);

    QWidget* Board() const;

    // The text of a cell; table row 0 is the top of the board.
    QString CellText(int tableRow, int tableColumn) const;
    QRect CellRect(int tableRow, int tableColumn) const;
    // The table row of the focused cell in the chosen column.
    int FocusRow() const;
    int FocusColumn() const { return reading_.chosenColumn(); }
    // The latest announcement; empty until the first.
    QString Announcement() const { return announcement_; }

    // The window calls these.
    // After every paint of the board: finds the cells that changed since the
    // last call and announces a single new stone as a move, and the end of
    // the game if GameEnded came before.
    void BoardChanged();
    // The turn label has the end-of-game text `text`, announced with the
    // board's next change.
    void GameEnded(const QString& text);
    // The keyboard's chosen column has moved (or the board took the focus).
    void ChosenColumnChanged();
    // Announces `text` at once.
    void Announce(const QString& text);

  private:
    void SendCellChanged(int column, int row);
    void SendAnnouncement(const QString& text);

    TBoardReading reading_;
    TPosition seen_;
    QString pendingEnd_;
    QString announcement_;
};

// The table interface for a widget that has a TBoardAccess child, or null.
QAccessibleInterface* CreateBoardAccessible(QWidget* widget);
