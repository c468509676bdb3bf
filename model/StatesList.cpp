#include "model/StatesList.h"

#include "model/ListFilters.h"
#include "model/ListImages.h"

CStatesList* CStatesList::m_instance = nullptr;

CStatesList* CStatesList::GetInstance()
{
    if (!m_instance)
        m_instance = new CStatesList();
    return m_instance;
}

void CStatesList::DeleteInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

CStatesList::CStatesList()
    : m_images(CListImages::GetInstance())
    , m_filters(CListFilters::GetInstance())
    , m_profile(CUserProfile::GetInstance())
    , m_slots(MaxStates)
{
}

CStatesList::~CStatesList()
{
    m_slots.clear();
    if (m_instance == this)
        m_instance = nullptr;
}

void CStatesList::SaveStateAt(int slot, uint8_t tag)
{
    SProjectSnapshot& s = m_slots[slot];
    const CUserProfile& p = *m_profile;
    s.Photos = m_images->Images;
    s.Filters = m_filters->Filters;
    s.Step1 = p.Step1;
    s.Step2 = p.Step2;
    s.Output = p.Output;
    s.Rename = p.Rename;
    s.Format = p.FormatOptions();
    s.Tag = tag;
}

void CStatesList::RestoreStateAt(int slot)
{
    const SProjectSnapshot& s = m_slots.at(slot);
    CUserProfile& p = *m_profile;
    m_images->Images = s.Photos;
    m_filters->Filters = s.Filters;

    // Whether a preview is shown is the user's view choice, not part of the project.
    const bool step1Preview = p.Step1.Step1Preview;
    const bool step2Preview = p.Step2.Step2Preview;
    p.Step1 = s.Step1;
    p.Step2 = s.Step2;
    p.Step1.Step1Preview = step1Preview;
    p.Step2.Step2Preview = step2Preview;

    p.Output = s.Output;
    p.Rename = s.Rename;
    p.FormatOptions() = s.Format;
}

// Releases a slot's share of the lists; the tag stays.
void CStatesList::ForgetSlot(int slot)
{
    m_slots[slot].Photos.clear();
    m_slots[slot].Filters.clear();
}

void CStatesList::PushState(uint8_t tag)
{
    if (Count < MaxStates && Count == Current) {
        SaveStateAt(Count, tag);
        ++Count;
        ++Current;
    } else if (Current == MaxStates) {
        // Full and showing the newest state: drop the oldest.
        m_slots.removeFirst();
        m_slots.append(SProjectSnapshot());
        SaveStateAt(MaxStates - 1, tag);
    } else {
        // States were undone: the redo branch is replaced by this state.
        for (int slot = Current; slot < Count; ++slot)
            ForgetSlot(slot);
        Count = Current;
        SaveStateAt(Current, tag);
        ++Current;
        Count = Current;
    }
    // A new change is what GetStateTag describes from now on, not the last undo or redo.
    LastOperation = 0;

    emit EnableUndo(Count >= 2);
    emit EnableRedo(false);
}

void CStatesList::Undo()
{
    if (Current > 1) {
        --Current;
        RestoreStateAt(Current - 1);
    }
    emit EnableUndo(Current > 1);
    emit EnableRedo(true);
    LastOperation = 1;
}

void CStatesList::Redo()
{
    if (Current < Count) {
        RestoreStateAt(Current);
        ++Current;
    }
    emit EnableUndo(true);
    emit EnableRedo(Current < Count);
    LastOperation = 2;
}

void CStatesList::Clear()
{
    for (int slot = 0; slot < MaxStates; ++slot)
        ForgetSlot(slot);
    Current = 0;
    Count = 0;
}

uint8_t CStatesList::GetStateTag() const
{
    if (LastOperation == 1)
        return Current < MaxStates ? m_slots.at(Current).Tag : m_slots.at(Current - 1).Tag;
    return Current > 0 ? m_slots.at(Current - 1).Tag : 0;
}
