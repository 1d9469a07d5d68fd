/*
 * Paints onto the 32-bit target_ image by writing its scan lines directly: FillRect fills a
 * rectangle with an opaque colour, Draw copies a bitmap, and StretchDraw scales one by nearest
 * neighbour. Each method first clips the destination to the target with Clip, in 64-bit
 * arithmetic, and returns early if nothing is left. Pixels are read and written as whole 32-bit
 * words, so the source and target images must share one 32-bit-per-pixel layout.
 */
#include "platform/canvas.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/bitmap.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// The part of [from, from + length) that lies inside [0, limit), in 64 bits so
// that no coordinate near INT_MAX can overflow.
struct Span {
    std::int64_t begin;
    std::int64_t end;
    // Covers spans lying wholly before 0, where end is negative, and spans starting at or past the
    // limit.
    bool Empty() const { return end <= begin; }
};

Span Clip(std::int64_t from, std::int64_t length, std::int64_t limit) {
    // For example, from = -5, length = 20 and limit = 10 give [0, 10).
    return Span{std::max<std::int64_t>(from, 0), std::min<std::int64_t>(from + length, limit)};
}

std::uint32_t* Line(QImage& image, std::int64_t y) {
    // Callers pass only rows inside a clipped span, so the cast to int cannot lose the value.
    return reinterpret_cast<std::uint32_t*>(image.scanLine(static_cast<int>(y)));
}

const std::uint32_t* ConstLine(const QImage& image, std::int64_t y) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(static_cast<int>(y)));
}

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
    if (rect.IsEmpty()) return;
    const Span xs = Clip(rect.Left, std::int64_t{rect.Right} - rect.Left, target_.width());
    const Span ys = Clip(rect.Top, std::int64_t{rect.Bottom} - rect.Top, target_.height());
    if (xs.Empty() || ys.Empty()) return;
    // The brush's top byte is replaced by full opacity: 0x12345678 becomes 0xFF345678.
    const std::uint32_t colour = kOpaque | (Brush.Color & 0xFFFFFFu);
    for (std::int64_t y = ys.begin; y < ys.end; ++y) {
        std::uint32_t* line = Line(target_, y);
        std::fill(line + xs.begin, line + xs.end, colour);
    }
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
    // A shallow copy keeps the source's pixels intact if it is this very
    // bitmap: writing to the target then detaches the target instead.
    const QImage src = source.Image();  // NOLINT(performance-unnecessary-copy-initialization)
    if (src.isNull()) return;
    const Span xs = Clip(x, src.width(), target_.width());
    const Span ys = Clip(y, src.height(), target_.height());
    if (xs.Empty() || ys.Empty()) return;
    const auto bytes = static_cast<std::size_t>(xs.end - xs.begin) * sizeof(std::uint32_t);
    for (std::int64_t ty = ys.begin; ty < ys.end; ++ty) {
        // The source row and column are offset by the clipped amount: drawing at x = -3 copies
        // from source column 3.
        std::memcpy(Line(target_, ty) + xs.begin, ConstLine(src, ty - y) + (xs.begin - x), bytes);
    }
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& source) {
    // A shallow copy, as in Draw: the source may be the target itself.
    const QImage src = source.Image();  // NOLINT(performance-unnecessary-copy-initialization)
    if (rect.IsEmpty() || src.isNull()) return;
    const std::int64_t dw = std::int64_t{rect.Right} - rect.Left;
    const std::int64_t dh = std::int64_t{rect.Bottom} - rect.Top;
    const Span xs = Clip(rect.Left, dw, target_.width());
    const Span ys = Clip(rect.Top, dh, target_.height());
    if (xs.Empty() || ys.Empty()) return;
    const std::int64_t sw = src.width();
    const std::int64_t sh = src.height();
    // Each destination column's source column is the same on every row, so it is worked out once
    // here.
    std::vector<std::int64_t> sourceX(static_cast<std::size_t>(xs.end - xs.begin));
    for (std::int64_t x = xs.begin; x < xs.end; ++x) {
        // x - rect.Left lies in [0, dw), so the index stays below sw. With sw = 10 and dw = 20,
        // each source column fills two target columns.
        sourceX[static_cast<std::size_t>(x - xs.begin)] = (x - rect.Left) * sw / dw;
    }
    for (std::int64_t y = ys.begin; y < ys.end; ++y) {
        // The same nearest-row mapping as for columns, done once per target row.
        const std::uint32_t* from = ConstLine(src, (y - rect.Top) * sh / dh);
        std::uint32_t* to = Line(target_, y) + xs.begin;
        for (std::size_t i = 0; i < sourceX.size(); ++i) to[i] = from[sourceX[i]];
    }
}
