// The sound module: the only code that uses Qt Multimedia, built as a
// module the program loads when it first plays a sound (SoundPlayer.h).
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

#include "app/sound/SoundPlayer.h"

namespace {

// Whether the machine has a sound output. The audio back end complains on
// standard error when there is no sound server, and a desktop without
// sound is an ordinary desktop, so the question is asked with Qt's
// messages held back.
bool HaveSoundOutput() {
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const bool found = !QMediaDevices::audioOutputs().isEmpty();
  qInstallMessageHandler(previous);
  return found;
}

// One QSoundEffect per file, made on first use; QSoundEffect plays on its
// own and never blocks the windows.
class EffectPlayer : public qp::SoundPlayer {
 public:
  void play(const QString& path) override {
    auto& effect = effects_[path];
    if (!effect) {
      effect = std::make_unique<QSoundEffect>();
      effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
  }

 private:
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) qp::SoundPlayer* QuillpadMakeSoundPlayer() {
  if (!HaveSoundOutput()) return nullptr;
  return new EffectPlayer;
}
