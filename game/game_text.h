// Marking the texts the game hands to the window, so they can be translated.
//
// The game layer has no translator: it speaks English, the texts of the
// design, and the window translates what reaches it through GameView. A text
// written GAME_TEXT("Game", "...") is just the literal here; Qt's lupdate
// reads the mark as QT_TRANSLATE_NOOP and collects the text into the
// translation files, so every text the window may have to translate is listed
// without a second copy of it elsewhere.
//
// Texts that carry a number are marked as templates with "%1" and filled in
// by WithNumber; the window finds the template again by putting "%1" back in
// place of the number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#define GAME_TEXT(context, text) text

// `text` with its first "%1" replaced by `number` in decimal ("-" when
// negative, no grouping). A text without "%1" comes back unchanged.
inline std::string WithNumber(std::string_view text, std::int64_t number) {
    std::string line(text);
    const std::size_t at = line.find("%1");
    if (at != std::string::npos) line.replace(at, 2, std::to_string(number));
    return line;
}
