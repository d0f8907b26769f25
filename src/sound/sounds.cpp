/*
 * Builds the four sound players, each with an audio source of its own, and sets how loud they are.
 * `addSoundPlayers` makes them with volume 0, `setSoundVolumes` makes them heard, and
 * `findSoundPlayers` puts three of them into `Base`, where `playClick` looks for its own.
 */
#include "sound/sounds.h"

#include "state/base.h"

namespace Tessavon {
namespace {

constexpr float musicVolume = 0.1F;
constexpr float clickVolume = 0.4F;
constexpr float boardVolume = 1;
constexpr float bonusCardVolume = 0.8F;

engine::AudioClip clipNamed(const std::string& name) {
    return "sounds/" + name + ".ogg";
}

template <class Player>
engine::AudioSource& addPlayer(std::string name, const std::vector<std::string>& clips) {
    Object& object = engine::world().objects.create(std::move(name));
    auto& source = object.add<engine::AudioSource>();
    source.setVolume(0);
    // The order of `clips` becomes the index that `Play` takes.
    std::ranges::transform(clips, std::back_inserter(object.add<Player>().But), clipNamed);
    return source;
}

template <class Player>
void setVolume(float volume) {
    if (Player* player = Player::instance()) player->source().setVolume(volume);
}

} // namespace

void addSoundPlayers() {
    engine::world().objects.build([] {
        engine::AudioSource& music = addPlayer<Sound>("Sound", {});
        // `Sound` plays its source as soon as it is kept, so its clip is set within the same
        // `build`.
        music.clip = clipNamed("music");
        music.loop = true;
        addPlayer<SoundBut>("SoundBut", {"click"});
        // The order is fixed by the callers' indices: an area of kind 1 plays clip 0, "forest",
        // and "tap" has to stay at `tapClip`, 4.
        addPlayer<SoundCollider>("SoundCollider", {"forest", "river", "field", "hut", "tap"});
        addPlayer<SoundBonusCard>("SoundBonusCard", {"bonus"});
    });
}

void findSoundPlayers() {
    Base.sound = Sound::instance();
    Base.soundBut = SoundBut::instance();
    Base.soundCollider = SoundCollider::instance();
}

// Switching the sound off stops no source; the music runs on at volume 0.
void setSoundVolumes(bool soundOn) {
    setVolume<Sound>(soundOn ? musicVolume : 0);
    setVolume<SoundBut>(soundOn ? clickVolume : 0);
    setVolume<SoundCollider>(soundOn ? boardVolume : 0);
    setVolume<SoundBonusCard>(soundOn ? bonusCardVolume : 0);
}

void playClick() {
    if (Base.soundBut) Base.soundBut->Play(0);
}

} // namespace Tessavon
