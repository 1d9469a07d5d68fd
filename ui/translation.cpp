/*
 * Finds the translation files built into the program's resources and installs two translators for
 * the first of the user's languages that has a file: the program's own and Qt's catalogue for that
 * language. Both live in one function-local static, and each install first removes the pair an
 * earlier call put there. Game-layer texts are looked up whole, then as a template with their
 * first number turned into "%1".
 */
#include "ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace {

// Where the build puts the program's own .qm files (qt_add_translations'
// RESOURCE_PREFIX in ui/CMakeLists.txt).
constexpr char kResourceFolder[] = ":/i18n";
// The part of a file name before its language, stripped in AvailableLanguages and added back when
// loading: "fourfall_de.qm" gives "de".
constexpr char kFilePrefix[] = "fourfall_";

struct TInstalled {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

// A function-local static, so the translators outlive the call that installs them while the
// application holds pointers to them.
TInstalled& Installed() {
    static TInstalled installed;
    return installed;
}

// Removes both from the application before deleting them, so a later install starts with nothing
// installed.
void Uninstall() {
    TInstalled& installed = Installed();
    if (installed.program) QCoreApplication::removeTranslator(installed.program.get());
    if (installed.qt) QCoreApplication::removeTranslator(installed.qt.get());
    installed.program.reset();
    installed.qt.reset();
}

// "de-DE" or "de_DE.UTF-8" as "de_DE".
QString FileLanguage(QString language) {
    language.replace('-', '_');
    const qsizetype dot = language.indexOf('.');
    if (dot >= 0) language.truncate(dot);
    return language;
}

bool IsEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

}  // namespace

QStringList AvailableLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(QString::fromLatin1(kResourceFolder)).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // sizeof counts the terminating null, hence the -1: "fourfall_pt_BR.qm" loses 9 characters
        // in front and 3 behind, leaving "pt_BR".
        languages.append(file.mid(static_cast<qsizetype>(sizeof kFilePrefix) - 1)
                             .chopped(static_cast<qsizetype>(sizeof ".qm") - 1));
    }
    return languages;
}

QString InstallTranslations(const QStringList& uiLanguages) {
    Uninstall();
    const QStringList available = AvailableLanguages();
    for (const QString& entry : uiLanguages) {
        const QString language = FileLanguage(entry);
        // Stops at the first English entry: ["en_US", "de"] installs nothing, even though "de" has
        // a file.
        if (IsEnglish(language)) return {};
        // "de_AT" is served by "de"; "pt_PT" is not served by "pt_BR".
        QString found;
        if (available.contains(language)) {
            found = language;
        } else if (const QString base = language.section('_', 0, 0); available.contains(base)) {
            found = base;
        }
        if (found.isEmpty()) continue;

        auto program = std::make_unique<QTranslator>();
        if (!program->load(QString::fromLatin1(kFilePrefix) + found,
                           QString::fromLatin1(kResourceFolder))) {
            // A listed file that fails to load passes on to the next language.
            continue;
        }
        QCoreApplication::installTranslator(program.get());
        Installed().program = std::move(program);
        // Qt's own texts (the buttons of a message box, a text's context
        // menu), when the system has Qt's catalogue for the language.
        auto qt = std::make_unique<QTranslator>();
        // Qt's catalogue is optional: without it the program's translation stays installed.
        if (qt->load(QStringLiteral("qtbase_") + found,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            Installed().qt = std::move(qt);
        }
        return found;
    }
    return {};
}

QString InstallUserLanguage() { return InstallTranslations(QLocale::system().uiLanguages()); }

QString TranslateGameText(std::string_view text) {
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    QString english = QString::fromUtf8(source);
    if (english.isEmpty()) return english;
    // translate gives back the source text when it has no translation, so a different text means
    // one was found.
    QString whole = QCoreApplication::translate(kGameTextContext, source.constData());
    if (whole != english) return whole;
    // A line with a number: look for its template.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+"));
    const QRegularExpressionMatch match = number.match(english);
    if (!match.hasMatch()) return english;
    QString pattern = english;
    // Only the first number becomes "%1": "Move 3 of 10" is looked up as "Move %1 of 10".
    pattern.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("%1"));
    const QByteArray patternSource = pattern.toUtf8();
    const QString translated =
        QCoreApplication::translate(kGameTextContext, patternSource.constData());
    // When the template has no translation, the original English comes back, not the pattern with
    // "%1".
    if (translated == pattern) return english;
    return translated.arg(match.captured());
}
