#pragma once
#include <Magick++/Exception.h>

#include <new>
#include <optional>

// Memory that runs out in one photo's work (an allocation that fails, ImageMagick's resource
// limits) fails that work alone: a worker or a view goes on with the next photo.
namespace OutOfMemory {

// work's result; nothing when memory ran out in it.
template <typename Work>
auto Unless(Work&& work) -> std::optional<decltype(work())>
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
    } catch (const Magick::ErrorResourceLimit&) {
    }
    return std::nullopt;
}

}
