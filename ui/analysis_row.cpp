#include "ui/analysis_row.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/board_geometry.h"

namespace {

// Green and red that read as good and bad on the dark blue around the
// board, with white letters; a light grey with dark letters for a draw.
const QColor kWinFill(34, 139, 34);
const QColor kLossFill(200, 40, 40);
const QColor kDrawFill(205, 205, 205);
const QColor kLightText(255, 255, 255);
const QColor kDarkText(20, 20, 20);
const QColor kPendingDot(160, 180, 210);

// The gaps between the row, the marker's place and the board, and the
// marker's largest height as a part of a cell (see ui/column_marker.cpp).
constexpr int kGap = 2;
constexpr int kMarkerPart = 4;

// Letters between 8 pixels (still legible, and sharp at twice the scale)
// and 16; about a third of a cell.
constexpr int kSmallestFont = 8;
constexpr int kLargestFont = 16;

int FontPixels(int tile) { return std::clamp(tile / 3, kSmallestFont, kLargestFont); }

QFont BadgeFont(int tile) {
    QFont font;
    font.setPixelSize(FontPixels(tile));
    font.setBold(true);
    return font;
}

// The badges: one letter for the outcome, then the number of the mover's
// move (a win) or the opponent's (a loss) on which the four falls. A cell
// too narrow for a line puts the number under the letter, so a translation
// keeps the outcome to one letter too.
QString WinBadge(int move) {
    //: Analysis row, over a column: a win, four falls on the mover's move %1. One letter.
    return QCoreApplication::translate("AnalysisRow", "W%1").arg(move);
}
QString LossBadge(int move) {
    //: Analysis row, over a column: a loss, four falls on the opponent's move %1. One letter.
    return QCoreApplication::translate("AnalysisRow", "L%1").arg(move);
}
QString DrawBadge() {
    //: Analysis row, over a column: a draw. One letter.
    return QCoreApplication::translate("AnalysisRow", "D");
}

// Whether the widest badge, a win on move 21, fits a cell of `tile` on one
// line.
bool OneLine(int tile) {
    const QFontMetrics metrics(BadgeFont(tile));
    const int widest =
        std::max(metrics.horizontalAdvance(WinBadge(21)), metrics.horizontalAdvance(LossBadge(21)));
    return widest + 2 <= tile;
}

int RowHeight(int tile) {
    const int line = QFontMetrics(BadgeFont(tile)).height();
    return OneLine(tile) ? line + 2 : 2 * line + 2;
}

}  // namespace

TAnalysisRowView::TAnalysisRowView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TAnalysisRowView::SetRow(const TAnalysisRow& row) {
    row_ = row;
    update();
}

QRect TAnalysisRowView::PlaceFor(int paintBoxWidth, int paintBoxHeight, int boardWidth,
                                 int boardHeight) {
    const int left = BoardOffset(paintBoxWidth, boardWidth);
    const int top = BoardOffset(paintBoxHeight, boardHeight);
    const int tile = CellTileSize(boardWidth);
    if (boardWidth <= 0 || tile <= 0) return {};
    const int height = RowHeight(tile);
    const int bottom = top - kGap - tile / kMarkerPart - kGap;
    if (bottom - height < 0) return {};
    return {left, bottom - height, boardWidth, height};
}

QString TAnalysisRowView::CellText(const TColumnOutcome& cell) {
    if (cell.kind != TColumnOutcome::Kind::Known) return {};
    if (cell.value > 0) return WinBadge((cell.value + 1) / 2);
    if (cell.value < 0) return LossBadge(-cell.value / 2);
    return DrawBadge();
}

void TAnalysisRowView::paintEvent(QPaintEvent*) {
    const int boardWidth = width();
    const int tile = CellTileSize(boardWidth);
    if (tile <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(BadgeFont(tile));
    const bool oneLine = OneLine(tile);
    for (int c = 0; c < kColumns; ++c) {
        const TColumnOutcome& cell = row_[static_cast<std::size_t>(c)];
        const QRectF box(CellLeft(boardWidth, c) + 1, 0, tile - 2, height());
        if (cell.kind == TColumnOutcome::Kind::Pending) {
            const qreal r = std::max(1.5, tile / 16.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kPendingDot);
            painter.drawEllipse(box.center(), r, r);
            continue;
        }
        if (cell.kind != TColumnOutcome::Kind::Known) continue;
        const QColor fill = cell.value > 0 ? kWinFill : cell.value < 0 ? kLossFill : kDrawFill;
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        const qreal radius = std::min(4.0, tile / 8.0);
        painter.drawRoundedRect(box, radius, radius);
        painter.setPen(cell.value == 0 ? kDarkText : kLightText);
        QString text = CellText(cell);
        if (!oneLine && text.size() > 1) text.insert(1, '\n');
        painter.drawText(box, Qt::AlignCenter, text);
    }
}
