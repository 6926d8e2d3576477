/*
 * Builds three help windows. FrmContent shows a link to the help file in the program's folder.
 * When opening that file fails, openedNothing either warns that the file is missing or opens
 * FrmHelpViewer, which shows the same file in a read-only browser. frmAbout is a fixed-size dialog
 * owned by the main game window. It lists the title, version and description and has a button that
 * starts the system-information tool, with a message when the tool cannot start.
 */
#include "core/help_windows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/about.h"
#include "platform/form_parts.h"
#include "platform/hyperlink_label.h"
#include "platform/session.h"
#include "platform/system_info.h"
#include "platform/window_look.h"

namespace quarnel {

namespace {

// A horizontal etched line: a white line over a grey one.
QFrame* etchedLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    // The style sheet below selects by this object name, so the etched look holds only while the
    // name stays "Line1".
    line->setObjectName("Line1");
    // Two pixels tall: one for the white top border and one for the grey bottom border.
    line->setFixedHeight(2);
    line->setStyleSheet(
        "QFrame#Line1 { border: none; border-top: 1px solid white; border-bottom: 1px solid gray; }");
    return line;
}

}  // namespace

FrmContent::FrmContent(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    const FormFrame frame = standardFrame(this, session, WindowId::FrmContent,
                                          {.caption = "Help File Contents",
                                           .title = "Help File Contents",
                                           .description = "",
                                           .width = 334,
                                           .titleName = "Label1"});
    Label1 = frame.title;
    Label1->setAlignment(Qt::AlignHCenter);
    QFont titleFont = Label1->font();
    // A size of 22.5 needs setPointSizeF; setPointSize takes whole points only.
    titleFont.setPointSizeF(22.5);
    Label1->setFont(titleFont);

    csHyperlink1 = new HyperlinkLabel("View Help File", this);
    csHyperlink1->setObjectName("csHyperlink1");
    QFont linkFont = csHyperlink1->font();
    linkFont.setPointSize(12);
    linkFont.setUnderline(true);
    csHyperlink1->setFont(linkFont);
    csHyperlink1->setStyleSheet("color: #80ffff; background: black;");
    csHyperlink1->setAlignment(Qt::AlignHCenter);
    // The link is a local-file URL built from the asset path. HyperlinkLabel reports a failed open
    // through openFailed.
    csHyperlink1->setUrl(QUrl::fromLocalFile(session.assetPath(qs(kHelpFileName))));
    frame.layout->addWidget(csHyperlink1);
    // The URL passed with the signal is not used; openedNothing reads the path back from the link
    // itself.
    connect(csHyperlink1, &HyperlinkLabel::openFailed, this,
            [this](const QUrl&, bool fileMissing) { openedNothing(fileMissing); });

    frame.layout->addSpacing(8);
    Command1 = namedButton("Command1", "OK", this);
    Command1->setMinimumWidth(90);
    frame.layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);
}

// A missing page is told; a page that no program opened is shown by the game.
void FrmContent::openedNothing(bool fileMissing) {
    // A missing file is told with its full local path, so the player sees where it belongs. Any
    // other failure means no program took the file, so the game's own viewer shows it.
    if (fileMissing) {
        const std::string file = csHyperlink1->url().toLocalFile().toStdString();
        session_.dialogs().message(
            "The help file could not be found. It belongs in the game's folder: " + file,
            MessageIcon::Warning);
        return;
    }
    session_.show(WindowId::FrmHelpViewer);
}

FrmHelpViewer::FrmHelpViewer(Session& session, QWidget* parent) : QWidget(parent) {
    // This window does not use standardFrame. It sets its own name, title, black background and
    // layout.
    setObjectName(qs(windowName(WindowId::FrmHelpViewer)));
    setWindowTitle("Quarnel Help");
    paintBlack(this);

    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName("txtHelp");
    txtHelp->setReadOnly(true);
    // Dark like the page itself, also where the page sets no colour.
    QPalette dark = txtHelp->palette();
    // The palette's base and text colours apply wherever the page's own styling sets none.
    dark.setColor(QPalette::Base, QColor(0x10, 0x14, 0x18));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    txtHelp->setPalette(dark);
    // Links to the page's own headings move through it; any other link goes
    // to the desktop's browser.
    txtHelp->setOpenLinks(true);
    // setOpenLinks follows links inside the page; setOpenExternalLinks sends all other URLs to the
    // desktop's browser.
    txtHelp->setOpenExternalLinks(true);
    // This is the same file that the link in FrmContent points at.
    txtHelp->setSource(QUrl::fromLocalFile(session.assetPath(qs(kHelpFileName))));

    Command1 = namedButton("Command1", "OK", this);
    Command1->setMinimumWidth(90);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    setMainButton(this, Command1);
    setEscapeButton(this, Command1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp, 1);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    // This is only the starting size. The browser has stretch factor 1, so it grows and shrinks
    // with the window.
    resize(760, 600);
}

// The main window owns the About window: a window with an owner is not listed
// on the task bar.
frmAbout::frmAbout(Session& session, QWidget* parent)
    : QDialog(parent ? parent : session.find(WindowId::FrmMainGame, FindHidden::Yes)), session_(session) {
    setObjectName(qs(windowName(WindowId::frmAbout)));
    setWindowTitle(qs(aboutCaption()));
    // CustomizeWindowHint with only the title and close hints leaves a title bar with a close
    // button and no other title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    paintBlack(this);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    // The icon is scaled to fit 48 by 48, keeping its shape. A missing file gives an empty pixmap
    // and so an empty label.
    Image1->setPixmap(
        QPixmap(session.assetPath("icon.png")).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblTitle = new QLabel(qs(kGameTitle), this);
    lblTitle->setObjectName("lblTitle");
    // Plain text makes the title and version show exactly as written, never read as rich text.
    lblTitle->setTextFormat(Qt::PlainText);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignHCenter);
    lblVersion = new QLabel(qs(versionLine()), this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setAlignment(Qt::AlignHCenter);
    lblDescription = textLabel(qs(kAboutDescription), this, "lblDescription");
    Line1 = etchedLine(this);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    // cmdOK takes Enter. cmdSysInfo is kept from becoming the default when it has focus, so Enter
    // still means OK.
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton("&System Info...", this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::startSystemInfo);

    auto* heading = new QVBoxLayout;
    heading->addWidget(lblTitle);
    heading->addWidget(lblVersion);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(heading, 1);
    // The 48 pixels on the right match the 48-pixel icon on the left, so the centred heading stays
    // centred in the window.
    top->addSpacing(48);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblDescription);
    layout->addWidget(Line1);
    layout->addLayout(buttons);
    // Neither wider nor taller: the size the texts need at the window's width.
    constexpr int kWidth = 382;
    // When the wrapping labels make the height depend on width, the height is worked out for the
    // fixed 382 pixels; otherwise the layout's size hint gives it.
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(kWidth) : layout->totalSizeHint().height();
    setFixedSize(kWidth, height);
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The base class handles the show first, then the dialog is centred on the screen each time it
    // appears.
    centreOnScreen(this);
}

void frmAbout::startSystemInfo() {
    // launch returns false when the tool could not be started, and the player is then told so.
    if (!SystemInfoLauncher::launch()) session_.dialogs().message(kSystemInfoUnavailable);
}

}  // namespace quarnel
