#include "app/RunHooks.h"

#include "gui/ScriptMessages.h"

void RunHooks::Install()
{
    ScriptMessages::Install();
}
