#pragma once
#include <cstdint>

class CFilterUI;
class QWidget;

// One settings widget seen two ways: as the page the dialog lays out and connects, and as the
// contract it drives. Both point to the same object; both are null for a type without a widget.
struct SFilterWidget
{
    QWidget* Widget = nullptr;
    CFilterUI* Settings = nullptr;

    explicit operator bool() const { return Widget != nullptr; }
};

// Makes the settings widget of a filter type as a child of parent; an empty result (nothing
// made) for a type that has no widget.
SFilterWidget CreateFilterWidget(int32_t typeId, QWidget* parent);
