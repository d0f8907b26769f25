#pragma once

#include <memory>
#include <string>

namespace platform {

/// The sound device, open while this lives. Without a device it says so in the log, and every voice
/// stays silent, as it does when there are no speakers at all.
class Speakers {
public:
    Speakers();
    ~Speakers();

    /// Holds all sound where it is, or lets it go on.
    void setPaused(bool paused);

private:
    friend class Voice;
    struct State;
    static State* open_;
    std::unique_ptr<State> state_;
};

/// Plays one Ogg Vorbis or WAV file at a time.
class Voice {
public:
    Voice();
    ~Voice() { stop(); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Replaces what the voice was playing. A looping file is music: it is streamed, and takes over
    /// from any other voice's music. A file that cannot be read is logged.
    void play(const std::string& file, bool loop);
    void stop();
    /// From 0 to 1.
    void setVolume(float volume);

private:
    int mixerVolume() const;

    int id_;
    float volume_ = 1;
};

} // namespace platform
