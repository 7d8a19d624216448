/*
 * Shows the main window and its dialogs in each shipped translation and collects the texts that do
 * not fit. For every translation file textsFit installs the language first and builds the windows
 * after it, so that they are constructed with translated texts. Check shows a window and passes it
 * to CutTexts, which runs FindCutTexts once as it stands and once for each tab page. The faults
 * gather in one list that is tested at the end, so a failing run names all the cut texts it found
 * and not just the first.
 */
#include "dialogtesting.h"
#include "model/dimage.h"
#include "store/keeppresets.h"
#include "store/settings.h"
#include "store/userdatabase.h"
#include "ui/dialogs/aboutform.h"
#include "ui/dialogs/browseforfoldersform.h"
#include "ui/dialogs/comparefoldersform.h"
#include "ui/dialogs/comparehost.h"
#include "ui/dialogs/compareform.h"
#include "ui/dialogs/decisionsform.h"
#include "ui/dialogs/deletefilesform.h"
#include "ui/dialogs/excludeform.h"
#include "ui/dialogs/filterform.h"
#include "ui/dialogs/keepbestform.h"
#include "ui/dialogs/optionsform.h"
#include "ui/dialogs/quickcheckform.h"
#include "ui/dialogs/renamefileform.h"
#include "ui/dialogs/searchform.h"
#include "ui/dialogs/selectcatalogform.h"
#include "ui/dialogs/shutform.h"
#include "ui/main/mainform.h"
#include "ui/main/uilanguage.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Both the size given to the large windows and the limit that CutTexts holds every window to.
const QSize Screen(1280, 800);

// Drops the mnemonic marks, which take no width when drawn. An ampersand goes unless another
// follows it: "&File" becomes "File", and "A && B" becomes "A & B", as it appears on the screen.
QString Plain(QString text)
{
    return text.remove(QRegularExpression(u"&(?!&)"_s));
}

QString Named(const QWidget* widget)
{
    // Widgets without an object name are reported by their accessible name, so that a fault can
    // still be traced to its control.
    const QString name = widget->objectName().isEmpty() ? widget->accessibleName() : widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) + u" "_s + name;
}

// The texts of window's visible controls that do not fit: a button, check box or label narrower than its
// text needs (a label that elides on purpose, as a path does, aside), a group box title, a tab or a column
// title wider than its place, and a toolbar that had to hide commands behind its extension button.
void FindCutTexts(QWidget& window, QSet<QString>& faults)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Controls on tab pages that are not in front are skipped here, which is why CutTexts
        // turns the pages.
        if (!widget->isVisibleTo(&window))
            continue;
        QString text;
        // For a kind of widget that no branch below handles, needed stays 0 and the comparison at
        // the end finds no fault.
        int needed = 0, has = widget->width();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            auto* tool = qobject_cast<QToolButton*>(widget);
            // This is the name Qt itself gives the extension button. Hidden widgets were skipped
            // above, so reaching it here means that the toolbar ran out of room.
            if (tool && tool->objectName() == u"qt_toolbar_ext_button"_s)
                faults << Named(&window) + u": the toolbar hides commands"_s;
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            text = Plain(button->text());
            // The size hint counts the icon, the padding and the check mark too, which the width
            // of the text alone would miss.
            needed = button->sizeHint().width();

        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapping label gets more lines instead of more width, so its width hint proves
            // nothing. TPathLabel is asked for by class name, which needs no header.
            if (label->wordWrap() || label->inherits("TPathLabel"))
                continue;
            text = label->text();
            needed = label->sizeHint().width();
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = Plain(box->title());
            needed = box->fontMetrics().horizontalAdvance(text) + 8;
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                const QString tab = Plain(bar->tabText(i));
                const QRect rect = bar->tabRect(i);
                // A tab can fail in two ways: it is narrower than its title, or it lies past the
                // end of the bar, where the user would have to scroll to it.
                if (rect.width() < bar->fontMetrics().horizontalAdvance(tab) || rect.right() > bar->width())
                    faults << Named(&window) + u": tab \""_s + tab + u"\""_s;
            }
            continue;
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            if (header->orientation() != Qt::Horizontal || header->model() == nullptr)
                continue;
            for (int section = 0; section < header->count(); ++section) {
                const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                // A hidden section has size 0 and would otherwise be reported every time.
                if (header->isSectionHidden(section) || title.isEmpty())
                    continue;
                // The title needs 8 pixels besides its text, so a 60 pixel title asks for a
                // section of at least 68.
                const int width = header->fontMetrics().horizontalAdvance(title) + 8;
                if (header->sectionSize(section) < width)
                    faults << Named(&window) + u": column \""_s + title +
                                  u"\" %1 < %2"_s.arg(header->sectionSize(section)).arg(width);
            }
            continue;
        }
        if (!text.trimmed().isEmpty() && has < needed)
            faults << Named(&window) + u": "_s + Named(widget) + u" \""_s + text +
                          u"\" %1 < %2"_s.arg(has).arg(needed);
    }
}

