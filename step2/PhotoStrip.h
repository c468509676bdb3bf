#pragma once
#include <QObject>

class CFormatsEnum;
class CListImages;
class CListThumb;
class CUserProfile;
class QWidget;

// The Step 2 page's strip of the project's photos, in list order, that chooses the photo the
// previews show. Its list is a child of the page it is built on.
class CPhotoStrip : public QObject
{
    Q_OBJECT

public:
    explicit CPhotoStrip(QWidget* page);

    CListThumb* Build();
    void Init();
    // Shows the project's photos with the given row current; false when no row was made
    // current (so no selection change starts a preview).
    bool Show(int row);

private:
    // The strip's rows are the project's photos, in order.
    bool StripShowsPhotoList() const;

    QWidget* Page;
    CUserProfile* Profile;
    CListImages* Images;
    CFormatsEnum* Formats;
    CListThumb* listThumbnails = nullptr;
};
