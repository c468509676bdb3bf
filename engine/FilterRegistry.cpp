#include "engine/FilterRegistry.h"

#include "engine/FilterWorkAutoRotate.h"
#include "engine/FilterWorkBorder.h"
#include "engine/FilterWorkCrop.h"
#include "engine/FilterWorkGrungeFrame.h"
#include "engine/FilterWorkLogo.h"
#include "engine/FilterWorkMask.h"
#include "engine/FilterWorkPictureFrame.h"
#include "engine/FilterWorkRaise.h"
#include "engine/FilterWorkResize.h"
#include "engine/FilterWorkRotate.h"
#include "engine/FilterWorkShadow.h"
#include "engine/FilterWorkShapeFrame.h"
#include "engine/FilterWorkText.h"
#include "engine/FilterWorkVintageFrame.h"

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
