/*
 * Runs the deletion window against real files in a temporary folder. Before each test a finder is
 * filled with one group of three images, two of them checked; the test passes file actions on that
 * finder to Run, then compares the messages with what is left on disk. The work is done when Run
 * returns, so results are read straight after it.
 */
#include "engine/dfinder.h"
#include "engine/fileactions.h"
#include "ui/dialogs/deletefilesform.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class DeleteFilesFormTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        sandbox.reset(new QTemporaryDir);
        QVERIFY(sandbox->isValid());
        // Resolves symbolic links in the temporary path, so the expected messages are built from
        // the real one; the "/" lets names be appended directly.
        root = QFileInfo(sandbox->path()).canonicalFilePath() + u'/';
        finder.reset(new TDFinder);
        finder->Folders.push_back({root, 0});
        TDGroup* group = finder->NewGroup();
        for (const QString& name : {u"keep.jpg"_s, u"a.jpg"_s, u"b.jpg"_s}) {
            QFile file(root + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            file.close();
            auto image = std::make_shared<TDImage>(root + name, 48);
            // 2 is the state that CheckedImages picks up, so a.jpg and b.jpg are deleted and
            // keep.jpg stays.
            image->CheckState = name == u"keep.jpg"_s ? 0 : 2;
            image->Group = group;
            // The group is given a plain pointer; the shared one stored in finder->Images keeps
            // the image alive after this loop.
            group->Append(image.get());
            finder->Images.push_back(image);
        }
    }

    void listsEachFileAndSavesTheLog()
    {
        TDeleteFilesForm form;
        QCOMPARE(form.findChild<QPushButton*>(u"SaveLogButton"_s)->isEnabled(), false);
        TFileActionOptions options;
        options.Action = TFileAction::Delete;
        TFileActions actions(*finder, options);
        form.Run(actions, TFileActions::CheckedImages(*finder), TFileAction::Delete);
        QCOMPARE(form.Messages(), QStringList({u"deleted: "_s + root + u"a.jpg"_s, u"deleted: "_s + root + u"b.jpg"_s}));
        QCOMPARE(QDir(root).entryList(QDir::Files), QStringList{u"keep.jpg"_s});
        QVERIFY(form.findChild<QPushButton*>(u"SaveLogButton"_s)->isEnabled());
        QCOMPARE(form.findChild<QPushButton*>(u"StopButton"_s)->text(), u"Close"_s);

        QString error;
        QVERIFY(form.SaveLog(root + u"log.txt"_s, error));
        QFile log(root + u"log.txt"_s);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), ("deleted: " + root + "a.jpg\ndeleted: " + root + "b.jpg\n").toUtf8());
    }

    void stopLeavesTheRestAlone()
    {
        TDeleteFilesForm form;
        // A stop asked for before Run must still count: no file is deleted, no message appears and
        // all three files remain.
        form.RequestStop();
        TFileActionOptions options;
        options.Action = TFileAction::Delete;
        TFileActions actions(*finder, options);
        form.Run(actions, TFileActions::CheckedImages(*finder), TFileAction::Delete);
        QVERIFY(actions.Stopped());
        QVERIFY(form.Messages().isEmpty());
        QCOMPARE(QDir(root).entryList(QDir::Files).size(), 3);
    }

private:
    std::unique_ptr<QTemporaryDir> sandbox;
    std::unique_ptr<TDFinder> finder;
    QString root;
};

QTEST_MAIN(DeleteFilesFormTest)
#include "deletefilesform_test.moc"
