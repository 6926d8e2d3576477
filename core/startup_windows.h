#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace quarnel {

class CurrencyField;
class Session;

// The first set-up window: registers the company (name, starting money, logo).
// Loading it shows the main window, disabled, behind it.
class FrmStartUp : public QWidget {
    Q_OBJECT
public:
    explicit FrmStartUp(Session& session, QWidget* parent = nullptr);

    // A file picked in the logo dialog; one that is not a picture is ignored,
    // and one that is not a file at all (a folder, a named pipe, a device) is
    // refused with a message, unopened.
    void chooseLogo(const QString& fileName);
    // The logo file last chosen, "" when none.
    const QString& logoFile() const { return logoFile_; }
    // The "Open" dialog of "Find Logo Location", built the first time it is wanted.
    QFileDialog* logoDialog();

    QLabel* Label1 = nullptr;
    QLineEdit* txtname = nullptr;
    QLineEdit* txtcompanyname = nullptr;
    QLineEdit* txtemailaddress = nullptr;
    CurrencyField* MaskEdBox1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Command1 = nullptr;
    QFileDialog* CommonDialog1 = nullptr;  // none until logoDialog() is first called
    QLineEdit* txtslogan = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdOpenGame = nullptr;  // "Open Saved Game...": straight back to a game
    QPushButton* cmdContinue = nullptr;  // "Continue Last Game": the last autosave

    // Offers the last autosave when it reads as a sound game.
    void offerLastGame();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void findLogo();
    void carryOn();
    void openSavedGame();

    Session& session_;
    QString logoFile_;
};

// The second set-up window: the game options. Its button starts the game.
class FrmStartUp2 : public QWidget {
    Q_OBJECT
public:
    explicit FrmStartUp2(Session& session, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* cbodiff = nullptr;
    QComboBox* cboretailers = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label8 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void skillMoved(QScrollBar* moved, QLabel* value, QScrollBar* other);
    void startTheGame();

    Session& session_;
};

// The second set-up window: built the first time the first one carries on,
// then kept, hidden, for the rest of the game.
FrmStartUp2* optionsWindow(Session& session);

}  // namespace quarnel
