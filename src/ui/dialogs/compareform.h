#pragma once

#include "engine/comparepairs.h"
#include "engine/imagedifference.h"
#include "engine/pairalignment.h"
#include "engine/syncedzoom.h"
#include "ui/dialogs/compareside.h"
#include "ui/dialogs/loadimagethread.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QSlider;
class QSplitter;
class QTableView;
class QToolButton;
class TCompareFactsModel;
class TCompareHost;
class TComparePane;

// The compare view: two files of the results side by side (one above the other in a tall window), zoomed
// and scrolled in step however their sizes differ, the second lined up with the first when it is a turned,
// mirrored or bordered copy, with the facts of both and the better value of each marked. The wipe and
// difference views show both in one pane; every command has a key, and the decisions set the check marks
// of the results list.
class TCompareForm : public QDialog
{
    Q_OBJECT
public:
    enum class TView { SideBySide, Wipe, Difference };

    TCompareForm(TCompareHost& host, QWidget* parent = nullptr, TPictureDecoder decoder = DecodePicture);
    ~TCompareForm() override;

    // Shows the window modal on two images; returns when it closes.
    void Open(TDImage* left, TDImage* right);
    // Shows a pair in the window without waiting for it to close.
    void ShowPair(TDImage* left, TDImage* right);

    TDImage* LeftImage() const { return sides[0].Image; }
    TDImage* RightImage() const { return sides[1].Image; }
    bool BothLoaded() const { return sides[0].Loaded && sides[1].Loaded; }
    bool IsIdle() const;
    const TSyncedZoom& Zoom() const { return zoom; }
    const TPairAlignment& Alignment() const { return alignment; }
    bool ShowsAligned() const { return aligned; }
    TView View() const { return view; }
    const TCompareFactsModel& Facts() const { return *factsModel; }
    const TImageDifference& Difference() const { return difference; }
    TComparePane& Pane(int pane) const { return *panes[size_t(pane)]; }

    void Fit();
    void EachFullSize();
    void ZoomIn();
    void ZoomOut();
    void Swap();
    void SetView(TView newView);
    void SetAligned(bool on);
    // Shows the left picture in both panes while on.
    void SetFlicker(bool on);
    void Decide(TComparePairs::TDecision decision);
    void KeepLeft() { Decide(TComparePairs::TDecision::KeepLeft); }
    void KeepRight() { Decide(TComparePairs::TDecision::KeepRight); }
    void KeepBoth() { Decide(TComparePairs::TDecision::KeepBoth); }
    void NextPair();
    void NextGroup();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CloseWindow() { close(); }
    QWidget* CreateToolBar();
    QToolButton* AddButton(QWidget* bar, const char* name, const QString& caption, const QString& key,
                           void (TCompareForm::*command)());
    QWidget* CreatePanes();
    QWidget* CreateDecisionBar();
    void Load(int side, bool full);
    void PictureLoaded(const TPictureRequest& request, const TDecodedPicture& picture);
    void BothSidesLoaded();
    // Makes the pictures the panes show from the decoded ones, lined up or as stored.
    void RebuildShown();
    // Passes the sizes to the zoom and the pictures to the panes by the view.
    void ApplyView();
    void AfterZoom();
    void RequestFullWhereNeeded();
    void PaneZoom(int pane, QPointF at, bool zoomIn);
    void PanePan(int pane, QPointF delta);
    void UpdateLabels();
    void UpdateOrientation();
    bool HandleKey(const QKeyEvent& event);
    void ShowAfterNavigation(bool moved);
    QSize RequestSize() const;

    TCompareHost& host;
    std::unique_ptr<TComparePairs> pairs;
    std::array<std::unique_ptr<TLoadImageThread>, 2> loaders;
    std::array<TCompareSide, 2> sides;
    std::array<QImage, 2> shown;
    std::array<QSize, 2> shownSize;
    TSyncedZoom zoom;
    TPairAlignment alignment;
    TImageDifference difference;
    bool differenceValid = false;
    bool aligned = true;
    bool flicker = false;
    TView view = TView::SideBySide;

    std::array<TComparePane*, 2> panes{};
    std::array<QLabel*, 2> captions{};
    QSplitter* paneSplitter = nullptr;
    QTableView* factsView = nullptr;
    TCompareFactsModel* factsModel = nullptr;
    QSlider* wipeSlider = nullptr;
    QLabel* zoomLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QToolButton* sideBySideButton = nullptr;
    QToolButton* wipeButton = nullptr;
    QToolButton* differenceButton = nullptr;
    QToolButton* asStoredButton = nullptr;
};
