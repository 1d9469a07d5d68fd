// The translations: every text of the sources in every language file, each
// one finished; every translation fitting the widget that shows it at the
// window's opening size and at its smallest; the choice of language from the
// user's list; and the English window untouched when no language is chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QXmlStreamReader>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "game/game_flow.h"
#include "game/perfect_play.h"
#include "game_test_support.h"
#include "platform/application.h"
#include "platform/skin/skin_theme.h"
#include "platform/skin/sui_controls.h"
#include "platform/skin/sui_form.h"
#include "platform/skin/sui_main_menu.h"
#include "ui/About.h"
#include "ui/MainUnit.h"
#include "ui/translation.h"

namespace {

namespace fs = std::filesystem;

// The languages the program promises.
const QStringList kLanguages = {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"};

// One entry read from a translation file; finished stays true only when the translation element
// carries no type attribute, so any type value (such as lupdate's "unfinished") counts as not
// finished.
struct TMessage {
    QString translation;
    bool finished = true;
};
// context + '\n' + source -> its translation.
using TCatalogue = std::map<QString, TMessage>;

// Streams the XML and keeps the latest context name and source text it has seen, so each
// translation element is filed under the name and source that came before it. A repeated key keeps
// the last entry. Read and parse failures are EXPECTs, not ASSERTs, so the caller still gets
// whatever was read, possibly an empty catalogue.
TCatalogue ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    TCatalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            TMessage message;
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
            // Context "TfrmFourfall" and source "New Game" give the key "TfrmFourfall\nNew Game".
            catalogue[context + '\n' + source] = message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// The texts of the sources as lupdate collects them now.
TCatalogue CurrentSourceTexts() {
    // The argument file holds one lupdate argument per line; SkipEmptyParts drops blank lines such
    // as a trailing newline.
    QFile list(QStringLiteral(FOURFALL_LUPDATE_ARGUMENTS));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly));
    QStringList arguments = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    // The temporary folder and its .ts file are deleted when `dir` goes out of scope, so ReadTs
    // must run before this function returns.
    QTemporaryDir dir;
    const QString ts = dir.filePath("fourfall_xx.ts");
    arguments << "-silent"
              << "-ts" << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(FOURFALL_LUPDATE), arguments);
    // Waits at most 60000 ms, that is one minute, for lupdate to finish.
    EXPECT_TRUE(lupdate.waitForFinished(60000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return ReadTs(ts);
}

// "%1" and the like in a text, as a set.
std::set<QString> Placeholders(const QString& text) {
    // Matches a percent sign followed by one digit or n. "%10" yields only "%1", and because the
    // result is a set, "%1 of %1" and "%1" compare equal, so order and repeats are not checked.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// Label for SCOPED_TRACE, e.g. "language de".
QString Language(const QString& language) { return QStringLiteral("language ") + language; }

class TranslationTest : public ::testing::Test {
  protected:
    // Installing "C" chooses no language (see the table below), so every test leaves the
    // application with its English texts.
    ~TranslationTest() override { InstallTranslations({QStringLiteral("C")}); }
};

TEST_F(TranslationTest, EveryLanguageHasEverySourceTextFinished) {
    // QStringList equality is ordered, so the languages must also come back in this order.
    EXPECT_EQ(AvailableLanguages(), kLanguages);
    const TCatalogue sources = CurrentSourceTexts();
    // An lupdate run that failed or found nothing would give an empty catalogue and let every loop
    // below pass without checking anything.
    ASSERT_GT(sources.size(), 100U);
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(Language(language).toStdString());
        const TCatalogue catalogue = ReadTs(QStringLiteral(FOURFALL_SOURCE_DIR) +
                                            "/translations/fourfall_" + language + ".ts");
        // Each text in the sources must be present and finished. ASSERT_NE ends the whole test at
        // the first missing key.
        for (const auto& [key, unused] : sources) {
            const auto found = catalogue.find(key);
            ASSERT_NE(found, catalogue.end()) << "missing: " << key.toStdString();
            const TMessage& message = found->second;
            EXPECT_TRUE(message.finished) << "unfinished: " << key.toStdString();
            const QString source = key.section('\n', 1);
            // An empty source only has to be present and finished; its translation and marks are
            // not compared.
            if (source.isEmpty()) continue;
            EXPECT_FALSE(message.translation.isEmpty()) << "empty: " << key.toStdString();
            EXPECT_EQ(Placeholders(message.translation), Placeholders(source)) << key.toStdString();
            // A menu's access key stays a menu's access key.
            EXPECT_EQ(message.translation.count('&'), source.count('&')) << key.toStdString();
        }
        // The reverse check: an entry whose text has left the sources fails.
        for (const auto& [key, unused] : catalogue) {
            EXPECT_TRUE(sources.count(key)) << "no longer in the sources: " << key.toStdString();
        }
        // What the program loads is what the file says.
        ASSERT_EQ(InstallTranslations({language}), language);
        // After installing, each entry must come back unchanged from QCoreApplication::translate,
        // so the loaded catalogue agrees with the .ts file.
        for (const auto& [key, message] : catalogue) {
            // Only the first field is the context; section('\n', 1) keeps every later field, so a
            // source that itself contains newlines stays whole.
            const QByteArray context = key.section('\n', 0, 0).toUtf8();
            const QByteArray source = key.section('\n', 1).toUtf8();
            if (source.isEmpty()) continue;
            EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData()),
                      message.translation)
                << key.toStdString();
        }
    }
}

