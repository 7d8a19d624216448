/*
 * Shows the program's error, warning and question boxes through one helper, which looks for an
 * owner window when the caller names none and returns once the box is closed.
 */
#include "ui/dialogs/messageboxes.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {

QWidget* MainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<QMainWindow*>(window) != nullptr)
            return window;
    }
    return nullptr;
}

QWidget* OwnerOrDefault(QWidget* owner)
{
    if (owner != nullptr)
        return owner;
    // No window is active while another program has the focus, so the main window is the next
    // choice. Without one the result is null and the box opens without a parent.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return MainWindow();
}

// A box with a parent opens centred on it.
QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                    QMessageBox::StandardButtons buttons, QWidget* owner)
{
    QMessageBox box(icon, caption, text, buttons, OwnerOrDefault(owner));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void ShowError(const QString& text, QWidget* owner)
{
    ShowBox(QMessageBox::Critical, QCoreApplication::translate("MessageBoxes", "Error"), text, QMessageBox::Ok, owner);
}

void ShowWarning(const QString& text, QWidget* owner)
{
    ShowBox(QMessageBox::Warning, QCoreApplication::translate("MessageBoxes", "Warning"), text, QMessageBox::Ok, owner);
}

bool Confirm(const QString& text, QWidget* owner)
{
    // Escape counts as No, the only button with the reject meaning here, so only a deliberate Yes
    // returns true.
    return ShowBox(QMessageBox::Warning, QCoreApplication::translate("MessageBoxes", "Confirm"), text, QMessageBox::Yes | QMessageBox::No,
                   owner) == QMessageBox::Yes;
}
