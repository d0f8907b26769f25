#pragma once

#include <SDL.h>

namespace platform {

/// Keeps a part of SDL running, if it could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 part) : part_(part), running_(SDL_InitSubSystem(part) == 0) {}
    ~SdlSubsystem() {
        if (running_) SDL_QuitSubSystem(part_);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool running() const { return running_; }

private:
    Uint32 part_;
    bool running_;
};

} // namespace platform
