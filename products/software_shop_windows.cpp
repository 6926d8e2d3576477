/*
 * Builds the "Buy Software" window, where each of the four tool lines gets a bold caption, a list,
 * a buy button and a description label, laid out in three grid rows per line. The lists are filled
 * through shopListText, so the tool the company owns shows its mark. Choosing an entry shows that
 * entry's description. A buy button passes its list's selection to buySoftware, and actOn applies
 * the returned WindowAfter to this window. The Enter button follows whichever list was last
 * changed or given focus, and Cancel closes the window.
 */
#include "products/software_shop_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

namespace {

// The line's entries, the tool the company owns marked " (owned)". The buy
// rule goes by the entry's place in the list, so the mark changes nothing it buys.
QStringList listTexts(const GameState& state, ToolLine line) {
    QStringList texts;
    const int count = static_cast<int>(shopItems(line).size());
    for (int i = 0; i < count; ++i) texts << qs(shopListText(state, line, i));
    return texts;
}

// Any index outside the line's entries, such as the -1 a combo box reports when it has no current
// item, gives an empty text. The label is cleared instead of indexing past the span.
QString descriptionOf(ToolLine line, int index) {
    const auto items = shopItems(line);
    if (index < 0 || index >= static_cast<int>(items.size())) return QString();
    return qs(items[index].description);
}

}  // namespace

FrmBuySoftware::FrmBuySoftware(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmBuySoftware,
        {.caption = "Buy Software",
         .title = "Buy Software",
         .description =
             "This screen allows you to purchase software for your business. Each piece of software "
             "is listed here and it comes with a description. Hint: You can use any software that you "
             "develop. Why not get the basics and then develop professional software for you to use?",
         .width = 600});
    QVBoxLayout* layout = frame.layout;

    auto* rows = new QGridLayout;
    layout->addLayout(rows);
    struct Row {
        ToolLine line;
        const char* captionName;
        const char* caption;
        const char* listName;
        const char* prompt;
        const char* buttonName;
        const char* buttonText;
        const char* descriptionName;
        QComboBox** list;
        QPushButton** button;
        QLabel** description;
    };
    // Rows follow the order of ToolLine. Each row also holds the addresses of its member pointers,
    // which the loop fills in. The Enter-button wiring further down reads those members, so it
    // must come after this loop or it would see nullptr.
    const Row lines[] = {
        {ToolLine::Programming, "lblProgramming", "Programming Tools", "cbopgm", "--Programming Software--",
         "Command1", "Get Software", "lbldescription1", &cbopgm, &Command1, &lbldescription1},
        {ToolLine::Art, "lblArt", "Art Programs ", "cboImage", "--Image Software--", "Command2", "Get It",
         "lbldescription2", &cboImage, &Command2, &lbldescription2},
        {ToolLine::Sound, "lblSound", "Sound Software", "cboSound", "--Sound Software--", "Command3",
         "Puchase", "Label6", &cboSound, &Command3, &Label6},
        {ToolLine::Security, "lblSecurity", "Security Software", "cboSecurity", "--Security Systems--",
         "Command4", "I Need It!", "Label9", &cboSecurity, &Command4, &Label9},
    };
    // Each line uses three grid rows: the caption spanning both columns, then the list and button
    // side by side, then the description spanning both. So line k starts at row 3k, and the
    // security line starts at row 9.
    int r = 0;
    for (const Row& row : lines) {
        auto* caption = new QLabel(row.caption, this);
        caption->setObjectName(row.captionName);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        QComboBox* list = promptList(row.listName, row.prompt, listTexts(session.state(), row.line), this);
        QPushButton* button = namedButton(row.buttonName, row.buttonText, this);
        QLabel* description = textLabel(QString(), this, row.descriptionName);
        // Four line heights are reserved even while the label is empty, so the layout does not
        // jump when a multi-line description appears.
        description->setMinimumHeight(description->fontMetrics().lineSpacing() * 4);
        description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        rows->addWidget(caption, r, 0, 1, 2);
        rows->addWidget(list, r + 1, 0);
        rows->addWidget(button, r + 1, 1);
        rows->addWidget(description, r + 2, 0, 1, 2);
        r += 3;

        *row.list = list;
        *row.button = button;
        *row.description = description;
        // The lambdas below capture this copy by value, because `row` refers into the local array
        // `lines`, which is gone once the constructor returns.
        const ToolLine line = row.line;
        // The label is the connection's context, so the connection ends with the label.
        connect(list, &QComboBox::currentIndexChanged, description,
                [description, line](int index) { description->setText(descriptionOf(line, index)); });
        // The list pointer is captured, not its index, so buy reads whatever is selected at the
        // moment of the click.
        connect(button, &QPushButton::clicked, this, [this, line, list] { buy(line, list); });
    }
    // Only the list column stretches, so the buttons keep their natural width when the window
    // widens.
    rows->setColumnStretch(0, 1);

    Command5 = namedButton("Command5", "Cancel", this);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command5);
    layout->addLayout(buttons);

    // Enter buys from the line last chosen in or moved to, the programming
    // tools at first; Esc cancels.
    setMainButton(this, Command1);
    setEscapeButton(this, Command5);
    // Changing a list's selection makes that line's button the Enter button, so Enter buys from
    // the line just chosen.
    for (const auto& [list, button] : {std::pair{cbopgm, Command1}, std::pair{cboImage, Command2},
                                       std::pair{cboSound, Command3}, std::pair{cboSecurity, Command4}})
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, chosen = button] { setMainButton(this, chosen); });
    // The window is the context of this application-wide connection, so the connection ends with
    // the window. Focus moving to any widget other than the four lists leaves the Enter button as
    // it was.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const std::pair<QWidget*, QPushButton*> listButtons[] = {
            {cbopgm, Command1}, {cboImage, Command2}, {cboSound, Command3}, {cboSecurity, Command4}};
        for (const auto& [list, button] : listButtons)
            if (now == list) setMainButton(this, button);
    });

    // The window is given its laid-out size before it is placed.
    adjustSize();
    placeAtTopCentre(this);
}

// selectedIndex gives nothing when the list has no selection. buySoftware makes every decision,
// including the refusal of art without programming software, and this method only applies its
// WindowAfter.
void FrmBuySoftware::buy(ToolLine line, QComboBox* list) {
    actOn(buySoftware(session_.state(), session_.dialogs(), line, selectedIndex(list)), this);
}

}  // namespace quarnel