// Rows: the region and encoding are dropped ("de_AT.UTF-8" gives "de"); "pt-BR" matches pt_BR but
// "pt-PT" has no file; "xx" is skipped for "fr-FR"; "en-US" ahead of "de" ends the search with
// English; "C" and an empty list choose nothing.
TEST_F(TranslationTest, TheUsersFirstLanguageWithAFileIsChosenAndEnglishStops) {
    const struct {
        QStringList uiLanguages;
        QString chosen;
    } rows[] = {
        {{"de-DE"}, "de"},       {{"de_AT.UTF-8"}, "de"}, {{"pt-BR"}, "pt_BR"}, {{"pt-PT"}, ""},
        {{"xx", "fr-FR"}, "fr"}, {{"en-US", "de"}, ""},   {{"C"}, ""},          {{}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.uiLanguages.join(':').toStdString());
        EXPECT_EQ(InstallTranslations(row.uiLanguages), row.chosen);
        // The "You won" text serves as the probe: it must differ from English whenever a language
        // was chosen and match it otherwise.
        const QString won = QCoreApplication::translate(kGameTextContext, kYouWonText);
        if (row.chosen.isEmpty()) {
            EXPECT_EQ(won, kYouWonText);
        } else {
            EXPECT_NE(won, kYouWonText);
        }
    }
}

// Texts containing numbers must come back with the same numbers inside the German wording. Texts
// that no catalogue holds return unchanged, and the empty text stays empty.
TEST_F(TranslationTest, GameTextsAreFoundWholeOrByTheirNumberTemplate) {
    ASSERT_EQ(InstallTranslations({"de"}), "de");
    const struct {
        const char* english;
        const char* german;
    } rows[] = {
        {"Total Moves: 123456", "Züge insgesamt: 123456"},
        {"Moves/second: 81k", "Züge/Sekunde: 81k"},
        {"Score: Win in 3", "Wertung: Sieg in 3"},
        {"Score: Lose in 12", "Wertung: Niederlage in 12"},
        {"Score: -17", "Wertung: -17"},
        {"Quick, what's the square root of 7832?", "Schnell, was ist die Wurzel aus 7832?"},
        {"You`ve Won!", "Du hast gewonnen!"},
        // Not in any catalogue: the English text, never an empty one.
        {"Score of 7 unknown", "Score of 7 unknown"},
        {"Nothing like this", "Nothing like this"},
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TranslateGameText(row.english), QString::fromUtf8(row.german)) << row.english;
    }
    // An unknown source in a known context comes back as the source text itself.
    EXPECT_EQ(QCoreApplication::translate("TfrmFourfall", "No such text"), "No such text");
}

// --- Rendering ---------------------------------------------------------------

