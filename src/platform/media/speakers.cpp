/*
 * Plays sounds through SDL_mixer, with one shared `State` that voices reach through `open_`.
 * Looping files go to the mixer's single music stream, whose owner is `musicVoice`; others become
 * clips on channels tagged with the voice's id. While `open_` is null, the voices do nothing but
 * remember their volume.
 */
#include "platform/media/speakers.h"

#include "platform/log.h"
#include "platform/media/owned.h"
#include "platform/media/sdl_subsystem.h"

#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int forever = -1;
constexpr int everyChannel = -1;
constexpr int noVoice = 0;

void logUnreadable(const std::string& file) {
    logError("Cannot play " + file + ": " + Mix_GetError());
}

} // namespace

/// Each channel of the mixer is tagged with the id of the voice that used it last.
struct Speakers::State {
    // Declared first, so it is destroyed last.
    SdlSubsystem audio{SDL_INIT_AUDIO};
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> clips;
    Owned<Mix_Music, Mix_FreeMusic> music;
    int musicVoice = noVoice;

    void playMusic(const std::string& file, int voice) {
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music) return logUnreadable(file);
        // Music starts muted. `Voice::play` ends with `setVolume`, which raises it once
        // `musicVoice` names the new owner.
        Mix_VolumeMusic(0);
        Mix_PlayMusic(music.get(), forever);
        musicVoice = voice;
    }

    void playClip(const std::string& file, int voice, int volume) {
        // A clip is loaded once and kept. A file that failed keeps its empty entry, so it is
        // neither retried nor logged again.
        const auto [clip, isNew] = clips.try_emplace(file);
        if (isNew) clip->second.reset(Mix_LoadWAV(file.c_str()));
        if (isNew && !clip->second) logUnreadable(file);
        const int channel = Mix_GroupAvailable(everyChannel);
        // When all channels are busy, the new sound is dropped.
        if (!clip->second || channel < 0) return;
        Mix_GroupChannel(channel, voice);
        Mix_Volume(channel, volume);
        Mix_PlayChannel(channel, clip->second.get(), 0);
    }
};

Speakers::State* Speakers::open_ = nullptr;

Speakers::Speakers() {
    // Without a sound card only a sound server can help, and ALSA would complain at length.
    if (access("/dev/snd", F_OK) != 0)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
    // This starts SDL's audio, so the hint has to be set before it.
    state_ = std::make_unique<State>();
    if (state_->audio.running() && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer) == 0) {
        open_ = state_.get();
        return;
    }
    logInfo(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    state_.reset();
}

Speakers::~Speakers() {
    if (!state_) return;
    // Voices may outlive the speakers, and a null `open_` stops them from calling a closed mixer.
    // Music and clips must be freed before the mixer closes, and SDL's audio ends after that, with
    // `state_`.
    open_ = nullptr;
    state_->music.reset();
    state_->clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Speakers::setPaused(bool paused) {
    if (!state_) return;
    paused ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

Voice::Voice() {
    // The first id is 1, as 0 means no voice and -1 means every channel to the mixer.
    static int lastId = noVoice;
    id_ = ++lastId;
}

void Voice::play(const std::string& file, bool loop) {
    Speakers::State* speakers = Speakers::open_;
    if (!speakers) return;
    stop();
    if (loop)
        speakers->playMusic(file, id_);
    else
        speakers->playClip(file, id_, mixerVolume());
    setVolume(volume_);
}

void Voice::stop() {
    Speakers::State* speakers = Speakers::open_;
    if (!speakers) return;
    Mix_HaltGroup(id_);
    if (speakers->musicVoice == id_) Mix_HaltMusic();
}

void Voice::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.F, 1.F);
    const Speakers::State* speakers = Speakers::open_;
    if (!speakers) return;
    if (speakers->musicVoice == id_) Mix_VolumeMusic(mixerVolume());
    // The newest channel still playing for this voice; there is none once its clip has ended.
    if (const int channel = Mix_GroupNewer(id_); channel >= 0) Mix_Volume(channel, mixerVolume());
}

int Voice::mixerVolume() const {
    return static_cast<int>(SDL_lroundf(volume_ * MIX_MAX_VOLUME));
}

} // namespace platform
