/*
 * Drives the two new-game setup windows through a NewGame fixture. The registration window
 * collects the company name, starting money and an optional logo, and the options window is
 * revealed when Continue succeeds. Each test reads preset widget values by object name, then
 * clicks buttons or sets values and checks what reaches the main window and the game state. The
 * tests follow the path from registration to options to the main window, which ends up enabled
 * with its timer running; closing either setup window ends the program. Message boxes go to the
 * session's dialog recorder, so the tests can check their texts and order.
 */
#include "core/startup_windows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "core/main_windows.h"
#include "platform/currency_field.h"
#include "support/new_game.h"
#include "support/ui_session.h"

using namespace quarnel;
using quarnel::test::NewGame;

namespace {

// Looks up a child of the given type by object name. A missing child records a non-fatal failure
// that carries the name, and null is returned.
template <class W>
W* named(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

}  // namespace

TEST(FrmStartUp, ControlsAndPresets) {
    NewGame g;
    FrmStartUp* w = g.registration;
    EXPECT_EQ(w->objectName(), "FrmStartUp");
    EXPECT_EQ(w->windowTitle(), "Welcome To Quarnel");
    EXPECT_TRUE(named<QLabel>(w, "Label1")->text().startsWith("Welcome to Quarnel 2000. You must login"));
    EXPECT_EQ(named<QLineEdit>(w, "txtname")->text(), "");
    EXPECT_EQ(named<QLineEdit>(w, "txtcompanyname")->text(), "Tarnwick");
    EXPECT_EQ(named<QLineEdit>(w, "txtemailaddress")->text(), "");
    EXPECT_EQ(named<QLineEdit>(w, "txtslogan")->text(), "");
    auto* money = named<CurrencyField>(w, "MaskEdBox1");
    // The field keeps the raw digits it was given and shows them formatted as currency, so 100000
    // displays as $100,000.00.
    EXPECT_EQ(money->heldText(), "100000");
    EXPECT_EQ(money->text(), "$100,000.00");
    auto* preview = named<QLabel>(w, "Image2");
    EXPECT_EQ(preview->size(), QSize(128, 64));
    EXPECT_TRUE(preview->pixmap().isNull());
    EXPECT_EQ(named<QLabel>(w, "Label9")->text(),
              "(must be 128 pixels wide by 64 pixels high to look normal.)");
    EXPECT_EQ(named<QPushButton>(w, "Command1")->text(), "Find Logo Location");
    EXPECT_EQ(named<QPushButton>(w, "Command2")->text(), "Continue >>");
    // The logo chooser is built when it is first wanted, as it was asked for here.
    EXPECT_EQ(w->findChild<QFileDialog*>("CommonDialog1"), nullptr);
    // Asking for the chooser creates it as a child named CommonDialog1, which the next line then
    // finds.
    auto* chooser = w->logoDialog();
    EXPECT_EQ(named<QFileDialog>(w, "CommonDialog1"), chooser);
    EXPECT_EQ(chooser->nameFilters(), QStringList{"All Files (*)"});
    EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFile);

    // The main window is up behind it, disabled, its clock still.
    EXPECT_TRUE(g.main->isVisible());
    EXPECT_FALSE(g.main->isEnabled());
    EXPECT_FALSE(g.main->Timer1->isActive());
}

