#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the main window's caption.
class TWindowCaption
{
    Q_DECLARE_TR_FUNCTIONS(TWindowCaption)

public:
    // base + " - [file]", with " *" appended while the project has unsaved changes.
    static QString Project(const QString& base, const QString& fileName, bool modified);
    // "(p% done) - " + base + " - Press ESC to abort", while a scan reads or compares files.
    static QString Progress(const QString& base, int percent);
    // "(100% done) - " + base, once the scan has compared everything.
    static QString Done(const QString& base);
};
