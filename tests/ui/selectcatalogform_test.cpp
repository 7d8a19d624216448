/*
 * Drives TSelectCatalogForm through its start folder for browsing, its check of the typed name,
 * the file dialog and the accessible names. The form works on the caller's list of catalogs, so
 * the tests read its effect from their own QStringList, which is declared before the form and
 * outlives it. Windows that open on a click are answered by a step set up beforehand:
 * AnswerNextBox for message boxes, TModalScript for the file dialog.
 */
#include "answerbox.h"
#include "dialogtesting.h"
#include "modalscript.h"
#include "ui/dialogs/selectcatalogform.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class SelectCatalogFormTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sandbox;

    // Creates an empty file along with its folders and returns its path. Empty is enough here, as
    // the form accepts a catalog without looking inside. The function returns a value and so can't
    // use QVERIFY; qFatal ends the run instead.
    QString NewFile(const QString& name) const
    {
        const QString path = sandbox.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    static QLineEdit* Edit(QWidget& form) { return Child<QLineEdit>(form, "CatalogFileName"); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        // Qt derives the pictures folder from the home folder and from a user file in the config
        // folder. Both are redirected before the first lookup, so the user's own setup has no
        // influence.
        qputenv("HOME", sandbox.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", sandbox.filePath(u"config"_s).toUtf8());
    }

    void browseStartsWhereTheCatalogIsLikelyToBe()
    {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(pictures.startsWith(sandbox.path()));
        const QString lightroom = pictures + u"/Lightroom/"_s;
        const QString stored = NewFile(u"stored/Main.lrcat"_s);
        const QString typedFolder = sandbox.path() + u"/typed/"_s;
        // This folder has to exist, while nowhere in the table below must not: that difference
        // decides whether a typed path is used.
        QVERIFY(QDir().mkpath(typedFolder));
        struct TCase
        {
            QString typed;
            QStringList catalogs;
            QString start;
        };
        // The typed path's folder wins if it exists, even when the file doesn't. Next comes the
        // stored catalog's folder, then Lightroom below the pictures. So nowhere/New.lrcat leads
        // to stored/ with a stored catalog and to Lightroom without one. Blanks count as nothing
        // typed, and a bare file name has no folder to offer.
        const TCase cases[] = {
            {QString(), {}, lightroom},
            {u"   "_s, {stored}, sandbox.path() + u"/stored/"_s},
            {typedFolder + u"New.lrcat"_s, {stored}, typedFolder},
            {typedFolder + u"New.lrcat"_s, {}, typedFolder},
            {sandbox.path() + u"/nowhere/New.lrcat"_s, {}, lightroom},
            {sandbox.path() + u"/nowhere/New.lrcat"_s, {stored}, sandbox.path() + u"/stored/"_s},
            {u"New.lrcat"_s, {}, lightroom},
        };
        for (const TCase& c : cases)
            QCOMPARE(TSelectCatalogForm::BrowseStartFolder(c.typed, c.catalogs), c.start);
    }

    void scanChecksTheNameAndRecordsTheCatalog()
    {
        const QString stored = NewFile(u"scan/Old.lrcat"_s);
        const QString typed = NewFile(u"scan/Typed.lrcat"_s);
        QStringList catalogs{stored};
        TSelectCatalogForm form(catalogs);
        form.show();
        QCOMPARE(Edit(form)->text(), stored);
        // The last entry is an existing folder, which is refused with the same message as a
        // missing file.
        const std::pair<QString, QString> refusals[] = {
            {QString(), u"Please select Lightroom catalog file name."_s},
            {u"  "_s, u"Please select Lightroom catalog file name."_s},
            {sandbox.filePath(u"scan/Missing.lrcat"_s), u"Lightroom catalog file doesn't exist."_s},
            {sandbox.filePath(u"scan"_s), u"Lightroom catalog file doesn't exist."_s},
        };
        for (const auto& [text, message] : refusals) {
            Edit(form)->setText(text);
            TSeenBox seen;
            // The answer is arranged before the click because the box opens during it; seen is
            // filled once click() returns.
            AnswerNextBox(QMessageBox::Ok, seen);
            Child<QPushButton>(form, "ScanButton")->click();
            QCOMPARE(seen.caption, u"Error"_s);
            QCOMPARE(seen.text, message);
            // A refusal keeps the form open with the text as typed, blanks included, and leaves
            // the list alone.
            QVERIFY(form.isVisible());
            QCOMPARE(Edit(form)->text(), text);
            QCOMPARE(catalogs, QStringList({stored}));
        }
        Edit(form)->setText(typed);
        Child<QPushButton>(form, "ScanButton")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The accepted name replaces the old entry and isn't added beside it.
        QCOMPARE(catalogs, QStringList({typed}));
    }

    void browsingPicksTheCatalog()
    {
        const QString folder = sandbox.filePath(u"browse"_s);
        const QString chosen = NewFile(u"browse/Picked.lrcat"_s);
        QStringList catalogs;
        TSelectCatalogForm form(catalogs);
        form.show();
        QVERIFY(Edit(form)->text().isEmpty());
        // Typed.lrcat doesn't exist, but its folder does. The dialog should open in that folder
        // and offer the name.
        Edit(form)->setText(folder + u"/Typed.lrcat"_s);

        TModalScript script;
        QString shown;
        QString offered;
        QStringList filters;
        auto pick = [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            shown = dialog->directory().absolutePath();
            // The object name belongs to the edit field in Qt's own file dialog; a native dialog
            // would have no such child.
            offered = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->text();
            filters = dialog->nameFilters();
            dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"Picked.lrcat"_s);
            // QFileDialog declares accept() as protected, so it is called through QDialog, where
            // it is public. The call is virtual and still reaches the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();
        };
        script.Then(pick);
        Child<QPushButton>(form, "BrowseSource")->click();
        QTRY_VERIFY(script.Done());
        QCOMPARE(shown, folder);
        QCOMPARE(offered, u"Typed.lrcat"_s);
        QCOMPARE(filters, QStringList({u"*.lrcat"_s}));
        QCOMPARE(Edit(form)->text(), chosen);
        // Picking a file updates the list at once, before Scan is pressed.
        QCOMPARE(catalogs, QStringList({chosen}));

        // Cancelling the file dialog changes nothing.
        script.Then([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        Child<QPushButton>(form, "BrowseSource")->click();
        QTRY_VERIFY(script.Done());
        QCOMPARE(Edit(form)->text(), chosen);
        QCOMPARE(catalogs, QStringList({chosen}));
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    void everyControlIsNamed()
    {
        QStringList catalogs;
        TSelectCatalogForm form(catalogs);
        QCOMPARE(form.windowTitle(), u"Scan Lightroom Catalog"_s);
        // The search includes children nested inside other controls. Those that can't take the
        // focus, such as plain labels, are exempt.
        for (QWidget* child : form.findChildren<QWidget*>()) {
            if (child->focusPolicy() != Qt::NoFocus)
                QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
    }
};

QTEST_MAIN(SelectCatalogFormTest)
#include "selectcatalogform_test.moc"
