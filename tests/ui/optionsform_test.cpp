/*
 * Opens TOptionsForm on a TSettings object, works its controls by object name and checks three
 * places: the controls, the object behind the form and what a newly built TSettings loads. OK
 * writes into the object and saves it; Cancel and Esc leave it alone. When OK refuses the input,
 * the dialog stays open with part of the settings already taken over, so those tests look at the
 * object as well as at the window. The settings and the codec test outlive a single test, so
 * nothing may lean on stored defaults that an earlier test has changed.
 */
#include "store/settings.h"
#include "ui/dialogs/optionsform.h"

#include "answerbox.h"
#include "dialogtesting.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;

class OptionsFormTest : public QObject
{
    Q_OBJECT
private:
    // Rows follow a fixed order that the tests address by number: 0 is JPEG, 2 PNG, 7 BMP, 15 RAW,
    // 18 WebP and 19 HEIC.
    static QListWidgetItem* FileType(QWidget& form, int row)
    {
        return Child<QListWidget>(form, "FileTypesListBox")->item(row);
    }

    // Presses OK while answering the box it opens; what the box showed lands in seen.
    static void PressOk(QWidget& form, TSeenBox& seen)
    {
        // Armed before the click, since the click does not return while the box is open.
        AnswerNextBox(QMessageBox::Ok, seen);
        Child<QPushButton>(form, "OKButton")->click();
    }

    QTemporaryDir config;
    QTemporaryDir cache;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        QVERIFY(cache.isValid());
        // Set before a test builds its first TSettings, so that reading and saving stay inside the
        // temporary folders.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    }

    // Runs after each test function. The codec test is static, so one set by a test would
    // otherwise stay in force for the next.
    void cleanup() { TSettings::SetCodecTest({}); }

