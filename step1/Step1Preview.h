#pragma once
#include <QObject>
#include <QString>

#include <functional>

class CControlImage;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class QWidget;

// The preview side of the Step 1 page: the Show preview box, the small view of the current
// photo and its zoom buttons and percentage. The box's state is the project's and a setting.
class CStep1Preview : public QObject
{
    Q_OBJECT

public:
    // The widgets are made in parent (in the page's tab order) and laid out by AddTo.
    CStep1Preview(QWidget* parent, QObject* owner);
    void AddTo(QVBoxLayout* layout);
    // The zoom buttons act once the page's wait before a chosen photo's preview is known: a
    // click during it zooms that photo (photo) once it shows.
    void FollowWait(QTimer* wait, std::function<QString()> photo);
    // After the page's views are made: the view's look, its zoom icons and percentage.
    void SetUp(int themeId);

    // The box as the settings have it, for a new page (which also shows the current photo or
    // the placeholder and keeps the setting) or a new project.
    void StartFromSettings();
    void TakeFromSettings();
    // After a load, an undo or a redo: the box as the project has it, no current photo.
    void TakeFromProject();
    // Forgets the current photo and shows the placeholder.
    void ClearPreviewPhoto();

    QCheckBox* checkShowPreview;
    CControlImage* scrollImage;

signals:
    // The person ticked or cleared the box.
    void ShowPreviewChanged();

private:
    // Shows the current photo when the box is ticked, the placeholder when not.
    void ShowPreviewOrPlaceholder();
    // Sets the Show preview box without taking it for the person's change.
    void SetShowPreviewBox(bool checked);
    void OnShowPreviewToggled(bool checked);
    void UpdateZoomText(int percent);
    void SetZoomIcons();

    QLabel* viewImage = nullptr;
    QPushButton* buttonMaxZoomImage;
    QPushButton* buttonMinZoomImage;
    QPushButton* buttonZoomInImage;
    QPushButton* buttonZoomOutImage;
    QLabel* textZoomPercent;
};
