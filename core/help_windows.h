#pragma once

#include <QDialog>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace quarnel {

class HyperlinkLabel;
class Session;

// "Help File Contents": a link to the help page in the program's folder.
class FrmContent : public QWidget {
    Q_OBJECT
public:
    explicit FrmContent(Session& session, QWidget* parent = nullptr);

    QLabel* Label1;  // "Help File Contents"
    HyperlinkLabel* csHyperlink1;
    QPushButton* Command1;  // "OK"

private:
    void tellWhyNotOpened(bool fileMissing);

    Session& session_;
};

// "About Quarnel": title, version, a description and the system-information tool.
// OK is the default button and Esc closes the window as OK does.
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
