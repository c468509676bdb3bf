#pragma once
#include "model/FilterRecord.h"
#include "model/FormatOptions.h"
#include "model/ImageRecord.h"
#include "model/UserProfile.h"

#include <QList>
#include <QObject>
#include <cstdint>

class CListImages;
class CListFilters;

// One recorded state of the project.
struct SProjectSnapshot
{
    QList<SImageRecord> Photos;
    QList<SFilterRecord> Filters;
    SStep1Settings Step1;
    SStep2Settings Step2;
    SOutputSettings Output;
    SRenameSettings Rename;

    SFormatOptions Format;

    uint8_t Tag = 0;   // 1: a naming-only change that needs no new preview
};

// Undo and redo of the whole project, up to 50 states. The lists share their storage with
// the live lists (implicit sharing), so a push is cheap even for long photo lists.
class CStatesList : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStates = 50;

    static CStatesList* GetInstance();
    static void DeleteInstance();
    ~CStatesList() override;

    // Records the project as the newest state.
    void PushState(uint8_t tag);
    void Undo();
    void Redo();
    // Forgets every state; emits nothing.
    void Clear();
    // Tag of the change last done (or, right after an undo, of the state just undone).
    uint8_t GetStateTag() const;

    int32_t Current = 0;   // slot Current - 1 is what the project shows
    int32_t Count = 0;     // valid states; slots Current..Count-1 can be redone
    // Set through CUndoGuard while the project changes in several steps; callers then do not
    // push. The history itself never reads it.
    bool Suspended = false;
    int32_t LastOperation = 0;   // 1 after Undo, 2 after Redo, 0 after a push

signals:
    void EnableUndo(bool val);
    void EnableRedo(bool val);

private:
    CStatesList();
    void SaveStateAt(int slot, uint8_t tag);
    void RestoreStateAt(int slot);
    void ForgetSlot(int slot);

    CListImages* m_images;
    CListFilters* m_filters;
    CUserProfile* m_profile;
    QList<SProjectSnapshot> m_slots;

    static CStatesList* m_instance;
};
