#pragma once

#include <QDialog>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace quarnel {

class HyperlinkLabel;
class Session;

// "Help File Contents": a link to the help page in the program's folder. When
// no program on the computer opens the page, the game shows it itself in
// "Quarnel Help"; a missing page is told in a message.
class FrmContent : public QWidget {
    Q_OBJECT
public:
    explicit FrmContent(Session& session, QWidget* parent = nullptr);

    QLabel* Label1;  // "Help File Contents"
    HyperlinkLabel* csHyperlink1;
    QPushButton* Command1;  // "OK"

private:
    void openedNothing(bool fileMissing);

    Session& session_;
};

// "Quarnel Help": the help page read inside the game. The page cannot be
// changed; its links move through it.
class FrmHelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit FrmHelpViewer(Session& session, QWidget* parent = nullptr);

    QTextBrowser* txtHelp;
    QPushButton* Command1;  // "OK"
};

// "About Quarnel": title, version, a description and the system-information tool.
// OK is the default button and Esc closes the window as OK does. Its size is
// fixed, and the main window owns it, so the task bar does not list it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Session& session, QWidget* parent = nullptr);

    QLabel* Image1;  // the program's icon
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QFrame* Line1;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;  // "&System Info..."

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startSystemInfo();

    Session& session_;
};

}  // namespace quarnel
