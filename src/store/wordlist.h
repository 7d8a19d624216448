#pragma once

#include <QString>
#include <QStringList>

// A word or extension list as the user typed it, one text with "|" between the items, kept together with
// its items so that the two never disagree.
class TWordList
{
public:
    const QString& Text() const { return text; }
    const QStringList& Items() const { return items; }
    // Stores the text and splits it strictly at "|" (blanks do not split).
    void SetText(const QString& value);

private:
    QString text;
    QStringList items;
};
