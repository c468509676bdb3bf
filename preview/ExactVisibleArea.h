#pragma once
#include "engine/formats/ImageProperties.h"
#include "preview/ExactPartKeep.h"
#include "preview/PreviewRequest.h"
#include "preview/ViewPicture.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <atomic>
#include <functional>

// The exact pixels of the visible part of a zoom beyond the working copy, made before the
// full-size result: the visible area with a margin, rendered at full size from a crop of the
// decoded photo (engine/VisibleAreaRender) where the filter chain allows it. The full-size
// result follows in the background and replaces it. Render thread; widget-free.
namespace ExactVisibleArea {

// The visible area alone comes first (the sooner); then, so that a small pan starts from exact
// pixels too, the visible area with a margin of the first of these shares of the viewport on
// each side that the filters can make exactly (a frame picture may lie beyond the visible area).
inline const QList<double> VisibleOnly{0};
inline const QList<double> WithMargin{0.5, 0.25};

// The full-size result's exact size for job's filters on a photo of that size, where the chain
// allows the crop path (the working copy's result only estimates it); invalid otherwise.
QSize FullSize(const SPreviewRequest& job, QSize photo);

// The picture for the view of job's zoomed full-size result (zoomed: its size; full: the
// full-size result's; facts: the photo's properties as its whole read gives them) at pan: the visible area and its margin in exact
// pixels, with the first of margins (shares of the viewport) it can make. Waits for the decoded
// photo while waiting() says it is on its way (the background's full-size render decodes it; its
// parts are read as soon as the decode cache starts copying it in; a JPEG that allows it is
// decoded part by part from its file without waiting), stopping once stopped() says
// so (abort stops the render). A null picture when the chain or that part cannot be made
// exactly, or the photo is not decoded. A part that keep (when given) holds is cut from it;
// a part made is kept there.
SViewPicture Make(const SPreviewRequest& job, const SImageProperties& facts, QSize full, QSize zoomed, QPoint pan,
                  const QList<double>& margins, const std::function<bool()>& waiting, const std::function<bool()>& stopped,
                  const std::atomic<bool>* abort, CExactPartKeep* keep = nullptr);

} // namespace ExactVisibleArea
