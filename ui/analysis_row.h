// The analysis row: over each column, in the margin above the board, what
// dropping the side to move's stone there leads to under perfect play.
//
// Each open column gets a small badge: "W4" (green) when the mover completes
// four with its own 4th move from now, this drop being its 1st; "L3" (red)
// when the opponent completes four with its 3rd move; "D" (grey) for a
// draw; a faint dot while the value is being worked out; nothing over a
// full column. Where a column is too narrow for the letter and the number
// side by side (the smallest window), the number goes under the letter.
//
// Like the keyboard's marker it is a widget of its own over the paint box,
// above the marker's place, so the board bitmap never carries it; mouse
// input passes through it to the board.
#pragma once

#include <QString>
#include <QWidget>

#include "game/perfect_play.h"

class TAnalysisRowView : public QWidget {
    Q_OBJECT

  public:
    explicit TAnalysisRowView(QWidget* parent);

    // What the row shows; repaints.
    void SetRow(const TAnalysisRow& row);
    const TAnalysisRow& Row() const { return row_; }

    // Where the row goes for a board bitmap `boardWidth` x `boardHeight`
    // shown centred in a paint box `paintBoxWidth` x `paintBoxHeight`: as
    // wide as the board, ending above the place of the column marker. Empty
    // when the margin above the board cannot hold it.
    static QRect PlaceFor(int paintBoxWidth, int paintBoxHeight, int boardWidth, int boardHeight);

    // The badge's text: "W4", "L3", "D", or empty for a blank or pending
    // column.
    static QString CellText(const TColumnOutcome& cell);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TAnalysisRow row_{};
};
