#pragma once

#include "engine/color.h"
#include "platform/media/text_layout.h"

namespace engine::ui {

using platform::TextAlign;
using platform::Typeface;

/// The look of a rounded panel. Lengths are in canvas units.
struct Look {
    Color top;    ///< The fill runs from this colour
    Color bottom; ///< to this one.
    Color border = Color::hex(0, 0);
    float radius = 0;
    float borderWidth = 0;
    float shadow = 0;

    /// Of one colour, without border or shadow.
    static constexpr Look flat(Color fill, float cornerRadius) { return {fill, fill, fill, cornerRadius}; }
    /// With corners as round as they can be.
    constexpr Look round() const { return {top, bottom, border, 1000, borderWidth, shadow}; }
    bool operator==(const Look&) const = default;
};

struct TextStyle {
    float size = 36;
    Color color;
    Typeface typeface = Typeface::Regular;
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    /// The width of a dark outline, as a share of the size.
    float outline = 0;

    constexpr TextStyle sized(float other) const { return {other, color, typeface, align, wrap, outline}; }
    constexpr TextStyle colored(Color other) const { return {size, other, typeface, align, wrap, outline}; }
    constexpr TextStyle bold() const { return {size, color, Typeface::Bold, align, wrap, outline}; }
    constexpr TextStyle aligned(TextAlign other) const {
        return {size, color, typeface, other, wrap, outline};
    }
    constexpr TextStyle centred() const { return aligned(TextAlign::Center); }
    constexpr TextStyle wrapped() const { return {size, color, typeface, align, true, outline}; }
    constexpr TextStyle outlined() const { return {size, color, typeface, align, wrap, 0.08F}; }
};

/// Every colour, size and font of the interface.
namespace theme {

inline constexpr Color cream = Color::hex(0xF8ECD4);
inline constexpr Color muted = Color::hex(0xC2AE90);
inline constexpr Color gold = Color::hex(0xFFC65C);
inline constexpr Color ink = Color::hex(0x24160C);
inline constexpr Color good = Color::hex(0x9BD36A);
inline constexpr Color bad = Color::hex(0xFF8F78);
inline constexpr Color unlit = cream.withAlpha(0.16F);
inline constexpr Color scrim = Color::hex(0x0E0906, 0.66F);
inline constexpr Color selection = gold.withAlpha(0.35F);

inline constexpr Color pressedTint = Color::grey(0.78F);
inline constexpr Color disabledTint = Color::grey(0.75F).withAlpha(0.45F);
/// Laid over the panel of a control under the mouse.
inline constexpr Color hoverGlow = Color::hex(0xFFE9C0, 0.14F);

inline constexpr float margin = 40;
inline constexpr float gap = 20;
inline constexpr float buttonHeight = 96;
inline constexpr float iconSize = 48;
/// How far a text shrinks to fit its rectangle, as a share of its size.
inline constexpr float smallestFit = 0.6F;

inline constexpr TextStyle title{68, cream, Typeface::Display, TextAlign::Center, false, 0.07F};
inline constexpr TextStyle heading{46, gold, Typeface::Display};
inline constexpr TextStyle body{36, cream};
inline constexpr TextStyle paragraph = body.wrapped();
inline constexpr TextStyle note = body.sized(29).colored(muted).wrapped();
inline constexpr TextStyle buttonText = body.sized(38).bold().centred();

inline constexpr Look panel{
    Color::hex(0x35261B, 0.95F), Color::hex(0x231810, 0.95F), Color::hex(0x7A5A38), 32, 3, 26};
/// A panel that lies over others.
inline constexpr Look sheet{panel.top.withAlpha(1), panel.bottom.withAlpha(1), panel.border, 32, 3, 26};
/// A hollow within a panel: a row of a list, a field to type in.
inline constexpr Look well{Color::hex(0x140D08, 0.5F), Color::hex(0x140D08, 0.4F), Color::hex(0xFFE9C0, 0.1F),
                           20, 2};
/// A well that is chosen or in use.
inline constexpr Look chosen{Color::hex(0x6B4A1E, 0.75F), Color::hex(0x4E3414, 0.75F), gold, 20, 3};
/// A line around something, and a disc; both are made to be tinted.
inline constexpr Look outline{Color::hex(0, 0), Color::hex(0, 0), cream.withAlpha(0.4F), 20, 2};
inline constexpr Look disc = Look::flat(Color::white(), 0).round();
/// Shows only under the mouse.
inline constexpr Look ghost = Look::flat(Color::hex(0, 0), 20);
inline constexpr Look button{Color::hex(0x74512F), Color::hex(0x54381F), Color::hex(0xA87E4C), 24, 3, 10};
inline constexpr Look primaryButton{
    Color::hex(0xDB8A2A), Color::hex(0xB05E17), Color::hex(0xFFCF7A), 24, 3, 10};
inline constexpr Look confirmButton{
    Color::hex(0x63A03F), Color::hex(0x3F7529), Color::hex(0xB2E088), 24, 3, 10};
inline constexpr Look dangerButton{
    Color::hex(0xB84A36), Color::hex(0x8A2F22), Color::hex(0xF0977E), 24, 3, 10};
inline constexpr Look banner{panel.top, panel.bottom, panel.border, 38, 3, 14};
inline constexpr Look lightBanner{cream, Color::hex(0xE6D2AC), panel.border, 38, 3, 14};
inline constexpr Look seat{panel.top, panel.bottom, panel.border, 26, 2, 12};
inline constexpr Look seatHighlight{chosen.top, chosen.bottom, gold, seat.radius, 4};
inline constexpr Look goldMedal =
    Look{Color::hex(0xFFD76A), Color::hex(0xD9961F), Color::hex(0xFFF0B8), 0, 3}.round();
inline constexpr Look silverMedal =
    Look{Color::hex(0xD9DEE3), Color::hex(0x8E98A3), Color::white(), 0, 3}.round();
inline constexpr Look bronzeMedal =
    Look{Color::hex(0xDE9A62), Color::hex(0x9C5A2C), Color::hex(0xF5C9A0), 0, 3}.round();
inline constexpr Look track = well.round();
inline constexpr Look litTrack =
    Look{confirmButton.bottom, confirmButton.top, confirmButton.border, 0, 2}.round();
inline constexpr Look knob = Look{cream, Color::hex(0xDCC49A), cream, 0, 0, 8}.round();
inline constexpr Look bar = Look{gold, Color::hex(0xE08E2B)}.round();

} // namespace theme
} // namespace engine::ui
