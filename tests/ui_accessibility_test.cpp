// What a screen reader finds in the windows, read in process on the offscreen
// platform through Qt's accessibility interfaces: the board as a table whose
// cells name their contents, the named boxes and buttons, the focus that
// follows the keyboard's column, and the events sent as the game goes on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/position.h"
#include "game_test_support.h"
#include "platform/application.h"
#include "platform/paint_box.h"
#include "platform/skin/sui_controls.h"
#include "platform/skin/sui_form.h"
#include "ui/About.h"
#include "ui/MainUnit.h"
#include "ui/board_accessible.h"

// The switch that a screen reader turns on through the accessibility bus.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

namespace fs = std::filesystem;

// One accessibility event as the update handler saw it.
struct TRecorded {
    QAccessible::Event type;
    QObject* object;
    int child;
};

std::vector<TRecorded>* recording = nullptr;

void Record(QAccessibleEvent* event) {
    if (recording != nullptr)
        recording->push_back({event->type(), event->object(), event->child()});
}

class AccessibilityTest : public ::testing::Test {
  protected:
    game_test::ScriptedClock clock;
    game_test::ScriptedRandom random;
    std::unique_ptr<TfrmFourfall> window;
    std::vector<TRecorded> events;
    // The computer's replies, one column per search.
    std::vector<int> replies;

    AccessibilityTest() {
        SetMessageSink([](TMessageKind, const std::string&, const std::string& text) {
            ADD_FAILURE() << "message: " << text;
        });
        recording = &events;
        previous_ = QAccessible::installUpdateHandler(&Record);
        SetActive(true);
    }
    ~AccessibilityTest() override {
        window.reset();
        SetActive(false);
        QAccessible::installUpdateHandler(previous_);
        recording = nullptr;
        SetMessageSink({});
    }

    // Qt sends accessibility events only while assistive technology listens.
    static void SetActive(bool active) {
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(active);
    }

    // Makes and shows the window with the repository's board images: they
    // are read from the current folder when the window is first shown.
    void Open() {
        const fs::path saved = fs::current_path();
        fs::current_path(FOURFALL_SOURCE_DIR);
        window = std::make_unique<TfrmFourfall>(TGameServices{&clock, &random});
        frmFourfall = window.get();
        window->Timer1->stop();
        window->Game.Search = [this](TPosition& position, int) {
            const int column = replies.empty() ? 6 : replies.front();
            if (!replies.empty()) replies.erase(replies.begin());
            MakeMove(position, column);
            return 0;
        };
        window->show();
        QApplication::processEvents();
        fs::current_path(saved);
        events.clear();
    }

    QAccessibleInterface* Of(QObject* object) const {
        return QAccessible::queryAccessibleInterface(object);
    }
    QAccessibleInterface* Board() const { return Of(window->pboxMain); }
    QAccessibleTableInterface* Table() const { return Board()->tableInterface(); }
    QString Cell(int tableRow, int column) const {
        return Table()->cellAt(tableRow, column)->text(QAccessible::Name);
    }

    // The events of one type sent for `object`.
    std::vector<TRecorded> Sent(QAccessible::Event type, QObject* object) const {
        std::vector<TRecorded> found;
        for (const TRecorded& e : events) {
            if (e.type == type && e.object == object) found.push_back(e);
        }
        return found;
    }

