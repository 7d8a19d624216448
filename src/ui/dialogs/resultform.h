#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Scan Finished": a read-only text that the caller fills line by line before showing it.
class TResultForm : public QDialog
{
    Q_OBJECT
public:
    explicit TResultForm(QWidget* parent = nullptr);

    void AddLine(const QString& line);
    QString Text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* ResultMemo = nullptr;
    QPushButton* OKButton = nullptr;
};
