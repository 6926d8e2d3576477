#include "products/creation_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session_ui.h"
#include "platform/form_parts.h"
#include "platform/window_look.h"

namespace quarnel {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

template <std::size_t N>
QStringList listOf(const std::array<std::string_view, N>& texts) {
    QStringList out;
    for (auto text : texts) out << qs(text);
    return out;
}

// "0", "1", ... up to the number of staff of one kind.
QStringList countsUpTo(int count) {
    QStringList out;
    for (int i = 0; i <= std::max(count, 0); ++i) out << QString::number(i);
    return out;
}

QCheckBox* namedCheck(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

CreationWindowBase::CreationWindowBase(Session& session, CreationWindow window, QWidget* parent)
    : QWidget(parent), session_(session), window_(window) {
    paintBlack(this);
    Image1 = addBanner(session, this);
    Image1->setObjectName("Image1");

    Label1 = titleLabel(QString(), this, "Label1");
    Label2 = textLabel(QString(), this, "Label2");
    cbocategory = promptList("cbocategory", qs(kCategoryPrompt), listOf(kCategoryTexts), this);
    cbotype = promptList("cbotype", qs(kTypePrompt), {}, this);
    cbocomplexity = promptList("cbocomplexity", qs(kComplexityPrompt), listOf(kComplexityTexts), this);
    txtname = new QLineEdit(this);
    txtname->setObjectName("txtname");
    Check1 = namedCheck("Check1", "Make demo/trial version", this);
    chkProfessionalRecorders = namedCheck(
        "chkProfessionalRecorders",
        "Hire Professional Recorders And Motion Capture Graphics Quality: +2   Cost: $20,000", this);
    chkProfessionalRecorders->setEnabled(false);
    Command1 = namedButton("Command1", QString(), this);
    Command2 = namedButton("Command2", QString(), this);

    connect(cbocategory, &QComboBox::currentIndexChanged, this, &CreationWindowBase::chooseCategory);
    connect(Command1, &QPushButton::clicked, this, &CreationWindowBase::make);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void CreationWindowBase::arrange(const std::vector<std::pair<QLabel*, QWidget*>>& rows, QLabel* note) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [label, control] : rows) {
        label->setWordWrap(false);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(Check1);
    layout->addWidget(chkProfessionalRecorders);
    if (note) layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
}

void CreationWindowBase::chooseCategory(int index) {
    if (index < 0) return;
    // Emptying the type list empties its text too; only the first three categories
    // put the prompt back.
    cbotype->clear();
    cbotype->setPlaceholderText(categoryResetsTypePrompt(index) ? qs(kTypePrompt) : QString());
    for (const std::string& text : typeTexts(window_, index, session_.state().learnedProduct))
        cbotype->addItem(QString::fromStdString(text));
    cbotype->setCurrentIndex(-1);
    if (const auto enabled = recordersEnabledFor(index)) chkProfessionalRecorders->setEnabled(*enabled);
}

void CreationWindowBase::make() {
    CreationOrder order;
    order.window = window_;
    order.team = chosenTeam();
    const int category = selectedIndex(cbocategory);
    const int type = selectedIndex(cbotype);
    if (category >= 0) order.category = category;
    if (type >= 0) order.type = type;
    order.complexity = selectedIndex(cbocomplexity);
    order.name = txtname->text().toStdString();
    order.demo = Check1->isChecked();
    order.recordersTicked = chkProfessionalRecorders->isChecked();
    order.recordersEnabled = chkProfessionalRecorders->isEnabled();

    const MakeResult result = makeProduct(session_.state(), session_.dialogs(), session_.random(), order);
    if (result.slot) filledSlot_ = result.slot;
    if (result.closesWindow()) close();
}

void CreationWindowBase::closeEvent(QCloseEvent* event) {
    closeCreation(session_.state(), filledSlot_);
    QWidget::closeEvent(event);
}

FrmCreateSoftware::FrmCreateSoftware(Session& session, QWidget* parent)
    : CreationWindowBase(session, CreationWindow::CreateSoftware, parent) {
    setObjectName("FrmCreateSoftware");
    setWindowTitle("Create Software Package");
    Label1->setText("Create Software Package");
    Label2->setText(
        "The backbone of your corporation is obviously software. This window allows you to create the "
        "software. Remember, if you have two or more applications to be completed, you can't start on the "
        "second or third or fourth etc. until you have completed the first one.");
    Label3 = textLabel("This software is aimed for...", this, "Label3");
    Label4 = textLabel("The type of software is... ", this, "Label4");
    Label5 = textLabel("The complexity of the product...", this, "Label5");
    Label6 = textLabel("Name Of Software...", this, "Label6");
    Label7 = textLabel("Remember, this doesn't ship the software. It makes the prototype.", this, "Label7");
    Command1->setText("Make The Software");
    Command2->setText("Cancel Production");
    arrange({{Label3, cbocategory}, {Label4, cbotype}, {Label5, cbocomplexity}, {Label6, txtname}}, Label7);
}

FrmProject::FrmProject(Session& session, QWidget* parent)
    : CreationWindowBase(session, CreationWindow::Project, parent) {
    setObjectName("FrmProject");
    setWindowTitle("Start A Project");
    Label1->setText("Make A Project");
    Label2->setText(
        "This window allows you to make a program with a team instead of by yourself. This reduces program "
        "creation time and can make a better software program. Leave the drop-down box at its original state "
        "if there is no one hired to fill that position.");
    // The team lists hold the staff of the moment the window opens.
    const GameState& state = session.state();
    Label3 = textLabel("Number of programmers", this, "Label3");
    Label4 = textLabel("Number of sound makers", this, "Label4");
    Label5 = textLabel("Number of art makers", this, "Label5");
    cbopgm = promptList("cbopgm", "0", countsUpTo(state.programmers), this);
    cbosound = promptList("cbosound", "0", countsUpTo(state.soundMakers), this);
    cboart = promptList("cboart", "0", countsUpTo(state.artists), this);
    Label9 = textLabel("This software is aimed for...", this, "Label9");
    Label8 = textLabel("The type of software is... ", this, "Label8");
    Label7 = textLabel("The complexity of the product...", this, "Label7");
    Label6 = textLabel("Name Of Software...", this, "Label6");
    Command1->setText("Make Program");
    Command2->setText("Exit Screen");
    arrange({{Label3, cbopgm},
             {Label4, cbosound},
             {Label5, cboart},
             {Label9, cbocategory},
             {Label8, cbotype},
             {Label7, cbocomplexity},
             {Label6, txtname}},
            nullptr);
    adjustSize();
    placeAtTopCentre(this);
}

TeamSize FrmProject::chosenTeam() {
    for (QComboBox* list : {cbopgm, cboart, cbosound})
        if (selectedIndex(list) < 0) list->setCurrentIndex(0);
    return {selectedIndex(cbopgm), selectedIndex(cboart), selectedIndex(cbosound)};
}

}  // namespace quarnel
