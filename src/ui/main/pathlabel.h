#pragma once

#include <QLabel>

class QFontMetrics;

// A label that shows a file's full path shortened to its width: leading folders give way to "..." until
// the rest fits.
class TPathLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TPathLabel(QWidget* parent = nullptr);

    void SetPath(const QString& path);
    const QString& Path() const { return path; }

    static QString ShortenPath(const QString& path, const QFontMetrics& metrics, int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPath();

    QString path;
};
