/*
 * Shows a text in a read-only memo with a single OK button. The caller adds the lines through
 * AddLine, and showEvent moves the view back to the start each time the window appears, as
 * appending may have scrolled it down.
 */
#include "ui/dialogs/resultform.h"

#include "ui/dialogs/dialogcontrols.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The flags give a title bar with a maximize button but no close button.
TResultForm::TResultForm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
{
    setWindowTitle(tr("Scan Finished"));
    setObjectName(u"ResultForm"_s);
    setMinimumSize(400, 100);
    resize(520, 320);

    ResultMemo = new QPlainTextEdit;
    ResultMemo->setObjectName(u"ResultMemo"_s);
    ResultMemo->setAccessibleName(tr("Scan results"));
    ResultMemo->setReadOnly(true);
    ResultMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    OKButton = NewButton(tr("OKButton"), tr("OK"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TResultForm::accept);

    // The button stays centred whatever the width.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    // The stretch factor gives the memo the extra height when the window grows.
    layout->addWidget(ResultMemo, 1);
    layout->addLayout(buttons);
    OKButton->setFocus();
}

void TResultForm::AddLine(const QString& line)
{
    // Each call starts a new paragraph, so line needs no line break at its end.
    ResultMemo->appendPlainText(line);
}

QString TResultForm::Text() const
{
    return ResultMemo->toPlainText();
}

void TResultForm::showEvent(QShowEvent* event)
{
    // The summary is read from its first line.
    ResultMemo->moveCursor(QTextCursor::Start);
    QDialog::showEvent(event);
}
