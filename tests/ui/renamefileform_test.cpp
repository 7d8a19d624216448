/*
 * Tests how a file rename is split into parts, checked and carried out, first on the plain
 * TFileRename value and then through the TRenameFileForm dialog. init runs before each test and
 * each data row and gives it a new temporary folder holding photo.jpg and taken.jpg, so no case
 * sees the renames of another. The _data functions fill tables, and the function of the same name
 * fetches one row per run. The dialog tests find the line edits by object name and check the files
 * on disk.
 */
#include "ui/dialogs/filerename.h"
#include "ui/dialogs/renamefileform.h"

#include "answerbox.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class RenameFileFormTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Replacing the old QTemporaryDir destroys it, which deletes its directory with whatever
        // the last case left there.
        folder.reset(new QTemporaryDir);
        QVERIFY(folder->isValid());
        for (const QString& name : {u"photo.jpg"_s, u"taken.jpg"_s})
            QVERIFY(Touch(name));
    }

    void splitsNameAndExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::newRow("plain") << u"/d/photo.jpg"_s << u"/d/"_s << u"photo"_s << u".jpg"_s;
        // Only the last dot splits, and the extension keeps its dot, so a.tar and .gz join back to
        // a.tar.gz.
        QTest::newRow("two dots") << u"/d/e/a.tar.gz"_s << u"/d/e/"_s << u"a.tar"_s << u".gz"_s;
        QTest::newRow("no extension") << u"/d/README"_s << u"/d/"_s << u"README"_s << QString();
        // A leading dot starts no extension: the whole of .hidden is the name.
        QTest::newRow("hidden file") << u"/d/.hidden"_s << u"/d/"_s << u".hidden"_s << QString();
    }

    void splitsNameAndExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, ext);
        const TFileRename rename = TFileRename::ForFile(path);
        QCOMPARE(rename.Folder, folder);
        QCOMPARE(rename.NewName, name);
        QCOMPARE(rename.NewExt, ext);
        QCOMPARE(rename.NewFullName(), path);
    }

    void refusesNamesThatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << u""_s << u".jpg"_s << u"Please enter a new file name."_s;
        // Spaces alone count as no name, although "  .jpg" would be a possible file name.
        QTest::newRow("blank") << u"  "_s << u".jpg"_s << u"Please enter a new file name."_s;
        QTest::newRow("slash")
            << u"a/b"_s << u".jpg"_s
            << u"\"a/b.jpg\" is not a valid file name.\nA file name cannot contain \"/\"."_s;
        QTest::newRow("slash in extension")
            << u"a"_s << u"./jpg"_s
            << u"\"a./jpg\" is not a valid file name.\nA file name cannot contain \"/\"."_s;
        // The NUL is part of the QString's length, so the expected message must carry it inside
        // the quotes too.
        QTest::newRow("nul") << u"a"_s + QChar(0) << u".jpg"_s
                             << u"\"a"_s + QChar(0) +
                                    u".jpg\" is not a valid file name.\nA file name cannot contain \"/\"."_s;
        // Holds no slash but is refused, as it names the parent folder. The empty extension keeps
        // the joined name exactly "..".
        QTest::newRow("dot dot") << u".."_s << QString()
                                 << u"\"..\" is not a valid file name.\nA file name cannot contain \"/\"."_s;
        QTest::newRow("taken") << u"taken"_s << u".jpg"_s << u"A file named \"taken.jpg\" already exists."_s;
        QTest::newRow("free") << u"new"_s << u".jpg"_s << QString();
        // photo.jpg exists too, but it is the file being renamed, so its own name is no clash.
        QTest::newRow("unchanged") << u"photo"_s << u".jpg"_s << QString();
    }

    void refusesNamesThatCannotBeUsed()
    {
        QFETCH(QString, name);
        QFETCH(QString, ext);
        QFETCH(QString, problem);
        TFileRename rename = TFileRename::ForFile(Path(u"photo.jpg"_s));
        rename.NewName = name;
        rename.NewExt = ext;
        QCOMPARE(rename.Problem(), problem);
    }

    void enterRenamesLikeOk()
    {
        TRenameFileForm form;
        form.SetFile(Path(u"photo.jpg"_s));
        form.show();
        // The key press below needs a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* newName = form.findChild<QLineEdit*>(u"NewFileName"_s);
        QCOMPARE(form.findChild<QLineEdit*>(u"OldFileName"_s)->text(), u"photo"_s);
        QCOMPARE(form.findChild<QLineEdit*>(u"OldExt"_s)->text(), u".jpg"_s);
        newName->setText(u"holiday"_s);
        form.findChild<QLineEdit*>(u"NewExt"_s)->setText(u".jpeg"_s);
        // keyClick delivers the key at once, so result and files can be checked right after it.
        QTest::keyClick(newName, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.NewFullName(), Path(u"holiday.jpeg"_s));
        QVERIFY(QFile::exists(Path(u"holiday.jpeg"_s)));
        QVERIFY(!QFile::exists(Path(u"photo.jpg"_s)));
    }

    void refusedRenameKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("message");
        QTest::newRow("name taken") << u"photo.jpg"_s << u"taken"_s
                                    << u"A file named \"taken.jpg\" already exists."_s;
        // init creates no gone.jpg, so it is the rename that fails, not the check of the new name.
        // Only the start of the message is compared; what follows the line break is left open.
        QTest::newRow("file gone") << u"gone.jpg"_s << u"other"_s
                                   << u"Cannot rename \"gone.jpg\" to \"other.jpg\".\n"_s;
    }

    void refusedRenameKeepsTheDialogOpen()
    {
        QFETCH(QString, file);
        QFETCH(QString, newName);
        QFETCH(QString, message);
        TRenameFileForm form;
        form.SetFile(Path(file));
        form.show();
        form.findChild<QLineEdit*>(u"NewFileName"_s)->setText(newName);
        TSeenBox seen;
        // Armed before accept(), which waits inside the message box until it is answered.
        AnswerNextBox(QMessageBox::Ok, seen);
        form.accept();
        QCOMPARE(seen.caption, u"Error"_s);
        QVERIFY2(seen.text.startsWith(message), qPrintable(seen.text));
        QVERIFY(form.isVisible());
        QVERIFY(QFile::exists(Path(u"photo.jpg"_s)));
        // Shows that the refused rename did not remove the file whose name was wanted.
        QVERIFY(QFile::exists(Path(u"taken.jpg"_s)));
    }

private:
    QString Path(const QString& name) const { return folder->filePath(name); }
    bool Touch(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::WriteOnly);
    }

    std::unique_ptr<QTemporaryDir> folder;
};

QTEST_MAIN(RenameFileFormTest)
#include "renamefileform_test.moc"
