/*
 * Tests for the About box and the debug window. AboutFixture installs a URL opener that records
 * every requested address in `opened` before it builds the box, and removes that opener again in
 * its destructor. ShowModalAnd runs a test's checks inside the box's own modal loop. The tests
 * cover the box's layout with and without the compositor's title bar, the link's colours and page
 * openings, the result each way of closing gives, and how the box sits against a main window and
 * the screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/skin/sui_controls.h"
#include "platform/skin/sui_form.h"
#include "ui/About.h"
#include "ui/DebugUnit.h"

namespace {

// Expected link colours: navy before any press, purple while a button is held, blue after a
// release.
const QColor kNavy(0, 0, 128), kPurple(128, 0, 128), kBlue(0, 0, 255);

// Reads the colour from the label's palette (WindowText role), so the checks follow the palette
// the box sets rather than rendered pixels.
QColor LinkColor(const TAboutBox& box) {
    return box.URLLabel->palette().color(QPalette::WindowText);
}

struct AboutFixture : ::testing::Test {
    std::vector<QUrl> opened;
    std::unique_ptr<TAboutBox> box;

    AboutFixture() {
        // The lambda captures this fixture, so the destructor resets the opener to an empty
        // function; otherwise a later test could call into a destroyed fixture.
        TAboutBox::SetUrlOpener([this](const QUrl& url) { opened.push_back(url); });
        box = std::make_unique<TAboutBox>();
    }
    ~AboutFixture() override { TAboutBox::SetUrlOpener({}); }

    // Shows the box modally, runs `whileShown` inside its loop, and returns the box's
    // result. A box that stays open is closed after a while so the test fails, not hangs.
    int ShowModalAnd(std::function<void()> whileShown) {
        // ShowModal blocks, so the checks can only run from a timer. A 0 ms single shot fires once
        // the modal loop is running. The 5000 ms guard calls done(99), which ends the loop with a
        // result no test expects. Both timers are locals, so neither can fire after the function
        // returns.
        QTimer act, guard;
        act.setSingleShot(true);
        guard.setSingleShot(true);
        QObject::connect(&act, &QTimer::timeout, [&] { whileShown(); });
        QObject::connect(&guard, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the About box stayed open";
            box->done(99);
        });
        act.start(0);
        guard.start(5000);
        return box->ShowModal();
    }

    // Key presses go to the focused control when there is one, otherwise to the box itself, which
    // is where a real key press would arrive.
    QWidget* KeyTarget() const { return box->focusWidget() ? box->focusWidget() : box.get(); }
};

TEST_F(AboutFixture, LayoutAndVersionText) {
    // The version comes from the build: project(VERSION) in CMakeLists.txt.
    EXPECT_EQ(VersionText, "0.1");
    EXPECT_EQ(box->size(), QSize(236, 200));
    EXPECT_EQ(box->suiForm1->Caption(), "About");
    EXPECT_EQ(box->suiForm1->MenuBarHeight(), 0);
    EXPECT_EQ(box->Panel1->geometry(), QRect(8, 34, 217, 119));
    EXPECT_EQ(box->OKButton->geometry(), QRect(79, 168, 75, 25));
    EXPECT_TRUE(box->OKButton->isDefault());
    EXPECT_EQ(box->ProductName->text(), "Fourfall");
    EXPECT_EQ(box->URLLabel->width(), 137);
    EXPECT_TRUE(box->URLLabel->font().underline());
    EXPECT_FALSE(box->ProgramIcon->pixmap().isNull());
    // Showing the box twice checks that it can be shown again after OK and still fills in the
    // version text.
    for (int showing = 0; showing < 2; ++showing) {
        const int result = ShowModalAnd([&] {
            EXPECT_EQ(box->lblVersion->text(), "Version: 0.1");
            EXPECT_EQ(QApplication::activeModalWidget(), box.get());
            box->OKButton->click();
        });
        EXPECT_EQ(result, TAboutBox::kResultOk);
    }
}

TEST_F(AboutFixture, LosesTheTitleBarsHeightWhereTheCompositorDrawsIt) {
    box->suiForm1->SetDecoratedByCompositor(true);
    // Every value drops by the 25-pixel title bar: the height goes from 200 to 175, the panel's
    // top from 34 to 9 and OK's top from 168 to 143.
    EXPECT_EQ(box->size(), QSize(236, 175));
    EXPECT_EQ(box->Panel1->geometry(), QRect(8, 9, 217, 119));
    EXPECT_EQ(box->OKButton->geometry(), QRect(79, 143, 75, 25));
    box->suiForm1->SetDecoratedByCompositor(false);
    EXPECT_EQ(box->size(), QSize(236, 200));
    EXPECT_EQ(box->Panel1->geometry(), QRect(8, 34, 217, 119));
    EXPECT_EQ(box->OKButton->geometry(), QRect(79, 168, 75, 25));
}

TEST_F(AboutFixture, LinkTurnsPurpleWhilePressedAndBlueForGoodAfterRelease) {
    EXPECT_EQ(LinkColor(*box), kNavy);
    QTest::mousePress(box->URLLabel, Qt::LeftButton);
    EXPECT_EQ(LinkColor(*box), kPurple);
    EXPECT_TRUE(opened.empty());
    QTest::mouseRelease(box->URLLabel, Qt::LeftButton);
    EXPECT_EQ(LinkColor(*box), kBlue);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(kWebAddress));

    // The right button works as the left one, and each release opens the page once.
    QTest::mousePress(box->URLLabel, Qt::RightButton);
    EXPECT_EQ(LinkColor(*box), kPurple);
    QTest::mouseRelease(box->URLLabel, Qt::RightButton);
    EXPECT_EQ(LinkColor(*box), kBlue);
    EXPECT_EQ(opened.size(), 2u);

    // The colour is kept across showings.
    ShowModalAnd([&] { box->OKButton->click(); });
    ShowModalAnd([&] {
        EXPECT_EQ(LinkColor(*box), kBlue);
        box->OKButton->click();
    });
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(AboutFixture, OkEnterAndCloseButtonGiveTheirResultsAndEscapeIsIgnored) {
    struct Row {
        const char* how;
        std::function<void()> close;
        int result;
    } rows[] = {
        {"OK", [&] { QTest::mouseClick(box->OKButton, Qt::LeftButton); }, TAboutBox::kResultOk},
        {"Enter", [&] { QTest::keyClick(KeyTarget(), Qt::Key_Return); }, TAboutBox::kResultOk},
        {"close button", [&] { box->suiForm1->TitleButton(TitleButtonKind::Close)->click(); },
         TAboutBox::kResultCancel},
        {"Escape, then OK",
         [&] {
             QTest::keyClick(KeyTarget(), Qt::Key_Escape);
             EXPECT_TRUE(box->isVisible()) << "Escape closed the box";
             box->OKButton->click();
         },
         TAboutBox::kResultOk},
    };
    // All rows reuse one box, so each row also checks that the box can be shown again after the
    // previous way of closing it.
    for (const Row& r : rows) {
        EXPECT_EQ(ShowModalAnd(r.close), r.result) << r.how;
        EXPECT_FALSE(box->isVisible()) << r.how;
    }
}

// The box is made without a parent, as the program entry makes it, yet it belongs to
// the main window it is opened from: transient for it and blocking it, while still
// centred on the screen rather than on that window.
TEST_F(AboutFixture, IsTransientForAndModalToTheMainWindowAndCentredOnTheScreen) {
    // The main window sits off-centre at 10,10, so the check below can tell centring on the screen
    // apart from centring on this window.
    QWidget main;
    main.setGeometry(10, 10, 400, 300);
    main.show();
    QApplication::setActiveWindow(&main);
    ShowModalAnd([&] {
        ASSERT_NE(box->windowHandle(), nullptr);
        EXPECT_EQ(box->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_TRUE(QApplication::activeModalWidget() == box.get());
        EXPECT_NE(box->windowModality(), Qt::NonModal);
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        // A distance of 1 allows for rounding when the centre of a pixel rectangle is computed.
        EXPECT_LE((box->geometry().center() - screen.center()).manhattanLength(), 1);
        box->OKButton->click();
    });
}

TEST_F(AboutFixture, LinkCaptionNamesTheSiteItOpens) {
    EXPECT_TRUE(box->URLLabel->text().contains(QUrl(kWebAddress).host()));
}

// Made but never shown: after pending events run it stays hidden, keeps its form title, and its
// memo is empty yet still editable.
TEST(DebugWindow, IsNeverShownAndItsMemoStaysEmpty) {
    TfrmDebug debug;
    EXPECT_EQ(debug.windowTitle(), "frmDebug");
    QApplication::processEvents();
    EXPECT_FALSE(debug.isVisible());
    EXPECT_TRUE(debug.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(debug.Memo1->isReadOnly());
}

}  // namespace
