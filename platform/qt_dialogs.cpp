/*
 * Implements the Dialogs interface with modal Qt boxes, each parented to the active window. Every
 * call holds a Waiting guard while its box is open. depth_ therefore counts the boxes open at
 * once, and waiting() stays true while exec runs its event loop, even when other code runs inside
 * that loop. Texts arrive as std::string and pass through q as UTF-8. Message boxes show them as
 * plain text.
 */
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace quarnel {

namespace {

// MessageIcon::None, like any value the switch does not name, falls through to NoIcon.
QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Counts the boxes waiting for the player while one is open.
struct Waiting {
    // The guard holds a reference to the counter, and its destructor lowers the count on every way
    // out of the call, an exception included.
    explicit Waiting(int& depth) : depth_(depth) { ++depth_; }
    ~Waiting() { --depth_; }
    int& depth_;
};

}  // namespace

void QtDialogs::message(const std::string& text, MessageIcon icon, const std::string& title) {
    Waiting waiting(depth_);
    // activeWindow may be null, and the box then opens without a parent.
    QMessageBox box(qtIcon(icon), q(title), q(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // names the player typed show as typed, never as markup
    box.exec();
}

bool QtDialogs::ask(const std::string& text, QuestionButtons buttons, MessageIcon icon,
                    const std::string& title) {
    Waiting waiting(depth_);
    const auto choices = buttons == QuestionButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                           : QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(qtIcon(icon), q(title), q(text), choices, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    // Any result other than Yes or Ok counts as no, however the box was closed.
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

SaveFirst QtDialogs::askSaveFirst(const std::string& text, const std::string& title) {
    Waiting waiting(depth_);
    QMessageBox box(QMessageBox::Question, q(title), q(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Enter picks Save and Escape picks Cancel.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save: return SaveFirst::Save;
        case QMessageBox::Discard: return SaveFirst::Discard;
        // Any other result, such as a box closed by its frame, counts as Cancel, so the caller
        // never goes ahead unasked.
        default: return SaveFirst::Cancel;
    }
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    Waiting waiting(depth_);
    bool ok = false;
    const QString line = QInputDialog::getText(QApplication::activeWindow(), q(title), q(prompt),
                                               QLineEdit::Normal, q(defaultText), &ok);
    // A cancelled box gives nullopt. An accepted empty line gives an empty string instead.
    if (!ok) return std::nullopt;
    return line.toStdString();
}

}  // namespace quarnel
