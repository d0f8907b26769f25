/*
 * Plays a clip through one voice; with an empty clip, `play` leaves the voice alone and raises no
 * signal.
 */
#include "engine/audio_source.h"

#include "platform/paths.h"

namespace engine {

void AudioSource::play() {
    if (clip.empty()) return;
    voice_.play(platform::assetPath(clip), loop);
    started.emit(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    voice_.setVolume(volume);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

} // namespace engine
