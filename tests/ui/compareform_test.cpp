#include "model/dimage.h"
#include "ui/dialogs/comparefactsmodel.h"
#include "ui/dialogs/comparehost.h"
#include "ui/dialogs/compareform.h"
#include "ui/dialogs/comparepane.h"

#include <QAccessible>
#include <QLabel>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

QString Fixture(const QString& name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/nearduplicates/") + name;
}

// The results list as two groups: a picture with a turned and a half-size copy, and another picture with
// its mirror image.
class TFakeHost : public TCompareHost
{
public:
    TFakeHost()
    {
        for (const char* name : {"src2.jpg", "src2_rot90.jpg", "src2_half.jpg", "src1.jpg", "src1_mirror_h.jpg"})
            images.push_back(std::make_unique<TDImage>(Fixture(QLatin1String(name)), 8));
    }
    std::vector<std::vector<TDImage*>> Groups() const override
    {
        return {{At(0), At(1), At(2)}, {At(3), At(4)}};
    }
    void CheckChanged(TDImage* image) override { changed.push_back(image); }
    void KeptBoth(TDImage* left, TDImage* right) override { keptBoth.emplace_back(left, right); }
    TDImage* At(int i) const { return images[size_t(i)].get(); }

    std::vector<std::unique_ptr<TDImage>> images;
    std::vector<TDImage*> changed;
    std::vector<std::pair<TDImage*, TDImage*>> keptBoth;
};

// The relative point of a pane's picture under a point of the pane.
QPointF RelativeUnder(const TCompareForm& form, int pane, QPointF at)
{
    const QRectF rect = form.Zoom().PictureRect(pane);
    return {(at.x() - rect.left()) / rect.width(), (at.y() - rect.top()) / rect.height()};
}

void Wheel(QWidget* pane, QPoint at, int delta)
{
    QWheelEvent wheel(QPointF(at), pane->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane, &wheel);
}

} // namespace

class CompareFormTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFakeHost> host;
    std::unique_ptr<TCompareForm> form;

    void OpenOn(int left, int right)
    {
        form->ShowPair(host->At(left), host->At(right));
        QTRY_VERIFY(form->BothLoaded());
        QTRY_VERIFY(form->IsIdle());
        QCoreApplication::processEvents();
    }
    QToolButton* Button(const char* name) { return form->findChild<QToolButton*>(QLatin1String(name)); }

