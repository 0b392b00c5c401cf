// Ready-made sounds, all about equally loud at volume 1. Ask for them while building a scene:
//
//     toy.suoniLegno = Sounds::Impact(Sounds::Wood, 0.6f);
//     ball.Add<SoundSource>(SoundSource::Looping(Sounds::Rolling(Sounds::Wood, 0.9f)));
//
// `Clips` are three or more variants to pick from at random; a maker of one `ClipPtr` gives a note
// or a seamless loop. Each is made on first use, in milliseconds, and kept. A `size` runs from 0
// (a bead) through 0.5 (fills the hand) to 1 (takes both arms). For a sound that only one toy
// needs, see Workshop.h.
#pragma once

#include <functional>
#include <initializer_list>

#include "Engine/audio/Clip.h"

namespace Art::Sounds {

using Engine::ClipPtr;
using Engine::Clips;

enum class Matter { Wood, Glass, Metal, Plastic, Ceramic, Stone, Rubber, Cardboard, Soft };
using enum Matter;

/// `Scourer` is a wet scouring pad on steel, `WetBrush` a brush laying on paint.
enum class Friction { Paper, Brush, Plank, Sand, Chalk, Cloth, Blade, WetGlass, Scourer, WetBrush };
using enum Friction;

enum class Instrument { Piano, MusicBox, Xylophone, Kalimba, Koto };
using enum Instrument;

// Struck things

/// One knock.
Clips Impact(Matter matter, float size = 0.5f);
/// Several pieces tumbling over each other: pins, dice, bricks.
Clips Clatter(Matter matter, float size = 0.5f);
/// One shake of small pieces in a container.
Clips Rattle(Matter matter, float size = 0.2f);
/// A container shaken to and fro `shakes` times over `seconds`, a ball knocking inside it: a
/// spray can before use.
Clips Shaken(Matter matter = Metal, int shakes = 6, float seconds = 1.2f);
/// Something breaks and its pieces fall.
Clips Shatter(Matter matter = Glass);
/// A small brass bell. Notes are MIDI numbers: 60 is middle C, 69 is 440 Hz.
Clips Bell(int note = 93);
/// A soft, glassy bar.
ClipPtr Chime(int note = 84);
/// A brass singing bowl struck with a padded mallet: a long, beating hum.
ClipPtr BowlStrike(int note = 57);
/// Loop: the same bowl sung by a mallet rubbed round its rim. It starts at full loudness: drive
/// its volume by how fast the rim is rubbed.
ClipPtr BowlSong(int note = 57);

// Mechanisms

/// A push button or a latch.
Clips Click(float size = 0.3f);
/// A rocker snapping over; on is the brighter.
Clips Switch(bool on);
/// One tooth of a ratchet, a gear or a zip; short enough to play thirty a second.
Clips Ratchet(float size = 0.3f);
/// A keyboard's key hitting the bottom, or coming back up.
Clips Keystroke(bool down = true);
/// A twanged spring.
Clips Boing(float size = 0.5f);
/// A squeezed rubber toy.
Clips Squeak(float size = 0.5f);
/// Loop: a rubber toy squealing while it is pulled hard.
ClipPtr Squeal();
/// Loop: a small electric motor turning `hertz` times a second; 50 purrs, 200 whines.
ClipPtr Motor(float hertz = 100);
/// Loop: a bearing spinning freely.
ClipPtr Whirr();

// Pops and liquids

/// Soft and plump, like a silicone bubble turning over.
Clips Pop(float size = 0.5f);
/// Sharp, like bubble wrap or popcorn; a balloon at size 1.
Clips Burst(float size = 0.3f);
/// A drop falling into water; a pebble at size 1.
Clips Drop(float size = 0.4f);
Clips Splash(float size = 0.5f);
/// Dough, slime, paint or sauce being pressed.
Clips Squish(float size = 0.5f);
/// Loop: a thin stream of water.
ClipPtr Pouring();
/// Loop: slow, round bubbles.
ClipPtr Boiling();
/// Loop: a hot pan.
ClipPtr Sizzling();
/// Loop: a spray can or a jet of water.
ClipPtr Spraying();

// Rubbing and cutting

/// Loop: steady rubbing. Drive its volume, and its pitch a little, by the speed.
ClipPtr Rubbing(Friction friction);
/// One stroke of the same.
Clips Stroke(Friction friction, float seconds = 0.25f);
/// A point set down on a surface, which grates for a moment: chalk on a board (`Chalk`, `Stone`),
/// a pencil on paper (`Paper`, `Wood`).
Clips Tip(Friction friction, Matter under);
/// Loop: a ball of that size rolling on a floor of that matter.
ClipPtr Rolling(Matter floor = Wood, float size = 0.5f);
/// Loop: tape or film coming away.
ClipPtr Peeling();
/// A sheet of paper picked up or turned.
Clips Rustle(float seconds = 0.3f);
/// Paper torn.
Clips Tear(float seconds = 0.3f);
/// Scissors closing.
Clips Snip();
/// A blade through something crisp, like soap or an apple.
Clips Slice(float seconds = 0.16f);
/// A knife through a vegetable and onto the board.
Clips Chop();
/// Something brittle giving way: a crumb at size 0, a biscuit, snow underfoot at 1.
Clips Crunch(float size = 0.5f);

// Air and fire

Clips Whoosh(float seconds = 0.35f);
/// A breath of air or dust.
Clips Puff(float size = 0.5f);
/// A flame catching.
Clips Ignite();
/// Round and far away: a firework at size 0, a demolition at 1.
Clips Explosion(float size = 0.6f);
/// Loop: flames, with `crackle` from 0 (a gas ring) to 1 (dry twigs).
ClipPtr Fire(float crackle = 0.6f);
/// Loop.
ClipPtr Wind();
/// Loop: a summer night.
ClipPtr Crickets();

// The interface

/// A button of the app.
Clips Tap();
/// Two quick notes, rising as something opens and falling as it closes.
Clips Appear();
Clips Disappear();
/// A goal reached.
Clips Success();
/// A gentle "no".
Clips Refuse();
/// Glitter.
Clips Sparkle();

// Held tones

/// Loop: a soft, warm synthesiser voice holding a MIDI note; change its pitch to play others.
ClipPtr Pad(int note = 57);

// Recordings

/// A sampled note, in tune, by MIDI number.
ClipPtr Note(Instrument instrument, int note);
/// The same, cut to at most `seconds` and fading out over the last half of them, so that a quick
/// run of notes stays under the cap on sounds at once; 0.5 suits a struck bar, 1.5 a string.
ClipPtr Note(Instrument instrument, int note, float seconds);
/// One clip for each note, in order.
Clips Notes(Instrument instrument, std::span<const int> notes);
Clips Notes(Instrument instrument, std::initializer_list<int> notes);
Clips Applause();
/// Calm music for a scene to play under everything, looping without a seam: slow broken chords
/// over a bass, about half a minute long.
ClipPtr Music(Instrument instrument = Instrument::Piano);
/// Short phrases of birdsong.
Clips Birds();

}  // namespace Art::Sounds
