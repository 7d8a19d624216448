/*
 * Builds four small dialogs without showing them and checks their window titles, the accessible
 * names of their controls, and the about box's logo and text. A table of factory functions drives
 * the shared title and name check, one fresh dialog per row. The config directory is redirected
 * first, since Qt runs initTestCase before the other slots.
 */
#include "ui/dialogs/aboutform.h"
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/renamefileform.h"
#include "ui/dialogs/resultform.h"

#include "engine/startup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Lets QtTest store the factory type in a data column and fetch it back.
Q_DECLARE_METATYPE(std::function<QDialog*()>)

class SmallDialogsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        // Must precede dialog construction, so that config paths derived from this variable land
        // in the temporary directory.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }

    void titlesAndAccessibleNames_data()
    {
        QTest::addColumn<std::function<QDialog*()>>("create");
        QTest::addColumn<QString>("title");
        QTest::newRow("browse") << std::function<QDialog*()>([] { return new TBrowseForFoldersForm; })
                                << u"Browse For Folders"_s;
        QTest::newRow("rename") << std::function<QDialog*()>([] { return new TRenameFileForm; })
                                << u"Rename File"_s;
        QTest::newRow("result") << std::function<QDialog*()>([] { return new TResultForm; })
                                << u"Scan Finished"_s;
        QTest::newRow("about") << std::function<QDialog*()>([] { return new TAboutForm; }) << u"About"_s;
    }

    void titlesAndAccessibleNames()
    {
        QFETCH(std::function<QDialog*()>, create);
        QFETCH(QString, title);
        // Owns the dialog, so a failed check, which returns early, still destroys it and its
        // children.
        const std::unique_ptr<QDialog> dialog(create());
        QCOMPARE(dialog->windowTitle(), title);
        const QList<QWidget*> controls = dialog->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            const bool isControl = qobject_cast<QAbstractButton*>(control) ||
                                   qobject_cast<QLineEdit*>(control) ||
                                   qobject_cast<QAbstractItemView*>(control) ||
                                   qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QLabel*>(control);
            // isHidden() is true only for explicitly hidden children; isVisible() would be false
            // for all of them here, as the dialog is never shown, and nothing would be checked.
            if (isControl && !control->isHidden())
                QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
        }
    }

    void aboutShowsLogoAndTitle()
    {
        TAboutForm about;
        const QLabel* logo = about.findChild<QLabel*>(u"Logo"_s);
        // Compares device pixels: a 256x256 pixmap with ratio 2 would fail despite drawing at
        // 128x128.
        QCOMPARE(logo->pixmap().size(), QSize(128, 128));
        QCOMPARE(about.findChild<QLabel*>(u"TitleText"_s)->text(),
                 Startup::ApplicationTitle() + u"\nFor Linux"_s);
    }

private:
    // Deletes the directory when the test object is destroyed, after all slots have run.
    QTemporaryDir config;
};

QTEST_MAIN(SmallDialogsTest)
#include "smalldialogs_test.moc"
