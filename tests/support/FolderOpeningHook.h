#pragma once
// A folder changed between a walk's listing and its opening: while a CFolderOpeningHook lives,
// the first walk that is about to open a listed folder whose path ends with the given ending
// runs the action first, on the walk's own thread (a rename, a removal).
#include "platform/FolderTree.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <utility>

class CFolderOpeningHook
{
public:
    CFolderOpeningHook(QByteArray ending, std::function<void()> action)
    {
        State().Ending = std::move(ending);
        State().Action = std::move(action);
        State().Ran = false;
        Platform::SetBeforeOpeningHook(&BeforeOpening);
    }
    ~CFolderOpeningHook()
    {
        Platform::SetBeforeOpeningHook(nullptr);
        State().Action = nullptr;
    }
    CFolderOpeningHook(const CFolderOpeningHook&) = delete;
    CFolderOpeningHook& operator=(const CFolderOpeningHook&) = delete;

    bool Ran() const { return State().Ran; }

private:
    struct SState
    {
        QByteArray Ending;
        std::function<void()> Action;
        std::atomic<bool> Ran {false};
    };
    static SState& State()
    {
        static SState state;
        return state;
    }
    static void BeforeOpening(const QByteArray& path)
    {
        SState& state = State();
        if (!path.endsWith(state.Ending) || state.Ran.exchange(true))
            return;
        state.Action();
    }
};
