// What the program asks of its sound module: Qt Multimedia and the sound
// server's libraries are loaded only when a sound is first played, so a
// start that plays none never loads them.
#pragma once

#include <QString>

namespace qp {

// Plays short sound files (the reminder's, a note's fold), each without
// blocking the windows.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void play(const QString& path) = 0;
};

// The module's one entry, resolved by name: a new player, or null when the
// machine has no sound output. The caller owns the player.
using MakeSoundPlayerFunction = SoundPlayer* (*)();
inline constexpr char kMakeSoundPlayerName[] = "QuillpadMakeSoundPlayer";

}  // namespace qp
