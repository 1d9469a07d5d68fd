// The program in the user's language.
//
// The English texts in the code are the source; a language is a Qt
// translation file built from translations/fourfall_<language>.ts into the
// program's resources. At start-up the first of the user's languages (the
// LANGUAGE list, then LC_ALL, LC_MESSAGES, LANG) that has a file is loaded,
// with Qt's own catalogue for the same language, so message boxes and
// context menus match. English, the C locale or a language without a file
// leave every text as it is. A text a translation lacks stays English, never
// empty: Qt falls back to the source text.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

// The context under which the texts of the game layer (GAME_TEXT in
// game/game_text.h) are translated.
inline constexpr char kGameTextContext[] = "Game";

// The languages built into the program, as in the names of their files
// ("de", "pt_BR", ...), English not included.
QStringList AvailableLanguages();

// Installs the translation for the first of `uiLanguages` (as
// QLocale::uiLanguages gives them, "de-DE" or "de_DE") that has one, and
// returns its name, or an empty text when English stays. A language list
// that reaches English ("en", "C") before a translated language keeps
// English. Replaces what an earlier call installed.
QString InstallTranslations(const QStringList& uiLanguages);

// InstallTranslations for the user's own languages.
QString InstallUserLanguage();

// Translates a text of the game layer: the whole text, or else a template
// with its number replaced by "%1" ("Total Moves: 1234" is found as
// "Total Moves: %1"). A text without a translation comes back as it is.
QString TranslateGameText(std::string_view text);
