/*
 * Chooses each frame what the banner says, from the stage, the seat to move and the help flag.
 * `bannerNow` returns a text to show, an empty text to hide the plate, or nothing to leave the
 * banner alone. The texts wrap the player's name, in the seat's colour, in the wording of the
 * current language, and the plate is then chosen to contrast with that colour.
 */
#include "hud/turn_banner.h"

#include "board/turn.h"
#include "engine/ui/markup.h"
#include "flow/game.h"
#include "state/setting_player.h"
#include "state/settings.h"

#include <fmt/format.h>

#include <cmath>

namespace Tessavon {

namespace {

/// What stands around the player's name in one language.
struct Wording {
    // The name goes between these two; a language that needs words on one side only leaves the
    // other empty.
    std::string_view beforeTurn;
    std::string_view afterTurn;
    std::string_view afterBonusCard;
};

/// By language index.
constexpr Array<Wording, 10> wordings{
    {"Ходит ", "", " получает бонусную карту"},
    {"隊列", "", " 收到一張獎勵卡"},
    {"", " ist dran", " erhält eine Bonuskarte"},
    {"", "の番", "はボーナスカードを受け取ります"},
    {"Le tour de ", "", " reçoit une carte bonus"},
    {"", "'s turn", " receives a bonus card"},
    {"", "의 차례", "는 보너스 카드를받습니다"},
    {"El turno de  ", "", " recibe una carta de bonificación"},
    {"", " की बारी", " को एक बोनस कार्ड प्राप्त होता है "},
    {"Vez de ", "", " recebe um cartão de bônus"},
};

std::string aroundMover(std::string_view before, std::string_view after) {
    // Clamping keeps each channel within two hex digits: 1, 0.5 and 0 become FF, 80 and 00.
    const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.0F, 1.0F) * 255); };
    const Color color = seatColor(Base.gamerplay);
    // The name is escaped so that markup characters in it show as text instead of changing the
    // banner.
    return fmt::format("{}<color=#{:02X}{:02X}{:02X}> {}</color>{}", before, byte(color.r), byte(color.g),
                       byte(color.b), engine::ui::escapeMarkup(SettingPlayer.namePlayer[Base.gamerplay]),
                       after);
}

// Online this means any seat not played at this device, otherwise a computer's seat.
bool movesOutOfSight() {
    return Base.online ? !Base.playerThis[Base.gamerplay] : computerToMove();
}

std::string bannerForCardInPlay() {
    // Online, a bonus card is announced for every seat. Offline, a computer's bonus card is passed
    // over and its ordinary turn text shows.
    const bool announcesBonus = Base.online || !computerToMove();
    if (announcesBonus && Base.Game->bonusCardDrawn()) return Turn::LangBonusCard();
    return movesOutOfSight() ? Turn::LangTurn() : "";
}

/// Nothing when the banner is to stay as it is.
std::optional<std::string> bannerNow() {
    // The tutorial and the hints speak to the player in the banner's place.
    if (Base.help && !movesOutOfSight()) return "";
    switch (Base.Stages) {
    case Stage::LayCard:
    case Stage::CheckCard:
    case Stage::SetFigure: return bannerForCardInPlay();
    case Stage::RecordMove: // May be over before the banner has seen it.
    case Stage::ScoreAreas:
    case Stage::Results: return "";
    default: return std::nullopt;
    }
}

} // namespace

std::string Turn::LangTurn() {
    // The index must stay below 10, the number of wordings.
    const Wording& wording = wordings[SettingsState::lang()];
    return aroundMover(wording.beforeTurn, wording.afterTurn);
}

std::string Turn::LangBonusCard() {
    return aroundMover("", wordings[SettingsState::lang()].afterBonusCard);
}

void Turn::onFrame() {
    auto banner = bannerNow();
    if (!banner) return;
    text->text = std::move(*banner);
    // Asks the label, as `banner` has been moved from.
    plate->object().setActive(!text->text.empty());
    contrastWith(seatColor(Base.gamerplay));
}

void Turn::contrastWith(Color name) {
    namespace theme = engine::ui::theme;
    // A weighted brightness: pure blue gives 0.1 and counts as dark, pure green gives 0.6 and does
    // not.
    const bool dark = 0.3F * name.r + 0.6F * name.g + 0.1F * name.b < 0.4F;
    plate->look = dark ? theme::lightBanner : theme::banner;
    text->color = dark ? theme::ink : theme::cream;
}

} // namespace Tessavon
