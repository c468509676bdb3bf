#pragma once
#include "model/FilterRecord.h"
#include "model/FiltersEnum.h"
#include "model/ImageRecord.h"

#include <cstdint>

class CControlImage;

// What every filter settings widget is to the filter settings dialog. A widget class derives
// from QWidget first and from this class second, and adds the signal
// `void SaveState(SFilterRecord rec)` and the slot `void OnTimer()`.
//
// The dialog constructs the widget, connects its SaveState (queued), sets the two views and
// the photo below, calls ReadImageProperties, then Load (record, true) for a record with
// values or Initialize () for a new one. Later: Reset -> Initialize; Undo or Redo ->
// Load (state, true); an overlay drag on the filtered view -> Load (record, false); OK -> Save.
//
// A widget restarts one preview timer on every change of its controls; the tick (OnTimer)
// fills a fresh record as Save does, emits SaveState with it, previews it with PreviewFilter
// and stops the timer, so that a burst of changes gives one history state and one preview.
// The controls are the state: a widget keeps no copy of the record it shows. Record values
// become control values only through FilterValues (filters/FilterValues.h).
class CFilterUI
{
public:
    explicit CFilterUI(int32_t typeId);
    // Virtual, so that deleting a widget through this base frees the whole widget.
    virtual ~CFilterUI();

    CFilterUI(const CFilterUI&) = delete;
    CFilterUI& operator=(const CFilterUI&) = delete;

    // Shows the defaults and starts the preview timer at 0 ms.
    virtual void Initialize() = 0;
    // Shows a record, reading every value and text the widget knows whatever the record's
    // counts say. startTimer true: the preview timer starts at 0 ms. startTimer false (an
    // overlay edit; text, logo, crop and resize only): SaveState (rec) is emitted at once with
    // the record as given and no preview starts; the other widgets do nothing more.
    virtual void Load(SFilterRecord rec, bool startTimer) = 0;
    // Writes the value count and values (and, with texts, the string count and texts) into
    // *out; every other field of *out keeps what it had.
    virtual void Save(SFilterRecord* out) = 0;

    // Reads the photo's size without decoding it: width, height and aspect, or 0, 0 and 1.0
    // when the photo cannot be read.
    void ReadImageProperties();
    // Previews one record on the filtered view: type id, catalogue name and the active flag
    // are set here; the view's render thread does the work. Nothing happens without a view.
    void PreviewFilter(SFilterRecord rec);

    // The filter catalogue.
    CFiltersEnum* FiltersEnum;
    // The dialog's view of the filtered photo, the only one a widget previews on.
    CControlImage* ControlImageFiltered = nullptr;
    // The dialog's view of the original photo (unused by the widgets).
    CControlImage* ControlImageOriginal = nullptr;
    // The filter type the widget was made for.
    int32_t FilterType;
    // The dialog's current photo; its path has "/" separators.
    SImageRecord Image;
    // The catalogue row of the type (id 0 and an empty name for an unknown type).
    SFilterInfo FilterInfo;
    // Set only by ReadImageProperties.
    int64_t ImageWidth = 0;
    int64_t ImageHeight = 0;
    double ImageAspect = 1.0;
};