// Every page of every tab widget in turn, so that no page's controls go unchecked.
QStringList CutTexts(QWidget& window)
{
    // Controls outside the tab pages are visited again on every pass; the set keeps one copy of
    // each identical message.
    QSet<QString> faults;
    if (window.width() > Screen.width() || window.height() > Screen.height())
        faults << Named(&window) + u" is larger than the screen: %1x%2"_s.arg(window.width()).arg(window.height());
    FindCutTexts(window, faults);
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        const int shown = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            // Lets the new page be laid out before its widths are read.
            QCoreApplication::processEvents();
            FindCutTexts(window, faults);
        }
        pages->setCurrentIndex(shown);
    }
    QStringList sorted = faults.values();
    // A QSet has no fixed order, so without sorting the same faults could be listed differently
    // from run to run.
    sorted.sort();
    return sorted;
}

// The least a compare window needs to open: one group of two pictures from the test data, with
// both notifications ignored. It owns the images and hands out plain pointers, so it has to
// outlive the form that shows them.
class TTwoPictures : public TCompareHost
{
public:
    TTwoPictures()
    {
        for (const char* name : {"src2.jpg", "src2_rot90.jpg"})
            images.push_back(std::make_unique<TDImage>(
                QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/nearduplicates/") + QLatin1String(name), 8));
    }
    std::vector<std::vector<TDImage*>> Groups() const override { return {{images[0].get(), images[1].get()}}; }
    void CheckChanged(TDImage*) override {}
    void KeptBoth(TDImage*, TDImage*) override {}

    std::vector<std::unique_ptr<TDImage>> images;
};

} // namespace

// The window and its dialogs in each shipped language, as a user with a 1280x800 screen sees them: the
// longer German and French texts and the Japanese ones fit their buttons, labels, tabs and columns.
class LanguagesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir sandbox;
    QStringList faults;

    void Check(QWidget& window)
    {
        window.show();
        // A failing QVERIFY returns from Check alone; the failure is recorded, but textsFit goes
        // on with the next window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        faults << CutTexts(window);
        window.close();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(sandbox.isValid());
        UseWindowSandbox(sandbox.path());
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        // Cuts the language out of the file name: 8 characters for "pelorix_" in front and 3 for
        // ".qm" behind, 11 in all. "pelorix_de.qm" has 13 characters, so mid(8, 2) gives "de".
        for (const QString& name : QDir(QStringLiteral(PELORIX_QM_FOLDER)).entryList({u"pelorix_*.qm"_s}))
            QTest::newRow(qPrintable(name)) << name.mid(8, name.size() - 11);
    }

    void textsFit()
    {
        QFETCH(QString, language);
        // Declared before all windows, so it is destroyed after them.
        TUiLanguage ui;
        QVERIFY(ui.Install(QLocale(language), QStringLiteral(PELORIX_QM_FOLDER)));
        // All languages run on the same test object, so the faults of the previous one must go
        // first.
        faults.clear();
        // translate returns the source text when it finds no translation. Without this check a
        // language that did not load would be measured with English texts and could pass
        // unnoticed.
        QVERIFY(QCoreApplication::translate("TScanPanel", "Visual Compare") != u"Visual Compare"_s);
        {
            TMainForm form;
            form.resize(Screen);
            Check(form);
        }

        TSettings settings;
        {
            TOptionsForm options(settings);
            Check(options);
        }
        {
            TTwoPictures host;
            TCompareForm compare(host);
            compare.resize(Screen);
            compare.ShowPair(host.images[0].get(), host.images[1].get());
            // The pictures are not yet there when ShowPair returns; waiting for both means that
            // the window is measured in its loaded state.
            QTRY_VERIFY(compare.BothLoaded());
            Check(compare);
        }
        TKeepPresets presets;
        // These empty lists are handed to the forms below. They stand before dialogs because
        // locals are destroyed in reverse order, so the lists outlive any form that refers to
        // them.
        std::vector<TScanFolder> folders;
        QStringList samples, catalogs;
        std::vector<std::unique_ptr<QWidget>> dialogs;
        dialogs.push_back(std::make_unique<TFilterForm>(settings));
        dialogs.push_back(std::make_unique<TExcludeForm>(settings));
        dialogs.push_back(std::make_unique<TQuickCheckForm>(settings));
        dialogs.push_back(std::make_unique<TKeepBestForm>(presets));
        dialogs.push_back(std::make_unique<TCompareFoldersForm>(folders));
        dialogs.push_back(std::make_unique<TSearchForm>(samples));
        dialogs.push_back(std::make_unique<TBrowseForFoldersForm>());
        dialogs.push_back(std::make_unique<TSelectCatalogForm>(catalogs));
        dialogs.push_back(std::make_unique<TRenameFileForm>());
        dialogs.push_back(std::make_unique<TDeleteFilesForm>());
        dialogs.push_back(std::make_unique<TAboutForm>());
        dialogs.push_back(std::make_unique<TDecisionsForm>(TUserDatabase::DefaultPath()));
        for (const auto& dialog : dialogs)
            Check(*dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
