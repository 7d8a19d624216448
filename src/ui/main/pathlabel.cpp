#include "ui/main/pathlabel.h"

#include <QFontMetrics>

namespace {

const QString Ellipsis = QStringLiteral("...");

} // namespace

TPathLabel::TPathLabel(QWidget* parent) : QLabel(parent)
{
    // The shortened text must never make the label, and so the pane, wider.
    setMinimumWidth(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TPathLabel::SetPath(const QString& fullPath)
{
    path = fullPath;
    setToolTip(path);
    setAccessibleDescription(path);
    ShowPath();
}

void TPathLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowPath();
}

void TPathLabel::ShowPath()
{
    setText(ShortenPath(path, fontMetrics(), contentsRect().width() - 4));
}

QString TPathLabel::ShortenPath(const QString& path, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    QStringList parts = path.split(QLatin1Char('/'));
    const QString fileName = parts.takeLast();
    // The root ("" before the first "/") stays; the folders after it give way one by one.
    const QString root = parts.isEmpty() ? QString() : parts.takeFirst();
    while (!parts.isEmpty()) {
        parts.removeFirst();
        QStringList shortened{root, Ellipsis};
        shortened << parts << fileName;
        const QString text = shortened.join(QLatin1Char('/'));
        if (metrics.horizontalAdvance(text) <= width)
            return text;
    }
    return metrics.elidedText(fileName, Qt::ElideMiddle, width);
}