// The width a text needs in a widget's font; access-key marks take no room.
int TextWidth(const QWidget* widget, QString text) {
    // `text` is taken by value, so removing '&' leaves the caller's string alone: "&File" is
    // measured as "File".
    return QFontMetrics(widget->font()).horizontalAdvance(text.remove('&'));
}

// Everything of `window` that does not fit, one line each.
QStringList Overflows(QWidget* window) {
    QStringList found;
    const auto report = [&](const QWidget* w, const QString& text, int need, int room) {
        if (need > room) {
            found << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                         .arg(w->objectName().isEmpty() ? w->metaObject()->className()
                                                        : w->objectName(),
                              text)
                         .arg(need)
                         .arg(room);
        }
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Empty labels and labels showing a pixmap have no text to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        const QRect inParent = label->parentWidget()->rect();
        if (label->wordWrap()) {
            // A wrapped label is checked by height: y = 100 with a need of 40 ends at 140, while a
            // parent 130 high has bottom() 129 and leaves room up to 128, so it is reported.
            const int need = label->heightForWidth(label->width());
            report(label, label->text(), label->y() + need, inParent.bottom() - 1);
            continue;
        }
        // First the text must fit the label's own width.
        report(label, label->text(), TextWidth(label, label->text()), label->width());
        // The text clear of the parent's edge and its border.
        const int textWidth = TextWidth(label, label->text());
        // Centred text ends halfway past its label's centre: x 10, width 100 and text 60 give 10 +
        // 80 = 90. A parent 100 wide has right() 99, which leaves room up to 96.
        const int textRight = (label->alignment() & Qt::AlignHCenter)
                                  ? label->x() + (label->width() + textWidth) / 2
                                  : label->x() + textWidth;
        report(label, label->text(), textRight, inParent.right() - 3);
        // A label must end before the control it names.
        if (const QWidget* buddy = label->buddy()) {
            report(label, label->text(), label->x() + TextWidth(label, label->text()),
                   buddy->x() - 2);
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        // Clear of the face's rounded border and its glow.
        report(button, button->text(), TextWidth(button, button->text()), button->width() - 12);
    }
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        // The field left of the drop button, as TsuiComboBox draws it.
        for (int i = 0; i < box->count(); ++i) {
            // Every item, not only the current one, must fit the width minus 24 px.
            report(box, box->itemText(i), TextWidth(box, box->itemText(i)), box->width() - 24);
        }
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (group->title().isEmpty()) continue;
        // A title needs its text width plus 12 px within the box width minus 8 px.
        report(group, group->title(), TextWidth(group, group->title()) + 12, group->width() - 8);
    }
    // The form's caption is measured in the skin's title font against the caption area, and the
    // menu bar's size hint against the window width minus 6 px.
    if (auto* frame = window->findChild<TsuiForm*>()) {
        const QFontMetrics title(skin::TitleFont());
        report(frame, frame->Caption(), title.horizontalAdvance(frame->Caption()),
               frame->CaptionRect().width());
        if (TsuiMainMenu* menu = frame->Menu()) {
            report(menu, "menu bar", menu->sizeHint().width(), window->width() - 6);
        }
    }
    return found;
}

void ExpectAllFit(QWidget* window) {
    const QStringList overflows = Overflows(window);
    EXPECT_TRUE(overflows.isEmpty()) << overflows.join('\n').toStdString();
}

// Any message the program reports while one of these tests runs is a failure; the destructor
// removes the sink again.
class TranslatedWindowTest : public TranslationTest {
  protected:
    game_test::ScriptedClock clock;
    game_test::ScriptedRandom random;

    TranslatedWindowTest() {
        SetMessageSink([](TMessageKind, const std::string&, const std::string& text) {
            ADD_FAILURE() << "message: " << text;
        });
    }
    ~TranslatedWindowTest() override { SetMessageSink({}); }

    // The window with the repository's board images, which it reads from the
    // current folder when it is first shown.
    std::unique_ptr<TfrmFourfall> OpenWindow() {
        // The working folder is changed only while the window is shown for the first time and
        // events are processed, then restored for the other tests.
        const fs::path saved = fs::current_path();
        fs::current_path(FOURFALL_SOURCE_DIR);
        auto window = std::make_unique<TfrmFourfall>(TGameServices{&clock, &random});
        window->Timer1->stop();
        window->show();
        QApplication::processEvents();
        fs::current_path(saved);
        return window;
    }
};

