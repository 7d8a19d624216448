#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "About": the program's logo, its title with the version, and Close.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

private:
    QLabel* Logo = nullptr;
    QLabel* TitleText = nullptr;
    QPushButton* CloseButton = nullptr;
};
