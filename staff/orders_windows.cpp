/*
 * Builds the five staff order windows: Train, Order VP To, the receptionists' attitude, Advisor
 * Tips and the marketing budget. Each window collects one choice and hands it to its rule, then
 * passes the returned WindowAfter to actOn, which decides whether the window closes. openJobWindow
 * opens the window for a VP job and says so when the session cannot show it. Advisor Tips only
 * reads a file and does nothing more.
 */
#include "staff/orders_windows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "staff/orders.h"

namespace quarnel {

namespace {

// Keeps vpJobs order, so a list position is also the job index that orderVP expects.
QStringList jobTexts(std::span<const JobEntry> jobs) {
    QStringList texts;
    for (const JobEntry& job : jobs) texts << qs(job.text);
    return texts;
}

}  // namespace

bool openJobWindow(Session& session, WindowId window) {
    // When the session cannot show the window, the player gets the message for that window, and
    // false is returned.
    if (session.show(window)) return true;
    session.dialogs().message(jobWindowMissing(window));
    return false;
}

FrmTrain::FrmTrain(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmTrain,
        {.caption = "Train",
         .title = "Train Employees",
         .description =
             "This window allows you to train your employees. You can send your artists, sound makers, and "
             "programmers to night school to learn new and advanced programming, drawing, and sound editing "
             "techniques. These techniques will increase a products value greatly. Training costs $100,000 "
             "in total."});
    const CancelOkRow row = cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "OK");
    Command1 = row.ok;
    Command2 = row.cancel;
    // train closes the window whether or not the cash covered it.
    connect(Command1, &QPushButton::clicked, this,
            [this] { actOn(train(session_.state(), session_.dialogs()), this); });
}

FrmOrderVPTo::FrmOrderVPTo(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmOrderVPTo,
        {.caption = "Order VP To",
         .title = "Order VP To...",
         .description =
             "This window allows you to tell your VP what to do. A VP can do everything except program "
             "their own software. Select the job you wish your VP to have and press Give VP The Job."});
    frame.layout->addWidget(textLabel("I want to give myself this job.", this, "lblWant"));
    // The list is built from vpJobs, so the position that selectedIndex reads matches orderVP's
    // table.
    c = promptList("c", "--Select Job--", jobTexts(vpJobs()), this);
    frame.layout->addWidget(c);
    const CancelOkRow row =
        cancelOkRow(this, frame.layout, "Command2", "Cancel The Idea", "Command1", "Give VP The Job");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, &FrmOrderVPTo::giveJob);
}

void FrmOrderVPTo::giveJob() {
    const JobOrder order = orderVP(session_.state(), session_.dialogs(), selectedIndex(c));
    // The job window is opened before this window acts on order.after. When it cannot be shown,
    // the message appears and this window still closes, because orderVP returned Close for a valid
    // job.
    if (order.open) openJobWindow(session_, *order.open);
    actOn(order.after, this);
}

FrmRecepAttitude::FrmRecepAttitude(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame =
        standardFrame(this, session, WindowId::FrmRecepAttitude,
                      {.caption = "Set Receptionist's Attitude",
                       .title = "Set Receptionist's Attitude",
                       .description = "The attitude of your receptionists can improve sales, but it can also "
                                      "offend people and \"turn off\" "
                                      "some of your customers. The two options are blunt and passive. A "
                                      "blunt receptionist will answer "
                                      "questions more effectively, thus improving sales, but there is a "
                                      "chance some people may be offended, "
                                      "which may reduce sales drastically. Passive receptionists won't "
                                      "answer questions as effectively, but "
                                      "they will not offend everybody."});
    // The group makes the two options exclusive, so the player can never have both checked.
    auto* group = new QButtonGroup(this);
    Option1 = new QRadioButton("Tell the receptionists to be blunt.", this);
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton("Tell the receptionists to be passive.", this);
    Option2->setObjectName("Option2");
    group->addButton(Option1);
    group->addButton(Option2);
    frame.layout->addWidget(Option1);
    frame.layout->addWidget(Option2);
    (attitude(session.state()) == Attitude::Blunt ? Option1 : Option2)->setChecked(true);

    const CancelOkRow row =
        cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "Set The Attitude");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, &FrmRecepAttitude::setTheAttitude);
}

void FrmRecepAttitude::setTheAttitude() {
    std::optional<Attitude> chosen;
    // When neither option is checked, chosen stays empty and setAttitude leaves the attitude as it
    // was.
    if (Option1->isChecked()) chosen = Attitude::Blunt;
    if (Option2->isChecked()) chosen = Attitude::Passive;
    actOn(setAttitude(session_.state(), chosen), this);
}

// Session is used only while building, so no reference to it is kept.
FrmAdvisorTips::FrmAdvisorTips(Session& session, QWidget* parent) : QWidget(parent) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmAdvisorTips,
        {.caption = "Advisor Tips",
         .title = "Advisor Tips",
         .description = "Since you have hired a advisor, you are now entitled to advisor tips. Use the text "
                        "box below to scroll "
                        "down through the numerous tips included. Use them to your advantage!"});
    txtTips = new QPlainTextEdit(this);
    txtTips->setObjectName("txtTips");
    txtTips->setReadOnly(true);
    txtTips->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTips->setMinimumHeight(240);
    const GameState& state = session.state();
    // The file is read only when an advisor is employed; otherwise the box stays empty.
    if (state.hasAdvisor) {
        // The tips file is looked up through the session's asset path. A missing or unreadable
        // file gives kTipsMissing in place of the tips.
        const auto file = readTextFile(session.assetPath("1.dat").toStdString());
        txtTips->setPlainText(qs(advisorTips(state, file)));
    }
    frame.layout->addWidget(txtTips, 1);

    Command1 = namedButton("Command1", "OK", this);
    frame.layout->addWidget(Command1);
    // OK only closes the window; nothing in the game changes.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // OK serves as both the default and the escape button, so Enter and Esc both close the window.
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);
}

FrmSetMBudget::FrmSetMBudget(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame =
        standardFrame(this, session, WindowId::FrmSetMBudget,
                      {.caption = "Set Marketing Budget",
                       .title = "Set Marketing Budget",
                       .description = "The marketing budget is essential for your marketing employees. It "
                                      "determines the amount of money "
                                      "yourmarketing people have to spend. The more money you give to the "
                                      "marketing people per year, the more "
                                      "sales you receive."});
    frame.layout->addWidget(
        textLabel("Amount Of Money For All Marketing Employees Per Year", this, "lblAmount"));
    QStringList amounts;
    // The entries come from budgetEntries, so list position i stands for (i + 1) × 1000.
    for (const std::string& entry : budgetEntries()) amounts << qs(entry);
    Combo1 = promptList("Combo1", "--Select Amount--", amounts, this);
    frame.layout->addWidget(Combo1);
    // The label shows the budget as it was when the window opened.
    lblBudgetNow = textLabel(qs(budgetNowText(session.state())), this, "lblBudgetNow");
    frame.layout->addWidget(lblBudgetNow);
    const CancelOkRow row = cancelOkRow(this, frame.layout, "Command2", "Cancel", "Command1", "OK");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, [this] {
        // With nothing chosen, entry 0 is selected before the choice is read. This is the same
        // entry that setMarketingBudget takes for no selection, so the list shows the amount being
        // set.
        if (!selectedIndex(Combo1)) Combo1->setCurrentIndex(0);
        actOn(setMarketingBudget(session_.state(), session_.dialogs(), selectedIndex(Combo1)), this);
    });
}

}  // namespace quarnel
