/*
 * Checks that decisions about pairs that are not duplicates survive rescans and can be managed in
 * their dialog. The scan test works through the main window on generated pictures, while the
 * dialog test records its decisions straight into the store and then undoes, exports and imports
 * them. Both use the database at TUserDatabase::DefaultPath, so each empties it at its end. The
 * dialog test also uses renamed.png, which the scan test leaves behind, so the two must run in the
 * order they are declared.
 */
#include "base/errorbox.h"
#include "base/registry.h"
#include "dialogtesting.h"
#include "engine/decidedpairs.h"
#include "model/dimage.h"
#include "store/decisionfile.h"
#include "store/decisionstore.h"
#include "store/settings.h"
#include "store/userdatabase.h"
#include "ui/dialogs/decisionsform.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/main/comparelauncher.h"
#include "ui/main/mainform.h"
#include "ui/main/resultsmodel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Presses a button of every message box that opens until it ends, and remembers their texts; accepts any
// other dialog (the scan's report).
class TBoxAnswers : public QObject
{
public:
    // Message boxes and dialogs block their caller in a nested event loop, where this timer still
    // fires. Each tick handles the active modal widget, so boxes that follow one another are
    // answered in turn for as long as the object lives.
    explicit TBoxAnswers(QMessageBox::StandardButton button)
    {
        connect(&poll, &QTimer::timeout, this, [this, button]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                // Ok is the way out of a box that does not offer the wanted button, such as a
                // plain notice.
                box->button(box->standardButtons() & button ? button : QMessageBox::Ok)->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept();
            }
        });
        poll.start(20);
    }
    QStringList texts;

private:
    QTimer poll;
};

// The fixed seed paints the same 64 coloured blocks on each call, so two files written with
// different compression hold equal pixels in different bytes. That makes them duplicates by
// picture though not by content.
void WriteImage(const QString& path, int compression)
{
    QImage image(64, 64, QImage::Format_RGB32);
    QRandomGenerator random(7);
    QPainter painter(&image);
    for (int y = 0; y < 64; y += 8) {
        for (int x = 0; x < 64; x += 8)
            painter.fillRect(x, y, 8, 8, QColor::fromRgb(random.generate() | 0xFF000000u));
    }
    painter.end();
    QVERIFY(image.save(path, "PNG", compression));
}

// Name and group column of each result row, such as "first.png 1". Sorted, so that comparisons do
// not depend on the order in which the scan lists the files.
QStringList Rows(QWidget& form)
{
    QAbstractItemModel* model = Child<QTableView>(form, "DupGrid")->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 1).data().toString() + QLatin1Char(' ') +
                    model->index(row, 7).data().toString();
    rows.sort();
    return rows;
}

} // namespace

class DecisionsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir sandbox;
    QString images;

    QString Sandbox(const QString& name) const { return sandbox.path() + QLatin1Char('/') + name; }

    static void Scan(TMainForm& form)
    {
        TBoxAnswers answers(QMessageBox::Yes);
        Child<QPushButton>(form, "ScanButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.IsScanning(), 60000);
        // The report may still be open when scanning ends; answers has to stay alive until it is
        // closed.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Two decisions in the user's database, made from the files as a scan would.
    static void AddDecisions(const QStringList& paths)
    {
        TDecisionStore store(TUserDatabase::DefaultPath());
        // Neighbours form the pairs: three paths give (0, 1) and (1, 2), while an empty list or a
        // single path gives none.
        for (qsizetype i = 0; i + 1 < paths.size(); ++i) {
            TDImage a(paths[i], 8);
            TDImage b(paths[i + 1], 8);
            QString error;
            QVERIFY2(TDecidedPairs::Record(store, {&a, &b}, error), qPrintable(error));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        // The environment is redirected before the registry is first opened, so that the settings
        // written below land in the sandbox.
        qputenv("XDG_CONFIG_HOME", Sandbox("config").toUtf8());
        qputenv("XDG_CACHE_HOME", Sandbox("cache").toUtf8());
        qputenv("XDG_DATA_HOME", Sandbox("data").toUtf8());
        qputenv("HOME", sandbox.path().toUtf8());
        ErrorBox::SetHandler([](const QString& text) { ShowError(text); });
        TRegistry registry;
        registry.WriteInteger(TSettings::SettingsKey(), QStringLiteral("LoadLastProject"), 0);
        QVERIFY(registry.Save());
        images = Sandbox("images");
        QVERIFY(QDir().mkpath(images));
        WriteImage(images + "/first.png", -1);
        WriteImage(images + "/second.png", 100);
    }

    // Scan, "Not a Duplicate", scan again, rename the file, scan again: the pair stays away; a new copy of
    // the picture brings the group back and the group column says so.
    void notADuplicateLastsAcrossRenameAndRescan()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        DropFolder(form, images);
        Scan(form);
        QCOMPARE(Rows(form), QStringList({"first.png 1", "second.png 1"}));

        auto* grid = Child<QTableView>(form, "DupGrid");
        // The row order of the two files is not assumed, so the row is looked up by name.
        const int second = grid->model()->index(0, 1).data().toString() == "second.png" ? 0 : 1;
        grid->selectRow(second);
        QAction* notDuplicate = nullptr;
        for (QAction* action : grid->actions()) {
            if (action->text() == QStringLiteral("Not a Duplicate"))
                notDuplicate = action;
        }
        QVERIFY(notDuplicate && notDuplicate->isEnabled());
        notDuplicate->trigger();
        // Taking second.png out leaves a single file, which is no longer a group, so both rows go.
        QCOMPARE(Rows(form), QStringList());

        Scan(form);
        QCOMPARE(Rows(form), QStringList());
        // The list must stay empty under the new name, so the decision cannot hang on the path
        // alone.
        QVERIFY(QFile::rename(images + "/second.png", images + "/renamed.png"));
        Scan(form);
        QCOMPARE(Rows(form), QStringList());

        WriteImage(images + "/third.png", 0);
        QFile first(images + "/first.png");
        QFile third(images + "/third.png");
        QVERIFY(first.open(QIODevice::ReadOnly) && third.open(QIODevice::ReadOnly));
        // Guards the setup: with equal bytes the third file would be a plain copy and not a
        // different encoding of the picture.
        QVERIFY(first.readAll() != third.readAll());
        Scan(form);
        // Only first and renamed are decided against each other. The third file is undecided
        // towards both, so it joins all three again.
        QCOMPARE(Rows(form),
                 QStringList({"first.png 1 (back)", "renamed.png 1 (back)", "third.png 1 (back)"}));
        QVERIFY(grid->model()->index(0, 1).data(Qt::ToolTipRole).toString().contains("not duplicates"));

        // The compare view's "Keep Both" is kept too: the first file leaves the new file's company.
        auto* launcher = form.findChild<TCompareLauncher*>();
        QVERIFY(launcher);
        const auto* model = qobject_cast<const TResultsModel*>(grid->model());
        TDImage* firstImage = nullptr;
        TDImage* thirdImage = nullptr;
        for (int row = 0; row < model->rowCount(); ++row) {
            TDImage* image = model->ImageAt(row);
            if (image->FileName == "first.png")
                firstImage = image;
            if (image->FileName == "third.png")
                thirdImage = image;
        }
        launcher->KeptBoth(firstImage, thirdImage);
        QCOMPARE(TDecisionStore(TUserDatabase::DefaultPath()).List().size(), size_t(2));
        Scan(form);
        // first.png is now decided against both others and drops out; renamed.png and third.png
        // have no decision between them and stay a group.
        QCOMPARE(Rows(form), QStringList({"renamed.png 1", "third.png 1"}));
        QVERIFY(QFile::remove(images + "/third.png"));
        QVERIFY(TDecisionStore(TUserDatabase::DefaultPath()).RemoveAll());
    }

    // The dialog lists every decision with its paths, undoes one or all, and exports and imports them.
    void dialogUndoesExportsAndImports()
    {
        WriteImage(Sandbox("lone.png"), 50);
        AddDecisions({images + "/first.png", images + "/renamed.png", Sandbox("lone.png")});
        TDecisionsForm form(TUserDatabase::DefaultPath());
        form.show();
        for (QWidget* control : form.findChildren<QWidget*>()) {
            // Controls without an object name and Qt's own inner widgets, named "qt_...", are
            // exempt from the accessible name.
            if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        QListWidget* list = form.List();
        QCOMPARE(list->count(), 2);
        // renamed.png belongs to both recorded pairs, so this holds whichever of them is listed
        // first.
        QVERIFY(list->item(0)->text().contains(images + "/renamed.png"));
        QVERIFY(!Child<QPushButton>(form, "UndoButton")->isEnabled());

        const QString exported = Sandbox("decisions.pelrxdecisions");
        QVERIFY(form.ExportTo(exported));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), TDecisionFile::Write(TDecisionStore(TUserDatabase::DefaultPath()).List()));

        list->item(0)->setSelected(true);
        Child<QPushButton>(form, "UndoButton")->click();
        QCOMPARE(list->count(), 1);
        QCOMPARE(form.Decisions().size(), size_t(1));
        {
            // The scope limits the answering to Undo All, which must ask exactly once. The single
            // undo above runs without a helper, so a question there would block the test.
            TBoxAnswers answers(QMessageBox::Yes);
            Child<QPushButton>(form, "UndoAllButton")->click();
            QCOMPARE(answers.texts.size(), 1);
        }
        QCOMPARE(list->count(), 0);
        QVERIFY(TDecisionStore(TUserDatabase::DefaultPath()).List().empty());

        QVERIFY(form.ImportFrom(exported));
        QCOMPARE(list->count(), 2);
        QVERIFY(form.ImportFrom(exported)); // held already: nothing doubles
        QCOMPARE(list->count(), 2);
        QVERIFY(TDecisionStore(TUserDatabase::DefaultPath()).RemoveAll());
    }
};

QTEST_MAIN(DecisionsTest)
#include "decisions_test.moc"
