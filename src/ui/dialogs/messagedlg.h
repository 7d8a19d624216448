#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

class QWidget;

// A message box that can carry a check box, for warnings the user may switch off. Its caption follows
// the icon: "Warning", "Error", "Information", "Confirm", and the program's title without an icon.
class TMessageDlg
{
    Q_DECLARE_TR_FUNCTIONS(TMessageDlg)

public:
    TMessageDlg();

    void SetShowCheckBox(bool show) { showCheckBox = show; }
    void SetCheckBoxCaption(const QString& caption) { checkBoxCaption = caption; }
    // The button Enter presses; without one the style chooses.
    void SetDefaultButton(QMessageBox::StandardButton button) { defaultButton = button; }

    // Shows the box modally and returns the button chosen (a QMessageBox::StandardButton).
    int Execute(QWidget* parent, const QString& text, QMessageBox::Icon type,
                QMessageBox::StandardButtons buttons);
    // Whether the check box was ticked when the box closed.
    bool Checked() const { return checked; }

    static QString Caption(QMessageBox::Icon type);

private:
    bool showCheckBox = false;
    QString checkBoxCaption;
    bool checked = false;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};