    void controlsShowTheSettingsAndOkStoresThem()
    {
        TSettings settings;
        settings.MinimizeToTray = true;
        settings.ShowUserCheckedBold = true;
        // Stored the other way round from how it is shown: the setting hides the warning, the
        // check box turns it on, so true must appear as unchecked.
        settings.HideDelWholeGroupWarningMsg = true;
        settings.Priority = 4;
        settings.PrecisionLevel = 3;
        settings.FlipVertical = true;
        settings.FileTypes = itPNG | itRAW;
        // All 31 lower bits are set, more than the dialog has columns for, to see that OK keeps
        // the bits it does not show.
        settings.Columns = 2147483647;
        // The value 2 is bit 1 alone: File Name is on for automatic width and Folder, bit 2, is
        // off.
        settings.ColumnsAutoSize = 2;
        const QString folder = cache.path() + u"/mine/"_s;
        settings.CacheFolder = folder;
        settings.SetSidecarExts(u"xmp|exf"_s);

        TOptionsForm form(settings);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), u"Options"_s);
        QCOMPARE(Child<QTabWidget>(form, "PageControl")->currentIndex(), 0);
        QVERIFY(Child<QCheckBox>(form, "MinimizeToTray")->isChecked());
        QVERIFY(!Child<QCheckBox>(form, "DelWholeGroupWarning")->isChecked());
        QVERIFY(Child<QCheckBox>(form, "FlipVertical")->isChecked());
        QVERIFY(Child<QCheckBox>(form, "ConfirmMatches")->isChecked());
        QCOMPARE(Child<QComboBox>(form, "PriorityComboBox")->currentText(), u"Higher"_s);
        QCOMPARE(Child<QComboBox>(form, "PrecisionLevel")->currentText(), u"Ultra"_s);
        QCOMPARE(Child<QLineEdit>(form, "CacheFolder")->text(), folder);
        QCOMPARE(Child<QLineEdit>(form, "SidecarExts")->text(), u"xmp|exf"_s);
        QCOMPARE(FileType(form, 2)->checkState(), Qt::Checked);
        QCOMPARE(FileType(form, 15)->checkState(), Qt::Checked);
        QCOMPARE(FileType(form, 0)->checkState(), Qt::Unchecked);
        QVERIFY(Child<QCheckBox>(form, "aColFileName")->isChecked());
        QVERIFY(!Child<QCheckBox>(form, "aColFolder")->isChecked());

        // From here on every control is moved away from the state it was just seen in, so a
        // control that OK failed to store would keep its old value and show up below.
        Child<QCheckBox>(form, "DelWholeGroupWarning")->click();
        Child<QCheckBox>(form, "ShowUserCheckedBold")->click();
        Child<QCheckBox>(form, "AutoSkew")->click();
        Child<QCheckBox>(form, "ConfirmMatches")->click();
        Child<QCheckBox>(form, "EnableSidecars")->click();
        Child<QCheckBox>(form, "PreserveGroupOrder")->click();
        Child<QComboBox>(form, "PriorityComboBox")->setCurrentIndex(0);
        Child<QComboBox>(form, "PrecisionLevel")->setCurrentIndex(2);
        Child<QCheckBox>(form, "ColFolder")->click();
        // Turns on bit 7, worth 128, so ColumnsAutoSize goes from 2 to 130. The click before it
        // clears bit 2 of Columns, worth 4.
        Child<QCheckBox>(form, "aColGroup")->click();
        FileType(form, 7)->setCheckState(Qt::Checked);
        Child<QLineEdit>(form, "SidecarExts")->setText(u"xmp| aae"_s);
        // The folder gains its delimiter and is created with its parents.
        Child<QLineEdit>(form, "CacheFolder")->setText(cache.path() + u"/new/deeper"_s);
        Child<QPushButton>(form, "OKButton")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));

        QVERIFY(!settings.HideDelWholeGroupWarningMsg);
        QVERIFY(!settings.ShowUserCheckedBold);
        QVERIFY(settings.AutoSkew);
        QVERIFY(!settings.ConfirmMatches);
        QVERIFY(settings.EnableSidecars);
        QVERIFY(!settings.PreserveGroupOrder);
        QCOMPARE(settings.Priority, 0);
        QCOMPARE(settings.PrecisionLevel, 2);
        QCOMPARE(settings.FileTypes, uint32_t(itPNG | itRAW | itBMP));
        QCOMPARE(settings.Columns, 2147483647 & ~4); // bit 2 only; bit 0 and the bits above 7 stay
        QCOMPARE(settings.ColumnsAutoSize, 2 | 128);
        QCOMPARE(settings.CacheFolder, cache.path() + u"/new/deeper/"_s);
        QVERIFY(QFileInfo(settings.CacheFolder).isDir());
        // The text is split at the bar and the parts count from 0. The space after the bar is
        // kept, hence " aae".
        QCOMPARE(settings.GetSidecarExt(1), u" aae"_s);

        // OK saved them.
        const TSettings loaded;
        QCOMPARE(loaded.FileTypes, uint32_t(itPNG | itRAW | itBMP));
        QCOMPARE(loaded.Columns, settings.Columns);
        QCOMPARE(loaded.CacheFolder, settings.CacheFolder);
        QVERIFY(!loaded.HideDelWholeGroupWarningMsg);
        QVERIFY(!loaded.ConfirmMatches);
        QCOMPARE(loaded.PrecisionLevel, 2);
    }

    void cancelAndEscStoreNothing()
    {
        TSettings settings;
        settings.CacheFolder = cache.path() + u"/kept/"_s;
        settings.Rotate90 = true;
        // One settings object serves both rounds, so anything the Cancel round had stored would
        // also be seen in the Esc round.
        for (const bool useEsc : {false, true}) {
            TOptionsForm form(settings);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            Child<QCheckBox>(form, "Rotate90")->click();
            // Puts the defaults into the controls alone. The cache folder box changes at once,
            // while the settings object must still hold the old folder after the dialog is closed.
            Child<QPushButton>(form, "DefaultButton")->click();
            QCOMPARE(Child<QLineEdit>(form, "CacheFolder")->text(), TSettings::DefaultCacheFolder());
            if (useEsc)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                Child<QPushButton>(form, "CancelButton")->click();
            QCOMPARE(form.result(), int(QDialog::Rejected));
            QVERIFY(settings.Rotate90);
            QCOMPARE(settings.CacheFolder, cache.path() + u"/kept/"_s);
        }
    }

    void emptyFileTypesFallBackToJpeg()
    {
        TSettings settings;
        // An existing folder, so that the second OK is not stopped by the cache folder check.
        settings.CacheFolder = cache.path() + u"/"_s;
        TOptionsForm form(settings);
        form.show();
        Child<QPushButton>(form, "DeselectAll")->click();
        TSeenBox seen;
        PressOk(form, seen);
        QCOMPARE(seen.caption, u"Error"_s);
        QCOMPARE(seen.text, u"At least one file type should be selected.\r\nJPG format is now automatically selected."_s);
        QVERIFY(form.isVisible());
        QCOMPARE(FileType(form, 0)->checkState(), Qt::Checked);
        // The first OK has already put JPEG into the settings, although the dialog is still open
        // and has not been accepted.
        QCOMPARE(settings.FileTypes, uint32_t(itJPEG));

        // This time no answer is armed: with JPEG checked, OK must go through without a box.
        Child<QPushButton>(form, "OKButton")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(TSettings().FileTypes, uint32_t(itJPEG));
    }

    void codecTestGuardsCheckingOneType()
    {
        // Rejects WebP alone, so the outcome does not depend on the decoders installed on the
        // machine.
        TSettings::SetCodecTest([](TFileType type) { return type != itWEBP; });
        TSettings settings;
        settings.FileTypes = itJPEG;
        TOptionsForm form(settings);
        form.show();
        Child<QTabWidget>(form, "PageControl")->setCurrentIndex(1);

        TSeenBox seen;
        // Armed before the check is set, because the warning opens while the item is changing.
        // After it the item has to be unchecked again.
        AnswerNextBox(QMessageBox::Ok, seen);
        FileType(form, 18)->setCheckState(Qt::Checked);
        QCOMPARE(seen.caption, u"Warning"_s);
        QCOMPARE(seen.text, u"To enable support for the following image formats:\r\n\r\n(*.webp)\r\n\r\nyou have to "
                            "install a decoder library that can decode them on your system and then restart the "
                            "application"_s);
        QCOMPARE(FileType(form, 18)->checkState(), Qt::Unchecked);

        // A type whose codec works stays checked and shows its extensions.
        FileType(form, 19)->setCheckState(Qt::Checked);
        QCOMPARE(FileType(form, 19)->checkState(), Qt::Checked);
        QCOMPARE(Child<QPlainTextEdit>(form, "ExtMemo")->toPlainText(), u"*.heic; *.heif"_s);

        // "Select All" runs no test.
        Child<QPushButton>(form, "SelectAllButton")->click();
        QCOMPARE(FileType(form, 18)->checkState(), Qt::Checked);
        // Gives a box that opens late the time to appear before the test says that there is none.
        QTest::qWait(50);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void clickingATypeShowsItsExtensions()
    {
        TSettings settings;
        TOptionsForm form(settings);
        form.show();
        auto* list = Child<QListWidget>(form, "FileTypesListBox");
        Child<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
        // The item rectangles used for the clicks make sense only once the list has been laid out
        // on a shown page.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Before any click the box shows the first type's extensions, and says what it is for when empty.
        auto* memo = Child<QPlainTextEdit>(form, "ExtMemo");
        QCOMPARE(memo->toPlainText(), u"*.jpg; *.jpeg; *.jpe; *.jif; *.jfif"_s);
        QVERIFY(!memo->placeholderText().isEmpty());
        const struct
        {
            int row;
            QString text;
        } cases[] = {{12, u"*.wmbp"_s}, {15, u"*.crw; *.cr2; *.nef; *.raw; *.pef; *.raf; *.x3f; *.bay; *.orf; *.srf; "
                                            "*.mrw; *.dcr; *.sr2; *.dng; *.erf; *.mef; *.arw; *.rw2; *.kdc; *.srw; "
                                            "*.bay; *.3fr; *.k25; *.cam; *.nrw; *.mos; *.dc2; *.rw1; *.rwl; *.ari; "
                                            "*.iiq; *.cr3; *.fff; *.cap; *.eip; *.dcs; *.obm; *.drf; *.ptx; *.pxn; "
                                            "*.mdc"_s},
                     {0, u"*.jpg; *.jpeg; *.jpe; *.jif; *.jfif"_s}};
        // Row 0 comes last because its extensions are what the box shows at the start; in first
        // place the check would pass without the click doing anything.
        for (const auto& entry : cases) {
            const QRect area = list->visualItemRect(list->item(entry.row));
            // Clicks to the right of the middle, away from the check box at the start of the row:
            // in an item 200 wide, 50 beyond the centre.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, area.center() + QPoint(area.width() / 4, 0));
            QCOMPARE(Child<QPlainTextEdit>(form, "ExtMemo")->toPlainText(), entry.text);
        }
        QCOMPARE(list->count(), 21);
        QCOMPARE(list->item(20)->text(), u"AV1 Image File Format (*.avif)"_s);
        // Two columns: the twelfth item starts the second one.
        QVERIFY(list->visualItemRect(list->item(11)).left() > list->visualItemRect(list->item(0)).right());
    }

    void badCacheFoldersKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("messageStart");
        const QString characters = u"A folder name can't contain any of the following characters: \n\r * ? \" < > | "_s;
        QTest::newRow("question mark") << u"/tmp/what?"_s << characters;
        // A tab is not among the characters the message lists, but it has to be refused with the
        // same message.
        QTest::newRow("control character") << u"/tmp/a\tb"_s << characters;
        QTest::newRow("bar") << u"/tmp/a|b"_s << characters;
        // An empty name passes the character check and fails when the folder is to be created, so
        // the message has nothing between the colon and the line break.
        QTest::newRow("empty") << QString() << u"Cannot create cache folder: \r\n"_s;
        // /dev/null is a device and not a folder, so nothing can be created below it, whatever
        // rights the user has.
        QTest::newRow("below a device") << u"/dev/null/cache/"_s << u"Cannot create cache folder: /dev/null/cache/\r\n"_s;
    }

    void badCacheFoldersKeepTheDialogOpen()
    {
        QFETCH(QString, folder);
        QFETCH(QString, messageStart);
        TSettings settings;
        const QString before = settings.CacheFolder;
        settings.AutoCrop = true;
        TOptionsForm form(settings);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* pages = Child<QTabWidget>(form, "PageControl");
        Child<QCheckBox>(form, "AutoCrop")->click();
        Child<QLineEdit>(form, "CacheFolder")->setText(folder);
        // Leaves the page with the cache folder, so that the return to page 0 checked below must
        // come from the dialog.
        pages->setCurrentIndex(2);
        TSeenBox seen;
        PressOk(form, seen);
        QCOMPARE(seen.caption, u"Error"_s);
        QVERIFY2(seen.text.startsWith(messageStart), qPrintable(seen.text));
        QVERIFY(form.isVisible());
        QCOMPARE(Child<QLineEdit>(form, "CacheFolder")->text(), folder);
        // Only a refused character brings the first page back and puts the focus in the folder
        // box; the failures to create a folder are not checked for that.
        if (messageStart.startsWith(u"A folder"_s)) {
            QCOMPARE(pages->currentIndex(), 0);
            QCOMPARE(form.focusWidget(), Child<QLineEdit>(form, "CacheFolder"));
        }
        // The switches were stored before the folder check; the folder was not.
        QVERIFY(!settings.AutoCrop);
        QCOMPARE(settings.CacheFolder, before);
    }

    void everyControlIsNamedAndThePrecisionHintShows()
    {
        TSettings settings;
        TOptionsForm form(settings);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList names;
        for (QWidget* control : form.findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                                   qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control) ||
                                   qobject_cast<QPlainTextEdit*>(control);
            // Skips what Qt builds inside its own widgets, such as the buttons of a tab bar and
            // the list of a combo box. parent() is never null here, as findChildren returns
            // descendants of the form.
            if (!isControl || control->inherits("QTabBar") || control->parent()->inherits("QTabBar") ||
                control->parent()->inherits("QComboBox"))
                continue;
            // Asks for the name a screen reader would get, which can come from the control's own
            // text, a label tied to it or a name set in code.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            names << name;
        }
        // Each column has two check boxes, one to show it and one for its automatic width, and
        // their names must tell them apart.
        QVERIFY(names.contains(u"Show Folder"_s));
        QVERIFY(names.contains(u"Auto size Folder"_s));

        auto* precision = Child<QComboBox>(form, "PrecisionLevel");
        // The event is sent directly, so the hint does not depend on where the mouse pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(precision, &enter);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), TOptionsForm::PrecisionHint());
        QVERIFY(QToolTip::text().startsWith(u"Normal level works best for common use"_s));
    }
};

QTEST_MAIN(OptionsFormTest)
#include "optionsform_test.moc"