private Q_SLOTS:
    void init()
    {
        host = std::make_unique<TFakeHost>();
        form = std::make_unique<TCompareForm>(*host);
        form->resize(1200, 800);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup()
    {
        form.reset();
        host.reset();
    }

    // A user opens a turned copy against its picture: it is shown lined up, the wheel zooms both panes at
    // the cursor so that the same detail stays under it, and a drag scrolls both alike.
    void TurnedCopyLinesUpAndZoomsInStep()
    {
        OpenOn(0, 1);
        QCOMPARE(form->Alignment().Symmetry, 1);
        QVERIFY(form->ShowsAligned());
        QCOMPARE(form->Pane(1).Picture().size(), QSize(320, 240));
        QVERIFY(form->findChild<QLabel*>(QStringLiteral("CompareStatus"))->text().contains(QStringLiteral("turned")));

        const QPoint cursor(form->Pane(0).width() / 3, form->Pane(0).height() / 3);
        const QPointF before = RelativeUnder(*form, 0, cursor);
        for (int i = 0; i < 3; ++i)
            Wheel(&form->Pane(0), cursor, 120);
        QVERIFY(form->Zoom().Mode() == TSyncedZoom::TMode::Zoom);
        QVERIFY(form->Zoom().Scale(0) > 2);
        const QPointF after = RelativeUnder(*form, 0, cursor);
        QVERIFY(std::abs(after.x() - before.x()) < 1e-6 && std::abs(after.y() - before.y()) < 1e-6);
        const QPointF other = RelativeUnder(*form, 1, cursor);
        QVERIFY(std::abs(other.x() - before.x()) < 0.01 && std::abs(other.y() - before.y()) < 0.01);

        QTest::mousePress(&form->Pane(1), Qt::LeftButton, {}, QPoint(200, 200));
        QTest::mouseMove(&form->Pane(1), QPoint(150, 170));
        QTest::mouseRelease(&form->Pane(1), Qt::LeftButton, {}, QPoint(150, 170));
        const QPointF dragged = RelativeUnder(*form, 0, cursor);
        QVERIFY(dragged.x() > after.x());
        QVERIFY(std::abs(RelativeUnder(*form, 1, cursor).x() - dragged.x()) < 0.01);

        // As stored, the copy shows turned again; the zoom keys work from the keyboard.
        QTest::keyClick(form.get(), Qt::Key_A);
        QVERIFY(!form->ShowsAligned());
        QCOMPARE(form->Pane(1).Picture().size(), QSize(240, 320));
        QTest::keyClick(form.get(), Qt::Key_F);
        QVERIFY(form->Zoom().Mode() == TSyncedZoom::TMode::Fit);
        QTest::keyClick(form.get(), Qt::Key_1);
        QCOMPARE(form->Zoom().Scale(0), 1.0);
        QCOMPARE(form->Zoom().Scale(1), 1.0);
    }

    // A half-size copy: at a zoom both cover the same part, so the small one is drawn twice as large; the
    // facts mark the larger picture better. Swap exchanges the sides and their facts.
    void ResizedCopyKeepsTheSamePartInViewAndSwaps()
    {
        OpenOn(0, 2);
        QVERIFY(form->Alignment().IsIdentity());
        QTest::keyClick(form.get(), Qt::Key_Plus);
        QVERIFY(std::abs(form->Zoom().Scale(1) - 2 * form->Zoom().Scale(0)) < 1e-9);
        const TCompareFactsModel& facts = form->Facts();
        QVERIFY(facts.rowCount() > 5);
        QCOMPARE(facts.index(0, 0).data().toString(), QStringLiteral("Dimensions"));
        QCOMPARE(facts.index(0, 1).data().toString(), QStringLiteral("320x240"));
        QCOMPARE(facts.index(0, 1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("320x240 (better)"));

        QTest::keyClick(form.get(), Qt::Key_S);
        QCOMPARE(form->LeftImage(), host->At(2));
        QCOMPARE(form->RightImage(), host->At(0));
        QCOMPARE(form->Facts().index(0, 1).data().toString(), QStringLiteral("160x120"));
        QCOMPARE(form->Facts().index(0, 2).data(Qt::AccessibleTextRole).toString(), QStringLiteral("320x240 (better)"));
    }

    // The wipe shows both in one pane, its line moved by slider or keys; the difference view shows the heat
    // map with its scale, dark for a copy and bright for another picture; space shows the left picture in
    // both panes while held.
    void WipeDifferenceAndFlicker()
    {
        OpenOn(3, 4);
        QCOMPARE(form->Alignment().Symmetry, 4);
        auto* slider = form->findChild<QSlider*>(QStringLiteral("WipeSlider"));
        QVERIFY(!slider->isEnabled());
        QTest::keyClick(form.get(), Qt::Key_W);
        QVERIFY(form->View() == TCompareForm::TView::Wipe);
        QVERIFY(slider->isEnabled());
        QVERIFY(!form->Pane(1).isVisible());
        QTest::keyClick(form.get(), Qt::Key_BracketLeft);
        QVERIFY(slider->value() < slider->maximum() / 2);

        QTest::keyClick(form.get(), Qt::Key_D);
        QVERIFY(form->View() == TCompareForm::TView::Difference);
        QVERIFY(form->Difference().Mean < 6);
        const QImage heat = form->Pane(0).Picture();
        QVERIFY(!heat.isNull());

        form->ShowPair(host->At(0), host->At(3));
        QTRY_VERIFY(form->BothLoaded());
        QTRY_VERIFY(form->Difference().Mean > 20);

        QTest::keyClick(form.get(), Qt::Key_V);
        QTest::keyPress(form.get(), Qt::Key_Space);
        QCOMPARE(form->Pane(1).Picture(), form->Pane(0).Picture());
        QTest::keyRelease(form.get(), Qt::Key_Space);
        QVERIFY(form->Pane(1).Picture() != form->Pane(0).Picture());
    }

    // Keep left, keep right and keep both set the check marks as by hand, tell the list, and go on to the
    // next pair: through the group, then to the next group. Only keep both tells that the pair is no
    // duplicate.
    void DecisionsSetCheckMarksAndMoveOn()
    {
        OpenOn(0, 1);
        QTest::keyClick(form.get(), Qt::Key_L);
        QCOMPARE(int(host->At(0)->CheckState), 0);
        QCOMPARE(int(host->At(1)->CheckState), 2);
        QCOMPARE(host->changed, std::vector<TDImage*>{host->At(1)});
        QCOMPARE(form->RightImage(), host->At(2));

        Button("KeepRightButton")->click();
        QCOMPARE(int(host->At(0)->CheckState), 2);
        QCOMPARE(int(host->At(2)->CheckState), 0);
        QCOMPARE(form->LeftImage(), host->At(3));

        host->At(4)->CheckState = 2;
        QTest::keyClick(form.get(), Qt::Key_B);
        QCOMPARE(int(host->At(3)->CheckState), 0);
        QCOMPARE(int(host->At(4)->CheckState), 0);
        QCOMPARE(host->keptBoth.size(), size_t(1));
        QCOMPARE(host->keptBoth.front().first, host->At(3));
        QCOMPARE(host->keptBoth.front().second, host->At(4));
        QCOMPARE(form->LeftImage(), host->At(3)); // the last pair stays
        QTest::keyClick(form.get(), Qt::Key_G);
        QCOMPARE(form->LeftImage(), host->At(3));

        form->ShowPair(host->At(0), host->At(1));
        QTest::keyClick(form.get(), Qt::Key_G);
        QCOMPARE(form->LeftImage(), host->At(3));
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }

    // Every control has a name a screen reader says, and the facts are a table it can read row by row.
    void EveryControlIsNamed()
    {
        OpenOn(0, 2);
        for (QWidget* child : form->findChildren<QWidget*>()) {
            // The table's own corner button is the table's business.
            if (qobject_cast<QAbstractItemView*>(child->parentWidget()))
                continue;
            const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QSlider*>(child) ||
                                 qobject_cast<QTableView*>(child) || qobject_cast<TComparePane*>(child);
            if (control)
                QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
        auto* table = form->findChild<QTableView*>(QStringLiteral("CompareFacts"));
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
        QVERIFY(access && access->tableInterface());
        QCOMPARE(access->tableInterface()->rowCount(), form->Facts().rowCount());
    }
};

QTEST_MAIN(CompareFormTest)
#include "compareform_test.moc"
