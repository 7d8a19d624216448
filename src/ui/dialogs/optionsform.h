#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTabWidget;
class TSettings;

// "Options": the program-wide settings that the main window does not show. The controls are filled from
// the settings when the dialog opens and written back on OK, which also saves the settings; Cancel and Esc
// store nothing.
class TOptionsForm : public QDialog
{
    Q_OBJECT
public:
    TOptionsForm(TSettings& settings, QWidget* parent = nullptr);

    // The text of the balloon hint over the precision level box.
    static QString PrecisionHint();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateGeneralPage();
    QWidget* CreateFileTypesPage();
    QWidget* CreateColumnsPage();
    QCheckBox* AddCheckBox(const QString& name, const QString& caption, bool checked);

    void FileTypeClicked(QListWidgetItem* item);
    void FileTypeChanged(QListWidgetItem* item);
    void SetAllFileTypes(bool checked);
    uint32_t CheckedFileTypes() const;
    void BrowseCacheFolder();
    void StoreSwitches();
    bool CacheFolderAccepted();

    TSettings& settings;
    // Set while the list is filled or "Select All"/"Deselect All" run: no codec test then.
    bool settingAllTypes = false;

    QTabWidget* Pages = nullptr;
    QCheckBox* MinimizeToTray = nullptr;
    QCheckBox* LoadLastProject = nullptr;
    QCheckBox* ShowUserCheckedColor = nullptr;
    QCheckBox* ShowUserCheckedBold = nullptr;
    QCheckBox* RemoveSingleFileGroups = nullptr;
    QCheckBox* DelWholeGroupWarning = nullptr;
    QCheckBox* AdjustOrientation = nullptr;
    QCheckBox* EnableLog = nullptr;
    QCheckBox* QuickLoad = nullptr;
    QComboBox* PriorityComboBox = nullptr;
    QLineEdit* CacheFolder = nullptr;
    QCheckBox* EnableSidecars = nullptr;
    QLineEdit* SidecarExts = nullptr;
    QCheckBox* Rotate90 = nullptr;
    QCheckBox* Rotate180 = nullptr;
    QCheckBox* Rotate270 = nullptr;
    QCheckBox* FlipHorizontal = nullptr;
    QCheckBox* FlipVertical = nullptr;
    QCheckBox* AutoSkew = nullptr;
    QCheckBox* AutoCrop = nullptr;
    QCheckBox* ConfirmMatches = nullptr;
    QComboBox* PrecisionLevel = nullptr;
    QListWidget* FileTypesListBox = nullptr;
    QPlainTextEdit* ExtMemo = nullptr;
    QCheckBox* VisibleColumns[7] = {};
    QCheckBox* AutoSizeColumns[7] = {};
    QCheckBox* PreserveGroupOrder = nullptr;
};