// For each language the window is checked at its opening size of 646 by 566, again at 300 by 300,
// and the About box is checked as well.
TEST_F(TranslatedWindowTest, EveryTranslationFitsItsWidgetAtTheOpeningAndTheSmallestSize) {
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(Language(language).toStdString());
        ASSERT_EQ(InstallTranslations({language}), language);
        std::unique_ptr<TfrmFourfall> window = OpenWindow();
        ASSERT_EQ(window->size(), QSize(646, 566));
        ExpectAllFit(window.get());
        // The turn label's other texts, in its own font.
        for (const char* text : {kYourMoveText, kThinkingText, kYouWonText, kYouLostText}) {
            const QString shown = TranslateGameText(text);
            EXPECT_LE(TextWidth(window->lblTurn, shown), window->lblTurn->width())
                << shown.toStdString();
        }
        // The hint's lines, each on one line of the think memo: the value of
        // every position a board can hold.
        const int memoWidth = window->memoThink->viewport()->width() -
                              2 * static_cast<int>(window->memoThink->document()->documentMargin());
        // Moves 1 to kCells alternate in sign (1, -2, 3, -4, ...), so both signs of every value
        // are measured, together with 0 and the working text.
        std::vector<std::string> hints{kHintWorkingText, HintText(0)};
        for (int move = 1; move <= kCells; ++move)
            hints.push_back(HintText(move % 2 ? move : -move));
        for (const std::string& hint : hints) {
            const QString shown = TranslateGameText(hint);
            EXPECT_LE(TextWidth(window->memoThink, shown), memoWidth) << shown.toStdString();
        }
        window->resize(300, 300);
        QApplication::processEvents();
        // Confirms the window really took the smallest size, so the second fit check runs at 300
        // by 300.
        ASSERT_EQ(window->size(), QSize(300, 300));
        ExpectAllFit(window.get());

        TAboutBox about;
        about.show();
        QApplication::processEvents();
        ExpectAllFit(&about);
    }
}

// "C" chooses no language, so every text must be the English one, and the English window must fit
// too.
TEST_F(TranslatedWindowTest, WithoutALanguageTheWindowKeepsItsEnglishTexts) {
    ASSERT_EQ(InstallTranslations({"C"}), "");
    std::unique_ptr<TfrmFourfall> window = OpenWindow();
    EXPECT_EQ(window->lblTurn->text(), "Your Move");
    EXPECT_EQ(window->Label1->text(), "Level:");
    EXPECT_EQ(window->Label2->text(), "Colour:");
    EXPECT_EQ(window->Label3->text(), "Think Output:");
    EXPECT_EQ(window->cboxColour->itemText(0), "Red");
    EXPECT_EQ(window->cboxColour->itemText(1), "Blue");
    EXPECT_EQ(window->cboxThinkOutput->itemText(0), "Chatterbox");
    EXPECT_EQ(window->cboxThinkOutput->itemText(1), "Search info");
    EXPECT_EQ(window->BitBtn1->text(), "New Game");
    EXPECT_EQ(window->BitBtn2->text(), "Take Back");
    EXPECT_EQ(window->GroupBox2->title(), "Think Output");
    EXPECT_EQ(window->File1->title(), "&File");
    EXPECT_EQ(window->Exit1->text(), "E&xit");
    EXPECT_EQ(window->Help1->title(), "&Help");
    EXPECT_EQ(window->About1->text(), "&About");
    // The memo opens with an empty line followed by the greeting.
    EXPECT_EQ(window->memoThink->Lines(), (QStringList{"", "Let the games begin!"}));
    ExpectAllFit(window.get());
    TAboutBox about;
    EXPECT_EQ(about.lblVersion->text(), "Version: " + VersionText);
    EXPECT_EQ(about.URLLabel->text(), "Visit fourfall.example.org");
    EXPECT_EQ(about.Copyright->text(), QString::fromUtf8("\u00A9 2026 the Fourfall team"));
}

}  // namespace