TEST(FrmStartUp2, ControlsAndPresets) {
    NewGame g;
    FrmStartUp2* w = g.options();
    EXPECT_EQ(w->objectName(), "FrmStartUp2");
    EXPECT_EQ(w->windowTitle(), "Welcome To Quarnel");
    // The options window already exists before registration is done, but it stays hidden until
    // Continue succeeds.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(named<QLabel>(w, "Label1")
                    ->text()
                    .endsWith("**Note: You will not be able to change the options within the game.**"));
    const std::pair<const char*, QStringList> lists[] = {
        {"cbodiff", {"Easy", "Medium", "Hard"}},
        {"cboretailers", {"Lenient", "Picky", "Extremely Picky"}},
    };
    for (const auto& [name, items] : lists) {
        auto* box = named<QComboBox>(w, name);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
        EXPECT_EQ(shown, items) << name;
        // Both lists start on their middle entry.
        EXPECT_EQ(box->currentIndex(), 1) << name;
    }
    // The two skill bars start at 4 and 3, which uses all seven points, so the points-left label
    // shows 0.
    EXPECT_EQ(named<QScrollBar>(w, "HScroll1")->value(), 4);
    EXPECT_EQ(named<QScrollBar>(w, "HScroll2")->value(), 3);
    EXPECT_EQ(named<QScrollBar>(w, "HScroll1")->maximum(), 5);
    EXPECT_EQ(named<QLabel>(w, "Label8")->text(), "4");
    EXPECT_EQ(named<QLabel>(w, "Label10")->text(), "3");
    EXPECT_EQ(named<QLabel>(w, "Label14")->text(), "0");
    EXPECT_EQ(named<QPushButton>(w, "Command1")->text(), "On With The Game >>");
}

TEST(FrmStartUp2, SkillBarsShareSevenPoints) {
    NewGame g;
    FrmStartUp2* w = g.options();
    // With 4 + 3 already at the seven-point limit, asking for 5 is pulled back to 4 and no points
    // are left over.
    w->HScroll1->setValue(5);
    EXPECT_EQ(w->HScroll1->value(), 4);
    EXPECT_EQ(w->Label8->text(), "4");
    EXPECT_EQ(w->Label14->text(), "0");

    // Lowering the second bar to 0 frees its 3 points, so 7 − 4 − 0 = 3 remain; raising the first
    // bar to 5 then fits and leaves 2.
    w->HScroll2->setValue(0);
    EXPECT_EQ(w->Label10->text(), "0");
    EXPECT_EQ(w->Label14->text(), "3");
    w->HScroll1->setValue(5);
    EXPECT_EQ(w->HScroll1->value(), 5);
    EXPECT_EQ(w->Label8->text(), "5");
    EXPECT_EQ(w->Label14->text(), "2");

    // Moving to the bar's maximum of 5 is held to the 2 points left, so the bar stops at 2 and no
    // points remain.
    w->HScroll2->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(w->HScroll2->value(), 2);
    EXPECT_EQ(w->Label10->text(), "2");
    EXPECT_EQ(w->Label14->text(), "0");
}

TEST(FrmStartUp, LogoChooserTakesPicturesOnly) {
    NewGame g;
    QTemporaryDir dir;
    const QString notAPicture = dir.filePath("notes");
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some words");
    file.close();

    // A file that cannot be read as an image is refused, and neither a preview nor a logo path is
    // stored.
    g.registration->chooseLogo(notAPicture);
    EXPECT_TRUE(g.registration->Image2->pixmap().isNull());
    EXPECT_EQ(g.registration->logoFile(), "");

    const QString picture = g.t->assetPath("icon.png");
    // A real picture fills the preview, and its path becomes the logo file.
    g.registration->chooseLogo(picture);
    EXPECT_FALSE(g.registration->Image2->pixmap().isNull());
    EXPECT_EQ(g.registration->logoFile(), picture);

    // Cancelling, or a file that is no picture, keeps the logo already chosen.
    g.registration->chooseLogo("");
    g.registration->chooseLogo(notAPicture);
    EXPECT_FALSE(g.registration->Image2->pixmap().isNull());
    EXPECT_EQ(g.registration->logoFile(), picture);
}

TEST(FrmStartUp, ContinueRegistersTheCompany) {
    NewGame g;
    g.registration->txtcompanyname->setText(" Big Soft ");
    // The held text may already carry the currency sign and commas; it is still read as 120000, as
    // the main window's cash shows.
    g.registration->MaskEdBox1->setHeldText("$120,000.00");
    g.registration->Command2->click();
    // A valid registration raises no message box.
    EXPECT_TRUE(g.t.dialogs->shown.empty());
    EXPECT_EQ(g.main->lblcash->text(), "$120,000.00");
    // The name is kept exactly as typed, spaces included, and a registered mark is appended to it.
    EXPECT_EQ(g.main->lblcompanyname->text(), " Big Soft ®");
    EXPECT_EQ(g.t.state().softtDiscValue, 130000);
    EXPECT_FALSE(g.registration->isVisible());
    EXPECT_TRUE(g.options()->isVisible());
}