  private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AccessibilityTest, TheBoardIsASixBySevenTableWhoseCellsNameWhatTheyHold) {
    Open();
    QAccessibleInterface* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->rowCount(), 6);
    EXPECT_EQ(Table()->columnCount(), 7);
    EXPECT_EQ(board->childCount(), 42);
    EXPECT_EQ(Cell(5, 3), "Empty, column 4, row 1");
    EXPECT_EQ(Cell(0, 0), "Empty, column 1, row 6");

    // The user plays column 4 twice, the computer answers in 7 and then 4.
    replies = {6, 3};
    window->Game.PlayColumn(3);
    window->Game.PlayColumn(3);
    EXPECT_EQ(Cell(5, 3), "Your stone (Red), column 4, row 1");
    EXPECT_EQ(Cell(4, 3), "Your stone (Red), column 4, row 2");
    EXPECT_EQ(Cell(3, 3), "The computer's stone (Blue), column 4, row 3");
    EXPECT_EQ(Cell(5, 6), "The computer's stone (Blue), column 7, row 1");
    EXPECT_EQ(Cell(2, 3), "Empty, column 4, row 4");

    // Each cell knows its place and its table; the table finds it again.
    QAccessibleInterface* cell = Table()->cellAt(4, 3);
    ASSERT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 4);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 3);
    EXPECT_EQ(cell->parent(), board);
    EXPECT_EQ(board->indexOfChild(cell), 4 * 7 + 3);
    EXPECT_EQ(board->child(4 * 7 + 3), cell);
    // It lies on the screen where its stone is drawn.
    EXPECT_FALSE(cell->rect().isEmpty());
    EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    // Whose a stone is follows the colour box: the user now plays Blue.
    window->cboxColour->setCurrentIndex(Blue);
    EXPECT_EQ(Cell(5, 3), "The computer's stone (Red), column 4, row 1");
    EXPECT_EQ(Cell(5, 6), "Your stone (Blue), column 7, row 1");
}

TEST_F(AccessibilityTest, TheFocusedCellFollowsTheKeyboardsColumn) {
    Open();
    EXPECT_EQ(Board()->focusChild(), nullptr);  // the board has no focus yet
    for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->pboxMain);

    struct Step {
        Qt::Key key;
        int column;    // the chosen column afterwards
        int tableRow;  // where a stone dropped there lands
    };
    replies = {0, 0, 0};
    const Step steps[] = {
        {Qt::Key_Left, 2, 5}, {Qt::Key_Down, 2, 4},  {Qt::Key_Right, 3, 5},
        {Qt::Key_Left, 2, 4}, {Qt::Key_Space, 2, 3}, {Qt::Key_Left, 1, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "key " << step.key);
        events.clear();
        QTest::keyClick(window->pboxMain, step.key);
        ASSERT_EQ(window->ChosenColumn(), step.column);
        QAccessibleInterface* focused = Board()->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused, Table()->cellAt(step.tableRow, step.column));
        EXPECT_TRUE(focused->state().focused);
        // A screen reader hears the cell: the last focus event names it.
        const std::vector<TRecorded> focus = Sent(QAccessible::Focus, window->pboxMain);
        ASSERT_FALSE(focus.empty());
        EXPECT_EQ(focus.back().child, step.tableRow * 7 + step.column);
    }
    EXPECT_FALSE(Table()->cellAt(5, 0)->state().focused);
}

TEST_F(AccessibilityTest, EachMoveNewGameTakeBackAndTheEndAreAnnounced) {
    Open();
    replies = {6};
    window->Game.PlayColumn(3);
    // Both stones' cells changed, and the board said who played where.
    const std::vector<TRecorded> changed = Sent(QAccessible::NameChanged, window->pboxMain);
    std::vector<int> cells(changed.size());
    std::transform(changed.begin(), changed.end(), cells.begin(),
                   [](const TRecorded& e) { return e.child; });
    EXPECT_EQ(cells, (std::vector<int>{5 * 7 + 3, 5 * 7 + 6}));
    EXPECT_EQ(Sent(QAccessible::DescriptionChanged, window->pboxMain).size(), 2U);
    EXPECT_EQ(Board()->text(QAccessible::Description), "The computer played column 7, row 1.");

    events.clear();
    QTest::mouseClick(window->BitBtn2, Qt::LeftButton);  // Take Back
    EXPECT_EQ(Board()->text(QAccessible::Description), "Moves taken back: 2.");
    EXPECT_EQ(Sent(QAccessible::NameChanged, window->pboxMain).size(), 2U);

    events.clear();
    QTest::mouseClick(window->BitBtn1, Qt::LeftButton);  // New Game
    EXPECT_EQ(Board()->text(QAccessible::Description), "New game.");
    EXPECT_EQ(Sent(QAccessible::DescriptionChanged, window->pboxMain).size(), 1U);

    // Red's fourth stone in the bottom row wins; the computer meanwhile
    // fills column 1.
    replies = {0, 0, 0};
    window->Game.PlayColumn(3);
    window->Game.PlayColumn(4);
    window->Game.PlayColumn(5);
    events.clear();
    window->Game.PlayColumn(6);
    ASSERT_EQ(window->Game.GameState, Red);
    EXPECT_EQ(Board()->text(QAccessible::Description), "You played column 7, row 1. You`ve Won!");
    EXPECT_EQ(Sent(QAccessible::Alert, window->pboxMain).size(), 1U);
    // The turn label speaks for itself as well.
    EXPECT_FALSE(Sent(QAccessible::NameChanged, window->lblTurn).empty());
}

