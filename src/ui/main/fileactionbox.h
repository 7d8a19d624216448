#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TSettings;

// " Delete, Move or Copy Files ": the chosen action, the destination folder and its two switches, and the
// switch for symbolic links, each stored in the settings as it changes. "Perform" asks the window to run the
// action. Links are offered only while the compare method is the identical-files one.
class TFileActionBox : public QGroupBox
{
    Q_OBJECT
public:
    TFileActionBox(TSettings& settings, QWidget* parent = nullptr);

    // Shows the settings' values.
    void LoadFromSettings();
    // "Perform" is enabled only while no scan runs and the results have rows.
    void SetPerformEnabled(bool enabled);
    // The compare method changed: the link action is enabled for identical files only (another method
    // leaves it for the trash).
    void SetFindMode(int findMode);

Q_SIGNALS:
    void PerformRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BrowseClicked();
    void DestinationLeft();
    void ActionChosen(int index);

    TSettings& settings;
    QComboBox* PerformActionComboBox = nullptr;
    QPushButton* PerformActionButton = nullptr;
    QLineEdit* MoveToFolder = nullptr;
    QToolButton* BrowseButton = nullptr;
    QCheckBox* KeepFolderStructure = nullptr;
    QCheckBox* DeleteEmptyFolders = nullptr;
    QCheckBox* SymbolicLinks = nullptr;
};
