#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;

// "Scan Lightroom Catalog": picks the catalog file whose images a scan takes instead of the folder list.
// The chosen file becomes the only entry of the catalog list given (the settings' list of catalogs).
class TSelectCatalogForm : public QDialog
{
    Q_OBJECT
public:
    TSelectCatalogForm(QStringList& catalogs, QWidget* parent = nullptr);

    // Where "Browse..." opens: the folder of the typed name when it exists, else the Pictures folder's
    // "Lightroom" subfolder before any catalog was chosen, else the folder of the chosen one.
    static QString BrowseStartFolder(const QString& typedName, const QStringList& catalogs);

    void accept() override;

private:
    void BrowseSourceClick();

    QStringList& catalogs;
    QLineEdit* CatalogFileName = nullptr;
    QPushButton* BrowseSource = nullptr;
    QPushButton* ScanButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