TEST_F(AccessibilityTest, TheBoxesAreNamedByTheirLabelsAndShowTheirItemsAsValues) {
    Open();
    struct Row {
        QWidget* box;
        const char* name;
        const char* value;
    };
    const Row rows[] = {{window->cboxLevel, "Level", "4"},
                        {window->cboxColour, "Colour", "Red"},
                        {window->cboxThinkOutput, "Think Output", "Chatterbox"}};
    for (const Row& row : rows) {
        QAccessibleInterface* box = Of(row.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::ComboBox);
        EXPECT_EQ(box->text(QAccessible::Name), row.name);
        EXPECT_EQ(box->text(QAccessible::Value), row.value);
        // The label is related to its box, as Orca reads it.
        bool labelled = false;
        for (const auto& [other, relation] : box->relations(QAccessible::Label)) {
            labelled = labelled || other->object()->inherits("QLabel");
        }
        EXPECT_TRUE(labelled) << row.name;
    }
    EXPECT_EQ(Of(window->BitBtn1)->text(QAccessible::Name), "New Game");
    EXPECT_EQ(Of(window->BitBtn2)->text(QAccessible::Name), "Take Back");
    EXPECT_EQ(Of(window->memoThink)->text(QAccessible::Name), "Think Output");
}

TEST_F(AccessibilityTest, TheWindowIsAFrameAndItsTitleBarButtonsSayWhatTheyDo) {
    Open();
    QAccessibleInterface* frame = Of(window.get());
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Fourfall");
    const std::pair<TitleButtonKind, const char*> buttons[] = {
        {TitleButtonKind::ControlBox, "Window Menu"},
        {TitleButtonKind::Close, "Close"},
        {TitleButtonKind::Maximize, "Maximise"},
        {TitleButtonKind::Minimize, "Minimise"}};
    for (const auto& [kind, name] : buttons) {
        QAbstractButton* button = window->suiForm1->TitleButton(kind);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Of(button)->role(), QAccessible::Button);
        EXPECT_EQ(Of(button)->text(QAccessible::Name), name);
    }
    // Maximised, the button restores.
    window->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(Of(window->suiForm1->TitleButton(TitleButtonKind::Maximize))->text(QAccessible::Name),
              "Restore");
}

TEST_F(AccessibilityTest, TabReachesEveryControlOfTheSidePanelAndTheBoard) {
    Open();
    std::vector<QWidget*> reached;
    QWidget* w = QApplication::focusWidget();
    ASSERT_EQ(w, window->cboxLevel);
    for (int i = 0; i < 12; ++i) {
        reached.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(window->cboxLevel), static_cast<QWidget*>(window->BitBtn1),
          static_cast<QWidget*>(window->cboxColour), static_cast<QWidget*>(window->BitBtn2),
          static_cast<QWidget*>(window->cboxThinkOutput), static_cast<QWidget*>(window->pboxMain),
          static_cast<QWidget*>(window->memoThink)}) {
        EXPECT_NE(std::find(reached.begin(), reached.end(), control), reached.end())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
}

TEST(AboutAccessibilityTest, TheLinkIsALinkThatOpensAndOkIsNamed) {
    TAboutBox box;
    std::vector<QUrl> opened;
    TAboutBox::SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(box.URLLabel);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), "Visit fourfall.example.org");
    ASSERT_NE(link->actionInterface(), nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened.size(), 1U);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.OKButton)->text(QAccessible::Name), "OK");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Name), "About");
    TAboutBox::SetUrlOpener({});
}

}  // namespace
