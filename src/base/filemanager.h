#pragma once

#include <QStringList>

#include <functional>

class QObject;

// The desktop's file manager through the freedesktop.org FileManager1 interface on the session bus.
class TFileManager
{
public:
    // Called with true when the file manager took the request, false when none answered.
    using TDone = std::function<void(bool answered)>;

    // Opens the folders of the files with the files selected.
    static void ShowItems(const QStringList& paths, QObject* context, TDone done);
    // Opens the properties window of the files.
    static void ShowItemProperties(const QStringList& paths, QObject* context, TDone done);

private:
    static void Call(const QString& method, const QStringList& paths, QObject* context, TDone done);
};
