#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quarnel {

class Session;
struct GameState;

// The statement as its box shows it: the log and the total, each CR LF a
// plain line break. The time it takes grows with the log's length, no faster.
QString statementBoxText(const GameState& state);

// "Statement": the company's books with its total value. The game waits while
// it is open: the day clock stops when it opens and goes on when it closes,
// however it is closed.
class FrmStatement : public QWidget {
    Q_OBJECT
public:
    explicit FrmStatement(Session& session, QWidget* parent = nullptr);
    ~FrmStatement() override;

    QLabel* Label1;         // "Statement"
    QPlainTextEdit* Text1;  // the statement as it stood at opening
    QPushButton* Command1;  // "Finished"

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Session& session_;
};

}  // namespace quarnel
