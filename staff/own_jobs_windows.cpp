#include "staff/own_jobs_windows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session_ui.h"
#include "platform/form_parts.h"
#include "platform/window_look.h"
#include "staff/own_jobs.h"

namespace quarnel {

FrmHaveYourSelf::FrmHaveYourSelf(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("FrmHaveYourSelf");
    setWindowTitle("Have Yourself Do...");
    paintBlack(this);
    setFixedWidth(420);

    QStringList jobs;
    for (const OwnJob& job : ownJobs())
        jobs << QString::fromUtf8(job.text.data(), static_cast<qsizetype>(job.text.size()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addBanner(session, this), 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel("Have Yourself Do...", this));
    layout->addWidget(textLabel(
        "This is the screen where you basically give yourself a job. Just choose the job you want in the "
        "drop-down list box and press Give Me The Job. ",
        this, "lblText"));
    layout->addWidget(textLabel("I want to give myself this job.", this, "lblWant"));
    c = promptList("c", "--Select Job--", jobs, this);
    layout->addWidget(c);

    Command2 = namedButton("Command2", "Cancel The Idea", this);
    Command1 = namedButton("Command1", "Give Me The Job", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &FrmHaveYourSelf::giveJob);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void FrmHaveYourSelf::giveJob() {
    const int index = selectedIndex(c);
    const auto window = ownJobWindow(index >= 0 ? std::optional<int>(index) : std::nullopt);
    // A job whose window the game does not have yet does nothing, like no job.
    if (window && openWindowByName(session_, *window)) close();
}

}  // namespace quarnel
