/*
 * Checks the help windows and the About window. click and press hand synthetic mouse and key
 * events straight to one widget, so nothing depends on where a real pointer or the focus is. The
 * help link's opener is swapped with setOpener: one that reports success records each URL, one
 * that reports failure makes the game open its own FrmHelpViewer, and a link to a missing file
 * must give a message before any opener is asked. The help page is also read as plain text and
 * searched for every entry of the main window's menus. PathGuard sets PATH for a test so that
 * System Info either finds no tool at all or finds a script the test wrote.
 */
#include "core/help_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>

#include "platform/hyperlink_label.h"
#include "support/desk.h"
#include "support/fake_sendmail.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;
using quarnel::test::PathGuard;
using Texts = std::vector<std::string>;

namespace {

// A press and then a release at the widget's centre; the release reports no button held, as a real
// one does. sendEvent delivers each event at once, so the widget has reacted before this returns.
void click(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

// Only the key press is sent, without a release.
void press(QWidget* target, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

TEST(FrmContent, ControlsAndTheLinkIntoTheProgramsFolder) {
    test::TestSession t;
    auto* w = t->show<FrmContent>(WindowId::FrmContent);
    EXPECT_EQ(w->objectName(), "FrmContent");
    EXPECT_EQ(w->windowTitle(), "Help File Contents");
    EXPECT_EQ(w->findChild<QLabel*>("Label1"), w->Label1);
    EXPECT_EQ(w->Label1->text(), "Help File Contents");
    EXPECT_EQ(w->findChild<HyperlinkLabel*>("csHyperlink1"), w->csHyperlink1);
    EXPECT_EQ(w->csHyperlink1->text(), "View Help File");
    EXPECT_TRUE(w->csHyperlink1->font().underline());
    EXPECT_EQ(w->csHyperlink1->font().pointSize(), 12);
    EXPECT_EQ(w->findChild<QPushButton*>("Command1"), w->Command1);
    EXPECT_EQ(w->Command1->text(), "OK");

    // The link must lead to Help.htm in the asset folder, and that file must exist on disk.
    const QUrl url = w->csHyperlink1->url();
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url, QUrl::fromLocalFile(t->assetPath("Help.htm")));
    EXPECT_TRUE(QFileInfo::exists(url.toLocalFile()));
}

TEST(FrmContent, AClickOpensTheHelpPage) {
    test::TestSession t;
    auto* w = t->show<FrmContent>(WindowId::FrmContent);
    QList<QUrl> opened;
    // Each call records its URL and reports success, so the in-game viewer is never needed.
    w->csHyperlink1->setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    click(w->csHyperlink1);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(t->assetPath("Help.htm"))});
    // From the keyboard too, once the link has the focus.
    press(w->csHyperlink1, Qt::Key_Space);
    press(w->csHyperlink1, Qt::Key_Return);
    // One click plus Space and Return: three openings in all.
    EXPECT_EQ(opened.size(), 3);
    EXPECT_TRUE(t.dialogs->shown.empty());
}

// The words of the help page, as a reader sees them: markup gone, entities
// read, white space made single.
QString helpPageText(test::TestSession& t) {
    QFile page(t->assetPath("Help.htm"));
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value; if the file fails to open, the text comes back empty and the test's contains checks
    // fail.
    EXPECT_TRUE(page.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    // simplified folds line breaks and runs of spaces, so a menu text matches even where the page
    // wraps it.
    return document.toPlainText().simplified();
}

// Every entry of the menus, submenus included; the recent games are the
// player's own files, not entries of the game.
void collectEntries(const QList<QAction*>& actions, const QMenu* skip, QList<QAction*>& into) {
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        // The skipped menu's own entry is still added; only the entries under it are left out.
        into << action;
        if (QMenu* menu = action->menu(); menu && menu != skip) collectEntries(menu->actions(), skip, into);
    }
}

TEST(HelpPage, NamesEveryEntryOfTheMainWindowsMenus) {
    test::Desk d;
    const QString help = helpPageText(d.t);
    ASSERT_TRUE(help.contains("The story and the goal"));
    QList<QAction*> entries;
    // Recent Games is skipped, so only its own entry, and none of the files listed under it, must
    // appear on the page.
    collectEntries(d.main->menuBar()->actions(), d.main->mnuRecentGames, entries);
    // A lower bound, so a walk of the menus that finds almost nothing cannot pass.
    EXPECT_GE(entries.size(), 45);  // the menus as the game has them
    for (QAction* entry : entries) {
        // The '&' marks of keyboard shortcuts are removed, since the page shows plain words.
        const QString text = entry->text().remove('&').simplified();
        // ASSERT, because an empty text would be found in any page and prove nothing.
        ASSERT_FALSE(text.isEmpty()) << entry->objectName().toStdString();
        EXPECT_TRUE(help.contains(text))
            << "the help page does not name the menu entry \"" << text.toStdString() << "\" ("
            << entry->objectName().toStdString() << ")";
    }
}

