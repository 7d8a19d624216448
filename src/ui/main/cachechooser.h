#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QToolButton;
class QWidget;
class TProject;
class TSettings;

// The cache list of the scan panel: which signature cache a visual scan reads and writes, a new one named
// when the scan starts, and the delete button.
class TCacheChooser : public QObject
{
    Q_OBJECT
public:
    // The label, the list and the button are made on the panel; the panel lays them out.
    TCacheChooser(TSettings& settings, TProject& project, QWidget* panel, QWidget& window);

    QLabel* Label() const { return cacheLabel; }
    QComboBox* ComboBox() const { return dbComboBox; }
    QToolButton* DeleteButton() const { return deleteCacheButton; }

    void LoadFromSettings();
    void FillCacheList();
    int CurrentIndex() const;
    // Takes the entry at index as the project's and the settings' cache.
    void DBComboBoxChange(int index);
    // The new-cache step of a scan start: false when the scan must not start.
    bool PrepareNewCache();
    void SetEnabled(bool enabled);
    void Show(bool visible, bool enabled);

private:
    void DeleteCacheButtonClick();
    void SelectCacheEntry(const QString& name);

    TSettings& settings;
    TProject& project;
    QWidget& window;
    QLabel* cacheLabel = nullptr;
    QComboBox* dbComboBox = nullptr;
    QToolButton* deleteCacheButton = nullptr;
};
