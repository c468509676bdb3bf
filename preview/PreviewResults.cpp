#include "preview/PreviewResults.h"

CPreviewResults::SDisplaced CPreviewResults::Publish(const CImageManager& result,
                                                     const CImageManager& zoomed,
                                                     const SPreviewResult& facts)
{
    // Copies share the pixels: what is dropped below only loses a reference here.
    SDisplaced displaced{published, replaced};
    if (!resultTaken && replaced.Image().isValid()) {
        // Never taken: the view never held it.
    } else {
        replaced = published.Result;
    }
    const bool previousTaken = resultTaken;
    resultTaken = false;
    published = facts;
    // Sharper only for a view that took the picture it sharpens.
    published.Sharper = facts.Sharper && previousTaken;
    published.Result = result;
    published.Zoomed = zoomed;
    // Copies taken from here share the pixels: a copy in preview mode would clone them to
    // attach its progress monitor, which for a full-size result costs the GUI thread a tenth of
    // a second or more.
    published.Result.SetPreviewMode(false);
    published.Zoomed.SetPreviewMode(false);
    hasResult = true;
    return displaced;
}

bool CPreviewResults::Take(SPreviewResult& out) const
{
    if (!Peek(out))
        return false;
    resultTaken = true;
    return true;
}

bool CPreviewResults::Peek(SPreviewResult& out) const
{
    if (!hasResult)
        return false;
    out = published;
    return true;
}

void CPreviewResults::Clear()
{
    published = SPreviewResult();
    hasResult = false;
}

CImageManager CPreviewResults::Released()
{
    CImageManager released;
    if (resultTaken) {
        released = replaced;
        replaced = CImageManager();
    }
    return released;
}