TEST(FrmContent, APageNoProgramOpensIsShownInTheGame) {
    test::TestSession t;
    auto* w = t->show<FrmContent>(WindowId::FrmContent);
    // An opener that reports failure, as when no program on the computer opens the page.
    w->csHyperlink1->setOpener([](const QUrl&) { return false; });
    click(w->csHyperlink1);
    EXPECT_TRUE(t.dialogs->shown.empty());
    auto* viewer = t->find<FrmHelpViewer>(WindowId::FrmHelpViewer);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Quarnel Help");
    EXPECT_EQ(viewer->findChild<QTextBrowser*>("txtHelp"), viewer->txtHelp);
    EXPECT_TRUE(viewer->txtHelp->isReadOnly());
    EXPECT_EQ(viewer->txtHelp->source(), QUrl::fromLocalFile(t->assetPath("Help.htm")));
    EXPECT_EQ(viewer->txtHelp->documentTitle(), "Quarnel Help");
    // The viewer shows the real page, not just its title.
    EXPECT_TRUE(viewer->txtHelp->toPlainText().contains("Every window at a glance"));

    // A second failure brings the same viewer to the front.
    click(w->csHyperlink1);
    EXPECT_EQ(t->find<FrmHelpViewer>(WindowId::FrmHelpViewer), viewer);
    EXPECT_TRUE(t.dialogs->shown.empty());

    QPointer<QWidget> open = viewer;
    viewer->Command1->click();
    EXPECT_TRUE(closedAndGone(open));
}

TEST(FrmHelpViewer, ALinkOfThePageMovesToItsHeading) {
    test::TestSession t;
    auto* viewer = t->show<FrmHelpViewer>(WindowId::FrmHelpViewer);
    ASSERT_NE(viewer, nullptr);
    QTextBrowser* page = viewer->txtHelp;
    // Pending events are run first so the page is laid out before the scroll bar is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(page->verticalScrollBar()->value(), 0);

    // The contents list comes first; its entry is a link to the section.
    const QTextCursor link = page->document()->find("Your web site");
    ASSERT_FALSE(link.isNull());
    EXPECT_TRUE(link.charFormat().isAnchor());
    EXPECT_EQ(link.charFormat().anchorHref(), "#web");
    const QTextCursor heading = page->document()->find("11. Your web site");
    ASSERT_FALSE(heading.isNull());
    // The heading starts below what shows, so a later scroll proves the link moved the view.
    ASSERT_GT(page->cursorRect(heading).top(), page->viewport()->height())
        << "the section starts out of sight";

    // A click a few letters into the link.
    QTextCursor onLink = link;
    // Three letters into the link, so the click lands inside the anchor and not on its edge.
    onLink.setPosition(link.selectionStart() + 3);
    const QPoint inLink = page->cursorRect(onLink).center();
    QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, inLink);
    QCoreApplication::processEvents();

    EXPECT_EQ(page->source().fragment(), "web");
    // The source now carries the "web" fragment and the view has scrolled down from the top.
    EXPECT_GT(page->verticalScrollBar()->value(), 0);
    // The heading is now at the top of what shows.
    const int top = page->cursorRect(heading).top();
    // A slack of two pixels above the top is allowed.
    EXPECT_GE(top, -2);
    EXPECT_LT(top, page->viewport()->height() / 4);
    EXPECT_TRUE(page->isReadOnly());
}

TEST(FrmContent, AMissingPageIsSaid) {
    test::TestSession t;
    auto* w = t->show<FrmContent>(WindowId::FrmContent);
    // The folder is empty, so the Help.htm path made inside it does not exist.
    QTemporaryDir empty;
    w->csHyperlink1->setUrl(QUrl::fromLocalFile(empty.filePath("Help.htm")));
    w->csHyperlink1->setOpener([](const QUrl&) {
        // Fails the test if the missing file still reaches the opener.
        ADD_FAILURE() << "a missing file is not handed on";
        return true;
    });
    click(w->csHyperlink1);
    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_TRUE(t.dialogs->shown[0].text.starts_with("The help file could not be found."));
    // A missing page opens no viewer either.
    EXPECT_EQ(t->find(WindowId::FrmHelpViewer), nullptr);
}

TEST(FrmContent, OkCloses) {
    test::TestSession t;
    QPointer<QWidget> window = t->show<FrmContent>(WindowId::FrmContent);
    qobject_cast<FrmContent*>(window.data())->Command1->click();
    EXPECT_TRUE(closedAndGone(window));
}

