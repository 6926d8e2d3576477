/*
 * Builds the window where the player picks one of his own jobs from a drop-down list and opens
 * that job's window. The constructor fills the list from ownJobs(), so list positions line up with
 * its entries. giveJob maps the selection back through ownJobWindow and opens the window through
 * the session.
 */
#include "staff/own_jobs_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/form_parts.h"
#include "platform/session.h"
#include "staff/orders_windows.h"
#include "staff/own_jobs.h"

namespace quarnel {

FrmHaveYourSelf::FrmHaveYourSelf(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(
        this, session, WindowId::FrmHaveYourSelf,
        {.caption = "Have Yourself Do...",
         .title = "Have Yourself Do...",
         .description =
             "This is the screen where you basically give yourself a job. Just choose the job you want in "
             "the drop-down list box and press Give Me The Job. "});
    QStringList jobs;
    for (const JobEntry& job : ownJobs()) jobs << qs(job.text);
    frame.layout->addWidget(textLabel("I want to give myself this job.", this, "lblWant"));
    c = promptList("c", "--Select Job--", jobs, this);
    frame.layout->addWidget(c);

    const CancelOkRow row =
        cancelOkRow(this, frame.layout, "Command2", "Cancel The Idea", "Command1", "Give Me The Job");
    Command1 = row.ok;
    Command2 = row.cancel;
    connect(Command1, &QPushButton::clicked, this, &FrmHaveYourSelf::giveJob);
}

void FrmHaveYourSelf::giveJob() {
    const auto window = ownJobWindow(selectedIndex(c));
    // The window stays open when nothing is selected or the game cannot open that job's window
    // yet, so the player can choose again.
    if (window && openJobWindow(session_, *window)) close();
}

}  // namespace quarnel
