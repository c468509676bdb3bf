#pragma once
#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>

namespace Ui {
class CDialogFilterSelection;
}
class CFiltersEnum;
class CImageCache;
class CUserProfile;

// "Select Filter": the filter catalogue as large icons with their names, narrowed by category
// with four buttons (All Filters, Marks, Decorate, Transform). After an Accepted result the
// opener reads the chosen filter:
//
//     CDialogFilterSelection selection(this);
//     if (selection.exec() == QDialog::Accepted)
//         AddFilter(selection.ChosenId);   // or selection.ChosenName, the translated name
class CDialogFilterSelection : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogFilterSelection(QWidget* parent = nullptr);
    ~CDialogFilterSelection() override;

    // Shows the rows of one category: 0 all, 1 marks, 2 borders and frames, 5 transforms
    // (a row's category is its type id / 1000).
    void ShowCategory(int category);

    // Written only by a successful OK: the translated name and the type id of the filter.
    QString ChosenName;
    int32_t ChosenId = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_listFilters_activated();
    void on_Ok_clicked();
    void on_Cancel_clicked();
    void on_buttonAllFilters_clicked();
    void on_buttonMarks_clicked();
    void on_buttonDecorations_clicked();
    void on_buttonTransform_clicked();

private:
    void SetCategoryIcons();
    // Checks the category's button alone and shows its rows.
    void SelectCategory(int category);

    Ui::CDialogFilterSelection* ui;
    CFiltersEnum* filtersEnum;
    CUserProfile* userProfile;
    CImageCache* imageCache;
    // Columns by rows of the filter icon sheet.
    QSize iconGrid;
    // The type ids of the list's rows, in row order.
    QList<int32_t> shownIds;
};
