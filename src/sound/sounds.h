#pragma once

#include "engine/audio_source.h"
#include "engine/vocabulary.h"
#include "utilities/kept_once.h"

namespace Tessavon {

/// Plays its clips, one at a time, on the audio source of its object. It exists once for the whole run.
template <class Player>
class SoundPlayer : public Utilities::KeptOnce<Player> {
public:
    /// The clips.
    List<engine::AudioClip> But;

    engine::AudioSource& source() const { return this->object().template get<engine::AudioSource>(); }

    /// Cuts off what was sounding. Throws `std::out_of_range` if there is no clip `i`.
    void Play(int i) {
        source().clip = But[i];
        source().play();
    }
};

/// The music, which is its source's own clip.
class Sound final : public SoundPlayer<Sound> {
private:
    void onKept() override { source().play(); }
};

/// The click of a button, clip 0.
class SoundBut final : public SoundPlayer<SoundBut> {};

/// The sounds of the board. A scored area's clip is its kind less one.
class SoundCollider final : public SoundPlayer<SoundCollider> {
public:
    static constexpr int tapClip = 4;
};

/// The sound of a drawn bonus card, clip 0.
class SoundBonusCard final : public SoundPlayer<SoundBonusCard> {};

/// Only keeps its object for the whole run.
class LoadCards final : public Utilities::KeptOnce<LoadCards> {};

/// Adds the four players to the scene that is being built. They are silent until `setSoundVolumes`.
void addSoundPlayers();
/// Stores the players that last the run in `Base`.
void findSoundPlayers();
/// Gives every player there is its own volume, or none.
void setSoundVolumes(bool soundOn);
/// Does nothing before `findSoundPlayers`.
void playClick();

} // namespace Tessavon
