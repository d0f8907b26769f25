#pragma once

#include "engine/component.h"
#include "engine/signal.h"
#include "platform/media/speakers.h"

#include <string>

namespace engine {

/// A sound file, by its path below the assets, such as "sounds/click.ogg".
using AudioClip = std::string;

/// One voice. It falls silent when it stops running.
class AudioSource final : public Component {
public:
    AudioClip clip;
    bool loop = false;
    /// Plays the clip whenever the source begins to run.
    bool playOnEnable = false;
    /// Raised with each clip that is started, whether or not it can be heard.
    Signal<const AudioClip&> started;

    /// Starts the clip from its beginning, in place of whatever was sounding.
    void play();
    void stop() { voice_.stop(); }
    /// From 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    platform::Voice voice_;
    float volume_ = 1;
};

} // namespace engine
