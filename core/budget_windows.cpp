/*
 * Builds the Figure Out Budget window from the standard form frame and a Cancel and OK row. Cancel
 * closes the window. Each OK press runs figureOutBudget again and leaves the window open, so two
 * presses delay the projects by 50 days. The window places itself at the top centre each time it
 * is shown.
 */
#include "core/budget_windows.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/budget.h"
#include "platform/form_parts.h"
#include "platform/session.h"

namespace quarnel {

FrmBudget::FrmBudget(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame =
        standardFrame(this, session, WindowId::FrmBudget,
                      {.caption = "Figure Out Budget",
                       .title = "Figure Out The Budget",
                       .description = "The budget is extremely important to know as it provides you with "
                                      "your financial statements. This "
                                      "window allows you to prepare the budget for yourself. Any projects "
                                      "that you are working on will be "
                                      "delayed up to 25 days."});
    const CancelOkRow buttons =
        cancelOkRow(this, frame.layout, "Command1", "Cancel", "Command2", "Go ahead! Figue Out The Budget!");
    Command1 = buttons.cancel;
    Command2 = buttons.ok;
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // The state is fetched from the session at each press, so a game loaded while the window is
    // open is the one that gets delayed.
    connect(Command2, &QPushButton::clicked, this, [this] { figureOutBudget(session_.state()); });
}

void FrmBudget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeAtTopCentre(this);
}

}  // namespace quarnel
