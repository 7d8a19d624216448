#pragma once

#include "ui/dialogs/loadimagethread.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class TDImage;
class TPreviewRows;
class TSettings;
class TZoomView;

// The preview window: one result at full size with zoom steps, panning, navigation through every row of
// the results list and the "Mark for deletion" switch. Created once and shown modally for each opening;
// its switches and zoom steps stay between openings.
class TPreviewForm : public QDialog
{
    Q_OBJECT
public:
    TPreviewForm(TSettings& settings, TPreviewRows& rows, QWidget* parent = nullptr,
                 TPictureDecoder decoder = DecodePicture);
    ~TPreviewForm() override;

    // Shows the window maximized and modal on an image; returns when it closes.
    void Open(TDImage* image);
    // Shows CurrentImage and refreshes caption, switches, zoom label and buttons.
    void ShowCurrent();

    TDImage* CurrentImage = nullptr;
    int CurrentRow = -1;

    const TZoomView& View() const { return *previewImage; }
    QString ZoomText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* CreateOptionsPanel();
    QWidget* CreateLabelPanel();
    void PictureLoaded(const TPictureRequest& request, const TDecodedPicture& picture);
    void Navigate(bool next);
    void DuplicateChkClick();
    void FittingClick();
    void SmoothResizeClick();
    void ApplyViewSwitches();
    void TakeMainWindowSwitches();
    void DeleteKey(Qt::KeyboardModifiers modifiers);
    // Runs the window's command for a key; false when the key is not one of them.
    bool HandleKey(const QKeyEvent& event);
    void UpdateZoomLabel();

    TSettings& settings;
    TPreviewRows& rows;
    TLoadImageThread loader;
    QString requestedPath;
    TZoomView* previewImage = nullptr;
    QCheckBox* autoShrink = nullptr;
    QCheckBox* autoStretch = nullptr;
    QCheckBox* smoothResize = nullptr;
    QWidget* leftPanel = nullptr;
    QWidget* rightPanel = nullptr;
    QLabel* zoomFactor = nullptr;
    QPushButton* previousBtn = nullptr;
    QPushButton* nextBtn = nullptr;
    QCheckBox* duplicateChk = nullptr;
    QTimer panTimer;
};
