#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;
class TCacheChooser;
class TMainActions;
class TProject;
class TSettings;

// The scan panel: the compare method and its threshold or tag, the cache, the action after the scan, the
// scan button; and the scan filter's switch.
class TScanPanel : public QObject
{
    Q_OBJECT
public:
    TScanPanel(TSettings& settings, TProject& project, TMainActions& actions, std::function<bool()> isScanning,
               QWidget& window);

    QWidget* Widget() const { return panel; }
    QPushButton* ScanButton() const { return scanButton; }
    TCacheChooser& Cache() const { return *cache; }

    // Shows the stored values; from then on the controls change the settings.
    void LoadFromSettings();
    void SetControlsEnabled(bool enabled);
    // Shows the controls the current method uses.
    void ShowMethod();
    void ShowFilterState();

Q_SIGNALS:
    void MethodChanged(int method);

private:
    QWidget* CreateScanPanel();
    void CompareMethodChange(int index);
    void SimilarityChanged(double value);
    void TagNameChanged(int index);
    void FillTagNames();
    void FilterToggled(bool on);

    TSettings& settings;
    TProject& project;
    TMainActions& actions;
    std::function<bool()> isScanning;
    QWidget& window;
    QWidget* panel = nullptr;
    TCacheChooser* cache = nullptr;
    QComboBox* compareMethod = nullptr;
    QLabel* tagNamesLabel = nullptr;
    QComboBox* tagNames = nullptr;
    QLabel* simLabel = nullptr;
    QDoubleSpinBox* similaritySpinEdit = nullptr;
    QLabel* perLabel = nullptr;
    QComboBox* afterScan = nullptr;
    QPushButton* scanButton = nullptr;
};
