#include "engine/filters/FilterRegistry.h"

#include "engine/filters/FilterWorkAutoRotate.h"
#include "engine/filters/FilterWorkBorder.h"
#include "engine/filters/FilterWorkCrop.h"
#include "engine/filters/FilterWorkGrungeFrame.h"
#include "engine/filters/FilterWorkLogo.h"
#include "engine/filters/FilterWorkMask.h"
#include "engine/filters/FilterWorkPictureFrame.h"
#include "engine/filters/FilterWorkRaise.h"
#include "engine/filters/FilterWorkResize.h"
#include "engine/filters/FilterWorkRotate.h"
#include "engine/filters/FilterWorkShadow.h"
#include "engine/filters/FilterWorkShapeFrame.h"
#include "engine/filters/FilterWorkText.h"
#include "engine/filters/FilterWorkVintageFrame.h"

namespace FilterRegistry {

const QList<const CFilterWork*>& All()
{
    // The works hold no state: one of each serves every thread.
    static const CFilterWorkText text;
    static const CFilterWorkLogo logo;
    static const CFilterWorkMask mask;
    static const CFilterWorkShapeFrame shapeFrame;
    static const CFilterWorkGrungeFrame grungeFrame;
    static const CFilterWorkPictureFrame pictureFrame;
    static const CFilterWorkVintageFrame vintageFrame;
    static const CFilterWorkRaise raise;
    static const CFilterWorkShadow shadow;
    static const CFilterWorkBorder border;
    static const CFilterWorkAutoRotate autoRotate;
    static const CFilterWorkCrop crop;
    static const CFilterWorkResize resize;
    static const CFilterWorkRotate rotate;
    static const QList<const CFilterWork*> works{
        &text, &logo, &mask, &shapeFrame, &grungeFrame, &pictureFrame, &vintageFrame,
        &raise, &shadow, &border, &autoRotate, &crop, &resize, &rotate};
    return works;
}

const CFilterWork* Find(int32_t id)
{
    for (const CFilterWork* work : All()) {
        if (work->Id() == id)
            return work;
    }
    return nullptr;
}

}
