#pragma once

#include "ui/dialogs/comparehost.h"

#include <QObject>

#include <functional>

class QWidget;
class TCompareForm;
class TGridRows;

// Opens the compare view on pairs of the results grid and is the grid for it: the groups in the order the
// grid shows them, and the check marks its decisions change. The window is made on first use and kept.
class TCompareLauncher : public QObject, public TCompareHost
{
    Q_OBJECT
public:
    TCompareLauncher(TGridRows& rows, QWidget* window);

    void Open(TDImage* left, TDImage* right);
    TCompareForm* Form() const { return form; }

    std::vector<std::vector<TDImage*>> Groups() const override;
    void CheckChanged(TDImage* image) override;
    void KeptBoth(TDImage* left, TDImage* right) override;

    // Keeps the "not a duplicate" decision of "Keep Both".
    std::function<void(TDImage*, TDImage*)> OnKeptBoth;

private:
    TGridRows& rows;
    QWidget* window;
    TCompareForm* form = nullptr;
};
