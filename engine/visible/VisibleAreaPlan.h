#pragma once
#include "model/FilterRecord.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Whether, and from which part of the photo, a part of a filter chain's full-size result can be
// made on a crop of the photo with exactly the pixels of the whole result. A step is allowed
// only where its pixels at a point follow from the input near it and the whole picture's
// geometry, which the plan carries:
//   Text, Logo      drawn at the place the whole picture's size gives them (tiles too); the
//                   crop takes the part of the mark over it
//   Resize          the box averaging of the whole picture, summed for the part (RegionScale)
//   Picture Frame   a fixed style only (a random one is drawn anew per render); the part must lie
//                   where the frame's window is clear of the frame picture, so that the canvas
//                   there is the photo moved by the layout's offset
//   no filter       the photo itself
// Every other filter (turns, rotations, crops, borders, shadows, masks, the other frames...)
// refuses the chain, which then goes the whole way. Widget-free.
namespace VisibleAreaPlan {

enum class EKind { Mark, Frame, Scale };

struct SStep
{
    EKind Kind = EKind::Mark;
    SFilterRecord Record;   // the record (Mark, Frame)
    QSize In;               // the picture's size before the step
    QSize Out;              // and after it
    QPoint At;              // Frame: where the kept part of the picture lies on the canvas
    QRect Kept;             // Frame: the part of the picture laid on the canvas
    QRect Clear;            // Frame: the canvas where the frame picture is fully transparent
};

struct SPlan
{
    bool Allowed = false;
    QString Refusal;        // why not, for the log and the tests
    QSize Photo;
    QList<SStep> Steps;
    QSize Result;
};

// Whether a single record can take part (the table the tests check).
bool Allows(const SFilterRecord& record);

// The steps of the active records on a photo of that size, with each step's sizes, and a last
// scale to zoomed when zoomed differs from the result's size (the view's zoomed copy, made the
// same way). Reads the frame pictures' sizes and clear windows (kept per file).
SPlan Plan(const QList<SFilterRecord>& active, QSize photo, QSize zoomed = QSize());

// The areas each picture along the chain must hold for area of the result (areas[0]: the
// photo, areas[i]: after step i); false when a step cannot make that part exactly (a frame
// picture over it).
bool Areas(const SPlan& plan, const QRect& area, QList<QRect>& areas);

} // namespace VisibleAreaPlan
