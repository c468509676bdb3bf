#include "model/FilterRecord.h"

void RegisterFilterRecordMetaType()
{
    qRegisterMetaType<SFilterRecord>("SFilterRecord");
}
