#pragma once
#include "filters/DescribedForm.h"
#include "filters/FilterUI.h"

#include <QWidget>

class QTimer;
namespace Ui {
class FilterFrame;
}

// The settings page shared by the four frame filters: a frame style from a list with a small
// picture of each, a background colour, drawing over a transparent background, and a random
// style per photo; the shape frame adds sharp or blurred edges. The subclasses below only name
// their styles and their row of pictures in "Icons-Frames.png".
class CFilterFrame : public QWidget, public CFilterUI
{
    Q_OBJECT

public:
    ~CFilterFrame() override;

    void Initialize() override;
    void Load(SFilterRecord rec, bool startTimer) override;
    void Save(SFilterRecord* out) override;

    QTimer* PreviewTimer() const { return timer; }

signals:
    void SaveState(SFilterRecord rec);

public slots:
    void OnTimer();

private slots:
    void CPBackgroundColorChanged();
    void on_comboFrame_activated(int index);
    void on_comboEdges_activated(int index);
    void on_checkTranspBackground_toggled(bool);
    void on_checkRandomFrame_toggled(bool);

protected:
    // styles: the untranslated style names; iconRow: the y of the class's row of pictures.
    CFilterFrame(QWidget* parent, int32_t typeId, const char* className, QStringList styles, int iconRow,
                 bool withEdges);

private:
    void InitControls();

    Ui::FilterFrame* ui;
    QTimer* timer;
    const QStringList styles;
    const int iconRow;
    const bool withEdges;
    const DescribedForm::SBindings bindings;
};

class CFilterShapeFrame : public CFilterFrame
{
    Q_OBJECT
public:
    CFilterShapeFrame(QWidget* parent, int32_t typeId);
};

class CFilterGrungeFrame : public CFilterFrame
{
    Q_OBJECT
public:
    CFilterGrungeFrame(QWidget* parent, int32_t typeId);
};

class CFilterPictureFrame : public CFilterFrame
{
    Q_OBJECT
public:
    CFilterPictureFrame(QWidget* parent, int32_t typeId);
};

class CFilterVintageFrame : public CFilterFrame
{
    Q_OBJECT
public:
    CFilterVintageFrame(QWidget* parent, int32_t typeId);
};
