/*
 * Builds a small fixed-size dialog with the logo beside the title text and a Close button below.
 * The constructor does all the work, and the button's click ends the dialog through accept.
 */
#include "ui/dialogs/aboutform.h"

#include "engine/startup.h"
#include "ui/dialogs/dialogcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("About"));
    setObjectName(u"AboutForm"_s);

    Logo = new QLabel;
    Logo->setObjectName(u"Logo"_s);
    Logo->setAccessibleName(tr("Pelorix logo"));
    Logo->setPixmap(QPixmap(u":/images/logo128.png"_s));
    Logo->setFixedSize(128, 128);

    // The text can be selected with the mouse, so that it can be copied.
    TitleText = new QLabel(Startup::ApplicationTitle() + u'\n' + tr("For Linux"));
    TitleText->setObjectName(u"TitleText"_s);
    TitleText->setAccessibleName(TitleText->text());
    TitleText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TitleText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    CloseButton = NewButton(u"CloseButton"_s, tr("Close"));
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &TAboutForm::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(Logo);
    top->addSpacing(12);
    top->addWidget(TitleText, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Ties the dialog to its layout's size hint: it grows with a longer title or translation, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CloseButton->setFocus();
}
