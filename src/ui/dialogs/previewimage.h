#pragma once

#include "ui/dialogs/loadimagethread.h"

#include <QImage>
#include <QWidget>

class TDImage;

// A preview pane: shows one picture fitted into its area, decoded by its own background loader so that the
// window never waits for a large file. A file that cannot be shown leaves an empty area.
class TPreviewImage : public QWidget
{
    Q_OBJECT
public:
    explicit TPreviewImage(QWidget* parent = nullptr, TPictureDecoder decoder = DecodePicture);
    ~TPreviewImage() override;

    // Queues a file; only the newest of the requests that pile up while a picture decodes is shown.
    void Load(const QString& path);
    // Forgets the image (Tag) and drops queued files; blank also empties the area at once. A decode already
    // running still ends and shows its picture.
    void Clear(bool blank);
    bool IsIdle() const { return loader.IsIdle(); }
    void StopLoading() { loader.StopLoading(); }

    void SetFitting(bool autoShrink, bool autoStretch);
    void SetSmoothResize(bool smooth);
    void SetAdjustOrientation(bool adjust) { adjustOrientation = adjust; }

    // The picture on screen (null when the area is empty) and the file it came from.
    const QImage& Picture() const { return picture; }
    const QString& ShownPath() const { return shownPath; }
    // The zoom the picture is drawn at, in percent.
    double Zoom() const;

    // The image record whose file the pane shows; set by the owner.
    TDImage* Tag = nullptr;

Q_SIGNALS:
    // A click on the pane (each click of a double click too), or Enter while it has the focus.
    void Clicked();
    // After a newly decoded picture went on screen, with the file's parameters.
    void ImageShown(const QString& path, const TExifParams& params);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show(const TPictureRequest& request, const TDecodedPicture& decoded);

    TLoadImageThread loader;
    QImage picture;
    QString shownPath;
    bool autoShrink = true;
    bool autoStretch = true;
    bool smoothResize = true;
    bool adjustOrientation = true;
};
