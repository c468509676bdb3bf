#pragma once
#include <QString>

// The program's thin layer over the operating system (Linux).
namespace Platform {
}
