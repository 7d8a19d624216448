#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;

// A list of extension entries ("*.jpg") with check boxes, and the box and button that add to it. A typed
// entry is added, checked, only when it is well formed and not yet listed (letter case ignored); anything
// else is ignored and stays in the box.
class TExtensionListBox : public QWidget
{
    Q_OBJECT
public:
    // deleteKeyRemoves: the Delete key in the list drops the focused entry.
    explicit TExtensionListBox(bool deleteKeyRemoves, QWidget* parent = nullptr);

    // Whether text (already trimmed) is an extension entry that entries does not yet hold.
    static bool CanAddExtension(const QStringList& entries, const QString& text);

    // Fills the list from a stored text, split at "|" and at blanks (entries never hold blanks); an entry
    // shows checked when checkedEntries holds it.
    void SetEntries(const QString& text, const QStringList& checkedEntries);
    QStringList Entries(bool checkedOnly) const;
    // The checked entries in list order, joined by "|", as the settings store them.
    QString CheckedText() const { return Entries(true).join(u'|'); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddExtension();
    void AddEntry(const QString& entry, bool checked);

    QListWidget* ExtCheckListBox = nullptr;
    QLineEdit* ExtEdit = nullptr;
    bool deleteKeyRemoves;
};
