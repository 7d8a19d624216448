/*
 * Tests the dialog that collects sample images for a search: its file filters, its thumbnails,
 * adding by file dialog or drop, removing, and closing. A test hands the form a QStringList; the
 * form fills its view from it after being shown and writes the files back into it on closing, so
 * the list has to outlive the form. Widgets are found by object name. The images are real PNG
 * files in one temporary folder shared by all tests, so each test uses file names of its own.
 */
#include "answerbox.h"
#include "dialogtesting.h"
#include "modalscript.h"
#include "ui/dialogs/samplethumbnails.h"
#include "ui/dialogs/searchform.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class SearchFormTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir sandbox;

    QString Path(const QString& name) const { return sandbox.filePath(name); }

    QString NewImage(const QString& name, int width = 64, int height = 64)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString path = Path(name);
        // The format is given outright, so the suffix of the name doesn't decide it. A failure
        // ends the run through qFatal, because QVERIFY returns without a value and can't be used
        // in a function that returns one.
        if (!image.save(path, "PNG"))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    static QListWidget* View(QWidget& form) { return Child<QListWidget>(form, "IEMV"); }

    static QStringList Captions(QWidget& form)
    {
        QStringList captions;
        for (int row = 0; row < View(form)->count(); ++row)
            captions << View(form)->item(row)->text();
        return captions;
    }

    // Plays a drop as the window system would deliver it: first the enter event, which the target
    // must accept, then the drop at the same point. sendEvent returns only when the event has been
    // handled, so the mime data can live on the stack.
    static void Drop(QWidget& target, const QList<QUrl>& urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint middle(target.width() / 2, target.height() / 2);
        QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        qputenv("XDG_CONFIG_HOME", Path(u"config"_s).toUtf8());
    }

    void filtersAreOfferedInOrderWithTheirPatterns()
    {
        const QStringList filters = TSearchForm::FileFilters();
        QCOMPARE(filters.size(), 14);
        QVERIFY(filters[0].startsWith(u"All Supported Formats (*.jpg *.jpeg *.jpe "_s));
        QCOMPARE(filters[0].count(u"*.fax"_s), 2);
        QVERIFY(filters[0].endsWith(u" *.webp *.heic *.heif)"_s));
        // The first brackets are part of the caption. Qt takes the patterns from the last ones,
        // separated by spaces, and these also hold *.jpe, which the caption leaves out.
        QCOMPARE(filters[1], u"Web Images (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp) "
                             "(*.jpg *.jpeg *.jpe *.jif *.jfif *.gif *.png *.webp)"_s);
        QCOMPARE(filters[3], u"GIF Images (*.gif) (*.gif)"_s);
        QCOMPARE(filters[12], u"HEIC Files (*.heic; *.heif) (*.heic *.heif)"_s);
        QCOMPARE(filters[13], u"All Files (*)"_s);
    }

    void thumbnailsFitTheirSquare()
    {
        // The longer side becomes 130 and the other follows: 520 by 260 is divided by 4 and gives
        // 130 by 65.
        QCOMPARE(TSampleThumbnails::Load(NewImage(u"wide.png"_s, 520, 260), 130).size(), QSize(130, 65));
        // Small pictures are enlarged as well: 80 becomes 130, a factor of 1.625, and 40 becomes
        // 65.
        QCOMPARE(TSampleThumbnails::Load(NewImage(u"small.png"_s, 40, 80), 130).size(), QSize(65, 130));
        QFile broken(Path(u"broken.png"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The PNG signature is right but no picture follows, so the file looks like an image and
        // fails only on decoding. Load must then return a null picture.
        broken.write("\x89PNG\r\n\x1a\n not a picture");
        broken.close();
        QVERIFY(TSampleThumbnails::Load(broken.fileName(), 130).isNull());
    }

    // The stored samples appear after the window shows, missing files left out; every close writes the
    // view back, dropping files deleted meanwhile.
    void samplesComeBackAndAreStoredOnEveryClose()
    {
        const QString a = NewImage(u"a.png"_s);
        const QString b = NewImage(u"b.png"_s);
        // One missing file and one duplicate: only a and b may appear, in this order.
        QStringList samples{a, Path(u"gone.png"_s), b, a};
        {
            TSearchForm form(samples);
            QCOMPARE(View(form)->count(), 0);
            form.show();
            QTRY_COMPARE(Captions(form), QStringList({u"a.png"_s, u"b.png"_s}));
            QVERIFY(Child<QPushButton>(form, "AddButton")->isEnabled());
            // The placeholder gives way to the decoded picture.
            const qint64 placeholder = View(form)->item(1)->icon().cacheKey();
            QTRY_VERIFY(View(form)->item(1)->icon().cacheKey() != placeholder);

            QVERIFY(QFile::remove(b));
            // Escape rejects the dialog, yet the list is written back all the same; b, deleted
            // while the form was open, must be gone from it.
            QTest::keyClick(&form, Qt::Key_Escape);
            QVERIFY(!form.isVisible());
            QCOMPARE(form.result(), int(QDialog::Rejected));
        }
        QCOMPARE(samples, QStringList({a}));

        TSearchForm form(samples);
        form.show();
        QTRY_COMPARE(View(form)->count(), 1);
        // b no longer exists, so of these two files only c may reach the stored list.
        form.AddFiles({b, NewImage(u"c.png"_s)});
        Child<QPushButton>(form, "CloseButton")->click();
        QCOMPARE(samples, QStringList({a, Path(u"c.png"_s)}));
    }

    void addingKeepsOneThumbnailPerFile()
    {
        const QString a = NewImage(u"dup.png"_s);
        // Names differing in letter case are two files here.
        const QString upper = NewImage(u"DUP.png"_s);
        QStringList samples;
        TSearchForm form(samples);
        form.show();
        // Makes the relative name "dup.png" below mean the same file as the full path in a.
        QDir::setCurrent(sandbox.path());
        // Six entries, two thumbnails: the first three name one file, upper is another, and the
        // folder and the missing file are passed over.
        form.AddFiles({a, u"dup.png"_s, Path(u"./dup.png"_s), upper, sandbox.path(), Path(u"none.png"_s)});
        QCOMPARE(form.Files(), QStringList({a, upper}));

        // Through the file dialog: several files at once, the one shown already once.
        const QString e = NewImage(u"e.png"_s);
        TModalScript script;
        QStringList filters;
        // Queued before the click on the button, as the file dialog is modal and has to be
        // answered from within.
        script.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            filters = dialog->nameFilters();
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
            dialog->setDirectory(sandbox.path());
            // Qt's own file dialog takes several names in this field when each is quoted.
            dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"\"e.png\" \"dup.png\""_s);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        Child<QPushButton>(form, "AddButton")->click();
        QTRY_VERIFY(script.Done());
        QCOMPARE(filters, TSearchForm::FileFilters());
        QCOMPARE(form.Files(), QStringList({a, upper, e}));
        QVERIFY(Child<QPushButton>(form, "SearchButton")->isEnabled());
    }

    void droppedFilesAreAddedAndFoldersIgnored()
    {
        const QString folder = Path(u"dropped"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString f = NewImage(u"f.png"_s);
        const QString g = NewImage(u"g.png"_s);
        QStringList samples{f};
        TSearchForm form(samples);
        form.show();
        QTRY_COMPARE(View(form)->count(), 1);
        // The target is the viewport, where an item view receives its drops. Even a lone folder is
        // accepted on entering, but it adds nothing.
        Drop(*View(form)->viewport(), {QUrl::fromLocalFile(folder)});
        QCOMPARE(form.Files(), QStringList({f}));
        // Of the three, g is new, the folder is ignored and f is already shown.
        Drop(*View(form)->viewport(),
             {QUrl::fromLocalFile(g), QUrl::fromLocalFile(folder), QUrl::fromLocalFile(f)});
        QCOMPARE(form.Files(), QStringList({f, g}));
    }

    void selectingShowsThePathAndRemovingClearsIt()
    {
        const QString h = NewImage(u"h.png"_s);
        const QString i = NewImage(u"i.png"_s);
        const QString j = NewImage(u"j.png"_s);
        QStringList samples{h, i, j};
        TSearchForm form(samples);
        form.show();
        QTRY_COMPARE(View(form)->count(), 3);
        auto* status = Child<QStatusBar>(form, "StatusBar");
        View(form)->setCurrentRow(1);
        QCOMPARE(status->currentMessage(), i);

        View(form)->setFocus();
        QTest::keyClick(View(form), Qt::Key_Delete);
        QCOMPARE(form.Files(), QStringList({h, j}));
        // The path of the removed image must not stay in the status bar.
        QVERIFY(status->currentMessage().isEmpty());

        // Both rows are selected together, so a single press of the button has to remove them
        // both.
        View(form)->item(0)->setSelected(true);
        View(form)->item(1)->setSelected(true);
        Child<QPushButton>(form, "RemoveButton")->click();
        QCOMPARE(View(form)->count(), 0);

        form.AddFiles({h});
        View(form)->setCurrentRow(0);
        Child<QPushButton>(form, "ClearButton")->click();
        QCOMPARE(View(form)->count(), 0);
        QVERIFY(status->currentMessage().isEmpty());
    }

    void startSearchNeedsASample()
    {
        QStringList samples;
        TSearchForm form(samples);
        form.show();
        TSeenBox seen;
        // Armed first, as the click below waits inside the error box.
        AnswerNextBox(QMessageBox::Ok, seen);
        Child<QPushButton>(form, "SearchButton")->click();
        QCOMPARE(seen.caption, u"Error"_s);
        QCOMPARE(seen.text, u"Please add some sample images you want to search for."_s);
        QVERIFY(form.isVisible());

        form.AddFiles({NewImage(u"k.png"_s)});
        // With one sample present the same button accepts the dialog and writes the list back.
        Child<QPushButton>(form, "SearchButton")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(samples, QStringList({Path(u"k.png"_s)}));
    }

    void everyControlIsNamed()
    {
        QStringList samples;
        TSearchForm form(samples);
        QCOMPARE(form.windowTitle(), u"Search For Images"_s);
        for (QWidget* child : form.findChildren<QWidget*>()) {
            // Screen readers need a name for whatever can take the keyboard focus. The form is
            // never shown here, so isVisibleTo asks whether the child would be visible if the form
            // were.
            if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(&form))
                QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
        const QStringList captions{u"Add Image"_s,      u"Remove Image"_s, u"Clear List"_s,
                                   u"Usage Tutorial"_s, u"Start Search"_s, u"Close"_s};
        // Checks that each caption is one of the list, not which button carries which.
        for (const char* name :
             {"AddButton", "RemoveButton", "ClearButton", "UsageButton", "SearchButton", "CloseButton"})
            QVERIFY(captions.contains(Child<QPushButton>(form, name)->text()));
    }
};

QTEST_MAIN(SearchFormTest)
#include "searchform_test.moc"