TEST(frmAbout, ControlsCarryTheirNames) {
    test::TestSession t;
    auto* w = t->show<frmAbout>(WindowId::frmAbout);
    EXPECT_EQ(w->objectName(), "frmAbout");
    EXPECT_EQ(w->windowTitle(), "About Quarnel");
    EXPECT_EQ(w->findChild<QLabel*>("Image1"), w->Image1);
    EXPECT_FALSE(w->Image1->pixmap().isNull());
    EXPECT_EQ(w->lblTitle->text(), "Quarnel");
    EXPECT_EQ(w->lblTitle->font().pointSize(), 18);
    EXPECT_TRUE(w->lblTitle->font().bold());
    EXPECT_EQ(w->lblVersion->text(), "Version 1.0.0");
    EXPECT_EQ(
        w->lblDescription->text(),
        "Quarnel allows you to run your own software empire. You can control everything from the number "
        "of offices you have, to which office your employee resides in, to which software store you sell "
        "to.");
    EXPECT_EQ(w->findChild<QFrame*>("Line1"), w->Line1);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdOK"), w->cmdOK);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdSysInfo"), w->cmdSysInfo);
    EXPECT_EQ(w->cmdOK->text(), "OK");
    EXPECT_TRUE(w->cmdOK->isDefault());
    EXPECT_EQ(w->cmdSysInfo->text(), "&System Info...");
}

TEST(frmAbout, KeepsItsSizeAndBelongsToTheMainWindow) {
    test::Desk d;
    d.menu("mnuAbout");
    auto* w = d.t->find<frmAbout>(WindowId::frmAbout);
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    // Neither wider nor taller, and the whole description shows.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->size(), w->minimumSize());
    EXPECT_EQ(w->width(), 382);
    // If the wrapped text needs no more height than the label has, none of the description is cut
    // off.
    EXPECT_LE(w->lblDescription->heightForWidth(w->lblDescription->width()), w->lblDescription->height());
    EXPECT_TRUE(w->rect().contains(w->cmdSysInfo->geometry()));
    // A resize request is tried; the size must not change.
    w->resize(w->width() + 100, w->height() + 100);
    EXPECT_EQ(w->size(), w->minimumSize());
    // A window of its own, owned by the main window, so the task bar leaves it out.
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->parentWidget(), d.main);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::Window));
    // Closing it leaves the main window open.
    QPointer<QWidget> open = w;
    w->cmdOK->click();
    EXPECT_TRUE(closedAndGone(open));
    EXPECT_TRUE(d.main->isVisible());
}

TEST(frmAbout, EnterAndEscClose) {
    // Each key gets a fresh session and window, since the previous pass has deleted its own.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        test::TestSession t;
        auto* w = t->show<frmAbout>(WindowId::frmAbout);
        QPointer<QWidget> window = w;
        press(w, key);
        EXPECT_TRUE(closedAndGone(window));
    }
}

TEST(frmAbout, OkCloses) {
    test::TestSession t;
    auto* w = t->show<frmAbout>(WindowId::frmAbout);
    QPointer<QWidget> window = w;
    w->cmdOK->click();
    EXPECT_TRUE(closedAndGone(window));
}

TEST(frmAbout, SystemInfoWithoutAToolSaysItIsUnavailable) {
    test::TestSession t;
    // An empty PATH, so no system information tool can be found.
    PathGuard path("");
    auto* w = t->show<frmAbout>(WindowId::frmAbout);
    QPointer<QWidget> window = w;
    w->cmdSysInfo->click();
    EXPECT_EQ(t.dialogs->texts(), Texts{"System Information Is Unavailable At This Time"});
    // After the message the window stays open.
    EXPECT_FALSE(closedAndGone(window));
}

TEST(frmAbout, SystemInfoStartsTheToolFoundOnThePath) {
    test::TestSession t;
    QTemporaryDir tools;
    const QString marker = tools.filePath("started");
    QFile tool(tools.filePath("kinfocenter"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    // The script only creates the marker file, so the file's existence shows the tool was started.
    tool.write(QString("#!/bin/sh\n: > '%1'\n").arg(marker).toUtf8());
    tool.close();
    // Owner execute permission lets it run as a program.
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // PATH now holds only the folder with the script.
    PathGuard path(QFile::encodeName(tools.path()));

    auto* w = t->show<frmAbout>(WindowId::frmAbout);
    w->cmdSysInfo->click();
    EXPECT_TRUE(t.dialogs->shown.empty());
    // The tool runs in its own process, so the test polls for the marker up to 250 times 20 ms,
    // which is 5 seconds.
    for (int i = 0; i < 250 && !QFile::exists(marker); ++i) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
}
