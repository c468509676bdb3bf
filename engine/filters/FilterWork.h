#pragma once
#include "engine/filters/FilterResultSize.h"
#include "model/FilterRecord.h"

#include <QSize>
#include <QtGlobal>
#include <cstdint>

class CImageFilters;

// What a record lets the reduced decode do: stop it, let it pass (the photo's sides swapped or
// not), or end it with a resize it can decode towards.
struct SDecodeStep
{
    enum EKind { Stops, Passes, Resizes };
    EKind Kind = Stops;
    bool Turns = false;    // Passes: the photo's sides swap
    QSize Size;            // Resizes: the size the record gives the photo
    SFilterRecord Exact;   // Resizes: the record asking for that size in pixels
};

// One filter of the catalogue: its work on a photo and what the engine, the reduced decode and
// the preview need to know of it before it runs. FilterRegistry finds it by the filter's id.
class CFilterWork
{
public:
    virtual ~CFilterWork() = default;

    virtual int32_t Id() const = 0;

    // Works on *filters.Target with filters.Record and the owner's overlay caches. False or a
    // Magick::Exception means the filter failed; CImageFilters::Apply then keeps the photo.
    virtual bool Apply(CImageFilters& filters) const = 0;

    // The largest picture the record can make of a width × height photo. Filters that keep or
    // shrink the size give the photo's size.
    virtual FilterResultSize::SSize ResultSize(const SFilterRecord& record, double width,
                                               double height) const
    {
        Q_UNUSED(record);
        return {width, height};
    }

    // Bytes of pixel memory held at once while a picture of pictureBytes becomes a result of
    // madeBytes: the two pictures side by side unless the filter needs more.
    virtual qint64 WorkingBytes(qint64 pictureBytes, qint64 madeBytes) const
    {
        return FilterResultSize::SaturatingSum(pictureBytes, madeBytes);
    }

    // What the reduced decode may do with the record on a width × height (upright) photo.
    virtual SDecodeStep DecodeStep(const SFilterRecord& record, int width, int height) const
    {
        Q_UNUSED(record);
        Q_UNUSED(width);
        Q_UNUSED(height);
        return {};
    }

    // The result has another size than the photo.
    virtual bool ChangesSize() const { return false; }
    // The result takes the record's own size, whatever size the filters before it made.
    virtual bool SetsSize() const { return false; }
    // The user edits the record on the photo in the preview.
    virtual bool EditsOnPhoto(const SFilterRecord& record) const
    {
        Q_UNUSED(record);
        return false;
    }
    // The preview shows the record on a darkened copy of the whole photo.
    virtual bool ShowsWholePhoto() const { return false; }
};
