#pragma once
// The program's ways out to the desktop, each behind a small interface that
// tests replace: sounds, the mail handler, the help page, what the user is
// asked or told, alarms, the common dialogs and the time of day.
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "app/model/Autosave.h"
#include "app/model/Clock.h"
#include "app/model/NoteExport.h"
#include "app/model/NoteImportStore.h"
#include "app/model/NoteRecord.h"
#include "app/model/Preferences.h"
#include "app/sound/SoundPlayer.h"

class QWidget;

namespace qp {

class BackupStore;
class GlobalShortcut;
class NotesManagerStore;
class Pickers;

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a wave file of the content folder without waiting for it. A
  // missing file or a machine without a sound device plays nothing.
  virtual void play(const QString& fileName) = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Hands the link to the desktop's handler (mail program, browser).
  // `notFound` runs, at once or a moment later, when the desktop has none
  // or it could not open the link.
  virtual void openUrl(const QUrl& url, std::function<void()> notFound) = 0;
};

class Help {
 public:
  virtual ~Help() = default;
  // Opens the help page at the window's help context (0: the contents).
  virtual void show(int context) = 0;
};

// The one way the windows ask or tell the user something: a warning, a
// message, a question, and where an export goes.
class Ask {
 public:
  enum class Answer { Yes, No, Cancel };
  struct ExportChoice {
    QString folder;  // empty: the user cancelled
    ExportFormat format = ExportFormat::Html;
  };

  virtual ~Ask() = default;
  virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void information(QWidget* parent, const QString& title, const QString& text) { warning(parent, title, text); }
  virtual Answer question(QWidget* parent, const QString& title, const QString& text) = 0;
  // Tells `text` without a window in front of the user's work: something
  // gone wrong in the background (a daily backup). Where nothing quieter
  // can show it, it is the usual warning.
  virtual void notice(const QString& title, const QString& text) { warning(nullptr, title, text); }
  // Tells `text` and offers a button `copyButton` beside Close; true when
  // the user chose it.
  virtual bool offerCopy(QWidget* parent, const QString& title, const QString& text, const QString& copyButton) = 0;
  virtual ExportChoice exportTarget(QWidget* parent) = 0;
};

class Alarms {
 public:
  virtual ~Alarms() = default;
  // Opens an alarm window for the note whose reminder has just fired.
  virtual void open(const NoteRecord& note) = 0;
};

// Everything the windows share: the seams (given when it is made, so never
// missing), the preferences and where the installation content is.
struct AppServices {
  Sound& sound;
  Shell& shell;
  Help& help;
  Ask& ask;
  Alarms& alarms;
  Pickers& pickers;
  const Clock& clock;
  Preferences preferences = {};
  QString contentFolder = {};
  // How long a note window waits after a change before it stores itself.
  int noteSaveDelayMs = Autosave::kQuietMs;
  // Opens the manager's own view of the tables (not yet opened).
  std::function<std::unique_ptr<NotesManagerStore>()> managerStore = {};
  // The dated backups, for the manager's "Restore from Backup...".
  std::function<std::unique_ptr<BackupStore>()> backupStore = {};
  // The new note's key from anywhere on the desktop; null where none is
  // wanted (tests).
  GlobalShortcut* globalShortcut = nullptr;
  // The notes of other note programs, for "Import Notes..." and the first
  // start's question.
  std::function<std::unique_ptr<NoteImportStore>()> importStore = {};
};

// The desktop implementations.

// Sounds play through the sound module (app/sound), loaded from
// `modulePath` when the first sound is played.
class DesktopSound : public Sound {
 public:
  DesktopSound(QString contentFolder, QString modulePath);
  ~DesktopSound() override;
  void play(const QString& fileName) override;

 private:
  // The module's player, loaded on the first call; null without a sound
  // output or without the module.
  SoundPlayer* player();

  QString folder_;
  QString module_path_;
  bool player_asked_ = false;
  std::unique_ptr<SoundPlayer> player_;
};

// Opens `url` on the desktop; when no program is found for it, says so
// with `notFound` and offers to put `copyText` on the clipboard.
void OpenOnDesktop(Shell& shell, Ask& ask, QWidget* parent, const QUrl& url, const QString& notFound,
                   const QString& copyButton, const QString& copyText);
// A clicked link: opened, or offered for copying.
void OpenLink(Shell& shell, Ask& ask, QWidget* parent, const QUrl& url);

class DesktopShell : public Shell {
 public:
  void openUrl(const QUrl& url, std::function<void()> notFound) override;
};

class DesktopHelp : public Help {
 public:
  DesktopHelp(Shell& shell, Ask& ask, QString contentFolder)
      : shell_(shell), ask_(ask), folder_(std::move(contentFolder)) {}
  void show(int context) override;
  // The page and anchor for a context: the page in the first of the
  // locale's languages that has one (help/index.<language>.html, the
  // language the program's texts are in), else the English help/index.html.
  static QUrl urlFor(const QString& contentFolder, int context, const QLocale& locale = QLocale());

 private:
  Shell& shell_;
  Ask& ask_;
  QString folder_;
};

class DesktopAsk : public Ask {
  Q_DECLARE_TR_FUNCTIONS(DesktopAsk)

 public:
  void warning(QWidget* parent, const QString& title, const QString& text) override;
  // The tray icon's message when trayMessage shows it, else the warning.
  void notice(const QString& title, const QString& text) override;
  void information(QWidget* parent, const QString& title, const QString& text) override;
  Answer question(QWidget* parent, const QString& title, const QString& text) override;
  bool offerCopy(QWidget* parent, const QString& title, const QString& text, const QString& copyButton) override;
  ExportChoice exportTarget(QWidget* parent) override;

  // Shows a message beside the tray icon; false where there is none to
  // show it (main sets it once the icon exists).
  std::function<bool(const QString& title, const QString& text)> trayMessage;
};

}  // namespace qp
