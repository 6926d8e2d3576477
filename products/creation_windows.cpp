/*
 * Builds the two creation windows on one shared base widget. The base lays out the standard frame,
 * the category, type and complexity lists, the name field, the demo and recorders boxes and the
 * two buttons; choosing a category refills the type list. Pressing the make button gathers the
 * choices into a CreationOrder, hands it to makeProduct and remembers any filled slot. Closing the
 * window passes that slot to closeCreation. FrmProject adds three team lists whose choices reach
 * the order through chosenTeam.
 */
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

#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

namespace {

// Copies each text into a QStringList in array order, ready for a combo box.
template <std::size_t N>
QStringList listOf(const std::array<std::string_view, N>& texts) {
    QStringList out;
    for (auto text : texts) out << qs(text);
    return out;
}

// "0", "1", ... up to the number of staff of one kind.
QStringList countsUpTo(int count) {
    // For a count of 3 the list is 0, 1, 2, 3; a negative count still gives a single 0.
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

CreationWindowBase::CreationWindowBase(Session& session, CreationWindow window, const Texts& texts,
                                       QWidget* parent)
    : QWidget(parent), session_(session), window_(window) {
    const FormFrame frame = standardFrame(this, session, texts.id,
                                          {.caption = texts.caption,
                                           .title = texts.title,
                                           .description = texts.description,
                                           .width = 0,
                                           .titleName = "Label1",
                                           .descriptionName = "Label2"});
    Image1 = frame.banner;
    Image1->setObjectName("Image1");
    Label1 = frame.title;
    Label2 = frame.description;
    body_ = new QVBoxLayout;
    frame.layout->addLayout(body_);

    cbocategory = promptList("cbocategory", qs(kCategoryPrompt), listOf(kCategoryTexts), this);
    cbotype = promptList("cbotype", qs(kTypePrompt), {}, this);
    cbocomplexity = promptList("cbocomplexity", qs(kComplexityPrompt), listOf(kComplexityTexts), this);
    txtname = lineField("txtname", this);
    Check1 = namedCheck("Check1", "Make demo/trial version", this);
    chkProfessionalRecorders = namedCheck(
        "chkProfessionalRecorders",
        "Hire Professional Recorders And Motion Capture Graphics Quality: +2   Cost: $20,000", this);
    // The recorders box starts disabled; only a category choice can enable it.
    chkProfessionalRecorders->setEnabled(false);
    const CancelOkRow buttons =
        cancelOkRow(this, frame.layout, "Command2", texts.close, "Command1", texts.make);
    Command2 = buttons.cancel;
    Command1 = buttons.ok;

    // A new category refills the type list, so the type's index always refers to the current
    // category.
    connect(cbocategory, &QComboBox::currentIndexChanged, this, &CreationWindowBase::chooseCategory);
    connect(Command1, &QPushButton::clicked, this, &CreationWindowBase::make);
}

void CreationWindowBase::arrange(const std::vector<std::pair<QLabel*, QWidget*>>& rows, QLabel* note) {
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [label, control] : rows) {
        label->setWordWrap(false);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    }
    // Only the control column stretches, so the labels keep their width.
    grid->setColumnStretch(1, 1);
    body_->addLayout(grid);
    body_->addWidget(Check1);
    body_->addWidget(chkProfessionalRecorders);
    if (note) body_->addWidget(note);
}

void CreationWindowBase::chooseCategory(int index) {
    // An index of -1, as when the list is cleared, leaves the type list as it is.
    if (index < 0) return;
    // Emptying the type list empties its text too; only the first three categories
    // put the prompt back.
    cbotype->clear();
    cbotype->setPlaceholderText(categoryResetsTypePrompt(index) ? qs(kTypePrompt) : QString());
    for (const std::string& text : typeTexts(window_, index, session_.state().learnedProduct))
        cbotype->addItem(qs(text));
    // No type is preselected, so the player has to pick one after every category change.
    cbotype->setCurrentIndex(-1);
    // When the category gives no answer for the recorders box, the box keeps its current enabled
    // state.
    if (const auto enabled = recordersEnabledFor(index)) chkProfessionalRecorders->setEnabled(*enabled);
}

void CreationWindowBase::make() {
    CreationOrder order;
    order.window = window_;
    // In the team window this reads the head counts and may reset untouched team lists to 0; the
    // solo window gives an empty team.
    order.team = chosenTeam();
    order.category = selectedIndex(cbocategory);
    order.type = selectedIndex(cbotype);
    order.complexity = selectedIndex(cbocomplexity).value_or(-1);
    order.name = txtname->text().toStdString();
    order.demo = Check1->isChecked();
    order.recordersTicked = chkProfessionalRecorders->isChecked();
    // The enabled state travels with the order, so a ticked but disabled box is never charged.
    order.recordersEnabled = chkProfessionalRecorders->isEnabled();

    const MakeResult result = makeProduct(session_.state(), session_.dialogs(), session_.random(), order);
    // A declined or failed attempt leaves any slot from an earlier success in place.
    if (result.slot) filledSlot_ = result.slot;
    actOn(result.after(), this);
}

void CreationWindowBase::closeEvent(QCloseEvent* event) {
    // Runs on every close, whatever closed the window, and before the base handling.
    closeCreation(session_.state(), filledSlot_);
    QWidget::closeEvent(event);
}

FrmCreateSoftware::FrmCreateSoftware(Session& session, QWidget* parent)
    : CreationWindowBase(
          session, CreationWindow::CreateSoftware,
          {.id = WindowId::FrmCreateSoftware,
           .caption = "Create Software Package",
           .title = "Create Software Package",
           .description =
               "The backbone of your corporation is obviously software. This window allows you to "
               "create the software. Remember, if you have two or more applications to be completed, "
               "you can't start on the second or third or fourth etc. until you have completed the "
               "first one.",
           .make = "Make The Software",
           .close = "Cancel Production"},
          parent) {
    Label3 = textLabel("This software is aimed for...", this, "Label3");
    Label4 = textLabel("The type of software is... ", this, "Label4");
    Label5 = textLabel("The complexity of the product...", this, "Label5");
    Label6 = textLabel("Name Of Software...", this, "Label6");
    Label7 = textLabel("Remember, this doesn't ship the software. It makes the prototype.", this, "Label7");
    // The prototype note goes below the two boxes.
    arrange({{Label3, cbocategory}, {Label4, cbotype}, {Label5, cbocomplexity}, {Label6, txtname}}, Label7);
}

FrmProject::FrmProject(Session& session, QWidget* parent)
    : CreationWindowBase(
          session, CreationWindow::Project,
          {.id = WindowId::FrmProject,
           .caption = "Start A Project",
           .title = "Make A Project",
           .description =
               "This window allows you to make a program with a team instead of by yourself. This "
               "reduces program creation time and can make a better software program. Leave the "
               "drop-down box at its original state if there is no one hired to fill that position.",
           .make = "Make Program",
           .close = "Exit Screen"},
          parent) {
    // The team lists hold the staff of the moment the window opens.
    const GameState& state = session.state();
    Label3 = textLabel("Number of programmers", this, "Label3");
    Label4 = textLabel("Number of sound makers", this, "Label4");
    Label5 = textLabel("Number of art makers", this, "Label5");
    // Item i reads i, so the chosen index is the head count.
    cbopgm = promptList("cbopgm", "0", countsUpTo(state.programmers), this);
    cbosound = promptList("cbosound", "0", countsUpTo(state.soundMakers), this);
    cboart = promptList("cboart", "0", countsUpTo(state.artists), this);
    Label9 = textLabel("This software is aimed for...", this, "Label9");
    Label8 = textLabel("The type of software is... ", this, "Label8");
    Label7 = textLabel("The complexity of the product...", this, "Label7");
    Label6 = textLabel("Name Of Software...", this, "Label6");
    arrange({{Label3, cbopgm},
             {Label4, cbosound},
             {Label5, cboart},
             {Label9, cbocategory},
             {Label8, cbotype},
             {Label7, cbocomplexity},
             {Label6, txtname}},
            nullptr);
    // The team lists are made after the rest but shown above it. For Tab to go
    // top to bottom the rest moves after them, the category last: while it is
    // still the window's first control it counts as following the last one.
    tabInOrder(
        {cboart, cbotype, cbocomplexity, txtname, Check1, chkProfessionalRecorders, Command2, Command1});
    tabInOrder({cboart, cbocategory});
    // The window is sized before it is placed, so the centring uses its final size.
    adjustSize();
    placeAtTopCentre(this);
}

// A team list left at its prompt counts as nobody and shows "0" from then on.
TeamSize FrmProject::chosenTeam() {
    // The lists are read as programmers, artists and sound makers to match TeamSize's field order,
    // not the order they are shown in.
    for (QComboBox* list : {cbopgm, cboart, cbosound})
        if (!selectedIndex(list)) list->setCurrentIndex(0);
    return {cbopgm->currentIndex(), cboart->currentIndex(), cbosound->currentIndex()};
}

}  // namespace quarnel
