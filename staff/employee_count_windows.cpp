/*
 * Builds the employee count window: a standard frame, then one yellow label per line from
 * employeeCount, and an OK button that closes the window. The lines are read once, from the
 * session's state, while the window is built, and nothing refreshes them afterwards.
 */
#include "staff/employee_count_windows.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "staff/employee_count.h"

namespace quarnel {

FrmEmployeeCount::FrmEmployeeCount(Session& session, QWidget* parent) : QWidget(parent) {
    const FormFrame frame =
        standardFrame(this, session, WindowId::FrmEmployeeCount,
                      {.caption = "Employee Count",
                       .title = "Employee Count",
                       .description = "This screen shows you the number of employees you have. Press OK to "
                                      "return to the main menu or screen."});
    for (const EmployeeLine& line : employeeCount(session.state())) {
        QLabel* label = textLabel(qs(line.text), this, qs(line.label));
        // Each label gets its own copy of the palette with a yellow text colour, so the frame's
        // title and description keep their own colours.
        QPalette yellow = label->palette();
        yellow.setColor(QPalette::WindowText, Qt::yellow);
        label->setPalette(yellow);
        frame.layout->addWidget(label);
    }
    Command1 = namedButton("Command1", "OK", this);
    frame.layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // OK is both the main and the escape button, so either one leads to close.
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);
}

}  // namespace quarnel
