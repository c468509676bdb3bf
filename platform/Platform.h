#pragma once

// The program's thin layer over the operating system (Linux). Each job has its own header;
// this one gathers them for callers that want the whole layer.
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/DesktopOpen.h"
#include "platform/FileNames.h"
#include "platform/FileSystems.h"
#include "platform/FileTimes.h"
#include "platform/SameFile.h"
#include "platform/SettingsLocation.h"
#include "platform/StandardFolders.h"
#include "platform/TempFolder.h"
#include "platform/WriteJournal.h"
