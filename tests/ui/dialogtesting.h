#pragma once

#include "base/errorbox.h"
#include "base/registry.h"
#include "store/settings.h"
#include "ui/dialogs/messageboxes.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <QTableView>
#include <QWidget>

// The child control of form with the given form name; a missing control ends the test run.
template <typename T> T* Child(QWidget& form, const char* name)
{
    T* child = form.findChild<T*>(QLatin1String(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

// Points settings, cache and home at folders below root and keeps the window from reopening a project, so
// that a test can open the main window.
inline void UseWindowSandbox(const QString& root)
{
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("HOME", root.toUtf8());
    ErrorBox::SetHandler([](const QString& text) { ShowError(text); });
    TRegistry registry;
    registry.WriteInteger(TSettings::SettingsKey(), QStringLiteral("LoadLastProject"), 0);
    if (!registry.Save())
        qFatal("cannot write the settings");
}

// The main window's result rows as their file names, "name [x]" when checked.
inline QStringList ResultRows(QWidget& form)
{
    QAbstractItemModel* model = Child<QTableView>(form, "DupGrid")->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const bool checked = model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        rows << model->index(row, 1).data().toString() + (checked ? QStringLiteral(" [x]") : QString());
    }
    return rows;
}

// Drags the folder from outside onto the window and drops it there.
inline void DropFolder(QWidget& window, const QString& folder)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(folder)});
    const QPointF middle(window.width() / 2.0, window.height() / 2.0);
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &enter);
    QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &drop);
}
