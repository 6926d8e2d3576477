#include "core/help_windows.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include "platform/hyperlink_label.h"
#include "support/fake_sendmail.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::closedAndGone;
using quarnel::test::PathGuard;
using Texts = std::vector<std::string>;

namespace {

void click(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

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

    const QUrl url = w->csHyperlink1->url();
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url, QUrl::fromLocalFile(t->assetPath("Help.htm")));
    EXPECT_TRUE(QFileInfo::exists(url.toLocalFile()));
}

TEST(FrmContent, AClickOpensTheHelpPage) {
    test::TestSession t;
    auto* w = t->show<FrmContent>(WindowId::FrmContent);
    QList<QUrl> opened;
    w->csHyperlink1->setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    click(w->csHyperlink1);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(t->assetPath("Help.htm"))});
    // From the keyboard too, once the link has the focus.
    press(w->csHyperlink1, Qt::Key_Space);
    press(w->csHyperlink1, Qt::Key_Return);
    EXPECT_EQ(opened.size(), 3);
    EXPECT_TRUE(t.dialogs->shown.empty());
}

TEST(FrmContent, WhatCannotBeOpenedIsSaid) {
    test::TestSession t;
    auto* w = t->show<FrmContent>(WindowId::FrmContent);
    w->csHyperlink1->setOpener([](const QUrl&) { return false; });
    click(w->csHyperlink1);
    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_TRUE(
        t.dialogs->shown[0].text.starts_with("No program on this computer could open the help file."));

    t.dialogs->clear();
    QTemporaryDir empty;
    w->csHyperlink1->setUrl(QUrl::fromLocalFile(empty.filePath("Help.htm")));
    w->csHyperlink1->setOpener([](const QUrl&) {
        ADD_FAILURE() << "a missing file is not handed on";
        return true;
    });
    click(w->csHyperlink1);
    ASSERT_EQ(t.dialogs->shown.size(), 1u);
    EXPECT_TRUE(t.dialogs->shown[0].text.starts_with("The help file could not be found."));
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

TEST(frmAbout, EnterAndEscClose) {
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
    PathGuard path("");
    auto* w = t->show<frmAbout>(WindowId::frmAbout);
    QPointer<QWidget> window = w;
    w->cmdSysInfo->click();
    EXPECT_EQ(t.dialogs->texts(), Texts{"System Information Is Unavailable At This Time"});
    EXPECT_FALSE(closedAndGone(window));
}

TEST(frmAbout, SystemInfoStartsTheToolFoundOnThePath) {
    test::TestSession t;
    QTemporaryDir tools;
    const QString marker = tools.filePath("started");
    QFile tool(tools.filePath("kinfocenter"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write(QString("#!/bin/sh\n: > '%1'\n").arg(marker).toUtf8());
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    PathGuard path(QFile::encodeName(tools.path()));

    auto* w = t->show<frmAbout>(WindowId::frmAbout);
    w->cmdSysInfo->click();
    EXPECT_TRUE(t.dialogs->shown.empty());
    for (int i = 0; i < 250 && !QFile::exists(marker); ++i) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
}