TEST(FrmStartUp, StartingMoneyOutOfRangeBecomesOneHundredThousand) {
    NewGame g;
    g.registration->MaskEdBox1->setHeldText("300000");
    g.registration->txtcompanyname->setText("   ");
    // Both problems are reported in one press, money first. The over-limit sum is replaced by
    // 100,000 in the field and on the main window, while a name made only of spaces counts as no
    // name and keeps the registration window open.
    g.registration->Command2->click();
    EXPECT_EQ(g.t.dialogs->texts(),
              (std::vector<std::string>{"You want more than $250,000 for your business. That is not allowed. "
                                        "You'll get $100,000 instead.",
                                        "Your company must have a name."}));
    EXPECT_EQ(g.registration->MaskEdBox1->text(), "$100,000.00");
    EXPECT_EQ(g.main->lblcash->text(), "$100,000.00");
    EXPECT_TRUE(g.registration->isVisible());
    EXPECT_FALSE(g.options()->isVisible());
}

TEST(FrmStartUp, NotANumberKeepsTheWindowOpen) {
    NewGame g;
    g.registration->MaskEdBox1->setHeldText("abc");
    g.registration->Command2->click();
    EXPECT_EQ(
        g.t.dialogs->texts(),
        std::vector<std::string>{
            "There was an error. Please make sure that all the fields are filled with the correct info."});
    // A starting sum that is not a number gives one general error. The main window's cash is left
    // at $0.00 and the window stays open.
    EXPECT_EQ(g.main->lblcash->text(), "$0.00");
    EXPECT_TRUE(g.registration->isVisible());
}

TEST(SetUpWindows, CloseBoxEndsTheProgram) {
    {
        NewGame g;
        // Closing the registration window with its close box ends the program.
        g.registration->close();
        EXPECT_TRUE(g.t.programEnded);
    }
    {
        NewGame g;
        // The presets pass every check, so Continue alone reaches the options window, whose close
        // box also ends the program.
        g.registration->Command2->click();
        ASSERT_TRUE(g.options()->isVisible());
        g.options()->close();
        EXPECT_TRUE(g.t.programEnded);
    }
}

TEST(FrmStartUp2, OnWithTheGameStartsTheClock) {
    NewGame g;
    g.registration->txtcompanyname->setText("Zeta Soft");
    g.registration->Command2->click();
    g.options()->cbodiff->setCurrentIndex(2);
    g.options()->cboretailers->setCurrentIndex(0);
    // Starting the game copies the combo indices and the untouched skill values of 4 and 3 into
    // the options. It also enables the main window, starts its timer and hides the options window.
    g.options()->Command1->click();

    const GameOptions& o = g.t.state().options;
    EXPECT_EQ(o.difficulty, 2);
    EXPECT_EQ(o.retailersPicky, 0);
    EXPECT_EQ(o.creationSkill, 4);
    EXPECT_EQ(o.marketingSkill, 3);
    EXPECT_EQ(o.companyName, "Zeta Soft");
    EXPECT_TRUE(g.main->isEnabled());
    EXPECT_TRUE(g.main->Timer1->isActive());
    EXPECT_FALSE(g.options()->isVisible());
    // No logo chosen: the main window's logo stays empty.
    EXPECT_TRUE(g.main->Image19->pixmap().isNull());
}

TEST(FrmStartUp2, ALogoThatCannotBeLoadedLeavesTheLogoEmpty) {
    NewGame g;
    QTemporaryDir dir;
    const QString logo = dir.filePath("logo.png");
    ASSERT_TRUE(QFile::copy(g.t->assetPath("icon.png"), logo));
    g.registration->chooseLogo(logo);
    g.registration->Command2->click();
    // The main window reads the logo from the stored path only when the game starts. Removing the
    // file between the two windows therefore leaves the main logo empty, and the game still
    // starts.
    QFile::remove(logo);  // gone before the game starts
    g.options()->Command1->click();
    EXPECT_TRUE(g.main->Image19->pixmap().isNull());
    EXPECT_TRUE(g.main->isEnabled());
}
