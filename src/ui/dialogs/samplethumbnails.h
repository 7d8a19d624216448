#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

// Decodes thumbnails of image files on worker threads and hands each back on the thread that owns this
// object. Loads still queued when it is destroyed are dropped; running ones are waited for.
class TSampleThumbnails : public QObject
{
    Q_OBJECT
public:
    // Thumbnails fit into side x side pixels.
    explicit TSampleThumbnails(int side, QObject* parent = nullptr);
    ~TSampleThumbnails() override;

    void Request(const QString& path);

    // The thumbnail of path, or a null image when the file cannot be decoded. Any thread.
    static QImage Load(const QString& path, int side);

Q_SIGNALS:
    void Loaded(const QString& path, const QImage& thumbnail);

private:
    QThreadPool pool;
    int side;
};
